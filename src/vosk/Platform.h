// Which kind of device the game runs on. Only phones drop the backend link while the game is in the background and
// keep it warm with a heartbeat; the desktop game is never mobile. Tests set another platform to exercise both.
#pragma once

namespace vosk {

enum class Platform { Editor, Desktop, Android, IOS };

Platform CurrentPlatform();
void SetPlatform(Platform platform);
bool IsMobile();

}  // namespace vosk
