/*
 * Ties the text names of the dressing components to their C++ types, so that windows and cells can
 * be built by name. A few click handlers are registered by name as well, next to the component
 * that owns them. The same call installs the script commands and gives the rig code a place to
 * keep its premultiplied pictures. It fills registries and creates no screen itself, so it has to
 * run before anything asks for one of these names.
 */
#include "dressing/DressingScreens.h"

#include "app/core/Texture2DPool.h"
#include "dressing/AlertBrandPictorial.h"
#include "dressing/AlertChangeOutfitName.h"
#include "dressing/AlertSuitPictorial.h"
#include "dressing/DressingScriptCommands.h"
#include "dressing/AlertByeingView.h"
#include "dressing/AlertCallDressView.h"
#include "dressing/AlertCollectDressView.h"
#include "dressing/AlertGetEquipLossView.h"
#include "dressing/AlertGetGuaranteed.h"
#include "dressing/EquipByChallengeScript.h"
#include "dressing/EquipByColorScript.h"
#include "dressing/EquipPhotoScript.h"
#include "dressing/EquipScript.h"
#include "dressing/MakeUpItem.h"
#include "dressing/WinMakeup.h"
#include "dressing/equipPrefabScript.h"

#include "dressing/PBBrandClotheItem.h"
#include "dressing/PBBrandItem.h"
#include "dressing/PBClotheItem.h"
#include "dressing/PBFlowerItem.h"
#include "dressing/PBOutfit.h"
#include "dressing/PlayerByChallengeScript.h"
#include "dressing/PlayerMakeUpScript.h"
#include "dressing/PlayerPhotoScript.h"
#include "dressing/PlayerScript.h"
#include "dressing/SpineChage.h"
#include "dressing/SpineChageByChallenge.h"
#include "dressing/SpineMakeUp.h"
#include "dressing/SpinePhotoChage.h"
#include "dressing/WinPictorialBook.h"
#include "engine/anim/RigClone.h"
#include "engine/anim/RigGraphic.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/ComponentRegistry.h"

void RegisterDressingScreens() {
  using bw::ComponentRegistry;
  // The character: its graphic and voice, and the four dresser and rig pairs.
  bw::RegisterRigComponents();
  ComponentRegistry::Register<bw::AudioSource>("AudioSource");
  // A rig finds its dresser through the base type CharacterDresser, on its own object or by a
  // template reference, so a pair works together without the rig knowing which dresser it has.
  ComponentRegistry::Register<SpineChage>("SpineChage");
  ComponentRegistry::Register<PlayerScript>("PlayerScript");
  ComponentRegistry::Register<SpinePhotoChage>("SpinePhotoChage");
  ComponentRegistry::Register<PlayerPhotoScript>("PlayerPhotoScript");
  ComponentRegistry::Register<SpineMakeUp>("SpineMakeUp");
  ComponentRegistry::Register<PlayerMakeUpScript>("PlayerMakeUpScript");
  ComponentRegistry::Register<SpineChageByChallenge>("SpineChageByChallenge");
  ComponentRegistry::Register<PlayerByChallengeScript>("PlayerByChallengeScript");
  // This only adds the commands; they look up the windows and the home character when they run.
  InstallDressingScriptCommands();
  // Premultiplied copies of the clothes pictures live in the game's texture
  // cache, made once per picture name.
  bw::rig::PremultipliedPictures::SetStore(
      {[](const std::string& name) {
         // The pool is asked for on each call, not captured here, so this function can run before
         // the pool exists. No pool reads as a picture not cached.
         Texture2DPool* pool = Texture2DPool::Instance();
         return pool ? pool->GetObject(name) : nullptr;
       },
       [](std::shared_ptr<bw::Texture> texture, const std::string& name) {
         // Stores under the same picture name the lookup above uses; without a pool the copy is
         // simply not kept here.
         if (Texture2DPool* pool = Texture2DPool::Instance()) pool->CreateObject(std::move(texture), name);
       }});
  // Wardrobe lists and their cells.
  ComponentRegistry::Register<EquipScript>("EquipScript");
  ComponentRegistry::Register<EquipPhotoScript>("EquipPhotoScript");
  ComponentRegistry::Register<EquipByChallengeScript>("EquipByChallengeScript");
  ComponentRegistry::Register<EquipByColorScript>("EquipByColorScript");
  ComponentRegistry::Register<equipPrefabScript>("equipPrefabScript");
  // The text is the key for lookup by name, while the member pointer is checked by the compiler:
  // renaming the method in C++ does not change the text.
  ComponentRegistry::RegisterMethod<equipPrefabScript>("equipPrefabScript", "byeBtnClick", &equipPrefabScript::byeBtnClick);
  // Its declaration comes in through another component's header, so an include that looks unneeded
  // may be what this line rests on.
  ComponentRegistry::Register<equipByChallengePrefab>("equipByChallengePrefab");
  // Makeup and dyeing.
  ComponentRegistry::Register<WinMakeup>("WinMakeup");
  ComponentRegistry::Register<MakeUpItem>("MakeUpItem");
  ComponentRegistry::Register<AlertByeingView>("AlertByeingView");
  ComponentRegistry::RegisterMethod<AlertByeingView>("AlertByeingView", "MakingEquip", &AlertByeingView::MakingEquip);
  ComponentRegistry::RegisterMethod<AlertByeingView>("AlertByeingView", "WearEquip", &AlertByeingView::WearEquip);
  // Summon results.
  ComponentRegistry::Register<AlertCallDressView>("AlertCallDressView");
  // The summon-fail command opens the window of this name and then expects this component on the
  // window's own object.
  ComponentRegistry::Register<AlertGetEquipLossView>("AlertGetEquipLossView");
  ComponentRegistry::RegisterMethod<AlertGetEquipLossView>("AlertGetEquipLossView", "VoideClick",
                                                           &AlertGetEquipLossView::VoideClick);
  ComponentRegistry::RegisterMethod<AlertGetEquipLossView>("AlertGetEquipLossView", "CultivationClick",
                                                           &AlertGetEquipLossView::CultivationClick);
  ComponentRegistry::Register<AlertGetGuaranteed>("AlertGetGuaranteed");
  ComponentRegistry::Register<AlertCollectDressView>("AlertCollectDressView");
  // Saved outfits and the pictorial book with its cells and pages.
  ComponentRegistry::Register<AlertChangeOutfitName>("AlertChangeOutfitName");
  ComponentRegistry::Register<WinPictorialBook>("WinPictorialBook");
  ComponentRegistry::Register<PBClotheItem>("PBClotheItem");
  ComponentRegistry::Register<PBFlowerItem>("PBFlowerItem");
  ComponentRegistry::Register<PBBrandItem>("PBBrandItem");
  ComponentRegistry::Register<PBBrandClotheItem>("PBBrandClotheItem");
  ComponentRegistry::Register<PBOutfit>("PBOutfit");
  ComponentRegistry::Register<AlertSuitPictorial>("AlertSuitPictorial");
  ComponentRegistry::Register<AlertBrandPictorial>("AlertBrandPictorial");
}
