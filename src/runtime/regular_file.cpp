#include "runtime/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <limits>
#include <system_error>

#include "runtime/file_error.h"

namespace latchkey {
namespace {

// Unlike strerror, safe on the thread that reads the layouts.
std::string message(int error) { return std::generic_category().message(error); }

}  // namespace

File open_regular_file(const std::string& path) {
  File file = open_regular_file_if_any(path);
  if (!file) throw FileError(path, message(ENOENT));
  return file;
}

File open_regular_file_if_any(const std::string& path) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer.
  const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0 && errno == ENOENT) return nullptr;
  if (descriptor < 0) throw FileError(path, message(errno));
  const auto give_up = [&](const std::string& problem) {
    close(descriptor);
    throw FileError(path, problem);
  };
  struct stat status {};
  if (fstat(descriptor, &status) != 0) give_up(message(errno));
  if (!S_ISREG(status.st_mode)) give_up("is not a regular file");
  // Reads from a regular file never wait anyway; the flag goes so that nothing has to think so.
  File file(fcntl(descriptor, F_SETFL, 0) == 0 ? fdopen(descriptor, "rb") : nullptr);
  if (!file) give_up(message(errno));
  return file;
}

std::string read_up_to(std::FILE& file, std::size_t limit, const std::string& path) {
  std::string text;
  std::array<char, 65536> block{};
  while (text.size() < limit && !std::feof(&file)) {
    const std::size_t size =
        std::fread(block.data(), 1, std::min(block.size(), limit - text.size()), &file);
    if (size == 0) break;
    text.append(block.data(), size);
  }
  if (std::ferror(&file)) throw FileError(path, message(errno));
  return text;
}

std::string read_regular_file(const std::string& path) {
  return read_up_to(*open_regular_file(path), std::numeric_limits<std::size_t>::max(), path);
}

}  // namespace latchkey
