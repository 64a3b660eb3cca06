// Like objects are numbered: "s11_lock1", "s11_lock2". A pattern has '#' in place of the number,
// "s11_lock#", and stands for them all.
#pragma once

#include <string>
#include <string_view>

namespace latchkey {

// A name's number is the first one after its prefix: 2 for "s11_lock2" and for "s04_boxbtn2b".
struct NumberedName {
  explicit NumberedName(std::string_view name);

  [[nodiscard]] bool has_number() const { return !digits.empty(); }
  [[nodiscard]] int number() const;
  [[nodiscard]] std::string pattern() const;

  std::string_view stem;
  std::string_view digits;
  std::string_view rest;
};

[[nodiscard]] std::string numbered(std::string_view pattern, int number);

}  // namespace latchkey
