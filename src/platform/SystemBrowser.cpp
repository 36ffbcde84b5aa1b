/*
 * Checks an address and passes it to an opener program through a double fork and exec. Open
 * refuses whatever IsWebAddress rejects before it starts a process. It waits only for the
 * short-lived first child, whose exit code tells whether the second fork worked.
 */
#include "platform/SystemBrowser.h"

#include <spdlog/spdlog.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

bool SystemBrowser::IsWebAddress(std::string_view address) {
  std::string_view rest;
  for (std::string_view scheme : {"https://", "http://"})
    if (address.starts_with(scheme)) rest = address.substr(scheme.size());
  if (rest.empty() || rest.front() == '/' || rest.front() == '-') return false;
  for (const char c : address) {
    // As unsigned values, bytes from 0x80 up, such as those of UTF-8 letters, pass the check
    // below.
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f) return false;
  }
  return true;
}

bool SystemBrowser::Open(std::string_view address, const std::string& opener) {
  if (!IsWebAddress(address)) {
    if (!address.empty()) spdlog::warn("A page that is no web address is not opened");
    return false;
  }
  const std::string page(address);
  // Two forks: the opener's parent exits at once and is reaped here, so the opener leaves no zombie behind and the
  // game never waits for the browser.
  const pid_t child = fork();
  if (child < 0) {
    spdlog::warn("The browser could not be started");
    return false;
  }
  if (child == 0) {
    const pid_t grandchild = fork();
    if (grandchild == 0) {
      const char* argv[] = {opener.c_str(), page.c_str(), nullptr};
      execvp(argv[0], const_cast<char* const*>(argv));
      // _exit skips the exit handlers and stdio buffers copied from the game.
      _exit(127);
    }
    _exit(grandchild < 0 ? 1 : 0);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  const bool started = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!started) spdlog::warn("The browser could not be started");
  return started;
}

}  // namespace platform
