#include "vosk/VoskInit.h"

#include <optional>
#include <vector>

#include "engine/Object.h"
#include "engine/World.h"
#include "vosk/Log.h"
#include "vosk/Platform.h"
#include "vosk/Qline.h"

namespace vosk {

namespace {

// What the process knows of its backend: set once at launch, when the settings name one.
struct Boot {
  engine::World* world = nullptr;
  std::optional<VoskInit::Setup> setup;
  engine::Handle<VoskInit> instance;
  int instcount = 0;
  // Every boot object with a client, oldest first: the oldest steps the shared timer service, once a frame, and
  // the service ends with the last of them.
  std::vector<VoskInit*> live;
};

Boot& Shared() {
  static Boot boot;
  return boot;
}

// The player id while no saved game is at hand, by entry key.
std::map<std::string, std::string>& MemoryIds() {
  static std::map<std::string, std::string> ids;
  return ids;
}

}  // namespace

void VoskInit::Configure(engine::World& world, Setup setup) {
  Shared().world = &world;
  Shared().setup = std::move(setup);
}

void VoskInit::Unconfigure() {
  Boot& boot = Shared();
  boot.world = nullptr;
  boot.setup.reset();
  boot.instance = nullptr;
  boot.instcount = 0;
  MemoryIds().clear();
  // A new launch in the same process starts with a timer service again.
  Qline::SetQuitting(false);
}

VoskInit* VoskInit::Instance() {
  Boot& boot = Shared();
  if (VoskInit* live = boot.instance.Get()) return live;
  if (!boot.world || !boot.setup) return nullptr;
  engine::Object& object = boot.world->SceneRoot().AddChild("Vosk");
  VoskInit& made = object.Add<VoskInit>();
  made.setup_ = *boot.setup;
  boot.instance = made;
  boot.world->Keep(object);
  made.Initialize(true);
  return &made;
}

void VoskInit::OnCreate() {
  Boot& boot = Shared();
  if (core_ || !boot.setup) return;
  setup_ = *boot.setup;
  const bool another = boot.instance.Get() != nullptr;
  if (singleton && another) return GetObject().Destroy();
  if (!another) boot.instance = *this;
  if (singleton) GetWorld().Keep(GetObject());
  Initialize(singleton);
}

bool VoskInit::IsMobile() {
  return vosk::IsMobile();
}

void VoskInit::Initialize(bool isSingle) {
  if (isSingle) {
    index_ = Shared().instcount++;
    GetObject().SetName(GetObject().Name() + "[" + std::to_string(index_) + "]");
  }
  core_ = std::make_unique<Client>(setup_.url, setup_.messageKey, setup_.link);
  Shared().live.push_back(this);
  core_->set_id(GetHID());
  core_->onOpen = [this] { Enqueue([this] { OnConnectionOpen(); }); };
  core_->onClose = [this] { Enqueue([this] { OnConnectionClose(); }); };
  Sign([] {});
  // The engine sends no pause notice to a component made while the game runs; the first one is skipped below.
  OnApplicationPause(false);
}

void VoskInit::Sign(std::function<void()> ready) {
  if (signed_) {
    if (ready) ready();
    return;
  }
  if (IsCoreIdSetted()) {
    if (ready) ready();
  } else {
    OnSignOnServer(std::move(ready));
  }
  if (signing_) return;
  signing_ = true;
  core_->SignHandId(
      [this] {
        signed_ = true;
        SetHID(core_->id());
        std::vector<std::function<void()>> waiting = std::move(signOnServer_);
        signOnServer_.clear();
        for (auto& callback : waiting)
          if (callback) callback();
      },
      core_->id());
}

void VoskInit::OnSignOnServer(std::function<void()> ready) {
  if (signed_) {
    if (ready) ready();
    return;
  }
  signOnServer_.push_back(std::move(ready));
}

void VoskInit::Auth(AuthProvider provider, const std::string& username, std::function<void()> ready) {
  OnSignOnServer([this, provider, username, ready = std::move(ready)] {
    if (!core_->sign) return;
    const std::string preHid = core_->id();
    ForEachModule([](IVoskModule& m) { m.OnPreAuth(); });
    core_->sign->Auth(provider, username, [this, preHid, ready] {
      const std::string posHid = core_->id();
      ForEachModule([&](IVoskModule& m) { m.OnPosAuth(preHid, posHid); });
      SetHID(posHid);
      if (ready) ready();
    });
  });
}

void VoskInit::Providers(std::function<void(const Signed::ProviderMap&)> ready) {
  OnSignOnServer([this, ready = std::move(ready)] { core_->sign->Providers(core_->id(), ready); });
}

void VoskInit::Hids(AuthProvider provider, std::vector<std::string> users,
                    std::function<void(const Signed::Users&)> ready) {
  OnSignOnServer([this, provider, users = std::move(users), ready = std::move(ready)] {
    core_->sign->Hids(provider, users, ready);
  });
}

void VoskInit::Status(std::vector<std::string> hids, std::function<void(const Signed::StatusMap&)> ready) {
  OnSignOnServer([this, hids = std::move(hids), ready = std::move(ready)] { core_->sign->Status(hids, ready); });
}

void VoskInit::Enqueue(std::function<void()> action) {
  Qline::Enqueue([alive = std::weak_ptr(alive_), action = std::move(action)] {
    if (alive.lock()) action();
  });
}

void VoskInit::Enqueue(engine::Routine routine) {
  // The queue holds copyable actions; the routine travels in a shared box and is started once.
  auto box = std::make_shared<std::optional<engine::Routine>>(std::move(routine));
  Qline::Enqueue([this, alive = std::weak_ptr(alive_), box] {
    if (alive.lock() && *box) Start(std::move(**box));
    box->reset();
  });
}

void VoskInit::CheckInternetLoop(float seconds) {
  Qline::SetTimeOutOnce(
      "CheckInternetLoop",
      [seconds] {
        if (NetworkReachable()) {
          if (!internetReachable) {
            if (onInternetReachable) onInternetReachable();
            internetReachable = true;
          }
          CheckInternetLoop(seconds);
        } else {
          if (internetReachable) {
            if (onInternetNotReachable) onInternetNotReachable();
            internetReachable = false;
          }
          CheckInternetLoop(1);
        }
      },
      seconds);
}

std::string VoskInit::GetHIDKey(int index) const {
  std::string key = "hid:" + std::to_string(index);
  if (vosk::IsMobile()) return key;
  const std::filesystem::path folder =
      setup_.dataFolder.empty() ? std::filesystem::current_path() : std::filesystem::absolute(setup_.dataFolder);
  return key + ":" + folder.lexically_normal().string();
}

std::string VoskInit::GetHID(int index) const {
  const std::string key = GetHIDKey(index);
  if (setup_.prefs) return setup_.prefs->GetAny<std::string>(key, "hid", "");
  const auto it = MemoryIds().find(key);
  return it == MemoryIds().end() ? std::string() : it->second;
}

void VoskInit::SetHID(const std::string& hid) {
  const std::string key = GetHIDKey(index_);
  if (setup_.prefs)
    setup_.prefs->Set(key, Path{"hid"}, hid);
  else
    MemoryIds()[key] = hid;
}

void VoskInit::Reset(const std::string& hid) {
  signed_ = signing_ = false;
  core_->set_id(hid);
  SetHID(hid);
}

void VoskInit::Reset() {
  signed_ = signing_ = false;
  core_->set_id("");
}

void VoskInit::Close() {
  signing_ = false;
  core_->Close();
}

void VoskInit::OnConnectionOpen() {
  Log::Info(LogTag::NET, "OnConnectionOpen()");
  OnSignOnServer([this] {
    if (vosk::IsMobile() && core_->sign) core_->sign->AliveStart();
    ForEachModule([](IVoskModule& m) { m.OnConnect(); });
  });
}

void VoskInit::OnConnectionClose() {
  Log::Info(LogTag::NET, "OnConnectionClose()");
  ForEachModule([](IVoskModule& m) { m.OnDisconnect(); });
}

void VoskInit::OnConnectionFail() {
  Log::Info(LogTag::NET, "OnConnectionFail()");
  ForEachModule([](IVoskModule& m) { m.OnConnectionFail(); });
}

void VoskInit::OnApplicationPause(bool paused) {
  Log::Info(LogTag::NET, "OnApplicationPause", paused, hitPause_);
  if (hitPause_++ == 0) return;
  ForEachModule([&](IVoskModule& m) { m.OnPause(paused); });
  if (vosk::IsMobile()) CloseConnectionOnPause(paused);
}

void VoskInit::CloseConnectionOnPause(bool pause) {
  Log::Info(LogTag::NET, "CloseConnectionOnPause()", pause);
  // Closing sets the link's wanted state, so no reconnect runs while the game is in the background.
  if (pause)
    core_->Close();
  else
    core_->Connect();
}

void VoskInit::OnApplicationFocus(bool hasFocus) {
  Log::Info(LogTag::NET, "OnApplicationFocus", hasFocus);
  ForEachModule([&](IVoskModule& m) { m.OnFocus(hasFocus); });
  if (!hasFocus && setup_.prefs) setup_.prefs->Save();
}

void VoskInit::OnApplicationQuit() {
  Log::Info(LogTag::NET, "OnApplicationQuit");
  ForEachModule([](IVoskModule& m) { m.OnQuit(); });
  if (core_) core_->Close();
  // From here on no timer is set and no reply is handed to the main thread.
  Qline::SetQuitting(true);
}

void VoskInit::ForEachModule(const std::function<void(IVoskModule&)>& hook) {
  // A hook may make further modules; they hear from the next notice on.
  const auto modules = module_;
  for (const auto& entry : modules) hook(*entry.second);
}

void VoskInit::OnFrame() {
  if (!core_) return;
  core_->Poll();
  if (Shared().live.front() != this) return;
  if (Qline* q = Qline::Instance()) q->Frame(GetWorld().DeltaTime());
}

void VoskInit::OnNotice(engine::Notice notice) {
  using engine::Notice;
  switch (notice) {
    case Notice::Background:
      return OnApplicationPause(true);
    case Notice::Foreground:
      return OnApplicationPause(false);
    case Notice::FocusLost:
      return OnApplicationFocus(false);
    case Notice::FocusGained:
      return OnApplicationFocus(true);
    case Notice::Quit:
      return OnApplicationQuit();
    case Notice::Resized:
      return;
  }
}

void VoskInit::OnEnd() {
  Shutdown();
}

void VoskInit::Shutdown() {
  if (!core_) return;
  alive_.reset();
  signOnServer_.clear();
  module_.clear();
  core_.reset();
  std::erase(Shared().live, this);
  // The timers and queued replies hold on to the clients that went.
  if (Shared().live.empty()) Qline::DestroyInstance();
}

}  // namespace vosk
