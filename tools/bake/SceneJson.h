// Writes a placed scene as the JSON that the game loads: objects in the file's order, each positioned relative to
// its parent and with its boxes relative to its own position, in canvas units with y up.
#pragma once

#include <nlohmann/json.hpp>

#include "SceneModel.h"

namespace bake {

nlohmann::ordered_json SceneJson(const Scene& scene);

}  // namespace bake
