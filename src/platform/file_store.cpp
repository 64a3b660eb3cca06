#include "platform/file_store.h"

#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <system_error>
#include <utility>

#include "platform/report.h"
#include "platform/sdl.h"

// SDL can neither sync nor rename a file, so this goes through the C library and POSIX.

namespace latchkey {
namespace {

void close_file(std::FILE* file) { std::fclose(file); }
using File = Handle<std::FILE, close_file>;

// A line that was cut short lacks it, so half of "level12" never reads as "level1".
constexpr std::string_view kValue = " = true";

void require(bool success, const std::string& path) {
  if (!success) throw std::system_error(errno, std::generic_category(), path);
}

// A file that does not exist yet is empty.
std::string read_file(const std::string& path) {
  const File file(std::fopen(path.c_str(), "rbe"));
  if (!file && errno == ENOENT) return {};
  require(file != nullptr, path);
  std::string text;
  std::array<char, 1024> block{};
  while (const auto size = std::fread(block.data(), 1, block.size(), file.get())) {
    text.append(block.data(), size);
  }
  require(!std::ferror(file.get()), path);
  return text;
}

void write_file(const std::string& path, const std::string& text) {
  const File file(std::fopen(path.c_str(), "wbe"));
  require(file && std::fwrite(text.data(), 1, text.size(), file.get()) == text.size() &&
              std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0,
          path);
}

bool is_key(std::string_view word) {
  return !word.empty() && std::all_of(word.begin(), word.end(),
                                      [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

}  // namespace

FileStore::FileStore(std::string path) : path_(std::move(path)) {
  attempt([this] { add_keys(read_file(path_)); });
}

void FileStore::flush() {
  attempt([this] { save(); });
}

bool FileStore::add_keys(const std::string& text) {
  bool sound = true;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.ends_with('\r')) line.pop_back();
    const std::string key = line.substr(0, line.find(' '));
    if (is_key(key) && line.substr(key.size()) == kValue) {
      keys_.insert(key);
    } else if (!line.empty()) {
      sound = false;
    }
  }
  return sound;
}

void FileStore::save() {
  // Under the lock the file is read again, so two running games keep each other's keys.
  const std::string folder_path = std::filesystem::path(path_).parent_path();
  const File folder(std::fopen(folder_path.c_str(), "re"));
  require(folder != nullptr, folder_path);
  flock(fileno(folder.get()), LOCK_EX);

  const std::string before = read_file(path_);
  if (!add_keys(before)) write_file(path_ + ".damaged", before);

  std::string text;
  for (const std::string& key : keys_) text.append(key).append(kValue).append("\n");
  const std::string fresh = path_ + ".new";
  write_file(fresh, text);
  require(std::rename(fresh.c_str(), path_.c_str()) == 0, path_);
  require(fsync(fileno(folder.get())) == 0, folder_path);
}

void FileStore::attempt(const std::function<void()>& action) {
  try {
    if (path_.empty()) throw std::runtime_error("there is no data folder");
    action();
  } catch (const std::runtime_error& error) {
    if (!std::exchange(reported_, true)) {
      report(std::string("progress cannot be kept: ") + error.what());
    }
  }
}

}  // namespace latchkey
