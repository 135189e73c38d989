#pragma once
// The sizes .NET gives a Dictionary's hash table, which its serialized form
// stores (HashSize): a small header for containers that mirror them.
#include <cstdint>

namespace bw::nrbf {

// HashHelpers.GetPrime: the table size chosen for at least `min` entries.
int32_t HashPrime(int64_t min);
// The size after a dictionary of `size` buckets grew (ExpandPrime): its
// first key makes the table 3 big, and a full table doubles to a prime.
inline int32_t GrownHashSize(int32_t size) { return size == 0 ? HashPrime(0) : HashPrime(2 * int64_t{size}); }

}  // namespace bw::nrbf
