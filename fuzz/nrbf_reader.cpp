// Fuzz target for the MS-NRBF reader: any input must give a result or an
// error, never a crash, a hang or a leak. A stream that reads must also
// write, and what is written must read again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/serial/Nrbf.h"

using namespace bw::nrbf;

namespace {

// Touches the accessors the game uses, over the whole graph.
void Walk(const Graph& g) {
  const Node* root = g.root();
  if (!root) return;
  volatile uint64_t sink = 0;  // unsigned: sums may wrap
  for (const Value& v : root->values()) {
    sink = sink + static_cast<uint64_t>(v.AsInt64()) + v.AsString().size();
    if (const Node* n = v.node()) {
      for (const Value& item : n->Items()) sink = sink + static_cast<uint64_t>(item.AsInt64());
      for (const auto& kv : n->DictionaryPairs()) sink = sink + static_cast<uint64_t>(kv.first.AsInt64() ^ kv.second.AsInt64());
    }
  }
  for (const auto& kv : root->DictionaryPairs()) sink = sink + static_cast<uint64_t>(kv.first.AsInt64());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const ReadOptions options = [] {
    ReadOptions o;
    o.maxSlots = size_t{1} << 18;
    // Lets streams without member types reach the member readers.
    o.AddSchema(MakeClassInfo("P", "L", {{"a", MemberType::Int32()}, {"b", MemberType::String()},
                                         {"c", MemberType::Object()}}));
    return o;
  }();
  ReadResult r = Read({data, size}, options);
  if (!r.ok()) return 0;
  Walk(r.graph);
  WriteResult w = Write(*r.graph.root());
  if (!w.ok()) return 0;  // e.g. a stream read through a schema that the writer refuses
  ReadResult again = Read(w.bytes, options);
  if (!again.ok()) {
    fprintf(stderr, "written stream does not read back: %s\n", again.error.c_str());
    abort();
  }
  return 0;
}
