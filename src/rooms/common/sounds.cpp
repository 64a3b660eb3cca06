/*
 * Gives each Sound its file's name by its position in a table, which must run in the order of the
 * enum. A sound added to one must be added at the same place in the other, or those after it get a
 * neighbour's file.
 */
#include "rooms/common/sounds.h"

#include <array>
#include <cstddef>

namespace latchkey {

std::string_view file_name(Sound sound) {
  static constexpr std::array kFiles{
      "sndball",      "sndbeep",       "sndbeepreset",   "sndblade",         "sndbtn",
      "sndclean",     "sndclick",      "sndclosebook",   "sndclosebox",      "sndclosecloset",
      "sndclosed",    "sndclosedrwr1", "sndclosefridge", "sndclosewardrobe", "sndcoffe",
      "sndcoin",      "sndgetitem",    "sndglass",       "sndgun",           "sndgun2",
      "sndhorn",      "sndiron",       "sndlap1",        "sndlock",          "sndmove1",
      "sndmovechair", "sndmusic",      "sndopenbook",    "sndopenbox",       "sndopencloset",
      "sndopendoor",  "sndopendrwr1",  "sndopenfridge",  "sndopenwardrobe",  "sndpaper",
      "sndpaperflip", "sndsaw",        "sndscratch",     "sndspill",         "sndspray",
      "sndsword",     "sndtick",       "sndtoy",         "sndwater1",        "sndwater2",
      "sndwhip"};
  // sndBeep has the value 1 and so gives "sndbeep". A value beyond the table makes at() throw
  // std::out_of_range.
  return kFiles.at(static_cast<std::size_t>(sound));
}

}  // namespace latchkey
