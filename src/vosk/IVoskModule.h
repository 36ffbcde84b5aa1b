// A part of the backend client that the boot object makes on request and keeps (VoskInit::Use). Its constructor
// takes the boot object first; the boot object tells every kept module of the application's and the link's
// changes, one after the other. A module overrides only the notices it cares about.
#pragma once

#include <string>

namespace vosk {

class IVoskModule {
 public:
  virtual ~IVoskModule() = default;

  virtual void OnQuit() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*hasFocus*/) {}
  // Around an account sign-in: the id before it, then the id it gave.
  virtual void OnPreAuth() {}
  virtual void OnPosAuth(const std::string& /*preHid*/, const std::string& /*posHid*/) {}
  virtual void OnConnect() {}
  virtual void OnDisconnect() {}
  virtual void OnConnectionFail() {}
};

}  // namespace vosk
