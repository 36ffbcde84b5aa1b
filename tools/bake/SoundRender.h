// Renders one clip of a sound source: its layers are mixed at their times, levelled by the clip's kind, faded (or,
// for a loop, joined end to start) and written as Ogg Vorbis to OUT_DIR/sounds/<clip>.ogg.
#pragma once

#include <filesystem>

#include "SoundSource.h"

namespace bake {

// Throws SoundError pointing at the clip's or the layer's line.
void RenderClip(const SoundSource& source, const SoundClip& clip, const std::filesystem::path& outDir);

}  // namespace bake
