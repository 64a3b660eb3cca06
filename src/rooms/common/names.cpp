/*
 * Splits an object's name around its number, and puts a number in the place of a pattern's '#'.
 */
#include "rooms/common/names.h"

#include <algorithm>

namespace latchkey {

// The parts are views into the name, which must outlive them.
NumberedName::NumberedName(std::string_view name) {
  constexpr std::string_view kDigits = "0123456789";
  // The search starts at the underscore, so the prefix's digits do not count: "s04_boxbtn2b"
  // splits into "s04_boxbtn", "2" and "b". Without an underscore or a later digit, the whole name
  // is the stem.
  const auto begin = std::min(name.find_first_of(kDigits, name.find('_')), name.size());
  const auto end = std::min(name.find_first_not_of(kDigits, begin), name.size());
  stem = name.substr(0, begin);
  digits = name.substr(begin, end - begin);
  rest = name.substr(end);
}

// Needs has_number(), since std::stoi throws on an empty string.
int NumberedName::number() const { return std::stoi(std::string(digits)); }

std::string NumberedName::pattern() const { return std::string(stem).append("#").append(rest); }

std::string numbered(std::string_view pattern, int number) {
  const auto mark = pattern.find('#');
  return std::string(pattern.substr(0, mark))
      .append(std::to_string(number))
      .append(pattern.substr(mark + 1));
}

}  // namespace latchkey
