/*
 * Builds input for the NRBF reader tests. Fixture files are read whole as bytes, small streams are
 * chained together call by call, and record types become names so that a failed comparison is
 * readable.
 */
#pragma once
// Helpers shared by the MS-NRBF tests.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/serial/Nrbf.h"

namespace bw::nrbf::testutil {

inline std::vector<uint8_t> Fixture(const std::string& name) {
  std::ifstream f(std::string(BLOOMWEAR_SOURCE_DIR) + "/tests/fixtures/nrbf/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline std::vector<std::string> Names(const std::vector<RecordType>& records) {
  std::vector<std::string> out;
  for (RecordType t : records) out.emplace_back(RecordTypeName(t));
  return out;
}

// Little builder of hand-made streams.
struct Bytes {
  std::vector<uint8_t> b;
  Bytes& u8(uint8_t v) { b.push_back(v); return *this; }
  Bytes& i32(int32_t v) {
    // Lowest byte first. The cast to unsigned makes -1 come out as four 0xFF bytes.
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    return *this;
  }
  // The length goes into a single byte, so keep the text under 128 bytes; longer lengths need a
  // multi-byte prefix.
  Bytes& str(const std::string& s) {
    u8(static_cast<uint8_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
  Bytes& header(int32_t root = 1) { return u8(0).i32(root).i32(-1).i32(1).i32(0); }
  Bytes& end() { return u8(11); }
};

}  // namespace bw::nrbf::testutil
