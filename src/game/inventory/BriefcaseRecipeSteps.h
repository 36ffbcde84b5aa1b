// The recipes' steps as the running game does them: through the overlay, the game controller and the hooks of the
// dialog presenter, the pager and the modals.
#pragma once

#include "game/inventory/RecipeSteps.h"

namespace game {

class BriefcaseRecipeSteps final : public RecipeSteps {
 public:
  using RecipeSteps::Add;
  bool Holds(std::string_view item) override;
  int CountHeld() override;
  void Add(std::string_view item, bool withPoint) override;
  void Remove(std::string_view item) override;
  void Play(Clip clip) override;
  void Say(std::string_view key) override;
  std::string SceneName() override;
  void CloseInventory() override;
  void ClearCornerText() override;
  void EndTutorialMask() override;
  void ShowDialog(std::string_view dialog) override;
  void ShowPagerHint(std::string_view key) override;
  bool ModalShowing(std::string_view modal) override;
  void OpenModal(std::string_view modal, std::string_view argument) override;
};

}  // namespace game
