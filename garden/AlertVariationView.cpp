/*
 * Fills the mutation notice from one seed id. WindowStart binds the children, looks up the seed
 * named by m_Par and follows its bioID to the second seed, so the caller passes the id the plot
 * had before the mutation. The first half is drawn before the second seed is checked and stays
 * visible when that lookup fails. CloseClick takes the notice down by kName.
 */
#include "garden/AlertVariationView.h"

#include <string>

#include "app/core/Utils.h"
#include "app/ui/ScreenParts.h"
#include "app/ui/UIMgr.h"
#include "data/tables/PicIconVo.h"
#include "data/tables/SeedVo.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "garden/GardenIcons.h"

using ScreenParts::Child;

namespace {

std::string Named(const std::string& name) { return "<color=#faf164>【" + name + "】</color>"; }

void Icon(bw::Image* image, const SeedVo& seed) {
  // A seed whose picture row is missing hands Show an empty picture name.
  auto pic = Utils::picData(seed.Pic_id);
  GardenIcons::Show(image, "Texture/IconUI/FlowerGrowUI/FlowerGrowUI", pic ? pic->Pic5 : "");
}

}  // namespace

void AlertVariationView::WindowStart() {
  bw::GameObject* ui = gameObject();
  desTxt = Child<bw::Text>(ui, "Bg/desTxt");
  name1Txt = Child<bw::Text>(ui, "Bg/name1Txt");
  name2Txt = Child<bw::Text>(ui, "Bg/name2Txt");
  icon1 = Child<bw::Image>(ui, "Bg/icon1");
  icon2 = Child<bw::Image>(ui, "Bg/icon2");
  // Wired before the lookups, because their early returns would otherwise leave the notice without
  // a working close button.
  ScreenParts::Wire(ui->Find("Bg/BtnClose"), this, &AlertVariationView::CloseClick);
  auto seed = Utils::SeedData(m_Par);
  if (!seed) {
    bw::Log::Error("Mutation notice: no seed ", m_Par);
    return;
  }
  auto mutated = Utils::SeedData(seed->bioID);
  if (desTxt) desTxt->SetText("你种植的【<color=#faf164>" + seed->name + "</color>】产生异变");
  if (name1Txt) name1Txt->SetText(Named(seed->name));
  Icon(icon1, *seed);
  if (!mutated) {
    bw::Log::Error("Mutation notice: seed ", m_Par, " mutates into ", seed->bioID, ", which the seed table lacks");
    return;
  }
  if (name2Txt) name2Txt->SetText(Named(mutated->name));
  Icon(icon2, *mutated);
}

void AlertVariationView::CloseClick() {
  PlayClickEffect();
  Core::Managers::UIMgr::g_Ins().CloseAlert(kName);
}
