/*
 * Fills widget members from a template entry, one Read overload for each member type, picked by
 * the field list in the header. For most types an absent key leaves the member as it was, so the
 * defaults set by the widget's class survive. References that cannot be found are handled type by
 * type: cleared, kept, or left out with a warning.
 */
#include "engine/ui/WidgetFields.h"

#include "engine/res/Sprite.h"
#include "engine/ui/UiTemplate.h"
#include "engine/ui/UiPainter.h"

namespace bw::fields {

void Read(const TemplateFields& f, const char* key, bool& v) { v = f.GetBool(key, v); }
void Read(const TemplateFields& f, const char* key, int& v) { v = f.GetInt(key, v); }
void Read(const TemplateFields& f, const char* key, float& v) { v = f.GetFloat(key, v); }
void Read(const TemplateFields& f, const char* key, std::string& v) { v = f.GetString(key, v); }
void Read(const TemplateFields& f, const char* key, Vec2& v) { v = f.GetVec2(key, v); }
void Read(const TemplateFields& f, const char* key, Color& v) { v = f.GetColor(key, v); }

void Read(const TemplateFields& f, const char* key, Padding& p) {
  // "padding": [horizontal, vertical], then paddingLeft/Right/Top/Bottom.
  std::string k = key;
  if (f.Has(k)) {
    // The -1 fallback marks a value that could not be read, so a negative horizontal value leaves
    // all four sides alone. With [10, 4] and paddingLeft 2, the result is left 2, right 10, top
    // and bottom 4.
    Vec2 lr = f.GetVec2(k, {-1, -1});
    if (lr.x >= 0) {
      p.left = p.right = lr.x;
      p.top = p.bottom = lr.y;
    }
  }
  p.left = f.GetFloat(k + "Left", p.left);
  p.right = f.GetFloat(k + "Right", p.right);
  p.top = f.GetFloat(k + "Top", p.top);
  p.bottom = f.GetFloat(k + "Bottom", p.bottom);
}

void Read(const TemplateFields& f, const char* key, SpriteSlot& v) {
  std::string ref = f.GetSpriteRef(key);
  if (ref.empty()) return;
  if (auto s = Sprites::LoadRef(ref)) {
    v.sprite = std::move(s);
    v.missing.clear();
  } else {
    // Keeps the part after the last separator: "Texture/atlas#icon" gives "icon", and a name
    // without separators is kept whole.
    size_t cut = ref.find_last_of("/#");
    v.sprite = nullptr;
    v.missing = ref.substr(cut == std::string::npos ? 0 : cut + 1);
  }
}

void Read(const TemplateFields& f, const char* key, std::shared_ptr<Texture>& v) {
  if (auto s = f.GetSprite(key)) v = s->texture();
}

void Read(const TemplateFields& f, const char* key, std::shared_ptr<Material>& v) {
  std::string name = f.GetString(key);
  if (!name.empty()) v = std::make_shared<Material>(name);
}

void Read(const TemplateFields& f, const char* key, Weak<GameObject>& v) {
  // A key that is present but resolves to null clears the reference; only an absent key keeps it.
  if (f.Has(key)) v = f.GetObject(key);
}

void Read(const TemplateFields& f, const char* key, std::vector<std::shared_ptr<Sprite>>& v) {
  if (!f.Has(key)) return;
  v.clear();
  for (const std::string& ref : f.GetStringList(key)) {
    // Later sprites move up when one is missing: with the second of three not found, the third
    // lands at index 1.
    if (auto s = Sprites::LoadRef(ref))
      v.push_back(std::move(s));
    else
      f.Warn(std::string("field '") + key + "' names a missing sprite '" + ref + "'");
  }
}

int ReadEnum(const TemplateFields& f, const char* key, std::span<const char* const> names) {
  if (!f.Has(key)) return -2;
  std::string v = f.GetString(key);
  // Empty text means the value may be a number instead. With three names, 2 is accepted and 3
  // gives -1.
  if (v.empty()) {
    int i = f.GetInt(key, -1);
    if (i >= 0 && i < int(names.size())) return i;
    f.Warn(std::string("field '") + key + "' has an unknown value");
    return -1;
  }
  for (size_t i = 0; i < names.size(); ++i)
    if (v == names[i]) return int(i);
  f.Warn(std::string("field '") + key + "' has an unknown value '" + v + "'");
  return -1;
}

// Has and RefObject let the header's Weak<C> template work with TemplateFields only declared
// there.
bool Has(const TemplateFields& f, const char* key) { return f.Has(key); }

GameObject* RefObject(const TemplateFields& f, const char* key) { return f.GetObject(key); }

}  // namespace bw::fields
