/*
 * Compares a translation with English and adds a message to errors for each fault it finds.
 * CheckTranslation sends the table and then each mission's shouts, dialogs and menus through one
 * Comparison, whose Records pairs them by key, checks the fingerprint with Stamp and the structure
 * with Shape or the placeholders alone. The count of missing texts runs on across those calls, so
 * Finish must come last. ReadAwaitingTranslation fills the list of English sources and keys that
 * may still lack a translation, and CheckEnglish makes sure that the originals carry no
 * fingerprint.
 */
#include "TextLanguageCheck.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <type_traits>

#include "TextFingerprint.h"

namespace bake {

namespace {

// So that a language without any texts does not bury every other message.
constexpr int kMissingShown = 12;

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

std::string Count(size_t n, const char* what) {
  return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

// Tells an absent value from an empty one, which shows as a pair of quotes.
std::string Shown(const std::optional<std::string>& value) {
  return value ? Quoted(*value) : std::string("nothing");
}

// "{0}" and "{1}" as a sorted list, doubled braces left out.
std::string Placeholders(const std::optional<std::string>& text) {
  std::vector<std::string> found;
  if (text) {
    for (size_t i = 0; i < text->size(); ++i) {
      const char c = (*text)[i];
      // A doubled brace stands for a literal one, so both characters are skipped: "{{0}}" holds no
      // placeholder, "{{{0}}}" holds {0}.
      if ((c == '{' || c == '}') && i + 1 < text->size() && (*text)[i + 1] == c) {
        ++i;
      } else if (c == '{') {
        const size_t end = text->find('}', i);
        // An unclosed brace ends the search, but the placeholders found before it still count.
        if (end == std::string::npos) break;
        found.push_back(text->substr(i, end - i + 1));
        i = end;
      }
    }
  }
  // Sorted because word order differs between languages: "{1} of {0}" matches "{0}: {1}". Repeats
  // stay in the list, so using {0} twice does not match using it once.
  std::ranges::sort(found);
  std::string list;
  for (const std::string& p : found) list += (list.empty() ? "" : " ") + p;
  return list.empty() ? "none" : list;
}

// Holds references to the code and the error list, so both must outlive it.
class Comparison {
 public:
  Comparison(const std::string& code, std::vector<std::string>& errors) : code_(code), errors_(errors) {}

  // A translated record against its English one: its fingerprint first, then its shape.
  template <typename Record>
  void Stamp(const Record& translated, const Record& english, std::string_view kind) {
    // Computed from English as it stands now, while translated.from was written when the
    // translation was last stamped. Any English change that alters the fingerprint is reported
    // until the file is stamped again; edits to the translation alone do not matter here.
    const std::string now = Fingerprint(english);
    if (!translated.from) {
      Fail(translated.where, kind, translated.key,
           "has no fingerprint of its English; once the text is checked, run: bake stamp-texts " +
               translated.where.file);
    } else if (*translated.from != now) {
      Fail(translated.where, kind, translated.key,
           "was made from an older English text (" + *translated.from + "); English is now " + now + " at " +
               english.where.file + ":" + std::to_string(english.where.line) +
               ": check the translation against it, then run: bake stamp-texts " + translated.where.file);
    }
  }

  // Absent and empty count as different, since the optionals themselves are compared.
  void Same(const Where& where, std::string_view what, const std::optional<std::string>& translated,
            const std::optional<std::string>& english) {
    if (translated != english) {
      errors_.push_back(where(code_ + ": " + std::string(what) + " is " + Shown(translated) + " where English has " +
                              Shown(english)));
    }
  }

  void SamePlaceholders(const Where& where, const std::optional<std::string>& translated,
                        const std::optional<std::string>& english) {
    const std::string mine = Placeholders(translated), theirs = Placeholders(english);
    if (mine != theirs) {
      errors_.push_back(where(code_ + ": the placeholders are " + mine + " where English has " + theirs));
    }
  }

  void Lines(const Where& where, const std::vector<ScriptLine>& translated, const std::vector<ScriptLine>& english) {
    if (translated.size() != english.size()) {
      errors_.push_back(where(code_ + ": " + Count(translated.size(), "line") + " where English has " +
                              std::to_string(english.size())));
      // Lines are paired by index, so after one inserted line all the later pairs would be off and
      // bury the real fault.
      return;
    }
    for (size_t i = 0; i < english.size(); ++i) {
      const ScriptLine& mine = translated[i];
      const ScriptLine& theirs = english[i];
      // These fields must equal English exactly; only the text may differ, and it is checked below
      // for its placeholders.
      Same(mine.where, "the actor", mine.actor, theirs.actor);
      Same(mine.where, "the menu it opens", mine.optionDialogKey, theirs.optionDialogKey);
      Same(mine.where, "the trigger", mine.trigger, theirs.trigger);
      Same(mine.where, "\"time\"", mine.time, theirs.time);
      Same(mine.where, "\"close\"", mine.close, theirs.close);
      Same(mine.where, "\"key\"", mine.key, theirs.key);
      Same(mine.where, "\"animate\"", mine.animate, theirs.animate);
      Same(mine.where, "\"color\"", mine.color, theirs.color);
      if (mine.value.has_value() != theirs.value.has_value()) {
        // One side has a text and the other has none, so this always reports.
        Same(mine.where, "the text", mine.value, theirs.value);
      } else {
        SamePlaceholders(mine.where, mine.value, theirs.value);
      }
    }
  }

  void Shape(const ScriptShout& translated, const ScriptShout& english) {
    Lines(translated.where, translated.lines, english.lines);
  }

  void Shape(const ScriptDialog& translated, const ScriptDialog& english) {
    Same(translated.where, "\"color\"", translated.color, english.color);
    Same(translated.where, "\"bye\"", translated.byeKey, english.byeKey);
    Same(translated.where, "\"method\"", translated.method, english.method);
    Same(translated.where, "\"inputs\"", translated.inputs, english.inputs);
    Same(translated.where, "\"onSubmit\"", translated.onSubmit, english.onSubmit);
    Lines(translated.where, translated.lines, english.lines);
  }

  void Shape(const ScriptMenu& translated, const ScriptMenu& english) {
    Same(translated.where, "\"bye\"", translated.byeKey, english.byeKey);
    Same(translated.where, "\"parent\"", translated.parent, english.parent);
    if (translated.choices.size() != english.choices.size()) {
      errors_.push_back(translated.where(code_ + ": " + Count(translated.choices.size(), "choice") +
                                         " where English has " + std::to_string(english.choices.size())));
      // As with lines, choices are paired by index, and a different count makes the pairs
      // meaningless.
      return;
    }
    for (size_t i = 0; i < english.choices.size(); ++i) {
      const ScriptChoice& mine = translated.choices[i];
      const ScriptChoice& theirs = english.choices[i];
      Same(mine.where, "the dialog it starts", mine.dialogKey, theirs.dialogKey);
      Same(mine.where, "\"loop\"", mine.loop, theirs.loop);
      SamePlaceholders(mine.where, mine.value, theirs.value);
    }
  }

  // Every record of one kind: the translation's against English's by key, then what English has and it lacks.
  template <typename Record>
  void Records(const std::vector<Record>& translated, const std::vector<Record>& english, std::string_view kind,
               bool requireAll, const AwaitingTranslation& awaiting, std::string_view inWhat) {
    std::map<std::string, const Record*> originals;
    for (const Record& record : english) originals.emplace(record.key, &record);
    std::map<std::string, bool> present;
    for (const Record& record : translated) {
      // Marked even when English lacks the key, though only English keys are looked up below.
      present[record.key] = true;
      const auto found = originals.find(record.key);
      if (found == originals.end()) {
        Fail(record.where, kind, record.key, std::string("is not in English") + std::string(inWhat));
        continue;
      }
      Stamp(record, *found->second, kind);
      // Has to be decided at compile time, as there is no Shape for a TableEntry.
      if constexpr (!std::is_same_v<Record, TableEntry>) {
        Shape(record, *found->second);
      } else {
        SamePlaceholders(record.where, record.value, found->second->value);
      }
    }
    // Without requireAll the texts that exist are still checked, but absent ones are not reported.
    if (!requireAll) return;
    for (const Record& record : english) {
      // The record is the English one, so Covers is asked about the English file and the message
      // points there too.
      if (present.contains(record.key) || awaiting.Covers(record.where, record.key)) continue;
      // Counts past the limit as well, for Finish: with 15 missing texts, 12 are listed and Finish
      // adds "and 3 more".
      if (missing_++ < kMissingShown) {
        Fail(record.where, kind, record.key, "has no " + code_ + " text");
      }
    }
  }

  void Finish() {
    if (missing_ > kMissingShown) {
      errors_.push_back(code_ + ": and " + std::to_string(missing_ - kMissingShown) +
                        " more English texts that have no " + code_ + " text");
    }
  }

 private:
  void Fail(const Where& where, std::string_view kind, const std::string& key, const std::string& what) {
    errors_.push_back(where(code_ + ": " + std::string(kind) + " " + Quoted(key) + " " + what));
  }

  const std::string& code_;
  std::vector<std::string>& errors_;
  int missing_ = 0;
};

template <typename Record>
void NoFingerprints(const std::vector<Record>& records, std::vector<std::string>& errors) {
  for (const Record& record : records) {
    if (record.from) errors.push_back(record.where("English is the original: it carries no fingerprint"));
  }
}

}  // namespace

void CheckEnglish(const LanguageSources& english, std::vector<std::string>& errors) {
  NoFingerprints(english.table, errors);
  for (const auto& [mission, script] : english.scripts) {
    NoFingerprints(script.shouts, errors);
    NoFingerprints(script.dialogs, errors);
    NoFingerprints(script.menus, errors);
  }
}

bool AwaitingTranslation::Covers(const Where& where, const std::string& key) const {
  // The slash put before both paths makes a match begin at a folder name: "x/texts/en" covers
  // "content/x/texts/en/a.script" but not "content/max/texts/en/a.script". A source may be a file,
  // matched at the end of the path, or a folder, matched with a slash after it.
  const std::string file = "/" + where.file;
  const auto within = [&](const std::string& source) {
    const std::string tail = "/" + source;
    return file.ends_with(tail) || file.find(tail + "/") != std::string::npos;
  };
  // An entry in sources covers all keys below it, an entry in keys just the one named.
  return std::ranges::any_of(sources, within) ||
         std::ranges::any_of(keys, [&](const auto& one) { return one.second == key && within(one.first); });
}

// Adds to what the list already holds. A bad line is reported and skipped while the good ones are
// still taken in, so a false result can come with a partly filled list.
bool ReadAwaitingTranslation(const std::string& path, AwaitingTranslation& into, std::vector<std::string>& errors) {
  std::ifstream in(path);
  if (!in) {
    errors.push_back(path + ":1: cannot be read");
    return false;
  }
  bool sound = true;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string source, key, more;
    if (!(words >> source)) continue;
    // The last condition also reads the key, so it is no mere test: a line that passes the earlier
    // ones has its key filled in here, or left empty when it names just a source. A third word
    // makes the line a fault.
    if (source.starts_with("/") || source.find("..") != std::string::npos ||
        source.find("/texts/en") == std::string::npos || ((words >> key) && (words >> more))) {
      errors.push_back(path + ":" + std::to_string(number) +
                       ": a line names an English source below the content folder (\"missions/x/texts/en\"), and "
                       "at most one key of it");
      sound = false;
      continue;
    }
    if (key.empty()) {
      into.sources.push_back(source);
    } else {
      into.keys.emplace_back(source, key);
    }
  }
  return sound;
}

void CheckTranslation(const std::string& code, const LanguageSources& english, const LanguageSources& translation,
                      bool requireAll, const AwaitingTranslation& awaiting, std::vector<std::string>& errors) {
  Comparison compare(code, errors);
  compare.Records(translation.table, english.table, "text", requireAll, awaiting, "");
  // Stands in for a script the translation lacks, so that Records still runs and counts its
  // English texts as missing. It must outlive the loop below, which binds a reference to it.
  const ScriptSource none;
  for (const auto& [mission, script] : translation.scripts) {
    if (!english.scripts.contains(mission)) {
      // The message needs a place, so it takes the first record the script has, or an empty Where
      // if it has none.
      const Where first = !script.shouts.empty()    ? script.shouts.front().where
                          : !script.dialogs.empty() ? script.dialogs.front().where
                          : !script.menus.empty()   ? script.menus.front().where
                                                    : Where{};
      errors.push_back(first(code + ": English has no script of mission " + mission));
    }
  }
  // Goes by the English missions; a script that only the translation has was reported above and is
  // not compared further.
  for (const auto& [mission, original] : english.scripts) {
    const auto found = translation.scripts.find(mission);
    const ScriptSource& script = found == translation.scripts.end() ? none : found->second;
    const std::string inWhat = " (mission " + mission + ")";
    compare.Records(script.shouts, original.shouts, "shout", requireAll, awaiting, inWhat);
    compare.Records(script.dialogs, original.dialogs, "dialog", requireAll, awaiting, inWhat);
    compare.Records(script.menus, original.menus, "menu", requireAll, awaiting, inWhat);
  }
  compare.Finish();
}

}  // namespace bake
