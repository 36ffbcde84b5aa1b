// Callbacks waiting for a key: the first Push for a key says the caller should ask for it, later ones only wait, and
// Pop hands the answer to all of them in the order they came. The client keeps one table of its own for its
// pending requests; Invokense<T> is one shared table per value type, for callers of the main thread.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vosk {

namespace detail {
template <class T>
struct Waiting {
  using type = std::function<void(const T&)>;
};
template <>
struct Waiting<void> {
  using type = std::function<void()>;
};
}  // namespace detail

template <class T>
class PendingTable {
 public:
  using Callback = typename detail::Waiting<T>::type;

  // True when nothing waited for the key yet: the caller then asks for it.
  bool Push(const std::string& key, Callback callback) {
    auto& chain = waiting_[key];
    chain.push_back(std::move(callback));
    return chain.size() == 1;
  }
  // Runs the key's chain in push order and forgets the key; a callback that pushes the key again starts a new chain.
  template <class... V>
  void Pop(const std::string& key, const V&... value) {
    const auto it = waiting_.find(key);
    if (it == waiting_.end()) return;
    std::vector<Callback> chain = std::move(it->second);
    waiting_.erase(it);
    for (Callback& callback : chain) callback(value...);
  }
  // Forgets every chain; gives how many keys waited.
  std::size_t Clear() {
    const std::size_t count = waiting_.size();
    waiting_.clear();
    return count;
  }

 private:
  std::map<std::string, std::vector<Callback>> waiting_;
};

template <class T = void>
class Invokense {
 public:
  using Callback = typename PendingTable<T>::Callback;
  static bool Push(const std::string& key, Callback callback) { return Table().Push(key, std::move(callback)); }
  template <class... V>
  static void Pop(const std::string& key, const V&... value) {
    Table().Pop(key, value...);
  }
  static std::size_t Clear() { return Table().Clear(); }

 private:
  static PendingTable<T>& Table() {
    static PendingTable<T> table;
    return table;
  }
};

}  // namespace vosk
