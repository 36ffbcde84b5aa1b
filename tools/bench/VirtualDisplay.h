// A virtual X display for the measurements that need a real window, started on a free number for the life of the
// object; the programs bench starts inherit it through DISPLAY.
#pragma once

#include <sys/types.h>

#include <string>

namespace bench {

class VirtualDisplay {
 public:
  VirtualDisplay();  // throws std::runtime_error when Xvfb is missing or does not come up
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

 private:
  pid_t server_ = -1;
};

}  // namespace bench
