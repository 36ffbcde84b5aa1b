/*
 * Fills two tables of callbacks with small functions that capture nothing and look up their target
 * anew at each call. The entries can therefore be installed before a game or an overlay exists and
 * keep working when either is replaced. When the presenter or the overlay is absent, its actions
 * do nothing and its queries answer false.
 */
#include "game/dialog/SpeechHooks.h"

#include "engine/World.h"
#include "game/Game.h"
#include "game/dialog/DialogController.h"
#include "game/dialog/DialogHooks.h"
#include "game/hint/HintOffer.h"
#include "game/hint/Pager.h"
#include "game/text/Texts.h"

// After the script's records: the overlay's hooks declare a function named like the shout record.
#include "game/hud/HUD.h"
#include "game/hud/HudHooks.h"

namespace game {

namespace {

// The overlay's presenter, when an overlay is up.
DialogController* Presenter() {
  return Game::Exists() ? Game::Current().World().FindComponent<DialogController>() : nullptr;
}

HUD* Overlay() {
  return HUD::Exists() ? HUD::Instance() : nullptr;
}

void ShowPager(const std::string& content, bool isKey) {
  engine::Object* made = Game::Current().World().Instantiate(Pager::TEMPLATE);
  // The first argument makes a single click close the pager instead of stepping through the
  // tutorial's pages.
  if (Pager* pager = made ? made->Get<Pager>() : nullptr) pager->Show(true, isKey, content);
}

}  // namespace

void InstallSpeechHooks() {
  HudHooks& hud = Hooks();
  hud.shout = [](std::string_view key) {
    if (DialogController* p = Presenter()) p->Shout(std::string(key));
  };
  hud.showDialog = [](std::string_view key) {
    if (DialogController* p = Presenter()) p->ShowDialog(std::string(key));
  };
  hud.hideDialog = [] {
    if (DialogController* p = Presenter()) p->HideDialog();
  };
  hud.clickEmpty = [] {
    if (DialogController* p = Presenter()) p->ClickEmpty();
  };
  hud.showingOptions = [] {
    const DialogController* p = Presenter();
    return p && p->ShowingOptions;
  };
  hud.showingDialog = [] {
    const DialogController* p = Presenter();
    return p && p->ShowingDialog;
  };
  hud.showingDialogOnly = [] {
    const DialogController* p = Presenter();
    return p && p->ShowingDialogOnly;
  };
  hud.text = [](std::string_view key) { return Tools::GetString(key); };
  hud.shoutLine = [](std::string_view key) -> std::optional<std::string> {
    LocalizationManager* store = Texts::Get();
    // The struct keyword selects the record, because a function of the same name hides it in plain
    // use.
    const struct Shout* shout = store ? store->GetShout(std::string(key)) : nullptr;
    // Only the first line of a shout is used; no store, no record, no lines or a line without a
    // value all give an empty optional.
    if (!shout || shout->lines.empty() || !shout->lines.front()->value) return std::nullopt;
    return shout->lines.front()->value;
  };
  // The offer is built anew for each request, so it takes the mission that is current at that
  // moment.
  hud.showAdsModal = [](bool fromIcon) { HintOffer().ShowAdsModal(fromIcon); };
  hud.showPagerText = [](std::string_view text) { ShowPager(std::string(text), false); };
  hud.showPagerKey = [](std::string_view key) { ShowPager(std::string(key), true); };
  hud.closePager = [] {
    // Found by the name that Pager::OnCreate gives its object, so renaming it there breaks this
    // lookup.
    engine::Object* open = Game::Exists() ? Game::Current().World().Find("Pager") : nullptr;
    if (Pager* pager = open ? open->Get<Pager>() : nullptr) pager->Close();
  };

  DialogHooks& speech = dialogHooks();
  speech.updateMouseText = [](const std::string& text) {
    if (HUD* o = Overlay()) o->UpdateMouseText(text);
  };
  speech.showingInventory = [] {
    const HUD* o = Overlay();
    return o && o->showingInventory;
  };
  speech.stopPagerBlink = [] {
    if (HUD* o = Overlay()) o->SetPagerOn(false);
  };
}

}  // namespace game
