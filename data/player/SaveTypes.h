#pragma once
// The value kinds of the saved records. Records, lists and dictionaries are
// held by shared handles: one record may stand in several members (the
// owned-clothes indexes hold the records of the owned list), and a handle
// may be null. Texts are strings that may also be null, as in the file.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/tables/OrderedDic.h"

template <class T>
using Ref = std::shared_ptr<T>;

// An ordered list, duplicates allowed; null until someone makes it.
template <class T>
using ListRef = std::shared_ptr<std::vector<T>>;

// A dictionary that enumerates its keys in the order they were added.
template <class K, class V>
using DicRef = std::shared_ptr<OrderedDic<K, V>>;

// A text of a saved record: a std::string that can also be null, as a text
// in the file can. A null read from a file (or made by Null()) stays null
// and is written back as null; assigning any text, "" included, makes it a
// text. A null reads as "".
class SavedText : public std::string {
 public:
  SavedText() = default;
  SavedText(const SavedText&) = default;
  SavedText(SavedText&&) noexcept = default;
  SavedText& operator=(const SavedText&) = default;
  SavedText& operator=(SavedText&&) noexcept = default;
  SavedText(const std::string& s) : std::string(s) {}
  SavedText(std::string&& s) noexcept : std::string(std::move(s)) {}
  SavedText(const char* s) : std::string(s) {}
  SavedText(std::string_view s) : std::string(s) {}
  SavedText& operator=(const std::string& s) { return Take(s); }
  SavedText& operator=(std::string&& s) { return Take(std::move(s)); }
  SavedText& operator=(const char* s) { return Take(s); }
  SavedText& operator=(std::string_view s) { return Take(s); }

  static SavedText Null() {
    SavedText t;
    t.null_ = true;
    return t;
  }
  // Null, and nothing written into it since.
  bool IsNull() const { return null_ && empty(); }

 private:
  template <class S>
  SavedText& Take(S&& s) {
    std::string::operator=(std::forward<S>(s));
    null_ = false;
    return *this;
  }
  bool null_ = false;
};

// A text array (fixed length once made).
using TextArray = std::shared_ptr<std::vector<SavedText>>;

template <class T>
ListRef<T> NewList() {
  return std::make_shared<std::vector<T>>();
}
template <class K, class V>
DicRef<K, V> NewDic() {
  return std::make_shared<OrderedDic<K, V>>();
}
