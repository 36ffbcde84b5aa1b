/*
 * Holds the process-wide platform setting and answers the network question, either from an
 * override or by walking the system's interface list.
 */
#include "vosk/Platform.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace vosk {

namespace {
Platform current = Platform::Desktop;
std::optional<bool> reachableForTests;
}  // namespace

Platform CurrentPlatform() {
  return current;
}

void SetPlatform(Platform platform) {
  current = platform;
}

bool IsMobile() {
  return current == Platform::Android || current == Platform::IOS;
}

bool NetworkReachable() {
  if (reachableForTests) return *reachableForTests;
  ifaddrs* all = nullptr;
  // A list that cannot be read counts as no network.
  if (getifaddrs(&all) != 0) return false;
  bool reachable = false;
  for (const ifaddrs* a = all; a && !reachable; a = a->ifa_next) {
    const bool up = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) && !(a->ifa_flags & IFF_LOOPBACK);
    // An interface may come without an address, so the pointer is tested first; only IPv4 and IPv6
    // addresses count.
    reachable = up && a->ifa_addr && (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6);
  }
  // getifaddrs allocates the list, so the loop ends by its condition instead of returning early.
  freeifaddrs(all);
  return reachable;
}

void SetNetworkReachable(std::optional<bool> reachable) {
  reachableForTests = reachable;
}

}  // namespace vosk
