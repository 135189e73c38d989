/*
 * Turns screen templates written in JSON into live object trees. Load finds the file and shares
 * the result through a mutex-guarded cache; Parse checks the JSON and keeps a tree of entries that
 * point into the document of the template's own parser. Build creates the objects and components
 * of an entry first and reads component fields through TemplateFields afterwards, so a field may
 * refer to an object that comes later. InstantiateUi goes from a built object back to its entry to
 * make another copy. In simdjson's get(out) calls a non-zero result is an error, so a leading !
 * means the value was read.
 */
#include "engine/ui/UiTemplate.h"

#include <simdjson.h>

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Singletons.h"
#include "engine/res/Resources.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace bw {

using simdjson::dom::element;

// The parsed form of one object entry. Its elements are views into the parser's document, so a
// Node is usable only while its UiTemplate lives.
struct UiTemplate::Node {
  element el;
  std::string name;
  std::string path;  // from the template's root ("" for the root)
  bool active = true;
  std::vector<std::pair<std::string, element>> components;
  std::vector<Node> children;
};

// A created component whose fields are still unread; el points into the Node's component list.
struct UiTemplate::Pending {
  Component* component;
  std::string type;
  const element* el;
  GameObject* self;
};

namespace {
std::mutex g_cacheMutex;
// Callers hold g_cacheMutex. The first use also registers ClearCache with Resets, once.
std::unordered_map<std::string, std::shared_ptr<const UiTemplate>>& TemplateCache() {
  static std::unordered_map<std::string, std::shared_ptr<const UiTemplate>> c;
  static bool registered = [] {
    Resets::Register([] { UiTemplate::ClearCache(); });
    return true;
  }();
  (void)registered;
  return c;
}

const element* El(const void* p) { return static_cast<const element*>(p); }

bool Number(const element& e, double& out) {
  if (!e.get_double().get(out)) return true;
  int64_t i;
  if (!e.get_int64().get(i)) {
    out = double(i);
    return true;
  }
  uint64_t u;
  if (!e.get_uint64().get(u)) {
    out = double(u);
    return true;
  }
  return false;
}

}  // namespace

// Parsing ----------------------------------------------------------------------

namespace {
// Fills n and then its children, depth first; the first error rejects the whole template. A
// missing or mistyped name, active, components or children is no error and gives "GameObject",
// true or an empty list.
template <class NodeT>
bool ParseNodeT(const element& e, const std::string& parentPath, bool isRoot, std::string& error, int depth, NodeT& n) {
  // The root has depth 0, so 65 levels pass; the limit bounds the recursion.
  if (depth > 64) {
    error = "objects nested too deep";
    return false;
  }
  if (!e.is_object()) {
    error = "an object entry at '" + parentPath + "' is not a JSON object";
    return false;
  }
  n.el = e;
  std::string_view name;
  if (e["name"].get_string().get(name)) name = "GameObject";
  n.name = std::string(name);
  if (n.name.find('/') != std::string::npos) {
    error = "object name '" + n.name + "' contains '/'";
    return false;
  }
  // The root's name is left out: its child Panel has the path "Panel", and Title below that
  // "Panel/Title".
  n.path = isRoot ? "" : (parentPath.empty() ? n.name : parentPath + "/" + n.name);
  bool active;
  n.active = e["active"].get_bool().get(active) ? true : active;
  simdjson::dom::array comps;
  if (!e["components"].get_array().get(comps)) {
    for (element c : comps) {
      std::string_view type;
      // A component without a type is fatal here, while an unknown type is found only at build
      // time and skips just that component.
      if (!c.is_object() || c["type"].get_string().get(type)) {
        error = "a component of '" + (n.path.empty() ? n.name : n.path) + "' has no type";
        return false;
      }
      n.components.push_back({std::string(type), c});
    }
  }
  simdjson::dom::array kids;
  if (!e["children"].get_array().get(kids)) {
    n.children.reserve(kids.size());
    for (element k : kids) {
      n.children.emplace_back();
      if (!ParseNodeT(k, n.path, false, error, depth + 1, n.children.back())) return false;
    }
  }
  return true;
}
}  // namespace

UiTemplate::UiTemplate() = default;
UiTemplate::~UiTemplate() = default;

// Returns null on failure, with the reason in error if one is passed. The template owns the parser
// because its nodes refer to the parsed document; parsing again with it would invalidate them.
std::shared_ptr<const UiTemplate> UiTemplate::Parse(std::string name, std::string_view json, std::string* error) {
  std::shared_ptr<UiTemplate> t(new UiTemplate());
  t->name_ = std::move(name);
  t->parser_ = std::make_unique<simdjson::dom::parser>();
  element root;
  auto err = t->parser_->parse(json.data(), json.size()).get(root);
  if (err) {
    if (error) *error = std::string("unreadable JSON: ") + simdjson::error_message(err);
    return nullptr;
  }
  t->root_ = std::make_unique<Node>();
  std::string why;
  if (!ParseNodeT(root, "", true, why, 0, *t->root_)) {
    if (error) *error = why;
    return nullptr;
  }
  return t;
}

// The cache key is the resolved file, so different paths that resolve to one file share a
// template. Failures are not cached and are tried again on the next call.
std::shared_ptr<const UiTemplate> UiTemplate::Load(std::string_view path) {
  std::string file = Resources::Resolve(path, {".json"});
  if (file.empty()) {
    Log::Error("no screen template ", path);
    return nullptr;
  }
  {
    std::lock_guard<std::mutex> lock(g_cacheMutex);
    auto it = TemplateCache().find(file);
    if (it != TemplateCache().end()) return it->second;
  }
  // Reading and parsing run outside the lock, so two threads may both parse a file; the later
  // store then replaces the earlier one.
  auto text = Resources::ReadFile(file);
  if (!text) {
    Log::Error("cannot read screen template ", path);
    return nullptr;
  }
  std::string base(path);
  size_t slash = base.find_last_of('/');
  std::string error;
  auto t = Parse(slash == std::string::npos ? base : base.substr(slash + 1), *text, &error);
  if (!t) {
    Log::Error("screen template ", path, ": ", error);
    return nullptr;
  }
  std::lock_guard<std::mutex> lock(g_cacheMutex);
  TemplateCache()[file] = t;
  return t;
}

// Locks the mutex itself, so it must not be called with it held. Objects already built keep their
// template through TemplateOrigin.
void UiTemplate::ClearCache() {
  std::lock_guard<std::mutex> lock(g_cacheMutex);
  TemplateCache().clear();
}

void UiTemplate::Problem(const std::string& what) const {
  problems_.push_back(what);
  Log::Error("template ", name_, ": ", what);
}

// Building -------------------------------------------------------------------

namespace {
// All or nothing: unless the key holds exactly two numbers, the whole fallback is returned. The
// size check is what makes value_unsafe valid.
Vec2 ReadPair(const element& obj, const char* key, Vec2 fallback) {
  simdjson::dom::array a;
  if (obj[key].get_array().get(a) || a.size() != 2) return fallback;
  double x, y;
  if (!Number(a.at(0).value_unsafe(), x) || !Number(a.at(1).value_unsafe(), y)) return fallback;
  return {float(x), float(y)};
}

// Absent keys keep the transform's current value, so the order counts: stretch sets anchors and
// size first, and explicit keys then override them.
void ReadRect(const element& node, RectTransform* rt) {
  element r;
  if (node["rect"].get(r) || !r.is_object()) return;
  bool stretch;
  if (!r["stretch"].get_bool().get(stretch) && stretch) {
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
  }
  rt->SetAnchors(ReadPair(r, "anchorMin", rt->anchorMin()), ReadPair(r, "anchorMax", rt->anchorMax()));
  rt->SetPivot(ReadPair(r, "pivot", rt->pivot()));
  Vec2 size = ReadPair(r, "size", rt->sizeDelta());
  rt->SetSizeDelta(ReadPair(r, "sizeDelta", size));
  rt->SetAnchoredPosition(ReadPair(r, "pos", rt->anchoredPosition()));
  double d;
  element e;
  if (!r["rotation"].get(e) && Number(e, d)) rt->SetLocalRotation(float(d));
  Vec2 s = ReadPair(r, "scale", {rt->localScale().x, rt->localScale().y});
  rt->SetLocalScale({s.x, s.y, 1});
}
}  // namespace

// Creates the object, its components and then its children, listing them in made and pending
// without reading component fields. Parents come before children in both lists.
GameObject* UiTemplate::BuildObject(World& world, GameObject* parent, const Node& node, const std::string& basePath,
                                    std::vector<std::pair<std::string, GameObject*>>& made,
                                    std::vector<Pending>& pending, bool top) const {
  GameObject* go = world.CreateObject(node.name, parent);
  // The copy stays inactive until every field is read.
  if (top || !node.active) go->SetActive(false);
  auto* rt = go->AddComponent<RectTransform>();
  ReadRect(node.el, rt);
  auto* origin = go->AddComponent<TemplateOrigin>();
  // The shared pointer keeps the raw node pointer valid for as long as the object has its
  // TemplateOrigin.
  origin->tpl = shared_from_this();
  origin->node = &node;
  origin->path = node.path;
  // Path relative to the entry being built. With basePath "List/Item", "List/Item/Icon" becomes
  // "Icon" and the entry itself becomes empty; the + 1 skips the slash.
  std::string rel = basePath.empty() ? node.path
                    : node.path.size() > basePath.size() ? node.path.substr(basePath.size() + 1)
                                                           : std::string();
  made.push_back({rel, go});
  for (auto& [type, el] : node.components) {
    if (type == "RectTransform") continue;  // given by "rect"
    Component* c = ComponentRegistry::Create(type, *go);
    if (!c) {
      Problem("unknown component type '" + type + "' on '" + (node.path.empty() ? node.name : node.path) + "'");
      continue;
    }
    pending.push_back({c, type, &el, go});
  }
  for (const Node& child : node.children) BuildObject(world, go, child, basePath, made, pending, false);
  return go;
}

GameObject* UiTemplate::Build(World& world, GameObject* parent, const Node& node, const GameObject* outsideRoot) const {
  problems_.clear();
  std::vector<std::pair<std::string, GameObject*>> made;
  std::vector<Pending> pending;
  GameObject* go = BuildObject(world, parent, node, node.path, made, pending, true);
  std::unordered_map<std::string, GameObject*> byPath;
  // emplace keeps the first object of a path, so among siblings of the same name the earliest is
  // the one references reach.
  for (auto& [p, g] : made) byPath.emplace(p, g);
  const std::string base = node.path;
  Weak<GameObject> outside(const_cast<GameObject*>(outsideRoot));
  // Reference paths count from the template's root even when only a part is copied. With base
  // "List/Item", "List/Item/Icon" finds the copy's own Icon, while "Title" is looked up under
  // outsideRoot. byPath is captured by reference, so the resolver works only during this call.
  auto resolve = [&byPath, base, outside](std::string_view path) -> GameObject* {
    std::string p(path);
    if (base.empty()) {
      auto it = byPath.find(p);
      return it == byPath.end() ? nullptr : it->second;
    }
    // The slash test keeps "List/Item2" from passing as a child of "List/Item".
    if (p == base || (p.size() > base.size() && p.compare(0, base.size(), base) == 0 && p[base.size()] == '/')) {
      auto it = byPath.find(p == base ? std::string() : p.substr(base.size() + 1));
      return it == byPath.end() ? nullptr : it->second;
    }
    GameObject* o = outside.Get();
    return o ? o->Find(p) : nullptr;
  };
  for (auto& pd : pending) {
    if (!pd.component->Alive()) continue;
    TemplateFields fields(*this, pd.el, pd.self, resolve);
    ComponentRegistry::ReadFields(pd.type, pd.component, fields);
  }
  // An entry marked inactive stays so, and the caller has to activate the copy.
  if (node.active) go->SetActive(true);
  return go;
}

GameObject* UiTemplate::Instantiate(World& world, GameObject* parent) const {
  if (!root_) return nullptr;
  return Build(world, parent, *root_, nullptr);
}

// Copies the template entry, not the live object: changes made to original since it was built are
// not carried over. Without a template origin it uses the object's own Instantiate.
GameObject* InstantiateUi(const GameObject* original, GameObject* parent) {
  if (!original) return nullptr;
  auto* origin = original->GetComponent<TemplateOrigin>();
  if (!origin || !origin->tpl || !origin->node) return original->Instantiate(parent);
  // The instance root is as many levels up as the entry is deep.
  const GameObject* root = original;
  if (!origin->path.empty()) {
    // One slash means two levels: from "List/Item" the root is two parents up. If the parents run
    // out, root becomes null.
    size_t depth = 1 + std::count(origin->path.begin(), origin->path.end(), '/');
    for (size_t i = 0; i < depth && root; ++i) root = root->parent();
  }
  auto* node = static_cast<const UiTemplate::Node*>(origin->node);
  return origin->tpl->Build(original->world(), parent, *node, root);
}

// Fields -----------------------------------------------------------------------

TemplateFields::TemplateFields(const UiTemplate& tpl, const void* element, GameObject* self, Resolver resolve)
    : tpl_(tpl), element_(element), self_(self), resolve_(std::move(resolve)) {}

// Returns a pointer to one holder per thread, which a later Member or Has call overwrites; finish
// with the element before asking for another key. Null when the key is missing.
const void* TemplateFields::Member(std::string_view key) const {
  thread_local element holder;
  const element* e = El(element_);
  if (!e || !e->is_object()) return nullptr;
  if ((*e)[key].get(holder)) return nullptr;
  return &holder;
}

bool TemplateFields::Has(std::string_view key) const { return Member(key) != nullptr; }

bool TemplateFields::GetBool(std::string_view key, bool fallback) const {
  const element* m = El(Member(key));
  bool b;
  if (!m || m->get_bool().get(b)) return fallback;
  return b;
}

// Fractions are cut towards zero: 2.9 gives 2 and -2.9 gives -2.
int TemplateFields::GetInt(std::string_view key, int fallback) const {
  const element* m = El(Member(key));
  double d;
  if (!m || !Number(*m, d)) return fallback;
  return static_cast<int>(d);
}

float TemplateFields::GetFloat(std::string_view key, float fallback) const {
  const element* m = El(Member(key));
  double d;
  if (!m || !Number(*m, d)) return fallback;
  return static_cast<float>(d);
}

std::string TemplateFields::GetString(std::string_view key, std::string fallback) const {
  const element* m = El(Member(key));
  std::string_view s;
  if (!m || m->get_string().get(s)) return fallback;
  return std::string(s);
}

std::vector<std::string> TemplateFields::GetStringList(std::string_view key) const {
  std::vector<std::string> out;
  const element* m = El(Member(key));
  simdjson::dom::array a;
  if (!m || m->get_array().get(a)) return out;
  for (element e : a) {
    std::string_view s;
    if (!e.get_string().get(s)) out.emplace_back(s);
  }
  return out;
}

Vec2 TemplateFields::GetVec2(std::string_view key, Vec2 fallback) const {
  const element* e = El(element_);
  if (!e || !Has(key)) return fallback;
  return ReadPair(*e, std::string(key).c_str(), fallback);
}

// Takes hex text, with or without '#', or an array of three or four numbers used unscaled. Without
// an alpha the colour is opaque; malformed input gives the fallback.
Color TemplateFields::GetColor(std::string_view key, Color fallback) const {
  const element* m = El(Member(key));
  if (!m) return fallback;
  std::string_view s;
  if (!m->get_string().get(s)) {
    if (!s.empty() && s.front() == '#') s.remove_prefix(1);
    if (s.size() != 6 && s.size() != 8) return fallback;
    uint8_t b[4] = {0, 0, 0, 255};
    // Two digits make one byte: "#FF8000" gives 255, 128, 0 and the preset alpha 255. The length
    // check above keeps s[i + 1] in range.
    for (size_t i = 0; i < s.size(); i += 2) {
      auto hex = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
      };
      int h = hex(s[i]), l = hex(s[i + 1]);
      if (h < 0 || l < 0) return fallback;
      b[i / 2] = uint8_t(h * 16 + l);
    }
    return Color::FromRgba8(b[0], b[1], b[2], b[3]);
  }
  simdjson::dom::array a;
  if (m->get_array().get(a) || (a.size() != 3 && a.size() != 4)) return fallback;
  float v[4] = {1, 1, 1, 1};
  int i = 0;
  for (element e : a) {
    double d;
    if (!Number(e, d)) return fallback;
    v[i++] = float(d);
  }
  return {v[0], v[1], v[2], v[3]};
}

void TemplateFields::Warn(const std::string& what) const {
  std::string where = self_ ? self_->name() : std::string("?");
  tpl_.Problem(what + " (on '" + where + "')");
}

GameObject* TemplateFields::Resolve(std::string_view path) const { return resolve_ ? resolve_(path) : nullptr; }

// A missing key or JSON null counts as no object and stays silent; a malformed reference or an
// unresolved path is reported and gives null.
GameObject* TemplateFields::GetObject(std::string_view key) const {
  const element* m = El(Member(key));
  if (!m) return nullptr;
  std::string_view path;
  element ref;
  if (m->is_null()) return nullptr;
  if (!m->is_object() || (*m)["ref"].get(ref) || ref.get_string().get(path)) {
    Warn("field '" + std::string(key) + "' is not an object reference");
    return nullptr;
  }
  GameObject* go = Resolve(path);
  if (!go) Warn("field '" + std::string(key) + "' names a missing object '" + std::string(path) + "'");
  return go;
}

// Malformed entries are left out, but a reference that finds nothing is reported and keeps its
// slot as null, so callers must check the elements.
std::vector<GameObject*> TemplateFields::GetObjectList(std::string_view key) const {
  std::vector<GameObject*> out;
  const element* m = El(Member(key));
  simdjson::dom::array a;
  if (!m || m->get_array().get(a)) return out;
  for (element e : a) {
    std::string_view path;
    element ref;
    if (!e.is_object() || e["ref"].get(ref) || ref.get_string().get(path)) continue;
    GameObject* go = Resolve(path);
    if (!go) Warn("field '" + std::string(key) + "' names a missing object '" + std::string(path) + "'");
    out.push_back(go);
  }
  return out;
}

// An entry without component or method is reported and dropped; target and arg may stay empty in
// the result.
std::vector<TemplateFields::BoundCall> TemplateFields::GetCallList(std::string_view key) const {
  std::vector<BoundCall> out;
  const element* m = El(Member(key));
  simdjson::dom::array a;
  if (!m || m->get_array().get(a)) return out;
  for (element e : a) {
    if (!e.is_object()) continue;
    BoundCall c;
    std::string_view s;
    if (!e["target"].get_string().get(s)) c.target = std::string(s);
    if (!e["component"].get_string().get(s)) c.component = std::string(s);
    if (!e["method"].get_string().get(s)) c.method = std::string(s);
    if (!e["arg"].get_string().get(s)) c.arg = std::string(s);
    if (c.component.empty() || c.method.empty()) {
      Warn("a bound call of '" + std::string(key) + "' lacks its component or method");
      continue;
    }
    out.push_back(std::move(c));
  }
  return out;
}

// Gives one string for both forms: plain text as it is, or atlas "Icons" with name "coin" as
// "Icons#coin". Empty when neither fits.
std::string TemplateFields::GetSpriteRef(std::string_view key) const {
  const element* m = El(Member(key));
  if (!m) return {};
  std::string_view s;
  if (!m->get_string().get(s)) return std::string(s);
  std::string_view atlas, name;
  if (m->is_object() && !(*m)["atlas"].get_string().get(atlas) && !(*m)["name"].get_string().get(name))
    return std::string(atlas) + "#" + std::string(name);
  return {};
}

std::shared_ptr<Sprite> TemplateFields::GetSprite(std::string_view key) const {
  std::string ref = GetSpriteRef(key);
  return ref.empty() ? nullptr : Sprites::LoadRef(ref);
}

// A value that is not a template reference gives null silently; a failed load is reported here
// besides the error Load logs.
std::shared_ptr<const UiTemplate> TemplateFields::GetTemplate(std::string_view key) const {
  const element* m = El(Member(key));
  std::string_view path;
  element t;
  if (!m || !m->is_object() || (*m)["template"].get(t) || t.get_string().get(path)) return nullptr;
  auto tpl = UiTemplate::Load(path);
  if (!tpl) Warn("field '" + std::string(key) + "' names a missing template '" + std::string(path) + "'");
  return tpl;
}

}  // namespace bw
