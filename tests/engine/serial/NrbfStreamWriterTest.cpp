// Streams written record by record with StreamWriter: the same bytes as
// Write gives for the same objects, whatever ClassInfo objects the caller
// passes and however many writers came before.
#include <gtest/gtest.h>

#include "NrbfTestUtil.h"
#include "engine/serial/Nrbf.h"

namespace bw::nrbf {
namespace {

const std::string kLib = "Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

ClassInfoPtr HolderInfo() {
  return MakeClassInfo("Holder", kLib,
                       {{"first", MemberType::Class("P", kLib)},
                        {"second", MemberType::Class("P", kLib)},
                        {"third", MemberType::Class("P", kLib)},
                        {"old", MemberType::Class("P", kLib)},
                        {"name", MemberType::String()}});
}
ClassInfoPtr PInfo() {
  return MakeClassInfo("P", kLib,
                       {{"a", MemberType::Int32()}, {"b", MemberType::String()}, {"c", MemberType::Class("Kind", kLib)}});
}
// "P" as an older build stored it: another member list under the same name.
ClassInfoPtr OldPInfo() { return MakeClassInfo("P", kLib, {{"a", MemberType::Int32()}}); }
ClassInfoPtr KindInfo() { return MakeClassInfo("Kind", kLib, {{"value__", MemberType::Int32()}}, true); }

// holder{first: p1, second: p1, third: p2, old: q (old P), name: "x"};
// p1{1, "x", Kind 2}, p2{2, "y", Kind 3}, q{3}.
std::vector<uint8_t> Written() {
  Graph g;
  const ClassInfoPtr pInfo = PInfo();
  auto p = [&](int a, const char* b, int kind) {
    Node* n = g.NewClass(pInfo);
    n->Set("a", Value::Int32(a));
    n->Set("b", g.Str(b));
    n->Set("c", g.Enum("Kind", kLib, kind));
    return n;
  };
  Node* p1 = p(1, "x", 2);
  Node* p2 = p(2, "y", 3);
  Node* q = g.NewClass(OldPInfo());
  q->Set("a", Value::Int32(3));
  Node* holder = g.NewClass(HolderInfo());
  holder->Set("first", Value(p1));
  holder->Set("second", Value(p1));
  holder->Set("third", Value(p2));
  holder->Set("old", Value(q));
  holder->Set("name", g.Str("x"));
  WriteResult w = Write(*holder);
  EXPECT_TRUE(w.ok()) << w.error;
  return w.bytes;
}

// The same objects streamed by hand, breadth first. With `infoPerObject`
// every record gets a ClassInfo of its own, dropped right after.
std::vector<uint8_t> Streamed(bool infoPerObject) {
  struct P {
    int a;
    const char* b;
    int kind;
  };
  const P p1{1, "x", 2}, p2{2, "y", 3};
  const int q = 3;
  const ClassInfoPtr pShared = PInfo(), kindShared = KindInfo();
  auto pInfo = [&] { return infoPerObject ? PInfo() : pShared; };
  auto kindInfo = [&] { return infoPerObject ? KindInfo() : kindShared; };

  std::vector<uint8_t> out;
  StreamWriter w(out);
  w.Header();
  const int32_t root = w.NewId();
  EXPECT_EQ(root, 1);
  w.BeginClass(HolderInfo(), root);
  std::vector<std::pair<const P*, int32_t>> later;
  bool fresh = false;
  for (const P* member : {&p1, &p1, &p2}) {
    const int32_t id = w.ObjectId(member, nullptr, fresh);
    if (fresh) later.emplace_back(member, id);
    w.Reference(id);
  }
  // Another kind of object at an address already seen is another object.
  const int32_t qId = w.ObjectId(&p1, &q, fresh);
  EXPECT_TRUE(fresh);
  w.Reference(qId);
  w.Text("x");
  for (const auto& [p, id] : later) {
    w.BeginClass(pInfo(), id);
    w.Int32(p->a);
    w.Text(p->b);
    w.BeginClass(kindInfo(), -w.NewId());
    w.Int32(p->kind);
  }
  w.BeginClass(OldPInfo(), qId);
  w.Int32(q);
  w.End();
  EXPECT_TRUE(w.ok()) << w.error();
  return out;
}

TEST(StreamWriter, WritesWhatWriteWritesForTheSameObjects) {
  const std::vector<uint8_t> expected = Written();
  EXPECT_EQ(Streamed(false), expected);
  // Equal member lists are one class, whatever ClassInfo objects say so.
  EXPECT_EQ(Streamed(true), expected);

  ReadResult r = Read(expected);
  ASSERT_TRUE(r.ok()) << r.error;
  using R = RecordType;
  // The older "P" is written in full, not as a ClassWithId of the newer.
  EXPECT_EQ(testutil::Names(r.records),
            testutil::Names({R::SerializedStreamHeader, R::BinaryLibrary, R::ClassWithMembersAndTypes,
                             R::MemberReference, R::MemberReference, R::MemberReference, R::MemberReference,
                             R::BinaryObjectString, R::ClassWithMembersAndTypes, R::MemberReference,
                             R::ClassWithMembersAndTypes, R::ClassWithId, R::BinaryObjectString, R::ClassWithId,
                             R::ClassWithMembersAndTypes, R::MessageEnd}));
  const Node* holder = r.graph.root();
  EXPECT_EQ(holder->GetNode("first"), holder->GetNode("second"));
  EXPECT_EQ(holder->GetNode("third")->GetString("b"), "y");
  EXPECT_EQ(holder->GetNode("third")->GetInt("c"), 3);
  EXPECT_EQ(holder->GetNode("old")->GetInt("a"), 3);
  EXPECT_FALSE(holder->GetNode("old")->Has("b"));
}

// Writers keep their tables for the next one: nothing of one stream may
// reach another, whether the writers follow one another or overlap.
TEST(StreamWriter, EachStreamStandsAlone) {
  const std::vector<uint8_t> expected = Streamed(false);
  EXPECT_EQ(Streamed(true), expected);
  {
    std::vector<uint8_t> other;
    StreamWriter outer(other);
    outer.Header();
    outer.Text("y");
    EXPECT_EQ(Streamed(false), expected);
    outer.End();
  }
  EXPECT_EQ(Streamed(false), expected);
}

}  // namespace
}  // namespace bw::nrbf
