#pragma once
// A dictionary that keeps its keys in the order they were first added, with
// hashed look-up. Text keys can be looked up by std::string_view without a
// copy. Setting an existing key replaces its value in place. Entries move
// only when one is removed (a deque), so the index of a text-keyed
// dictionary holds views of the entries' own keys instead of second copies.
//
// It also keeps the two numbers that .NET's Dictionary writes into a save
// beside its pairs, so that a dictionary is written as .NET would write it:
// Version counts the changes (each key added or value set, a clear that
// removed something) and HashSize is the size its hash table would have
// (0 until the first key, then grown as .NET grows it; a clear keeps it).
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/serial/NrbfHashSize.h"

namespace ordered_dic_detail {
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
}  // namespace ordered_dic_detail

template <class K, class V>
class OrderedDic {
 public:
  using Entry = std::pair<K, V>;
  // Look-up key: std::string_view for text keys, the key type otherwise.
  using LookupKey = std::conditional_t<std::is_same_v<K, std::string>, std::string_view, K>;
  using iterator = typename std::deque<Entry>::iterator;
  using const_iterator = typename std::deque<Entry>::const_iterator;

  size_t size() const { return entries_.size(); }
  size_t Count() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  // The entry at position i in key order.
  const Entry& At(size_t i) const { return entries_[i]; }
  Entry& At(size_t i) { return entries_[i]; }

  bool ContainsKey(LookupKey key) const { return index_.find(key) != index_.end(); }

  // The value under key, or null when absent.
  V* Find(LookupKey key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  const V* Find(LookupKey key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  // A copy of the value under key (a shared record handle, say), or a
  // default value when absent.
  V Get(LookupKey key) const {
    const V* v = Find(key);
    return v ? *v : V{};
  }

  // Adds key at the end; false (and no change) when it is already present.
  bool Add(K key, V value) {
    if (ContainsKey(key)) return false;
    Append(std::move(key), std::move(value));
    return true;
  }
  // Replaces the value of a present key in place, or adds the key at the end.
  void Set(K key, V value) {
    if (V* v = Find(key)) {
      ++version_;
      *v = std::move(value);
      return;
    }
    Append(std::move(key), std::move(value));
  }
  // The value under key, added at the end as a default value when absent.
  V& GetOrAdd(const K& key) {
    if (V* v = Find(key)) return *v;
    return Append(key, V{});
  }

  std::vector<K> Keys() const {
    std::vector<K> keys;
    keys.reserve(entries_.size());
    for (const auto& e : entries_) keys.push_back(e.first);
    return keys;
  }

  // Removes key; false when absent. The others keep their order (a key
  // added later goes to the end).
  bool Remove(LookupKey key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    const size_t at = it->second;
    index_.clear();
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    // Text keys are indexed by views of the entries' own keys, which the
    // erase moved: index them all again.
    for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(LookupKey(entries_[i].first), i);
    ++version_;
    return true;
  }

  void Reserve(size_t n) { index_.reserve(n); }
  void Clear() {
    if (!entries_.empty()) ++version_;
    entries_.clear();
    index_.clear();
  }

  int32_t Version() const { return version_; }
  int32_t HashSize() const { return hashSize_; }
  // The numbers a save stored for this dictionary, once its pairs are in.
  void RestoreCounters(int32_t version, int32_t hashSize) {
    version_ = version;
    hashSize_ = hashSize;
  }

 private:
  // One key more: a change, and room for it as .NET makes room.
  void Grow() {
    ++version_;
    if (entries_.size() >= static_cast<size_t>(hashSize_)) hashSize_ = bw::nrbf::GrownHashSize(hashSize_);
  }

  using Hash = std::conditional_t<std::is_same_v<K, std::string>, ordered_dic_detail::TextHash, std::hash<K>>;
  V& Append(K key, V value) {
    Grow();
    Entry& e = entries_.emplace_back(std::move(key), std::move(value));
    index_.emplace(LookupKey(e.first), entries_.size() - 1);
    return e.second;
  }
  std::deque<Entry> entries_;
  std::unordered_map<LookupKey, size_t, Hash, std::equal_to<>> index_;
  int32_t version_ = 0;
  int32_t hashSize_ = 0;
};
