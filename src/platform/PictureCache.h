// The pictures of the scenes on screen, as textures, one for each file. Pictures named in advance are decoded on a
// few worker threads while the screen fades, and made into textures a few at a time over the fade's frames, so that
// entering a room does not stall; a scene's pictures go with it. Pictures are kept no larger than the window shows
// them, which is most of a room's memory and of the work of drawing it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/SdlHandles.h"

namespace platform {

class PictureCache {
 public:
  // premultiply: keep the textures premultiplied, for renderers that blend them that way.
  PictureCache(SDL_Renderer& renderer, std::filesystem::path contentFolder, bool premultiply);
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // The window's pixels per canvas unit; the pictures are painted at one pixel a unit. Pictures are decoded shrunk to
  // the next eighth of that size, never enlarged. A change decodes the pictures in hand again, beside the game, and
  // the old ones are drawn until the new ones are in. Main thread only.
  void ShowAt(float pixelsPerUnit);
  // The share of its painted size that a picture is kept at.
  float Factor() const { return factor_; }

  // The texture of a file under the content folder; null (logged once) when it cannot be read. Main thread only.
  SDL_Texture* Get(const std::string& file);
  void Preload(const std::vector<std::string>& files);
  void Release(const std::vector<std::string>& files);
  // Makes textures of pictures decoded in advance while the next fits in the time given, at least one, and lets their
  // decoded pixels go. Main thread only; called once a frame, it spreads a room's uploads over the fade. Returns the
  // files whose texture it replaced with one of another size, which whatever holds their old one must let go.
  std::vector<std::string> Upload(std::chrono::microseconds budget);
  // Whether the file's texture is in and has no transparent pixel. Main thread only.
  bool Opaque(const std::string& file) const;
  // Whether each of these files has its texture, or is known not to be readable. Main thread only.
  bool Ready(const std::vector<std::string>& files) const;
  // Pictures decoded and waiting to be made into textures.
  size_t DecodedCount();

  struct Picture {
    SurfacePtr surface;   // null when the file cannot be read
    bool opaque = false;  // known to have no transparent pixel
  };
  // A picture file read into 32-bit ARGB pixels, premultiplied or not; a WebP picture is shrunk to factor of its size
  // (other kinds are read whole). Logged when it cannot be read.
  static Picture Read(const std::filesystem::path& path, float factor = 1, bool premultiplied = false);

 private:
  struct Decoded {
    Picture picture;
    float factor = 1;
  };
  struct Kept {
    TexturePtr texture;  // null for a file that cannot be read
    float factor = 1;
    bool opaque = false;
  };
  Decoded Decode(const std::string& file, float factor) const;
  SDL_Texture* Keep(const std::string& file, Decoded decoded);
  // Queues a decoding of files at the current factor, unless one is queued or under way. Holds the lock.
  void Queue(const std::string& file);
  void Work(std::stop_token stop);

  SDL_Renderer& renderer_;
  const std::filesystem::path contentFolder_;
  const bool premultiply_;
  std::map<std::string, Kept> textures_;
  // The time a texture takes to make, per pixel, learned from the larger ones made so far; it starts at what software
  // OpenGL takes, the slowest renderer the game meets.
  static constexpr double kTimedUploadFrom = 100'000;
  double uploadMicrosPerPixel_ = 0.005;
  float factor_ = 1;  // written on the main thread under the lock

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<std::string> queue_;
  std::set<std::string> decoding_;
  std::set<std::string> dropped_;  // released while being decoded
  std::map<std::string, Decoded> decoded_;
  std::vector<std::jthread> workers_;
};

}  // namespace platform
