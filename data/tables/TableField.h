#pragma once
// One field of a content record: the JSON key it is read from, the read rule
// and the member it fills. Each record type lists its fields once, in
// declared order, in a static Fields() table; the loader reads every record
// type through that table.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/EnemuType.h"
#include "data/tables/TablePoint.h"

enum class ReadRule : uint8_t { Text, Int, Float, IntList, TextList, Quality, QualityList, Point };

template <class T>
struct TableField {
  union Member {
    std::string T::*text;
    int T::*i;
    float T::*f;
    std::vector<int> T::*intList;
    std::vector<std::string> T::*textList;
    EnemuType::ClotheQuality T::*quality;
    std::vector<EnemuType::ClotheQuality> T::*qualityList;
    TablePoint T::*point;
  };

  std::string_view key;
  ReadRule rule;
  Member member;

  // The read rule follows from the member's type.
  constexpr TableField(std::string_view k, std::string T::*m) : key(k), rule(ReadRule::Text), member{.text = m} {}
  constexpr TableField(std::string_view k, int T::*m) : key(k), rule(ReadRule::Int), member{.i = m} {}
  constexpr TableField(std::string_view k, float T::*m) : key(k), rule(ReadRule::Float), member{.f = m} {}
  constexpr TableField(std::string_view k, std::vector<int> T::*m)
      : key(k), rule(ReadRule::IntList), member{.intList = m} {}
  constexpr TableField(std::string_view k, std::vector<std::string> T::*m)
      : key(k), rule(ReadRule::TextList), member{.textList = m} {}
  constexpr TableField(std::string_view k, EnemuType::ClotheQuality T::*m)
      : key(k), rule(ReadRule::Quality), member{.quality = m} {}
  constexpr TableField(std::string_view k, std::vector<EnemuType::ClotheQuality> T::*m)
      : key(k), rule(ReadRule::QualityList), member{.qualityList = m} {}
  constexpr TableField(std::string_view k, TablePoint T::*m) : key(k), rule(ReadRule::Point), member{.point = m} {}

  // Lists and points must be present in every record; a missing one stops
  // the load.
  constexpr bool Required() const {
    return rule == ReadRule::IntList || rule == ReadRule::TextList || rule == ReadRule::Point;
  }
};

template <class T>
using TableFields = std::span<const TableField<T>>;
