// Tooltips on the game's HUD: which rows show, the sound of the first row heard, the placement and the fade.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hud/HUDCommandPanel.h"
#include "hud/HUDFixture.h"
#include "infra/ApplicationChannels.h"
#include "infra/LocalizeManager.h"
#include "infra/RandomSource.h"
#include "persistence/UserData.h"
#include "widgets/InterfaceLayer.h"
#include "widgets/ScreenUtil.h"
#include "widgets/TooltipManager.h"

namespace hud_test {
namespace {

class TooltipTest : public HUDTest {
 protected:
  void SetUp() override {
    HUDTest::SetUp();
    for (const char* name : {"tick", "tock", "battle_dice"})
      test_support::WriteText(Documents() + "/assets/bundles/sounds/" + std::string(name) + ".wav", "RIFF");
    manager = TooltipManager::Instance();
    ASSERT_NE(manager, nullptr);
    panel = manager->tooltip();
    holderObject = engine::SceneObject::Create("Element");
    holder = holderObject->AddComponent<UITooltipComponent>();
    mapObject = engine::SceneObject::Create("Hex");
    mapHolder = mapObject->AddComponent<MapTooltipComponent>();
  }
  void TearDown() override {
    RandomSource::ForTests::Reset();
    ScreenUtil::SetMobileForTests(false);
    HUDTest::TearDown();
  }
  std::vector<std::string> PlayedSounds() const {
    std::vector<std::string> names;
    for (const auto& file : engine::HeadlessAudio()->Played(engine::AudioKind::Effect))
      for (const char* name : {"tick", "tock", "battle_dice"})
        if (file.find(name) != std::string::npos) names.push_back(name);
    return names;
  }
  int ShownRows() const {
    int shown = 0;
    for (auto* row : panel->Rows()) shown += row->Object()->ActiveSelf() ? 1 : 0;
    return shown;
  }

  TooltipManager* manager = nullptr;
  TooltipManagerEntity* panel = nullptr;
  std::shared_ptr<engine::SceneObject> holderObject, mapObject;
  UITooltipComponent* holder = nullptr;
  MapTooltipComponent* mapHolder = nullptr;
};

TEST_F(TooltipTest, SettingOffShowsNothingAndPlaysNothing) {
  UD::shared()->toolTips = false;
  holder->Add(TooltipEntry("", "Hint", TooltipEntry::kWhite, 1, "tick", 100));
  holder->OnPointerEnter();
  Step(40);
  EXPECT_FALSE(panel->Object()->ActiveSelf());
  EXPECT_TRUE(PlayedSounds().empty());
}

TEST_F(TooltipTest, HiddenRowsAloneShowNothing) {
  holder->Add("Hidden", TooltipEntry::kWhite, -1);
  holder->OnPointerEnter();
  Step(40);
  EXPECT_FALSE(panel->Object()->ActiveSelf());
}

TEST_F(TooltipTest, LowestIdentifierWhoseRollSucceedsSuppliesTheSound) {
  holder->Add(TooltipEntry("", "Third", TooltipEntry::kWhite, 3, "tock", 100));
  holder->Add(TooltipEntry("", "First", TooltipEntry::kWhite, 1, "tick", 100));
  RandomSource::ForTests::ScriptNextCosmeticDraws({37, 99});
  holder->OnPointerEnter();
  EXPECT_EQ(PlayedSounds(), std::vector<std::string>{"tick"});
  EXPECT_EQ(manager->_SoundName, "tick");
  EXPECT_EQ(ShownRows(), 2);
  // Rows are ordered by identifier, whatever the order they came in.
  EXPECT_EQ(panel->Rows()[0]->text, "First");
}

TEST_F(TooltipTest, SoundWithChanceZeroNeverPlays) {
  holder->Add(TooltipEntry("", "Row", TooltipEntry::kWhite, 1, "tick", 0));
  RandomSource::ForTests::ScriptNextCosmeticDraws({1});
  holder->OnPointerEnter();
  EXPECT_TRUE(PlayedSounds().empty());
  EXPECT_TRUE(manager->_SoundName.empty());
}

TEST_F(TooltipTest, HidingATooltipThatPlayedNoSoundLeavesTheDiceSound) {
  mapHolder->Add("Sea", TooltipEntry::kWhite, 1, "tock", 0);
  RandomSource::ForTests::ScriptNextCosmeticDraws({50});
  TM::Show(*mapHolder);
  SoundManager::Instance()->PlayAudioClip("battle_dice", -1);
  TM::Hide(*mapHolder);
  EXPECT_EQ(SoundManager::Instance()->playingSound, "battle_dice");

  // A tooltip's own sound still stops with it.
  mapHolder->UpdateEntry(1, "Sea");
  holder->Add(TooltipEntry("", "Row", TooltipEntry::kWhite, 1, "tick", 100));
  RandomSource::ForTests::ScriptNextCosmeticDraws({1});
  holder->OnPointerEnter();
  ASSERT_EQ(SoundManager::Instance()->playingSound, "tick");
  holder->OnPointerExit();
  EXPECT_TRUE(SoundManager::Instance()->playingSound.empty());
  EXPECT_TRUE(manager->_SoundName.empty());
}

TEST_F(TooltipTest, DuplicateIdentifierAndMissingUpdateChangeNothing) {
  mapHolder->Add("One", TooltipEntry::kWhite, 1);
  mapHolder->Add("Other", TooltipEntry::kWhite, 1);
  mapHolder->UpdateEntry(7, "Seven");
  ASSERT_EQ(mapHolder->entries()->size(), 1u);
  EXPECT_EQ(mapHolder->entries()->front().text, "One");
  mapHolder->Add("Kept", TooltipEntry::kWhite, -2);
  mapHolder->DeleteAllEntries();
  ASSERT_EQ(mapHolder->entries()->size(), 1u);
  EXPECT_EQ(mapHolder->entries()->front().identifier, -2);
}

TEST_F(TooltipTest, MapTooltipWaitsForTheBareMapAndOneFinger) {
  mapHolder->Add("Paris");
  hud->ShowWindow(stubWindow);
  mapHolder->RequestShow();
  Step(40);
  EXPECT_FALSE(panel->Object()->ActiveSelf());
  hud->HideAllWindows();
  engine::ScriptedInput::Send(engine::InputEvent::TouchDown(1, {500, 500}));
  engine::ScriptedInput::Send(engine::InputEvent::TouchDown(2, {600, 500}));
  Step();
  mapHolder->RequestShow();
  Step(40);
  EXPECT_FALSE(panel->Object()->ActiveSelf());
  engine::ScriptedInput::Send(engine::InputEvent::TouchUp(1, {500, 500}));
  engine::ScriptedInput::Send(engine::InputEvent::TouchUp(2, {600, 500}));
  Step();
  mapHolder->RequestShow();
  Step(40);
  EXPECT_TRUE(panel->Object()->ActiveSelf());
  EXPECT_FLOAT_EQ(panel->opacity, 1);
  mapHolder->RequestHide();
  Step(40);
  EXPECT_FALSE(panel->Object()->ActiveSelf());
}

TEST_F(TooltipTest, OpeningAWindowHidesTheTooltipAndStopsItsSound) {
  holder->Add(TooltipEntry("", "Row", TooltipEntry::kWhite, 1, "tick", 100));
  RandomSource::ForTests::ScriptNextCosmeticDraws({1});
  holder->OnPointerEnter();
  Step(40);
  hud->ShowWindow(stubWindow);
  Step(40);
  EXPECT_FALSE(panel->Object()->ActiveSelf());
  EXPECT_TRUE(manager->_SoundName.empty());
}

// A control that goes from under the pointer (a page button at the last page, a step's Next, a
// dialog closed by its own button) never sees the pointer leave: its tooltip goes with it, whether
// the control itself or a window holding it is hidden.
TEST_F(TooltipTest, ATooltipGoesWhenItsControlOrTheWindowHoldingItIsHidden) {
  for (bool parentHidden : {false, true}) {
    SCOPED_TRACE(parentHidden ? "the window hidden" : "the control hidden");
    auto window = engine::SceneObject::Create("Window");
    auto control = engine::SceneObject::Create("Next", window.get());
    auto* tip = control->AddComponent<UITooltipComponent>();
    tip->Add(TooltipEntry("", "Next page", TooltipEntry::kWhite, 1));
    tip->OnPointerEnter();
    Step(40);
    ASSERT_TRUE(panel->Object()->ActiveSelf());
    (parentHidden ? window : control)->SetActive(false);
    Step(40);
    EXPECT_FALSE(tip->hovered);
    EXPECT_FALSE(panel->Object()->ActiveSelf());
    window->Destroy();
  }
}

TEST_F(TooltipTest, LanguageChangeTranslatesTheInterfaceRowAgain) {
  test_support::WriteText(Documents() + "/assets/resources/Translations.txt",
                          "KEY;English;French\nTooltip_Test_Key;Hint;Astuce\n");
  L::SetLocale(Language::English);
  auto* data = holderObject->AddComponent<UITooltipComponentData>();
  data->textOrLocalizedKey = "Tooltip_Test_Key";
  data->identifier = 4;
  Step();
  ASSERT_EQ(holder->entries()->size(), 1u);
  EXPECT_EQ(holder->entries()->front().text, "Hint");
  L::SetLocale(Language::French);
  GE::GetOrCreate<OptionGameEvent>()->SetNewLanguage();
  ASSERT_EQ(holder->entries()->size(), 1u);
  EXPECT_EQ(holder->entries()->front().text, "Astuce");
  EXPECT_EQ(holder->entries()->front().identifier, 4);
}

struct LimitCase {
  TooltipPositionType position;
  float x, y, width, height;
  float expectedX, expectedY;
};

TEST_F(TooltipTest, ScreenLimitsKeepThePanelInsideAndClearOfTheCommandPanel) {
  engine::Screen::SetForTests({});  // 1920 x 1080, the safe area the whole screen
  float c = hud->CommandPanelWidth();
  ASSERT_GT(c, 0);
  float left = 1.1f * c;
  const LimitCase cases[] = {
      // Inside every bound: unchanged.
      {TooltipPositionType::Up, 960, 500, 200, 100, 960, 500},
      // Over the command panel: pushed right onto the left bound.
      {TooltipPositionType::Right, 10, 500, 200, 100, left, 500},
      // Past the top margin (10 % of the height): pushed down.
      {TooltipPositionType::Up, 960, 950, 200, 100, 960, 872},
      // Below the bottom margin: lifted exactly onto it.
      {TooltipPositionType::Down, 960, 120, 200, 100, 960, 208},
      // Wider than the room: aligned on the left bound, the left rule winning over the right one.
      {TooltipPositionType::Right, 10, 500, 2000, 100, left, 500},
      // Taller than the room: the bottom rule wins.
      {TooltipPositionType::Up, 960, 50, 200, 2000, 960, 108},
      // Pointer positions keep the panel at the point unless the point itself is out.
      {TooltipPositionType::PointerPos, 1800, 500, 300, 100, 1728, 500},
  };
  for (const auto& test : cases) {
    panel->SetPosition(test.position);
    panel->size = {test.width, test.height};
    engine::Vec3 at = panel->CheckScreenLimits(test.x, test.y);
    EXPECT_NEAR(at.x, test.expectedX, 0.01f) << EnumName(test.position) << " " << test.x << "," << test.y;
    EXPECT_NEAR(at.y, test.expectedY, 0.01f) << EnumName(test.position) << " " << test.x << "," << test.y;
  }
}

TEST_F(TooltipTest, MobileMarginIsLargerAndInterfaceTooltipGoesToTheOtherSide) {
  ScreenUtil::SetMobileForTests(true);
  engine::Screen::SetForTests({});
  panel->SetPosition(TooltipPositionType::Right);
  panel->size = {100, 50};
  float c = hud->CommandPanelWidth();
  EXPECT_NEAR(panel->CheckScreenLimits(0, 500).x, 1.2f * c, 0.01f);
  holder->drawnX = 200, holder->drawnY = 500, holder->drawnWidth = 80, holder->drawnHeight = 40;
  // On the left half the panel goes to 0.9 of the width less the element's, and the margin of
  // 20 % then pulls it back inside.
  engine::Vec2 at = panel->TooltipPosition(*holder);
  EXPECT_NEAR(at.x, 0.8f * 1920 - 100, 0.01f);
  holder->drawnX = 1500;
  EXPECT_NEAR(panel->TooltipPosition(*holder).x, 1.2f * c, 0.01f);
  ScreenUtil::SetMobileForTests(false);
}

struct PlaceCase {
  const char* what;
  TooltipPositionType asked;
  std::vector<std::string> neighbours;  // "above", "below", "right", "left", "hidden above"
  TooltipPositionType expected;
};

// A button asking for its tooltip above, among the buttons of its column or row 12 pixels away.
TEST_F(TooltipTest, ATooltipTakesTheFirstSideWhereItCoversNeitherItsControlNorItsNeighbours) {
  engine::Screen::SetForTests({});  // 1920 x 1080
  using P = TooltipPositionType;
  const PlaceCase cases[] = {
      {"alone", P::Up, {}, P::Up},
      {"a neighbour above", P::Up, {"above"}, P::Down},
      {"a hidden neighbour above", P::Up, {"hidden above"}, P::Up},
      {"neighbours above and below", P::Up, {"above", "below"}, P::Right},
      {"the column and a neighbour right", P::Up, {"above", "below", "right"}, P::Left},
      {"a neighbour right of a right tooltip", P::Right, {"right"}, P::Left},
      {"hemmed in on every side: above the whole column", P::Up, {"above", "below", "right", "left"}, P::Up},
  };
  for (const auto& test : cases) {
    auto column = engine::SceneObject::Create("Column");
    auto element = engine::SceneObject::Create("Element", column.get());
    auto* tipped = element->AddComponent<UITooltipComponent>();
    tipped->drawnX = 900, tipped->drawnY = 500, tipped->drawnWidth = 100, tipped->drawnHeight = 60;
    for (const std::string& where : test.neighbours) {
      auto neighbour = engine::SceneObject::Create(where, column.get());
      auto* button = neighbour->AddComponent<UIButton>();
      button->drawnWidth = 100, button->drawnHeight = 60;
      button->drawnX = where == "right" ? 1012 : where == "left" ? 788 : 900;
      button->drawnY = where.ends_with("above") ? 428 : where == "below" ? 572 : 500;
      if (where.starts_with("hidden")) neighbour->SetActive(false);
    }
    panel->size = {200, 50};
    panel->SetPosition(test.asked);
    panel->anchor = panel->Place(*tipped);
    EXPECT_EQ(panel->_Position, test.expected) << test.what;
    if (test.neighbours.size() < 4) {
      EXPECT_EQ(panel->anchor.x, panel->TooltipPosition(*tipped).x) << test.what;
      EXPECT_EQ(panel->anchor.y, panel->TooltipPosition(*tipped).y) << test.what;
    } else {
      // Above the upper neighbour, clear of every button (from the top-left corner: 428 is its top).
      float bottom = panel->anchor.y - panel->pivot.y * panel->size.y;
      EXPECT_GE(1080 - bottom, 0) << test.what;
      EXPECT_LE(1080 - bottom, 428) << test.what;
      EXPECT_FLOAT_EQ(panel->anchor.x, 950) << test.what;
    }
    column->Destroy();
  }
  // A row of buttons under a text field: the field, a neighbour of the row, stays readable too.
  auto dialog = engine::SceneObject::Create("Dialog");
  auto* field = engine::SceneObject::Create("Field", dialog.get())->AddComponent<UIButton>();
  field->drawnX = 700, field->drawnY = 428, field->drawnWidth = 500, field->drawnHeight = 60;
  auto row = engine::SceneObject::Create("Buttons", dialog.get());
  auto* tipped = engine::SceneObject::Create("Rename", row.get())->AddComponent<UITooltipComponent>();
  tipped->drawnX = 900, tipped->drawnY = 500, tipped->drawnWidth = 100, tipped->drawnHeight = 60;
  auto* next = engine::SceneObject::Create("Copy", row.get())->AddComponent<UIButton>();
  next->drawnX = 1012, next->drawnY = 500, next->drawnWidth = 100, next->drawnHeight = 60;
  panel->size = {200, 50};
  panel->SetPosition(P::Up);
  panel->Place(*tipped);
  EXPECT_EQ(panel->_Position, P::Down);
  // With a field below as well, it goes beside the button, on the side away from its neighbour.
  auto* below = engine::SceneObject::Create("Below", dialog.get())->AddComponent<UIButton>();
  below->drawnX = 700, below->drawnY = 572, below->drawnWidth = 500, below->drawnHeight = 60;
  panel->SetPosition(P::Up);
  panel->Place(*tipped);
  EXPECT_EQ(panel->_Position, P::Left);
  dialog->Destroy();
}

// On a window that grows the interface by 4/3, the controls drawn in the interface's units are
// kept clear where they stand in the window's pixels, and the panel is as large in pixels as its
// rows grown.
TEST_F(TooltipTest, OnAGrownInterfaceTheNeighboursAndThePanelAreReckonedInTheWindowsPixels) {
  engine::ScreenInfo large;
  large.width = 2560, large.height = 1440;
  engine::Screen::SetForTests(large);
  InterfaceLayer::SetScaleForTests(4.0f / 3);
  auto column = engine::SceneObject::Create("Column");
  auto* tipped = engine::SceneObject::Create("Element", column.get())->AddComponent<UITooltipComponent>();
  // In pixels, as its control hands them over.
  tipped->drawnX = 1200, tipped->drawnY = 700, tipped->drawnWidth = 133, tipped->drawnHeight = 80;
  // In units: 1200 to 1333 across and 571 to 651 down in pixels, just above the element.
  auto* above = engine::SceneObject::Create("Above", column.get())->AddComponent<UIButton>();
  above->drawnX = 900, above->drawnY = 428, above->drawnWidth = 100, above->drawnHeight = 60;
  tipped->Add(TooltipEntry("", "Row", TooltipEntry::kWhite, 1));
  tipped->position = TooltipPositionType::Up;
  InterfaceLayer::SetScaleForTests(1);
  panel->Show(*tipped);
  engine::Vec2 own = panel->size;
  InterfaceLayer::SetScaleForTests(4.0f / 3);
  panel->Show(*tipped);
  EXPECT_NEAR(panel->size.x, own.x * 4 / 3, 0.01);
  EXPECT_NEAR(panel->size.y, own.y * 4 / 3, 0.01);
  EXPECT_EQ(panel->_Position, TooltipPositionType::Down) << "the button above lies where the panel would";
  InterfaceLayer::SetScaleForTests(1);
  engine::Screen::SetForTests({});
  column->Destroy();
}

// A hex's tooltip at a chosen place of the screen, the hex drawn 40 x 46 pixels.
class PlacedHexTooltip : public MapTooltipComponent {
 public:
  engine::Vec2 ScreenPosition() const override { return at; }
  engine::Vec2 Size() const override { return {40, 46}; }
  std::vector<ScreenBox> AroundOnScreen() const override { return counters; }
  engine::Vec2 at{960, 540};
  std::vector<ScreenBox> counters;
};

struct MapPlaceCase {
  const char* what;
  engine::Vec2 hex, pointer;
  TooltipPositionType lastInterfaceSide, expected;
};

// The map's tooltip asks for the side above whatever side the last interface tooltip took, and
// takes another where the screen's top margin would push it over the hex, or where the panel would
// lie over the pointer's arrow.
TEST_F(TooltipTest, AHexsTooltipTakesTheFirstSideClearOfTheHexAndThePointer) {
  engine::Screen::SetForTests({});  // 1920 x 1080
  using P = TooltipPositionType;
  const MapPlaceCase cases[] = {
      {"mid-screen, pointer off the window", {960, 540}, {-1, -1}, P::Left, P::Up},
      {"mid-screen, pointer on the hex", {960, 540}, {960, 540}, P::Down, P::Up},
      {"near the top, pointer at the middle", {960, 950}, {960, 950}, P::Up, P::Down},
      {"near the top, pointer low", {960, 950}, {960, 930}, P::Left, P::Right},
      {"near the top, pointer low and right", {960, 950}, {978, 930}, P::Right, P::Left},
  };
  auto object = engine::SceneObject::Create("Hex");
  auto* hex = object->AddComponent<PlacedHexTooltip>();
  hex->Add("Strasbourg");
  for (const auto& test : cases) {
    hex->at = test.hex;
    panel->size = {200, 50};
    panel->SetPosition(test.lastInterfaceSide);
    panel->SetPosition(hex->position);
    panel->anchor = panel->Place(*hex, test.pointer);
    EXPECT_EQ(panel->_Position, test.expected) << test.what;
    float left = panel->anchor.x - panel->pivot.x * 200, bottom = panel->anchor.y - panel->pivot.y * 50;
    bool clearOfHex = left >= test.hex.x + 20 || left + 200 <= test.hex.x - 20 || bottom >= test.hex.y + 23 ||
                      bottom + 50 <= test.hex.y - 23;
    EXPECT_TRUE(clearOfHex) << test.what;
  }
  // Shown by the manager, it starts from the hex's own side, not the one the panel was left at.
  panel->SetPosition(P::Left);
  hex->at = {960, 540};
  TM::Show(*hex);
  EXPECT_EQ(panel->_Position, P::Up);
  object->Destroy();
}

// The counters of the hexes around: the panel takes the first side free of them, and where none is
// free the side where it covers least of them.
TEST_F(TooltipTest, AHexsTooltipKeepsClearOfTheCountersAroundWhereASideIsFree) {
  engine::Screen::SetForTests({});  // 1920 x 1080
  using P = TooltipPositionType;
  using B = MapTooltipComponent::ScreenBox;
  // 40 pixels square, just beyond the hex on each side, where the panel would stand there.
  const B north{950, 575, 990, 615}, south{950, 470, 990, 510}, east{1000, 520, 1040, 560}, west{880, 520, 920, 560};
  const B southCorner{950, 500, 960, 510};
  struct Case {
    const char* what;
    std::vector<B> counters;
    P expected;
  };
  const Case cases[] = {
      {"none around", {}, P::Up},
      {"one to the north", {north}, P::Down},
      {"north and south", {north, south}, P::Right},
      {"north, south and east", {north, south, east}, P::Left},
      {"every side, least of them below", {north, southCorner, east, west}, P::Down},
  };
  auto object = engine::SceneObject::Create("Hex");
  auto* hex = object->AddComponent<PlacedHexTooltip>();
  hex->Add("Strasbourg");
  for (const Case& test : cases) {
    hex->counters = test.counters;
    panel->size = {200, 50};
    panel->SetPosition(hex->position);
    panel->anchor = panel->Place(*hex, {-1, -1});
    EXPECT_EQ(panel->_Position, test.expected) << test.what;
  }
  object->Destroy();
}

TEST_F(TooltipTest, RowsAreReusedFromOneTooltipToTheNext) {
  holder->Add("A", TooltipEntry::kWhite, 1);
  holder->Add("B", TooltipEntry::kWhite, 2);
  holder->OnPointerEnter();
  auto rows = panel->Rows();
  ASSERT_EQ(rows.size(), 2u);
  mapHolder->Add("Only");
  TM::Show(*mapHolder);
  EXPECT_EQ(panel->Rows(), rows);
  EXPECT_EQ(ShownRows(), 1);
  EXPECT_EQ(rows[0]->text, "Only");
}

}  // namespace
}  // namespace hud_test
