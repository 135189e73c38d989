/*
 * Pins down how the message bus delivers: call order, listener changes in the middle of a send,
 * nested and failing sends, and bodies of several types. Listeners append their tag to one log
 * held by the fixture, so a typical test registers a few, sends, and compares the log. Their two
 * script points let a handler alter the bus while it is being walked. The replaced operator new
 * keeps an allocation count for the one test that demands a send without any.
 */
#include <gtest/gtest.h>
#include <string_view>
#include <new>
#include <cstdlib>

#include <functional>
#include <string>
#include <vector>

#include "app/core/HandlerFailure.h"
#include "app/core/MessageCenter.h"
#include "app/services/AdMessageBodies.h"
#include "engine/core/Log.h"
#include "engine/core/Singletons.h"
#include "support/TestWorld.h"

// Counts allocations made by this test program's code (operator new), to
// check that a send allocates nothing. (GCC takes the replacement pair for
// a mismatch when it inlines them.)
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
// A running total that is never reset: a test reads it before and after the code it measures and
// looks at the difference.
static long g_allocations = 0;
void* operator new(std::size_t n) {
  ++g_allocations;
  // malloc(0) may return null, which would be taken for a failure here, so a request for zero
  // bytes asks for one.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// The array forms forward to the scalar ones, which keeps each allocation counted once.
void* operator new[](std::size_t n) { return ::operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  ++g_allocations;
  return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return ::operator new(n, t); }
// Memory comes from malloc in all the forms of new above, so each form of delete has to end in
// free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {
const std::string kName = MessageName::VIDEO_OVER_UNPDATE;

// A listener whose handler runs a scripted action the first time it is
// called, so each case can change the bus in the middle of a send.
struct Listener : bw::Component {
  std::string tag;
  std::vector<std::string>* log = nullptr;
  std::function<void()> onFirstCall;
  std::function<void()> each;  // after every call
  void On(const Message& m) {
    log->push_back(tag);
    EXPECT_FALSE(m.Name.empty());
    // The action is moved out before it runs, so a send made from inside f finds no first-call
    // action left and cannot start it again. The reset that follows is needed because a moved-from
    // std::function is in an unspecified state, not surely an empty one.
    if (auto f = std::move(onFirstCall)) {
      onFirstCall = nullptr;
      f();
    }
    if (each) each();
  }
  // Handles made from the same object and method count as one handler for removal, which is why
  // the tests can call H() again instead of keeping the handle they registered.
  MessageCenter::messageDelHandle H() { return {this, &Listener::On}; }
};

class MessageCenterTest : public TestWorld {
 public:
  Listener* Make(const std::string& tag) {
    auto* l = world().CreateObject(tag)->AddComponent<Listener>();
    l->tag = tag;
    // Listeners of one test share the fixture's log, so it shows the order of calls across all of
    // them.
    l->log = &log;
    return l;
  }
  MessageCenter& bus() { return MessageCenter::Instance(); }
  std::vector<std::string> log;
};
}  // namespace

TEST_F(MessageCenterTest, ChangesDuringASend) {
  struct Case {
    const char* what;
    // Given listeners a, b, c registered in that order, `change` runs
    // inside a's first call.
    std::function<void(MessageCenterTest&, Listener* a, Listener* b, Listener* c)> change;
    // Tags in the order called during the single send. a is in each list, even where it removes
    // itself, because its call has already begun.
    std::vector<std::string> expected;
  };
  std::vector<Case> cases = {
      {"nothing changes", [](auto&, auto*, auto*, auto*) {}, {"a", "b", "c"}},
      {"a removes itself: b is still called",
       [](auto& t, auto* a, auto*, auto*) { t.bus().RemoveListener(kName, a->H()); },
       {"a", "b", "c"}},
      {"a removes b: b not called",
       [](auto& t, auto*, auto* b, auto*) { t.bus().RemoveListener(kName, b->H()); },
       {"a", "c"}},
      {"a removes itself and b",
       [](auto& t, auto* a, auto* b, auto*) {
         // Both entries ahead of c go while a is still being called, so c becomes the first in the
         // list and must still be reached.
         t.bus().RemoveListener(kName, a->H());
         t.bus().RemoveListener(kName, b->H());
       },
       {"a", "c"}},
      {"a registers d: d called after c",
       [](auto& t, auto*, auto*, auto*) { t.bus().RigisterListener(kName, t.Make("d")->H()); },
       {"a", "b", "c", "d"}},
      {"a destroys b's object: b never called",
       [](auto& t, auto*, auto* b, auto*) { t.world().Destroy(b->gameObject()); },
       {"a", "c"}},
      {"a removes everyone: the send ends, a late registration waits",
       [](auto& t, auto* a, auto* b, auto* c) {
         // The list is empty by the time d is registered, and d is not called in this send. In the
         // earlier case d joined a list that still had listeners and was called after c.
         t.bus().RemoveListener(kName, a->H());
         t.bus().RemoveListener(kName, b->H());
         t.bus().RemoveListener(kName, c->H());
         t.bus().RigisterListener(kName, t.Make("d")->H());
       },
       {"a"}},
  };
  for (auto& c : cases) {
    // Drops the listeners of the case before; otherwise they would write their tags into this
    // case's log as well.
    bw::Resets::ResetAll();
    log.clear();
    Listener* a = Make("a");
    Listener* b = Make("b");
    Listener* cc = Make("c");
    for (Listener* l : {a, b, cc}) bus().RigisterListener(kName, l->H());
    a->onFirstCall = [&, a, b, cc] { c.change(*this, a, b, cc); };
    bus().SendMessage(kName, VideoRewardBody{AdKeys::FACE_AD, "face_5"});
    EXPECT_EQ(log, c.expected) << c.what;
  }
}

TEST_F(MessageCenterTest, SameObjectAndMethodIsOneHandlerForRemoval) {
  Listener* a = Make("a");
  bus().RigisterListener(kName, a->H());
  // A second registration is not merged with the first: one send calls the handler twice.
  bus().RigisterListener(kName, a->H());
  bus().SendMessage(kName);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "a"}));
  bus().RemoveListener(kName, Make("b")->H());  // another object: no effect
  EXPECT_EQ(bus().ListenerCount(kName), 2u);
  // A handle built afresh is enough, no copy of the registered one is needed. It takes out both
  // entries at once, and the name disappears with the last of them.
  bus().RemoveListener(kName, MessageCenter::messageDelHandle(a, &Listener::On));
  EXPECT_FALSE(bus().HasName(kName));
  bus().SendMessage(kName);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(MessageCenterTest, UnknownNamesAndEmptyHandlersAreIgnored) {
  bus().RigisterListener(kName, Make("a")->H());
  bus().SendMessage("Nobody");
  bus().RemoveListener("Nobody", Make("b")->H());
  EXPECT_TRUE(log.empty()) << "a name nobody registered reaches nobody";
  EXPECT_FALSE(bus().HasName("Nobody")) << "and leaves no entry behind";
  EXPECT_EQ(bus().ListenerCount(kName), 1u);
  // An empty handle is turned away at registration, so the name never gets an entry and a later
  // send has nothing empty to call.
  bus().RigisterListener(MessageName::UP_LEVEL, MessageCenter::messageDelHandle());
  EXPECT_FALSE(bus().HasName(MessageName::UP_LEVEL));
}

TEST_F(MessageCenterTest, RemovingAnEarlierHandlerDuringASendSkipsNoLaterOne) {
  Listener* a = Make("a");
  Listener* b = Make("b");
  Listener* c = Make("c");
  // b removes a on each of its calls. In the second send a is already gone, so the removal finds
  // nothing and must leave b and c alone.
  b->each = [&] { bus().RemoveListener(kName, a->H()); };
  bus().RigisterListener(kName, a->H());
  bus().RigisterListener(kName, b->H());
  bus().RigisterListener(kName, c->H());
  bus().SendMessage(kName);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"})) << "c moved into b's place and is still called";
  log.clear();
  bus().SendMessage(kName);
  EXPECT_EQ(log, (std::vector<std::string>{"b", "c"}));
}

TEST_F(MessageCenterTest, NestedSendsDeliverInsideTheOuterOne) {
  Listener* outer = Make("outer");
  Listener* inner = Make("inner");
  // The inner send is finished before outer's handler returns, so inner is logged ahead of after,
  // which still waits in the outer send.
  outer->each = [&] { bus().SendMessage(MessageName::UP_LEVEL); };
  bus().RigisterListener(kName, outer->H());
  bus().RigisterListener(MessageName::UP_LEVEL, inner->H());
  bus().RigisterListener(kName, Make("after")->H());
  bus().SendMessage(kName);
  EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner", "after"}));
}

TEST_F(MessageCenterTest, AThrowingHandlerNamesItsMessageAndLeavesTheBusWhole) {
  Listener* bad = Make("bad");
  Listener* gone = Make("gone");
  bad->each = [&] {
    // The list changes in the middle of the walk and the throw follows at once, so the bus has to
    // complete the removal while the exception is on its way to the sender.
    bus().RemoveListener(kName, gone->H());
    throw std::runtime_error("boom");
  };
  bus().RigisterListener(kName, bad->H());
  bus().RigisterListener(kName, gone->H());
  try {
    bus().SendMessage(kName);
    // Reached only when nothing was thrown; without it a swallowed failure would pass the test.
    ADD_FAILURE() << "the failure reaches the sender";
  } catch (const HandlerFailure& e) {
    EXPECT_EQ(e.source(), std::string("message \"") + kName + "\"");
    EXPECT_NE(std::string(e.what()).find("boom"), std::string::npos);
  }
  // The bus is not left mid-send: the removed handler is gone for good and
  // the next send runs normally.
  bad->each = nullptr;
  log.clear();
  bus().SendMessage(kName);
  EXPECT_EQ(log, (std::vector<std::string>{"bad"}));
  EXPECT_EQ(bus().ListenerCount(kName), 1u);
}

TEST_F(MessageCenterTest, BodiesReadBackAsSent) {
  std::vector<Message> got;
  static int key;
  // The messages are copied into got and read after all three sends, so a copy has to keep its
  // body beyond the send that delivered it.
  auto h = MessageCenter::messageDelHandle::Function(nullptr, &key, [&](const Message& m) { got.push_back(m); });
  bus().RigisterListener(MessageName::On_Application_Pause, h);
  bus().SendMessage(MessageName::On_Application_Pause, 96);
  bus().SendMessage(MessageName::On_Application_Pause, std::string("3"));
  bus().SendMessage(MessageName::On_Application_Pause, VideoRewardBody{AdKeys::BLINDBOX, ""});
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].BodyOr<int>(-1), 96);
  // Asking for a type the body does not hold yields a null pointer, so BodyAs needs a check
  // wherever the type is not certain.
  EXPECT_EQ(got[0].BodyAs<std::string>(), nullptr);
  EXPECT_EQ(*got[1].BodyAs<std::string>(), "3");
  EXPECT_EQ(got[2].BodyAs<VideoRewardBody>()->key, AdKeys::BLINDBOX);
}

TEST_F(MessageCenterTest, NamesOutsideTheCatalogueAreLoggedInDebugBuilds) {
  EXPECT_TRUE(MessageName::IsKnown("OnApplicationPause"));
  EXPECT_TRUE(MessageName::IsKnown(MessageName::NOTICE_CLOSE_TIP));
  EXPECT_FALSE(MessageName::IsKnown("UpdateFolowName"));
  EXPECT_FALSE(MessageName::IsKnown(""));

  std::vector<std::string> warnings;
  // The collector refers to the local warnings, so the old sink has to be put back before this
  // test returns.
  auto old = bw::Log::SetSink([&](bw::LogLevel level, const std::string& line) {
    if (level == bw::LogLevel::Warning) warnings.push_back(line);
  });
  int heard = 0;
  auto h = MessageCenter::messageDelHandle::Function(nullptr, &heard, [&](const Message&) { ++heard; });
  bus().RigisterListener(MessageName::UPDATE_FOLLOW_NAME, h);
  bus().SendMessage(MessageName::UPDATE_FOLLOW_NAME);
  bus().RigisterListener("UpdateFolowName", h);
  bus().SendMessage("UpdateFolowName");
  EXPECT_EQ(heard, 2) << "an unknown name is still delivered";
  bw::Log::SetSink(old);
#ifdef NDEBUG
  EXPECT_TRUE(warnings.empty());
#else
  // Listening and sending each give a warning of their own, while the catalogued name used just
  // before adds none.
  EXPECT_EQ(warnings, (std::vector<std::string>{
                          "message \"UpdateFolowName\" listened to is not in the MessageName catalogue",
                          "message \"UpdateFolowName\" sent is not in the MessageName catalogue"}));
#endif
}

TEST_F(MessageCenterTest, ASendAllocatesNothingWhateverTheNameLength) {
  // libstdc++ keeps up to 15 characters inside a std::string, so with 16 or more a string built
  // from the name during the send would go to the heap and be counted.
  static_assert(std::string_view(MessageName::UPDATE_LEVEL_MONEY).size() >= 16);
  Listener* a = Make("a");
  bus().RigisterListener(MessageName::UPDATE_LEVEL_MONEY, a->H());
  bus().SendMessage(MessageName::UPDATE_LEVEL_MONEY, 1);  // warm: the log's first entry
  // Room for all 11 entries, the warm-up and the ten counted sends, is set aside before counting
  // starts, so the handler's push_back cannot grow the log. The one-letter tag fits inside its
  // string and needs no heap either.
  log.reserve(16);
  long before = g_allocations;
  for (int i = 0; i < 10; ++i) bus().SendMessage(MessageName::UPDATE_LEVEL_MONEY, i);
  EXPECT_EQ(g_allocations - before, 0);
  EXPECT_EQ(log.size(), 11u);
}

TEST_F(MessageCenterTest, ANestedSendOfTheSameNameKeepsEachBody) {
  std::vector<int> seen;
  static int key;
  // Limits the nesting to one level. The handler sends the very name it listens to, so without the
  // flag each send would start another.
  bool nested = false;
  auto h = MessageCenter::messageDelHandle::Function(nullptr, &key, [&](const Message& m) {
    seen.push_back(m.BodyOr<int>(-1));
    if (!nested) {
      nested = true;
      bus().SendMessage(MessageName::UP_LEVEL, 2);
      seen.push_back(m.BodyOr<int>(-1));  // the outer body, after the inner send
    }
  });
  bus().RigisterListener(MessageName::UP_LEVEL, h);
  bus().SendMessage(MessageName::UP_LEVEL, 1);
  // The outer call records 1, the inner send records 2, and the outer message read again still
  // gives 1. A bus with a single slot for the current body would give 1, 2, 2.
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 1}));
}
