/*
 * Takes a command line apart from the left. `rest_` is kept trimmed at both ends, so it is empty
 * exactly when no word is left, and `next` can start at its first character. It is a view into the
 * caller's text, which must outlive the object; a copy reads on independently.
 */
#include "replay/words.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

namespace latchkey {
namespace {

constexpr std::string_view kSpaces = " \t\r";

std::string_view trim(std::string_view text) {
  // For a text of spaces alone the first search finds nothing and `min` removes it all; below,
  // `npos + 1` wraps to 0 and gives an empty view.
  text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size()));
  return text.substr(0, text.find_last_not_of(kSpaces) + 1);
}

template <typename T>
std::optional<T> parse(std::string_view word) {
  T value{};
  const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
  // The whole word has to be used up, so `12px` is no number and `3.5` is no whole number. `inf`
  // and `nan` parse as doubles and are refused here.
  if (error != std::errc{} || end != word.end() || !std::isfinite(value)) return std::nullopt;
  return value;
}

template <typename T>
T require(const std::string& word, const char* kind) {
  if (const auto value = parse<T>(word)) return *value;
  throw std::runtime_error('"' + word + "\" is not a " + kind);
}

}  // namespace

Words::Words(std::string_view line) : rest_(trim(line.substr(0, line.find('#')))) {}

std::string_view Words::next() const { return rest_.substr(0, rest_.find_first_of(kSpaces)); }

bool Words::at_number() const { return parse<double>(next()).has_value(); }

std::string Words::word() {
  if (empty()) throw std::runtime_error("the line ends too soon");
  std::string taken(next());
  rest_ = trim(rest_.substr(taken.size()));
  return taken;
}

bool Words::skip(std::string_view wanted) {
  if (next() != wanted) return false;
  word();
  return true;
}

double Words::number() { return require<double>(word(), "number"); }

int Words::whole_number() { return require<int>(word(), "whole number"); }

std::string Words::rest() { return std::string(std::exchange(rest_, {})); }

void Words::end() const {
  if (!empty()) throw std::runtime_error("unexpected \"" + std::string(rest_) + '"');
}

}  // namespace latchkey
