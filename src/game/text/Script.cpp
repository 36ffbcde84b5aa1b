/*
 * Turns a dialog script's JSON into a Script, checking the shape as it goes. ParseScript makes a
 * short-lived Parser, whose Read walks shouts, dialogs and option menus in turn and hands their
 * lines and choices to the smaller readers. Each reader is given a `where` text that grows on the
 * way down, so Fail can name the exact entry. The first fault ends the reading, and the half-built
 * script is discarded with the exception. Repeated keys are kept, and unknown members are ignored.
 */
#include "game/text/Script.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "game/text/TextFile.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

// Where in the file a fault lies, for the error's message: "shout 3 (\"does.not.work\") line 2".
std::string EntryName(std::string_view kind, std::size_t index, const Json& entry) {
  // Counts from 1 for the reader: index 2 gives "shout 3". This runs before the caller has checked
  // the entry's type, so it must cope with a non-object and with a missing or non-text "@key".
  std::string name = std::string(kind) + " " + std::to_string(index + 1);
  if (entry.is_object() && entry.contains("@key") && entry["@key"].is_string()) {
    name += " (\"" + entry["@key"].get<std::string>() + "\")";
  }
  return name;
}

// A text member: a JSON string as it stands, any other value as its printed text.
std::string TextOf(const Json& value) {
  // Strings go first because dump would put quotes around them. A number 5 becomes "5", and an
  // array or object its compact JSON.
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  if (value.is_null()) return "";
  return value.dump();
}

void ReadText(const Json& object, const char* member, std::optional<std::string>& field) {
  // An absent member leaves the field unset, whereas a null one sets it to an empty text; callers
  // can tell the two apart.
  if (const auto found = object.find(member); found != object.end()) field = TextOf(*found);
}

class Parser {
 public:
  explicit Parser(const std::string& fileName) : fileName_(fileName) {}

  // Being noreturn, it lets ReadBool end in a call to it without a return value. An empty `where`
  // means the fault concerns the whole file.
  [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
    throw TextFileError(fileName_ + ": " + (where.empty() ? "" : where + ": ") + what);
  }

  bool ReadBool(const Json& value, const std::string& where) const {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) {
      std::string text = value.get<std::string>();
      const auto first = text.find_first_not_of(" \t\r\n");
      const auto last = text.find_last_not_of(" \t\r\n");
      // Blanks around the word and its letter case do not matter: " TRUE " reads as true. An empty
      // text, a number or null fails.
      text = first == std::string::npos ? "" : text.substr(first, last - first + 1);
      std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      if (text == "true") return true;
      if (text == "false") return false;
    }
    Fail(where, "\"@forceTime\" is not true or false");
  }

  std::shared_ptr<Line> ReadLine(const Json& object, const std::string& where) const {
    if (!object.is_object()) Fail(where, "a line is not an object");
    auto line = std::make_shared<Line>();
    ReadText(object, "@value", line->value);
    ReadText(object, "@actor", line->actor);
    ReadText(object, "@optionDialogKey", line->optionDialogKey);
    ReadText(object, "@trigger", line->trigger);
    ReadText(object, "@time", line->time);
    ReadText(object, "@close", line->close);
    ReadText(object, "@key", line->key);
    ReadText(object, "@animate", line->animate);
    ReadText(object, "@color", line->color);
    if (const auto found = object.find("@forceTime"); found != object.end()) {
      line->forceTime = ReadBool(*found, where);
    }
    return line;
  }

  std::vector<std::shared_ptr<Line>> ReadLines(const Json& entry, const std::string& where) const {
    const auto found = entry.find("line");
    if (found == entry.end()) Fail(where, "has no \"line\"");
    std::vector<std::shared_ptr<Line>> lines;
    // A lone line may stand without an array and gives a list of one; its errors then carry no
    // line number. An empty array is accepted and gives an entry without lines.
    if (!found->is_array()) {
      lines.push_back(ReadLine(*found, where));
      return lines;
    }
    for (std::size_t i = 0; i < found->size(); ++i) {
      lines.push_back(ReadLine((*found)[i], where + " line " + std::to_string(i + 1)));
    }
    return lines;
  }

  OptionDialog ReadOptionDialog(const Json& entry, const std::string& where) const {
    if (!entry.is_object()) Fail(where, "is not an object");
    OptionDialog menu;
    ReadText(entry, "@key", menu.key);
    ReadText(entry, "@byeKey", menu.byeKey);
    ReadText(entry, "@parent", menu.parent);
    const auto choices = entry.find("optionLine");
    if (choices == entry.end()) Fail(where, "has no \"optionLine\"");
    // Unlike "line", a single choice must still be wrapped in an array.
    if (!choices->is_array()) Fail(where, "\"optionLine\" is not an array");
    for (std::size_t i = 0; i < choices->size(); ++i) {
      const Json& choice = (*choices)[i];
      if (!choice.is_object()) Fail(where + " choice " + std::to_string(i + 1), "is not an object");
      auto option = std::make_shared<OptionLine>();
      ReadText(choice, "@dialogKey", option->dialogKey);
      ReadText(choice, "@value", option->value);
      // Without "@loop" the option keeps its initial "false".
      if (const auto loop = choice.find("@loop"); loop != choice.end()) option->loop = TextOf(*loop);
      menu.optionLines.push_back(std::move(option));
    }
    return menu;
  }

  Script Read(std::string_view text) const {
    Json root;
    try {
      root = Json::parse(text);
    } catch (const Json::exception& error) {  // a number too large for a double, too
      // Only parsing needs this catch, which turns the library's exception into the TextFileError
      // that callers expect. The readers check a value's type before converting it.
      Fail("", std::string("not JSON: ") + error.what());
    }
    if (!root.is_object()) Fail("", "the text is not a JSON object");
    Script script;
    const auto shouts = root.find("shout");
    // "shout" is the one required list; a script without "dialog" or "optionDialog" is accepted
    // and leaves those lists empty.
    if (shouts == root.end() || !shouts->is_array()) Fail("", "\"shout\" is absent or not an array");
    for (std::size_t i = 0; i < shouts->size(); ++i) {
      const Json& entry = (*shouts)[i];
      const std::string where = EntryName("shout", i, entry);
      if (!entry.is_object()) Fail(where, "is not an object");
      // The reference is good only until the next emplace_back may move the vector, so the record
      // is filled within this pass.
      Shout& shout = script.shouts.emplace_back();
      ReadText(entry, "@key", shout.key);
      shout.lines = ReadLines(entry, where);
    }
    if (const auto dialogs = root.find("dialog"); dialogs != root.end()) {
      if (!dialogs->is_array()) Fail("", "\"dialog\" is not an array");
      for (std::size_t i = 0; i < dialogs->size(); ++i) {
        const Json& entry = (*dialogs)[i];
        const std::string where = EntryName("dialog", i, entry);
        if (!entry.is_object()) Fail(where, "is not an object");
        Dialog& dialog = script.dialogs.emplace_back();
        ReadText(entry, "@key", dialog.key);
        ReadText(entry, "@method", dialog.method);
        ReadText(entry, "@inputs", dialog.inputs);
        ReadText(entry, "@onSubmit", dialog.onSubmit);
        ReadText(entry, "@color", dialog.color);
        ReadText(entry, "@byeKey", dialog.byeKey);
        dialog.lines = ReadLines(entry, where);
      }
    }
    if (const auto menus = root.find("optionDialog"); menus != root.end()) {
      if (!menus->is_array()) {
        // A single menu may stand without an array and is named "optionDialog 1" in errors. Any
        // other non-array value is refused by ReadOptionDialog.
        script.optionDialogs.push_back(ReadOptionDialog(*menus, EntryName("optionDialog", 0, *menus)));
      } else {
        for (std::size_t i = 0; i < menus->size(); ++i) {
          script.optionDialogs.push_back(ReadOptionDialog((*menus)[i], EntryName("optionDialog", i, (*menus)[i])));
        }
      }
    }
    return script;
  }

 private:
  // Only a reference: the caller's string must outlive the Parser, as it does in ParseScript,
  // where the Parser ends with the statement.
  const std::string& fileName_;
};

}  // namespace

Script ParseScript(std::string_view text, const std::string& fileName) {
  return Parser(fileName).Read(text);
}

}  // namespace game
