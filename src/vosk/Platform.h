// Which kind of device the game runs on, and whether it has a network. Only phones drop the backend link while the
// game is in the background and keep it warm with a heartbeat; the desktop game is never mobile. Tests set another
// platform, and the network's answer, to exercise both.
#pragma once

#include <optional>

namespace vosk {

enum class Platform { Editor, Desktop, Android, IOS };

Platform CurrentPlatform();
void SetPlatform(Platform platform);
bool IsMobile();

// True when any network interface other than loopback is up and has an address.
bool NetworkReachable();
// Makes NetworkReachable answer `reachable`; none returns to asking the system.
void SetNetworkReachable(std::optional<bool> reachable);

}  // namespace vosk
