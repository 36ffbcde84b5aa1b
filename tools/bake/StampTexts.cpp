// bake stamp-texts: once a translator has checked a file against its English, writes into it the fingerprints of the
// English texts as they now stand. Only the fingerprints change; a file with a fault is left as it was.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "Commands.h"
#include "ReadAll.h"
#include "TextFingerprint.h"
#include "TextSource.h"
#include "game/text/Languages.h"

namespace bake {

namespace {

namespace fs = std::filesystem;

// Keeps a carriage return as part of its line, and JoinLines is the exact inverse: "a\nb\n" splits
// into "a", "b" and "" and joins back unchanged. Lines that are not stamped therefore keep their
// bytes.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  lines.push_back(text.substr(start));  // after the last line break: usually empty
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
  return text;
}

// "key = text" or "key @old = text" becomes "key @print = text".
std::string StampTableLine(const std::string& line, const std::string& key, const std::string& print) {
  // Whatever stands between the key and the first equals sign after it is replaced, so an old
  // fingerprint goes: "title @1a2b3c = Start" with the print 0d4e5f becomes "title @0d4e5f =
  // Start". The line must hold the key and an equals sign after it.
  const size_t at = line.find(key);
  const size_t equals = line.find('=', at + key.size());
  return line.substr(0, at + key.size()) + " @" + print + " " + line.substr(equals);
}

// A block's header with any "| from=..." dropped and the new one put at its end.
std::string StampHeader(const std::string& line, const std::string& print) {
  // The fingerprint goes at the end of the line, so a carriage return is set aside here and put
  // back behind it.
  const bool carriage = !line.empty() && line.back() == '\r';
  const std::string body = carriage ? line.substr(0, line.size() - 1) : line;
  std::string kept;
  size_t start = 0;
  // The first piece is the block's own name and is kept whatever it says. "head | from=1a2b3c |
  // color=red" with the print 0d4e5f becomes "head | color=red | from=0d4e5f". Stamping that again
  // with the same print changes nothing, which lets StampTexts skip the write.
  for (bool first = true;; first = false) {
    const size_t bar = body.find('|', start);
    const std::string piece = body.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
    std::string name = piece.substr(0, piece.find('='));
    std::erase_if(name, [](char c) { return c == ' ' || c == '\t'; });
    if (first) {
      kept = piece;
    } else if (name != "from") {
      kept += "|" + piece;
    }
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  while (!kept.empty() && (kept.back() == ' ' || kept.back() == '\t')) kept.pop_back();
  return kept + " | from=" + print + (carriage ? "\r" : "");
}

template <typename Record>
void StampBlocks(const std::vector<Record>& translated, const std::vector<Record>& english, std::string_view kind,
                 const std::string& englishFile, std::vector<std::string>& lines, std::vector<std::string>& errors) {
  std::map<std::string, const Record*> originals;
  // If a key occurs twice, emplace keeps the first record.
  for (const Record& record : english) originals.emplace(record.key, &record);
  for (const Record& record : translated) {
    const auto found = originals.find(record.key);
    if (found == originals.end()) {
      errors.push_back(record.where(std::string(kind) + " \"" + record.key + "\" is not in " + englishFile));
      // Goes on to the next record, so one run names all the keys that English lacks.
      continue;
    }
    // Record lines count from 1. Stamping replaces a line in place and never adds or removes one,
    // so the positions of later records still hold.
    std::string& line = lines[static_cast<size_t>(record.where.line - 1)];
    line = StampHeader(line, Fingerprint(*found->second));
  }
}

// The stamped text of one translated file, or nothing after its faults were added to `errors`.
std::optional<std::string> Stamped(const fs::path& file, std::vector<std::string>& errors) {
  const std::string name = file.string();
  // The folder gives the language, and English is the file of the same name in the sibling folder:
  // texts/de/a.table is stamped from a.table in the default language's folder.
  const std::string code = file.parent_path().filename().string();
  const fs::path englishFile = file.parent_path().parent_path() / std::string(game::kDefaultLanguage) / file.filename();
  if (!game::FindLanguage(code) || code == game::kDefaultLanguage) {
    errors.push_back(name + ":1: lies in \"" + code + "/\", which is not one of the twelve translations");
    return std::nullopt;
  }
  const std::optional<std::string> text = ReadAll(file);
  const std::optional<std::string> englishText = ReadAll(englishFile);
  if (!text) errors.push_back(name + ":1: cannot be read");
  if (!englishText) errors.push_back(name + ":1: has no English file " + englishFile.string() + " to stamp it from");
  // Tested only after both reads, so that a run reports both files when neither can be read.
  if (!text || !englishText) return std::nullopt;

  // Faults are told by the growth of the list, so entries a caller already had in it do not count
  // against this file.
  const size_t before = errors.size();
  std::vector<std::string> lines = SplitLines(*text);
  if (file.extension() == ".table") {
    const std::vector<TableEntry> english = ParseTableSource(englishFile.string(), *englishText, errors);
    const std::vector<TableEntry> translated = ParseTableSource(name, *text, errors);
    // A fault in the English file stops the stamping too, as its fingerprints could not be relied
    // on.
    if (errors.size() != before) return std::nullopt;
    std::map<std::string, const TableEntry*> originals;
    for (const TableEntry& entry : english) originals.emplace(entry.key, &entry);
    for (const TableEntry& entry : translated) {
      const auto found = originals.find(entry.key);
      if (found == originals.end()) {
        errors.push_back(entry.where("\"" + entry.key + "\" is not in " + englishFile.string()));
        continue;
      }
      std::string& line = lines[static_cast<size_t>(entry.where.line - 1)];
      line = StampTableLine(line, entry.key, Fingerprint(*found->second));
    }
  } else if (file.extension() == ".script") {
    const ScriptSource english = ParseScriptSource(englishFile.string(), *englishText, errors);
    const ScriptSource translated = ParseScriptSource(name, *text, errors);
    if (errors.size() != before) return std::nullopt;
    const std::string from = englishFile.string();
    StampBlocks(translated.shouts, english.shouts, "shout", from, lines, errors);
    StampBlocks(translated.dialogs, english.dialogs, "dialog", from, lines, errors);
    StampBlocks(translated.menus, english.menus, "menu", from, lines, errors);
  } else {
    errors.push_back(name + ":1: a text source ends in \".table\" or \".script\"");
  }
  // Catches the keys missing from English: lines may be partly stamped by now, and returning
  // nothing keeps them from being written.
  if (errors.size() != before) return std::nullopt;
  return JoinLines(lines);
}

}  // namespace

// Files are handled one by one, and a fault in one does not stop the rest. Returns 0 when all are
// stamped, 1 when one or more failed and 2 when no file was named.
int StampTexts(std::span<const std::string> args) {
  if (args.empty()) {
    std::fprintf(stderr, "usage: bake stamp-texts content/.../texts/<code>/FILE.table|FILE.script...\n");
    return 2;
  }
  bool good = true;
  for (const std::string& file : args) {
    std::vector<std::string> errors;
    const std::optional<std::string> stamped = Stamped(file, errors);
    for (const std::string& error : errors) std::fprintf(stderr, "%s\n", error.c_str());
    if (!stamped) {
      good = false;
      continue;
    }
    // A file whose stamps are already current is not touched, so its modification time stays.
    if (ReadAll(file) == *stamped) continue;
    // Binary mode keeps the line breaks as they were read.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << *stamped;
    // Closed before the test, because a full disk may show only when the buffer is flushed.
    out.close();
    if (!out) {
      std::fprintf(stderr, "%s: cannot be written\n", file.c_str());
      good = false;
    }
  }
  return good ? 0 : 1;
}

}  // namespace bake
