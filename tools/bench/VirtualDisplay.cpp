/*
 * Starts Xvfb on a free display number from 301 to 399, waits for its socket to appear and then
 * points this process's environment at it, so that programs started afterwards open their windows
 * there. The constructor ends with a running server or throws. The destructor stops the server and
 * waits for it, so the object must outlive the programs that draw on it.
 */
#include "VirtualDisplay.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <vector>

extern char** environ;

namespace bench {

VirtualDisplay::VirtualDisplay() {
  // Numbers above those the window tests take, so that both can run at once.
  int number = 301;
  while (number < 400 && (std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock") ||
                          std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number))))
    ++number;
  if (number == 400) throw std::runtime_error("no free X display number");
  const std::string display = ":" + std::to_string(number);
  std::vector<std::string> words{"Xvfb", display, "-screen", "0", "1280x720x24", "-nolisten", "tcp"};
  // The pointers lead into words, which must stay unchanged until the spawn; the null ends the
  // list.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const int failed = posix_spawnp(&server_, "Xvfb", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) throw std::runtime_error("Xvfb cannot be started; install it to measure the window");
  // 100 looks, 50 ms apart, give the server about five seconds.
  for (int i = 0; i < 100; ++i) {
    if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number))) {
      setenv("DISPLAY", display.c_str(), 1);
      // Left set, either variable could steer SDL away from the X display.
      unsetenv("WAYLAND_DISPLAY");
      unsetenv("SDL_VIDEODRIVER");
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ::kill(server_, SIGTERM);
  // Collects the exit status, so that no zombie process remains.
  waitpid(server_, nullptr, 0);
  throw std::runtime_error("Xvfb did not come up on " + display);
}

VirtualDisplay::~VirtualDisplay() {
  ::kill(server_, SIGTERM);
  waitpid(server_, nullptr, 0);
}

}  // namespace bench
