#pragma once

#include <string_view>

#include "runtime/services.h"

namespace latchkey {

[[nodiscard]] bool is_web_address(std::string_view address);

// Opens http and https addresses, and ignores all others.
class SystemBrowser final : public Browser {
 public:
  void open(std::string_view address) override;
};

}  // namespace latchkey
