#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "runtime/services.h"

namespace latchkey {

// A store in a text file, one "key = true" a line.
//
// A flush replaces the file in one step. From a damaged file, or one too large to be the store,
// the good lines are kept; the first flush sets the original aside as NAME.damaged (or .damaged.2,
// and so on, beside earlier ones) and says so. A file that cannot be read is left alone. Whatever
// goes wrong, the keys stay in memory and only the first problem is reported.
class FileStore final : public Store {
 public:
  // An empty path stands for a data folder that could not be had.
  explicit FileStore(std::string path);

  [[nodiscard]] std::size_t size() const override { return keys_.size(); }
  [[nodiscard]] bool read(std::string_view key) const override { return keys_.contains(key); }
  void write(std::string_view key) override { keys_.emplace(key); }
  void flush() override;

 private:
  struct Reading {
    std::size_t keys = 0;  // in good lines
    bool sound = true;     // and nothing else
  };

  Reading add_keys(const std::string& text);
  void save();
  void attempt(const std::function<void()>& action);

  std::string path_;
  std::set<std::string, std::less<>> keys_;
  bool reported_ = false;
};

}  // namespace latchkey
