#pragma once
// Dictionaries and sets of the save tree. They enumerate in insertion order, which is the order
// the save text lists their entries in, and entries keep their address while others are added
// (callers hold live records across lookups that create new ones). Entries are never removed.
#include <cstddef>
#include <deque>
#include <functional>
#include <initializer_list>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace core {

template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
 public:
  using Entry = std::pair<K, V>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const auto& e : entries) Set(e.first, e.second);
  }
  OrderedMap(const OrderedMap& other) : entries_(other.entries_), index_(other.index_) {}
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(const OrderedMap& other) {
    if (this != &other) {
      entries_ = other.entries_;
      index_ = other.index_;
    }
    return *this;
  }
  OrderedMap& operator=(OrderedMap&&) noexcept = default;

  V* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  const V* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  bool Contains(const K& key) const { return index_.count(key) != 0; }

  // The value under key; a default-made one is added first when there is none.
  template <class Make>
  V& GetOrAdd(const K& key, Make make) {
    if (V* found = Find(key)) return *found;
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, make());
    return entries_.back().second;
  }

  // Replaces the value in place, or adds the key at the end.
  V& Set(const K& key, V value) {
    if (V* found = Find(key)) {
      *found = std::move(value);
      return *found;
    }
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, std::move(value));
    return entries_.back().second;
  }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

 private:
  std::deque<Entry> entries_;
  std::unordered_map<K, std::size_t, Hash> index_;
};

template <class T, class Hash = std::hash<T>>
class OrderedSet {
 public:
  using value_type = T;

  OrderedSet() = default;
  OrderedSet(std::initializer_list<T> items) {
    for (const auto& i : items) Add(i);
  }

  // False when the item is already in the set.
  bool Add(const T& item) {
    if (!seen_.insert(item).second) return false;
    items_.push_back(item);
    return true;
  }
  bool Contains(const T& item) const { return seen_.count(item) != 0; }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  friend bool operator==(const OrderedSet& a, const OrderedSet& b) { return a.items_ == b.items_; }

 private:
  std::vector<T> items_;
  std::unordered_set<T, Hash> seen_;
};

}  // namespace core
