// A list of parameterless callbacks bound to receivers: the "on..." members of every channel.
#pragma once

#include <cstring>
#include <type_traits>
#include <typeinfo>
#include <vector>

// Raising calls the entries in order on the list as it was when the raise began; the same
// receiver and operation may be added twice; removing drops the last equal entry; a failure
// inside a callback reaches the raiser and ends the raise.
class CallbackList {
 public:
  template <class R>
  void Add(R* receiver, void (R::*method)()) {
    entries_.push_back(Make(receiver, method));
  }
  void Add(void (*function)()) { entries_.push_back(Make(function)); }

  template <class R>
  void Remove(R* receiver, void (R::*method)()) {
    RemoveLastEqual(Make(receiver, method));
  }
  void Remove(void (*function)()) { RemoveLastEqual(Make(function)); }

  void Raise() const {
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& entry : snapshot) entry.thunk(entry);
  }
  void operator()() const { Raise(); }

  std::size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  void Clear() { entries_.clear(); }

 private:
  static constexpr std::size_t kMethodBytes = 2 * sizeof(void*);

  struct Entry {
    void* receiver = nullptr;
    void (*function)() = nullptr;
    const std::type_info* receiverType = nullptr;
    unsigned char method[kMethodBytes] = {};
    void (*thunk)(const Entry&) = nullptr;

    bool operator==(const Entry& other) const {
      return receiver == other.receiver && function == other.function && receiverType == other.receiverType &&
             std::memcmp(method, other.method, kMethodBytes) == 0;
    }
  };

  template <class R>
  static Entry Make(R* receiver, void (R::*method)()) {
    static_assert(sizeof(method) <= kMethodBytes);
    Entry entry;
    entry.receiver = const_cast<std::remove_const_t<R>*>(receiver);
    entry.receiverType = &typeid(R);
    std::memcpy(entry.method, &method, sizeof(method));
    entry.thunk = [](const Entry& e) {
      void (R::*m)();
      std::memcpy(&m, e.method, sizeof(m));
      (static_cast<R*>(e.receiver)->*m)();
    };
    return entry;
  }

  static Entry Make(void (*function)()) {
    Entry entry;
    entry.function = function;
    entry.thunk = [](const Entry& e) { e.function(); };
    return entry;
  }

  void RemoveLastEqual(const Entry& entry) {
    for (std::size_t i = entries_.size(); i-- > 0;)
      if (entries_[i] == entry) {
        entries_.erase(entries_.begin() + std::ptrdiff_t(i));
        return;
      }
  }

  std::vector<Entry> entries_;
};
