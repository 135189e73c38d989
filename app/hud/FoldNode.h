#pragma once
// The working shared by the two families of fold-out menu nodes: a node is
// a button that widens (or heightens) its container to show a row of child
// nodes and narrows it again, with a short smooth resize. One node of a
// family is open at a time; opening one closes the other.
//
// `Family` is the family's base class (BaseNode, BaseNodeVertical), so that
// each family keeps its own open node; `Layout` is the layout group whose
// spacing the container carries; `Vertical` picks heights over widths.
// Sizes keep the names of the widths in both families.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Singletons.h"
#include "engine/core/Step.h"
#include "engine/res/Sprite.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTemplate.h"

template <class Family, class Layout, bool Vertical>
class FoldNode : public bw::Component, public bw::ITemplateFields {
 public:
  using Fold = FoldNode;

  // The node's image while closed and while open (either may be unset).
  std::shared_ptr<bw::Sprite> BaseNodeDefaultSprite;
  std::shared_ptr<bw::Sprite> BaseNodeChooseSprite;
  // The container that is resized; without it the node does nothing.
  bw::Weak<bw::RectTransform> parentRectTransform;
  // The nodes revealed by opening; a node without children never opens.
  std::vector<bw::Weak<Family>> childNodes;
  // The node's own image (taken by Init).
  bw::Weak<bw::Image> Image;
  bool isOpen = false;
  // The container's size closed and open.
  float StartContainerWidth = 0;
  float EndContainerWidth = 0;
  // Seconds one resize takes.
  float EleasticSpeed = 0.5f;

  // The family's open node, or null (a destroyed node no longer counts).
  static Family* CurrentNode() { return current().Get(); }

  // Measures the container closed and open. The owner calls it once when
  // its screen starts.
  virtual void Init() {
    bw::RectTransform* box = parentRectTransform.Get();
    if (!box) return;
    Image = gameObject()->template GetComponent<bw::Image>();
    StartContainerWidth = SizeOf(box);
    if (childNodes.empty()) return;
    const Layout* layout = box->gameObject()->template GetComponent<Layout>();
    const float spacing = layout ? layout->spacing : 0.0f;
    float sum = 0;
    for (const auto& child : childNodes) {
      bw::RectTransform* r = child ? bw::RectTransform::Of(child->gameObject()) : nullptr;
      sum += spacing + (r ? SizeOf(r) : 0.0f);
    }
    EndContainerWidth += sum + SizeOf(box);
  }

  // Opens or closes this node; opening closes the family's open node.
  void SwitchNode() {
    Family* open = CurrentNode();
    if (open == Self()) {
      isOpen = !isOpen;
      Resize(Self(), isOpen);
      SetChildrenOpen(false);
      current() = nullptr;
      return;
    }
    if (open) {
      if (!CanOpen()) return;
      // The other node goes back to its own closed size and sprite.
      Resize(open, false);
      open->SetChildrenOpen(false);
      open->isOpen = false;
      current() = nullptr;
    }
    if (!CanOpen()) return;
    isOpen = !isOpen;
    Resize(Self(), isOpen);
    SetChildrenOpen(isOpen);
    current() = Self();
  }

  bool GetIsOpen() const { return isOpen; }
  // A node opens only with a container and children; any other does
  // nothing at all.
  bool CanOpen() const { return parentRectTransform && !childNodes.empty(); }

  void ReadTemplateFields(const bw::TemplateFields& f) override {
    if (f.Has("BaseNodeDefaultSprite")) BaseNodeDefaultSprite = f.GetSprite("BaseNodeDefaultSprite");
    if (f.Has("BaseNodeChooseSprite")) BaseNodeChooseSprite = f.GetSprite("BaseNodeChooseSprite");
    if (f.Has("parentRectTransform")) parentRectTransform = f.template GetComponentRef<bw::RectTransform>("parentRectTransform");
    if (f.Has("childNodes")) {
      childNodes.clear();
      for (bw::GameObject* go : f.GetObjectList("childNodes"))
        if (Family* n = go ? go->template GetComponent<Family>() : nullptr) childNodes.emplace_back(n);
    }
    EleasticSpeed = f.GetFloat("EleasticSpeed", EleasticSpeed);
  }

  static float SizeOf(const bw::RectTransform* r) { return Vertical ? r->size().y : r->size().x; }

 private:
  Family* Self() { return static_cast<Family*>(this); }

  void SetChildrenOpen(bool on) {
    for (auto& child : childNodes)
      if (child) child->isOpen = on;
  }

  // Starts the resize of `node`'s container towards its open or closed
  // size, run by this node.
  void Resize(Family* node, bool open) {
    if (!node->parentRectTransform) return;
    bw::Image* image = node->Image.Get();
    const auto& sprite = open ? node->BaseNodeChooseSprite : node->BaseNodeDefaultSprite;
    if (image && sprite) image->SetSprite(sprite);
    const float target = open ? node->EndContainerWidth : node->StartContainerWidth;
    StartStep(ResizeStep(this, node->parentRectTransform, target, node->EleasticSpeed));
  }

  // Every frame the container moves from where it is towards the target by
  // the fraction of the resize time that has passed, so it closes in fast
  // and ends within a small remainder after `duration` seconds.
  static bw::Step ResizeStep(FoldNode* self, bw::Weak<bw::RectTransform> box, float target, float duration) {
    float t = 0;
    co_await bw::NextFrame{};
    for (;;) {
      bw::RectTransform* r = box.Get();
      if (!r) co_return;
      const float k = duration > 0 ? std::clamp(t / duration, 0.0f, 1.0f) : 1.0f;
      const float now = SizeOf(r);
      r->SetSizeWithCurrentAnchors(Vertical ? bw::RectTransform::Axis::Vertical : bw::RectTransform::Axis::Horizontal,
                                   now + (target - now) * k);
      t += static_cast<float>(self->world().clock().DeltaTime());
      if (t >= duration) co_return;
      co_await bw::NextFrame{};
    }
  }

  static bw::Weak<Family>& current() {
    static bw::Weak<Family> open;
    static bool registered = [] {
      bw::Resets::Register([] { open = nullptr; });
      return true;
    }();
    (void)registered;
    return open;
  }
};
