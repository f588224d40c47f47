#pragma once
// Map and set that enumerate in insertion order. The level model walks its lookups in the
// order Prepare met the cells, and a level file's checkpoint entries are written back in the
// order they were read, so plain hash containers will not do.
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace core {

template <class K, class V, class Hash = std::hash<K>>
class InsertionOrderedMap {
 public:
  using value_type = std::pair<K, V>;

  // Adds or replaces; a replaced entry keeps its place.
  void Set(const K& key, V value) {
    if (auto it = index_.find(key); it != index_.end()) {
      entries_[it->second].second = std::move(value);
      return;
    }
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, std::move(value));
  }
  // False when the key is already present (the existing entry stays).
  bool TryAdd(const K& key, V value) {
    if (index_.contains(key)) return false;
    Set(key, std::move(value));
    return true;
  }
  const V* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  bool Contains(const K& key) const { return index_.contains(key); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() {
    entries_.clear();
    index_.clear();
  }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  bool operator==(const InsertionOrderedMap& o) const { return entries_ == o.entries_; }

 private:
  std::vector<value_type> entries_;
  std::unordered_map<K, size_t, Hash> index_;
};

template <class K, class Hash = std::hash<K>>
class InsertionOrderedSet {
 public:
  // False when already present.
  bool Add(const K& key) {
    if (!index_.emplace(key, items_.size()).second) return false;
    items_.push_back(key);
    return true;
  }
  bool Contains(const K& key) const { return index_.contains(key); }
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  void clear() {
    items_.clear();
    index_.clear();
  }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  const std::vector<K>& items() const { return items_; }

 private:
  std::vector<K> items_;
  std::unordered_map<K, size_t, Hash> index_;
};

}  // namespace core
