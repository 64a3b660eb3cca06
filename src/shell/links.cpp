// No videos, store pages or advertising network come with the game: put your own here.
#include "shell/links.h"

#include <array>

#include "rooms/catalogue.h"

namespace latchkey {

const std::string_view BANNER_AD_ID = "00000000000000000000000000000000";
const std::string_view rate_link{};  // empty: the rate buttons open nothing
const std::string_view moregames1_link = "https://store.example.com/games/1";
const std::string_view moregames2_link = "https://store.example.com/games/2";

namespace {

constexpr std::string_view kVideoSite = "https://video.example.com";
constexpr std::array<std::string_view, kLevelCount> kVideoIds{
    "level01", "level02", "level03", "level04", "level05", "level06", "level07",
    "level08", "level09", "level10", "level11", "level12", "level13", "level14",
    "level15", "level16", "level17", "level18", "level19", "level20"};

}  // namespace

std::string watch_page(int level) {
  return std::string(kVideoSite).append("/watch?v=").append(kVideoIds.at(level - 1));
}

}  // namespace latchkey
