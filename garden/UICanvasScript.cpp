/*
 * Turns the messages of a seed drag into a moving copy and into plantings. CREATER_SEED makes the
 * copy and remembers its stack, each MOVE_SEED moves the copy and plants on the empty plot below
 * it, and REMOVE_SEED or an exhausted stack destroys it. The pointer pre decides whether a drag is
 * running: moves without a copy plant nothing, even though seed keeps the last stack.
 */
#include "garden/UICanvasScript.h"

#include <cmath>
#include <cstdlib>

#include "app/core/MessageCenter.h"
#include "app/core/MessageName.h"
#include "app/services/TAMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTemplate.h"
#include "garden/FlowerScript.h"
#include "garden/GardenGuideHooks.h"
#include "garden/GardenMessageBodies.h"
#include "garden/SeedItemScript.h"
#include "garden/seedNodeScript.h"

void UICanvasScript::ReadTemplateFields(const bw::TemplateFields& f) {
  seedPrefab = f.GetTemplate("seedPrefab");
  SeedNode = f.GetObject("SeedNode");
}

void UICanvasScript::Start() {
  // The flag keeps a second Start from registering every handler twice, which would plant twice
  // per move, and tells OnDestroy whether there is anything to remove.
  if (registered_) return;
  registered_ = true;
  MessageCenter& bus = MessageCenter::Instance();
  bus.RigisterListener(MessageName::CREATER_SEED, {this, &UICanvasScript::CreatorSeedPrefab});
  bus.RigisterListener(MessageName::MOVE_SEED, {this, &UICanvasScript::MoveSeedPrefab});
  bus.RigisterListener(MessageName::REMOVE_SEED, {this, &UICanvasScript::RemoveSeedPrefab});
  bus.RigisterListener(MessageName::REDUCE_SEED_COUNT, {this, &UICanvasScript::UpdateSeedCount});
}

void UICanvasScript::OnDestroy() {
  if (!registered_) return;
  MessageCenter& bus = MessageCenter::Instance();
  bus.RemoveListener(MessageName::CREATER_SEED, {this, &UICanvasScript::CreatorSeedPrefab});
  bus.RemoveListener(MessageName::MOVE_SEED, {this, &UICanvasScript::MoveSeedPrefab});
  bus.RemoveListener(MessageName::REMOVE_SEED, {this, &UICanvasScript::RemoveSeedPrefab});
  bus.RemoveListener(MessageName::REDUCE_SEED_COUNT, {this, &UICanvasScript::UpdateSeedCount});
}

void UICanvasScript::DropCopy() {
  if (pre) world().Destroy(pre);
  // Cleared at once, so that a later move or a second drop does not reach the destroyed object.
  pre = nullptr;
}

void UICanvasScript::CreatorSeedPrefab(const Message& message) {
  const SeedDragBody* body = message.BodyAs<SeedDragBody>();
  // Tested before the old copy goes: a message without a stack leaves a running drag alone.
  if (!body || !body->data || !seedPrefab) return;
  // One drag at a time: a copy left by a drag that never ended goes.
  DropCopy();
  pre = seedPrefab->Instantiate(world(), gameObject());
  if (!pre) return;
  if (auto* item = pre->GetComponent<SeedItemScript>()) item->Init(body->data, true);
  seed = body->data;
}

void UICanvasScript::RemoveSeedPrefab(const Message&) { DropCopy(); }

void UICanvasScript::MoveSeedPrefab(const Message& message) {
  GardenGuideHooks::RemoveTween();
  const ScreenPoint* p = message.BodyAs<ScreenPoint>();
  if (!p || !pre) return;
  if (auto* rt = pre->GetComponent<bw::RectTransform>()) rt->SetPosition({p->x, p->y, 0});
  // Init switched the texts on; from the first move the copy is only packet and icon.
  if (auto* item = pre->GetComponent<SeedItemScript>()) item->HideNameAndCount();
  FlowerScript* plot = GetFlowerPos(p->x, p->y);
  if (!plot) return;
  if (PlayerDataUtil::Guid() == 1004) {
    // The tutorial plants its first plot only.
    if (plot->GetID() == "1") UpdataFlowerType(plot);
    return;
  }
  // The id is copied before planting, because planting takes from the stack and the tracking event
  // is sent afterwards.
  const std::string seedId = seed ? seed->id : std::string();
  UpdataFlowerType(plot);
  TAMgr::Instance().Track("plant_id", {{"plant_id", seedId}});
}

// Brings the point into the layer's own space and compares whole numbers. A plot of 200 by 150 at
// (300, 100) is hit for x from 201 to 399 and y from -49 to 249: half the width to either side,
// the full height above and below, edges left out.
FlowerScript* UICanvasScript::GetFlowerPos(float x, float y) const {
  bw::GameObject* layer = gameObject()->Find("PlantLayer");
  auto* layerRt = layer ? layer->GetComponent<bw::RectTransform>() : nullptr;
  if (!layerRt) return nullptr;
  const bw::Vec2 local = layerRt->WorldToLocal().Apply({x, y});
  const int a = static_cast<int>(std::floor(local.x));
  const int b = static_cast<int>(std::floor(local.y));
  for (size_t i = 0; i < layer->ChildCount(); ++i) {
    bw::GameObject* child = layer->Child(i);
    auto* rt = child->GetComponent<bw::RectTransform>();
    if (!rt) continue;
    const bw::Vec2 size = rt->rect().size();
    const bw::Vec3 at = rt->localPosition();
    const int halfWidth = static_cast<int>(std::floor(size.x)) / 2;
    const int height = static_cast<int>(std::floor(size.y));
    if (halfWidth > std::abs(a - static_cast<int>(std::floor(at.x))) &&
        height > std::abs(b - static_cast<int>(std::floor(at.y)))) {
      // The search ends at the first box that is hit. A plot that is not empty, or a child without
      // a FlowerScript, gives null even if a later child overlaps the same point.
      FlowerScript* plot = child->GetComponent<FlowerScript>();
      return plot && plot->flowerType == FlowerType::EMPTY ? plot : nullptr;
    }
  }
  return nullptr;
}

void UICanvasScript::UpdataFlowerType(FlowerScript* flower) {
  if (!flower || !seed) return;
  // The stack may run out below (its copy goes with it): keep it for the
  // steps that follow.
  Ref<UserSeedVo> planted = seed;
  flower->UpdateState(planted);
  PlayerDataUtil::UpdateUserSeed(planted->id, "c", 1, "", false);
  PlayerDataUtil::UpdatePBFlower(std::atoi(planted->id.c_str()), 1);
  PlayerDataUtil::UpdateDailyTask(DalityTaskEnum::PLANT, true);
}

void UICanvasScript::UpdateSeedCount(const Message& message) {
  const Ref<UserSeedVo>* stack = message.BodyAs<Ref<UserSeedVo>>();
  if (!stack || !*stack) return;
  // With the copy gone the next MOVE_SEED returns early, so an empty stack cannot be planted
  // although the finger is still down.
  if ((*stack)->seedCount <= 0) DropCopy();
  if (auto* bag = SeedNode ? SeedNode->GetComponent<seedNodeScript>() : nullptr) {
    bag->HideView(**stack);
    bag->UpdateAddSeedBtn();
  }
}
