/*
 * Shows a native ad and moves its boxes to where a layout says. Present opens the view through
 * UIMgr and applies the service's layout; ShowNewInfo remembers the placement and applies the
 * game's own layout. Dismiss reports that placement to the service and closes the view, while Hide
 * closes it without a report.
 */
#include "app/screens/TipsAdNative.h"

#include "app/services/AdFunction.h"
#include "app/ui/UIMgr.h"
#include "engine/services/LocalAds.h"
#include "engine/services/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Button.h"

namespace {

constexpr const char* kName = "TipsAdNative";

// The length decides the form: "#ff21bcab" has 9 characters, so ff is alpha and 21, bc, ab give
// about 0.13, 0.74, 0.67. Other lengths give opaque white. The digits must be hexadecimal, since
// stoi throws when it finds none.
bw::Color ParseColor(const std::string& hex) {
  // "#rrggbb" or "#aarrggbb" (the service's notation puts alpha first).
  auto byte = [&](size_t at) { return static_cast<float>(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255.f; };
  if (hex.size() == 7) return {byte(1), byte(3), byte(5), 1};
  if (hex.size() == 9) return {byte(3), byte(5), byte(7), byte(1)};
  return {1, 1, 1, 1};
}

// Places a box from the top-left of its parent, y down.
void Place(bw::GameObject* go, const bw::NativeBox& box) {
  if (!go) return;
  auto* rt = go->GetComponent<bw::RectTransform>();
  if (!rt) return;
  // Anchors and pivot all sit on the top-left corner, where canvas y is 1 and grows upwards. The
  // size delta is then the box's real size, and y changes sign: a box at y 450 is anchored at
  // -450.
  rt->SetAnchors({0, 1}, {0, 1});
  rt->SetPivot({0, 1});
  rt->SetSizeDelta({static_cast<float>(box.width), static_cast<float>(box.height)});
  rt->SetAnchoredPosition({static_cast<float>(box.x), static_cast<float>(-box.y)});
  if (auto* img = go->GetComponent<bw::Image>()) img->SetColor(ParseColor(box.background));
  if (bw::GameObject* label = go->Find("Text"))
    if (auto* t = label->GetComponent<bw::Text>()) {
      t->SetColor(ParseColor(box.textColor));
      // The canvas is 1080 wide and 1080 / 432 = 2.5, so a size of 10 becomes 25.
      t->SetFontSize(box.textSize * 5 / 2);  // the service's text sizes are points of a 432-wide screen
    }
}

}  // namespace

void TipsAdNative::Present(const std::string& placement, const bw::NativeLayout& layout) {
  auto& ui = Core::Managers::UIMgr::g_Ins();
  ui.ShowTips(kName, placement);
  bw::GameObject* root = ui.Root(EM_UIType::tips);
  // UIMgr is not asked for the view itself, so it is found by name under the tips root; if it is
  // not there, the layout is dropped.
  bw::GameObject* view = root ? root->Find(kName) : nullptr;
  if (auto* ad = view ? view->GetComponent<TipsAdNative>() : nullptr) ad->Apply(layout);
}

void TipsAdNative::Hide(const std::string&) {
  auto& ui = Core::Managers::UIMgr::g_Ins();
  if (ui.IsExitsTips(kName)) ui.CloseTips(kName);
}

void TipsAdNative::WindowStart() {
  if (bw::GameObject* d = gameObject()->Find("Ad/Dislike"))
    if (auto* b = d->GetComponent<bw::Button>()) b->onClick.AddListener([this] { Dismiss(); }, this);
}

void TipsAdNative::ShowNewInfo(const std::string& pPar) {
  // Kept for Dismiss, which has to tell the service which placement was closed.
  placement_ = pPar;
  // The game's own layout until the service hands its own.
  Apply(AdFunction::NativeAdLayout(1080, 1920));
}

void TipsAdNative::Apply(const bw::NativeLayout& layout) {
  bw::GameObject* ad = gameObject()->Find("Ad");
  if (!ad) return;
  // The whole ad's box is in pixels of the 1080 x 1920 screen, y down from the top.
  if (auto* rt = ad->GetComponent<bw::RectTransform>()) {
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
    rt->SetSizeDelta({static_cast<float>(layout.parent.width), static_cast<float>(layout.parent.height)});
    rt->SetAnchoredPosition({static_cast<float>(layout.parent.x), static_cast<float>(-layout.parent.y)});
  }
  if (auto* img = ad->GetComponent<bw::Image>()) img->SetColor(ParseColor(layout.parent.background));
  Place(ad->Find("Logo"), layout.logo);
  Place(ad->Find("Icon"), layout.icon);
  Place(ad->Find("Cta"), layout.cta);
  Place(ad->Find("Desc"), layout.desc);
  Place(ad->Find("MainImage"), layout.mainImage);
  Place(ad->Find("Title"), layout.title);
  Place(ad->Find("Dislike"), layout.dislike);
}

void TipsAdNative::Dismiss() {
  PlayClickEffect();
  if (bw::LocalAdService* ads = bw::Services::LocalAds()) ads->NativeDismissed(placement_);
  // If the service answers the report by calling Hide, the view is already gone, hence the check.
  if (Core::Managers::UIMgr::g_Ins().IsExitsTips(kName)) Core::Managers::UIMgr::g_Ins().CloseTips(kName);
}
