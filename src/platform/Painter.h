// Draws a frame's list with an SDL renderer, on the window's or on one in memory, so that the screenshots of tests
// and play scripts show exactly what the player sees. The canvas keeps its aspect, with black bars around it.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Display.h"
#include "engine/DrawList.h"
#include "engine/Viewport.h"
#include "platform/PictureCache.h"
#include "platform/ScaledPictures.h"
#include "platform/SdlHandles.h"
#include "platform/SdlTextEngine.h"
#include "platform/StillLayers.h"

namespace platform {

class Painter {
 public:
  Painter(SDL_Renderer& renderer, const std::filesystem::path& contentFolder, SdlTextEngine& text);

  // Draws the list into the window (the renderer's default target) of the given size; the caller presents it.
  void Draw(const engine::DrawList& list, engine::PixelSize output);
  // The renderer lost its target textures: the kept still layers and mask are drawn again.
  void ForgetStillLayers() {
    still_.Forget();
    maskDrawn_.reset();
    if (scaled_) scaled_->Forget();
  }
  void Preload(const std::vector<std::string>& files) { pictures_.Preload(files); }
  void Release(const std::vector<std::string>& files) {
    if (scaled_) scaled_->Release(files);
    pictures_.Release(files);
  }
  // Pictures are kept at the size a window of this many pixels shows them.
  void ShowAt(engine::PixelSize output) { pictures_.ShowAt(engine::Viewport::For(output).scale); }
  // Makes textures of pictures decoded in advance (see PictureCache::Upload). True when a picture on screen got a
  // texture of another size, so that the frame must be drawn again.
  bool Upload(std::chrono::microseconds budget);
  bool Ready(const std::vector<std::string>& files) const { return pictures_.Ready(files); }

 private:
  // The first item of the list that shows: the last opaque picture or rectangle that covers the canvas, or 0.
  size_t FirstShown(const engine::DrawList& list) const;
  // Black bars around the canvas, the canvas cleared, and clipped to it.
  void Begin(const engine::DrawList& list, const SDL_Rect& canvas);
  void DrawItems(const engine::DrawList& list, size_t from, size_t to);
  // A target texture as large as the window, in texture; fresh when just made, null where the renderer has none.
  SDL_Texture* Target(TexturePtr& texture, engine::PixelSize output, bool& fresh);
  void DrawItem(const engine::PictureDraw& picture);
  void DrawItem(const engine::TextDraw& text);
  void DrawItem(const engine::RectDraw& rect);
  void DrawItem(const engine::MaskDraw& mask);
  // unblended: drawn without blending into a cleared picture of its own.
  void DrawMaskRing(const engine::MaskDraw& mask, bool unblended);
  // A texture stretched over box (canvas units, y up), moved by transform; a picture's file names it, for its
  // scaled copy.
  void DrawTexture(SDL_Texture& texture, const engine::Box& box, const engine::Affine& transform, engine::Color tint,
                   float opacity, const std::string* file = nullptr);
  // Whether SDL would draw this rectangle of a scaled picture the same as its scaled copy.
  bool Unclipped(const SDL_FRect& dst) const;
  static std::vector<engine::Vec2> HoleOutline(const engine::MaskDraw& mask, engine::Vec2 centre, float rx, float ry,
                                               float grow);
  void FillBox(const engine::Box& box, const engine::Affine& transform, engine::Color color);
  TexturePtr MakeTexture(SDL_Surface& surface);

  struct CachedText {
    TexturePtr texture;
    engine::Box box, band;
    bool used = true;
  };
  const CachedText& TextFor(const engine::TextDraw& text, float pixelsPerUnit);

  SDL_Renderer& renderer_;
  SdlTextEngine& text_;
  SDL_BlendMode premultipliedBlend_;
  bool premultiplied_;  // the software renderer cannot blend premultiplied textures, so it keeps straight alpha
  PictureCache pictures_;
  std::optional<ScaledPictures> scaled_;  // only where the renderer scales in software
  engine::Viewport viewport_;
  std::map<std::string, CachedText> texts_;  // kept while they stay on screen
  engine::PixelSize output_;
  SDL_Rect canvas_{};
  StillLayers still_;
  TexturePtr kept_;
  TexturePtr mask_;
  std::optional<engine::MaskDraw> maskDrawn_;  // what mask_ holds
  bool canKeep_;
};

}  // namespace platform
