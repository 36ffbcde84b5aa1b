// The fax of loose ends: a sheet that slides out of the machine on the briefing's desk with the mission's report,
// a transmission number and a smudged date. A tap on the machine prints it again; the close button or the backdrop
// puts it away.
#pragma once

#include <string>

#include "engine/Component.h"

namespace frontend {

class ModalFax : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/Common/ModalFax";

  void OnCreate() override;
  const engine::HandlerTable* Handlers() const override;

  void Show();
  void SetBody(const std::string& text);
  void SetTitle(const std::string& text);
  void SetDate(const std::string& mission);
  void Close();
  void StartAudio(const std::string& clip);
  void DoStartAudio();
  void GenerateRandomCodeNumber();
  // 25 digits in groups of 2, 4, 2, 1, 3, 1, 7, 2 and 3: 33 characters.
  static std::string RandomCodeNumber(engine::World& world);

 private:
  void SetLabel(const char* object, const std::string& text);
  std::string clip_;
  bool closing_ = false;
};

}  // namespace frontend
