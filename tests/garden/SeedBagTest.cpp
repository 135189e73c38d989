// The seed bag's order and filters, and planting by dragging a seed over
// the plots.
#include <gtest/gtest.h>

#include "engine/ui/UiTemplate.h"
#include "garden/GardenMessageBodies.h"
#include "garden/SeedItemScript.h"
#include "garden/seedNodeScript.h"
#include "tests/garden/GardenFixture.h"

namespace {

class SeedBagTest : public GardenWorld {
 public:
  // The bag is wired by hand: its content object and cell prefab are set before a test calls Init,
  // and the canvas gets the same prefab and a link to the bag. Clearing the seed list leaves only
  // the stacks a test adds.
  SeedBagTest() {
    canvas->seedPrefab = bw::UiTemplate::Load("Prefab/ItemPrefab/SeedItem");
    bagObject = world().CreateObject("seedNode", root);
    bag = bagObject->AddComponent<seedNodeScript>();
    bag->content = world().CreateObject("Content", bagObject);
    bag->seedPrefab = canvas->seedPrefab;
    canvas->SeedNode = bagObject;
    PlayerDataUtil::UserSeedList()->clear();
    Frame();
  }
  // Lists the ids in child order, which is the order the tests expect on screen. Inactive children
  // and cells without seed data are left out, so a hidden cell does not count.
  std::vector<std::string> Cells() const {
    std::vector<std::string> out;
    for (size_t i = 0; i < bag->content->ChildCount(); ++i) {
      bw::GameObject* c = bag->content->Child(i);
      auto* item = c->GetComponent<SeedItemScript>();
      if (c->activeSelf() && item && item->seedData()) out.push_back(item->seedData()->id);
    }
    return out;
  }
  void Add(const std::string& id, const std::string& rank, int n) {
    PlayerDataUtil::UpdateUserSeed(id, rank, n, "", true);
  }
  // CREATER_SEED has to come first, as it starts the drag that the moves continue. No REMOVE_SEED
  // is sent, so the drag stays open and a test can send further moves.
  void Drag(const Ref<UserSeedVo>& stack, std::initializer_list<bw::Vec2> points) {
    SeedDragBody body;
    body.data = stack;
    MessageCenter::Instance().SendMessage(MessageName::CREATER_SEED, body);
    for (bw::Vec2 p : points) MessageCenter::Instance().SendMessage(MessageName::MOVE_SEED, ScreenPoint{p.x, p.y});
  }
  bw::GameObject* bagObject = nullptr;
  seedNodeScript* bag = nullptr;
};

}  // namespace

// The ranks run C, B, A, S, SP, L. Within a rank the ids compare as text, so "10" comes before
// "9", and "101" before "x", which is sorted among the C seeds.
TEST_F(SeedBagTest, StacksSortByRankThenByIdAsText) {
  Add("9", "S", 1);
  Add("301", "A", 1);
  Add("10", "S", 1);
  Add("x", "Z", 1);  // names no rank: counts as C
  Add("101", "C", 1);
  Add("601", "L", 1);
  Add("501", "SP", 1);
  Add("201", "B", 1);
  bag->Init();
  EXPECT_EQ(Cells(), (std::vector<std::string>{"101", "x", "201", "301", "10", "9", "501", "601"}));
  // The tabs filter by the rank text.
  bag->SelectSeed(6);
  EXPECT_EQ(bag->Rank, "SP");
  EXPECT_EQ(Cells(), (std::vector<std::string>{"501"}));
  bag->SelectSeed(4);
  EXPECT_EQ(Cells(), (std::vector<std::string>{"10", "9"}));
  bag->SelectSeed(7);  // no such tab: nothing changes
  EXPECT_EQ(bag->Rank, "S");
  // Seeds bought while the bag shows: the list follows, with its filter.
  Add("401", "S", 2);
  // Init is not called again: the open bag updates itself. The filter is still S, and as text
  // "401" falls between "10" and "9".
  EXPECT_EQ(Cells(), (std::vector<std::string>{"10", "401", "9"}));
}

TEST_F(SeedBagTest, AStackOfThreeDraggedOverFourEmptyPlotsPlantsThree) {
  Open();
  Add("101", "C", 3);
  bag->Init();
  // The test keeps its own reference to the task it puts in the list, and reads the progress from
  // it at the end.
  auto plant = std::make_shared<DailyTaskVo>();
  plant->id = static_cast<int>(DalityTaskEnum::PLANT);
  PlayerDataUtil::dailyTask(NewList<Ref<DailyTaskVo>>());
  PlayerDataUtil::dailyTask()->push_back(plant);
  const auto before = Events().size();
  // Canvas counts from 0 and plots from 1, so these points plant plots 1 and 2. One seed of three
  // is left, which is why the dragged copy is still there.
  Drag(PlayerDataUtil::SelectUserSeedVo("101"), {Canvas(0), Canvas(1)});
  EXPECT_NE(canvas->pre, nullptr);
  MessageCenter::Instance().SendMessage(MessageName::MOVE_SEED, ScreenPoint{Canvas(2).x, Canvas(2).y});
  // Planting the last seed removes the whole stack, so the lookup gives null rather than a stack
  // with a count of 0.
  EXPECT_EQ(PlayerDataUtil::SelectUserSeedVo("101"), nullptr);
  EXPECT_EQ(canvas->pre, nullptr);  // the copy went with the last seed
  // This move crosses an empty plot with no seeds left and must do nothing, so plot 4 stays empty.
  MessageCenter::Instance().SendMessage(MessageName::MOVE_SEED, ScreenPoint{Canvas(3).x, Canvas(3).y});
  for (int id : {1, 2, 3}) {
    EXPECT_EQ(Plot(id).flowerType, FlowerType::SEED) << id;
    EXPECT_EQ(Record(id)->stageType, StageTyope::WATERING) << id;
  }
  EXPECT_EQ(Plot(4).flowerType, FlowerType::EMPTY);
  EXPECT_EQ(PlayerDataUtil::DicPBFlower()->Get(101), 3);
  EXPECT_EQ(plant->nowCount, 3);  // today's planting task
  int planted = 0;
  // Each comparison adds 1 or 0. Counting starts at the size noted before the drag, so earlier
  // events stay out of the sum.
  for (size_t i = before; i < Events().size(); ++i) planted += Events()[i].name == "plant_id";
  EXPECT_EQ(planted, 3);
  Frame();
  EXPECT_TRUE(Cells().empty());
}

// The first three points lie on plot 1 and cost one seed together. Plot 2 already holds seed 103,
// and plots 5 and 6 are locked, so 5 - 1 = 4 seeds remain.
TEST_F(SeedBagTest, OnePassPlantsAPlotOnceAndSkipsPlantedAndLockedOnes) {
  PlayerDataUtil::Level()->level = 3;  // plots 5 to 8 locked
  Saved(2, "103", FlowerType::SEED, StageTyope::WATERING, 0);
  Open();
  Add("101", "C", 5);
  Drag(PlayerDataUtil::SelectUserSeedVo("101"),
       {Canvas(0), Canvas(0, 10), Canvas(0, -20), Canvas(1), Canvas(4), Canvas(5)});
  EXPECT_EQ(PlayerDataUtil::SelectUserSeedVo("101")->seedCount, 4);
  EXPECT_EQ(Plot(2).seedId, "103");
  EXPECT_EQ(Plot(5).flowerType, FlowerType::UNLOCK);
  // Lifting the finger over no plot only takes the copy away.
  MessageCenter::Instance().SendMessage(MessageName::MOVE_SEED, ScreenPoint{540, 1900});
  MessageCenter::Instance().SendMessage(MessageName::REMOVE_SEED);
  EXPECT_EQ(canvas->pre, nullptr);
  EXPECT_EQ(PlayerDataUtil::SelectUserSeedVo("101")->seedCount, 4);
}

// Both limits are exclusive: a point exactly half a width to the side, or a full height above or
// below, misses. The target is therefore one plot wide and two plots high around the plot's point.
TEST_F(SeedBagTest, APlotIsHitWithinHalfItsWidthAndItsFullHeight) {
  Open();
  struct Case {
    float dx, dy;
    bool hit;
  };
  const Case cases[] = {
      {0, 0, true},           {kPlotW / 2 - 1, 0, true}, {kPlotW / 2, 0, false}, {-kPlotW / 2, 0, false},
      {0, kPlotH - 1, true},  {0, kPlotH, false},        {0, -kPlotH + 1, true}, {0, -kPlotH, false},
  };
  for (const Case& c : cases) {
    const bw::Vec2 p = Canvas(1, c.dx, c.dy);
    EXPECT_EQ(canvas->GetFlowerPos(p.x, p.y) == &Plot(2), c.hit) << c.dx << ", " << c.dy;
  }
}

// The drag meets plot 2 first. That plot is refused without ending the drag, so plot 1 is still
// planted afterwards, and no plant_id event is recorded for it.
TEST_F(SeedBagTest, TheTutorialPlantsItsFirstPlotOnly) {
  PlayerDataUtil::Guid(1004);
  Open();
  Add("101", "C", 2);
  const auto before = Events().size();
  Drag(PlayerDataUtil::SelectUserSeedVo("101"), {Canvas(1), Canvas(0)});
  EXPECT_EQ(Plot(2).flowerType, FlowerType::EMPTY);
  EXPECT_EQ(Plot(1).flowerType, FlowerType::SEED);
  for (size_t i = before; i < Events().size(); ++i) EXPECT_NE(Events()[i].name, "plant_id");
}
