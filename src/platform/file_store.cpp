#include "platform/file_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <set>
#include <system_error>
#include <utility>

#include "platform/report.h"
#include "runtime/regular_file.h"

// SDL can neither sync nor rename a file, so this goes through the C library and POSIX.

namespace latchkey {
namespace {

// A line that was cut short lacks it, so half of "level12" never reads as "level1".
constexpr std::string_view kValue = " = true";

// The file needs some 300 bytes. One far larger is damaged, and is not read beyond this.
constexpr std::size_t kLargestFile = std::size_t{64} * 1024;

constexpr int kMostDamagedCopies = 100;

void require(bool success, const std::string& what) {
  if (!success) throw std::system_error(errno, std::generic_category(), what);
}

class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (descriptor_ >= 0) close(descriptor_);
  }
  [[nodiscard]] int get() const { return descriptor_; }

 private:
  int descriptor_;
};

// A file that does not exist yet is empty. Of one that is too large, one byte more than the
// largest is read.
std::string read_file(const std::string& path) {
  const File file = open_regular_file_if_any(path);
  return file ? read_up_to(*file, kLargestFile + 1, path) : std::string();
}

// Only ever makes a file, so that nothing else that may lie at `path` is written through.
void write_new_file(const std::string& path, const std::string& text) {
  const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
  require(file.get() >= 0, path);
  for (std::string_view rest = text; !rest.empty();) {
    const ssize_t written = write(file.get(), rest.data(), rest.size());
    require(written > 0, path);
    rest.remove_prefix(written);
  }
  require(fsync(file.get()) == 0, path);
}

bool is_key(std::string_view word) {
  return !word.empty() && std::all_of(word.begin(), word.end(),
                                      [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

// Gives the damaged file a second name that no earlier copy has, and tells it.
std::string set_aside(const std::string& path, const std::string& text) {
  for (int copy = 1; copy <= kMostDamagedCopies; ++copy) {
    std::string name = path + ".damaged" + (copy > 1 ? "." + std::to_string(copy) : "");
    // A link keeps the whole file at no cost. Where there are none, what was read is copied.
    if (link(path.c_str(), name.c_str()) == 0) return name;
    if (errno != EEXIST) {
      write_new_file(name, text);
      return name;
    }
  }
  throw std::runtime_error(path + " has been damaged too often");
}

}  // namespace

FileStore::FileStore(std::string path) : path_(std::move(path)) {
  attempt([this] { add_keys(read_file(path_)); });
}

void FileStore::flush() {
  attempt([this] { save(); });
}

FileStore::Reading FileStore::add_keys(const std::string& text) {
  Reading reading;
  std::set<std::string_view> found;
  std::string_view rest(text);
  if (rest.size() > kLargestFile) {
    reading.sound = false;
    rest = rest.substr(0, rest.rfind('\n', kLargestFile) + 1);
  }
  while (!rest.empty()) {
    std::string_view line = rest.substr(0, rest.find('\n'));
    rest.remove_prefix(std::min(rest.size(), line.size() + 1));
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::string_view key = line.substr(0, line.find(' '));
    if (is_key(key) && line.substr(key.size()) == kValue) {
      keys_.emplace(key);
      found.insert(key);
    } else if (!line.empty()) {
      reading.sound = false;
    }
  }
  reading.keys = found.size();
  return reading;
}

void FileStore::save() {
  // Under the lock the file is read again, so two running games keep each other's keys.
  const std::string folder_path = std::filesystem::path(path_).parent_path();
  const Descriptor folder(open(folder_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  require(folder.get() >= 0, folder_path);
  require(flock(folder.get(), LOCK_EX) == 0, folder_path + " cannot be locked");

  const std::string before = read_file(path_);
  const Reading reading = add_keys(before);
  const std::string damaged_copy = reading.sound ? "" : set_aside(path_, before);

  std::string text;
  for (const std::string& key : keys_) text.append(key).append(kValue).append("\n");
  const std::string fresh = path_ + ".new";
  require(unlink(fresh.c_str()) == 0 || errno == ENOENT, fresh);
  write_new_file(fresh, text);
  require(std::rename(fresh.c_str(), path_.c_str()) == 0, path_);
  require(fsync(folder.get()) == 0, folder_path);
  if (!reading.sound) {
    report(path_ + " was damaged; good keys kept: " + std::to_string(reading.keys) +
           "; the damaged file is now " + damaged_copy);
  }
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
