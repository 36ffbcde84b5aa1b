/*
 * Builds lookups of one script's dialog and menu keys, reporting each repeated key on the way,
 * then walks shouts, dialogs and menus and tests the keys they name against those lookups. Faults
 * are appended to the caller's list and none stops the walk, so one call reports them all. The
 * lookups point into the script, which must stay unchanged while they are in use.
 */
#include "TextScriptCheck.h"

#include <map>
#include <set>

namespace bake {

namespace {

// The presenter hides the dialog area after a closing line, opens a menu on a menu line, and hides it after a
// trigger-only line unless that line says close=false. Any other last line leaves the click area over the room.
bool CanEnd(const ScriptLine& last) {
  if (last.close == "true") return true;
  // A spoken line ends a dialog by its own close alone: "Anna: Hello | trigger=Door:Open" fails
  // here although it has a trigger, and adding "| close" lets it pass above.
  if (last.actor) return false;
  if (last.optionDialogKey) return true;
  return last.trigger && last.close != "false";
}

template <typename Records>
std::map<std::string, const Where*> KeysOnce(const Records& records, std::string_view kind,
                                             std::vector<std::string>& errors) {
  std::map<std::string, const Where*> keys;
  for (const auto& record : records) {
    // emplace keeps the first record, so a third use of a key is also reported against the first.
    // The stored pointer stays valid only while records is not resized.
    const auto [first, added] = keys.emplace(record.key, &record.where);
    if (!added) {
      errors.push_back(record.where(std::string(kind) + " \"" + record.key + "\" is already at " + first->second->file +
                                    ":" + std::to_string(first->second->line)));
    }
  }
  return keys;
}

}  // namespace

void CheckScript(const ScriptSource& script, std::vector<std::string>& errors) {
  // Called for its duplicate reports only; no line, dialog or menu refers to a shout by key.
  KeysOnce(script.shouts, "shout", errors);
  const auto dialogs = KeysOnce(script.dialogs, "dialog", errors);
  const auto menus = KeysOnce(script.menus, "menu", errors);
  const auto needDialog = [&](const Where& where, const std::string& key) {
    if (!dialogs.contains(key)) errors.push_back(where("no dialog \"" + key + "\" in mission " + script.mission));
  };
  const auto needMenu = [&](const Where& where, const std::string& key) {
    if (!menus.contains(key)) errors.push_back(where("no menu \"" + key + "\" in mission " + script.mission));
  };

  for (const ScriptShout& shout : script.shouts) {
    if (shout.lines.empty()) errors.push_back(shout.where("shout \"" + shout.key + "\" has no line"));
  }
  for (const ScriptDialog& dialog : script.dialogs) {
    // The empty case comes first because back() on an empty vector is undefined.
    if (dialog.lines.empty()) {
      errors.push_back(dialog.where("dialog \"" + dialog.key + "\" has no line"));
    } else if (!CanEnd(dialog.lines.back())) {
      errors.push_back(dialog.lines.back().where(
          "dialog \"" + dialog.key + "\" cannot end: its last line needs \"| close\", a menu or a trigger"));
    }
    if (dialog.byeKey) needDialog(dialog.where, *dialog.byeKey);
    for (const ScriptLine& line : dialog.lines) {
      if (line.optionDialogKey) needMenu(line.where, *line.optionDialogKey);
    }
  }
  for (const ScriptMenu& menu : script.menus) {
    // The search is case-sensitive and matches anywhere in the key: "goodbye" passes, "Bye" does
    // not. Only a key that passes is then looked up among the dialogs.
    if (!menu.byeKey || menu.byeKey->find("bye") == std::string::npos) {
      errors.push_back(menu.where("menu \"" + menu.key + "\" needs \"| bye=KEY\" with \"bye\" in the key"));
    } else {
      needDialog(menu.where, *menu.byeKey);
    }
    if (menu.parent) needMenu(menu.where, *menu.parent);
    if (menu.choices.empty()) errors.push_back(menu.where("menu \"" + menu.key + "\" has no choice"));
    for (const ScriptChoice& choice : menu.choices) needDialog(choice.where, choice.dialogKey);
  }
}

}  // namespace bake
