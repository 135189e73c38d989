#include "engine/ui/BuiltinComponents.h"

#include "engine/core/Log.h"
#include "engine/ui/UiTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace bw {
namespace {

template <class E>
E Pick(const TemplateFields& f, const char* key, std::initializer_list<const char*> names, E fallback) {
  std::string v = f.GetString(key);
  if (v.empty()) {
    if (f.Has(key)) {
      int i = f.GetInt(key, -1);
      if (i >= 0 && i < int(names.size())) return static_cast<E>(i);
    }
    return fallback;
  }
  int i = 0;
  for (const char* n : names) {
    if (v == n) return static_cast<E>(i);
    ++i;
  }
  f.Warn(std::string("field '") + key + "' has an unknown value '" + v + "'");
  return fallback;
}

const std::initializer_list<const char*> kAnchors = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                                     "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};

void ReadGraphic(Graphic* g, const TemplateFields& f) {
  g->SetColor(f.GetColor("color", g->color()));
  g->SetRaycastTarget(f.GetBool("raycastTarget", g->raycastTarget()));
  std::string mat = f.GetString("material");
  if (!mat.empty()) g->SetMaterial(std::make_shared<Material>(mat));
}

void ReadSelectable(Selectable* s, const TemplateFields& f) {
  s->SetInteractable(f.GetBool("interactable", s->interactable()));
  if (f.Has("targetGraphic")) s->SetTargetGraphic(f.GetComponentRef<Graphic>("targetGraphic"));
  else if (!s->targetGraphic()) s->SetTargetGraphic(s->gameObject()->GetComponent<Graphic>());
}

Padding ReadPadding(const TemplateFields& f) {
  // "padding": [horizontal, vertical], or paddingLeft/Right/Top/Bottom.
  Padding p;
  if (f.Has("padding")) {
    Vec2 lr = f.GetVec2("padding", {-1, -1});
    if (lr.x >= 0) {
      p.left = p.right = lr.x;
      p.top = p.bottom = lr.y;
    }
  }
  p.left = f.GetFloat("paddingLeft", p.left);
  p.right = f.GetFloat("paddingRight", p.right);
  p.top = f.GetFloat("paddingTop", p.top);
  p.bottom = f.GetFloat("paddingBottom", p.bottom);
  return p;
}

void ReadHv(HorizontalOrVerticalLayoutGroup* g, const TemplateFields& f) {
  g->padding = ReadPadding(f);
  g->spacing = f.GetFloat("spacing", g->spacing);
  g->childAlignment = Pick(f, "childAlignment", kAnchors, g->childAlignment);
  g->childControlWidth = f.GetBool("childControlWidth", g->childControlWidth);
  g->childControlHeight = f.GetBool("childControlHeight", g->childControlHeight);
  g->childForceExpandWidth = f.GetBool("childForceExpandWidth", g->childForceExpandWidth);
  g->childForceExpandHeight = f.GetBool("childForceExpandHeight", g->childForceExpandHeight);
  g->reverseArrangement = f.GetBool("reverseArrangement", g->reverseArrangement);
}

template <class T, class F>
void Add(const char* name, F reader) {
  ComponentRegistry::Register<T>(name, [reader](Component* c, const TemplateFields& f) {
    if (auto* t = dynamic_cast<T*>(c)) reader(t, f);
  });
}
}  // namespace

void BindTemplateCalls(UiEvent<>& event, const TemplateFields& f, const char* key) {
  auto calls = f.GetCallList(key);
  for (auto& call : calls) {
    GameObject* target = f.Resolve(call.target);
    if (!target) {
      f.Warn(std::string(key) + ": the bound object '" + call.target + "' is missing");
      continue;
    }
    bool onObject = call.component == "GameObject";
    if (onObject && call.method != "SetActive")
      f.Warn(std::string(key) + ": objects offer only SetActive, not '" + call.method + "'");
    else if (!onObject && !ComponentRegistry::FindMethod(call.component, call.method))
      f.Warn(std::string(key) + ": no method '" + call.method + "' registered for '" + call.component + "'");
    Weak<GameObject> weak(target);
    std::string type = call.component, method = call.method, arg = call.arg;
    std::string tplName = f.owner().name();
    event.AddPersistentListener(
        [weak, type, method, arg, tplName] {
          GameObject* go = weak.Get();
          if (!go) return;
          if (type == "GameObject") {
            if (method == "SetActive") go->SetActive(arg != "false" && arg != "0");
            return;
          }
          Component* c = ComponentRegistry::FindOn(go, type);
          const ComponentRegistry::Method* m = ComponentRegistry::FindMethod(type, method);
          if (!c || !m) {
            Log::Error("template ", tplName, ": cannot call ", type, ".", method, " on '", go->name(), "'");
            return;
          }
          (*m)(c, arg);
        },
        nullptr);
  }
}

void RegisterBuiltinComponents() {
  // Calls a template can bind without game code ("GameObject.SetActive"
  // is handled by the binding itself).
  ComponentRegistry::RegisterMethod("Text", "SetText", [](Component* c, const std::string& arg) {
    if (auto* t = dynamic_cast<Text*>(c)) t->SetText(arg);
  });
  ComponentRegistry::RegisterMethod("Toggle", "SetIsOn", [](Component* c, const std::string& arg) {
    if (auto* t = dynamic_cast<Toggle*>(c)) t->SetIsOn(arg != "false" && arg != "0");
  });
  ComponentRegistry::RegisterMethod("InputField", "SetText", [](Component* c, const std::string& arg) {
    if (auto* t = dynamic_cast<InputField*>(c)) t->SetText(arg);
  });
  Add<Image>("Image", [](Image* im, const TemplateFields& f) {
    ReadGraphic(im, f);
    std::string ref = f.GetSpriteRef("sprite");
    if (!ref.empty()) {
      if (auto s = Sprites::LoadRef(ref))
        im->SetSprite(s);
      else
        im->SetMissingSprite(ref.substr(ref.find_last_of("/#") == std::string::npos ? 0 : ref.find_last_of("/#") + 1));
    }
    im->SetType(Pick(f, "imageType", {"Simple", "Sliced", "Tiled", "Filled"}, im->type()));
    im->SetFillMethod(Pick(f, "fillMethod", {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"}, im->fillMethod()));
    im->SetFillAmount(f.GetFloat("fillAmount", im->fillAmount()));
    im->SetFillOrigin(f.GetInt("fillOrigin", im->fillOrigin()));
    im->SetFillClockwise(f.GetBool("fillClockwise", im->fillClockwise()));
    im->SetPreserveAspect(f.GetBool("preserveAspect", im->preserveAspect()));
    if (f.GetBool("nativeSize", false)) im->SetNativeSize();
  });
  Add<RawImage>("RawImage", [](RawImage* im, const TemplateFields& f) {
    ReadGraphic(im, f);
    if (auto s = f.GetSprite("texture")) im->SetTexture(s->texture());
  });
  Add<Text>("Text", [](Text* t, const TemplateFields& f) {
    ReadGraphic(t, f);
    t->SetText(f.GetString("text", t->text()));
    t->SetFontSize(f.GetInt("fontSize", t->fontSize()));
    t->SetAlignment(Pick(f, "alignment", kAnchors, t->alignment()));
    t->SetSupportRichText(f.GetBool("richText", t->supportRichText()));
    t->SetLineSpacing(f.GetFloat("lineSpacing", t->lineSpacing()));
    t->SetHorizontalOverflow(Pick(f, "horizontalOverflow", {"Wrap", "Overflow"}, t->horizontalOverflow()));
    t->SetVerticalOverflow(Pick(f, "verticalOverflow", {"Truncate", "Overflow"}, t->verticalOverflow()));
    t->SetFontStyle(f.GetBool("bold", t->fontStyle() == Text::FontStyle::Bold) ? Text::FontStyle::Bold : Text::FontStyle::Normal);
  });
  Add<Button>("Button", [](Button* b, const TemplateFields& f) {
    ReadSelectable(b, f);
    BindTemplateCalls(b->onClick, f, "onClick");
  });
  Add<Toggle>("Toggle", [](Toggle* t, const TemplateFields& f) {
    ReadSelectable(t, f);
    t->SetIsOnWithoutNotify(f.GetBool("isOn", t->isOn()));
    if (f.Has("graphic")) t->SetGraphic(f.GetComponentRef<Graphic>("graphic"));
    if (f.Has("group")) t->SetGroup(f.GetComponentRef<ToggleGroup>("group"));
    BindTemplateCalls(t->onValueChanged, f, "onValueChanged");
  });
  Add<ToggleGroup>("ToggleGroup", [](ToggleGroup* g, const TemplateFields& f) {
    g->SetAllowSwitchOff(f.GetBool("allowSwitchOff", g->allowSwitchOff()));
  });
  Add<Slider>("Slider", [](Slider* s, const TemplateFields& f) {
    ReadSelectable(s, f);
    s->SetDirection(Pick(f, "direction", {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"}, s->direction()));
    s->SetMinValue(f.GetFloat("minValue", s->minValue()));
    s->SetMaxValue(f.GetFloat("maxValue", s->maxValue()));
    s->SetWholeNumbers(f.GetBool("wholeNumbers", s->wholeNumbers()));
    if (f.Has("fillRect")) s->SetFillRect(f.GetComponentRef<RectTransform>("fillRect"));
    if (f.Has("handleRect")) s->SetHandleRect(f.GetComponentRef<RectTransform>("handleRect"));
    s->SetValueWithoutNotify(f.GetFloat("value", s->value()));
    BindTemplateCalls(s->onValueChanged, f, "onValueChanged");
  });
  Add<Scrollbar>("Scrollbar", [](Scrollbar* s, const TemplateFields& f) {
    ReadSelectable(s, f);
    s->SetDirection(Pick(f, "direction", {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"}, s->direction()));
    if (f.Has("handleRect")) s->SetHandleRect(f.GetComponentRef<RectTransform>("handleRect"));
    s->SetSize(f.GetFloat("size", s->size()));
    s->SetNumberOfSteps(f.GetInt("numberOfSteps", s->numberOfSteps()));
    s->SetValueWithoutNotify(f.GetFloat("value", s->value()));
    BindTemplateCalls(s->onValueChanged, f, "onValueChanged");
  });
  Add<InputField>("InputField", [](InputField* in, const TemplateFields& f) {
    ReadSelectable(in, f);
    if (f.Has("textComponent")) in->SetTextComponent(f.GetComponentRef<Text>("textComponent"));
    if (f.Has("placeholder")) in->SetPlaceholder(f.GetComponentRef<Graphic>("placeholder"));
    in->SetCharacterLimit(f.GetInt("characterLimit", in->characterLimit()));
    in->SetContentType(Pick(f, "contentType", {"Standard", "IntegerNumber", "DecimalNumber", "Alphanumeric", "Password"},
                            in->contentType()));
    in->SetTextWithoutNotify(f.GetString("text", in->text()));
    BindTemplateCalls(in->onValueChanged, f, "onValueChanged");
    BindTemplateCalls(in->onEndEdit, f, "onEndEdit");
  });
  Add<ScrollRect>("ScrollRect", [](ScrollRect* s, const TemplateFields& f) {
    if (f.Has("content")) s->SetContent(f.GetComponentRef<RectTransform>("content"));
    if (f.Has("viewport")) s->SetViewport(f.GetComponentRef<RectTransform>("viewport"));
    s->horizontal = f.GetBool("horizontal", s->horizontal);
    s->vertical = f.GetBool("vertical", s->vertical);
    s->movementType = Pick(f, "movementType", {"Unrestricted", "Elastic", "Clamped"}, s->movementType);
    s->inertia = f.GetBool("inertia", s->inertia);
    s->elasticity = f.GetFloat("elasticity", s->elasticity);
    s->decelerationRate = f.GetFloat("decelerationRate", s->decelerationRate);
    s->scrollSensitivity = f.GetFloat("scrollSensitivity", s->scrollSensitivity);
    if (f.Has("horizontalScrollbar")) s->SetHorizontalScrollbar(f.GetComponentRef<Scrollbar>("horizontalScrollbar"));
    if (f.Has("verticalScrollbar")) s->SetVerticalScrollbar(f.GetComponentRef<Scrollbar>("verticalScrollbar"));
  });
  Add<CanvasGroup>("CanvasGroup", [](CanvasGroup* g, const TemplateFields& f) {
    g->SetAlpha(f.GetFloat("alpha", g->alpha()));
    g->SetInteractable(f.GetBool("interactable", g->interactable()));
    g->SetBlocksRaycasts(f.GetBool("blocksRaycasts", g->blocksRaycasts()));
    g->SetIgnoreParentGroups(f.GetBool("ignoreParentGroups", g->ignoreParentGroups()));
  });
  Add<Canvas>("Canvas", [](Canvas* c, const TemplateFields& f) {
    c->SetOverrideSorting(f.GetBool("overrideSorting", c->overrideSorting()));
    c->SetSortingOrder(f.GetInt("sortingOrder", c->sortingOrder()));
  });
  Add<Mask>("Mask", [](Mask* m, const TemplateFields& f) { m->SetShowMaskGraphic(f.GetBool("showMaskGraphic", m->showMaskGraphic())); });
  Add<RectMask2D>("RectMask2D", [](RectMask2D*, const TemplateFields&) {});
  Add<GraphicRaycaster>("GraphicRaycaster", [](GraphicRaycaster*, const TemplateFields&) {});
  Add<HorizontalLayoutGroup>("HorizontalLayoutGroup", [](HorizontalLayoutGroup* g, const TemplateFields& f) { ReadHv(g, f); });
  Add<VerticalLayoutGroup>("VerticalLayoutGroup", [](VerticalLayoutGroup* g, const TemplateFields& f) { ReadHv(g, f); });
  Add<GridLayoutGroup>("GridLayoutGroup", [](GridLayoutGroup* g, const TemplateFields& f) {
    g->padding = ReadPadding(f);
    g->cellSize = f.GetVec2("cellSize", g->cellSize);
    g->spacing = f.GetVec2("spacing", g->spacing);
    g->childAlignment = Pick(f, "childAlignment", kAnchors, g->childAlignment);
    g->constraint = Pick(f, "constraint", {"Flexible", "FixedColumnCount", "FixedRowCount"}, g->constraint);
    g->constraintCount = f.GetInt("constraintCount", g->constraintCount);
  });
  Add<ContentSizeFitter>("ContentSizeFitter", [](ContentSizeFitter* c, const TemplateFields& f) {
    c->horizontalFit = Pick(f, "horizontalFit", {"Unconstrained", "MinSize", "PreferredSize"}, c->horizontalFit);
    c->verticalFit = Pick(f, "verticalFit", {"Unconstrained", "MinSize", "PreferredSize"}, c->verticalFit);
  });
  Add<LayoutElement>("LayoutElement", [](LayoutElement* e, const TemplateFields& f) {
    e->ignoreLayout = f.GetBool("ignoreLayout", e->ignoreLayout);
    e->preferredWidth = f.GetFloat("preferredWidth", e->preferredWidth);
    e->preferredHeight = f.GetFloat("preferredHeight", e->preferredHeight);
  });
  Add<RecycleList>("RecycleList", [](RecycleList* l, const TemplateFields& f) {
    l->spacing = f.GetFloat("spacing", l->spacing);
    l->crossSpacing = f.GetFloat("crossSpacing", l->crossSpacing);
    l->columns = f.GetInt("columns", l->columns);
    l->padding = ReadPadding(f);
    if (f.Has("item")) l->SetItemTemplate(f.GetObject("item"));
  });
  Add<EventSystem>("EventSystem", [](EventSystem* e, const TemplateFields& f) {
    e->SetPixelDragThreshold(f.GetFloat("dragThreshold", e->pixelDragThreshold()));
  });
}

}  // namespace bw
