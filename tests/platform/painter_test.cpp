#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <png.h>
#include <webp/encode.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/images.h"
#include "platform/texture_cache.h"
#include "tests/platform/scratch_folder.h"

namespace latchkey {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PainterTest : public testing::Test {
 protected:
  // On a screen of half the stage's scale, with 65 pixels to spare above and below.
  void paint(const std::string& objects) {
    Layout layout;
    layout.add_text(R"({"objects": [)" + objects + "]}", "fixture");
    Stage stage(layout);
    stage.root().show(1);
    LocalBanner banner;
    shot = &camera.shoot(stage, banner);
  }
  Colour at(int x, int y) const {
    return static_cast<const Colour*>(shot->pixels)[(65 + y / 2) * shot->w + x / 2] & kWhite;
  }

  ScratchFolder assets;
  Camera camera{{assets.path(), find_folders().fonts}, {540, 400}};
  SDL_Surface* shot = nullptr;
};

TEST_F(PainterTest, ObjectsAreTurnedAndFadedInsideTheLetterbox) {
  paint(R"({"kind": "picture", "views": [1], "box": [0, -99, 1080, 999], "fill": "#0000ff"},
           {"kind": "picture", "views": [1], "box": [100, 190, 200, 20], "fill": "#ff0000", "rotation": 45},
           {"kind": "clip", "views": [1], "box": [500, 0, 99, 99], "alpha": 0.5, "objects": [
             {"kind": "picture", "views": [1], "box": [500, 0, 99, 99], "fill": "#000000"}]})");
  EXPECT_EQ(at(10, -2), 0x000000);
  EXPECT_EQ(at(10, 0), 0x0000ff);
  EXPECT_GT(at(250, 250), 0xf00000);
  EXPECT_EQ(at(250, 150), 0x0000ff);
  EXPECT_NEAR(at(550, 50), 0x80, 2);
}

TEST_F(PainterTest, OnlyWhatABackdropWhollyHidesIsLeftOut) {
  paint(R"({"kind": "picture", "views": [1], "box": [0, 0, 99, 99], "picture": "missing.webp"},
           {"kind": "picture", "views": [1], "box": [50, 0, 99, 99], "fill": "#ff0000"},
           {"kind": "picture", "views": [1], "box": [0, 0, 99, 99], "fill": "#0000ff"})");
  EXPECT_EQ(at(80, 50), 0x0000ff);
  EXPECT_EQ(at(120, 50), 0xff0000);
}

TEST_F(PainterTest, ATintedSpriteHasNoFringe) {
  const std::array<Uint32, 4> white_beside_clear_black{0xffffffff, 0, 0xffffffff, 0};
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = png.height = 2;
  png.format = PNG_FORMAT_RGBA;
  ASSERT_TRUE(png_image_write_to_file(&png, (assets.path() + "/edge.png").c_str(), 0,
                                      white_beside_clear_black.data(), 0, nullptr));
  paint(R"({"kind": "picture", "views": [1], "box": [0, 0, 200, 200], "fill": "#ff0000"},
           {"kind": "picture", "views": [1], "box": [0, 0, 200, 200], "picture": "edge.png", "tint": "#ffff00"})");
  EXPECT_EQ(at(10, 100), 0xffff00);
  EXPECT_GT(at(100, 100), 0xfa0000);
}

TEST_F(PainterTest, TextIsShrunkToItsBox) {
  paint(
      R"({"kind": "text", "views": [1], "box": [400, 0, 200, 100], "text": "MMMMMMMM", "size": 90})");
  int left = kStageWidth;
  int right = 0;
  for (int x = 0; x < kStageWidth; ++x) {
    if (at(x, 50) == 0) continue;
    left = std::min(left, x);
    right = x;
  }
  EXPECT_NEAR(left, 410, 10);
  EXPECT_NEAR(right, 590, 10);
}

// A cache with room for two of the 100 x 100 pictures that it is given.
class TextureCacheTest : public testing::Test {
 protected:
  // Draws one frame of the pictures named by KEYS, noting which had to be made.
  void draw(const std::string& keys) {
    for (const char key : keys) {
      const auto& entry = cache.get({key}, [&] {
        made += key;
        return opaque_surface(100, 100);
      });
      EXPECT_NE(entry.texture, nullptr);
    }
    cache.end_frame();
  }
  void offer(const char* key) { cache.offer(key, opaque_surface(100, 100)); }
  // The pictures that the cache lacks of those it keeps in reach, each of them estimated as what
  // `offer` gives, or as `sizes` tells.
  std::vector<std::string> reach(const std::vector<std::string>& keys,
                                 const std::map<std::string, std::size_t>& sizes = {}) {
    return cache.keep_in_reach(keys, [&](const std::string& key) {
      const auto size = sizes.find(key);
      return size == sizes.end() ? std::size_t{100 * 100 * 4} : size->second;
    });
  }
  // KEYS, with a dot for each picture that the cache does not hold.
  std::string held(const std::string& keys) const {
    std::string shown;
    for (const char key : keys) shown += cache.contains({key}) ? key : '.';
    return shown;
  }

  const Surface screen = opaque_surface(1, 1);
  const Renderer renderer{SDL_CreateSoftwareRenderer(screen.get())};
  TextureCache cache{*renderer, 100'000};
  std::string made;
};

TEST_F(TextureCacheTest, TheLongestUnusedGoFirstButNeverThisFrames) {
  for (const std::string frame : {"a", "b", "a", "c", "a", "b", "xyz", "xyz"}) draw(frame);
  EXPECT_EQ(made, "abcbxyz");
}

TEST_F(TextureCacheTest, WhatIsDecodedAheadIsDrawnWithoutDecodingButSparesTheLastFrame) {
  draw("a");
  draw("b");
  offer("c");
  EXPECT_EQ(held("abcde"), ".bc..");
  EXPECT_TRUE(cache.upload_ahead());
  EXPECT_FALSE(cache.upload_ahead());
  reach({"d", "e"});
  offer("d");
  EXPECT_EQ(held("abcde"), ".b.d.");
  draw("bd");
  offer("e");
  EXPECT_EQ(held("abcde"), ".b.d.");
  EXPECT_EQ(made, "ab");
}

TEST_F(TextureCacheTest, WhatTheNextTapMayShowStaysAndAPictureWithoutRoomGoesItself) {
  draw("a");
  draw("b");
  reach({"a"});
  offer("c");
  EXPECT_EQ(held("abc"), "ab.");
  reach({"c"});
  offer("c");
  EXPECT_EQ(held("abc"), ".bc");
  draw("b");
  EXPECT_EQ(held("abc"), ".bc");
}

// A screen's ways on take what the budget leaves beside the last frame, the likeliest first, and
// what does not fit makes way for them.
TEST_F(TextureCacheTest, TheWaysOnKeptAreWhatFitsBesideTheLastFrame) {
  draw("ab");
  // "a" is held with the frame; "d" is too large for the rest, but "e" after it is not.
  EXPECT_THAT(reach({"a", "c", "d", "e"}, {{"c", 10'000}, {"d", 30'000}, {"e", 1'000}}),
              ElementsAre("c", "e"));
  draw("c");
  // "a" is the likelier, and "b" is let go to make room for it.
  EXPECT_THAT(reach({"a", "b"}), IsEmpty());
  offer("x");
  EXPECT_EQ(held("abcx"), "a.c.");
  // What is wanted anew has its room made at once, before it is decoded.
  EXPECT_THAT(reach({"y"}), ElementsAre("y"));
  EXPECT_EQ(held("ac"), ".c");
}

// Once a tap is made, what its reach kept makes way for what the new frame lacks, before that is
// decoded; the frame's own pictures stay.
TEST_F(TextureCacheTest, AFrameThatLacksPicturesHasRoomMadeFirst) {
  draw("a");
  draw("b");
  reach({"c"});
  offer("c");
  EXPECT_EQ(held("abc"), ".bc");
  cache.make_room({"b"}, 100 * 100 * 4);
  EXPECT_EQ(held("abc"), ".b.");
  draw("bd");
  EXPECT_EQ(made, "abd");
}

// A picture of 64 x 32 pixels whose colours change slowly, as a view's do, saved as a lossy WebP
// file, with some transparency if asked.
std::string save_webp(const ScratchFolder& folder, bool transparent) {
  constexpr int kWidth = 64;
  constexpr int kHeight = 32;
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      pixels.insert(pixels.end(),
                    {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 8), 128,
                     static_cast<std::uint8_t>(transparent && x < 8 ? 0 : 255)});
    }
  }
  std::uint8_t* file = nullptr;
  const std::size_t size = WebPEncodeRGBA(pixels.data(), kWidth, kHeight, kWidth * 4, 95, &file);
  const std::string path = folder.path() + (transparent ? "/sprite.webp" : "/view.webp");
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file), size);
  WebPFree(file);
  return path;
}

TEST(PictureTest, AnOpaqueWebPWaitsInAThirdOfItsPixelsAndIsDrawnAsThey) {
  const ScratchFolder folder;
  const std::string view = save_webp(folder, false);
  const Picture waiting = load_picture(view, 96, 48);
  EXPECT_EQ(waiting.pixels, nullptr);
  EXPECT_EQ(waiting.bytes(), 96 * 48 * 3 / 2);
  EXPECT_NE(load_picture(save_webp(folder, true), 96, 48).pixels, nullptr);

  const Surface screen = opaque_surface(96, 48);
  const Renderer renderer{SDL_CreateSoftwareRenderer(screen.get())};
  TextureCache cache{*renderer, 1 << 20};
  const auto& entry = cache.get("view", [&] { return load_picture(view, 96, 48); });
  ASSERT_EQ(SDL_RenderCopy(renderer.get(), entry.texture.get(), nullptr, nullptr), 0);
  const Surface pixels = load_image(view, 96, 48);
  int most = 0;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 96 * 4; ++x) {
      if (x % 4 == 3) continue;  // no alpha
      const auto at = [&](const Surface& image) {
        return static_cast<const std::uint8_t*>(image->pixels)[y * image->pitch + x];
      };
      most = std::max(most, std::abs(at(screen) - at(pixels)));
    }
  }
  EXPECT_LE(most, 8);
}

// The cache makes room for a picture before it is decoded, by what its file's header tells.
TEST(PictureTest, WhatAPictureWillHoldIsKnownBeforeItIsDecoded) {
  const ScratchFolder folder;
  for (const bool transparent : {false, true}) {
    const std::string path = save_webp(folder, transparent);
    EXPECT_EQ(decoded_bytes(path, 95, 47, true), load_picture(path, 95, 47).bytes()) << path;
    EXPECT_EQ(decoded_bytes(path, 95, 47, false), Picture(load_image(path, 95, 47)).bytes());
    EXPECT_EQ(decoded_bytes(path, 0, 0, false), Picture(load_image(path)).bytes());
  }
  EXPECT_EQ(decoded_bytes(folder.path() + "/missing.webp", 95, 47, true), 0);
}

// Only the views of the frame hold pixels: one that the frame leaves out hands its texture on to
// the next view drawn, and is drawn again from its planes without being decoded.
TEST(PictureTest, AViewInPlanesHandsItsTextureOnAndKeepsItsPlanes) {
  const ScratchFolder folder;
  const std::string view = save_webp(folder, false);
  const Surface screen = opaque_surface(96, 48);
  const Renderer renderer{SDL_CreateSoftwareRenderer(screen.get())};
  TextureCache cache{*renderer, 1 << 20};
  std::string made;
  const auto draw = [&](const std::string& key) {
    SDL_Texture* texture = cache
                               .get(key,
                                    [&] {
                                      made += key;
                                      return load_picture(view, 96, 48);
                                    })
                               .texture.get();
    cache.end_frame();
    return texture;
  };
  SDL_Texture* first = draw("a");
  EXPECT_NE(draw("b"), first);
  EXPECT_EQ(draw("c"), first);
  EXPECT_NE(draw("a"), nullptr);
  EXPECT_EQ(made, "abc");
}

}  // namespace
}  // namespace latchkey
