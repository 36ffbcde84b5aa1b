// What the two sign-in modals share: a sheet with one typed field, Enter for OK and Escape for cancel, and a close
// that destroys the modal at once and takes no more input.
#pragma once

#include "game/modal/ModalBase.h"

namespace frontend {

class EntryModal : public game::ModalBase {
 public:
  void OnFrame() override;

  virtual void PositiveClick() = 0;
  virtual void NegativeClick() = 0;
  void Close();
  bool Closed() const { return closed_; }

 protected:
  // Raises the modal flag and darkens the backdrop.
  void Open();
  // Cancel's click, then the close.
  void Cancel();

 private:
  bool closed_ = false;
};

}  // namespace frontend
