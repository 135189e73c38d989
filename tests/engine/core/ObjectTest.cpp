/*
 * Checks the object tree and the component life cycle of the world: path lookup, hook order,
 * destruction, scene unloading, reparenting, pausing, actions from other threads and copying. A
 * Probe component writes each hook it receives into the fixture's log, and the tests compare that
 * log before and after a frame to see which hooks run inside a call and which wait for Frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/World.h"
#include "support/TestWorld.h"

namespace {
// Records every hook it gets, into a shared log.
class Probe : public bw::Component {
 public:
  // The probe only borrows the log. The tag tells its entries apart when several probes write to
  // the same one.
  explicit Probe(std::vector<std::string>* log, std::string tag = "p") : log_(log), tag_(std::move(tag)) {}
  void Awake() override { log_->push_back(tag_ + ".Awake"); }
  void OnEnable() override { log_->push_back(tag_ + ".OnEnable"); }
  void Start() override { log_->push_back(tag_ + ".Start"); }
  void Update() override { log_->push_back(tag_ + ".Update"); }
  void OnDisable() override { log_->push_back(tag_ + ".OnDisable"); }
  void OnDestroy() override { log_->push_back(tag_ + ".OnDestroy"); }
  void OnApplicationPause(bool p) override { log_->push_back(tag_ + (p ? ".Pause" : ".Resume")); }

 private:
  std::vector<std::string>* log_;
  std::string tag_;
};

using Strings = std::vector<std::string>;
}  // namespace

class ObjectTest : public TestWorld {
 protected:
  // Tests clear this before the step under study, so that it holds only the hooks of that step.
  Strings log;
};

TEST_F(ObjectTest, FindWalksExactNamesIncludingInactiveChildren) {
  bw::GameObject* root = world().CreateObject("Root");
  bw::GameObject* bg = world().CreateObject("Bg", root);
  bw::GameObject* scroll = world().CreateObject("Scroll View", bg);
  bw::GameObject* content = world().CreateObject("Content", world().CreateObject("Viewport", scroll));
  // Switched off in the middle of the path, so that the lookup has to pass through an inactive
  // object to reach Content.
  scroll->SetActive(false);
  struct Case {
    const char* path;
    bw::GameObject* expected;
  } cases[] = {
      {"Bg/Scroll View/Viewport/Content", content},
      {"Bg/Scroll View", scroll},
      {"Bg/ScrollView", nullptr},
      {"Bg/Scroll View ", nullptr},
      {"bg", nullptr},
      {"Bg/Missing/Content", nullptr},
      {"", root},
  };
  // Names must match to the letter: a missing space, a trailing space or another case finds
  // nothing. An empty path gives the object itself.
  for (const auto& c : cases) EXPECT_EQ(root->Find(c.path), c.expected) << c.path;
  // From the world the path begins with the name of the root, while a lookup on an object leaves
  // its own name out.
  EXPECT_EQ(world().Find("Root/Bg/Scroll View/Viewport/Content"), content);
  EXPECT_EQ(content->Path(), "Root/Bg/Scroll View/Viewport/Content");
}

TEST_F(ObjectTest, LifecycleHooksRunInOrder) {
  bw::GameObject* go = world().CreateObject("A");
  go->AddComponent<Probe>(&log);
  // No frame has run yet, so Awake and OnEnable come from inside AddComponent. Start waits for the
  // first frame, runs once and comes before that frame's Update.
  EXPECT_EQ(log, (Strings{"p.Awake", "p.OnEnable"}));
  Frame();
  Frame();
  EXPECT_EQ(log, (Strings{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.Update"}));
  log.clear();
  go->SetActive(false);
  Frame();
  go->SetActive(true);
  // The frame spent inactive adds no Update, and switching on again does not repeat Awake.
  EXPECT_EQ(log, (Strings{"p.OnDisable", "p.OnEnable"}));
}

TEST_F(ObjectTest, ComponentOnInactiveObjectAwakesAtFirstActivation) {
  bw::GameObject* parent = world().CreateObject("P");
  // The child's own flag stays on. It is the inactive parent that holds back its hooks, even
  // Awake, until the parent is switched on.
  parent->SetActive(false);
  bw::GameObject* child = world().CreateObject("C", parent);
  child->AddComponent<Probe>(&log);
  Frame();
  EXPECT_TRUE(log.empty());
  parent->SetActive(true);
  EXPECT_EQ(log, (Strings{"p.Awake", "p.OnEnable"}));
}

TEST_F(ObjectTest, DestroyUnlistsAtOnceAndRunsHooksAtFrameEnd) {
  bw::GameObject* root = world().CreateObject("Root");
  bw::GameObject* child = world().CreateObject("Child", root);
  auto* probe = child->AddComponent<Probe>(&log, "c");
  bw::Weak<bw::GameObject> weakChild(child);
  bw::Weak<Probe> weakProbe(probe);
  Frame();
  // Start and the first Update are over by now, so the log can only gain hooks caused by the
  // destruction.
  log.clear();

  world().Destroy(child);
  EXPECT_EQ(root->Find("Child"), nullptr);
  // Weak handles go empty as soon as Destroy is called, for the object and its component alike,
  // although OnDestroy has yet to run.
  EXPECT_FALSE(weakChild);
  EXPECT_FALSE(weakProbe);
  EXPECT_TRUE(log.empty()) << "hooks wait for the end of the frame";
  Frame();
  EXPECT_EQ(log, (Strings{"c.OnDisable", "c.OnDestroy"})) << "no Update once destroyed";
}

TEST_F(ObjectTest, DestroyImmediateRunsHooksInsideTheCall) {
  bw::GameObject* go = world().CreateObject("A");
  go->AddComponent<Probe>(&log);
  log.clear();
  size_t before = bw::Object::LiveCount();
  world().DestroyImmediate(go);
  EXPECT_EQ(log, (Strings{"p.OnDisable", "p.OnDestroy"}));
  // The memory goes at the end of the frame (a handler of the object may
  // still be on the stack).
  Frame();
  // The GameObject and its Probe each count as one live object, so the total falls by two.
  EXPECT_EQ(bw::Object::LiveCount(), before - 2);
}

TEST_F(ObjectTest, HandleToReusedSlotStaysDead) {
  bw::GameObject* a = world().CreateObject("A");
  bw::Weak<bw::GameObject> weak(a);
  world().DestroyImmediate(a);
  bw::GameObject* b = world().CreateObject("B");  // may take the same slot
  (void)b;
  // Even if b now sits in the slot that a had, the old handle must give null and not b.
  EXPECT_EQ(weak.Get(), nullptr);
}

TEST_F(ObjectTest, UnloadSceneKeepsPersistentRoots) {
  bw::GameObject* keep = world().CreateObject("MgrObj");
  world().DontDestroyOnLoad(keep);
  world().CreateObject("Scene");
  world().UnloadScene();
  Frame();
  // Only the root marked as persistent is left; the other one is gone after the frame.
  EXPECT_EQ(world().RootCount(), 1u);
  EXPECT_EQ(world().Find("MgrObj"), keep);
}

TEST_F(ObjectTest, SiblingOrderAndReparenting) {
  bw::GameObject* p = world().CreateObject("P");
  bw::GameObject* a = world().CreateObject("a", p);
  bw::GameObject* b = world().CreateObject("b", p);
  bw::GameObject* c = world().CreateObject("c", p);
  a->SetAsLastSibling();
  // Moving a to the end turns a, b, c into b, c, a. Putting c at index 0 then gives c, b, a.
  EXPECT_EQ(p->Child(0), b);
  EXPECT_EQ(p->Child(2), a);
  c->SetSiblingIndex(0);
  EXPECT_EQ(c->SiblingIndex(), 0);
  p->SetParent(a);  // would make a cycle: refused
  EXPECT_EQ(p->parent(), nullptr);
  b->SetParent(nullptr);
  // With a null parent b becomes a root that the world finds by name, leaving c and a below p.
  EXPECT_EQ(p->ChildCount(), 2u);
  EXPECT_EQ(world().Find("b"), b);
}

TEST_F(ObjectTest, ApplicationPauseReachesActiveComponentsAndFreezesGameTime) {
  world().CreateObject("A")->AddComponent<Probe>(&log);
  Frame(100);
  double before = clock().Time();
  log.clear();
  world().SetApplicationPaused(true);
  // Moves the clock without running a frame, like a long time spent away from the application.
  clock().AdvanceMs(5000);
  Frame(16);
  EXPECT_DOUBLE_EQ(clock().Time(), before) << "game time frozen while paused";
  world().SetApplicationPaused(false);
  Frame(16);
  // Only the 16 ms frame after the resume is added to game time. Real time has counted it all: 100
  // + 5000 + 16 + 16 ms, so at least 5.1 s.
  EXPECT_NEAR(clock().Time(), before + 0.016, 1e-9) << "time away is not game time";
  EXPECT_GE(clock().RealtimeSinceStartup(), 5.1);
  // The log was cleared just before the pause, so the pause hook has to be its first entry.
  EXPECT_EQ(log.front(), "p.Pause");
  EXPECT_NE(std::find(log.begin(), log.end(), "p.Resume"), log.end());
}

TEST_F(ObjectTest, DispatcherRunsActionsFromOtherThreadsOnNextFrame) {
  int ran = 0;
  std::thread t([&] {
    for (int i = 0; i < 10; ++i) world().dispatcher().Post([&] { ++ran; });
  });
  // After the join all ten actions have been posted, yet the count is still 0: they wait for
  // Frame, which runs them on the test's own thread. The plain int therefore needs no lock.
  t.join();
  EXPECT_EQ(ran, 0);
  Frame();
  EXPECT_EQ(ran, 10);
}

TEST_F(ObjectTest, InstantiateCopiesTreeWithClonableComponents) {
  struct Tagged : bw::Component {
    int value = 0;
    bw::GameObject* ref = nullptr;
    std::unique_ptr<bw::Component> Clone() const override {
      auto c = std::make_unique<Tagged>();
      c->value = value;
      // Copies the pointer as it is, so for the moment the clone still refers to the icon of the
      // source tree.
      c->ref = ref;
      return c;
    }
    // Swaps that pointer for the matching object in the copy. Without this step the copy would go
    // on using the source's icon.
    void RemapAfterClone(const bw::CloneMap& m) override { ref = m.Get(ref); }
  };
  bw::GameObject* src = world().CreateObject("Cell");
  bw::GameObject* icon = world().CreateObject("Icon", src);
  icon->SetActive(false);
  auto* t = src->AddComponent<Tagged>();
  t->value = 7;
  t->ref = icon;
  bw::GameObject* copy = src->Instantiate(nullptr);
  auto* ct = copy->GetComponent<Tagged>();
  // Stops the test here on a null pointer, since the lines below read through it.
  ASSERT_NE(ct, nullptr);
  EXPECT_EQ(ct->value, 7);
  EXPECT_EQ(ct->ref, copy->Find("Icon")) << "references inside the tree point into the copy";
  // The icon was switched off in the source, and the copy has to keep that state.
  EXPECT_FALSE(copy->Find("Icon")->activeSelf());
}
