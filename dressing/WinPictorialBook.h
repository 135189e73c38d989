#pragma once
// The pictorial book: four tabs (brands, suits, flowers, saved outfits),
// four entries a page with arrows and a page label, the counts collected,
// and the way into a brand's clothes and back. Opened by the HUD's book
// button; closed by its close control or when an outfit is put on.
#include <memory>
#include <vector>

#include "app/core/Message.h"
#include "app/ui/BaseAlert.h"
#include "dressing/BookPager.h"

namespace bw {
class RecycleList;
class Toggle;
}  // namespace bw

class BrandVo;
class ClothesVo;
class SeedVo;
class SuitVo;

class WinPictorialBook : public Kesto::UI::BaseAlert {
 public:
  static constexpr const char* kName = "WinPictorialBook";
  static constexpr const char* kCollected = "已收集      ";

  // The full lists, taken once when the book opens, in table order.
  std::vector<std::shared_ptr<SuitVo>> suitList;
  std::vector<std::shared_ptr<SeedVo>> seedList;
  std::vector<std::shared_ptr<BrandVo>> brandList;
  std::vector<std::shared_ptr<ClothesVo>> brandClotheList;  // the opened brand's
  BookPager suitPager, seedPager, brandPager, brandClothePager;
  bool brandClothesShown = false;

  void WindowStart() override;

  // The tab handlers: each acts only when its toggle turns on.
  void ShowClothe(bool isOn);
  void ShowFlower(bool isOn);
  void ShowBrand(bool isOn);
  void ShowOutfit(bool isOn);
  // The brand's clothes in place of the brand list, and back.
  void ShowBrandClothes(int brandId);
  void CloseBrandClothe();

  // The arrows of the shown panel.
  void ClotheLeft();
  void ClotheRight();
  void FlowerLeft();
  void FlowerRight();
  void BrandLeft();
  void BrandRight();

  // A suit is complete when the player's suit index holds as many pieces
  // under its id as the suit has.
  static int CompleteSuits();

 protected:
  void OnDestroy() override;

 private:
  struct Panel {
    bw::GameObject* root = nullptr;
    bw::RecycleList* list = nullptr;
    bw::GameObject* title = nullptr;
    bw::GameObject* page = nullptr;
  };
  Panel Find(const char* name, const char* list = "Scroll View");
  void Listen(bool on);
  void OnBrandClothe(const Message& m);
  void OnOutfitChanged(const Message& m);
  void ShowPanel(bw::GameObject* shown);
  void Page(const Panel& panel, const BookPager& pager);

  Panel clothes_, flowers_, brand_, outfit_;
  bw::RecycleList* brandClotheList_ = nullptr;
  bw::GameObject* brandTitle_ = nullptr;  // "TitleImage"
  bw::GameObject* brandIcon_ = nullptr;
  bw::GameObject* brandListView_ = nullptr;
  bw::GameObject* brandClotheView_ = nullptr;
  bw::GameObject* closeImg_ = nullptr;
  bw::GameObject* btnCloseBrand_ = nullptr;
};
