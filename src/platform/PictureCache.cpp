#include "platform/PictureCache.h"

#include <SDL_image.h>
#include <spdlog/spdlog.h>
#include <webp/decode.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "platform/SurfaceTools.h"

namespace platform {

namespace {

// WebP pictures, all the game's own, are decoded straight into the pixel order the textures take, which spares a
// copy of every picture and the time to make it.
SurfacePtr ReadWebp(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return nullptr;
  std::vector<uint8_t> data(size);
  std::ifstream in(path, std::ios::binary);
  int width = 0, height = 0;
  if (!in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(size)) ||
      !WebPGetInfo(data.data(), data.size(), &width, &height))
    return nullptr;
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  // ARGB8888 is B, G, R, A in memory on this little-endian machine, which is what WebP calls BGRA.
  static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
  if (!surface ||
      !WebPDecodeBGRAInto(data.data(), data.size(), static_cast<uint8_t*>(surface->pixels),
                          static_cast<size_t>(surface->pitch) * static_cast<size_t>(height), surface->pitch))
    return nullptr;
  return surface;
}

}  // namespace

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

SurfacePtr PictureCache::Read(const std::filesystem::path& path) {
  if (path.extension() == ".webp") {
    if (SurfacePtr surface = ReadWebp(path)) return surface;
    spdlog::error("Cannot read the picture {}", path.string());
    return nullptr;
  }
  SurfacePtr loaded(IMG_Load(path.string().c_str()));
  SurfacePtr surface = loaded ? ToArgb(*loaded) : nullptr;
  if (!surface) spdlog::error("Cannot read the picture {}: {}", path.string(), IMG_GetError());
  return surface;
}

SurfacePtr PictureCache::Decode(const std::string& file) const {
  SurfacePtr surface = Read(contentFolder_ / file);
  if (surface && premultiply_) Premultiply(*surface);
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

SDL_Texture* PictureCache::Keep(const std::string& file, SurfacePtr surface) {
  TexturePtr texture(surface ? SDL_CreateTextureFromSurface(&renderer_, surface.get()) : nullptr);
  if (surface && !texture) spdlog::error("Cannot make a texture of {}: {}", file, SDL_GetError());
  return textures_.insert_or_assign(file, std::move(texture)).first->second.get();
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
  return Keep(file, std::move(surface));
}

void PictureCache::Upload(std::chrono::microseconds budget) {
  const auto end = std::chrono::steady_clock::now() + budget;
  do {
    std::string file;
    SurfacePtr surface;
    {
      std::lock_guard lock(mutex_);
      if (decoded_.empty()) return;
      auto first = decoded_.begin();
      file = first->first;
      surface = std::move(first->second);
      decoded_.erase(first);
    }
    Keep(file, std::move(surface));
  } while (std::chrono::steady_clock::now() < end);
}

bool PictureCache::Ready(const std::vector<std::string>& files) const {
  return std::all_of(files.begin(), files.end(), [&](const std::string& file) { return textures_.contains(file); });
}

size_t PictureCache::DecodedCount() {
  std::lock_guard lock(mutex_);
  return decoded_.size();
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
