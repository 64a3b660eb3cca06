// Where the tests find their files. Only paths.cpp knows the checkout's place, so that everything
// else compiles the same in any checkout.
#pragma once

#include <string>

namespace latchkey {

[[nodiscard]] std::string assets_dir();
[[nodiscard]] std::string tests_dir();

}  // namespace latchkey
