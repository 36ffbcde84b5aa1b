// The backend client's boot object and the one entry point of game code: a kept component ("Vosk[0]") that makes
// the Client, signs in with the stored player id, holds callbacks back until the sign-in is done, carries the
// link's notices to the main thread, reacts to the application's pause, focus and quit, and keeps the modules
// that Use<T> makes. With no backend configured there is no boot object: Instance gives none and no socket opens.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "vosk/AuthProvider.h"
#include "vosk/Client.h"
#include "vosk/IVoskModule.h"
#include "vosk/Prefs.h"

namespace engine {
class World;
}

namespace vosk {

class VoskInit : public engine::Component {
 public:
  // Where the backend is and where the player id is kept.
  struct Setup {
    std::string url;
    std::string messageKey;
    LinkOptions link;
    Prefs* prefs = nullptr;            // the saved game; none keeps the player id in memory only
    std::filesystem::path dataFolder;  // the saved game's folder, part of the player-id key off phones
  };

  VoskInit() = default;
  ~VoskInit() override { Shutdown(); }

  // Set: this boot object becomes the one kept instance, or goes when there is one already. Cleared, on an object
  // placed in a scene: it connects too, but is neither numbered nor kept, and is the instance only while none is.
  bool singleton = true;

  // The backend the next Instance connects to, in `world`; Unconfigure returns to offline, as a new process is.
  static void Configure(engine::World& world, Setup setup);
  static void Unconfigure();
  // The kept boot object, made (and connecting) on the first call; none when no backend is configured.
  static VoskInit* Instance();
  static bool IsMobile();

  // Asks the device for a network every `seconds` (every second while there is none) and calls the callbacks below
  // when the answer changes. Nothing in the game starts it.
  static void CheckInternetLoop(float seconds);
  static inline std::function<void()> onInternetNotReachable;
  static inline std::function<void()> onInternetReachable;
  static inline bool internetReachable = true;

  Client& core() { return *core_; }
  int index() const { return index_; }
  bool IsSigned() const { return signed_; }

  // Runs `ready` once the hand-id sign-in has been asked for (at once when an id is stored); asks for it once.
  virtual void Sign(std::function<void()> ready);
  // Runs `ready` once the hand-id reply has come: at once when it has, else after it, in the order of the calls.
  virtual void OnSignOnServer(std::function<void()> ready);

  // Binds the player id to an account once signed in; `ready` runs after the new id is stored.
  void Auth(AuthProvider provider, const std::string& username, std::function<void()> ready);
  void Providers(std::function<void(const Signed::ProviderMap&)> ready);
  void Hids(AuthProvider provider, std::vector<std::string> users, std::function<void(const Signed::Users&)> ready);
  void Status(std::vector<std::string> hids, std::function<void(const Signed::StatusMap&)> ready);

  // Without arguments: the kept module of type T, made on first use. With them: a new T every call, not kept.
  template <class T, class... A>
  std::shared_ptr<T> Use(A&&... tail) {
    static_assert(std::is_base_of_v<IVoskModule, T>, "a module derives from IVoskModule");
    if constexpr (sizeof...(A) == 0) {
      for (const auto& [type, module] : module_)
        if (type == std::type_index(typeid(T))) return std::static_pointer_cast<T>(module);
      auto made = std::make_shared<T>(*this);
      module_.emplace_back(std::type_index(typeid(T)), made);
      return made;
    } else {
      return std::make_shared<T>(*this, std::forward<A>(tail)...);
    }
  }

  // From any thread: `action` runs on the main thread one frame after the drain that takes it, if this boot
  // object still lives then.
  void Enqueue(std::function<void()> action);
  // From any thread: `routine` starts on this boot object, on the main thread, if the object still lives then.
  void Enqueue(engine::Routine routine);

  std::string GetHIDKey(int index) const;
  std::string GetHID(int index) const;
  std::string GetHID() const { return GetHID(index_); }
  void SetHID(const std::string& hid);
  bool IsCoreIdSetted() const { return !core_->id().empty(); }

  void Reset(const std::string& hid);
  void ForceReset(const std::string& hid) { Reset(hid); }
  void Reset();
  void Close();

  // The application's notices, as the engine's notices deliver them; public so that tests can send them.
  void OnApplicationPause(bool paused);
  void OnApplicationFocus(bool hasFocus);
  void OnApplicationQuit();

  // A boot object placed in a scene starts here; the one that Instance makes has started already.
  void OnCreate() override;
  void OnFrame() override;
  void OnNotice(engine::Notice notice) override;
  void OnEnd() override;

 private:
  void Initialize(bool isSingle);
  void Shutdown();
  void OnConnectionOpen();
  void OnConnectionClose();
  void OnConnectionFail();
  void CloseConnectionOnPause(bool pause);
  void ForEachModule(const std::function<void(IVoskModule&)>& hook);

  Setup setup_;
  int index_ = 0;
  int hitPause_ = 0;
  std::vector<std::pair<std::type_index, std::shared_ptr<IVoskModule>>> module_;
  std::unique_ptr<Client> core_;
  std::vector<std::function<void()>> signOnServer_;
  bool signed_ = false;
  bool signing_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vosk
