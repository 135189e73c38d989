/*
 * Connects UI templates to the widget classes by name. RegisterBuiltinComponents gives the
 * registry a field reader for each widget and a few methods that take a text argument.
 * BindTemplateCalls turns the calls listed in a template into event listeners, which look those
 * methods up again when the event fires.
 */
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
#include "engine/ui/Light2D.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace bw {
namespace {

// Each widget reads the fields its class lists (WidgetFields.h).
template <class T>
void Add(const char* name) {
  // The reader receives a plain Component, so it casts to the widget type and does nothing if the
  // object is of another type.
  ComponentRegistry::Register<T>(name, [](Component* c, const TemplateFields& f) {
    if (auto* t = dynamic_cast<T*>(c)) ReadWidgetFields(*t, f);
  });
}
}  // namespace

// A call whose target is missing is skipped with a warning. An unknown method only warns and is
// bound all the same, because the lookup is repeated on each invocation and the method may be
// registered by then.
void BindTemplateCalls(UiEvent<>& event, const TemplateFields& f, const char* key) {
  auto calls = f.GetCallList(key);
  for (auto& call : calls) {
    GameObject* target = f.Resolve(call.target);
    if (!target) {
      f.Warn(std::string(key) + ": the bound object '" + call.target + "' is missing");
      continue;
    }
    // "GameObject" names the target itself rather than a component on it, so it bypasses the
    // registry.
    bool onObject = call.component == "GameObject";
    if (onObject && call.method != "SetActive")
      f.Warn(std::string(key) + ": objects offer only SetActive, not '" + call.method + "'");
    else if (!onObject && !ComponentRegistry::FindMethod(call.component, call.method))
      f.Warn(std::string(key) + ": no method '" + call.method + "' registered for '" + call.component + "'");
    // The event can outlive its target; a weak reference turns the call into nothing once the
    // object is gone.
    Weak<GameObject> weak(target);
    // The listener runs long after this loop, so it keeps its own copies of the strings instead of
    // referring to the call list.
    std::string type = call.component, method = call.method, arg = call.arg;
    std::string tplName = f.owner().name();
    event.AddPersistentListener(
        [weak, type, method, arg, tplName] {
          GameObject* go = weak.Get();
          if (!go) return;
          if (type == "GameObject") {
            // Only the exact texts "false" and "0" switch the object off: "1", "true" and even
            // "False" switch it on.
            if (method == "SetActive") go->SetActive(arg != "false" && arg != "0");
            return;
          }
          // Looked up at call time, so a component added to the target after binding is found too.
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

// Bindings find components and methods by these strings, so changing one breaks the templates that
// use it. Run this before templates are bound, or their calls to the methods below draw warnings.
void RegisterBuiltinComponents() {
  // Calls a template can bind without game code ("GameObject.SetActive"
  // is handled by the binding itself).
  ComponentRegistry::RegisterMethod("Text", "SetText", [](Component* c, const std::string& arg) {
    if (auto* t = dynamic_cast<Text*>(c)) t->SetText(arg);
  });
  ComponentRegistry::RegisterMethod("Toggle", "SetIsOn", [](Component* c, const std::string& arg) {
    // Reads the flag by the same rule as SetActive in the binding.
    if (auto* t = dynamic_cast<Toggle*>(c)) t->SetIsOn(arg != "false" && arg != "0");
  });
  ComponentRegistry::RegisterMethod("InputField", "SetText", [](Component* c, const std::string& arg) {
    if (auto* t = dynamic_cast<InputField*>(c)) t->SetText(arg);
  });
  Add<Image>("Image");
  Add<RawImage>("RawImage");
  Add<Text>("Text");
  Add<Button>("Button");
  Add<Toggle>("Toggle");
  Add<ToggleGroup>("ToggleGroup");
  Add<Slider>("Slider");
  Add<Scrollbar>("Scrollbar");
  Add<InputField>("InputField");
  Add<ScrollRect>("ScrollRect");
  Add<CanvasGroup>("CanvasGroup");
  Add<Canvas>("Canvas");
  Add<Mask>("Mask");
  Add<RectMask2D>("RectMask2D");
  Add<GraphicRaycaster>("GraphicRaycaster");
  Add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  Add<VerticalLayoutGroup>("VerticalLayoutGroup");
  Add<GridLayoutGroup>("GridLayoutGroup");
  Add<ContentSizeFitter>("ContentSizeFitter");
  Add<LayoutElement>("LayoutElement");
  Add<RecycleList>("RecycleList");
  Add<Light2D>("Light2D");
  Add<EventSystem>("EventSystem");
}

}  // namespace bw
