// Which rooms of a mission a briefing's Play may resume, and where a fresh game of it begins. A room outside its
// mission's list (a lost room, an unlisted close-up) is never resumed: the mission starts again in its start room.
#pragma once

#include <string>
#include <string_view>

namespace frontend {

bool IsSceneFromMission(std::string_view mission, std::string_view scene);
// The start room of a mission, "" for a name outside the 13.
std::string StartRoom(std::string_view mission);

}  // namespace frontend
