// Reading files. Only regular files are opened: a FIFO in a file's place would block the open for
// ever, and a folder or a device would fail later in ways that name no file.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

namespace latchkey {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// These throw a FileError that names the file.
[[nodiscard]] File open_regular_file(const std::string& path);
// The same, but null when there is nothing at `path`.
[[nodiscard]] File open_regular_file_if_any(const std::string& path);

// The rest of `file`, or as much of it as `limit` allows.
[[nodiscard]] std::string read_up_to(std::FILE& file, std::size_t limit, const std::string& path);
[[nodiscard]] std::string read_regular_file(const std::string& path);

}  // namespace latchkey
