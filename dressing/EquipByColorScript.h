#pragma once
// The colour challenge's dresser front: its rows put pieces on the
// challenge character through Equip, as the challenge list does.
#include <string>
#include <vector>

#include "engine/ui/ComponentRegistry.h"

class CharacterDresser;

class EquipByColorScript : public bw::Component, public bw::ITemplateFields {
 public:
  CharacterDresser* spineChange = nullptr;

  void Equip(const std::vector<std::string>& slotName, const std::vector<std::string>& picName, const std::string& type,
             const std::string& id);
  // Template field: "spineChange" (ref to the dresser's object).
  void ReadTemplateFields(const bw::TemplateFields& fields) override;
};
