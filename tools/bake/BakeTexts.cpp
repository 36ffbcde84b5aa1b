// bake texts: merges the hand-written text sources of each language into the files the game reads, one text table
// per language and one dialog script per mission and language. Nothing is written unless every source is sound.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "Commands.h"
#include "ReadAll.h"
#include "TextLanguageCheck.h"
#include "TextScriptCheck.h"
#include "TextSource.h"
#include "game/text/Languages.h"

namespace bake {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Joins the parts of a mission that is spread over several files, keeping the order in which the
// files were given.
void Append(ScriptSource& into, ScriptSource&& from) {
  into.mission = from.mission;
  std::ranges::move(from.shouts, std::back_inserter(into.shouts));
  std::ranges::move(from.dialogs, std::back_inserter(into.dialogs));
  std::ranges::move(from.menus, std::back_inserter(into.menus));
}

void CheckTable(const std::vector<TableEntry>& table, std::vector<std::string>& errors) {
  std::map<std::string, const Where*> keys;
  for (const TableEntry& entry : table) {
    // emplace keeps the first place when a key repeats, so a third copy is also reported against
    // the first. The pointers lead into the table, which must not change during the loop.
    const auto [first, added] = keys.emplace(entry.key, &entry.where);
    if (!added) {
      errors.push_back(entry.where("\"" + entry.key + "\" is already at " + first->second->file + ":" +
                                   std::to_string(first->second->line)));
    }
  }
}

Json TableJson(const std::vector<TableEntry>& table) {
  Json items = Json::array();
  // An array of pairs, so the entries keep the order of the sources.
  for (const TableEntry& entry : table) items.push_back({{"key", entry.key}, {"value", entry.value}});
  return {{"items", std::move(items)}};
}

// The JSON type keeps members in the order they are added, so the order of these calls is the
// order in the file. A value that was not given leaves its member out, while an empty one is
// written.
Json LineJson(const ScriptLine& line) {
  Json json = Json::object();
  const auto put = [&json](const char* member, const std::optional<std::string>& value) {
    if (value) json[member] = *value;
  };
  put("@actor", line.actor);
  put("@value", line.value);
  put("@optionDialogKey", line.optionDialogKey);
  put("@trigger", line.trigger);
  // Not a field of its own in the source: a line with a time gets this flag as well.
  if (line.time) json["@forceTime"] = true;
  put("@time", line.time);
  put("@close", line.close);
  put("@key", line.key);
  put("@animate", line.animate);
  put("@color", line.color);
  return json;
}

Json LinesJson(const std::vector<ScriptLine>& lines) {
  Json json = Json::array();
  for (const ScriptLine& line : lines) json.push_back(LineJson(line));
  return json;
}

// The "shout" list is written even when empty, but "dialog" and "optionDialog" appear only if
// there are any.
Json ScriptJson(const ScriptSource& script) {
  Json shouts = Json::array();
  for (const ScriptShout& shout : script.shouts)
    shouts.push_back({{"@key", shout.key}, {"line", LinesJson(shout.lines)}});
  Json root = {{"shout", std::move(shouts)}};
  if (!script.dialogs.empty()) {
    // This reference points into root, whose members may move when another is added, so it must
    // not be used once the next section starts.
    Json& dialogs = root["dialog"] = Json::array();
    for (const ScriptDialog& dialog : script.dialogs) {
      Json json = {{"@key", dialog.key}};
      const auto put = [&json](const char* member, const std::optional<std::string>& value) {
        if (value) json[member] = *value;
      };
      put("@color", dialog.color);
      put("@method", dialog.method);
      put("@inputs", dialog.inputs);
      put("@onSubmit", dialog.onSubmit);
      put("@byeKey", dialog.byeKey);
      json["line"] = LinesJson(dialog.lines);
      dialogs.push_back(std::move(json));
    }
  }
  if (!script.menus.empty()) {
    Json& menus = root["optionDialog"] = Json::array();
    for (const ScriptMenu& menu : script.menus) {
      // Unlike a dialog, a menu without a bye key still gets the member, as an empty string.
      Json json = {{"@key", menu.key}, {"@byeKey", menu.byeKey.value_or("")}};
      if (menu.parent) json["@parent"] = *menu.parent;
      Json& choices = json["optionLine"] = Json::array();
      for (const ScriptChoice& choice : menu.choices) {
        Json line = {{"@dialogKey", choice.dialogKey}, {"@value", choice.value}};
        if (choice.loop) line["@loop"] = *choice.loop;
        choices.push_back(std::move(line));
      }
      menus.push_back(std::move(json));
    }
  }
  return root;
}

// Written with the byte-order mark that every text file begins with; an unchanged file is left alone.
bool Write(const fs::path& path, const Json& json) {
  const std::string text = "\xEF\xBB\xBF" + json.dump(2) + "\n";
  // The comparison covers the mark and the final line end too. A file that can't be read compares
  // as different and is written.
  if (ReadAll(path) == text) return true;
  std::error_code error;
  // The error is not looked at here: if the folder can't be made, opening the file fails and is
  // reported below.
  fs::create_directories(path.parent_path(), error);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Closed before the test, because buffered text may fail to reach the disk only at this point.
  out.close();
  if (!out) std::fprintf(stderr, "%s: cannot be written\n", path.string().c_str());
  return static_cast<bool>(out);
}

// The name over a speaker's lines is a text of the language's tables, so that a player never reads a bare actor id.
void CheckActorsNamed(const LanguageSources& sources, std::vector<std::string>& errors) {
  std::set<std::string> keys;
  for (const TableEntry& entry : sources.table) keys.insert(entry.key);
  for (const auto& [mission, script] : sources.scripts) {
    for (const ScriptDialog& dialog : script.dialogs) {
      for (const ScriptLine& line : dialog.lines) {
        // Lines without an actor and those of "You" need no name. Only dialogs are looked at, not
        // shouts.
        if (!line.actor || *line.actor == "You" || keys.contains(*line.actor)) continue;
        errors.push_back(line.where("the actor \"" + *line.actor + "\" has no name in this language's tables"));
        keys.insert(*line.actor);  // once per actor is enough to find it
      }
    }
  }
}

}  // namespace

// Reads and merges all sources, checks them together, and writes only if no check found a fault.
// Faults are collected instead of ending the run, so one run shows them all. It returns 2 for
// wrong usage and 1 for faults or a failed write.
int BakeTexts(std::span<const std::string> args) {
  // The build always requires every language; without the flag a language still being written may leave keys out.
  const bool requireAll = !args.empty() && args[0] == "--all-languages";
  if (requireAll) args = args.subspan(1);
  std::vector<std::string> errors;
  AwaitingTranslation awaiting;
  // Looked for after the first flag has been cut off, so when both are given they must come in
  // this order.
  if (args.size() >= 2 && args[0] == "--awaiting-translation") {
    ReadAwaitingTranslation(args[1], awaiting, errors);
    args = args.subspan(2);
  }
  if (args.size() < 2) {
    std::fprintf(stderr,
                 "usage: bake texts [--all-languages] [--awaiting-translation LIST] CONTENT_DIR "
                 "SOURCE.table|SOURCE.script...\n");
    return 2;
  }
  const fs::path contentDir = args[0];
  std::map<std::string, LanguageSources> languages;
  for (const std::string& source : args.subspan(1)) {
    const fs::path path = source;
    // The language is the name of the folder that holds the source: "texts/de/menu.table" belongs
    // to "de".
    const std::string code = path.parent_path().filename().string();
    const std::optional<std::string> text = ReadAll(path);
    if (!text) {
      errors.push_back(source + ":1: cannot be read");
    } else if (!game::FindLanguage(code)) {
      errors.push_back(source + ":1: lies in \"" + code + "/\", which is not one of the 13 language codes");
    } else if (path.extension() == ".table") {
      std::ranges::move(ParseTableSource(source, *text, errors), std::back_inserter(languages[code].table));
    } else if (path.extension() == ".script") {
      ScriptSource script = ParseScriptSource(source, *text, errors);
      // A script without a mission has no place to be merged into and is left out. The move is
      // only a cast until Append runs, so the mission can still serve as the key.
      if (!script.mission.empty()) Append(languages[code].scripts[script.mission], std::move(script));
    } else {
      errors.push_back(source + ":1: a text source ends in \".table\" or \".script\"");
    }
  }
  // Runs after all files are merged, so a key repeated in two files of one language is found.
  for (const auto& [code, sources] : languages) {
    CheckTable(sources.table, errors);
    for (const auto& [mission, script] : sources.scripts) CheckScript(script, errors);
    CheckActorsNamed(sources, errors);
  }
  // Creates an empty entry if there are no English sources, so the checks below still have
  // something to compare with.
  const LanguageSources& english = languages[std::string(game::kDefaultLanguage)];
  CheckEnglish(english, errors);
  for (const game::Language& language : game::kLanguages) {
    if (language.code == game::kDefaultLanguage) continue;
    const std::string code(language.code);
    const auto found = languages.find(code);
    // A language without any source is checked as an empty one, so it is not silently skipped.
    CheckTranslation(code, english, found == languages.end() ? LanguageSources{} : found->second, requireAll, awaiting,
                     errors);
  }
  if (!errors.empty()) {
    for (const std::string& error : errors) std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  bool written = true;
  for (const auto& [code, sources] : languages) {
    const fs::path folder = contentDir / "texts" / code;
    // Also keeps an entry that was only created by a lookup from producing an empty table file.
    if (!sources.table.empty())
      written &= Write(folder / ("localizedText_" + code + ".json"), TableJson(sources.table));
    for (const auto& [mission, script] : sources.scripts) {
      // The right side runs even after an earlier failure, so the remaining files are still
      // written and each failure is reported.
      written &= Write(folder / (*game::MissionFileName(mission) + "_dialogs_" + code + ".json"), ScriptJson(script));
    }
  }
  return written ? 0 : 1;
}

}  // namespace bake
