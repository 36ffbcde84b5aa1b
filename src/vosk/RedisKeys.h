// The names of the backend's shared keys that the game uses.
#pragma once

#include <string_view>

namespace vosk::RedisKeys {

// The sorted set of player ids whose e-mail address is confirmed.
inline constexpr std::string_view UsersEmailConfirmed = "UsersEmailConfirmed";
// The list of e-mail confirmations asked for and not yet given.
inline constexpr std::string_view UsersEmailPending = "UsersEmailPending";
// The text index of player names.
inline constexpr std::string_view QueryNames = "names";

}  // namespace vosk::RedisKeys
