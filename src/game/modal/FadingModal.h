// The small yes/no modals of the menus (rate, coins, advert countdown): the backdrop darkens to 0.7 and the content
// fades in as one group; closing fades both out, takes no more clicks, and destroys the modal once the backdrop
// has faded. Escape going down closes it.
#pragma once

#include "game/modal/ModalBase.h"

namespace game {

class FadingModal : public ModalBase {
 public:
  void OnFrame() override;
  const engine::HandlerTable* Handlers() const override;

  virtual void Close();
  void Destroy();
  bool Closing() const { return closing_; }

 protected:
  // Raises the modal flag, darkens the backdrop over `backdropSeconds` (0: at once) and fades the content in.
  void Open();
  virtual void SetShowing(bool showing) = 0;
  float backdropSeconds = kBackdropFade;
  // The backdrop's fade on closing, which the destroy waits for even at 0 s; below 0, as backdropSeconds.
  float closingBackdropSeconds = -1;

 private:
  bool closing_ = false;
};

}  // namespace game
