#include "platform/PictureCache.h"

#include <SDL_image.h>
#include <spdlog/spdlog.h>
#include <webp/decode.h>
#include <webp/demux.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/SurfaceTools.h"

namespace platform {

namespace {

// Decodes one WebP image into a rectangle of the surface, shrunk to fill it where it is smaller.
bool DecodeInto(const uint8_t* data, size_t size, SDL_Surface& surface, SDL_Rect place, WEBP_CSP_MODE mode) {
  WebPDecoderConfig config;
  if (!WebPInitDecoderConfig(&config) || WebPGetFeatures(data, size, &config.input) != VP8_STATUS_OK) return false;
  config.options.use_scaling = place.w != config.input.width || place.h != config.input.height;
  config.options.scaled_width = place.w;
  config.options.scaled_height = place.h;
  config.output.colorspace = mode;
  config.output.is_external_memory = 1;
  config.output.u.RGBA.rgba = static_cast<uint8_t*>(surface.pixels) + place.y * surface.pitch + place.x * 4;
  config.output.u.RGBA.stride = surface.pitch;
  config.output.u.RGBA.size = static_cast<size_t>(surface.pitch) * static_cast<size_t>(place.h);
  return WebPDecode(data, size, &config) == VP8_STATUS_OK;
}

struct DemuxDelete {
  void operator()(WebPDemuxer* demux) const { WebPDemuxDelete(demux); }
};

// A large picture comes as bands of rows, the frames of one file, each decoded and shrunk on its own into its part of
// the surface: a lossless band is decoded whole at full size first, which for a whole picture would be 10 MB.
bool DecodeBands(const std::vector<uint8_t>& data, SDL_Surface& surface, WEBP_CSP_MODE mode) {
  const WebPData whole{data.data(), data.size()};
  const std::unique_ptr<WebPDemuxer, DemuxDelete> demux(WebPDemux(&whole));
  if (!demux) return false;
  const auto width = static_cast<double>(WebPDemuxGetI(demux.get(), WEBP_FF_CANVAS_WIDTH));
  const auto height = static_cast<double>(WebPDemuxGetI(demux.get(), WEBP_FF_CANVAS_HEIGHT));
  // Each band's edges are rounded from the whole picture's, so that the bands meet without a gap.
  const auto shown = [](int at, double whole, int shownWhole) {
    return static_cast<int>(std::lround(at * shownWhole / whole));
  };
  WebPIterator frame;
  if (!WebPDemuxGetFrame(demux.get(), 1, &frame)) return false;
  bool decoded = true;
  do {
    const int x0 = shown(frame.x_offset, width, surface.w), x1 = shown(frame.x_offset + frame.width, width, surface.w);
    const int y0 = shown(frame.y_offset, height, surface.h),
              y1 = shown(frame.y_offset + frame.height, height, surface.h);
    decoded = x1 > x0 && y1 > y0 && x1 <= surface.w && y1 <= surface.h &&
              DecodeInto(frame.fragment.bytes, frame.fragment.size, surface, {x0, y0, x1 - x0, y1 - y0}, mode);
  } while (decoded && WebPDemuxNextFrame(&frame));
  WebPDemuxReleaseIterator(&frame);
  return decoded;
}

// WebP pictures, all the game's own, are decoded straight into the pixel order the textures take, and shrunk on the
// way where asked, which spares a copy of every picture and the time to make it.
PictureCache::Picture ReadWebp(const std::filesystem::path& path, float factor, bool premultiplied) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return {};
  std::vector<uint8_t> data(size);
  std::ifstream in(path, std::ios::binary);
  WebPBitstreamFeatures features;
  if (!in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(size)) ||
      WebPGetFeatures(data.data(), data.size(), &features) != VP8_STATUS_OK)
    return {};
  const int width = features.width, height = features.height;
  const int shownWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * factor)));
  const int shownHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * factor)));
  const bool shrink = shownWidth < width || shownHeight < height;
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, shrink ? shownWidth : width, shrink ? shownHeight : height, 32,
                                                    SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return {};
  // ARGB8888 is B, G, R, A in memory on this little-endian machine, which is what WebP calls BGRA. Shrinking averages
  // premultiplied colour, so that transparent pixels lend none to the edges.
  static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
  const WEBP_CSP_MODE mode = premultiplied || shrink ? MODE_bgrA : MODE_BGRA;
  const bool decoded = features.has_animation
                           ? DecodeBands(data, *surface, mode)
                           : DecodeInto(data.data(), data.size(), *surface, {0, 0, surface->w, surface->h}, mode);
  if (!decoded) return {};
  if (shrink && !premultiplied) Unpremultiply(*surface);
  return {std::move(surface), !features.has_alpha};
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

PictureCache::Picture PictureCache::Read(const std::filesystem::path& path, float factor, bool premultiplied) {
  if (path.extension() == ".webp") {
    if (Picture picture = ReadWebp(path, factor, premultiplied); picture.surface) return picture;
    spdlog::error("Cannot read the picture {}", path.string());
    return {};
  }
  SurfacePtr loaded(IMG_Load(path.string().c_str()));
  SurfacePtr surface = loaded ? ToArgb(*loaded) : nullptr;
  if (!surface) spdlog::error("Cannot read the picture {}: {}", path.string(), IMG_GetError());
  if (surface && premultiplied) Premultiply(*surface);
  return {std::move(surface), false};
}

void PictureCache::ShowAt(float pixelsPerUnit) {
  // In steps of an eighth, so that dragging the window's edge decodes the pictures again a few times, not each frame.
  const float factor = std::clamp(std::ceil(pixelsPerUnit * 8 - 0.001f) / 8, 0.125f, 1.0f);
  if (factor == factor_) return;
  {
    std::lock_guard lock(mutex_);
    factor_ = factor;
    for (const auto& [file, kept] : textures_)
      if (kept.texture && kept.factor != factor) Queue(file);
  }
  changed_.notify_all();
}

PictureCache::Decoded PictureCache::Decode(const std::string& file, float factor) const {
  return {Read(contentFolder_ / file, factor, premultiply_), factor};
}

void PictureCache::Queue(const std::string& file) {
  if (std::find(queue_.begin(), queue_.end(), file) == queue_.end()) queue_.push_back(file);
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
    const float factor = factor_;
    decoding_.insert(file);
    lock.unlock();
    Decoded decoded = Decode(file, factor);
    lock.lock();
    decoding_.erase(file);
    if (!dropped_.erase(file)) decoded_[file] = std::move(decoded);
    changed_.notify_all();
  }
}

SDL_Texture* PictureCache::Keep(const std::string& file, Decoded decoded) {
  const SurfacePtr& surface = decoded.picture.surface;
  TexturePtr texture(surface ? SDL_CreateTextureFromSurface(&renderer_, surface.get()) : nullptr);
  if (surface && !texture) spdlog::error("Cannot make a texture of {}: {}", file, SDL_GetError());
  SDL_Texture* made = texture.get();
  textures_.insert_or_assign(file, Kept{std::move(texture), decoded.factor, decoded.picture.opaque});
  // Decoded before the window last changed its size: drawn for now, and decoded again at the new size.
  if (made && decoded.factor != factor_) {
    {
      std::lock_guard lock(mutex_);
      Queue(file);
    }
    changed_.notify_all();
  }
  return made;
}

SDL_Texture* PictureCache::Get(const std::string& file) {
  if (const auto found = textures_.find(file); found != textures_.end()) return found->second.texture.get();
  Decoded decoded;
  bool ready = false;
  {
    std::unique_lock lock(mutex_);
    const auto queued = std::find(queue_.begin(), queue_.end(), file);
    if (queued != queue_.end()) queue_.erase(queued);
    changed_.wait(lock, [&] { return !decoding_.contains(file); });
    if (const auto found = decoded_.find(file); found != decoded_.end()) {
      decoded = std::move(found->second);
      decoded_.erase(found);
      ready = true;
    }
  }
  if (!ready) decoded = Decode(file, factor_);
  return Keep(file, std::move(decoded));
}

std::vector<std::string> PictureCache::Upload(std::chrono::microseconds budget) {
  using Clock = std::chrono::steady_clock;
  std::vector<std::string> replaced;
  const auto end = Clock::now() + budget;
  for (bool first = true;; first = false) {
    std::string file;
    Decoded decoded;
    {
      std::lock_guard lock(mutex_);
      if (decoded_.empty()) break;
      auto next = decoded_.begin();
      const SDL_Surface* surface = next->second.picture.surface.get();
      const double pixels = surface ? static_cast<double>(surface->w) * surface->h : 0;
      // The next texture is left for the next frame if it would take this one past its budget: a full-screen one
      // takes several milliseconds.
      const auto expected = std::chrono::duration<double, std::micro>(pixels * uploadMicrosPerPixel_);
      if (!first && Clock::now() + std::chrono::duration_cast<Clock::duration>(expected) > end) break;
      file = next->first;
      decoded = std::move(next->second);
      decoded_.erase(next);
    }
    const auto old = textures_.find(file);
    if (old != textures_.end() && old->second.texture) replaced.push_back(file);
    const SDL_Surface* surface = decoded.picture.surface.get();
    const double pixels = surface ? static_cast<double>(surface->w) * surface->h : 0;
    const auto before = Clock::now();
    Keep(file, std::move(decoded));
    if (pixels >= kTimedUploadFrom) {
      const double took = std::chrono::duration<double, std::micro>(Clock::now() - before).count() / pixels;
      uploadMicrosPerPixel_ = 0.75 * uploadMicrosPerPixel_ + 0.25 * took;  // follows the renderer, smoothly
    }
  }
  return replaced;
}

bool PictureCache::Opaque(const std::string& file) const {
  const auto found = textures_.find(file);
  return found != textures_.end() && found->second.texture && found->second.opaque;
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
      if (!textures_.contains(file) && !decoded_.contains(file) && !decoding_.contains(file)) Queue(file);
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
