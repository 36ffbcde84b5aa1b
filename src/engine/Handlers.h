// Handlers by name. A class lists, once, the methods that scenes, dialogs and delayed calls may call, with
// LOOSE_ENDS_HANDLERS(Class, Method, ...); a binding in a scene file then finds them by their names.
#pragma once

#include <charconv>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Component;
class Object;

// The one argument a binding may carry: none, a number, a text or an object's name.
using HandlerArg = std::variant<std::monostate, float, std::string>;

class HandlerTable {
 public:
  using Call = std::function<void(Component&, const HandlerArg&)>;
  void Add(std::string name, Call call) { calls_.emplace(std::move(name), std::move(call)); }
  const Call* Find(std::string_view name) const {
    const auto it = calls_.find(name);
    return it == calls_.end() ? nullptr : &it->second;
  }
  void Merge(const HandlerTable& base) {
    for (const auto& [name, call] : base.calls_) calls_.emplace(name, call);
  }
  const std::map<std::string, Call, std::less<>>& All() const { return calls_; }

 private:
  std::map<std::string, Call, std::less<>> calls_;
};

namespace detail {

// A scene file writes every argument as text ("ClickButton 3"); a handler that takes a number reads it from there.
inline float NumberArg(const HandlerArg& a) {
  if (const float* f = std::get_if<float>(&a)) return *f;
  if (const std::string* s = std::get_if<std::string>(&a)) {
    float value = 0;
    const char* end = s->data() + s->size();
    if (std::from_chars(s->data(), end, value).ptr == end) return value;
  }
  return 0;
}

template <class C, class R>
HandlerTable::Call Bind(R (C::*method)()) {
  return [method](Component& c, const HandlerArg&) { (static_cast<C&>(c).*method)(); };
}
template <class C, class R>
HandlerTable::Call Bind(R (C::*method)(float)) {
  return [method](Component& c, const HandlerArg& a) { (static_cast<C&>(c).*method)(NumberArg(a)); };
}
template <class C, class R>
HandlerTable::Call Bind(R (C::*method)(int)) {
  return [method](Component& c, const HandlerArg& a) { (static_cast<C&>(c).*method)(static_cast<int>(NumberArg(a))); };
}
template <class C, class R>
HandlerTable::Call Bind(R (C::*method)(std::string_view)) {
  return [method](Component& c, const HandlerArg& a) {
    const std::string* s = std::get_if<std::string>(&a);
    (static_cast<C&>(c).*method)(s ? std::string_view(*s) : std::string_view());
  };
}
template <class C, class R>
HandlerTable::Call Bind(R (C::*method)(const std::string&)) {
  return [method](Component& c, const HandlerArg& a) {
    const std::string* s = std::get_if<std::string>(&a);
    (static_cast<C&>(c).*method)(s ? *s : std::string());
  };
}

}  // namespace detail
}  // namespace engine

// Defines the handler table of a component class, each handler's name written once:
//   LOOSE_ENDS_HANDLERS(ConstructionManager, game::BaseManager, PickUpKeys, PickUpDeadBody, ClickToolbox)
// The class declares `const engine::HandlerTable* Handlers() const override;`. The base's handlers are inherited.
#define LOOSE_ENDS_HANDLERS(Class, Base, ...)                                          \
  const ::engine::HandlerTable* Class::Handlers() const {                              \
    using Self = Class;                                                                \
    static const ::engine::HandlerTable table = [this] {                               \
      ::engine::HandlerTable t;                                                        \
      LOOSE_ENDS_FOR_EACH(LOOSE_ENDS_ADD_HANDLER, __VA_ARGS__)                         \
      if (const ::engine::HandlerTable* base = this->Base::Handlers()) t.Merge(*base); \
      return t;                                                                        \
    }();                                                                               \
    return &table;                                                                     \
  }

#define LOOSE_ENDS_ADD_HANDLER(Method) t.Add(#Method, ::engine::detail::Bind(&Self::Method));

#define LOOSE_ENDS_PARENS ()
#define LOOSE_ENDS_EXPAND(...) \
  LOOSE_ENDS_EXPAND3(LOOSE_ENDS_EXPAND3(LOOSE_ENDS_EXPAND3(LOOSE_ENDS_EXPAND3(__VA_ARGS__))))
#define LOOSE_ENDS_EXPAND3(...) \
  LOOSE_ENDS_EXPAND2(LOOSE_ENDS_EXPAND2(LOOSE_ENDS_EXPAND2(LOOSE_ENDS_EXPAND2(__VA_ARGS__))))
#define LOOSE_ENDS_EXPAND2(...) \
  LOOSE_ENDS_EXPAND1(LOOSE_ENDS_EXPAND1(LOOSE_ENDS_EXPAND1(LOOSE_ENDS_EXPAND1(__VA_ARGS__))))
#define LOOSE_ENDS_EXPAND1(...) __VA_ARGS__
#define LOOSE_ENDS_FOR_EACH(macro, ...) __VA_OPT__(LOOSE_ENDS_EXPAND(LOOSE_ENDS_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define LOOSE_ENDS_FOR_EACH_STEP(macro, first, ...) \
  macro(first) __VA_OPT__(LOOSE_ENDS_FOR_EACH_AGAIN LOOSE_ENDS_PARENS(macro, __VA_ARGS__))
#define LOOSE_ENDS_FOR_EACH_AGAIN() LOOSE_ENDS_FOR_EACH_STEP
