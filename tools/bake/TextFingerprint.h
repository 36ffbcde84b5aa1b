// The short fingerprint that a translated text carries of the English text it was made from, so that the bake can
// tell when English has moved on. It covers what a translator must follow: a table entry's text; a script block's
// attributes and every line with its actor, control and attributes.
#pragma once

#include <string>

#include "TextSource.h"

namespace bake {

std::string Fingerprint(const TableEntry& entry);
std::string Fingerprint(const ScriptShout& shout);
std::string Fingerprint(const ScriptDialog& dialog);
std::string Fingerprint(const ScriptMenu& menu);

}  // namespace bake
