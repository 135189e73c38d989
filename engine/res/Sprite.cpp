/*
 * Turns PNG files into textures, cuts named sprites out of them by JSON lists, and shares the
 * results through one process-wide cache. A load resolves its path to a file, looks that file up
 * under the cache's mutex, reads and decodes with the mutex released, then locks again to store
 * the result. Loads that fail are not stored, so the next request tries the files again. An atlas
 * may span several pictures, each with its own list, and their order decides which one supplies a
 * name that occurs twice.
 */
#include "engine/res/Sprite.h"

#include <SDL.h>
#include <simdjson.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <cstring>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/Singletons.h"
#include "engine/res/PngCodec.h"
#include "engine/res/Resources.h"

namespace bw {
namespace {
// The counter only goes up and is atomic, so textures made on different threads still get
// different ids. The software renderer caches row spans by texture id; a repeated id could hand it
// the spans of another picture.
std::atomic<uint64_t> g_nextTextureId{1};

// The mutex guards all three maps. Textures and single sprites are keyed by the resolved picture
// file, atlases by the picture file of their first page.
struct Cache {
  std::mutex mutex;
  std::unordered_map<std::string, std::shared_ptr<Texture>> textures;
  std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites;
  std::unordered_map<std::string, std::shared_ptr<SpriteAtlas>> atlases;
};
Cache& TheCache() {
  static Cache c;
  // A function-local static is initialised once, so ClearCache is registered a single time, when
  // the cache is first used.
  static bool registered = [] {
    Resets::Register([] { Sprites::ClearCache(); });
    return true;
  }();
  (void)registered;
  return c;
}

std::string BaseName(std::string_view path) {
  size_t slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Decoding runs without the lock, so a large picture does not hold up other loads. Two threads
// that miss on the same file may both decode it; the later store then replaces the earlier entry,
// and each caller keeps the texture it made.
std::shared_ptr<Texture> LoadTextureFile(const std::string& file) {
  Cache& c = TheCache();
  {
    std::lock_guard<std::mutex> lock(c.mutex);
    auto it = c.textures.find(file);
    if (it != c.textures.end()) return it->second;
  }
  auto bytes = Resources::ReadFile(file);
  // This text is logged when the file cannot be read; a failed decode replaces it with its own
  // reason.
  std::string error = "cannot read the file";
  SDL_Surface* s = bytes ? DecodePngSurface(bytes->data(), bytes->size(), &error) : nullptr;
  if (!s) {
    Log::Warn("cannot read picture ", file, ": ", error);
    return nullptr;
  }
  auto tex = std::make_shared<Texture>(s);
  if (!tex->surface()) return nullptr;
  std::lock_guard<std::mutex> lock(c.mutex);
  c.textures[file] = tex;
  return tex;
}
}  // namespace

// Texture -------------------------------------------------------------------

Texture::Texture(SDL_Surface* surface) : id_(g_nextTextureId++) {
  if (!surface) return;
  if (surface->format->format == SDL_PIXELFORMAT_ABGR8888) {
    surface_ = surface;
  } else {
    // The texture owns the surface passed in, so one in another format is freed here even when the
    // conversion fails. A failed conversion leaves surface_ null, which is why callers test
    // surface() after construction.
    surface_ = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(surface);
  }
  if (surface_) SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_BLEND);
}

Texture::~Texture() {
  if (surface_) SDL_FreeSurface(surface_);
}

int Texture::width() const { return surface_ ? surface_->w : 0; }
int Texture::height() const { return surface_ ? surface_->h : 0; }

std::shared_ptr<Texture> Texture::FromRgba(int width, int height, const uint8_t* rgba) {
  if (width <= 0 || height <= 0) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!s) return nullptr;
  if (rgba) {
    // The input rows are packed at width * 4 bytes, while the surface's pitch may be larger, so
    // each row is copied on its own. With a null rgba nothing is copied and the picture stays as
    // SDL creates it, zeroed and therefore fully transparent.
    for (int y = 0; y < height; ++y)
      std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, rgba + static_cast<size_t>(y) * width * 4,
                  static_cast<size_t>(width) * 4);
  }
  return std::make_shared<Texture>(s);
}

// Goes around the cache: the same bytes decoded twice give two textures with different ids.
std::shared_ptr<Texture> Texture::Decode(const std::string& bytes) {
  SDL_Surface* s = DecodePngSurface(bytes.data(), bytes.size());
  if (!s) return nullptr;
  auto t = std::make_shared<Texture>(s);
  return t->surface() ? t : nullptr;
}

// Sprite --------------------------------------------------------------------

Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, SpriteRect rect, Vec2 pivot,
               std::array<float, 4> border)
    : name_(std::move(name)), texture_(std::move(texture)), rect_(rect), pivot_(pivot), border_(border) {}

std::shared_ptr<Sprite> Sprite::FromTexture(std::string name, std::shared_ptr<Texture> texture) {
  if (!texture) return nullptr;
  // The size is read before the texture is moved from in the next statement.
  SpriteRect r{0, 0, texture->width(), texture->height()};
  return std::make_shared<Sprite>(std::move(name), std::move(texture), r);
}

// Atlas ---------------------------------------------------------------------

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromJson(std::string name, std::shared_ptr<Texture> texture,
                                                   std::string_view json) {
  auto atlas = std::make_shared<SpriteAtlas>();
  atlas->name_ = std::move(name);
  // AddPage fails on a null texture, JSON that does not parse or a missing "sprites" array. A list
  // whose entries are all skipped still gives an atlas, an empty one.
  if (!atlas->AddPage(std::move(texture), json)) return nullptr;
  return atlas;
}

bool SpriteAtlas::AddPage(std::shared_ptr<Texture> texture, std::string_view json) {
  if (!texture) return false;
  // The elements and string views below point into the parser's memory, so it has to outlive the
  // loop; names are copied into key before they are stored.
  simdjson::dom::parser parser;
  simdjson::dom::element root;
  // simdjson's get returns an error code, so a true result means failure, and the negated calls
  // below mean that a value was read.
  if (parser.parse(json.data(), json.size()).get(root)) return false;
  simdjson::dom::array list;
  if (root["sprites"].get_array().get(list)) return false;
  auto num = [](simdjson::dom::element e, double fallback) {
    double d;
    if (!e.get_double().get(d)) return d;
    int64_t i;
    if (!e.get_int64().get(i)) return static_cast<double>(i);
    return fallback;
  };
  for (simdjson::dom::element s : list) {
    std::string_view n;
    simdjson::dom::array r;
    // One bad entry does not spoil the page: it is skipped and the rest of the list is still read.
    if (s["name"].get_string().get(n) || s["rect"].get_array().get(r) || r.size() != 4) continue;
    SpriteRect rect;
    int k = 0;
    int* dst[4] = {&rect.x, &rect.y, &rect.w, &rect.h};
    // Fractions are cut toward zero, so 12.7 becomes 12. A value that is not a number counts as 0,
    // and as a width or height that makes the check below refuse the sprite.
    for (auto v : r) *dst[k++] = static_cast<int>(num(v, 0));
    // Rectangles stay inside the picture.
    if (rect.x < 0 || rect.y < 0 || rect.w <= 0 || rect.h <= 0 || rect.x + rect.w > texture->width() ||
        rect.y + rect.h > texture->height()) {
      Log::Warn("atlas ", name_, ": sprite ", n, " lies outside the picture");
      continue;
    }
    // A pivot or border that is missing or has the wrong length keeps its default; the sprite is
    // still added.
    Vec2 pivot{0.5f, 0.5f};
    simdjson::dom::array p;
    if (!s["pivot"].get_array().get(p) && p.size() == 2) {
      pivot.x = static_cast<float>(num(p.at(0).value_unsafe(), 0.5));
      pivot.y = static_cast<float>(num(p.at(1).value_unsafe(), 0.5));
    }
    std::array<float, 4> border{0, 0, 0, 0};
    simdjson::dom::array b;
    if (!s["border"].get_array().get(b) && b.size() == 4) {
      int j = 0;
      for (auto v : b) border[j++] = static_cast<float>(num(v, 0));
    }
    std::string key(n);
    if (index_.count(key)) continue;  // the first page that names a sprite wins
    // The index is taken before the push, so it names the slot about to be filled: the third
    // sprite added gets 2 and lands in sprites_[2].
    index_[key] = sprites_.size();
    sprites_.push_back(std::make_shared<Sprite>(key, texture, rect, pivot, border));
  }
  return true;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(std::string_view path) {
  if (path.empty()) return nullptr;
  std::string png = Resources::Resolve(path, {".png"});
  std::string list = Resources::Resolve(path, {".json"});
  std::vector<std::pair<std::string, std::string>> pages;  // (picture, list) files, the atlas's own first
  if (!png.empty() && !list.empty()) pages.emplace_back(png, list);
  for (auto& page : PageFiles(path)) pages.push_back(std::move(page));
  if (pages.empty()) return nullptr;
  // When the atlas has no picture and list of its own, its first extra page provides the key. The
  // reference points into pages, which must not grow or be reordered from here on.
  const std::string& key = pages.front().first;
  Cache& c = TheCache();
  {
    std::lock_guard<std::mutex> lock(c.mutex);
    auto it = c.atlases.find(key);
    if (it != c.atlases.end()) return it->second;
  }
  auto atlas = std::make_shared<SpriteAtlas>();
  atlas->name_ = BaseName(path);
  bool any = false;
  for (auto& [picture, names] : pages) {
    auto text = Resources::ReadFile(names);
    // LoadTextureFile may return null, which AddPage refuses. A failing page is logged and left
    // out; the atlas as a whole fails only when no page could be added.
    if (text && atlas->AddPage(LoadTextureFile(picture), *text)) {
      any = true;
    } else {
      Log::Warn("cannot read sprite atlas page ", names);
    }
  }
  if (!any) return nullptr;
  std::lock_guard<std::mutex> lock(c.mutex);
  c.atlases[key] = atlas;
  return atlas;
}

// Finds the extra pages lying beside an atlas: for "ui/main", files such as ui/main.1.json that
// have a ui/main.1.png next to them.
std::vector<std::pair<std::string, std::string>> SpriteAtlas::PageFiles(std::string_view path) {
  std::vector<std::pair<std::string, std::string>> out;
  // Resource paths stay inside the asset root.
  if (path.empty() || path.front() == '/' || path.find("..") != std::string_view::npos) return out;
  size_t slash = path.find_last_of('/');
  std::string dir = Resources::Root();
  if (slash != std::string_view::npos) dir += "/" + std::string(path.substr(0, slash));
  const std::string prefix = BaseName(path) + ".";
  std::error_code ec;
  std::vector<std::string> lists;
  // With the error code overloads a missing or unreadable folder ends the walk instead of
  // throwing.
  for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    std::string file = it->path().filename().string();
    // The length test asks for text between the prefix and ".json". For "main." the limit is 10:
    // main.json has 9 characters and is left out, main.1.json has 11 and counts.
    if (file.size() > prefix.size() + 5 && file.compare(0, prefix.size(), prefix) == 0 &&
        file.compare(file.size() - 5, 5, ".json") == 0)
      lists.push_back(file.substr(0, file.size() - 5));
  }
  // Directory order is unspecified, and the first page to name a sprite wins, so sorting keeps the
  // outcome stable. The order is that of text: main.10 comes before main.2.
  std::sort(lists.begin(), lists.end());
  for (auto& stem : lists) {
    std::string picture = dir + "/" + stem + ".png";
    if (std::filesystem::is_regular_file(picture, ec)) out.emplace_back(picture, dir + "/" + stem + ".json");
  }
  return out;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  auto it = index_.find(std::string(name));
  return it == index_.end() ? nullptr : sprites_[it->second];
}

std::vector<std::string> SpriteAtlas::SpriteNames() const {
  std::vector<std::string> out;
  for (auto& s : sprites_) out.push_back(s->name());
  return out;
}

// Sprites -------------------------------------------------------------------

std::shared_ptr<Sprite> Sprites::Load(std::string_view path) {
  // The empty extension lets a path that already ends in .png resolve too. Both spellings lead to
  // the same file and so share one cached sprite, named after whichever path loaded it first.
  std::string png = Resources::Resolve(path, {".png", ""});
  if (png.empty()) return nullptr;
  Cache& c = TheCache();
  {
    std::lock_guard<std::mutex> lock(c.mutex);
    auto it = c.sprites.find(png);
    if (it != c.sprites.end()) return it->second;
  }
  auto sprite = Sprite::FromTexture(BaseName(path), LoadTextureFile(png));
  if (!sprite) return nullptr;
  std::lock_guard<std::mutex> lock(c.mutex);
  c.sprites[png] = sprite;
  return sprite;
}

// The first '#' separates atlas from sprite: "ui/main#play" asks the atlas ui/main for "play". A
// reference without '#' is the path of a single picture.
std::shared_ptr<Sprite> Sprites::LoadRef(std::string_view ref) {
  size_t hash = ref.find('#');
  if (hash == std::string_view::npos) return Load(ref);
  auto atlas = SpriteAtlas::Load(ref.substr(0, hash));
  return atlas ? atlas->GetSprite(ref.substr(hash + 1)) : nullptr;
}

// Only the cache's own shares are dropped; pointers already handed out stay valid. Loading the
// same file afterwards decodes it again into a texture with a new id.
void Sprites::ClearCache() {
  Cache& c = TheCache();
  std::lock_guard<std::mutex> lock(c.mutex);
  c.textures.clear();
  c.sprites.clear();
  c.atlases.clear();
}

}  // namespace bw
