/*
 * Hands a put-on to the dresser found through the template field, then announces the piece's id.
 */
#include "dressing/EquipByColorScript.h"

#include "app/core/MessageCenter.h"
#include "app/core/MessageName.h"
#include "dressing/CharacterDresser.h"
#include "engine/ui/UiTemplate.h"

void EquipByColorScript::Equip(const std::vector<std::string>& slotName, const std::vector<std::string>& picName,
                               const std::string& type, const std::string& id) {
  if (spineChange) spineChange->UpdateSelectSlot(slotName, picName, type, id);
  // Sent even when no dresser was found, so listeners hear of the put-on although nothing was
  // dressed.
  MessageCenter::Instance().SendMessage(MessageName::PLAY_PLAYER_SPINE_ANIMATION, id);
}

void EquipByColorScript::ReadTemplateFields(const bw::TemplateFields& fields) {
  if (bw::GameObject* go = fields.GetObject("spineChange")) spineChange = go->GetComponent<CharacterDresser>();
}
