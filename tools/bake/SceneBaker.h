// Bakes one scene or template SVG into the files the game reads: its data under scenes/ or templates/, and one cropped
// picture for each run of pictures under pictures/<Scene>/.
#pragma once

#include <filesystem>

namespace bake {

// Returns the data file written. Throws BakeError ("file:line: what is wrong") and then writes nothing.
std::filesystem::path BakeSceneFile(const std::filesystem::path& source, const std::filesystem::path& contentDir);

}  // namespace bake
