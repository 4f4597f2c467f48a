// What the display parts show for real compositions: strengths, symbols and tints, portraits,
// mini symbols, movement lights, battle markers and the status marks.
#include <gtest/gtest.h>

#include "engine/SceneObjectExtensions.h"
#include "infra/Colors.h"
#include "infra/DiceUtil.h"
#include "infra/ImageUtil.h"
#include "infra/RandomSource.h"
#include "operations/LandBattle.h"
#include "operations/NavalBattle.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "units/Admiral.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"
#include "units/NavalUnitGroup.h"
#include "view/counters/CounterMoveParts.h"
#include "view/counters/CounterPartSupport.h"
#include "view/counters/CounterStatusParts.h"
#include "view/counters/CounterSymbolParts.h"
#include "view/counters/CountersFixture.h"

namespace counters_test {
namespace {

// As the counter views hand them over: a leader reaches the land-unit operation, an admiral the naval-unit one.
template <class T>
std::shared_ptr<GameEntity> E(const std::shared_ptr<T>& entity) {
  // The result shares ownership with the caller's pointer, so a test can change the entity after
  // handing it over and call Set again without building a new one.
  return entity;
}

// Alpha is compared here on its own, with a tolerance of 1e-4 so that float rounding does not fail
// a test; a tint with the right hue but another transparency counts as different.
bool Same(const Color& a, const Color& b) { return Nation::SameColor(a, b) && std::abs(a.a - b.a) < 1e-4f; }

// Fixture that lets a test build one display part on a bare scene object, hand it a force or unit
// through Set, and read back what its picture and text elements now hold.
class CounterPartsTest : public CountersTest {
 protected:
  // The base set-up runs first. The new sequence is then held by both the fixture and the shared
  // game data, so a test that changes `sequence` changes what code reading GD sees.
  void SetUp() override {
    CountersTest::SetUp();
    sequence = std::make_shared<GameSequence>();
    GD::shared()->gameSequence = sequence;
  }
  // A part on an object of its own, with a picture or text element and any further pictures.
  template <class P>
  P* Part(bool text, int extraPictures = 0) {
    // The text or picture element goes on the object itself and is added before the part, so the
    // part never starts on an object without its element.
    auto object = engine::SceneObject::Create("Part");
    if (text)
      object->AddComponent<CounterText>();
    else
      object->AddComponent<CounterImage>();
    // Further pictures sit on child objects. With a picture on the object itself, Picture(part)
    // reads that one and Picture(part, 1) the first child's; on a text object, Picture(part) is
    // already the first child's.
    for (int i = 0; i < extraPictures; ++i)
      engine::SceneObject::Create("Element", object.get())->AddComponent<CounterImage>();
    // The method returns a raw pointer, so the fixture keeps the object alive here; without this
    // the part could be gone before the test uses it.
    objects.push_back(object);
    return object->AddComponent<P>();
  }
  // Searches the part's object and its children, and gives null for an index past the end. Callers
  // dereference the result directly, so index 1 needs a part made with at least one extra picture.
  static CounterImage* Picture(const MapPieceComponent* part, std::size_t index = 0) {
    auto found = engine::SceneObjectExtensions::GetComponentsInChildren<CounterImage>(part->Object());
    return index < found.size() ? found[index] : nullptr;
  }
  // Gives the first text found, or null when the object was made with a picture instead; callers
  // dereference it unchecked, so the part must be made with text set to true.
  static CounterText* Text(const MapPieceComponent* part) {
    auto found = engine::SceneObjectExtensions::GetComponentsInChildren<CounterText>(part->Object());
    return found.empty() ? nullptr : found.front();
  }
  // Units join in the order listed. Tests rely on that order when they index GetLandUnits() or
  // want a case where the leader comes first.
  static std::shared_ptr<LandForce> Of(NationType nation, std::vector<LandUnitType> types) {
    auto force = std::make_shared<LandForce>();
    for (LandUnitType type : types) force->AddLandUnit(LandUnit::BuildLandUnit(nation, type));
    return force;
  }
  // Makes the given segment the current one by storing it under a fixed key and pointing
  // segmentNumber at it. A second call overwrites the same entry, so a test can step through
  // several segments. Parts already painted need another Set to take notice.
  void InSegment(std::shared_ptr<Segment> segment) {
    sequence->segments[5000] = std::move(segment);
    sequence->segmentNumber = 5000;
  }
  // The same object as GD::shared()->gameSequence, not a copy.
  std::shared_ptr<GameSequence> sequence;
  // Owns the scene objects behind the raw part pointers for the length of a test.
  std::vector<std::shared_ptr<engine::SceneObject>> objects;
};

using LT = LandUnitType;

// One part serves all the rows, so each Set has to replace what the row before left, including
// coming back into view after the hidden leader.
TEST_F(CounterPartsTest, TheStrengthCountsInfantryAndCavalryAndShowsBothBesideALeader) {
  struct Case {
    const char* name;
    std::vector<LT> units;
    std::optional<std::string> text;  // none: hidden
  };
  // Without a leader a single total is shown: two cavalry give "2". With a leader the text is
  // infantry, a dash, then cavalry, so I, I, C and a leader give "2-1", and the second number
  // stays even at zero, as in "2-0". The leader is not counted, which leaves a leader alone with
  // nothing to show.
  const Case cases[] = {
      {"three infantry", {LT::I, LT::I, LT::I}, "3"},
      {"two cavalry", {LT::C, LT::C}, "2"},
      {"two infantry, a cavalry and a leader", {LT::I, LT::I, LT::C, LT::Leader}, "2-1"},
      {"a leader and two infantry", {LT::Leader, LT::I, LT::I}, "2-0"},
      {"a leader alone", {LT::Leader}, std::nullopt},
      {"supply tokens alone", {LT::Supply, LT::Supply}, "2"},
  };
  auto* part = Part<MapPieceComponentUnitCount>(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto force = Of(NationType::FR, c.units);
    part->Set(force);
    // Visibility is settled before the text is looked at, and for a hidden row the text is not
    // checked at all.
    ASSERT_EQ(part->isVisible(), c.text.has_value());
    if (c.text) {
      EXPECT_EQ(Text(part)->text, *c.text);
      EXPECT_TRUE(Same(Text(part)->color, GD::GetNation(NationType::FR)->CounterForegroundColor()));
    }
  }
}

// The same part type also takes fleets and plain stacks of units, so all three kinds go through
// one part here.
TEST_F(CounterPartsTest, AFleetCountsSquadronsThenTransportsAndAHiddenNumberReadsAQuestionMark) {
  auto fleet = std::make_shared<NavalForce>();
  // Two S and one T give "2-1" with no admiral present; unlike land units, a fleet needs no
  // commander for the split form.
  for (NavalUnitType type : {NavalUnitType::S, NavalUnitType::S, NavalUnitType::T})
    fleet->AddNavalUnit(NavalUnit::BuildNavalUnit(NationType::EN, type));
  auto* part = Part<MapPieceComponentUnitCount>(true);
  part->Set(fleet);
  EXPECT_EQ(Text(part)->text, "2-1");

  auto stack = LandUnit::BuildLandUnits(NationType::FR, LT::I, 4);
  part->Set(stack);
  EXPECT_EQ(Text(part)->text, "4");
  EXPECT_EQ(part->count, 4);
  // The flag is set on the part and not on the stack, and it takes effect at the next Set. The
  // same four units that read "4" then read "?", and `count` falls from 4 to 0.
  part->unknownCount = true;
  part->Set(stack);
  EXPECT_TRUE(part->isVisible());
  EXPECT_EQ(Text(part)->text, "?");
  EXPECT_EQ(part->count, 0) << "the number is not revealed";
}

// Each row pairs a unit with the ink expected for its symbol. The part has two pictures, the
// symbol and its shadow, and both must carry the same symbol name.
TEST_F(CounterPartsTest, MinorNeutralReplacingAndGenericUnitsArePrintedBlack) {
  struct Case {
    const char* name;
    LandUnitPtr unit;
    Color tint;
  };
  auto minor = LandUnit::BuildLandUnit(NationType::Minor, LT::I);
  // The unit has a French owner yet is still expected in black, so the owner's white ink must not
  // win over the minor nation rule.
  minor->owningNationType = NationType::FR;
  auto neutral = LandUnit::BuildLandUnit(NationType::AU, LT::I);
  // Neutrality is a property of the nation here, so the side is changed on the nation and not on
  // the unit.
  GD::GetNation(NationType::Sw)->side = SideType::Neutral;
  auto swiss = LandUnit::BuildLandUnit(NationType::Sw, LT::I);
  const Case cases[] = {
      {"major infantry", LandUnit::BuildLandUnit(NationType::FR, LT::I), Colors::White},
      {"major infantry on a white ground takes its nation's ink", LandUnit::BuildLandUnit(NationType::AU, LT::I),
       GD::GetNation(NationType::AU)->CounterForegroundColor()},
      {"minor infantry", minor, Colors::Black},
      {"neutral infantry", swiss, Colors::Black},
      {"cavalry token standing in for cavalry", LandUnit::BuildLandUnit(NationType::FR, LT::CT), Colors::Black},
      {"generic cavalry", LandUnit::BuildLandUnit(NationType::FR, LT::CX), Colors::Black},
  };
  auto* part = Part<MapPieceComponentSymbolCombatUnit>(false, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    part->Set(c.unit);
    ASSERT_TRUE(part->isVisible());
    EXPECT_EQ(Picture(part)->bundle, "land");
    EXPECT_EQ(Picture(part)->name, c.unit->Symbol());
    EXPECT_TRUE(Same(Picture(part)->tint, c.tint));
    EXPECT_EQ(Picture(part, 1)->name, c.unit->Symbol()) << "the shadow copies the symbol";
  }
  // Supply uses a fixed picture name instead of the unit's Symbol(), and is tinted with the
  // nation's background colour rather than its ink.
  part->Set(LandUnit::BuildLandUnit(NationType::FR, LT::Supply));
  EXPECT_EQ(Picture(part)->name, "SupplySmall");
  EXPECT_TRUE(Same(Picture(part)->tint, counter_parts::Background(GD::GetNation(NationType::FR))));
  // The part was visible for the supply unit just before, so the leader must actively hide it.
  part->Set(E(Leader::BuildRandomLeader(NationType::AU)));
  EXPECT_FALSE(part->isVisible()) << "a leader has a portrait, not a symbol";
}

TEST_F(CounterPartsTest, ARandomLeaderShowsAQuestionMarkOnABlackPortraitAndAMissingOneTheDefault) {
  auto* portrait = Part<MapPieceComponentSymbolLeader>(false, 1);
  auto* leadership = Part<MapPieceComponentLeadership>(true);
  auto random = Leader::BuildRandomLeader(NationType::AU);
  // The random leader is painted first, so the named leader that follows also proves that the
  // black tint is put back to white.
  portrait->Set(E(random));
  leadership->Set(E(random));
  EXPECT_TRUE(Same(Picture(portrait)->tint, Colors::Black));
  EXPECT_EQ(Text(leadership)->text, "?");

  auto named = std::make_shared<Leader>(LeaderName::Napoleon);
  portrait->Set(E(named));
  EXPECT_EQ(Picture(portrait)->name, "Napoleon");
  EXPECT_TRUE(Same(Picture(portrait)->tint, Colors::White));
  EXPECT_EQ(Picture(portrait, 1)->name, "Napoleon");
  leadership->Set(E(named));
  // The number is read from the leader itself, so the check holds whatever value the leader's data
  // gives.
  EXPECT_EQ(Text(leadership)->text, std::to_string(named->LeaderShip()));

  // A portrait name with neither a file nor a drawing of its own.
  auto scenario = std::make_shared<test_support::TestScenario>();
  // The scenario is put in place before the leader is built and its symbol is asked for.
  scenario->title = ScenarioTitle::Marengo;
  GD::shared()->scenario = scenario;
  auto kellerman = std::make_shared<Leader>(LeaderName::Kellerman);
  // Guards the premise: if the leader gave another symbol name, the portrait check below would no
  // longer cover this case.
  ASSERT_EQ(kellerman->Symbol(), "Kellerman_Jr");
  portrait->Set(E(kellerman));
  EXPECT_TRUE(portrait->isVisible());
  EXPECT_EQ(Picture(portrait)->name, "Kellerman_Jr") << "the son of the name has his own drawn medallion";
}

TEST_F(CounterPartsTest, TheMiniSymbolsShowTheTwoLargestStacksAndHideForASingleStack) {
  // Three kinds in stacks of one, three and two, with the single cavalry added first. Picking by
  // order of joining would show cavalry; picking by size shows infantry, then CC, and leaves the
  // cavalry out.
  auto force = Of(NationType::FR, {LT::C, LT::I, LT::I, LT::I, LT::CC, LT::CC});
  auto* part = Part<MapPieceComponentSymbolCombatUnit2Mini>(false, 1);
  part->Set(force);
  ASSERT_TRUE(part->isVisible());
  auto infantry = LandUnit::BuildLandUnit(NationType::FR, LT::I);
  auto cossacks = LandUnit::BuildLandUnit(NationType::FR, LT::CC);
  EXPECT_EQ(Picture(part)->name, infantry->Symbol()) << "the stack of three first";
  EXPECT_EQ(Picture(part, 1)->name, cossacks->Symbol()) << "then the stack of two";

  // The part is visible from the force before, so this also checks that it goes away when there is
  // no second stack to show.
  part->Set(Of(NationType::FR, {LT::I, LT::I}));
  EXPECT_FALSE(part->isVisible()) << "one display stack";
}

TEST_F(CounterPartsTest, MovementLightsShowOnlyForFriendlyForcesInAMovementSegmentPlayedHere) {
  // Cavalry moves by itself; foot needs a leader.
  auto own = Of(NationType::FR, {LT::C});
  auto enemy = Of(NationType::AU, {LT::C});
  auto* top = Part<MapPieceComponentMoveStatusTop>(false);
  auto* allowance = Part<MapPieceComponentMovementAllowance>(true);
  // No segment has been set yet, so the sequence is still as SetUp made it; the light has to cope
  // with that and stay off.
  top->Set(E(own));
  EXPECT_FALSE(top->isVisible()) << "no movement segment";

  // The segment's side is now the one the French force is expected to move with, and the force
  // itself is unchanged, so the segment alone turns the light on.
  InSegment(std::make_shared<MovementSegment>(SideType::ProFrench));
  top->Set(E(own));
  EXPECT_TRUE(top->isVisible());
  EXPECT_TRUE(Same(Picture(top)->tint, Colors::Cyan));
  allowance->Set(E(own));
  EXPECT_TRUE(allowance->isVisible());
  EXPECT_EQ(Text(allowance)->text, std::to_string(own->MovementAllowanceRemaining()));
  // The optional second argument states whether the force is to be shown as friendly; false keeps
  // the light off even though a movement segment is running.
  top->Set(E(enemy), std::optional<bool>(false));
  EXPECT_FALSE(top->isVisible()) << "a force not shown as friendly shows no light";

  // The force that was lit a moment ago is painted again with the other side's movement as the
  // current segment, so the change of side alone must put the light out.
  InSegment(std::make_shared<MovementSegment>(SideType::AntiFrench));
  top->Set(E(own));
  EXPECT_FALSE(top->isVisible()) << "the computer's movement";
}

TEST_F(CounterPartsTest, AForceThatForceMarchedOrOverspentShowsOnlyTheBottomLight) {
  InSegment(std::make_shared<MovementSegment>(SideType::ProFrench));
  auto force = Of(NationType::FR, {LT::C});
  force->hasMoved = true;
  force->hasForcedMarch = true;
  // Each unit is charged one point more than it has: an allowance of 5 would become 6 used and -1
  // left. Setting the flags above alone would not make the remaining allowance negative.
  for (const auto& unit : force->GetLandUnits()) unit->movementAllowanceUsed = unit->MovementAllowance() + 1;
  auto* top = Part<MapPieceComponentMoveStatusTop>(false);
  auto* middle = Part<MapPieceComponentMoveStatus>(false);
  auto* bottom = Part<MapPieceComponentMoveStatusBottom>(false);
  // The three lights have different types, so the list names the base class and Set is called
  // through it.
  for (MapPieceComponent* light : std::vector<MapPieceComponent*>{top, middle, bottom}) light->Set(E(force));
  // Confirms that the set-up above really overspent the force; otherwise the light checks would
  // describe some other state.
  ASSERT_LT(force->MovementAllowanceRemaining(), 0);
  EXPECT_FALSE(top->isVisible());
  EXPECT_FALSE(middle->isVisible());
  EXPECT_TRUE(bottom->isVisible());
}

TEST_F(CounterPartsTest, BattleMarkersTakeTheTintOfTheForcesPartAndLimeDuringAPursuit) {
  InSegment(std::make_shared<DeclareCombatSegment>(SideType::ProFrench));
  auto battle = std::make_shared<LandBattle>();
  // The number is the link between force and battle: a force joins by carrying the same
  // battleNumber, and the battle must be added to GD to be found by it.
  battle->number = 7;
  battle->attackerSide = SideType::ProFrench;
  GD::AddLandBattle(battle);
  auto* attacking = Part<MapPieceComponentBattle>(true, 1);
  // Painted with the same force as the attacking marker. The battle's attacker is ProFrench, so
  // the French force should show on one part and not on the other.
  auto* defending = Part<MapPieceComponentBattleHex>(true, 1);
  struct Case {
    const char* name;
    bool withdrawn, first;
    Color tint;
  };
  // The two flags choose the tint: withdrawn gives orange, first into battle gives cyan, and a
  // force with neither gives lime.
  const Case cases[] = {{"withdrawn", true, false, ImageUtil::colorMainThemeOrange},
                        {"first into battle", false, true, Colors::Cyan},
                        {"joined later", false, false, Colors::Lime}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto force = Of(NationType::FR, {LT::I});
    inPlay.push_back(force);
    force->battleNumber = 7;
    force->hasWithdrawn = c.withdrawn;
    force->firstIntoBattle = c.first;
    attacking->Set(force);
    defending->Set(force);
    ASSERT_TRUE(attacking->isVisible());
    EXPECT_FALSE(defending->isVisible()) << "the attacker's counters only";
    EXPECT_EQ(Text(attacking)->text, "7");
    EXPECT_TRUE(Same(attacking->MarkerTint(), c.tint));
  }
  // The new force still carries number 7 and the battle is still registered, so `isOver` is what
  // hides the marker.
  battle->isOver = true;
  auto after = Of(NationType::FR, {LT::I});
  after->battleNumber = 7;
  attacking->Set(after);
  EXPECT_FALSE(attacking->isVisible()) << "the battle is over";

  // The nation's side is made to agree with the naval battle's attackerSide set below, because the
  // attacking marker is meant for the attacker's counters.
  GD::GetNation(NationType::EN)->side = SideType::AntiFrench;
  auto naval = std::make_shared<NavalBattle>();
  naval->number = 3;
  naval->attackerSide = SideType::AntiFrench;
  GD::AddNavalBattle(naval);
  auto fleet = Fleet();
  fleetsInPlay.push_back(fleet);
  fleet->battleNumber = 3;
  attacking->Set(fleet);
  ASSERT_TRUE(attacking->isVisible());
  EXPECT_TRUE(Same(attacking->MarkerTint(), Colors::Cyan));
  // Nothing changes on the fleet: the flag is on the battle, and painting again turns the same
  // marker from cyan to lime.
  naval->pursuitAttempted = true;
  attacking->Set(fleet);
  EXPECT_TRUE(Same(attacking->MarkerTint(), Colors::Lime)) << "a pursuit is going on";
}

TEST_F(CounterPartsTest, TwoNationsStepsShowNoFlagAndASingleKindItsNationsFlag) {
  auto* flag = Part<MapPieceComponentFlag>(false, 1);
  flag->Set(Of(NationType::FR, {LT::C}));
  ASSERT_TRUE(flag->isVisible());
  EXPECT_EQ(Picture(flag)->name, GD::GetNation(NationType::FR)->Flag());
  EXPECT_EQ(Picture(flag, 1)->name, Picture(flag)->name) << "the shadow";
  // One Austrian and one Russian infantry: the kind is the same, the nations differ, and that is
  // enough to drop the flag.
  auto allies = Of(NationType::AU, {LT::I});
  allies->AddLandUnit(LandUnit::BuildLandUnit(NationType::RU, LT::I));
  flag->Set(allies);
  EXPECT_FALSE(flag->isVisible());
  // The flag is already hidden by the allies before this, so the check is that a leader does not
  // bring it back.
  flag->Set(E(Leader::BuildRandomLeader(NationType::AU)));
  EXPECT_FALSE(flag->isVisible()) << "a leader alone";
}

// Exactly half is enough for the mark. Two parts are painted from the same force, and the presence
// of a leader on the counter decides which of them shows.
TEST_F(CounterPartsTest, HalfTheUnitsExpeditionaryMarkTheForceAndALeaderTakesTheLeadershipVariant) {
  auto force = Of(NationType::AU, {LT::I, LT::I, LT::I, LT::I});
  // The list holds shared pointers, so marking its elements marks the force's own units.
  auto units = force->GetLandUnits();
  units[0]->expeditionaryForce = NationType::RU;
  units[1]->expeditionaryForce = NationType::RU;
  auto* mark = Part<MapPieceComponentExpeditionary>(false);
  auto* leadership = Part<MapPieceComponentExpeditionaryLeadership>(false);
  mark->Set(force);
  leadership->Set(force);
  EXPECT_TRUE(mark->isVisible()) << "two of four";
  // The mark takes the colour of the nation the units are lent to, Russia, not that of the
  // Austrian force.
  EXPECT_TRUE(Same(Picture(mark)->tint, GD::GetNation(NationType::RU)->CounterBackgroundColor()));
  EXPECT_FALSE(leadership->isVisible());

  force->AddLandUnit(std::make_shared<Leader>(LeaderName::Kutuzov));
  // back() is the leader just added, which relies on new units going to the end. He has to be
  // marked as well to make three marked units.
  force->GetLandUnits().back()->expeditionaryForce = NationType::RU;
  // Brings the total to six, so three marked units are exactly half again; without this unit it
  // would be three of five and the limit itself would not be tested.
  force->AddLandUnit(LandUnit::BuildLandUnit(NationType::AU, LT::I));
  mark->Set(force);
  leadership->Set(force);
  ASSERT_NE(force->LeaderOnCounter(), nullptr);
  EXPECT_FALSE(mark->isVisible());
  EXPECT_TRUE(leadership->isVisible()) << "three of six, with a leader on the counter";
}

// The fallback colour belongs to the opposing side: a Prussian force set to AntiFrench gets the
// French ground, a French force the English one.
TEST_F(CounterPartsTest, ASiegeDieWithoutBesiegersFallsBackToTheFrenchOrEnglishColour) {
  auto* city = Part<MapPieceComponentInCity>(true, 1);
  struct Case {
    NationType nation;
    NationType colour;
  };
  GD::GetNation(NationType::PR)->side = SideType::AntiFrench;
  for (Case c : {Case{NationType::PR, NationType::FR}, Case{NationType::FR, NationType::EN}}) {
    SCOPED_TRACE(EnumName(c.nation));
    auto force = Of(c.nation, {LT::I});
    force->showSiegeValue = true;
    force->siegeValue = 4;
    city->Set(force);
    ASSERT_TRUE(city->isVisible());
    // The part was made with text on its own object, so the first picture found is the child one,
    // which serves as the die.
    CounterImage* die = Picture(city);
    ASSERT_TRUE(die->Object()->ActiveSelf());
    // The picture name is "Dice" followed by the siege value, so 4 gives "Dice4".
    EXPECT_EQ(die->name, "Dice4");
    EXPECT_TRUE(Same(die->tint, counter_parts::Background(GD::GetNation(c.colour))));
  }
  auto garrison = Of(NationType::FR, {LT::I});
  // Being in a city keeps the part in view without a siege. The die is switched off through its
  // own object, so the part's visibility and the die's must be checked separately.
  garrison->inCity = true;
  city->Set(garrison);
  EXPECT_TRUE(city->isVisible());
  EXPECT_FALSE(Picture(city)->Object()->ActiveSelf()) << "no siege, no die";
}

TEST_F(CounterPartsTest, TheSetUpMarkerHidesOnTheBackSideAndOnceTheSetUpIsDone) {
  // Gives every land force the same set-up hexes and precision, so the marker has something to
  // show without a real scenario's data.
  struct SetUpScenario : test_support::TestScenario {
    std::vector<int> ForceSetUpHexes(const LandForce&) const override { return {101, 102}; }
    int ForceSetUpPrecision(const LandForce&) const override { return 2; }
  };
  auto setUp = std::make_shared<SetUpScenario>();
  GD::shared()->scenario = setUp;
  // Puts the sequence at the scenario's own start date, as the set-up belongs to the start of the
  // game.
  sequence->year = setUp->StartYear();
  sequence->month = setUp->StartMonth();
  auto object = engine::SceneObject::Create("SetUp");
  objects.push_back(object);
  // Built by hand because this marker gets both a picture and a text as children, while Part puts
  // a single element on the object itself. The children are again made before the marker.
  engine::SceneObject::Create("Picture", object.get())->AddComponent<CounterImage>();
  auto* text = engine::SceneObject::Create("Text", object.get())->AddComponent<CounterText>();
  auto* marker = object->AddComponent<MapPieceComponentHexSetUp>();
  auto force = Of(NationType::FR, {LT::I});
  sequence->segmentNumber = 0;
  // Checks that segment number 0 counts as set-up still running; the later assert does the same
  // for 99999 counting as done. The marker checks mean nothing unless these hold.
  ASSERT_FALSE(sequence->SetUpDone());
  marker->Set(force, std::nullopt, false);
  EXPECT_TRUE(marker->isVisible());
  EXPECT_EQ(text->text, "2");
  // The third argument stands for the back side. Force and sequence are as in the call before, so
  // it alone hides the marker.
  marker->Set(force, std::nullopt, true);
  EXPECT_FALSE(marker->isVisible()) << "the back side";
  sequence->segmentNumber = 99999;
  ASSERT_TRUE(sequence->SetUpDone());
  // Painted with the front side again, so the finished set-up is the sole reason left for hiding.
  marker->Set(force, std::nullopt, false);
  EXPECT_FALSE(marker->isVisible()) << "the set-up is done";
}

TEST_F(CounterPartsTest, StampsShowOneSilhouetteForBothSides) {
  auto object = engine::SceneObject::Create("Stamps");
  objects.push_back(object);
  // Four pictures are supplied although one is wanted, so the test can see that the other three
  // are switched off.
  for (int i = 0; i < 4; ++i) engine::SceneObject::Create("Stamp", object.get())->AddComponent<CounterImage>();
  auto* stamps = object->AddComponent<MapPieceComponentStamps>();
  for (NationType nation : {NationType::FR, NationType::AU}) {
    SCOPED_TRACE(EnumName(nation));
    stamps->Set(Of(nation, {LT::I}));
    EXPECT_TRUE(stamps->isVisible());
    // Asserted, not merely expected, because the lines below index the list up to 3.
    ASSERT_EQ(stamps->_Stamps.size(), 4u);
    EXPECT_TRUE(stamps->_Stamps[0]->Object()->ActiveSelf());
    for (std::size_t i = 1; i < 4; ++i) EXPECT_FALSE(stamps->_Stamps[i]->Object()->ActiveSelf());
  }
}

TEST_F(CounterPartsTest, DamageBeforeCasualtyShowsOnlyInNavalBattleRoundsAndAttrition) {
  auto ship = NavalUnit::BuildNavalUnit(NationType::EN, NavalUnitType::S);
  // The ship keeps this status to the end of the test; from here on just the segment changes, so
  // each change in visibility comes from the segment.
  ship->SetDamageStatusBeforeCasualty(NavalUnitDamageStatus::Damaged);
  auto* mark = Part<MapPieceComponentDamagedBeforeCasualty>(false);
  mark->Set(ship);
  EXPECT_FALSE(mark->isVisible());
  InSegment(std::make_shared<NavalBattleRoundSegment>(SideType::ProFrench));
  mark->Set(ship);
  EXPECT_TRUE(mark->isVisible());
  InSegment(std::make_shared<AttritionSegment>(SideType::ProFrench));
  mark->Set(ship);
  EXPECT_TRUE(mark->isVisible());
  // Returns to a segment without the mark after two with it, which shows that the part hides again
  // and does not merely start hidden.
  InSegment(std::make_shared<MovementSegment>(SideType::ProFrench));
  mark->Set(ship);
  EXPECT_FALSE(mark->isVisible());
}

TEST_F(CounterPartsTest, AnAdmiralShowsTheDestroyedMarkOnlyWhenKilled) {
  auto admiral = std::make_shared<Admiral>(AdmiralName::Nelson);
  auto* destroyed = Part<MapPieceComponentDestroyed>(false);
  destroyed->Set(E(admiral));
  EXPECT_FALSE(destroyed->isVisible());
  // An injury is a status other than the default, but must not count as destroyed.
  admiral->SetStatus(LeaderStatus::Injured);
  destroyed->Set(E(admiral));
  EXPECT_FALSE(destroyed->isVisible());
  admiral->SetStatus(LeaderStatus::Killed);
  destroyed->Set(E(admiral));
  EXPECT_TRUE(destroyed->isVisible());
  auto sunk = NavalUnit::BuildNavalUnit(NationType::EN, NavalUnitType::S);
  sunk->SetDamageStatus(NavalUnitDamageStatus::Sunk);
  // The mark is visible from the killed admiral, so a ship must turn it off. That differs from a
  // kind the part does not handle, which would leave it on.
  destroyed->Set(sunk);
  EXPECT_FALSE(destroyed->isVisible()) << "a ship's own counter shows its sunk picture instead";
}

TEST_F(CounterPartsTest, APartGivenAKindItDoesNotHandleStaysAsItWas) {
  auto* entrenched = Part<MapPieceComponentEntrenched>(false);
  auto force = Of(NationType::FR, {LT::I});
  force->showEntrenched = true;
  entrenched->Set(force);
  ASSERT_TRUE(entrenched->isVisible());
  // The fleet comes after a force that made the part visible. Had it been given first, an
  // unchanged part and a hidden one would look the same.
  entrenched->Set(Fleet());
  EXPECT_TRUE(entrenched->isVisible());
}

// Every part that picks a unit to show, painted over the kinds of force that make it pick.
struct PickingParts {
  // The parts are borrowed pointers; the fixture's `objects` list owns what they live on, so this
  // struct must not outlive the test.
  MapPieceComponentSymbolCombatUnit* symbol;
  MapPieceComponentSymbolCombatUnit2Mini* minis;
  MapPieceComponentFlag* flag;
  std::vector<std::shared_ptr<LandForce>> forces;
  void PaintAll() const {
    for (const auto& force : forces) {
      symbol->Set(force);
      minis->Set(force);
      flag->Set(force);
    }
  }
};

TEST_F(CounterPartsTest, PaintingCountersAnyNumberOfTimesLeavesTheGamesNextRollsAsTheyWere) {
  PickingParts parts{Part<MapPieceComponentSymbolCombatUnit>(false, 1),
                     Part<MapPieceComponentSymbolCombatUnit2Mini>(false, 1),
                     Part<MapPieceComponentFlag>(false, 1),
                     {Of(NationType::FR, {LT::I, LT::I, LT::I}), Of(NationType::AU, {LT::C, LT::C}),
                      Of(NationType::RU, {LT::I, LT::I, LT::C, LT::CC, LT::CC}), Of(NationType::Br, {LT::Supply})}};
  // Confirms that the four forces fall into four different force types, so the painting below
  // covers each of these ways of choosing a unit.
  ASSERT_EQ(parts.forces[0]->GetForceType(), ForceType::SingleInfantry);
  ASSERT_EQ(parts.forces[1]->GetForceType(), ForceType::SingleCavalry);
  ASSERT_EQ(parts.forces[2]->GetForceType(), ForceType::Mixed);
  ASSERT_EQ(parts.forces[3]->GetForceType(), ForceType::SingleSupply);

  // The pick is really made, from the cosmetic source: a script of zeros (always in range) is eaten.
  RandomSource::ForTests::ScriptNextCosmeticDraws(std::vector<int>(100, 0));
  parts.PaintAll();
  // Fewer than 100 left means that painting did draw. Without this, the equal rolls below would
  // prove nothing. The loop that follows uses up the remaining scripted values, so later paints do
  // not run on them.
  EXPECT_LT(RandomSource::ForTests::ScriptedCosmeticDrawsLeft(), 100u);
  while (RandomSource::ForTests::ScriptedCosmeticDrawsLeft() > 0) RandomSource::CosmeticRange(0, 1);

  auto rollsAfter = [&](int paints) {
    // The seed is set before the paints, not after: a paint that took even one number from the
    // game's source would then shift all the rolls that follow.
    RandomSource::ForTests::Seed(1815);
    for (int i = 0; i < paints; ++i) parts.PaintAll();
    std::vector<int> rolls;
    // Both ways of rolling are sampled, twelve dice and then four wider ranges, so a shifted
    // sequence is very unlikely to look the same by chance.
    for (int i = 0; i < 12; ++i) rolls.push_back(DiceUtil::D6());
    for (int i = 0; i < 4; ++i) rolls.push_back(RandomSource::Range(0, 1000));
    return rolls;
  };
  const std::vector<int> unpainted = rollsAfter(0);
  // The 0 repeats the baseline and shows that seeding alone reproduces the rolls; the other counts
  // then differ from it in nothing but the painting.
  for (int paints : {0, 1, 2, 40}) {
    SCOPED_TRACE(paints);
    EXPECT_EQ(rollsAfter(paints), unpainted);
  }
}

TEST_F(CounterPartsTest, AFaceShowsOneOfTheForcesUnitsAndAnyOfThemCanBeShown) {
  // Supply counters take their unit's nation's ground, so the tint tells which unit was picked.
  const std::vector<NationType> nations = {NationType::FR, NationType::AU, NationType::RU};
  auto force = std::make_shared<LandForce>();
  for (NationType nation : nations) force->AddLandUnit(LandUnit::BuildLandUnit(nation, LT::Supply));
  // All the units are supply, so the choice is between nations of one kind and not between kinds.
  ASSERT_EQ(force->GetForceType(), ForceType::SingleSupply);
  std::vector<Color> grounds;
  for (NationType nation : nations) grounds.push_back(counter_parts::Background(GD::GetNation(nation)));
  // If neighbouring nations had the same ground, the tint could not tell which unit was drawn.
  ASSERT_FALSE(Same(grounds[0], grounds[1]));
  ASSERT_FALSE(Same(grounds[1], grounds[2]));
  auto* symbol = Part<MapPieceComponentSymbolCombatUnit>(false, 1);

  // Each scripted value is used as an index into the force's units in the order they joined: 2
  // shows the Russian unit, 0 the French, 1 the Austrian.
  RandomSource::ForTests::ScriptNextCosmeticDraws({2, 0, 1});
  for (std::size_t expected : {2u, 0u, 1u}) {
    symbol->Set(force);
    ASSERT_TRUE(symbol->isVisible());
    EXPECT_TRUE(Same(Picture(symbol)->tint, grounds[expected])) << "unit " << expected << " drawn";
  }

  RandomSource::ForTests::Seed(7);
  std::vector<int> seen(nations.size(), 0);
  for (int i = 0; i < 300; ++i) {
    symbol->Set(force);
    int matched = 0;
    for (std::size_t n = 0; n < grounds.size(); ++n)
      if (Same(Picture(symbol)->tint, grounds[n])) ++seen[n], ++matched;
    // Zero matches would mean a tint that belongs to none of the units; two would mean that the
    // grounds cannot be told apart.
    ASSERT_EQ(matched, 1) << "a face shows one of its force's units";
  }
  // With 300 paints and three units about 100 each are expected; the limit of 60 leaves wide room
  // for chance and still catches a unit that is hardly ever picked.
  for (std::size_t n = 0; n < seen.size(); ++n) EXPECT_GT(seen[n], 60) << "unit " << n << " about a third of the time";

  // Nothing to pick from draws nothing.
  RandomSource::ForTests::ScriptNextCosmeticDraws({0});
  EXPECT_EQ(counter_parts::ShownUnit(nullptr), nullptr);
  EXPECT_EQ(counter_parts::ShownUnit(std::make_shared<LandUnitGroup>().get()), nullptr);
  // The one scripted value is still there, so neither the null group nor the empty one made a
  // draw.
  EXPECT_EQ(RandomSource::ForTests::ScriptedCosmeticDrawsLeft(), 1u);
  // Uses up the leftover value, so that it does not decide a pick in a later test.
  RandomSource::CosmeticRange(0, 1);
}

TEST_F(CounterPartsTest, TheForceIndexAnswersAsTheUnitsOwnSearch) {
  auto first = Of(NationType::FR, {LT::I, LT::C});
  auto second = Of(NationType::AU, {LT::I});
  GD::SetNewForceInPlay(first);
  GD::SetNewForceInPlay(second);
  // Belongs to no force, which covers the case where the search finds nothing.
  auto stray = LandUnit::BuildLandUnit(NationType::FR, LT::I);
  std::vector<LandUnitPtr> units = first->GetLandUnits();
  units.push_back(second->GetLandUnits().front());
  units.push_back(stray);
  // Created after both forces are in play and kept in scope through the ForceOf calls, which are
  // static and take no index themselves.
  CounterForceIndex index;
  for (const auto& unit : units) EXPECT_EQ(CounterForceIndex::ForceOf(*unit), unit->FindForce());
  // The loop shows just that both searches agree; this pins down what they agree on for a unit
  // without a force.
  EXPECT_EQ(CounterForceIndex::ForceOf(*stray), nullptr);
}

}  // namespace
}  // namespace counters_test
