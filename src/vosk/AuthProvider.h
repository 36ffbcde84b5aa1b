// The ways a player id can be bound to an account. On the wire, and inside routes, a provider is its name.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "vosk/Record.h"

namespace vosk {

enum class AuthProvider { random, guest, email, phone, facebook, apple, google };

template <>
struct EnumNames<AuthProvider> {
  static constexpr std::array<std::string_view, 7> names = {"random",   "guest", "email", "phone",
                                                            "facebook", "apple", "google"};
};

std::string ProviderName(AuthProvider provider);

}  // namespace vosk
