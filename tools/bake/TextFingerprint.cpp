#include "TextFingerprint.h"

#include <cstdint>
#include <cstdio>

namespace bake {

namespace {

// FNV-1a over the fields, each marked present or absent and closed by a separator that no text holds, so that
// moving words from one field to the next changes the fingerprint too.
class Digest {
 public:
  Digest& operator<<(const std::optional<std::string>& field) {
    if (field) {
      Byte('=');
      for (const char c : *field) Byte(static_cast<unsigned char>(c));
    } else {
      Byte('-');
    }
    Byte(0x1F);
    return *this;
  }
  Digest& operator<<(const std::string& field) { return *this << std::optional<std::string>(field); }

  // Six hexadecimal digits: the 32 bits folded to 24.
  std::string Text() const {
    char text[8];
    std::snprintf(text, sizeof text, "%06x", static_cast<unsigned>((hash_ ^ (hash_ >> 24)) & 0xFFFFFFu));
    return text;
  }

 private:
  void Byte(unsigned char c) {
    hash_ ^= c;
    hash_ *= 16777619u;
  }
  uint32_t hash_ = 2166136261u;
};

void Lines(Digest& digest, const std::vector<ScriptLine>& lines) {
  for (const ScriptLine& line : lines) {
    digest << line.actor << line.value << line.optionDialogKey << line.trigger << line.time << line.close << line.key
           << line.animate << line.color;
  }
}

}  // namespace

std::string Fingerprint(const TableEntry& entry) {
  return (Digest() << entry.value).Text();
}

std::string Fingerprint(const ScriptShout& shout) {
  Digest digest;
  digest << std::string("shout");
  Lines(digest, shout.lines);
  return digest.Text();
}

std::string Fingerprint(const ScriptDialog& dialog) {
  Digest digest;
  digest << std::string("dialog") << dialog.color << dialog.byeKey << dialog.method << dialog.inputs << dialog.onSubmit;
  Lines(digest, dialog.lines);
  return digest.Text();
}

std::string Fingerprint(const ScriptMenu& menu) {
  Digest digest;
  digest << std::string("menu") << menu.byeKey << menu.parent;
  for (const ScriptChoice& choice : menu.choices) digest << choice.dialogKey << choice.value << choice.loop;
  return digest.Text();
}

}  // namespace bake
