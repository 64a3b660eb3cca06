#include "platform/system_browser.h"

#include <SDL.h>

#include <string>

#include "platform/report.h"

namespace latchkey {

bool is_web_address(std::string_view address) {
  return address.starts_with("https://") || address.starts_with("http://");
}

void SystemBrowser::open(std::string_view address) {
  if (!is_web_address(address)) return;
  // SDL hands the address to the system's opener as one argument; no shell sees it.
  const std::string page(address);
  if (SDL_OpenURL(page.c_str()) != 0) report("cannot open " + page + ": " + SDL_GetError());
}

}  // namespace latchkey
