#include "platform/FontSet.h"

#include <spdlog/spdlog.h>
#include <utf8proc.h>

#include <array>
#include <stdexcept>

namespace platform {

namespace {

// Regular, bold, italic and bold italic file names; an empty one is made by slanting the upright face.
using FaceNames = std::array<const char*, 4>;

struct FontFiles {
  FaceNames own;       // in the game's font folder
  FaceNames fallback;  // the system's Noto face for other alphabets
};

const std::map<engine::Font, FontFiles> kFonts = {
    {engine::Font::Heading,
     {{"LeagueSpartan-Regular.otf", "LeagueSpartan-Bold.otf", "", ""},
      {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf", "NotoSans-Italic.ttf", "NotoSans-BoldItalic.ttf"}}},
    {engine::Font::Paper,
     {{"CourierPrime-Regular.otf", "CourierPrime-Bold.otf", "CourierPrime-Italic.otf", "CourierPrime-BoldItalic.otf"},
      {"NotoSansMono-Regular.ttf", "NotoSansMono-Bold.ttf", "", ""}}},
    {engine::Font::Speech,
     {{"Lato-Regular.ttf", "Lato-Bold.ttf", "Lato-Italic.ttf", "Lato-BoldItalic.ttf"},
      {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf", "NotoSans-Italic.ttf", "NotoSans-BoldItalic.ttf"}}},
};
const std::array<const char*, 2> kCjkFiles = {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc"};
const std::array<const char*, 3> kSystemFolders = {"/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto",
                                                   "/usr/local/share/fonts"};
// The faces of the CJK collection, by the language that wants its regional forms.
const std::map<std::string_view, int> kCjkFaces = {{"ja", 0}, {"ko", 1},    {"zh-Hans", 2}, {"zh-Hant", 3},
                                                   {"zh", 2}, {"zh-CN", 2}, {"zh-TW", 3}};

std::filesystem::path SystemFont(const char* name) {
  for (const char* folder : kSystemFolders) {
    std::filesystem::path file = std::filesystem::path(folder) / name;
    if (std::filesystem::exists(file)) return file;
  }
  return std::filesystem::path(kSystemFolders[0]) / name;
}

// The ISO 15924 tag that shaping needs for a code point, or null for characters shared by all scripts. Kana go with
// the Chinese characters they are written among, so that a Japanese line stays one run.
const char* ScriptOf(utf8proc_int32_t c) {
  struct Range {
    utf8proc_int32_t first, last;
    const char* script;
  };
  static constexpr Range kRanges[] = {
      {0x0041, 0x024F, "Latn"}, {0x0370, 0x03FF, "Grek"}, {0x0400, 0x052F, "Cyrl"}, {0x1100, 0x11FF, "Hang"},
      {0x1E00, 0x1EFF, "Latn"}, {0x3040, 0x30FF, "Hani"}, {0x3400, 0x4DBF, "Hani"}, {0x4E00, 0x9FFF, "Hani"},
      {0xAC00, 0xD7AF, "Hang"}, {0xF900, 0xFAFF, "Hani"},
  };
  if (c < 0x80 && !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return nullptr;
  for (const Range& r : kRanges) {
    if (c >= r.first && c <= r.last) return r.script;
  }
  return nullptr;
}

}  // namespace

FontSet::FontSet(std::filesystem::path fontFolder) : fontFolder_(std::move(fontFolder)) {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("Cannot start the font library: ") + TTF_GetError());
}

FontSet::~FontSet() {
  open_.clear();
  TTF_Quit();
}

void FontSet::Trim() {
  if (open_.size() > 96) open_.clear();
}

void FontSet::SetLanguage(std::string_view language) {
  const auto found = kCjkFaces.find(language);
  cjkIndex_ = found == kCjkFaces.end() ? 0 : found->second;
}

std::vector<FontSet::Face> FontSet::Chain(const engine::TextStyle& style) const {
  const FontFiles& files = kFonts.at(style.font);
  const int slot = (style.bold ? 1 : 0) + (style.italic ? 2 : 0);
  const auto pick = [&](const FaceNames& names, auto&& locate) {
    const char* name = names[slot];
    if (*name) return Face{locate(name), 0, false};
    return Face{locate(names[slot & 1]), 0, style.italic};
  };
  std::vector<Face> chain;
  chain.push_back(pick(files.own, [&](const char* n) { return fontFolder_ / n; }));
  chain.push_back(pick(files.fallback, SystemFont));
  chain.push_back(Face{SystemFont(kCjkFiles[style.bold ? 1 : 0]), cjkIndex_, style.italic});
  return chain;
}

TTF_Font* FontSet::Open(const Face& face, int pixelSize, int outline) {
  const std::string file = face.file.string();
  if (unreadable_.contains(file)) return nullptr;
  auto key = std::make_tuple(file, face.index * 2 + (face.slant ? 1 : 0), pixelSize, outline);
  if (const auto found = open_.find(key); found != open_.end()) return found->second.get();
  FontPtr font(TTF_OpenFontIndex(file.c_str(), pixelSize, face.index));
  if (!font) {
    spdlog::error("Cannot open the font {}: {}", file, TTF_GetError());
    unreadable_[file] = true;
    return nullptr;
  }
  TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
  if (face.slant) TTF_SetFontStyle(font.get(), TTF_STYLE_ITALIC);
  if (outline > 0) TTF_SetFontOutline(font.get(), outline);
  return open_.emplace(std::move(key), std::move(font)).first->second.get();
}

TTF_Font* FontSet::Primary(const engine::TextStyle& style, int pixelSize) {
  for (const Face& face : Chain(style)) {
    if (TTF_Font* font = Open(face, pixelSize, 0)) return font;
  }
  return nullptr;
}

std::vector<FontSet::Run> FontSet::Runs(std::string_view text, const engine::TextStyle& style, int pixelSize,
                                        int outline) {
  // A face is opened when a letter first asks for it, so that a text the game's own font covers opens no fallback.
  // The plain faces decide coverage; the outlined ones draw.
  const std::vector<Face> chain = Chain(style);
  std::vector<TTF_Font*> faces(chain.size(), nullptr);
  std::vector<bool> opened(chain.size(), false);
  const auto plain = [&](size_t f) {
    if (!opened[f]) faces[f] = Open(chain[f], pixelSize, 0);
    opened[f] = true;
    return faces[f];
  };
  std::vector<Run> runs;
  size_t current = 0;
  while (current < chain.size() && !plain(current)) ++current;
  if (current == chain.size()) return runs;
  const char* script = nullptr;
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  std::string piece;
  const auto flush = [&] {
    if (piece.empty()) return;
    TTF_Font* font = outline > 0 ? Open(chain[current], pixelSize, outline) : faces[current];
    if (font) TTF_SetFontScriptName(font, script ? script : "Latn");
    runs.push_back({std::move(piece), font});
    piece.clear();
  };
  for (size_t at = 0; at < text.size();) {
    utf8proc_int32_t c = 0;
    const utf8proc_ssize_t length = utf8proc_iterate(bytes + at, static_cast<utf8proc_ssize_t>(text.size() - at), &c);
    if (length <= 0) {  // a broken byte: skip it rather than lose the rest of the line
      ++at;
      continue;
    }
    // Letters go to the first face that has them; spaces and punctuation stay with the run they are in.
    const char* charScript = ScriptOf(c);
    const auto provides = [&](size_t f) {
      return plain(f) && TTF_GlyphIsProvided32(faces[f], static_cast<Uint32>(c)) != 0;
    };
    size_t face = current;
    if (charScript || !provides(current)) {
      face = 0;
      while (face < chain.size() && !provides(face)) ++face;
      if (face == chain.size()) face = current;
    }
    if (face != current || (charScript && script && std::string_view(charScript) != script)) {
      flush();
      current = face;
      script = charScript;
    } else if (!script) {
      script = charScript;
    }
    piece.append(text.substr(at, static_cast<size_t>(length)));
    at += static_cast<size_t>(length);
  }
  flush();
  return runs;
}

}  // namespace platform
