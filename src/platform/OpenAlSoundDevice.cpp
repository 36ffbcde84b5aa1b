/*
 * Plays clips through OpenAL, one source for each voice. Play takes a short clip from a shared
 * buffer cache, or gives a long one a stream whose four buffers are refilled in turn. Update must
 * run regularly: it refills the streams and gives the sources of finished voices back to an idle
 * list for the next Play. Voices are known outside by their ids, and an id whose voice is gone is
 * ignored.
 */
#include "platform/OpenAlSoundDevice.h"

#include "platform/SilentClipDevice.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace platform {

namespace {

// Four such buffers hold about a second, which is how long a stream can go without an Update
// before it runs dry.
constexpr double kStreamBufferSeconds = 0.25;

ALenum Format(const OggClip& clip) {
  return clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

}  // namespace

void OpenAlSoundDevice::ContextCloser::operator()(ALCcontext* context) const {
  // OpenAL does not destroy a context that is still current, so it is released first.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
}

std::unique_ptr<engine::SoundDevice> OpenAlSoundDevice::Open(const std::filesystem::path& contentFolder) {
  // Declared before the context, so that on an early return the context is destroyed before its
  // device is closed.
  std::unique_ptr<ALCdevice, DeviceCloser> device(alcOpenDevice(nullptr));
  std::unique_ptr<ALCcontext, ContextCloser> context;
  if (device) context.reset(alcCreateContext(device.get(), nullptr));
  if (!context || !alcMakeContextCurrent(context.get())) {
    spdlog::warn("No sound device: playing on in silence");
    return std::make_unique<SilentClipDevice>(contentFolder);
  }
  return std::unique_ptr<engine::SoundDevice>(
      new OpenAlSoundDevice(std::move(device), std::move(context), contentFolder));
}

OpenAlSoundDevice::OpenAlSoundDevice(std::unique_ptr<ALCdevice, DeviceCloser> device,
                                     std::unique_ptr<ALCcontext, ContextCloser> context,
                                     std::filesystem::path contentFolder)
    : device_(std::move(device)),
      context_(std::move(context)),
      contentFolder_(contentFolder),
      lengths_(std::move(contentFolder)) {}

OpenAlSoundDevice::~OpenAlSoundDevice() {
  // Free puts each source on the idle list, so this loop comes before the one that deletes the
  // sources. The shared buffers go last, as OpenAL refuses to delete a buffer still attached to a
  // source.
  for (auto& [id, voice] : voices_) Free(voice);
  for (const ALuint source : idleSources_) alDeleteSources(1, &source);
  for (const auto& [file, buffer] : clips_) alDeleteBuffers(1, &buffer);
}

// Reuses an idle source if there is one, otherwise makes one; 0 means OpenAL has no more to give.
// A reused source keeps its old gain and looping, so Play sets both every time.
ALuint OpenAlSoundDevice::Source() {
  if (!idleSources_.empty()) {
    const ALuint source = idleSources_.back();
    idleSources_.pop_back();
    return source;
  }
  ALuint source = 0;
  // Clears an older error, which would otherwise be taken for a failure of the next call.
  alGetError();
  alGenSources(1, &source);
  return alGetError() == AL_NO_ERROR ? source : 0;
}

// Decodes the rest of the clip into one buffer and keeps it under the file's name until the device
// closes, so later plays need neither the file nor the decoder.
ALuint OpenAlSoundDevice::WholeClip(const std::string& file, OggClip& clip) {
  std::vector<char> samples;
  std::array<char, 16384> chunk;
  while (const size_t got = clip.Read(chunk.data(), chunk.size()))
    samples.insert(samples.end(), chunk.begin(), chunk.begin() + got);
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, Format(clip), samples.data(), static_cast<ALsizei>(samples.size()),
               static_cast<ALsizei>(clip.Rate()));
  clips_[file] = buffer;
  return buffer;
}

engine::VoiceId OpenAlSoundDevice::Play(const std::string& file, float volume, bool loop) {
  // Paused voices count too, as do finished ones that Update has not yet removed.
  if (voices_.size() >= kMaxVoices) {
    spdlog::warn("Too many sounds at once; {} is not played", file);
    return 0;
  }
  Voice voice;
  voice.loop = loop;
  ALuint buffer = 0;
  if (const auto found = clips_.find(file); found != clips_.end()) {
    buffer = found->second;
  } else {
    std::unique_ptr<OggClip> clip = OggClip::Open(contentFolder_ / file);
    if (!clip) return 0;
    // A clip of exactly 3 seconds is kept whole; one of 3.1 seconds is streamed and opened afresh
    // for each voice.
    if (clip->Seconds() <= kWholeClipSeconds) {
      buffer = WholeClip(file, *clip);
    } else {
      voice.stream = std::make_unique<Stream>();
      voice.stream->clip = std::move(clip);
    }
  }
  voice.source = Source();
  if (!voice.source) return 0;
  alSourcef(voice.source, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
  if (voice.stream) {
    // Fill does the looping for a stream by rewinding the clip; the source's own looping would
    // repeat the queued buffers instead.
    alSourcei(voice.source, AL_LOOPING, AL_FALSE);
    alGenBuffers(static_cast<ALsizei>(voice.stream->buffers.size()), voice.stream->buffers.data());
    for (const ALuint b : voice.stream->buffers) {
      if (Fill(*voice.stream, b, loop)) alSourceQueueBuffers(voice.source, 1, &b);
    }
  } else {
    alSourcei(voice.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
  }
  alSourcePlay(voice.source);
  // Counted up first, so ids start at 1 and 0 stays free to mean that nothing plays.
  const engine::VoiceId id = ++lastVoice_;
  voices_.emplace(id, std::move(voice));
  return id;
}

// Decodes the next quarter second into the buffer; false means there is nothing to queue. A
// looping clip wraps within the buffer, so the join has no gap.
bool OpenAlSoundDevice::Fill(Stream& stream, ALuint buffer, bool loop) {
  if (stream.ended) return false;
  OggClip& clip = *stream.clip;
  // Two bytes a sample: 44100 Hz stereo gives 44100 * 2 * 2 * 0.25 = 44100 bytes.
  scratch_.resize(static_cast<size_t>(static_cast<double>(clip.Rate() * clip.Channels() * 2) * kStreamBufferSeconds));
  size_t done = clip.Read(scratch_.data(), scratch_.size());
  while (loop && done < scratch_.size()) {
    clip.Rewind();
    const size_t more = clip.Read(scratch_.data() + done, scratch_.size() - done);
    if (more == 0) break;  // an empty clip would loop forever
    done += more;
  }
  // A short last piece is still queued; the end is noted only by the next call, which reads
  // nothing.
  if (done == 0) {
    stream.ended = true;
    return false;
  }
  alBufferData(buffer, Format(clip), scratch_.data(), static_cast<ALsizei>(done), static_cast<ALsizei>(clip.Rate()));
  return true;
}

// Refills the buffers that have been played and puts them back at the end of the queue.
void OpenAlSoundDevice::Feed(Voice& voice) {
  ALint processed = 0;
  alGetSourcei(voice.source, AL_BUFFERS_PROCESSED, &processed);
  while (processed-- > 0) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(voice.source, 1, &buffer);
    // A buffer left out of the queue stays in the stream's array, so Free still deletes it.
    if (Fill(*voice.stream, buffer, voice.loop)) alSourceQueueBuffers(voice.source, 1, &buffer);
  }
  ALint state = 0, queued = 0;
  alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
  alGetSourcei(voice.source, AL_BUFFERS_QUEUED, &queued);
  // A late frame let the queue run dry: go on from where it stopped.
  if (state == AL_STOPPED && !voice.paused && queued > 0) alSourcePlay(voice.source);
}

bool OpenAlSoundDevice::Finished(Voice& voice) {
  if (voice.paused) return false;
  ALint state = 0;
  alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
  if (!voice.stream) return state == AL_STOPPED;
  // A stopped source alone is not enough, since a stream also stops when its queue runs dry before
  // the clip's end.
  return voice.stream->ended && state == AL_STOPPED;
}

// Silences the voice and makes its source idle. The caller must then drop the voice, whose source
// may be handed out again. A whole clip's buffer stays, as other voices may share it.
void OpenAlSoundDevice::Free(Voice& voice) {
  // Stopping comes first, because the buffer of a playing source cannot be changed; detaching then
  // lets the stream's buffers be deleted.
  alSourceStop(voice.source);
  alSourcei(voice.source, AL_BUFFER, 0);  // also unqueues a stream's buffers
  if (voice.stream) {
    alDeleteBuffers(static_cast<ALsizei>(voice.stream->buffers.size()), voice.stream->buffers.data());
  }
  idleSources_.push_back(voice.source);
}

void OpenAlSoundDevice::Update() {
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& voice = it->second;
    // Feeding comes before the check, so a stream that ran dry is started again rather than taken
    // for finished.
    if (voice.stream) Feed(voice);
    if (Finished(voice)) {
      Free(voice);
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
}

void OpenAlSoundDevice::SetVolume(engine::VoiceId id, float volume) {
  if (const auto found = voices_.find(id); found != voices_.end()) {
    alSourcef(found->second.source, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
  }
}

void OpenAlSoundDevice::SetPaused(engine::VoiceId id, bool paused) {
  const auto found = voices_.find(id);
  // An unchanged state must be left alone: playing a source that already plays would start it
  // again from the beginning.
  if (found == voices_.end() || found->second.paused == paused) return;
  found->second.paused = paused;
  if (paused) {
    alSourcePause(found->second.source);
  } else {
    alSourcePlay(found->second.source);
  }
}

void OpenAlSoundDevice::Stop(engine::VoiceId id) {
  if (const auto found = voices_.find(id); found != voices_.end()) {
    // Freed before the erase, which would lose the names of its source and buffers.
    Free(found->second);
    voices_.erase(found);
  }
}

bool OpenAlSoundDevice::Streaming(engine::VoiceId id) const {
  const auto found = voices_.find(id);
  return found != voices_.end() && found->second.stream != nullptr;
}

float OpenAlSoundDevice::Length(const std::string& file) {
  return lengths_.Of(file);
}

}  // namespace platform
