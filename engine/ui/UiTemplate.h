#pragma once
// Screen templates: JSON trees of objects with their components, loaded by
// resource path ("Prefab/UI/WinLoading" -> assets/Prefab/UI/WinLoading.json)
// and instantiated as fresh deep copies. The format is described in
// docs/TEMPLATES.md.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/World.h"
#include "engine/res/Sprite.h"

namespace simdjson::dom {
class element;
class parser;
}  // namespace simdjson::dom

namespace bw {

class UiTemplate;

// The fields of one component entry of a template, as its reader sees them.
class TemplateFields {
 public:
  using Resolver = std::function<GameObject*(std::string_view path)>;
  // `element` is the entry's JSON object (a simdjson element).
  TemplateFields(const UiTemplate& tpl, const void* element, GameObject* self, Resolver resolve);

  bool Has(std::string_view key) const;
  bool GetBool(std::string_view key, bool fallback = false) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string fallback = {}) const;
  std::vector<std::string> GetStringList(std::string_view key) const;
  Vec2 GetVec2(std::string_view key, Vec2 fallback = {}) const;
  // "#rrggbb" or "#rrggbbaa", or [r, g, b, a] in 0..1.
  Color GetColor(std::string_view key, Color fallback = Color::White()) const;

  // {"ref": "Bg/Text"}: an object by path from the template's root ("" is
  // the root). Null (and a log line) when the path is missing.
  GameObject* GetObject(std::string_view key) const;
  std::vector<GameObject*> GetObjectList(std::string_view key) const;
  template <class T> T* GetComponentRef(std::string_view key) const {
    GameObject* go = GetObject(key);
    return go ? go->GetComponent<T>() : nullptr;
  }
  // "Texture/path" or "Texture/atlas#sprite" (or {"atlas": ..., "name": ...}).
  std::string GetSpriteRef(std::string_view key) const;
  std::shared_ptr<Sprite> GetSprite(std::string_view key) const;
  // {"template": "Prefab/ItemPrefab/cell"}.
  std::shared_ptr<const UiTemplate> GetTemplate(std::string_view key) const;

  // [{"target": "Bg", "component": "WinTop", "method": "ShopeClick", "arg": ""}]
  // (target defaults to the template's root).
  struct BoundCall {
    std::string target, component, method, arg;
  };
  std::vector<BoundCall> GetCallList(std::string_view key) const;

  GameObject* self() const { return self_; }
  const UiTemplate& owner() const { return tpl_; }
  // Reports a problem with this entry (template name and object path added).
  void Warn(const std::string& what) const;
  GameObject* Resolve(std::string_view path) const;

 private:
  const void* Member(std::string_view key) const;
  const UiTemplate& tpl_;
  const void* element_;
  GameObject* self_;
  Resolver resolve_;
};

class UiTemplate : public std::enable_shared_from_this<UiTemplate> {
 public:
  ~UiTemplate();
  // Cached by resolved file; null (and a log line) when missing or malformed.
  static std::shared_ptr<const UiTemplate> Load(std::string_view path);
  // Parses a template from text; null with the reason in *error.
  static std::shared_ptr<const UiTemplate> Parse(std::string name, std::string_view json, std::string* error = nullptr);
  static void ClearCache();

  const std::string& name() const { return name_; }
  // Builds a new instance under `parent` (null: a root), active as the
  // template's root says. Components read their fields before activation.
  GameObject* Instantiate(World& world, GameObject* parent) const;
  // Problems met by the last Instantiate (unknown types, missing refs...).
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  friend class TemplateFields;
  friend GameObject* InstantiateUi(const GameObject* original, GameObject* parent);
  struct Node;
  struct Pending;
  UiTemplate();
  GameObject* Build(World& world, GameObject* parent, const Node& node, const GameObject* outsideRoot) const;
  GameObject* BuildObject(World& world, GameObject* parent, const Node& node, const std::string& basePath,
                          std::vector<std::pair<std::string, GameObject*>>& made, std::vector<Pending>& pending,
                          bool top) const;
  void Problem(const std::string& what) const;

  std::string name_;
  std::unique_ptr<simdjson::dom::parser> parser_;
  std::unique_ptr<Node> root_;
  mutable std::vector<std::string> problems_;
};

// A copy of a UI object tree under `parent`. An object built from a template
// is built again from its template entry (as the template describes it);
// anything else is copied component by component.
GameObject* InstantiateUi(const GameObject* original, GameObject* parent);

// Marks objects built from a template (kept so copies can be rebuilt).
class TemplateOrigin : public Component {
 public:
  std::shared_ptr<const UiTemplate> tpl;
  const void* node = nullptr;  // the entry, owned by tpl
  std::string path;            // of the entry from the template's root
  std::unique_ptr<Component> Clone() const override {
    auto c = std::make_unique<TemplateOrigin>();
    c->tpl = tpl;
    c->node = node;
    c->path = path;
    return c;
  }
};

}  // namespace bw
