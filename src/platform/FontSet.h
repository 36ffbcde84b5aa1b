// The faces behind the game's three fonts: the game's own files first, then system Noto faces for the scripts they
// lack (Cyrillic, Greek, Chinese, Japanese, Korean). A piece of text is cut into runs that one face can draw.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/TextStyle.h"
#include "platform/SdlHandles.h"

namespace platform {

class FontSet {
 public:
  // fontFolder holds the game's copies of its three fonts.
  explicit FontSet(std::filesystem::path fontFolder);
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // Chooses the regional forms of Chinese characters: "ja", "ko", "zh-Hans" or "zh-Hant" (others keep Japanese).
  void SetLanguage(std::string_view language);

  // A stretch of text drawn by one face, with its script set for shaping. The font belongs to the set.
  struct Run {
    std::string text;
    TTF_Font* font = nullptr;
  };
  // Splits text into runs at a pixel size; outline above 0 gives the faces that draw a dark edge that thick.
  std::vector<Run> Runs(std::string_view text, const engine::TextStyle& style, int pixelSize, int outline = 0);
  // Closes the faces when many sizes have piled up (each window size opens new ones). The fonts of earlier runs are
  // gone afterwards, so call it only between labels.
  void Trim();
  // The main face, whose line spacing a label uses; null when no face at all can be opened.
  TTF_Font* Primary(const engine::TextStyle& style, int pixelSize);

 private:
  struct Face {
    std::filesystem::path file;
    int index = 0;       // face within a collection
    bool slant = false;  // no italic file: slant the upright one
  };
  std::vector<Face> Chain(const engine::TextStyle& style) const;
  TTF_Font* Open(const Face& face, int pixelSize, int outline);

  std::filesystem::path fontFolder_;
  int cjkIndex_ = 0;
  std::map<std::tuple<std::string, int, int, int>, FontPtr> open_;
  std::map<std::string, bool> unreadable_;
};

}  // namespace platform
