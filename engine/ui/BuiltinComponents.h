#pragma once
// Registers the engine's UI components with the component registry under
// their class names, with template readers for their fields.
#include <memory>
#include <string>

#include "engine/ui/UiEvent.h"

namespace bw {

class TemplateFields;

void RegisterBuiltinComponents();

// Reads a list of bound calls ({"target": path, "component": type,
// "method": name, "arg": text}) into an event's persistent calls.
void BindTemplateCalls(UiEvent<>& event, const TemplateFields& fields, const char* key);
template <class A>
void BindTemplateCalls(UiEvent<A>& event, const TemplateFields& fields, const char* key) {
  UiEvent<> plain;
  BindTemplateCalls(plain, fields, key);
  if (plain.GetPersistentEventCount() == 0) return;
  auto shared = std::make_shared<UiEvent<>>(std::move(plain));
  event.AddPersistentListener([shared](A) { shared->Invoke(); });
}

}  // namespace bw
