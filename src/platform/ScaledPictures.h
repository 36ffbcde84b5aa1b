// Pictures kept already scaled to the size they take on screen, for SDL's software renderer: it scales a picture into
// a scratch surface each time it draws it, which costs more than the blending itself. A picture asked for at the same
// size in two frames is scaled once, the same way SDL would, so that drawing it copies the same pixels one for one.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/SdlHandles.h"

namespace platform {

class ScaledPictures {
 public:
  explicit ScaledPictures(SDL_Renderer& renderer) : renderer_(renderer) {}

  // The picture of file, whose texture is original, scaled to width × height pixels; null while it is not worth
  // keeping yet. It may draw into its own target: the caller sets its target's clip again afterwards.
  SDL_Texture* Get(const std::string& file, SDL_Texture& original, int width, int height);
  // A frame is over: what has not been drawn for a few seconds goes, so that only what is on screen stays scaled.
  void EndFrame();
  void Release(const std::vector<std::string>& files);
  // The renderer lost its target textures, which held the scaled pictures.
  void Forget() { entries_.clear(); }
  size_t Count() const;

 private:
  struct Entry {
    TexturePtr texture;
    uint64_t firstFrame = 0;
    uint64_t lastFrame = 0;
  };
  using Key = std::tuple<std::string, int, int>;
  TexturePtr Scale(SDL_Texture& original, int width, int height);

  SDL_Renderer& renderer_;
  std::map<Key, Entry> entries_;
  uint64_t frame_ = 0;
};

}  // namespace platform
