/*
 * Finds a font file, opens it at the pixel sizes asked for and turns UTF-8 text into placed
 * glyphs. LayoutText drives the work: ParseRichText cuts the text into coloured runs,
 * NextCodePoint reads their characters, Fonts::Advance supplies widths, and the lines are filled,
 * cut to the box and aligned. Fonts and advances are cached in one process-wide FontStore that has
 * no lock, so calls must not overlap between threads.
 */
#include "engine/ui/TextLayout.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SharedLibrary.h"

namespace bw {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<Color> ParseHexColor(std::string_view v) {
  if (!v.empty() && v.front() == '#') v.remove_prefix(1);
  if (v.size() != 6 && v.size() != 8) return std::nullopt;
  // Alpha starts at 255, so six digits give an opaque colour: "#ff8000" becomes 255, 128, 0, 255.
  uint8_t b[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < v.size(); i += 2) {
    int h = HexDigit(v[i]), l = HexDigit(v[i + 1]);
    if (h < 0 || l < 0) return std::nullopt;
    b[i / 2] = static_cast<uint8_t>(h * 16 + l);
  }
  return Color::FromRgba8(b[0], b[1], b[2], b[3]);
}

// fontconfig's full start is the costliest part of a first text; the file it
// found is kept in the data directory ("font-file") and used again while it
// exists, so a later start asks fontconfig nothing.
std::string CacheFile() {
  std::string dir = Paths::DataDir();
  return dir.empty() ? std::string() : dir + "/font-file";
}

std::string CachedFontFile() {
  std::string cache = CacheFile();
  if (cache.empty()) return {};
  std::ifstream in(cache);
  std::string file;
  std::getline(in, file);
  std::error_code ec;
  // A remembered font that has since been removed counts as nothing remembered, which sends
  // FindFontFile back to fontconfig. The error code form reports failure without throwing.
  if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return {};
  return file;
}

void RememberFontFile(const std::string& file) {
  std::string cache = CacheFile();
  if (cache.empty() || file.empty() || !Paths::EnsureDataDir()) return;
  // Written beside the real file and then renamed over it, so a reader finds the old path or the
  // new one and not half a line.
  std::string tmp = cache + ".tmp";
  {
    // The inner scope closes the stream, and so writes out its buffer, before the rename.
    std::ofstream out(tmp, std::ios::trunc);
    out << file << "\n";
    if (!out) return;
  }
  std::error_code ec;
  std::filesystem::rename(tmp, cache, ec);
}

// fontconfig is opened only for that first ask, not at every start.
struct Fontconfig {
  // decltype takes only the types from the header, so nothing here needs fontconfig at link time.
  decltype(&::FcInit) Init;
  decltype(&::FcFini) Fini;
  decltype(&::FcNameParse) NameParse;
  decltype(&::FcConfigSubstitute) ConfigSubstitute;
  decltype(&::FcDefaultSubstitute) DefaultSubstitute;
  decltype(&::FcFontMatch) FontMatch;
  decltype(&::FcPatternGetString) PatternGetString;
  decltype(&::FcPatternDestroy) PatternDestroy;

  static const Fontconfig* Get() {
    static const Fontconfig* fc = [] () -> const Fontconfig* {
      // Static because the bound pointers lead into the library and need it to stay loaded.
      static SharedLibrary lib("libfontconfig.so.1", "font lookup");
      static Fontconfig f;
      lib.Bind(f.Init, "FcInit");
      lib.Bind(f.Fini, "FcFini");
      lib.Bind(f.NameParse, "FcNameParse");
      lib.Bind(f.ConfigSubstitute, "FcConfigSubstitute");
      lib.Bind(f.DefaultSubstitute, "FcDefaultSubstitute");
      lib.Bind(f.FontMatch, "FcFontMatch");
      lib.Bind(f.PatternGetString, "FcPatternGetString");
      lib.Bind(f.PatternDestroy, "FcPatternDestroy");
      return lib.ok() ? &f : nullptr;
    }();
    return fc;
  }
};

std::string AskFontconfig() {
  std::string found;
  const Fontconfig* fc = Fontconfig::Get();
  if (!fc || !fc->Init()) return found;
  // Tried in order until one yields a file. Fontconfig normally answers with the nearest font even
  // for an unknown family, so the later patterns matter only when a match gives no file.
  const char* patterns[] = {"WenQuanYi Micro Hei", ":lang=zh-cn", "sans-serif"};
  for (const char* p : patterns) {
    FcPattern* pat = fc->NameParse(reinterpret_cast<const FcChar8*>(p));
    if (!pat) continue;
    // Fontconfig expects both substitutions on a pattern before it is matched.
    fc->ConfigSubstitute(nullptr, pat, FcMatchPattern);
    fc->DefaultSubstitute(pat);
    FcResult res;
    FcPattern* match = fc->FontMatch(nullptr, pat, &res);
    if (match) {
      FcChar8* file = nullptr;
      // The string belongs to the match, so it is copied before the match is destroyed.
      if (fc->PatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
        found = reinterpret_cast<const char*>(file);
      fc->PatternDestroy(match);
    }
    fc->PatternDestroy(pat);
    if (!found.empty()) break;
  }
  // Only the file name is kept; fontconfig's own state is released.
  fc->Fini();
  return found;
}

std::string FindFontFile() {
  // A path from the environment wins without any check and is not remembered; an empty variable
  // counts as unset.
  if (const char* env = std::getenv("BLOOMWEAR_FONT"); env && *env) return env;
  std::string file = CachedFontFile();
  if (!file.empty()) return file;
  file = AskFontconfig();
  RememberFontFile(file);
  return file;
}

// The font file mapped into memory once for the process: every size opens
// on the same bytes, and glyphs are read from memory rather than by a seek
// and a read of the file each.
class MappedFile {
 public:
  ~MappedFile() {
    if (data_) ::munmap(data_, size_);
  }
  bool Map(const std::string& file) {
    // Only the first call tries. Later calls repeat its outcome, success or failure, whatever file
    // they name.
    if (tried_) return data_ != nullptr;
    tried_ = true;
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0) {
      // The mapping stays valid after the descriptor is closed. Empty files are kept out above
      // because mmap refuses a length of zero.
      void* p = ::mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
      if (p != MAP_FAILED) {
        data_ = p;
        size_ = size_t(st.st_size);
      }
    }
    ::close(fd);
    return data_ != nullptr;
  }
  const void* data() const { return data_; }
  size_t size() const { return size_; }

 private:
  bool tried_ = false;
  void* data_ = nullptr;
  size_t size_ = 0;
};

struct FontStore {
  bool ttfReady = false;
  MappedFile file;  // outlives the fonts opened on it
  std::map<std::pair<int, bool>, TTF_Font*> fonts;
  std::unordered_map<uint64_t, float> advances;
  // This body runs before the members are destroyed, so the fonts close while their mapped bytes
  // still exist. They must also close before TTF_Quit.
  ~FontStore() {
    for (auto& [k, f] : fonts)
      if (f) TTF_CloseFont(f);
    fonts.clear();
    if (ttfReady) TTF_Quit();
  }
};

// A font of the file at one size: on the mapped bytes, or from the file
// itself when it cannot be mapped.
TTF_Font* OpenFont(FontStore& s, const std::string& file, int pixelSize) {
  if (file.empty()) return nullptr;
  // SDL takes the length as an int, so a larger file is opened by path.
  if (s.file.Map(file) && s.file.size() <= size_t(INT32_MAX)) {
    // The 1 passes ownership of rw to SDL_ttf, which frees it with the font or when opening fails.
    if (SDL_RWops* rw = SDL_RWFromConstMem(s.file.data(), int(s.file.size())))
      return TTF_OpenFontIndexRW(rw, 1, pixelSize, 0);
  }
  return TTF_OpenFontIndex(file.c_str(), pixelSize, 0);
}
FontStore& Store() {
  static FontStore s;
  return s;
}

// From 0x2E80 on, where the CJK blocks begin, a line may break after a character without a blank.
bool IsBreakAfter(uint32_t cp) { return cp == ' ' || cp == '\t' || cp >= 0x2E80; }
bool IsBreakBefore(uint32_t cp) { return cp >= 0x2E80 && cp != 0x3002 && cp != 0xFF0C && cp != 0xFF01 && cp != 0xFF1F; }
}  // namespace

uint32_t NextCodePoint(std::string_view s, size_t& i) {
  auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = b(i);
  if (c < 0x80) {
    ++i;
    return c;
  }
  // The leading bits give the length: 110 means two bytes, 1110 three and 11110 four. Anything
  // else cannot start a character. The caller must keep i inside the text.
  int len = (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  if (len == 0 || i + len > s.size()) {
    ++i;
    return 0xFFFD;
  }
  uint32_t cp = c & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
  for (int k = 1; k < len; ++k) {
    unsigned char cc = b(i + k);
    if ((cc >> 6) != 2) {
      // Skips only the first byte, so a good character right after a broken sequence is still
      // read.
      ++i;
      return 0xFFFD;
    }
    // Each further byte adds six bits: E4 B8 AD goes from 4 to 0x138 to 0x4E2D.
    cp = (cp << 6) | (cc & 0x3F);
  }
  i += len;
  return cp;
}

std::vector<TextRun> ParseRichText(std::string_view text, bool rich) {
  std::vector<TextRun> runs;
  if (!rich) {
    runs.push_back({std::string(text), std::nullopt});
    return runs;
  }
  std::vector<Color> stack;
  std::string cur;
  // Has to run before the stack changes, so that text already collected keeps the colour it was
  // written under.
  auto flush = [&] {
    if (cur.empty()) return;
    runs.push_back({cur, stack.empty() ? std::nullopt : std::optional<Color>(stack.back())});
    cur.clear();
  };
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      size_t close = text.find('>', i);
      if (close != std::string_view::npos) {
        std::string_view tag = text.substr(i + 1, close - i - 1);
        if (tag.substr(0, 6) == "color=") {
          std::string_view v = tag.substr(6);
          // A quoted value loses its first and last character.
          if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'')) v = v.substr(1, v.size() - 2);
          if (auto c = ParseHexColor(v)) {
            flush();
            stack.push_back(*c);
            i = close + 1;
            continue;
          }
        } else if (tag == "/color" && !stack.empty()) {
          flush();
          stack.pop_back();
          i = close + 1;
          continue;
        }
      }
    }
    // Tags that were not accepted, such as a bad colour or a closing tag with nothing open, arrive
    // here and stay visible as text.
    cur.push_back(text[i]);
    ++i;
  }
  flush();
  return runs;
}

std::string StripRichText(std::string_view text) {
  std::string out;
  for (auto& r : ParseRichText(text, true)) out += r.text;
  return out;
}

std::string Fonts::ResolveFontFile() { return FindFontFile(); }

const std::string& Fonts::FontFile() {
  static std::string file = FindFontFile();
  return file;
}

TTF_Font* Fonts::Get(int pixelSize, bool bold) {
  FontStore& s = Store();
  // Clamped before the key is made, so sizes beyond the limits share one font.
  pixelSize = std::clamp(pixelSize, 1, 512);
  auto key = std::make_pair(pixelSize, bold);
  auto it = s.fonts.find(key);
  if (it != s.fonts.end()) return it->second;
  if (!s.ttfReady) {
    if (TTF_Init() != 0) {
      Log::Error("cannot start the font engine: ", TTF_GetError());
      // The failure is cached as null, so later calls for this size return at once without trying
      // again.
      s.fonts[key] = nullptr;
      return nullptr;
    }
    s.ttfReady = true;
  }
  TTF_Font* f = OpenFont(s, FontFile(), pixelSize);
  if (!f) {
    static bool warned = false;
    if (!warned) Log::Error("no font to draw text with (", FontFile(), ")");
    warned = true;
  } else if (bold) {
    // The style is a state of the font object, which is why bold and normal need separate entries.
    TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  }
  s.fonts[key] = f;
  return f;
}

float Fonts::Advance(int pixelSize, bool bold, uint32_t cp) {
  FontStore& s = Store();
  // The code point fills the low 32 bits, bold is bit 32 and the size sits above, so no two
  // combinations collide.
  uint64_t key = (uint64_t(pixelSize) << 33) | (uint64_t(bold) << 32) | cp;
  auto it = s.advances.find(key);
  if (it != s.advances.end()) return it->second;
  float adv = 0;
  if (TTF_Font* f = Get(pixelSize, bold)) {
    int minx, maxx, miny, maxy, a = 0;
    if (TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &a) == 0) adv = float(a);
  } else {
    // An estimate keeps layout working without a font: at 20 pixels a Latin letter takes 10 and a
    // CJK character 20.
    adv = pixelSize * (cp < 0x2E80 ? 0.5f : 1.0f);
  }
  s.advances[key] = adv;
  return adv;
}

TextLayoutResult LayoutText(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight,
                            float scale) {
  TextLayoutResult out;
  int px = std::max(1, static_cast<int>(std::lround(style.fontSize * scale)));
  out.pixelSize = px;
  TTF_Font* font = Fonts::Get(px, style.bold);
  float lineSkip = (font ? float(TTF_FontLineSkip(font)) : px * 1.2f) * style.lineSpacing;
  float lineHeight = font ? float(TTF_FontHeight(font)) : px * 1.2f;

  struct G {
    uint32_t cp;
    float adv;
    std::optional<Color> color;
  };
  std::vector<std::vector<G>> lines(1);
  // Runs parallel to lines; whatever adds or cuts a line has to keep its width in step.
  std::vector<float> widths(1, 0.0f);
  int lastBreak = -1;  // index in the current line after which a break may go
  for (const TextRun& run : ParseRichText(text, style.richText)) {
    size_t i = 0;
    while (i < run.text.size()) {
      uint32_t cp = NextCodePoint(run.text, i);
      if (cp == '\r') continue;
      if (cp == '\n') {
        lines.emplace_back();
        widths.push_back(0);
        lastBreak = -1;
        continue;
      }
      float adv = Fonts::Advance(px, style.bold, cp);
      auto& line = lines.back();
      // An empty line accepts a character wider than the box, or it could never be placed. Blanks
      // do not start a new line, and half a pixel of slack absorbs rounding.
      if (style.wraps() && boxWidth > 0 && !line.empty() && widths.back() + adv > boxWidth + 0.5f && cp != ' ') {
        std::vector<G> carry;
        if (IsBreakBefore(cp) || lastBreak < 0 || lastBreak + 1 >= int(line.size())) {
          // break right here
        } else {
          // Moves the unfinished word down. With 10-pixel characters and a box of 45, "ab cd"
          // overflows at "d": "ab " stays with a width of 20, and "c" opens the next line.
          carry.assign(line.begin() + lastBreak + 1, line.end());
          line.resize(lastBreak + 1);
        }
        // Trailing blanks do not count towards the width.
        float w = 0;
        for (auto& g : line) w += g.adv;
        for (size_t k = line.size(); k-- > 0 && line[k].cp == ' ';) w -= line[k].adv;
        widths.back() = w;
        lines.emplace_back(std::move(carry));
        float cw = 0;
        for (auto& g : lines.back()) cw += g.adv;
        widths.push_back(cw);
        // The carried characters all came after the last break, so the new line has none yet.
        lastBreak = -1;
      }
      lines.back().push_back({cp, adv, run.color});
      widths.back() += adv;
      if (IsBreakAfter(cp)) lastBreak = int(lines.back().size()) - 1;
    }
  }
  int keep = int(lines.size());
  if (style.truncates() && boxHeight > 0) {
    // The first line needs its full height, each further one only the skip: a box of 70 with
    // height 30 and skip 20 fits 40 / 20 + 1 = 3. The small addend guards against float error, and
    // one line is kept however low the box.
    int fit = static_cast<int>(std::floor((boxHeight - lineHeight) / lineSkip + 1e-3)) + 1;
    keep = std::clamp(fit, 1, keep);
  }
  out.lines = keep;
  out.height = lineHeight + lineSkip * float(keep - 1);
  for (int l = 0; l < keep; ++l) out.width = std::max(out.width, widths[l]);

  // Anchors are numbered row by row: MiddleRight is 5, which gives column 2 and row 1.
  int col = static_cast<int>(style.alignment) % 3;
  int row = static_cast<int>(style.alignment) / 3;
  float top = 0;
  if (boxHeight > 0) {
    if (row == 1) top = (boxHeight - out.height) * 0.5f;
    if (row == 2) top = boxHeight - out.height;
  }
  // Without a box width, lines are aligned against the widest kept line.
  float bw = boxWidth > 0 ? boxWidth : out.width;
  for (int l = 0; l < keep; ++l) {
    float x = 0;
    if (col == 1) x = (bw - widths[l]) * 0.5f;
    if (col == 2) x = bw - widths[l];
    float y = top + lineSkip * float(l);
    for (auto& g : lines[l]) {
      // Blanks move x but yield no glyph. Only the placed position is rounded, so rounding errors
      // do not add up along the line.
      if (g.cp != ' ' && g.cp != '\t') out.glyphs.push_back({g.cp, std::round(x), std::round(y), g.color});
      x += g.adv;
    }
  }
  return out;
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth) {
  TextStyle s = style;
  // The label's own overflow modes are replaced, so the result covers the whole text and not just
  // what would fit its box.
  s.horizontalOverflow = maxWidth > 0 ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
  s.verticalOverflow = VerticalWrapMode::Overflow;
  auto r = LayoutText(text, s, maxWidth, 0, 1.0f);
  return {r.width, r.height};
}

}  // namespace bw
