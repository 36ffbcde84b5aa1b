#include "FrameworkProbe.h"

#include <deque>
#include <set>

#include "game/dialog/DialogOption.h"
#include "game/text/LocalizationManager.h"
#include "game/text/Texts.h"

#include "app/MissionList.h"
#include "frontend/Parameters.h"
#include "game/ads/StandInAdvert.h"
#include "game/dialog/DialogController.h"
#include "game/dialog/DialogHooks.h"
#include "game/hint/Pager.h"
#include "game/hud/HUD.h"
#include "game/hud/HudHooks.h"
#include "game/inventory/GridItem.h"
#include "game/inventory/GridManager.h"
#include "game/inventory/ItemsManager.h"
#include "game/menu/MenuController.h"
#include "game/room/BaseManager.h"
#include "game/state/Tools.h"
#include "game/tutorial/CircleMask.h"

// The framework's answers, read from the overlay and the flags that the game keeps; a question whose part of the
// game is not built yet stays unanswered.
namespace playtest {

namespace {

game::HUD* Overlay() {
  return game::HUD::Exists() ? game::HUD::Instance() : nullptr;
}

engine::Object* Active(engine::Handle<engine::Object>& handle) {
  return handle && handle->Active() ? handle.Get() : nullptr;
}

}  // namespace

FrameworkProbe::FrameworkProbe() {
  game::dialogHooks().spoken = [this](std::string_view key) { said_.emplace_back(key); };
}

std::string FrameworkProbe::ChangingScene(app::Application& game) {
  if (game.World().LoadPending() || game.World().FirstFramesPending()) return "a scene loading";
  if (game.World().SceneName() == "Splash") return "the splash screen";
  if (const game::MenuController* menu = game::MenuController::instance(); menu && menu->Loading())
    return "the loading cover";
  if (game::Hooks().fading && game::Hooks().fading()) return "a scene change";
  return {};
}

std::string FrameworkProbe::Busy(app::Application& game) {
  if (std::string changing = ChangingScene(game); !changing.empty()) return changing;
  if (game.World().GetTweens().Settling(3)) return "something moving or fading";
  if (const game::BaseManager* room = game.World().FindComponent<game::BaseManager>())
    if (const std::string_view sequence = room->Sequence(); !sequence.empty()) return std::string(sequence);
  if (const game::StandInAdvert* advert = game.World().FindComponent<game::StandInAdvert>();
      advert && advert->CountingDown())
    return "an advert counting down";
  if (game::HUD* hud = Overlay()) {
    if (hud->processing || hud->movingInventory) return "the briefcase opening or closing";
    if (hud->showingPickedItem) return "the picked-up item's banner";
    if (const auto* mask = hud->GetObject().GetInChildren<game::CircleMask>())
      for (const char* step : {"TurnOn", "DoSetupDelayed", "DoCombine", "DoSetSpecificItem"})
        if (mask->IsInvoking(step)) return "the tutorial's spotlight moving";
  }
  return {};
}
// An advert that has run its time, a pager page, or a dialog line waiting for its click.
engine::Object* FrameworkProbe::ToTapAway(app::Application& game) {
  engine::World& world = game.World();
  if (const game::StandInAdvert* advert = world.FindComponent<game::StandInAdvert>();
      advert && !advert->Closing() && !advert->CountingDown())
    return advert->GetObject().FindDeep("BtnClose");
  if (const game::Pager* pager = world.FindComponent<game::Pager>()) return &pager->GetObject();
  game::HUD* hud = Overlay();
  game::DialogController* speech = hud ? hud->GetObject().GetInChildren<game::DialogController>() : nullptr;
  if (speech && speech->ShowingDialogOnly && !speech->ShowingOptions) return world.Find("PanelEmpty");
  return nullptr;
}
engine::Object* FrameworkProbe::MenuWayOut(app::Application&) {
  return nullptr;
}

Answer<bool> FrameworkProbe::BriefcaseOpen(app::Application&) {
  game::HUD* hud = Overlay();
  if (!hud) return false;
  return hud->Showing();
}
Answer<engine::Object*> FrameworkProbe::BriefcaseToggle(app::Application&) {
  game::HUD* hud = Overlay();
  if (!hud) return nullptr;
  if (engine::Object* closed = Active(hud->briefcase)) return closed;
  return Active(hud->briefcaseOpen);
}
Answer<engine::Object*> FrameworkProbe::ItemSlot(app::Application&, const std::string& item) {
  game::HUD* hud = Overlay();
  game::GridManager* grid = hud ? hud->GetObject().GetInChildren<game::GridManager>() : nullptr;
  if (!grid) return nullptr;
  return grid->GetGridItem(item);
}
Answer<BriefcaseMode> FrameworkProbe::Mode(app::Application&) {
  game::HUD* hud = Overlay();
  if (!hud) return std::nullopt;
  return hud->selectedAction == game::HUD::Action::VIEW ? BriefcaseMode::View : BriefcaseMode::Use;
}
Answer<engine::Object*> FrameworkProbe::ModeSwitch(app::Application&, BriefcaseMode mode) {
  game::HUD* hud = Overlay();
  if (!hud) return nullptr;
  return mode == BriefcaseMode::View ? Active(hud->viewButton) : Active(hud->useButton);
}
Answer<std::vector<std::string>> FrameworkProbe::Items(app::Application&) {
  return game::ItemsManager::GetItems();
}
bool FrameworkProbe::BriefcaseBusy(app::Application&) {
  const game::HUD* hud = Overlay();
  return hud && (hud->processing || hud->movingInventory);
}

// The nearest open modal's own way out, by the modal's name and the control's.
Answer<engine::Object*> FrameworkProbe::TopModalClose(app::Application& game) {
  static constexpr std::pair<std::string_view, std::string_view> kCloses[] = {
      {"GenericUIModal", "ButNegative"},    {"ItemsModal", "CloseButton"},
      {"ComingSoonModal", "BtnClose"},      {"ControlsUIModal", "BtnBack"},
      {"ConfigurationModal", "BackButton"}, {"SimpleConfigurationModal", "BackButton"},
      {"PauseModal", "BtnResume"},          {"ModalFax", "CloseButton"},
      {"ModalInput", "CloseButton"},
  };
  engine::Object* best = nullptr;
  int bestOrder = -1;
  for (const auto& [modal, control] : kCloses) {
    engine::Object* open = game.World().Find(modal);
    engine::Object* close = open ? open->FindDeep(control) : nullptr;
    if (close && close->Active() && close->Order() > bestOrder) {
      best = close;
      bestOrder = close->Order();
    }
  }
  if (!best) return nullptr;
  return best;
}
// The slot of the open option menu that shows the choice starting that dialog; none when no shown slot does.
Answer<engine::Object*> FrameworkProbe::Choice(app::Application& game, const std::string& dialogKey) {
  engine::Object* found = nullptr;
  game.World().ForEachActive([&](engine::Object& o) {
    const game::DialogOption* option = o.Get<game::DialogOption>();
    if (!found && option && option->optionLine && option->optionLine->dialogKey == dialogKey) found = &o;
  });
  return found;
}
// From the open option menu, the fewest choices whose dialogs reach a line (or a dialog start) that triggers
// METHOD, through the menus those dialogs open; empty when none does or no menu is open.
Answer<std::vector<std::string>> FrameworkProbe::ChoicesReaching(app::Application&, const std::string& method) {
  game::HUD* hud = Overlay();
  game::DialogController* speech = hud ? hud->GetObject().GetInChildren<game::DialogController>() : nullptr;
  if (!speech || !speech->ShowingOptions || !speech->currentOptionDialog) return std::vector<std::string>{};
  const auto triggers = [&](const std::optional<std::string>& trigger) {
    if (!trigger) return false;
    const size_t colon = trigger->find(':');
    return *trigger == method || (colon != std::string::npos && trigger->substr(colon + 1) == method);
  };
  game::LocalizationManager& texts = game::Texts::GetInstance();
  struct Step {
    game::OptionDialog menu;
    std::vector<std::string> path;
  };
  std::deque<Step> queue{{*speech->currentOptionDialog, {}}};
  std::set<std::string> seen{speech->currentOptionDialog->key.value_or("")};
  for (; !queue.empty(); queue.pop_front()) {
    for (const auto& option : queue.front().menu.optionLines) {
      const std::optional<game::Dialog> dialog = option->dialogKey ? texts.GetDialog(*option->dialogKey) : std::nullopt;
      if (!dialog) continue;
      std::vector<std::string> path = queue.front().path;
      path.push_back(*option->dialogKey);
      if (triggers(dialog->method)) return path;
      for (const auto& line : dialog->lines) {
        if (triggers(line->trigger)) return path;
        if (!line->optionDialogKey || !seen.insert(*line->optionDialogKey).second) continue;
        if (auto next = texts.GetOptionDialog(*line->optionDialogKey)) queue.push_back({*next, path});
      }
    }
  }
  return std::vector<std::string>{};
}
Answer<engine::Object*> FrameworkProbe::FinishButton(app::Application& game) {
  return game.World().Find("FinishMission");
}
Answer<engine::Object*> FrameworkProbe::RetryPanel(app::Application& game) {
  return game.World().Find("RedPanel");
}
// After a relaunch: decline a rate prompt, then Continue; done once the game has left the menu.
Answer<engine::Object*> FrameworkProbe::NextContinueStep(app::Application& game) {
  engine::World& world = game.World();
  if (world.SceneName() != "Menu") return nullptr;
  if (engine::Object* question = world.Find("GenericUIModal")) return question->FindDeep("ButNegative");
  return world.Find("ContinueButton");
}

// A store on which the first launch and the intro are past, and the mission is unlocked and chosen.
Answer<bool> FrameworkProbe::PrepareStart(game::Store& store, const std::string& mission) {
  if (!app::FindMission(mission)) return false;
  for (const char* key : {"openGameFirstTimeSplash", "openGameFirstTime", "newGame"}) store.Set(key, false);
  store.Set(mission + "_unlocked", true);
  store.Set("currentMission", mission);
  return true;
}

// Done once a room of the mission is on screen; on the way: the menu's Missions, the mission's pin on the map and
// the briefing's Play button.
Answer<engine::Object*> FrameworkProbe::NextStartStep(app::Application& game, const std::string& mission) {
  const game::Mission* record = app::FindMission(mission);
  engine::World& world = game.World();
  const std::string& scene = world.SceneName();
  for (const std::string_view room : record->rooms)
    if (room == scene) return nullptr;
  const std::string pin = mission + "Mission";
  const std::pair<std::string_view, std::string_view> kWay[] = {
      {"Menu", "MissionsButton"}, {"Map", pin}, {"MissionDetailNew", "PlayButton"}};
  for (const auto& [screen, button] : kWay)
    if (scene == screen) return world.Find(button);
  return std::nullopt;
}

// A stray tap on the map opens another mission's briefing, whose Play would lead into that mission; and a new game
// from the menu locks every mission but the first. Either would keep a careless player out of its own mission for
// the rest of its run: Back leaves the briefing, and the mission is opened again as its start had opened it.
Answer<engine::Object*> FrameworkProbe::NextHomeStep(app::Application& game, const std::string& mission) {
  engine::World& world = game.World();
  if (world.SceneName() == "MissionDetailNew" && frontend::Parameters::SELECTED_MISSION != mission)
    return world.Find("BackButton");
  if (world.SceneName() == "Map" && !game::MissionUtils::IsMissionUnlocked(mission))
    game::Tools::SetPrefGlobalBool(mission + "_unlocked", true);
  return NextStartStep(game, mission);
}

Answer<std::vector<std::string>> FrameworkProbe::Said(app::Application&) {
  return said_;
}
Answer<int> FrameworkProbe::LostShowing(app::Application& game) {
  game::HUD* hud = Overlay();
  if (!hud || !hud->ShowingLost() || !game.World().Find("RedPanel")) return 0;
  std::string mission = game::Tools::GetCurrentMission();
  mission[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(mission[0])));
  // The prison keeps its loss under the train's key.
  const std::string key = game::Tools::GetPrefString(mission == "prison" ? "trainLostKey" : mission + "LostKey");
  constexpr std::string_view kPrefix = "mission.lost.";
  if (!key.starts_with(kPrefix)) return 0;
  return std::atoi(key.c_str() + kPrefix.size());
}

}  // namespace playtest
