/*
 * Gathers faults and a transcript while a game runs. Logged errors wait in the sink until
 * TakeFaults or NewFaults moves them over; overflowing labels, missing pictures and clips, and
 * unresolved text keys go straight into the fault list. Construction takes over spdlog's default
 * logger and the label overflow report, and destruction gives up both.
 */
#include "FailureWatch.h"

#include "game/text/Texts.h"

#include <mutex>
#include <regex>

#include <fmt/format.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include "Targeting.h"
#include "engine/Label.h"

namespace playtest {

namespace {

// A text that reads like a text key ("keys_pick_up") rather than words: what a lookup that found nothing shows.
bool LooksLikeKey(const std::string& text) {
  // The whole text must match, with at least one dot or underscore between parts: "mission.lost.2"
  // passes, "ok" and "Pick_up" do not.
  static const std::regex key("[a-z][a-z0-9]*([._][a-z0-9]+)+");
  return std::regex_match(text, key);
}

std::string PathOf(const engine::Object& o) {
  return Targeting::PathOf(o);
}

}  // namespace

// Errors become faults; warnings go on to standard error so a person running a script still sees them.
class FailureWatch::LogSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::vector<std::string> errors;

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    const std::string text(msg.payload.data(), msg.payload.size());
    if (msg.level >= spdlog::level::err)
      errors.push_back(text);
    else if (msg.level == spdlog::level::warn)
      fmt::print(stderr, "warning: {}\n", text);
  }
  void flush_() override {}
};

FailureWatch::FailureWatch(std::filesystem::path content)
    : content_(std::move(content)), sink_(std::make_shared<LogSink>()) {
  previousLogger_ = spdlog::default_logger();
  spdlog::set_default_logger(std::make_shared<spdlog::logger>("playtest", sink_));
  engine::Label::SetOverflowReport([this](const engine::Label& label) {
    Fault(fmt::format("the label {} overflowing its box with \"{}\"", PathOf(label.GetObject()), label.Text()));
  });
}

FailureWatch::~FailureWatch() {
  // The callback holds this object's address, so it must be gone before the members are.
  engine::Label::SetOverflowReport(nullptr);
  spdlog::set_default_logger(previousLogger_);
}

void FailureWatch::Fault(std::string what) {
  faults_.push_back(std::move(what));
}

// The disk is asked once per name and the answer kept, even across Relaunched.
bool FailureWatch::ContentExists(const std::string& file) {
  const auto [it, fresh] = exists_.try_emplace(file, false);
  if (fresh) it->second = std::filesystem::exists(content_ / file);
  return it->second;
}

void FailureWatch::AfterFrame(app::Application& game) {
  std::map<const void*, std::string> shown;
  game.World().ForEachActive([&](engine::Object& o) {
    for (const auto& picture : o.pictures) {
      // Only a missing file reaches the insert, which fails for a pair already told.
      if (ContentExists(picture.file) || !reported_.insert({PathOf(o), picture.file}).second) continue;
      Fault(fmt::format("the picture {} of {}, which does not exist", picture.file, PathOf(o)));
    }
    const auto* label = o.Get<engine::Label>();
    // A blank label is left out of the new map, so "Hi", blank, "Hi" gives two transcript lines.
    if (!label || label->Text().empty()) return;
    shown[label] = label->Text();
    const auto before = shown_.find(label);
    if (before != shown_.end() && before->second == label->Text()) return;
    transcript_.push_back(fmt::format("text {}: {}", PathOf(o), label->Text()));
    const game::LocalizationManager* texts = game::Texts::Instance();
    const bool known = texts && texts->HasText(label->Text());
    // A text the game knows is never a fault, even if it looks like a key.
    const bool missing =
        !known && ((!label->Key().empty() && label->Text() == label->Key()) || LooksLikeKey(label->Text()));
    if (missing && reported_.insert({PathOf(o), label->Text()}).second)
      Fault(fmt::format("the text key \"{}\" shown on {} for want of a text", label->Text(), PathOf(o)));
  });
  // Replacing the whole map drops labels that were not active this frame; their text counts as new
  // when they return.
  shown_ = std::move(shown);
}

void FailureWatch::ClipPlayed(const std::string& file) {
  transcript_.push_back(fmt::format("clip {}", file));
  if (!ContentExists(file)) Fault(fmt::format("the clip {}, which does not exist", file));
}

void FailureWatch::Relaunched() {
  shown_.clear();
  reported_.clear();
}

std::vector<std::string> FailureWatch::TakeFaults() {
  for (auto& e : sink_->errors) faults_.push_back("the error \"" + e + "\"");
  sink_->errors.clear();
  // The list is emptied below, so a count left standing would send NewFaults past its end.
  told_ = 0;
  return std::exchange(faults_, {});
}

std::vector<std::string> FailureWatch::NewFaults() {
  for (auto& e : sink_->errors) faults_.push_back("the error \"" + e + "\"");
  sink_->errors.clear();
  // With five faults and three told, this copies the last two and the count becomes five.
  std::vector<std::string> fresh(faults_.begin() + static_cast<std::ptrdiff_t>(told_), faults_.end());
  told_ = faults_.size();
  return fresh;
}

std::vector<std::string> FailureWatch::TakeTranscript() {
  return std::exchange(transcript_, {});
}

}  // namespace playtest
