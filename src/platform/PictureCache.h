// The pictures of the scenes on screen, as textures, one for each file. Pictures named in advance are decoded on a
// few worker threads while the screen fades, and made into textures a few at a time over the fade's frames, so that
// entering a room does not stall; a scene's pictures go with it.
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

  // The texture of a file under the content folder; null (logged once) when it cannot be read. Main thread only.
  SDL_Texture* Get(const std::string& file);
  void Preload(const std::vector<std::string>& files);
  void Release(const std::vector<std::string>& files);
  // Makes textures of pictures decoded in advance until the time given is spent, at least one of them, and lets their
  // decoded pixels go. Main thread only; called once a frame, it spreads a room's uploads over the fade.
  void Upload(std::chrono::microseconds budget);
  // Whether each of these files has its texture, or is known not to be readable. Main thread only.
  bool Ready(const std::vector<std::string>& files) const;
  // Pictures decoded and waiting to be made into textures.
  size_t DecodedCount();

  // A picture file read into 32-bit ARGB pixels; null (logged) when it cannot be read.
  static SurfacePtr Read(const std::filesystem::path& path);

 private:
  SurfacePtr Decode(const std::string& file) const;
  SDL_Texture* Keep(const std::string& file, SurfacePtr surface);
  void Work(std::stop_token stop);

  SDL_Renderer& renderer_;
  const std::filesystem::path contentFolder_;
  const bool premultiply_;
  std::map<std::string, TexturePtr> textures_;  // a null texture marks a file that cannot be read

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<std::string> queue_;
  std::set<std::string> decoding_;
  std::set<std::string> dropped_;  // released while being decoded
  std::map<std::string, SurfacePtr> decoded_;
  std::vector<std::jthread> workers_;
};

}  // namespace platform
