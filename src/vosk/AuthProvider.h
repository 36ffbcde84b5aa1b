// The ways a player id can be bound to an account. On the wire, and inside routes, a provider is its name.
#pragma once

#include <string>

namespace vosk {

enum class AuthProvider { random, guest, email, phone, facebook, apple, google };

std::string ProviderName(AuthProvider provider);

}  // namespace vosk
