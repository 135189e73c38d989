#pragma once
// One customer of the colour challenge. Ids run from 1 to the table's size without gaps: a run draws four distinct ids from that range.
// Content table "Confs/gotarget", keyed by id.
#include <span>
#include <string>

#include "data/tables/TableField.h"

class GoTargetVo {
 public:
  int id = 0;  // "id": target id
  std::string target;  // "target": the customer's request
  std::string keywords;  // "keywords": opening words of the dialogue
  std::string tips;  // "tips": hint
  int needStyle = 0;  // "needStyle": style id the outfit must have
  std::string failwords;  // "failwords": words on failure
  int FrewardID = 0;  // "FrewardID": item given on failure
  int FrewardNum = 0;  // "FrewardNum": its count
  std::string successwords;  // "successwords": words on success
  int SrewardID = 0;  // "SrewardID": item given on success
  int SrewardNum = 0;  // "SrewardNum": its count

  static TableFields<GoTargetVo> Fields();
};

inline TableFields<GoTargetVo> GoTargetVo::Fields() {
  static constexpr TableField<GoTargetVo> kFields[] = {
      {"id", &GoTargetVo::id},
      {"target", &GoTargetVo::target},
      {"keywords", &GoTargetVo::keywords},
      {"tips", &GoTargetVo::tips},
      {"needStyle", &GoTargetVo::needStyle},
      {"failwords", &GoTargetVo::failwords},
      {"FrewardID", &GoTargetVo::FrewardID},
      {"FrewardNum", &GoTargetVo::FrewardNum},
      {"successwords", &GoTargetVo::successwords},
      {"SrewardID", &GoTargetVo::SrewardID},
      {"SrewardNum", &GoTargetVo::SrewardNum},
  };
  return kFields;
}
