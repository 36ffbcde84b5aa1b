#include "platform/PictureCache.h"

#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include <algorithm>

#include "platform/SurfaceTools.h"

namespace platform {

PictureCache::PictureCache(SDL_Renderer& renderer, std::filesystem::path contentFolder, bool premultiply)
    : renderer_(renderer), contentFolder_(std::move(contentFolder)), premultiply_(premultiply) {
  IMG_Init(IMG_INIT_PNG | IMG_INIT_WEBP);  // loads the decoders here, not on the worker
  // A room has a few dozen pictures and the fade-out lasts less than half a second: one thread is not enough.
  const unsigned workers = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
  for (unsigned i = 0; i < workers; ++i) workers_.emplace_back([this](std::stop_token stop) { Work(stop); });
}

PictureCache::~PictureCache() {
  for (std::jthread& worker : workers_) worker.request_stop();
  changed_.notify_all();
  for (std::jthread& worker : workers_) worker.join();
}

SurfacePtr PictureCache::Decode(const std::string& file) const {
  const std::string path = (contentFolder_ / file).string();
  SurfacePtr loaded(IMG_Load(path.c_str()));
  SurfacePtr surface = loaded ? ToArgb(*loaded) : nullptr;
  if (!surface) {
    spdlog::error("Cannot read the picture {}: {}", path, IMG_GetError());
    return nullptr;
  }
  if (premultiply_) Premultiply(*surface);
  return surface;
}

void PictureCache::Work(std::stop_token stop) {
  // SDL keeps its error text per thread, and frees it only in threads of its own making unless told.
  struct ThreadEnd {
    ~ThreadEnd() { SDL_TLSCleanup(); }
  } end;
  std::unique_lock lock(mutex_);
  while (!stop.stop_requested()) {
    changed_.wait(lock, stop, [&] { return !queue_.empty(); });
    if (stop.stop_requested()) return;
    const std::string file = queue_.front();
    queue_.pop_front();
    decoding_.insert(file);
    lock.unlock();
    SurfacePtr surface = Decode(file);
    lock.lock();
    decoding_.erase(file);
    if (!dropped_.erase(file)) decoded_[file] = std::move(surface);
    changed_.notify_all();
  }
}

SDL_Texture* PictureCache::Get(const std::string& file) {
  if (const auto found = textures_.find(file); found != textures_.end()) return found->second.get();
  SurfacePtr surface;
  bool decoded = false;
  {
    std::unique_lock lock(mutex_);
    const auto queued = std::find(queue_.begin(), queue_.end(), file);
    if (queued != queue_.end()) queue_.erase(queued);
    changed_.wait(lock, [&] { return !decoding_.contains(file); });
    if (const auto found = decoded_.find(file); found != decoded_.end()) {
      surface = std::move(found->second);
      decoded_.erase(found);
      decoded = true;
    }
  }
  if (!decoded) surface = Decode(file);
  TexturePtr texture(surface ? SDL_CreateTextureFromSurface(&renderer_, surface.get()) : nullptr);
  if (surface && !texture) spdlog::error("Cannot make a texture of {}: {}", file, SDL_GetError());
  return textures_.emplace(file, std::move(texture)).first->second.get();
}

void PictureCache::Preload(const std::vector<std::string>& files) {
  {
    std::lock_guard lock(mutex_);
    for (const std::string& file : files) {
      dropped_.erase(file);
      if (textures_.contains(file) || decoded_.contains(file) || decoding_.contains(file)) continue;
      if (std::find(queue_.begin(), queue_.end(), file) == queue_.end()) queue_.push_back(file);
    }
  }
  changed_.notify_all();
}

void PictureCache::Release(const std::vector<std::string>& files) {
  std::lock_guard lock(mutex_);
  for (const std::string& file : files) {
    textures_.erase(file);
    decoded_.erase(file);
    std::erase(queue_, file);
    if (decoding_.contains(file)) dropped_.insert(file);
  }
}

}  // namespace platform
