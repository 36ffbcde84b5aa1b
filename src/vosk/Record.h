// How a record type of the game (the account record, a message body) shows itself to the JSON mapper: a list of its
// members, each a name and a pointer to the field. A record type specialises `vosk::Record`:
//
//   template <> struct vosk::Record<Account> {
//     static constexpr auto members = std::make_tuple(vosk::Member("name", &Account::name), ...);
//   };
//
// An enumeration that goes by name specialises `vosk::EnumNames` with `names`, indexed by value from 0.
#pragma once

#include <array>
#include <string_view>
#include <tuple>

namespace vosk {

template <class T>
struct Record;

template <class T>
struct EnumNames;

template <class T, class M>
struct Member {
  constexpr Member(std::string_view n, M T::*f) : name(n), field(f) {}
  std::string_view name;
  M T::*field;
};

template <class T>
concept IsRecord = requires {
  Record<T>::members;
};

template <class T>
concept IsNamedEnum = std::is_enum_v<T> && requires {
  EnumNames<T>::names;
};

// The name of an enumeration value, or an empty text when it has none.
template <IsNamedEnum E>
constexpr std::string_view EnumName(E value) {
  const auto i = static_cast<std::size_t>(value);
  return i < EnumNames<E>::names.size() ? EnumNames<E>::names[i] : std::string_view{};
}

}  // namespace vosk
