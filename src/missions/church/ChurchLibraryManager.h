// The library behind the office: four shelves of books, and behind the bookcase the mechanism with two keyholes.
// Pulling the four books that the light machine points to slides the bookcase aside; the green and the red rosary
// go into the keyholes and, both turned, open the passage under the altar. After the win the rosaries come out
// again the same way, once the tomb below is shut.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "engine/Object.h"
#include "game/room/BaseManager.h"

namespace missions::church {

class ChurchLibraryManager : public game::BaseManager {
 public:
  // The rosary that the player used on the office's mechanism: the library puts it in as it opens.
  static inline std::string itemName;
  // The books that open the bookcase, as shelf and position, in any order.
  static inline const std::vector<std::string> correctAnswer = {"15", "211", "31", "410"};
  // Where the bookcase stands once it has slid aside.
  static constexpr float MOVED_X = -1400;
  static constexpr float SLIDE_SECONDS = 5;
  static constexpr float BOOK_SECONDS = 0.3f;

  void OnCreate() override;
  void RestoreSceneState() override;
  void DoCombination(const game::GridItem& item, const game::Interactable& hotspot) override;
  void OnEnd() override;
  std::string_view Sequence() const override;
  const engine::HandlerTable* Handlers() const override;

  // A tap on the book of that name ("Book" with its shelf and its position).
  void ClickBook(const std::string& book);
  void DestroyBook();
  void ClickHoleLeft();
  void ClickHoleRight();
  void CombineRosaryGreen();
  void CombineRosaryRed();
  void CheckForSecretDoor();
  void Exit();

  // A book's shelf and position, as its name gives them: "Book211" is shelf 2, position 11. Empty for a name
  // that is not a book's.
  static std::string Entry(std::string_view book);

 private:
  engine::Handle<engine::Object> libraryBkg_;
  engine::Handle<engine::Object> flyingBook_;
  std::vector<std::string> answer_;
  bool clicking_ = false;
  // Raised once the bookcase begins to slide, for the rest of the visit; sliding_ only while it moves.
  bool moving_ = false;
  bool sliding_ = false;
};

}  // namespace missions::church
