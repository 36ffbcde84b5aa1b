// Holds every translation to the English it was made from: each key that English has, each language has too, made
// from the English as it stands now (its fingerprint says so), with the same lines, actors, controls, attributes and
// placeholders; and no language has a key that English lacks.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "TextSource.h"

namespace bake {

struct LanguageSources {
  std::vector<TableEntry> table;
  std::map<std::string, ScriptSource> scripts;  // by mission
};

// English written for a job still being built, whose translations are still to come: the sources (a folder or a file)
// and the single keys of other sources that a translation may lack while every other key is required. What a
// translation has of them is checked all the same, so nothing already translated can go stale unnoticed.
struct AwaitingTranslation {
  std::vector<std::string> sources;                       // relative to the content folder: "missions/church/texts/en"
  std::vector<std::pair<std::string, std::string>> keys;  // a source and one key of it
  bool Covers(const Where& where, const std::string& key) const;
};
// Reads the list: a line is a source, or a source and one of its keys; "#" starts a comment. False on a fault, which
// is appended as "file:line: what is wrong".
bool ReadAwaitingTranslation(const std::string& path, AwaitingTranslation& into, std::vector<std::string>& errors);

// English is the original: it carries no fingerprints.
void CheckEnglish(const LanguageSources& english, std::vector<std::string>& errors);

// Appends "file:line: what is wrong" for each fault of the translation `code`, which may have no sources at all.
// Without requireAll a translation may leave keys out (the game reads English there); what it has is checked. With it,
// only what awaiting covers may be left out.
void CheckTranslation(const std::string& code, const LanguageSources& english, const LanguageSources& translation,
                      bool requireAll, const AwaitingTranslation& awaiting, std::vector<std::string>& errors);

}  // namespace bake
