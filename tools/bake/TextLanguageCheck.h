// Holds every translation to the English it was made from: each key that English has, each language has too, made
// from the English as it stands now (its fingerprint says so), with the same lines, actors, controls, attributes and
// placeholders; and no language has a key that English lacks.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "TextSource.h"

namespace bake {

struct LanguageSources {
  std::vector<TableEntry> table;
  std::map<std::string, ScriptSource> scripts;  // by mission
};

// English is the original: it carries no fingerprints.
void CheckEnglish(const LanguageSources& english, std::vector<std::string>& errors);

// Appends "file:line: what is wrong" for each fault of the translation `code`, which may have no sources at all.
// Without requireAll a translation may leave keys out (the game reads English there); what it has is checked.
void CheckTranslation(const std::string& code, const LanguageSources& english, const LanguageSources& translation,
                      bool requireAll, std::vector<std::string>& errors);

}  // namespace bake
