#pragma once
// The value kinds of the saved records. Records, lists and dictionaries are
// held by shared handles: one record may stand in several members (the
// owned-clothes indexes hold the records of the owned list), and a handle
// may be null. Texts are plain strings; a null text in a file reads as "".
#include <memory>
#include <string>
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

// A text array (fixed length once made).
using TextArray = std::shared_ptr<std::vector<std::string>>;

template <class T>
ListRef<T> NewList() {
  return std::make_shared<std::vector<T>>();
}
template <class K, class V>
DicRef<K, V> NewDic() {
  return std::make_shared<OrderedDic<K, V>>();
}
