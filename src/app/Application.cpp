#include "app/Application.h"

#include "app/MissionList.h"
#include "app/Registry.h"
#include "app/VoskAccountBackend.h"
#include "frontend/FrontendServices.h"
#include "frontend/RunState.h"
#include "frontend/SplashScene.h"
#include "frontend/account/GPGCloudSaveSystem.h"
#include "game/Constants.h"
#include "game/GameServices.h"
#include "game/RunState.h"
#include "game/ads/AdsManager.h"
#include "game/ads/StandInAdverts.h"
#include "game/dialog/SpeechHooks.h"
#include "game/scene/ServiceHooks.h"
#include "game/state/PrefsStore.h"
#include "game/text/Texts.h"
#include "game/ui/SaveNotice.h"
#include "missions/lab/ShelfManager.h"
#include "missions/war/WarTankManager.h"

namespace app {

namespace {

// A new run starts from a new process's flags, whether the process is new or a relaunch inside one.
void ResetProcessState() {
  game::ResetRunState();
  frontend::ResetFrontendRunState();
  missions::lab::ShelfManager::itemName.clear();
  missions::war::WarTankManager::movingJeep = false;
  vosk::VoskInit::internetReachable = true;
}

}  // namespace

Application::Application(Options options) {
  ResetProcessState();
  world_ = std::make_unique<engine::World>(
      engine::WorldSetup{options.content, options.seed, std::move(options.text), std::move(options.sound)});
  auto* saved = dynamic_cast<game::PrefsStore*>(options.store.get());
  game_ = std::make_unique<game::Game>(game::Game::Setup{*world_, std::move(options.store), Missions()});
  const platform::SystemLocale locale = options.locale.value_or(platform::SystemLocale::FromEnvironment());
  game::InstallTexts({options.content, locale.language, locale.region});
  game::InstallSpeechHooks();
  // No advert network is built in: our own commercials stand in for one, so that a hint is paid for as it would be.
  auto adverts = std::make_shared<game::StandInAdverts>();
  game::AdsManager::SetPlatform({.consent = adverts, .mediation = adverts});
  game::InstallGameServices();
  frontend::InstallFrontendServices();
  game::Services().openUrl = std::move(options.openUrl);
  RegisterAll(*world_);
  game::SaveNotice::Instance(*world_);
  world_->RegisterComponent("VoskInit", [] { return std::make_unique<vosk::VoskInit>(); });
  if (options.backend) {
    if (saved && !options.backend->prefs) options.backend->prefs = &saved->VoskPrefs();
    vosk::VoskInit::Configure(*world_, std::move(*options.backend));
    vosk::VoskInit::Instance();
    frontend::AccountBackend::Install(std::make_shared<VoskAccountBackend>());
  }
  frontend::GPGCloudSaveSystem::UseDataFolder(options.dataFolder);
  startScene_ = options.firstScene.empty() ? FirstScene() : options.firstScene;
  world_->LoadScene(startScene_);
}

// The world goes first: its end steps may still read the saved game.
Application::~Application() {
  world_.reset();
  game_.reset();
  frontend::AccountBackend::Install(nullptr);
  frontend::GPGCloudSaveSystem::UseService(nullptr);
  vosk::VoskInit::Unconfigure();
}

// The splash screen on the very first launch and the menu on later ones, so that no picture of the splash is read for
// a frame nobody would see; until the front end is built, the tutorial's room.
std::string Application::FirstScene() const {
  if (world_->SceneExists("Splash"))
    return frontend::SplashScene::ShowsThisLaunch() ? "Splash" : std::string(game::SCENE_MENU);
  return std::string(Missions().front()->startRoom);
}

void Application::Frame(double seconds, std::span<const engine::InputEvent> input) {
  world_->Frame(seconds, input);
}

}  // namespace app
