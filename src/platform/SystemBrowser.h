// Opens a web page in the desktop's own browser, through the desktop's opener. Only a plain http or https address
// is handed on, and as one argument of the opener's own, never through a shell, so that no text of the game's
// configuration can become a command.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class SystemBrowser {
 public:
  // The program that opens an address the way the desktop does.
  static constexpr std::string_view kOpener = "xdg-open";

  // An http or https address with a host and no spaces or control characters.
  static bool IsWebAddress(std::string_view address);
  // Starts the opener on the address and returns at once; false when the address is refused or the opener cannot
  // be started. The opener's own end is not waited for.
  static bool Open(std::string_view address, const std::string& opener = std::string(kOpener));
};

}  // namespace platform
