#pragma once

#include <cstdio>
#include <string>

namespace latchkey {

// One line on standard error.
inline void report(const std::string& problem) {
  std::fprintf(stderr, "latchkey: %s\n", problem.c_str());
}

}  // namespace latchkey
