// Reads one animation of a skeleton from its <metadata data-animation>: each line a bone, a property and keys
// "time:value", checked against the bones the skeleton has.
#pragma once

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "SceneModel.h"
#include "SourceDocument.h"

namespace bake {

// `bones` are the names of the skeleton's named descendants. Throws BakeError with the line of the fault.
Animation ReadAnimation(const SourceDocument& source, pugi::xml_node metadata, const std::vector<std::string>& bones);

}  // namespace bake
