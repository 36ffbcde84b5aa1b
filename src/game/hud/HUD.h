// The overlay of every room of a mission: the briefcase with its slots and the VIEW/USE selector, the corner text,
// the row of icons (pager, pause, finish, map), the pick-up banner and the picture of the item chosen for use, and
// the red panel of a lost mission. It is made from the template "Prefabs/HUD" the first time a room asks for it,
// rides along from room to room, and goes when the player leaves the mission.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/sound/Clips.h"

namespace game {

class GridManager;
class CircleMask;
struct Achievements;

class HUD : public engine::Component {
 public:
  enum class Action { VIEW = 0, USE = 1 };
  static constexpr float SPEED = 0.35f;
  static constexpr float FADE_SPEED = 0.5f;
  static constexpr float SELECTOR_HOVER_SCALE = 1.1f;
  // The panel's offsets from where the template draws it open.
  static constexpr float OPEN_Y = -1200;
  // The finish button waits this far above where it rests, tucked under the briefcase, and drops to its place.
  static constexpr float FINISH_DROP = 195;
  static constexpr std::string_view TEMPLATE = "Prefabs/HUD";

  ~HUD() override;

  // The live overlay, made from the template when there is none.
  static HUD* Instance();
  static bool Exists();
  static void DestroyIfExists();
  void Destroy();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  const engine::HandlerTable* Handlers() const override;

  // The briefcase.
  void ShowInventory();
  void HideInventory() { HideInventory(true); }
  void HideInventory(bool pSound);
  void ShowStaticInventory();
  void ViewItem();
  void UseItem(bool sound);
  void UseItemWithSound() { UseItem(true); }
  engine::Object* GetInventory() const { return inventory.Get(); }
  void EnableInventoryIcon();
  void DisableInventoryIcon();
  void ClearSelectedItem();
  bool Showing() const { return showing_; }
  bool ShowingLost() const { return showingLost_; }

  // Texts.
  void UpdateMouseText(const std::string& text);
  void CleanCornerText() { UpdateMouseText(""); }
  void DisplayDelayedMessage(const std::string& message);
  void StopMessage();

  // The dialog presenter's state.
  bool IsDialogShowing() const;
  bool IsDialogShouting() const { return IsDialogShowing(); }
  bool IsDialogConverstationShowing() const;

  // The icons.
  void DisableHelp();
  void FadeIcons(int fade);
  void ClickPause();
  void ShowPager();
  void ClickShowPager();
  void SetPagerOn(bool on);
  // The pointer over a VIEW or USE button, and off it: the button by its name.
  void OverEnterSelectorsInventory(const std::string& button);
  void OverExitSelectorsInventory(const std::string& button);
  void ClickSnowMap();
  // Ends the tutorial's mask, wherever it points.
  void EndCircle();
  void ShowFinishMission();
  void HideFinishMission();

  // Pick-ups and the chosen item.
  bool AddItem(const std::string& name) { return AddItem(name, true, true, true, true); }
  bool AddItem(const std::string& name, bool showItem) { return AddItem(name, showItem, true, true, true); }
  bool AddItem(const std::string& name, bool showItem, bool playSound) {
    return AddItem(name, showItem, playSound, true, true);
  }
  bool AddItem(const std::string& name, bool showItem, bool playSound, bool move) {
    return AddItem(name, showItem, playSound, move, true);
  }
  bool AddItem(const std::string& name, bool showItem, bool playSound, bool move, bool withPref);
  void RemoveItem(const std::string& name);
  void MoveItem(const std::string& pName, bool isItem) { MoveItem(pName, isItem, {}, {}); }
  void MoveItem(const std::string& pName, bool isItem, engine::Vec2 pos, engine::Vec2 scale);
  void ShowPickedItem(const std::string& item);
  // Several things taken with one click, as the pick-up of each (point, sound, flight) but on one card: their
  // pictures side by side over the name of `caption`. The number taken; a full briefcase refuses the rest.
  int AddItems(const std::vector<std::string>& names, const std::string& caption);
  void ShowSelectedItem(const std::string& item);
  void HideSelectedItem() { HideSelectedItem(0.25f); }
  void HideSelectedItem(float speed);
  void UnselectItem();
  void CheckPickedItems();

  // The lost mission's red panel.
  void ShowRedPanel();
  void ActivateRedPanel();
  void DoShowContinueText();
  void HideContinueText();
  void HideRedPanel();
  void ClickRedPanel();

  // --- Scene changes and the play timers (HUDFade.cpp) ---

  // A scene change: the screen fades to black over `speed` seconds while `scene` loads behind it, activation held;
  // then the loader bar or an interstitial when due, the new room, and the fade back in over the same time.
  void FadeScene(float speed, std::string_view scene);
  engine::Routine LoadSceneAsync(std::string scene);
  engine::Routine FadeCompleted(float speed);
  void DoFadeOutScene(float speed);
  std::shared_ptr<engine::SceneLoad> syncSceneLoad;
  // The loader bar's fill reaches the end of the bar at this horizontal scale.
  static constexpr float LOADER_FILL_SCALE = 119;

  // The timers: each raises its flag on the game controller when it fires, and goes with the overlay.
  void ArmTimers();  // the four at once, as a new overlay starts them
  void TriggerAdsTimerScenes();
  void SetupAdInterstitialScenes();
  void TriggerAdsTimer();
  void SetupAdInterstitial();
  void CancelAdsTimer();
  void RestartAdsTimer();
  void RestartAdsTimerScenes();
  void TriggerDelayedLoaderScene();
  void SetupAdDelayedLoaderScenes();
  void TriggerMonkeyCode();
  void CancelMonkeyCode();
  void IsUserAMonkey();
  void CancelTimers();

  // Back from the background: the pause opens, unless an advert was showing or a change or a pause is under way.
  void OnNotice(engine::Notice notice) override;

 private:
  engine::Component& Timers();
  engine::Handle<engine::Tween> fadeTween_, fillTween_;
  int fadeChange_ = 0;

 public:
  // --- end of the scene changes' and timers' block ---

  bool processing = false;
  bool movingInventory = false;
  bool showingInventory = false;
  Action selectedAction = Action::USE;
  std::string currentMission;
  // The mission being played is the one with the tutorial.
  bool tutorialMission = false;
  bool pauseDisabled = false;
  bool showingPickedItem = false;
  bool fadingOutSelectedItem = false;
  // A pick-up card waiting for the one on show: what it pictures and the name it reads.
  struct PickedCard {
    std::vector<std::string> items;
    std::string caption;
  };
  std::deque<PickedCard> queuedItems;
  engine::Color POLICE_TEXT_COLOR{250 / 255.0f, 122 / 255.0f, 60 / 255.0f, 1};
  // The tutorial's step; the tutorial itself drives it and the mask.
  int currentCircle = 1;

  engine::Handle<GridManager> gridManager;
  engine::Handle<engine::Object> inventory, blur, buttons, mapIcon, briefcase, briefcaseOpen, viewButton, useButton,
      mouseText, characterText, pagerIcon, pauseIcon, finishMission, pickedItem, redPanel, continuePanel,
      timePassedPanel, fade, circleMask, achievementsBar, dialogPanel;

  // --- The tutorial's spotlight and the overlay's presentations (HUDTutorial.cpp, HUDOverlays.cpp) ---

  // The tutorial of the first mission: its step table, the mask and the moves between steps. A slot's vector is
  // where the slot of that item lies with the briefcase open, in canvas units; it throws without such a slot.
  static const std::map<int, engine::Vec2>& CircleCoordinates();
  CircleMask* Mask() const;
  bool TutorialMaskShowing() const;  // the keys W and Escape are ignored meanwhile
  void SetupCircle(bool init);
  void SetupCircle() { SetupCircle(false); }
  void MoveToNextCircle();
  void SetupCircleDelayed();
  void CombineCircle();
  void ItemReturnCircle();
  void BriefcaseCircle();
  engine::Vec2 SlotVector(std::string_view item);
  const std::map<int, engine::Vec2>& circleCoordinates = CircleCoordinates();

  // The time-passed panel: fades in over 2 s, shows value for 3 s (middleCallback runs once it is opaque), fades
  // out over 2 s, then finalCallback.
  static constexpr float TIME_PASSED_FADE = 2, TIME_PASSED_HOLD = 3;
  void ShowTimePassed(const std::string& value, std::function<void()> middleCallback,
                      std::function<void()> finalCallback);
  void SetTimePassedText(const std::string& t);
  bool showingTimePassed = false;
  // The black bars of a cut scene, slid in from above and below.
  static constexpr float CUT_SCENE_SPEED = 0.7f;
  void ShowCutScene();
  void HideCutScene();
  bool showingCutScene = false;
  // The achievement bar: slides down, stays 5 s, slides back.
  static constexpr float ACHIEVEMENT_SPEED = 0.35f, ACHIEVEMENT_STAY = 5;
  void ShowAchievement(const Achievements& achievement);
  void HideAchievement();
  // The map of a mission that has one, opened by M or the map icon while the briefcase holds it.
  void OpenMissionMap();
  void ActivateSnowMap();
  void DeactivateSnowMap();
  // The pager icon's blink for a new hint or an idle player: 2 s, ending lit; with the pager's tone when asked.
  void PagerIconEffect(bool addVibration);
  bool animatingHint = false;
  engine::Handle<engine::Tween> pagerSequence;

 private:
  engine::Object* CutSceneBars() const;

 public:
  // --- end of the tutorial's and the presentations' block ---

 private:
  engine::Routine Hide();
  engine::Routine ShowContinueText();
  void SetSelector(Action action);
  void FinishClosing();
  bool MaskShowing() const;
  bool ModalOpen() const;
  static void PlayClip(Clip clip);
  GridManager* Grid();
  void SetPicture(engine::Object& image, const std::string& item);
  void ShowPickedCard(PickedCard card);
  void PlayBanner(const PickedCard& card);
  void NextQueued();
  engine::Object* Child(std::string_view path) const;

  bool showing_ = false;
  bool showingLost_ = false;
  bool duplicate_ = false;
  float inventoryOpenY_ = 0;
  engine::Vec2 finishShown_{};
  engine::Handle<engine::Tween> message_, seqPickedItems_;
  engine::RoutineHandle redPanelRoutine_;
};

}  // namespace game
