/*
 * Runs two puzzles in a row. ClickBook collects the pulled books and DestroyBook judges them when
 * each flight ends; the right set slides the bookcase away and bares two keyholes. Each keyhole
 * then takes its rosary and turns on a click, and CheckForSecretDoor opens the way at the statue
 * once both are turned. After the win the same clicks turn the holes back and return the rosaries.
 * Both keyholes share their code through the Keyhole records.
 */
#include "missions/church/ChurchLibraryManager.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/Tween.h"
#include "engine/World.h"
#include "game/inventory/GridItem.h"
#include "game/inventory/ItemPicture.h"
#include "game/room/Interactable.h"
#include "game/scene/LoadScene.h"
#include "missions/church/ChurchSteps.h"

namespace missions::church {

namespace Sound = game::Sound;
namespace Tools = game::Tools;
using Items = ChurchItems;

namespace {

constexpr std::string_view kBookcase = "LibraryBkg";
constexpr std::string_view kFlyingBook = "Book";
constexpr std::string_view kNumber = "Number";
constexpr std::string_view kAtlas = "Sprites/Church/LibraryElements";
// One template per shelf, picked by shelf number less one.
constexpr std::array<std::string_view, 4> kBookTemplates = {
    "Prefabs/Church/LibraryBook1",
    "Prefabs/Church/LibraryBook2",
    "Prefabs/Church/LibraryBook3",
    "Prefabs/Church/LibraryBook4",
};
// The flying book is drawn a little below the one pulled, and in front of the whole bookcase.
constexpr float kBookDrop = 12;
constexpr int kBookOrder = 3;
constexpr float kNumberSize = 120;
constexpr int kBookZones = 50;
constexpr std::string_view kSpotLeft = "SpotLeft";
constexpr std::string_view kSpotRight = "SpotRight";

// One of the two keyholes, with the rosary that fits it.
struct Keyhole {
  // The two flags are separate: used means the rosary is in, rotated means the hole is turned. The
  // mechanism is both the hotspot for the rosary and the place where the hole objects are switched
  // on.
  std::string_view rosary;
  std::string_view used;
  std::string_view rotated;
  std::string_view hole;
  std::string_view holeRotated;
  std::string_view rosaryRotated;
  std::string_view mechanism;
  game::Clip insert;
};

constexpr Keyhole kLeft{Items::ROSARY_GREEN,
                        PREFS_CHURCH_ROSARY_GREEN_USED,
                        PREFS_CHURCH_ROSARY_GREEN_ROTATED,
                        "HoleLeft",
                        "HoleLeftRotated",
                        "RosaryGreenRotated",
                        "MechanismLeft",
                        Sound::switch1};
constexpr Keyhole kRight{Items::ROSARY_RED,
                         PREFS_CHURCH_ROSARY_RED_USED,
                         PREFS_CHURCH_ROSARY_RED_ROTATED,
                         "HoleRight",
                         "HoleRightRotated",
                         "RosaryRedRotated",
                         "MechanismRight",
                         Sound::switch2};

void BookZonesOff() {
  for (int k = 1; k <= kBookZones; ++k) Tools::SetObjectInactive("SpotBook" + std::to_string(k));
}

// After the win the way down is shut again from here, but only once the tomb below is closed and its rope is off.
bool ReturnPhase() {
  return Won() && !Is(PREFS_CHURCH_CATACOMB_OPEN) && !Is(PREFS_CHURCH_ROPE_USED);
}

// With the hole unturned its rotated object goes inactive, and the rosary is hidden too unless it
// has been put in.
void RestoreKeyhole(const Keyhole& hole) {
  const bool rotated = Is(hole.rotated);
  Tools::SetObjectInactive(rotated ? hole.hole : hole.holeRotated);
  if (!Is(hole.used)) Hide(rotated ? hole.rosaryRotated : hole.rosary);
}

// Leaves the rosary in the hole; the caller clears the flag for the opened catacomb.
void TurnBack(const Keyhole& hole) {
  Tools::SetObjectInactive(hole.holeRotated);
  Tools::SetObjectActive(hole.hole, hole.mechanism);
  Set(hole.rotated, false);
  Controller().PlaySound(Sound::woodGentle);
}

}  // namespace

namespace {

void ClickHole(ChurchLibraryManager& room, const Keyhole& hole) {
  if (ReturnPhase()) {
    // Turned back before the rosary is taken, because the fade below works on the unturned
    // picture.
    if (Is(hole.rotated)) TurnBack(hole);
    if (Is(hole.used)) {
      room.PickUp(hole.rosary);
      FadeOut(hole.rosary);
      Set(hole.used, false);
    }
    return Set(PREFS_CHURCH_STATUE_CATACOMB_OPENED, false);
  }
  if (!Is(hole.used)) return room.Shout("library.needs.key");
  if (Is(hole.rotated)) {
    TurnBack(hole);
    return Set(PREFS_CHURCH_STATUE_CATACOMB_OPENED, false);
  }
  Tools::SetObjectInactive(hole.hole);
  Tools::SetObjectActive(hole.holeRotated, hole.mechanism);
  // Has to come before CheckForSecretDoor, which reads the rotated flags of both holes.
  Earn(hole.rotated, 1);
  room.CheckForSecretDoor();
  Controller().PlaySound(Sound::woodGentle);
}

}  // namespace

LOOSE_ENDS_HANDLERS(ChurchLibraryManager, game::BaseManager, ClickBook, DestroyBook, ClickHoleLeft, ClickHoleRight,
                    CombineRosaryGreen, CombineRosaryRed, CheckForSecretDoor, Exit)

std::string ChurchLibraryManager::Entry(std::string_view book) {
  // Turns a scene name into shelf and position without leading zeros: "Book207" gives shelf 2 and
  // position 7, so "27", and "Book112" gives "112". A name without the prefix, with fewer than two
  // or more than three characters after it, or with anything but digits there gives an empty text.
  constexpr std::string_view prefix = "Book";
  if (!book.starts_with(prefix)) return {};
  const std::string_view digits = book.substr(prefix.size());
  if (digits.size() < 2 || digits.size() > 3) return {};
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
    return {};
  const int shelf = digits[0] - '0';
  int position = 0;
  for (const char c : digits.substr(1)) position = position * 10 + (c - '0');
  return std::to_string(shelf) + std::to_string(position);
}

void ChurchLibraryManager::OnCreate() {
  // RestoreSceneState needs this handle to put a moved bookcase in place; without it the case
  // would stay where the scene has it.
  libraryBkg_ = GetWorld().SceneRoot().FindDeep(kBookcase);
  BaseManager::OnCreate();
}

void ChurchLibraryManager::RestoreSceneState() {
  RestoreKeyhole(kLeft);
  RestoreKeyhole(kRight);
  if (Is(PREFS_CHURCH_LIBRARY_MOVED)) {
    if (engine::Object* bookcase = libraryBkg_.Get()) {
      const engine::Vec2 at = bookcase->WorldPosition();
      bookcase->SetWorldPosition({MOVED_X, at.y});
    }
    BookZonesOff();
  } else {
    Tools::SetObjectInactive(kSpotLeft);
    Tools::SetObjectInactive(kSpotRight);
  }
  // A rosary named here goes straight into its own keyhole, after the holes have been restored.
  // The name is then cleared so that it is not used again.
  if (itemName == Items::ROSARY_GREEN) CombineRosaryGreen();
  if (itemName == Items::ROSARY_RED) CombineRosaryRed();
  itemName.clear();
}

void ChurchLibraryManager::OnEnd() {
  StopSound(Sound::machineEngine);
}

std::string_view ChurchLibraryManager::Sequence() const {
  if (sliding_) return "the bookcase sliding";
  if (clicking_) return "a book pulled out";
  return {};
}

void ChurchLibraryManager::ClickBook(const std::string& book) {
  if (Is(PREFS_CHURCH_LIBRARY_MOVED)) return Shout("library.already.moved");
  // One book at a time, and none once the right set has started the bookcase.
  if (clicking_ || moving_) return;
  const std::string entry = Entry(book);
  engine::Object* pulled = GetWorld().SceneRoot().FindDeep(book);
  // An unknown name is dropped before clicking_ is raised, since no DestroyBook would follow to
  // lower it.
  if (entry.empty() || !pulled) return;
  clicking_ = true;

  // Before the machine has shown the way, a first try is stopped at its fourth book, and then none is pulled.
  const bool warned = Is(PREFS_CHURCH_BOOK_PUZZLE_WARN);
  const bool armed = Is(PREFS_CHURCH_MACHINE_ARMED);
  // With three books taken and no machine armed, the fourth click stores the warning, empties the
  // answer and pulls nothing. Each early return from here lowers clicking_ itself.
  if (!warned && !armed && answer_.size() == 3) {
    Set(PREFS_CHURCH_BOOK_PUZZLE_WARN);
    answer_.clear();
    clicking_ = false;
    return Shout("library.should.find.combination");
  }
  if (warned && !armed) {
    clicking_ = false;
    return Shout("library.books.all.day");
  }
  answer_.push_back(entry);

  const int shelf = entry[0] - '0';
  // The clamp keeps the index within the four templates: shelf 0 takes the first, shelf 7 the
  // last.
  const std::string_view path = kBookTemplates[static_cast<size_t>(std::clamp(shelf, 1, 4) - 1)];
  engine::Object* parent = GetWorld().SceneRoot().FindDeep(game::SCENE_ELEMENTS);
  // Only the picture depends on this; if it cannot be made, the book still counts.
  if (engine::Object* flying = GetWorld().Instantiate(path, parent)) {
    flyingBook_ = flying;
    flying->SetName(std::string(kFlyingBook));
    const engine::Vec2 at = pulled->WorldPosition();
    flying->SetWorldPosition({at.x, at.y - kBookDrop});
    flying->order = kBookOrder;
    flying->SetActive(true);
    if (engine::Object* number = flying->FindDeep(kNumber))
      game::ShowSheetPicture(*number, kAtlas, "number_" + entry.substr(0, 1) + "_" + entry.substr(1), kNumberSize);
  }
  Controller().PlaySound(Sound::woodGentle);
  // Ends the flight and lets the next book be pulled; the answer is not judged before then.
  Invoke("DestroyBook", BOOK_SECONDS);
}

void ChurchLibraryManager::DestroyBook() {
  if (engine::Object* flying = flyingBook_.Get()) flying->Destroy();
  flyingBook_ = nullptr;
  clicking_ = false;
  // The order of the books does not matter: the count must match and each right book must be among
  // those pulled. Pulling one book twice uses up a place.
  const bool all = answer_.size() == correctAnswer.size() &&
                   std::all_of(correctAnswer.begin(), correctAnswer.end(), [this](const std::string& book) {
                     return std::find(answer_.begin(), answer_.end(), book) != answer_.end();
                   });
  if (all) {
    Controller().PlaySound(Sound::machineEngine);
    moving_ = true;
    if (engine::Object* bookcase = libraryBkg_.Get()) {
      sliding_ = true;
      const engine::Vec2 at = bookcase->WorldPosition();
      GetWorld()
          .GetTweens()
          .Play(engine::MoveWorldTo(*bookcase, {MOVED_X, at.y}, SLIDE_SECONDS))
          .OnComplete([h = engine::Handle<ChurchLibraryManager>(this)] {
            // The slide may finish after the room has gone, so the room is reached through a
            // handle.
            if (ChurchLibraryManager* room = h.Get()) room->sliding_ = false;
          });
    }
    // Stored while the bookcase is still sliding, so leaving now finds it fully moved on return.
    Earn(PREFS_CHURCH_LIBRARY_MOVED, 2);
    Tools::RemoveReturnProgressPref(PREFS_CHURCH_LIBRARY_MOVED);
    BookZonesOff();
    // The keyholes can be used as soon as they are bared.
    Tools::SetObjectActive(kSpotLeft, game::SPOTLIGHTS);
    Tools::SetObjectActive(kSpotRight, game::SPOTLIGHTS);
    return;
  }
  // Four books without success start the answer afresh.
  if (answer_.size() == 4) {
    Shout("library.book.reset");
    answer_.clear();
  }
}

void ChurchLibraryManager::CombineRosaryGreen() {
  // A hole that already holds its rosary refuses, before anything is taken from the briefcase.
  if (Is(kLeft.used)) return Shout("library.rosary.on");
  Take(kLeft.rosary);
  Set(kLeft.used);
  FadeIn(kLeft.rosary, kLeft.hole);
  Controller().PlaySound(kLeft.insert);
}

void ChurchLibraryManager::CombineRosaryRed() {
  if (Is(kRight.used)) return Shout("library.rosary.on");
  Take(kRight.rosary);
  Set(kRight.used);
  FadeIn(kRight.rosary, kRight.hole);
  Controller().PlaySound(kRight.insert);
}

void ChurchLibraryManager::ClickHoleLeft() {
  ClickHole(*this, kLeft);
}

void ChurchLibraryManager::ClickHoleRight() {
  ClickHole(*this, kRight);
}

void ChurchLibraryManager::CheckForSecretDoor() {
  // Stops here if the passage is already open; otherwise both holes must be turned, whichever was
  // turned last.
  if (Is(PREFS_CHURCH_STATUE_CATACOMB_OPENED)) return;
  if (!Is(kLeft.rotated) || !Is(kRight.rotated)) return;
  Set(PREFS_CHURCH_STATUE_OPEN_SECRET_CATACOMBS);
  // The flag above is stored before the change of scene, and the jump to the statue happens only
  // while the opening has not been shown.
  if (!Is(PREFS_CHURCH_STATUE_SECRET_CATACOMB_EFFECT_DONE)) Tools::LoadScene(SCENE_CHURCH_STATUE);
}

void ChurchLibraryManager::Exit() {
  Tools::LoadScene(SCENE_CHURCH_OFFICE);
}

void ChurchLibraryManager::DoCombination(const game::GridItem& item, const game::Interactable& hotspot) {
  const game::CombinationKey pair = GetCombination(item, hotspot);
  // Tries both keyholes for each rosary, so the green one held to the right hole still goes into
  // the left.
  for (const std::string_view mechanism : {kLeft.mechanism, kRight.mechanism}) {
    // Each rosary finds its own keyhole, whichever one it was held to.
    if (pair.Is(Items::ROSARY_GREEN, mechanism)) return CombineRosaryGreen();
    if (pair.Is(Items::ROSARY_RED, mechanism)) return CombineRosaryRed();
  }
  Shout("does.not.work");
}

}  // namespace missions::church
