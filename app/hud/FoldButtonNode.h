#pragma once
// A fold-out node driven by its own button: Init also takes the button,
// drops the listeners code gave it and, when `isShow`, makes a click switch
// the node. `Base` is the family (BaseNode or BaseNodeVertical).
#include "engine/ui/Button.h"

template <class Base>
class FoldButtonNode : public Base {
 public:
  // Whether a click on the node's own button switches it.
  bool isShow = false;
  bw::Weak<bw::Button> button;

  void Init() override {
    Base::Init();
    button = this->gameObject()->template GetComponent<bw::Button>();
    if (!button) return;
    button->onClick.RemoveAllListeners();
    if (isShow) button->onClick.AddListener(static_cast<typename Base::Fold*>(this), &Base::Fold::SwitchNode);
  }

  void ReadTemplateFields(const bw::TemplateFields& f) override {
    Base::ReadTemplateFields(f);
    isShow = f.GetBool("isShow", isShow);
  }
};
