/*
 * Checks how an atlas is put together from its own picture and sprite list plus the pages beside
 * it, files named after the atlas with a dot and a suffix. The fixture points the resource root at
 * a temporary folder, and Write makes picture and list pairs there. Each picture has its own grey
 * level, so a sprite's pixels tell which file it came from.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/res/PngCodec.h"
#include "engine/res/Resources.h"
#include "engine/res/Sprite.h"
#include "support/TestWorld.h"

using namespace bw;

namespace {
// An asset root of its own with atlases written as the art tools write them.
class SpriteAtlasTest : public TestWorld {
 protected:
  void SetUp() override {
    // The root is shared by all users of Resources, so the old one is kept and put back in
    // TearDown.
    oldRoot_ = Resources::Root();
    assets_ = dataDir() / "assets";
    std::filesystem::create_directories(assets_ / "Texture/Icons");
    Resources::SetRoot(assets_.string());
  }
  void TearDown() override {
    Resources::SetRoot(oldRoot_);
    TestWorld::TearDown();
  }
  // A w x h picture filled with one grey level, and its sprite list.
  void Write(const std::string& file, int w, int h, uint8_t grey, const std::string& sprites) {
    // Everything starts at 255 and the loop overwrites three bytes of every four, which leaves
    // alpha opaque.
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 255);
    for (size_t i = 0; i < px.size(); i += 4) px[i] = px[i + 1] = px[i + 2] = grey;
    auto tex = Texture::FromRgba(w, h, px.data());
    ASSERT_TRUE(bw::SavePngSurface(tex->surface(), (assets_ / "Texture/Icons" / (file + ".png"))));
    std::ofstream(assets_ / "Texture/Icons" / (file + ".json")) << R"({"sprites": [)" << sprites << "]}";
  }
  // Builds one list entry with the rectangle as x, y, width, height: Entry("gem", 8, 8) has the
  // rect [8, 0, 8, 8].
  static std::string Entry(const std::string& name, int x, int w) {
    return R"({"name": ")" + name + R"(", "rect": [)" + std::to_string(x) + ", 0, " + std::to_string(w) + ", 8]}";
  }
  // Reads the first pixel of the whole texture, not of the sprite's rectangle, which is enough
  // because each picture has a single grey.
  static uint8_t GreyOf(const Sprite& s) { return static_cast<const uint8_t*>(s.texture()->surface()->pixels)[0]; }

  std::filesystem::path assets_;
  std::string oldRoot_;
};
}  // namespace

TEST_F(SpriteAtlasTest, PagesBesideAnAtlasAddTheirSpritesAndTheAtlasOwnNamesWin) {
  Write("Items", 16, 8, 10, Entry("coin", 0, 8) + "," + Entry("gem", 8, 8));
  // Page b is written before page a, yet seed must come from a with grey 20: pages are taken in
  // name order and the first to name a sprite wins.
  Write("Items.b", 16, 8, 30, Entry("gem", 0, 8) + "," + Entry("seed", 8, 8));
  Write("Items.a", 8, 8, 20, Entry("seed", 0, 8) + "," + Entry("leaf", 0, 4));
  // Not pages of "Items": another atlas, and a list without its picture.
  Write("ItemsMore", 8, 8, 40, Entry("other", 0, 8));
  std::ofstream(assets_ / "Texture/Icons/Items.c.json") << R"({"sprites": [{"name": "lost", "rect": [0, 0, 4, 4]}]})";

  auto atlas = SpriteAtlas::Load("Texture/Icons/Items");
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->SpriteNames(), (std::vector<std::string>{"coin", "gem", "seed", "leaf"}));
  struct Case {
    const char* name;
    uint8_t grey;  // which file the sprite comes from
    int width;
  };
  for (const Case& c : {Case{"coin", 10, 8}, Case{"gem", 10, 8}, Case{"seed", 20, 8}, Case{"leaf", 20, 4}}) {
    auto s = atlas->GetSprite(c.name);
    ASSERT_TRUE(s) << c.name;
    EXPECT_EQ(GreyOf(*s), c.grey) << c.name;
    EXPECT_EQ(s->rect().w, c.width) << c.name;
  }
  EXPECT_FALSE(atlas->GetSprite("other"));
  EXPECT_FALSE(atlas->GetSprite("lost"));
  // A reference joins the atlas path and the sprite name with a hash sign, and finds sprites of
  // pages too.
  EXPECT_TRUE(Sprites::LoadRef("Texture/Icons/Items#leaf"));
}

TEST_F(SpriteAtlasTest, AnAtlasOfPagesAloneLoadsAndAnUnreadablePageIsSkipped) {
  Write("Menu.extra", 8, 8, 50, Entry("bell", 0, 8));
  std::ofstream(assets_ / "Texture/Icons/Menu.broken.json") << "{not json";
  // The broken page gets a good picture, so its unreadable list is the only reason to skip it.
  std::filesystem::copy_file(assets_ / "Texture/Icons/Menu.extra.png", assets_ / "Texture/Icons/Menu.broken.png");

  auto atlas = SpriteAtlas::Load("Texture/Icons/Menu");
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->SpriteNames(), std::vector<std::string>{"bell"});
  EXPECT_FALSE(SpriteAtlas::Load("Texture/Icons/Nothing"));
  EXPECT_FALSE(SpriteAtlas::Load("../Icons/Menu"));
}
