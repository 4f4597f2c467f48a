// The event-log window, its list, its zoom and the parts of its rows, driven headless on a hot-seat game.
#include <gtest/gtest.h>

#include <cmath>
#include <pugixml.hpp>
#include <stdexcept>

#include "eventlog/DiplomacyLogEvents.h"
#include "eventlog/LandCombatLogEvent.h"
#include "eventlog/LogEventManager.h"
#include "eventlog/NavalCombatLogEvent.h"
#include "eventlog/OverrunLogEvent.h"
#include "eventlog/ReinforcementLogEvent.h"
#include "eventlog/UnitLogEvents.h"
#include "hud/CommandPanelButtons.h"
#include "infra/ApplicationChannels.h"
#include "infra/Colors.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "infra/RandomSource.h"
#include "operations/BattleReadings.h"
#include "operations/LandBattle.h"
#include "persistence/GameHeader.h"
#include "screens/DecisionScreensFixture.h"
#include "screens/eventlog/EventLogComponents.h"
#include "screens/eventlog/LogViewController.h"
#include "screens/eventlog/MessageSubwindowViewController.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/Side.h"
#include "support/TestSupport.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"
#include "view/counters/MapPieceUI.h"
#include "view/counters/MapPieceUIGroup.h"
#include "widgets/InputManager.h"
#include "widgets/LinkHandlers.h"
#include "widgets/RichText.h"
#include "widgets/UIPictures.h"

namespace eventlog_test {
namespace {

using engine::SceneObject;

// Stands in for the map, so that tests can read which hexes a link asked to centre on. Requests
// for sea areas are dropped, so a test that expects one would find nothing here.
class RecordingFocus : public IMapFocus {
 public:
  void CenterOnSeaArea(SeaAreaName) override {}
  void CenterOnHex(int hexNumber) override { hexes.push_back(hexNumber); }
  std::vector<int> hexes;
};

// A kind of entry whose message cannot be written, as a damaged entry might fail.
class FailingLogEvent : public LogEvent {
 public:
  // A row asks for this text while it is being filled, so the exception arises in the middle of a
  // refill, not when the entry is journaled.
  std::string Message() const override { throw std::runtime_error("no message"); }
};

// Holds one journal, one window and one free-standing row for each test. The row is not part of
// the window's list, so tests of row parts can hand it an entry without journaling it or opening
// anything.
class EventLogTest : public decisions_test::DecisionScreensTest {
 protected:
  // The base set-up has to come first, because the lines after it write through the scenario. A
  // new journal for each test lets the tests compare exact counts, such as one entry after one
  // confirmation.
  void SetUp() override {
    DecisionScreensTest::SetUp();
    log = std::make_shared<LogEventManager>();
    // The fixture and the game data share this one journal, so an entry added through log is what
    // the window finds when it fills its list.
    GD::shared()->SetLogEventManager(log);
    scenario->gameType = GameType::HotSeat;
    UseGameType(GameType::HotSeat);
    // Empties the diagnostic log, so that a search for a logged failure finds only what the
    // running test caused.
    LogUtil::ResetForTests();
  }
  // An empty focus replaces whatever a test registered, so that link clicks in a later test do not
  // go to an earlier test's recorder.
  void TearDown() override {
    IMapFocus::Register({});
    DecisionScreensTest::TearDown();
  }
  // Installs a whole new header rather than changing the current one, so its other fields return
  // to their defaults. The scenario's own game type is left alone.
  void UseGameType(GameType type) {
    auto header = std::make_shared<GameHeader>();
    header->gameType = type;
    GD::SetGameHeader(header);
  }
  // Journals a plain entry and returns the same object, not a copy. A test can therefore change
  // the entry afterwards and see what a row makes of the change.
  std::shared_ptr<LogEvent> Entry(SideType side, const std::string& text) {
    auto entry = std::make_shared<LogEvent>();
    entry->side = side;
    entry->SetMessage(text);
    log->Add(entry, false);
    return entry;
  }
  // Builds the window on the first call and reuses it later, so state such as the zoom or the old
  // list can be followed from one opening to the next.
  LogViewController* OpenWindow() {
    if (!window) {
      window = LogViewController::Build(root.get());
      window->Object()->SetActive(false);
    }
    // The filling hangs on the change from inactive to active. Without this line a second call
    // would find the window already active, and nothing would be reopened.
    window->Object()->SetActive(false);
    window->Object()->SetActive(true);
    return window;
  }
  // One row serves the whole test. Setting several entries on it in turn also checks that parts
  // left over from the previous entry are hidden or rewritten. Call this once before using the row
  // field directly, which is null until then.
  EventLogViewEntity* Row() {
    if (!row) row = EventLogViewEntity::Build(root.get());
    return row;
  }
  // Compares exact types instead of casting dynamically. The attacker and defender badges share a
  // base class, so asking for that base would not pick out either of them. The result is null when
  // the row has no such part.
  template <class Part>
  Part* PartOf(EventLogViewEntity* entity) {
    for (IEventLogComponent* part : entity->components())
      if (typeid(*part) == typeid(Part)) return static_cast<Part*>(part);
    return nullptr;
  }
  // Keeps the order of the items, so comparing the result checks the sorting as well as the
  // content.
  static std::vector<std::string> Messages(const std::vector<std::shared_ptr<LogEvent>>& items) {
    std::vector<std::string> texts;
    for (const auto& item : items) texts.push_back(item->RawMessage());
    return texts;
  }
  // A missing widget counts as hidden, so an expectation of hidden also passes when the widget was
  // never made.
  static bool Shown(const engine::Component* widget) { return widget && widget->Object()->ActiveSelf(); }

  std::shared_ptr<LogEventManager> log;
  // Built under the root on first use. The fixture keeps a plain pointer and never deletes it; the
  // same holds for the row.
  LogViewController* window = nullptr;
  EventLogViewEntity* row = nullptr;
};

// --- The window -----------------------------------------------------------------------------------

TEST_F(EventLogTest, OpeningListsTheCurrentSidesEntriesNewestFirstAndMarksThemRead) {
  Entry(SideType::ProFrench, "first");
  Entry(SideType::AntiFrench, "austrian");
  Entry(SideType::Both, "both");
  Entry(SideType::ProFrench, "last");
  // The three are "first", "both" and "last". The entry of the other side does not count for this
  // one.
  ASSERT_EQ(CommandPanelEvents::UnreadCount(SideType::ProFrench), 3);
  OpenWindow();
  EXPECT_EQ(Messages(window->_EventList->items), (std::vector<std::string>{"last", "both", "first"}));
  // Reading is recorded per side: "both" is now read for ProFrench, yet it still counts as one of
  // the two unread entries of AntiFrench, next to "austrian".
  EXPECT_EQ(CommandPanelEvents::UnreadCount(SideType::ProFrench), 0);
  // Two players at one device: the other side reads its own entries when its turn comes.
  EXPECT_EQ(CommandPanelEvents::UnreadCount(SideType::AntiFrench), 2);
}

TEST_F(EventLogTest, OpeningOutsideARunningGameShowsTheListUnchangedAndMarksNothing) {
  Entry(SideType::ProFrench, "shown");
  OpenWindow();
  // Journaled between the two openings, so it tells them apart: a refill would list it and mark it
  // read. Here it must stay out of the list and remain the one unread entry, "shown" having been
  // read at the first opening.
  Entry(SideType::ProFrench, "new");
  // No game begun or ended: the channel of a fresh run.
  GE::Remove<RuntimeGameEvent>();
  OpenWindow();
  EXPECT_EQ(Messages(window->_EventList->items), std::vector<std::string>{"shown"});
  EXPECT_EQ(CommandPanelEvents::UnreadCount(SideType::ProFrench), 1);
}

TEST_F(EventLogTest, ReopeningRebuildsTheListFromTheJournal) {
  Entry(SideType::ProFrench, "one");
  OpenWindow();
  // Journaling alone is not expected to touch the open list; it is the second opening that must
  // bring in "two" ahead of "one".
  Entry(SideType::ProFrench, "two");
  OpenWindow();
  EXPECT_EQ(Messages(window->_EventList->items), (std::vector<std::string>{"two", "one"}));
}

TEST_F(EventLogTest, TheMessageButtonShowsOnlyInAGameBetweenTwoDevices) {
  struct Case {
    GameType type;
    bool shown;
  };
  for (const Case& c : {Case{GameType::HotSeat, false}, Case{GameType::Solo, false}, Case{GameType::SoloAI, false},
                        Case{GameType::Online, true}}) {
    // The same window goes through the four types, so the button has to be decided at each opening
    // and not once at building. Online comes last and must bring it back after three openings that
    // hid it.
    UseGameType(c.type);
    OpenWindow();
    EXPECT_EQ(Shown(window->_MessageButton), c.shown) << EnumName(c.type);
  }
  // An empty journal still offers the button.
  EXPECT_TRUE(window->_EventList->items.empty());
}

TEST_F(EventLogTest, AFailureWhileFillingTheListIsLoggedAndTheListStaysAsItWas) {
  Entry(SideType::ProFrench, "kept");
  OpenWindow();
  // A row in sight, so that the refill reaches the parts.
  ASSERT_NE(window->_EventList->GetCellView(0), nullptr);
  auto failing = std::make_shared<FailingLogEvent>();
  // The entry must belong to the side whose list is shown; otherwise it would be filtered out and
  // its message never asked for.
  failing->side = SideType::ProFrench;
  log->Add(failing, false);
  // Called directly, with no guard around it: an exception that escaped from the refill would fail
  // the test here. The list must also fall back to its former items, not keep a half-made one.
  window->UpdateLogs();
  EXPECT_EQ(Messages(window->_EventList->items), std::vector<std::string>{"kept"});
  bool logged = false;
  for (const auto& entry : LogUtil::Entries())
    logged = logged || entry.condition.find("Exception during UpdateLogs") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(EventLogTest, TheHudsRefreshOfTheLogReachesTheWindowThroughTheMessageDialog) {
  // The window opens on an empty journal and is not reopened below, so the message can reach its
  // list only through the refresh that confirming sets off.
  OpenWindow();
  auto* dialog = MessageSubwindowViewController::Build(root.get());
  dialog->SetMode(MessageCommandType::LogToOpponent_Create);
  dialog->Show(true);
  dialog->_InputMessage->text = "Bonjour";
  dialog->OnConfirm();
  ASSERT_EQ(window->_EventList->items.size(), 1u);
  auto message = std::dynamic_pointer_cast<MessageLogEvent>(window->_EventList->items[0]);
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->RawMessage(), "Bonjour");
  EXPECT_EQ(message->sendingSide, SideType::ProFrench);
  // The writer's side counts as having read its own message, so it does not show up as unread to
  // the one who sent it.
  EXPECT_EQ(message->readBySide, SideType::ProFrench);
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(EventLogTest, EditingAMessageChangesOnlyItsText) {
  auto message = std::make_shared<MessageLogEvent>();
  message->sendingSide = SideType::ProFrench;
  message->SetMessage("old");
  log->Add(message, false);
  auto* dialog = MessageSubwindowViewController::Build(root.get());
  // Handing over a message is enough to start editing; no mode is set by hand. It comes before
  // showing, which puts the old text into the field.
  dialog->Set(message);
  dialog->Show(true);
  EXPECT_EQ(dialog->_InputMessage->text, "old");
  dialog->_InputMessage->text = "new";
  dialog->OnConfirm();
  EXPECT_EQ(message->RawMessage(), "new");
  // The count is still one, so confirming changed the journaled entry in place and did not add a
  // second one.
  EXPECT_EQ(log->count(), 1);
  // Any other mode forgets the message.
  dialog->SetMode(MessageCommandType::LogToOpponent_Create);
  EXPECT_EQ(dialog->editedMessage(), nullptr);
}

// --- Zoom -----------------------------------------------------------------------------------------

TEST_F(EventLogTest, ZoomStepsInSinglePrecisionTestingTheBoundBeforeEachStep) {
  OpenWindow();
  LogItemsScroller* list = window->_EventList;
  const int in = int(InputManager::ZoomDirection::ZoomIn), out = int(InputManager::ZoomDirection::ZoomOut);
  // Collects the distinct scales. Calls that change nothing add no value, so the size is the
  // number of steps really taken out of twelve calls.
  std::vector<float> seen;
  for (int i = 0; i < 12; ++i) {
    list->Zoom(in);
    if (seen.empty() || seen.back() != list->scale.x) seen.push_back(list->scale.x);
  }
  // Steps of 0.15 from 1 give 1.15, 1.3, 1.45, 1.6, 1.75, about 1.9 and 2.05. The bound of 1.9 is
  // tested before a step, and the rounded sixth value lies just under it, so one more step
  // follows. With exact arithmetic there would be six. The remaining five calls leave the scale
  // alone.
  ASSERT_EQ(seen.size(), 7u);
  EXPECT_NEAR(seen[0], 1.15f, 1e-6);
  EXPECT_LT(seen[5], 1.9f) << "six steps land just below the bound";
  EXPECT_NEAR(seen[6], 2.05f, 1e-5) << "so a seventh is taken";
  auto* rect = list->Container()->GetComponent<RectTransform>();
  EXPECT_EQ(rect->localScale, list->scale);
  // From 2.05 eight steps of 0.15 lead down to 0.85, and the last four calls do nothing. Only x
  // and y follow the zoom; z stays at 1.
  for (int i = 0; i < 12; ++i) list->Zoom(out);
  EXPECT_NEAR(list->scale.x, 0.85f, 1e-5);
  EXPECT_FLOAT_EQ(list->scale.y, list->scale.x);
  EXPECT_FLOAT_EQ(list->scale.z, 1);
  // The zoom is kept from one opening to the next.
  OpenWindow();
  EXPECT_NEAR(list->scale.x, 0.85f, 1e-5);
  // The row height follows the scale: 85 at 0.85 corresponds to 100 at scale 1. The size is
  // answered although this list has no entries.
  EXPECT_NEAR(list->GetCellViewSize(0), 85, 1e-3);
}

TEST_F(EventLogTest, ZoomWithoutItsContainerDoesNothing) {
  OpenWindow();
  LogItemsScroller* list = window->_EventList;
  list->Container()->Destroy();
  // Lets the engine finish the destruction, so that the zoom meets a container that is really
  // gone. The scale must then stay at 1 too, instead of running ahead of what is drawn.
  engine::Engine::Instance().Step();
  list->Zoom(int(InputManager::ZoomDirection::ZoomIn));
  EXPECT_FLOAT_EQ(list->scale.x, 1);
}

// Needs no fixture, because the decision depends on nothing but the four values passed in.
TEST(DesktopZoomTest, TheTouchpadsPinchAndCtrlWithTheWheelOverAWindowZoom) {
  using Z = InputManager::ZoomDirection;
  struct Case {
    float spread;
    bool control;
    float wheel;
    bool window;
    Z expected;
  };
  // A spread of 0.01 zooms in over a window but out elsewhere, so the same pinch has opposite
  // directions in the two places. A spread of 0.001 is too small to count. The wheel needs both
  // the control key and a window under the pointer, and its sign gives the direction.
  for (const Case& c :
       {Case{0.01f, false, 0, true, Z::ZoomIn}, Case{-0.01f, false, 0, true, Z::ZoomOut},
        Case{0.01f, false, 0, false, Z::ZoomOut}, Case{0.001f, false, 0, true, Z::None},
        Case{0, true, 0.25f, true, Z::ZoomIn}, Case{0, true, -0.25f, true, Z::ZoomOut},
        Case{0, false, 0.25f, true, Z::None}, Case{0, true, 0.25f, false, Z::None}, Case{0, true, 0, true, Z::None}})
    EXPECT_EQ(InputManager::DesktopZoom(c.spread, c.control, c.wheel, c.window), c.expected)
        << c.spread << " " << c.control << " " << c.wheel << " " << c.window;
}

// --- Rows -----------------------------------------------------------------------------------------

TEST_F(EventLogTest, BattleBadgesShowByRole) {
  struct Case {
    const char* name;
    std::shared_ptr<LogEvent> entry;
    bool attacker, defender;
    ::Color tint;
    std::string number, round;
  };
  // Each entry takes its role from a different place: the counter-attack from its flag, the land
  // battle its number and round from the battle it carries. The join entry sets no round and must
  // read as round 1, and the pursuit shows no badge.
  auto counter = std::make_shared<CounterAttackLogEvent>();
  counter->isAttacking = false;
  counter->battleNumber = 4;
  counter->battleRound = 2;
  auto join = std::make_shared<JoinBattleLogEvent>();
  join->battleNumber = 7;
  auto battle = std::make_shared<LandBattleLogEvent>();
  battle->landBattle = std::make_shared<LandBattle>();
  battle->landBattle->number = 9;
  battle->landBattle->logRound = 3;
  auto pursuit = std::make_shared<PursuitLogEvent>();
  const std::string round = L::Str("Round") + " ";
  for (const Case& c : {Case{"counter-attack", counter, false, true, Colors::Cyan, "4", round + "2"},
                        Case{"join", join, true, false, Colors::Lime, "7", round + "1"},
                        Case{"land battle", battle, true, false, Colors::Cyan, "9", round + "3"},
                        Case{"naval combat", pursuit, false, false, Colors::Cyan, "", ""}}) {
    Row()->Set(c.entry);
    auto* att = PartOf<EventLogBattleAttComponent>(row);
    auto* def = PartOf<EventLogBattleDefComponent>(row);
    EXPECT_EQ(att->isShown(), c.attacker) << c.name;
    EXPECT_EQ(def->isShown(), c.defender) << c.name;
    // When neither badge is due this picks the defender's, but the next line leaves the pass
    // before its hidden contents are compared.
    auto* shown = c.attacker ? static_cast<EventLogBattleAttDefComponent*>(att) : def;
    if (!c.attacker && !c.defender) continue;
    EXPECT_EQ(shown->tint, c.tint) << c.name;
    EXPECT_EQ(shown->Object()->GetComponent<EventLogCell>() != nullptr, true);
    EXPECT_EQ(shown->battleNumber->text, c.number) << c.name;
    EXPECT_EQ(shown->round->text, c.round) << c.name;
  }
}

TEST_F(EventLogTest, CasualtiesOfLeadersAndAdmiralsReadTheirFateAndMonths) {
  struct Case {
    LeaderStatus status;
    int months;
    std::string text;
  };
  // One month takes the singular and two the plural. Capture and death name no duration. The last
  // two fates have an empty text, yet the part itself is still shown with its piece.
  const std::vector<Case> cases = {
      {LeaderStatus::Captured, 0, L::Str("Log_Leader_Captured")},
      {LeaderStatus::Injured, 1, L::Str("Log_Leader_Injured") + " (1 " + L::Str("Month") + ")"},
      {LeaderStatus::Injured, 2, L::Str("Log_Leader_Injured") + " (2 " + L::Str("Months") + ")"},
      {LeaderStatus::Killed, 0, L::Str("Log_Leader_Killed")},
      {LeaderStatus::Redeployed, 0, ""},
      {LeaderStatus::Demoted, 0, ""}};
  // If both words were the same in the current language, the cases for one and two months could
  // not show that the right one was chosen.
  ASSERT_NE(L::Str("Month"), L::Str("Months"));
  // Admiral and leader take turns on the same row, so each Set must also hide the part that the
  // other one filled.
  for (const Case& c : cases) {
    auto admiral = std::make_shared<AdmiralLogEvent>();
    admiral->leaderName = AdmiralName::Nelson;
    admiral->leaderStatus = c.status;
    admiral->months = c.months;
    Row()->Set(admiral);
    auto* part = PartOf<EventLogAdmiralComponent>(row);
    EXPECT_TRUE(part->isShown());
    EXPECT_EQ(part->_Text->text, c.text) << EnumName(c.status) << " " << c.months;
    ASSERT_TRUE(part->_Piece->Valid()) << "the admiral drawn stays alive with the row";
    EXPECT_TRUE(Shown(part->_Piece));
    EXPECT_FALSE(PartOf<EventLogLeaderComponent>(row)->isShown());

    auto leader = std::make_shared<LeaderLogEvent>();
    leader->leaderName = LeaderName::Ney;
    leader->leaderStatus = c.status;
    leader->months = c.months;
    row->Set(leader);
    auto* leaderPart = PartOf<EventLogLeaderComponent>(row);
    EXPECT_EQ(leaderPart->_Text->text, c.text);
    ASSERT_TRUE(leaderPart->_Piece->Valid());
    // The piece has to be drawn from a leader carrying the entry's fate, not from one with a
    // default status.
    EXPECT_EQ(AsLeader(leaderPart->_Piece->Get())->status, c.status);
    EXPECT_FALSE(PartOf<EventLogAdmiralComponent>(row)->isShown());
  }
}

TEST_F(EventLogTest, ScenarioDiceShowFromOneAndTheModifierWithItsSign) {
  struct Case {
    int roll1, roll2, drm;
    bool die1, die2, modifier;
    std::string text;
  };
  // A roll of 0 stands for a die not thrown, and the two dice are independent: in the last case
  // only the second appears. A modifier of 0 hides its label, 2 reads "+2" and -1 reads "-1".
  for (const Case& c : {Case{0, 0, 0, false, false, false, ""}, Case{1, 0, 2, true, false, true, "+2"},
                        Case{3, 6, -1, true, true, true, "-1"}, Case{0, 4, 0, false, true, false, ""}}) {
    auto entry = std::make_shared<ScenarioLogEvent>();
    entry->nationType = NationType::AU;
    entry->dieRoll1 = c.roll1;
    entry->dieRoll2 = c.roll2;
    entry->drm = c.drm;
    Row()->Set(entry);
    auto* part = PartOf<EventLogScenarioComponent>(row);
    EXPECT_EQ(Shown(part->_Die1), c.die1) << c.roll1;
    EXPECT_EQ(Shown(part->_Die2), c.die2) << c.roll2;
    EXPECT_EQ(Shown(part->drm), c.modifier) << c.drm;
    // The text is compared only while the label is shown, since the row is reused and a hidden
    // label may hold any text.
    if (c.modifier) {
      EXPECT_EQ(part->drm->text, c.text);
    }
    if (c.die1) {
      EXPECT_EQ(part->_Die1->picture, "Dice" + std::to_string(c.roll1));
      EXPECT_EQ(part->_Die1->color, austria->color());
    }
  }
}

TEST_F(EventLogTest, LandBattleRowsShowWhereTheOddsTheDiceTheFlagsAndTheLosses) {
  // The entry holds this very object, so a later change to the battle is seen by the row once the
  // entry is set again.
  auto copy = std::make_shared<LandBattle>();
  copy->number = 5;
  copy->attackerSide = SideType::ProFrench;
  copy->defenseHexNumber = 506;
  copy->dieRoll1 = 2;
  copy->dieRoll2 = 6;
  copy->attackerLoss = 2;
  copy->attackerMoraleLoss = 1;
  copy->defenderLoss = 1;
  copy->attackingLeader = std::make_shared<Leader>(LeaderName::Ney);
  auto entry = std::make_shared<LandBattleLogEvent>();
  entry->landBattle = copy;
  Row()->Set(entry);
  auto* part = PartOf<EventLogLandBattleComponent>(row);
  ASSERT_TRUE(part->isShown());
  EXPECT_EQ(part->conditions->text, L::Str("Log_LandBatleInHex") + "  " + LogEvent::BuildGoToHexLink(506) + ",  " +
                                        RatioAndModifierText(*copy, true));
  EXPECT_EQ(part->_Die1->picture, "Dice2");
  EXPECT_EQ(part->_Die2->picture, "Dice6");
  EXPECT_EQ(part->_Die1->color, copy->attackingLeader->Color()) << "the larger side's leader";
  EXPECT_EQ(part->_Die2->color, part->_Die1->color);
  EXPECT_EQ(part->_Flag1->picture, "HOME_PFR");
  EXPECT_EQ(part->_Flag2->picture, "HOME_AFR");
  // Here the attacker is ProFrench, whose flag comes first: strength loss 2 and morale loss 1 give
  // two parts joined by a comma. The defender's morale loss was never set, so its text has only
  // the strength part.
  EXPECT_EQ(part->lossesSide1->text, "-2 " + L::Str("Force_SP") + ", -1 " + L::Str("LandUnit_Morale"));
  EXPECT_EQ(part->lossesSide2->text, "-1 " + L::Str("Force_SP"));
  // With both of the defender's losses at 0 the text must become the words for no loss, not an
  // empty label or a leftover "-1".
  copy->defenderLoss = 0;
  row->Set(entry);
  EXPECT_EQ(part->lossesSide2->text, L::Str("NoLoss"));
  // The rows of other kinds do not show it.
  row->Set(std::make_shared<CounterAttackLogEvent>());
  EXPECT_FALSE(part->isShown());
}

TEST_F(EventLogTest, LandBattleDiceTakeAForcesMainColourAtRandomElseTheSidesColour) {
  auto italy = Major(NationType::It, SideType::ProFrench, {0.2f, 0.8f, 0.2f, 1}, 3, 1, 1);
  auto battle = std::make_shared<LandBattle>();
  battle->number = 3;
  battle->attackerSide = SideType::ProFrench;
  EXPECT_EQ(EventLogLandBattleComponent::DiceColor(*battle), Side::Color(SideType::ProFrench))
      << "no leader, no force: the attacker's side";
  auto french = Place(305, Units(LandUnitType::I, 2, NationType::FR));
  auto italian = Place(305, Units(LandUnitType::I, 2, NationType::It));
  // The battle has no direct link to the two groups; the shared number 3 is what makes them its
  // forces. Before this line the colour falls back to the attacker's side.
  french->battleNumber = italian->battleNumber = 3;
  auto colours = battle->AttackingForces().MainColors();
  // Two nations must give two colours, or the draws of 0 and 1 below would have nothing to choose
  // between.
  ASSERT_EQ(colours.size(), 2u);
  // The colour is drawn apart from the game's dice: showing it leaves the game's draws where they were.
  const std::uint64_t game = RandomSource::ForTests::Fingerprint();
  for (int draw : {0, 1}) {
    RandomSource::ForTests::ScriptNextCosmeticDraws({draw});
    EXPECT_EQ(EventLogLandBattleComponent::DiceColor(*battle), colours[std::size_t(draw)]) << draw;
  }
  for (int i = 0; i < 20; ++i) EventLogLandBattleComponent::DiceColor(*battle);
  EXPECT_EQ(RandomSource::ForTests::Fingerprint(), game);
  // Clears the scripted state, so that later tests do not inherit it.
  RandomSource::ForTests::Reset();
}

TEST_F(EventLogTest, UnitStacksTakeMoreViewsFromThePoolAndHideTheExtraOnes) {
  auto entry = std::make_shared<ReinforcementLogEvent>();
  for (LandUnitType type : {LandUnitType::I, LandUnitType::I, LandUnitType::C, LandUnitType::GI})
    entry->units->Add(LandUnit::BuildLandUnit(NationType::FR, type));
  Row()->Set(entry);
  auto* part = PartOf<EventLogLandUnitsComponent>(row);
  ASSERT_TRUE(part->isShown());
  auto views = engine::SceneObjectExtensions::GetComponentsInChildren<MapPieceUILandUnitGroup>(part->Object());
  ASSERT_EQ(views.size(), 3u) << "two views of the row and one from the pool";
  for (auto* view : views) {
    EXPECT_TRUE(Shown(view));
    EXPECT_FLOAT_EQ(view->height, 80);
  }
  int units = 0;
  for (auto* view : views) units += view->group()->Count();
  EXPECT_EQ(units, 4) << "the two infantry share one view";
  auto single = std::make_shared<ReinforcementLogEvent>();
  single->units->Add(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::C));
  row->Set(single);
  // The search still finds three views, so the one taken from the pool stays under the part and is
  // hidden, not given back or destroyed. The first view must be the one that is reused.
  views = engine::SceneObjectExtensions::GetComponentsInChildren<MapPieceUILandUnitGroup>(part->Object());
  ASSERT_EQ(views.size(), 3u);
  EXPECT_TRUE(Shown(views[0]));
  EXPECT_FALSE(Shown(views[1]));
  EXPECT_FALSE(Shown(views[2]));
  row->Set(std::make_shared<ReinforcementLogEvent>());
  EXPECT_FALSE(part->isShown()) << "no stack at all";
}

TEST_F(EventLogTest, AnEditableMessageShowsItsButtonAndOtherIconsTheirTint) {
  // Sent by the side that plays on this device, which is what makes it editable. The second
  // message differs only in its sender and is shown read-only, with the icon in place of the
  // button.
  auto editable = std::make_shared<MessageLogEvent>();
  editable->sendingSide = SideType::ProFrench;
  Row()->Set(editable);
  auto* icon = PartOf<EventLogIconComponent>(row);
  auto* focus = PartOf<EventLogFocusComponent>(row);
  EXPECT_TRUE(focus->isShown());
  EXPECT_FALSE(icon->isShown());
  EXPECT_EQ(focus->_Button->picture, "Event/Message_ProFrench");
  EXPECT_EQ(focus->_Button->caption, L::Str("Log_Edit"));

  auto sealed = std::make_shared<MessageLogEvent>();
  sealed->sendingSide = SideType::AntiFrench;
  row->Set(sealed);
  EXPECT_FALSE(focus->isShown());
  ASSERT_TRUE(icon->isShown());
  auto images = engine::SceneObjectExtensions::GetComponentsInChildren<UIImage>(icon->Object());
  ASSERT_FALSE(images.empty());
  // Fetched once and read again after the next Set, which must change the picture and tint of this
  // same image. White for the message and dark red for the overrun show that the tint is reset
  // with each entry.
  auto* image = images.front();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->picture, "Event/MessageReadOnly_AntiFrench");
  EXPECT_EQ(image->color, Colors::White);

  row->Set(std::make_shared<OverrunLogEvent>());
  ASSERT_TRUE(icon->isShown());
  EXPECT_EQ(image->picture, "Event/TF_Orders_Battle");
  EXPECT_EQ(image->color, EventLogIconComponent::kDarkRed);
}

TEST_F(EventLogTest, TheEditButtonOpensTheMessageDialogOnThatMessage) {
  // The dialog has to exist before the click, because the button gets no pointer to it and must
  // find it by itself.
  auto* dialog = MessageSubwindowViewController::Build(root.get());
  auto message = std::make_shared<MessageLogEvent>();
  message->sendingSide = SideType::ProFrench;
  message->SetMessage("à bientôt");
  Row()->Set(message);
  // Counted beforehand, so the check is for a sound added by the click and not for one played
  // earlier.
  int clicks = Played("SND_UI_Click1");
  PartOf<EventLogFocusComponent>(row)->_Button->Click();
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->mode(), MessageCommandType::LogToOpponent_Edit);
  EXPECT_EQ(dialog->editedMessage(), message);
  EXPECT_EQ(dialog->_InputMessage->text, "à bientôt");
  EXPECT_GT(Played("SND_UI_Click1"), clicks);
}

TEST_F(EventLogTest, APlayersMessageShowsItsMarkupAsTypedAndOpensNothing) {
  const std::string typed = "<link=\"2516\">here</link> <color=red>red</color> & <b>";
  auto message = std::make_shared<MessageLogEvent>();
  message->sendingSide = SideType::AntiFrench;
  message->SetMessage(typed);
  Row()->Set(message);
  auto* label = PartOf<EventLogMessageFullComponent>(row)->_Text;
  // The label holds an escaped form: turned back into plain text it equals what was typed, while
  // parsing it yields no link, colour or bold. Checking both rules out a label that merely strips
  // the tags.
  EXPECT_EQ(RichText::PlainText(label->text), typed);
  for (const RichRun& run : RichText::Parse(label->text)) {
    EXPECT_TRUE(run.style.link.empty());
    EXPECT_FALSE(run.style.color.has_value());
    EXPECT_FALSE(run.style.bold);
  }
  auto focus = std::make_shared<RecordingFocus>();
  IMapFocus::Register(focus);
  // Without any link in the text a click reports an empty one, and that must not move the map.
  label->OnLinkClicked("");
  EXPECT_TRUE(focus->hexes.empty());
}

TEST_F(EventLogTest, OtherKindsKeepTheirLinksAndAClickCentresTheMapAndClosesTheWindow) {
  auto overrun = std::make_shared<OverrunLogEvent>();
  overrun->hex = 506;
  Row()->Set(overrun);
  auto* label = PartOf<EventLogMessageFullComponent>(row)->_Text;
  std::string link;
  // The link is taken from the text as drawn and then passed to the click, so the test covers both
  // the writing of the link and its reading back as hex 506.
  for (const RichRun& run : RichText::Parse(label->text))
    if (!run.style.link.empty()) link = run.style.link;
  ASSERT_EQ(link, "506");
  auto focus = std::make_shared<RecordingFocus>();
  IMapFocus::Register(focus);
  label->OnLinkClicked(link);
  EXPECT_EQ(focus->hexes, std::vector<int>{506});
  // The window is closed through the HUD, which records its calls. Exactly one is expected, so
  // closing twice would fail as well.
  EXPECT_EQ(std::count(hud->calls.begin(), hud->calls.end(), "HideCurrentWindow"), 1);
}

TEST_F(EventLogTest, ALanguageChangeRewritesActiveRowsOnly) {
  auto entry = Entry(SideType::ProFrench, "x");
  entry->month = 3;
  entry->year = 1805;
  Row()->Set(entry);
  auto* hour = PartOf<EventLogHourComponent>(row);
  EXPECT_EQ(hour->_Text->text, L::Str("Month_Short_3") + "\n1805");
  // The language itself stays the same here. Changing the month between the events is what reveals
  // a rewrite: the text moves to month 4 when the event arrives, and stays there when an inactive
  // row ignores the second event.
  entry->month = 4;
  GE::GetOrCreate<OptionGameEvent>()->SetNewLanguage();
  EXPECT_EQ(hour->_Text->text, L::Str("Month_Short_4") + "\n1805");
  row->Object()->SetActive(false);
  entry->month = 5;
  GE::GetOrCreate<OptionGameEvent>()->SetNewLanguage();
  EXPECT_EQ(hour->_Text->text, L::Str("Month_Short_4") + "\n1805");
}

TEST_F(EventLogTest, EveryJournalPictureIsAnsweredSoThePartsThatNeedOneAppear) {
  for (const char* name : {"Event/Message_ProFrench", "Event/MessageReadOnly_AntiFrench", "Event/TF_Orders_Battle",
                           "Event/Help", "Icon_Arrow"})
    EXPECT_TRUE(UIPictures::Exists(name, "miscellaneoussprites")) << name;
  // Beyond being known, the picture must be drawn with the intended shape and not with some
  // general substitute.
  EXPECT_EQ(UIPictures::Drawn("Event/Message_ProFrench")->shape, "Edit");
}

TEST_F(EventLogTest, RecycledRowsFollowTheListAndOnlyRowsAskedForAreMade) {
  for (int i = 0; i < 40; ++i) Entry(SideType::ProFrench, "entry " + std::to_string(i));
  OpenWindow();
  LogItemsScroller* list = window->_EventList;
  // Marks the start of a frame: rows handed out before it become free again, so the next requests
  // can take them over.
  list->BeginCells();
  for (int i = 0; i < 3; ++i) ASSERT_NE(list->GetCellView(i), nullptr);
  // Forty entries but three rows, because a row is made when a view is asked for and not when the
  // list is filled.
  EXPECT_EQ(list->RowCount(), 3);
  // The next frame shows rows further down with the same row objects.
  list->BeginCells();
  for (int i = 10; i < 13; ++i) {
    EventLogViewEntity* shown = list->GetCellView(i);
    EXPECT_EQ(shown->_LogEvent, list->items[std::size_t(i)]);
  }
  // Items 10 to 12 were served by the three rows that had shown items 0 to 2.
  EXPECT_EQ(list->RowCount(), 3);
  // With 40 items the last index is 39, so 40 is the first one past the end. Out-of-range requests
  // answer null instead of failing.
  EXPECT_EQ(list->GetCellView(40), nullptr);
  EXPECT_EQ(list->GetCellView(-1), nullptr);
}

// --- The message dialog ----------------------------------------------------------------------------

TEST_F(EventLogTest, TheMessageDialogCountsTheTypedLengthAgainstTheLimit) {
  auto* dialog = MessageSubwindowViewController::Build(root.get());
  dialog->SetMode(MessageCommandType::LogToOpponent_Create);
  dialog->Show(true);
  ASSERT_NE(dialog->_LengthText, nullptr);
  EXPECT_EQ(dialog->_LengthText->text, "0/" + std::to_string(MessageLogEvent::MAXMESSAGELENGTH));
  EXPECT_EQ(dialog->_Title->text, L::Str("Log_Title_Message"));
  // Letters typed into the message would otherwise also act as commands of the game.
  EXPECT_FALSE(dialog->AllowsKeyShortcuts());
  // Edit behaves like typing: it applies the field's limit and updates the counter. Assigning the
  // text, as further down, does neither, which is why the submit event is raised by hand there to
  // have the length counted again.
  dialog->_InputMessage->Edit("Bonjour");
  EXPECT_EQ(dialog->_LengthText->text, "7/500");
  // The field itself holds the limit while typing.
  dialog->_InputMessage->Edit(std::string(600, 'x'));
  EXPECT_EQ(dialog->_LengthText->text, "500/500");
  dialog->_InputMessage->text = "abc";
  dialog->_InputMessage->onSubmit.Invoke(dialog->_InputMessage->text);
  EXPECT_EQ(dialog->_LengthText->text, "3/500");
}

TEST_F(EventLogTest, EditingShowsTheMessageThenCreatingStartsEmpty) {
  auto message = std::make_shared<MessageLogEvent>();
  message->sendingSide = SideType::ProFrench;
  message->SetMessage("Rendez-vous à Ulm");
  auto* dialog = MessageSubwindowViewController::Build(root.get());
  dialog->Set(message);
  dialog->Show(true);
  EXPECT_EQ(dialog->_InputMessage->text, "Rendez-vous à Ulm");
  // The length is counted in bytes: the text has 17 characters, but the accented letter takes two
  // bytes in UTF-8, which makes 18.
  EXPECT_EQ(dialog->_LengthText->text, "18/500");
  dialog->Hide(false);
  // Changing the mode must drop the message edited before, so that its text does not turn up as
  // the start of a new one.
  dialog->SetMode(MessageCommandType::LogToOpponent_Create);
  dialog->Show(true);
  EXPECT_EQ(dialog->_InputMessage->text, "");
}

// One typed text and what must be kept of it. The name becomes part of the test's name, so it has
// to be unique and made of letters, digits or underscores.
struct TypedCase {
  const char* name;
  std::string typed;
  std::string kept;
};

// Adds the parameter to the usual fixture, so each case starts with its own empty journal.
class TypedMessageTest : public EventLogTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedMessageTest, TheMessageIsKeptAsTypedWithLineBreaksAndWithinTheLimit) {
  auto* dialog = MessageSubwindowViewController::Build(root.get());
  dialog->SetMode(MessageCommandType::LogToOpponent_Create);
  dialog->Show(true);
  // Set directly: a pasted text reaches the dialog without the field's own cut.
  dialog->_InputMessage->text = GetParam().typed;
  dialog->OnConfirm();
  ASSERT_EQ(log->count(), 1);
  auto message = std::dynamic_pointer_cast<MessageLogEvent>((*log)[0]);
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->RawMessage(), GetParam().kept);
  // The message belongs to both sides, so both journals list it; the sender is kept in a field of
  // its own.
  EXPECT_EQ(message->side, SideType::Both);
  EXPECT_EQ(message->sendingSide, GD::SidePlayedByHumanPlayerOnThisDevice());
  EXPECT_EQ(message->readBySide, GD::SidePlayedByHumanPlayerOnThisDevice());
}

// Each vertical tab becomes a line break, two in a row included, and markup is left untouched. The
// limit is 500 bytes: 501 letters lose one, while 499 letters and a two-byte character would be
// split at 500, so that whole character goes and 499 bytes remain.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedMessageTest,
    ::testing::Values(TypedCase{"Plain", "Tenez Ulm", "Tenez Ulm"},
                      TypedCase{"VerticalTabs", "Ligne 1\vLigne 2\v\vFin", "Ligne 1\nLigne 2\n\nFin"},
                      TypedCase{"Markup", "<b>gras</b> & \"cit\u00e9\"", "<b>gras</b> & \"cit\u00e9\""},
                      TypedCase{"TooLong", std::string(501, 'a'), std::string(500, 'a')},
                      TypedCase{"CutBeforeACharacter", std::string(499, 'a') + "\u00e9", std::string(499, 'a')}),
    [](const ::testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

TEST_F(EventLogTest, AMessageWrittenWhileWatchingGoesToTheTemporaryMessages) {
  UseGameType(GameType::Online);
  // Guards the premise: if the device were not merely watching, the message would go into the
  // journal and the test would check the wrong path.
  ASSERT_TRUE(GD::ReadOnlyMode());
  auto* dialog = MessageSubwindowViewController::Build(root.get());
  dialog->SetMode(MessageCommandType::LogToOpponent_Create);
  dialog->Show(true);
  dialog->_InputMessage->text = "A toi";
  dialog->OnConfirm();
  // The count leaves temporary messages out, whereas Get returns them too, at the end of the list.
  EXPECT_EQ(log->count(), 0);
  ASSERT_EQ(log->TempMessagesCount(), 1);
  auto message = std::dynamic_pointer_cast<MessageLogEvent>(log->Get().back());
  ASSERT_NE(message, nullptr);
  EXPECT_TRUE(message->isTemp);
  EXPECT_EQ(message->RawMessage(), "A toi");
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(EventLogTest, AMessageReceivedLongerThanTheLimitIsCutAndLogged) {
  auto sent = std::make_shared<MessageLogEvent>();
  sent->sendingSide = SideType::AntiFrench;
  // SetMessage takes the text at full length. The limit under test is the one applied when the XML
  // is read back, which is where a text from the other device comes in.
  sent->SetMessage(std::string(650, 'z'));
  auto kept = std::make_shared<MessageLogEvent>();
  kept->sendingSide = SideType::AntiFrench;
  kept->SetMessage("<link=\"1\">\"ici\"</link> & 'l\u00e0'\nfin");
  pugi::xml_document document;
  // The two entries are wrapped in one element because an XML document has a single root, and that
  // root is what the journal is given. The quotes, angle brackets and line break in the second
  // text must survive being written and parsed.
  ASSERT_TRUE(document.load_string(("<TempMessages>" + sent->ToXML() + kept->ToXML() + "</TempMessages>").c_str()));
  log->SetTempMessages(document.document_element());
  auto received = log->Get();
  // Cutting is not rejecting: both messages arrive, in the order in which they were written.
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0]->RawMessage(), std::string(500, 'z'));
  EXPECT_TRUE(test_support::LogContains("a message of 650 bytes was cut to 500"));
  // Within the limit, a text of mark-up, quotes and line breaks comes back exactly as written.
  EXPECT_EQ(received[1]->RawMessage(), kept->RawMessage());
}

}  // namespace
}  // namespace eventlog_test
