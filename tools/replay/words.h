#pragma once

#include <string>
#include <string_view>

namespace latchkey {

// The words of one command, taken from the left. Throws when the wanted one is not there.
class Words {
 public:
  // Leaves out the comment.
  explicit Words(std::string_view line);

  [[nodiscard]] bool empty() const { return rest_.empty(); }
  [[nodiscard]] bool at_number() const;

  std::string word();
  // Takes the next word only if it is this one.
  bool skip(std::string_view word);
  double number();
  int whole_number();
  // All that is left, spaces included; it may be nothing.
  std::string rest();
  // Throws if anything is left.
  void end() const;

 private:
  [[nodiscard]] std::string_view next() const;

  std::string_view rest_;
};

}  // namespace latchkey
