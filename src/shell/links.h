// Every address outside the game. The values are in links.cpp.
#pragma once

#include <string>
#include <string_view>

namespace latchkey {

extern const std::string_view BANNER_AD_ID;
extern const std::string_view rate_link;
extern const std::string_view moregames1_link;
extern const std::string_view moregames2_link;

// The page of a level's walkthrough video.
[[nodiscard]] std::string watch_page(int level);

}  // namespace latchkey
