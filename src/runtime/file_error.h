#pragma once

#include <stdexcept>
#include <string>

namespace latchkey {

// A file that the game cannot do without is missing or damaged. The message is one line.
class FileError : public std::runtime_error {
 public:
  FileError(const std::string& file, const std::string& problem)
      : std::runtime_error(file + ": " + problem) {}
};

}  // namespace latchkey
