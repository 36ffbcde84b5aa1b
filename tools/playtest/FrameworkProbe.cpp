#include "FrameworkProbe.h"

// The engine alone runs no fades, speech or modals, so there is nothing to wait for or tap away; every question
// about the briefcase, modals, menus and speech stays unanswered until the framework that owns them answers it here.
namespace playtest {

std::string FrameworkProbe::Busy(app::Application&) {
  return {};
}
engine::Object* FrameworkProbe::ToTapAway(app::Application&) {
  return nullptr;
}
engine::Object* FrameworkProbe::MenuWayOut(app::Application&) {
  return nullptr;
}

Answer<bool> FrameworkProbe::BriefcaseOpen(app::Application&) {
  return std::nullopt;
}
Answer<engine::Object*> FrameworkProbe::BriefcaseToggle(app::Application&) {
  return std::nullopt;
}
Answer<engine::Object*> FrameworkProbe::ItemSlot(app::Application&, const std::string&) {
  return std::nullopt;
}
Answer<BriefcaseMode> FrameworkProbe::Mode(app::Application&) {
  return std::nullopt;
}
Answer<engine::Object*> FrameworkProbe::ModeSwitch(app::Application&, BriefcaseMode) {
  return std::nullopt;
}
Answer<std::vector<std::string>> FrameworkProbe::Items(app::Application&) {
  return std::nullopt;
}

Answer<engine::Object*> FrameworkProbe::TopModalClose(app::Application&) {
  return std::nullopt;
}
Answer<engine::Object*> FrameworkProbe::Choice(app::Application&, const std::string&) {
  return std::nullopt;
}
Answer<std::vector<std::string>> FrameworkProbe::ChoicesReaching(app::Application&, const std::string&) {
  return std::nullopt;
}
Answer<engine::Object*> FrameworkProbe::FinishButton(app::Application&) {
  return std::nullopt;
}
Answer<engine::Object*> FrameworkProbe::RetryPanel(app::Application&) {
  return std::nullopt;
}
Answer<engine::Object*> FrameworkProbe::NextContinueStep(app::Application&) {
  return std::nullopt;
}

Answer<bool> FrameworkProbe::PrepareStart(game::Store&, const std::string&) {
  return std::nullopt;
}
Answer<engine::Object*> FrameworkProbe::NextStartStep(app::Application&, const std::string&) {
  return std::nullopt;
}

Answer<std::vector<std::string>> FrameworkProbe::Said(app::Application&) {
  return std::nullopt;
}
Answer<int> FrameworkProbe::LostShowing(app::Application&) {
  return std::nullopt;
}

}  // namespace playtest
