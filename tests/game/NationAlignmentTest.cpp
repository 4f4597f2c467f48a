// How nations change sides, are formed and dissolved, lose their units, and move on the entry
// track; and the generic leaders still available to them.
#include <gtest/gtest.h>

#include "eventlog/LogEvent.h"
#include "forces/LandForce.h"
#include "game/GameData.h"
#include "game/Nations.h"
#include "map/HexGrid.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "support/TestScenario.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

using namespace test_support;

namespace {

using N = NationType;
using S = SideType;

// Records the nation notices and lets the base answer them.
class NoticeScenario : public TestScenario {
 public:
  // The notice is recorded before the base runs, and the base must still run: its handling ends in
  // the map's control check, which the reversion test needs for the French troops to take Cassel
  // again.
  void OnAlignmentChange(Nation& nation) override {
    alignmentNotices.push_back(nation.nationType());
    TestScenario::OnAlignmentChange(nation);
  }
  // Here the type is only recorded and nothing is passed on to the base, because the tests count
  // these notices and need no reaction to them.
  void OnEntryLevelChange(NationType type) override { entryNotices.push_back(type); }

  // Notices are kept in order of arrival, duplicates included, so two changes by Sweden read as
  // {Sw, Sw}. A test that wants to count from zero has to clear the list itself.
  std::vector<N> alignmentNotices;
  std::vector<N> entryNotices;
};

class NationAlignmentTest : public GameStateTest {
 protected:
  // The order matters: the game data come first, then the scenario, and the sequence last, because
  // AtSegment hands the scenario to the new GameSequence. Segment 1100 lies past the set-up, so
  // notices of entries are given unless a test moves back.
  void SetUp() override {
    GameStateTest::SetUp();
    GD::shared()->InitGameData();
    // The fixture and GD share this one object, so whatever the nations report to GD's scenario
    // can be read here. A test may reset GD's pointer and still hold the scenario.
    scenario = std::make_shared<NoticeScenario>();
    GD::shared()->scenario = scenario;
    AtSegment(1100);
  }
  // The game's sequence in its first month, at that segment.
  void AtSegment(int segment) {
    // A new sequence is built each time rather than moving the old one on, so a month changed
    // earlier does not carry over. The segment is written straight into the field and no sequence
    // step runs.
    auto sequence = std::make_shared<GameSequence>(scenario);
    sequence->segmentNumber = segment;
    GD::shared()->gameSequence = sequence;
  }
  // Writes the side field directly, so arranging a position leaves no war log entry and no notice.
  // The nation is the one held by the game, not a copy, which is why several tests ignore the
  // result and call this just for its effect.
  std::shared_ptr<Nation> Nation_(N type, S side) {
    auto nation = GD::GetNation(type);
    nation->side = side;
    return nation;
  }
  // Makes one force of `steps` separate combat units, all of the given nation, and puts it in play
  // on the hex. Zero steps would give a force without units.
  std::shared_ptr<LandForce> PlaceForce(N nation, int hex, int steps) {
    auto force = std::make_shared<LandForce>();
    for (int i = 0; i < steps; ++i) {
      auto unit = std::make_shared<CombatLandUnit>();
      unit->SetNationType(nation);
      force->LandUnits->Add(unit);
    }
    // The returned force is the one in play; tests keep it to look at its units later or to take
    // it off the map again.
    return GD::SetNewForceInPlayInHex(force, hex);
  }
  // Picks the war entries out of the whole log by their dynamic type. Events of other kinds are
  // skipped, so the size of the result is the number of war entries alone.
  static std::vector<std::shared_ptr<WarLogEvent>> WarLog() {
    std::vector<std::shared_ptr<WarLogEvent>> entries;
    for (const auto& entry : GD::GetLogEvents())
      if (auto war = std::dynamic_pointer_cast<WarLogEvent>(entry)) entries.push_back(war);
    return entries;
  }
  int Cassel() const { return GD::map()->GetHexFromName("Cassel"); }

  std::shared_ptr<NoticeScenario> scenario;
};

// A change of side by a major pulls along the satellites that are at war. Bavaria and Württemberg
// start pro-French and follow France, while neutral Italy and unformed Westphalia keep their
// state.
TEST_F(NationAlignmentTest, AMajorTakesItsSatellitesAtWarAlongAndIsLoggedAndNoticedAlone) {
  auto france = Nation_(N::FR, S::ProFrench);
  auto bavaria = Nation_(N::Ba, S::ProFrench);
  auto wurttemberg = Nation_(N::Wu, S::ProFrench);
  auto italy = Nation_(N::It, S::Neutral);
  auto westphalia = Nation_(N::We, S::Unformed);
  // Without this precondition the test would say nothing about satellites, since Bavaria might
  // then move, or stay, for some other reason.
  ASSERT_TRUE(bavaria->IsSatelliteOf(N::FR));

  // The second argument asks for a war log entry; the next test passes false and finds the log
  // empty.
  france->EnterWarOnSide(S::AntiFrench, true);
  EXPECT_EQ(france->side, S::AntiFrench);
  EXPECT_EQ(bavaria->side, S::AntiFrench);
  EXPECT_EQ(wurttemberg->side, S::AntiFrench);
  EXPECT_EQ(italy->side, S::Neutral);
  EXPECT_EQ(westphalia->side, S::Unformed);
  auto log = WarLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0]->nationType, N::FR);
  EXPECT_EQ(log[0]->onside, S::AntiFrench);
  // `onside` carries the side that was joined, while the entry's own `side` is Both, so the two
  // fields must not be confused when reading the log.
  EXPECT_EQ(log[0]->side, S::Both);
  // Three nations changed side but one notice was given: the satellites are moved without notices
  // of their own.
  EXPECT_EQ(scenario->alignmentNotices, std::vector<N>{N::FR});
}

// The counterpart of the test above: being a satellite is not enough to be drawn in. Sweden is
// Russia's satellite here, but as a neutral it stays out when Russia enters.
TEST_F(NationAlignmentTest, ANeutralMajorLeavesItsNeutralSatellitesNeutral) {
  auto russia = Nation_(N::RU, S::Neutral);
  auto sweden = Nation_(N::Sw, S::Neutral);
  ASSERT_TRUE(sweden->IsSatelliteOf(N::RU));
  russia->EnterWarOnSide(S::AntiFrench, false);
  EXPECT_EQ(russia->side, S::AntiFrench);
  EXPECT_EQ(sweden->side, S::Neutral);
  EXPECT_TRUE(WarLog().empty());
}

// Segment 40 of the first month counts as set-up, where an entry is not announced but a reversion
// is. Both the segment and the month decide this, as the second half shows by changing the month
// alone.
TEST_F(NationAlignmentTest, TheScenarioHearsOfEntriesOnlyAfterTheSetUpButOfEveryReversion) {
  AtSegment(40);
  auto sweden = Nation_(N::Sw, S::Neutral);
  sweden->EnterWarOnSide(S::ProFrench, false);
  EXPECT_TRUE(scenario->alignmentNotices.empty());
  sweden->RevertToNeutrality(false);
  // The single Sweden in the list comes from the reversion; the entry before it added nothing.
  EXPECT_EQ(scenario->alignmentNotices, std::vector<N>{N::Sw});

  // Segment 40 of a later month is no set-up.
  GD::shared()->gameSequence->month = 2;
  sweden->EnterWarOnSide(S::ProFrench, false);
  // The list was not cleared, so the first Sweden is still the reversion and the second is the
  // entry in month 2.
  EXPECT_EQ(scenario->alignmentNotices, (std::vector<N>{N::Sw, N::Sw}));
}

TEST_F(NationAlignmentTest, RevertingToNeutralityGivesTheCitiesBackButTroopsStandingThereRetakeThem) {
  Nation_(N::FR, S::ProFrench);
  auto hesse = Nation_(N::He, S::AntiFrench);
  // These two marks are set by hand so that the reversion has something to wipe: it must leave
  // None and Undefined behind.
  hesse->alignmentType = AlignmentType::Invasion;
  hesse->conqueringNationType = N::PR;
  auto grid = GD::map();
  grid->SetControl(Cassel(), "ProFrench");
  auto french = PlaceForce(N::FR, Cassel(), 2);
  // Confirms that the city is French before the reversion, so that the result afterwards comes
  // from the sequence of giving back and retaking.
  ASSERT_EQ(grid->ControllingSide(Cassel()), S::ProFrench);

  hesse->RevertToNeutrality(true);
  EXPECT_EQ(hesse->side, S::Neutral);
  EXPECT_EQ(hesse->alignmentType, AlignmentType::None);
  EXPECT_EQ(hesse->conqueringNationType, N::Undefined);
  // The scenario's notice ends with the map's control check, where the French troops take the
  // city they stand in again.
  EXPECT_EQ(grid->ControllingSide(Cassel()), S::ProFrench);
  auto log = WarLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0]->onside, S::Neutral);
  EXPECT_EQ(log[0]->nationType, N::He);

  // With the French force gone, the same reversion is played again. Cassel is still pro-French
  // from the first round, is given back, and this time no troops stand there to retake it, so it
  // ends Neutral.
  GD::RemoveForceFromPlay(french);
  hesse->side = S::AntiFrench;
  hesse->RevertToNeutrality(false);
  EXPECT_EQ(grid->ControllingSide(Cassel()), S::Neutral) << "nobody holds the city any more";
}

// Control alone does not hold a city against a nation entering the war; a force does. Cassel goes
// over when it is merely marked pro-French, and stays pro-French when one French unit stands in
// it.
TEST_F(NationAlignmentTest, EnteringTheWarRetakesTheEmptyCitiesOfTheTerritory) {
  Nation_(N::FR, S::ProFrench);
  auto hesse = Nation_(N::He, S::Neutral);
  auto grid = GD::map();
  grid->SetControl(Cassel(), "ProFrench");
  hesse->EnterWarOnSide(S::AntiFrench, false);
  EXPECT_EQ(grid->ControllingSide(Cassel()), S::AntiFrench);

  // An enemy force keeps the city.
  hesse->side = S::Neutral;
  // The first entry turned Cassel anti-French, so French control has to be marked again before the
  // second round.
  grid->SetControl(Cassel(), "ProFrench");
  PlaceForce(N::FR, Cassel(), 1);
  hesse->EnterWarOnSide(S::AntiFrench, false);
  EXPECT_EQ(grid->ControllingSide(Cassel()), S::ProFrench);
}

// One step on the entry track: the level set beforehand, the change asked for, the level expected,
// and whether exactly one notice should follow.
struct EntryCase {
  int start;
  int delta;
  int expected;
  bool noticed;
};

// The change is added and the sum held between 0 and 12: 10 + 5 = 15 gives 12, and 13 - 20 = -7
// gives 0. A change of 0 leaves even 13 as it is and gives no notice. The two huge changes must
// end at the limits as well.
TEST_F(NationAlignmentTest, TheEntryTrackStaysWithinZeroAndTwelve) {
  const EntryCase cases[] = {
      {13, 0, 13, false}, {13, -1, 12, true},        {13, -20, 0, true},         {10, 5, 12, true},
      {3, -2, 1, true},   {0, 2147483647, 12, true}, {12, -2147483647, 0, true},
  };
  auto spain = GD::GetNation(N::SP);
  for (const auto& c : cases) {
    scenario->entryNotices.clear();
    // Setting the level neither limits it nor gives a notice, which is what lets a row start at
    // 13, above the track's top.
    spain->SetEntryLevel(c.start);
    spain->IncreaseEntryLevel(c.delta);
    EXPECT_EQ(spain->EntryLevel(), c.expected) << c.start << " " << c.delta;
    EXPECT_EQ(scenario->entryNotices.size(), c.noticed ? 1u : 0u) << c.start << " " << c.delta;
  }
  // Without a scenario the level still moves.
  GD::shared()->scenario.reset();
  spain->SetEntryLevel(20);
  EXPECT_EQ(spain->EntryLevel(), 20);
  // 20 - 1 = 19 is still above the track, so the level drops to 12 rather than 19.
  spain->IncreaseEntryLevel(-1);
  EXPECT_EQ(spain->EntryLevel(), 12);
}

TEST_F(NationAlignmentTest, TimedNeutralityAndOccupationMarks) {
  auto prussia = GD::GetNation(N::PR);
  // Nothing has been set yet, and the counter goes from -1 to -2: decreasing does not stop at -1
  // or at zero. Resetting brings it back to -1, not to 0.
  prussia->DecreaseTimedNeutrality();
  EXPECT_EQ(prussia->TimedNeutrality(), -2);
  prussia->SetTimedNeutrality(24);
  prussia->DecreaseTimedNeutrality();
  EXPECT_EQ(prussia->TimedNeutrality(), 23);
  prussia->ResetTimedNeutrality();
  EXPECT_EQ(prussia->TimedNeutrality(), -1);
  prussia->SetOccupyingSide(S::ProFrench);
  EXPECT_TRUE(prussia->IsOccupied());
  prussia->Liberate();
  EXPECT_FALSE(prussia->IsOccupied());
}

// These set-up calls work on all the game's nations at once and must stay silent: neither a notice
// nor a war log entry may come of them. Sweden, which is in none of the lists, is still NotInPlay
// at the end.
TEST_F(NationAlignmentTest, AlignmentSetUpsSetSidesWithoutNotices) {
  Nation_(N::RU, S::AntiFrench);
  Nation_(N::Sw, S::Neutral);
  Nation::ResetAlignment();
  EXPECT_EQ(GD::GetNation(N::RU)->side, S::NotInPlay);
  EXPECT_EQ(GD::GetNation(N::Sw)->side, S::NotInPlay);
  Nation::AddNationsToSide({N::PR, N::RU}, S::AntiFrench);
  Nation::ResetAlignmentAsOnMap();
  for (N type : {N::FR, N::Sz, N::Ho, N::Ba, N::It, N::Na}) EXPECT_EQ(GD::GetNation(type)->side, S::ProFrench);
  for (N type : {N::AU, N::EN, N::PR, N::RU}) EXPECT_EQ(GD::GetNation(type)->side, S::AntiFrench);
  EXPECT_EQ(GD::GetNation(N::Sw)->side, S::NotInPlay);
  EXPECT_TRUE(scenario->alignmentNotices.empty());
  EXPECT_TRUE(WarLog().empty());
}

// Bavaria shows the common behaviour. Form clears the conqueror and the units' owner but keeps
// side and alignment type; Unform also resets the alignment type and sets the side to Unformed.
// Units on the map and units in the pool are both reached.
TEST_F(NationAlignmentTest, BaseFormAndUnformClearTheConquerorAndTheUnitsOwner) {
  Nation_(N::FR, S::ProFrench);
  auto bavaria = Nation_(N::Ba, S::ProFrench);
  bavaria->conqueringNationType = N::AU;
  bavaria->alignmentType = AlignmentType::Diplomacy;
  auto force = PlaceForce(N::Ba, 2525, 2);
  auto pooled = std::make_shared<CombatLandUnit>();
  pooled->SetNationType(N::Ba);
  GD::shared()->landForcePool->Add(pooled);

  bavaria->AlignAllLandUnits(N::FR);
  for (const auto& unit : *force->LandUnits) EXPECT_EQ(unit->owningNationType, N::FR);
  EXPECT_EQ(pooled->owningNationType, N::FR);

  bavaria->Form(N::AU);
  EXPECT_EQ(bavaria->side, S::ProFrench);
  // The nation passed to Form is not stored: Austria was given, and the conqueror is Undefined
  // afterwards.
  EXPECT_EQ(bavaria->conqueringNationType, N::Undefined);
  EXPECT_EQ(bavaria->alignmentType, AlignmentType::Diplomacy);
  EXPECT_EQ(pooled->owningNationType, N::Undefined);

  // Form has just cleared the conqueror and the owners, so both are set again to give Unform
  // something to clear.
  bavaria->conqueringNationType = N::AU;
  bavaria->AlignAllLandUnits(N::FR);
  bavaria->Unform(N::AU);
  EXPECT_EQ(bavaria->side, S::Unformed);
  EXPECT_EQ(bavaria->alignmentType, AlignmentType::None);
  EXPECT_EQ(bavaria->conqueringNationType, N::Undefined);
  for (const auto& unit : *force->LandUnits) EXPECT_EQ(unit->owningNationType, N::Undefined);
}

// The mixed force holds two Bavarian units and one that was given no nation. Only the Bavarians
// are taken out, so that force lives on with one unit, while the force left empty goes out of
// play.
TEST_F(NationAlignmentTest, DestroyingTheUnitsOnTheMapPoolsThemOnlyWhenAsked) {
  Nation_(N::FR, S::ProFrench);
  auto bavaria = Nation_(N::Ba, S::ProFrench);
  auto mixed = PlaceForce(N::Ba, 2525, 2);
  auto french = std::make_shared<CombatLandUnit>();
  mixed->LandUnits->Add(french);
  auto alone = PlaceForce(N::Ba, 2526, 1);

  bavaria->DestroyAllLandUnitsFromMap(false);
  EXPECT_EQ(mixed->Count(), 1);
  EXPECT_TRUE(mixed->LandUnits->Contains(french));
  EXPECT_EQ(GD::GetForces(true).Count(), 1);
  // With false the three Bavarian units are gone for good; they do not turn up in the pool.
  EXPECT_EQ(GD::shared()->landForcePool->Count(), 0);

  PlaceForce(N::Ba, 2526, 2);
  bavaria->DestroyAllLandUnitsFromMap(true);
  // Both new units are in the pool proper and none is left in the temporary pool.
  EXPECT_EQ(GD::shared()->landForcePool->Count(), 2);
  EXPECT_EQ(GD::shared()->landForcePoolTemp->Count(), 0);
  EXPECT_EQ(GD::GetForces(true).Count(), 1);

  bavaria->RemoveAllUnitsFromForcePool();
  EXPECT_EQ(GD::shared()->landForcePool->Count(), 0);
}

// Unlike Bavaria, whose units stay on the map when it is unformed, Westphalia sends its three to
// the pool. Hesse and Brunswick are formed in its place, with the nation passed to Unform as their
// conqueror.
TEST_F(NationAlignmentTest, WestphaliaDissolvedSendsItsUnitsToThePoolAndBringsHesseAndBrunswickBack) {
  Nation_(N::FR, S::ProFrench);
  Nation_(N::PR, S::AntiFrench);
  auto westphalia = Nation_(N::We, S::ProFrench);
  auto hesse = Nation_(N::He, S::Unformed);
  auto brunswick = Nation_(N::Br, S::Unformed);
  PlaceForce(N::We, 3424, 3);

  westphalia->Unform(N::PR);
  EXPECT_EQ(westphalia->side, S::Unformed);
  EXPECT_EQ(GD::shared()->landForcePool->Count(), 3);
  EXPECT_EQ(GD::GetForces(false).Count(), 0);
  EXPECT_EQ(hesse->side, S::AntiFrench);
  EXPECT_EQ(brunswick->side, S::AntiFrench);
  EXPECT_EQ(hesse->conqueringNationType, N::PR);
  EXPECT_EQ(brunswick->conqueringNationType, N::PR);

  // Formed again, it dissolves the two.
  westphalia->Form(N::Undefined);
  EXPECT_EQ(westphalia->side, S::ProFrench);
  EXPECT_EQ(hesse->side, S::Unformed);
  EXPECT_EQ(brunswick->side, S::Unformed);
}

TEST_F(NationAlignmentTest, FormedCountriesTakeTheirSides) {
  auto hesse = Nation_(N::He, S::Unformed);
  hesse->Form(N::Undefined);
  EXPECT_EQ(hesse->side, S::AntiFrench);
  EXPECT_EQ(hesse->conqueringNationType, N::Undefined);

  auto hanover = Nation_(N::Ha, S::Unformed);
  // Prussia is passed, yet no conqueror is recorded. Hesse and Brunswick do get Prussia as
  // conqueror when they come back through Westphalia's end.
  hanover->Form(N::PR);
  EXPECT_EQ(hanover->side, S::AntiFrench);
  EXPECT_EQ(hanover->conqueringNationType, N::Undefined);

  auto rhine = Nation_(N::Rc, S::Unformed);
  rhine->Form(N::Undefined);
  EXPECT_EQ(rhine->side, S::ProFrench);

  // Holland is set on its side directly: no entry notice.
  scenario->alignmentNotices.clear();
  auto holland = Nation_(N::Ho, S::Unformed);
  // The argument does not choose the side: Holland formed with France ends up anti-French.
  holland->Form(N::FR);
  EXPECT_EQ(holland->side, S::AntiFrench);
  EXPECT_TRUE(scenario->alignmentNotices.empty());

  scenario->startYear = 1810;
  auto poland = Nation_(N::Po, S::Unformed);
  // The territory is worked out for 1810 first, so that something could be left over. After the
  // start year changes to 1805, Form must leave the hex list empty.
  ASSERT_EQ(poland->Territory().size(), 48u);
  scenario->startYear = 1805;
  poland->Form(N::Undefined);
  EXPECT_EQ(poland->side, S::ProFrench);
  EXPECT_TRUE(poland->hexes.empty());
  EXPECT_TRUE(WarLog().empty());
}

// One question to MayForm: the asking side, the segment, the cities with their holders, and
// whether the CONQUERED_PR event is set. Cities are given by the names the map knows.
struct FormCase {
  N type;
  S forSide;
  int segment;
  std::vector<std::pair<const char*, S>> control;
  bool conquestKey;
  bool expected;
};

// Anti-French states pass in segment 2100 and pro-French ones in 1100; segment 90 suits neither.
// Brunswick, Hesse and Westphalia need both Cassel and Brunswick, so one city in other hands is
// enough to refuse. The Rhine needs Frankfurt and the event, and Poland is refused even with the
// event.
TEST_F(NationAlignmentTest, StatesMayBeFormedInTheirSidesTurnWhileItHoldsTheirCities) {
  const FormCase cases[] = {
      {N::Br, S::AntiFrench, 2100, {{"Cassel", S::AntiFrench}, {"Brunswick", S::AntiFrench}}, false, true},
      {N::Br, S::AntiFrench, 1100, {{"Cassel", S::AntiFrench}, {"Brunswick", S::AntiFrench}}, false, false},
      {N::Br, S::ProFrench, 2100, {{"Cassel", S::AntiFrench}, {"Brunswick", S::AntiFrench}}, false, false},
      {N::He, S::AntiFrench, 2100, {{"Cassel", S::AntiFrench}, {"Brunswick", S::ProFrench}}, false, false},
      {N::He, S::AntiFrench, 2100, {{"Cassel", S::AntiFrench}, {"Brunswick", S::AntiFrench}}, false, true},
      {N::Ha, S::AntiFrench, 2100, {{"Hanover", S::AntiFrench}}, false, true},
      {N::Ha, S::AntiFrench, 2100, {{"Hanover", S::ProFrench}}, false, false},
      {N::We, S::ProFrench, 1100, {{"Cassel", S::ProFrench}, {"Brunswick", S::ProFrench}}, false, true},
      {N::We, S::ProFrench, 90, {{"Cassel", S::ProFrench}, {"Brunswick", S::ProFrench}}, false, false},
      {N::Rc, S::ProFrench, 1100, {{"Frankfurt", S::ProFrench}}, true, true},
      {N::Rc, S::ProFrench, 1100, {{"Frankfurt", S::ProFrench}}, false, false},
      {N::Po, S::ProFrench, 1100, {}, true, false},
  };
  auto grid = GD::map();
  for (const auto& c : cases) {
    SCOPED_TRACE(EnumName(c.type) + " " + EnumName(c.forSide) + " " + std::to_string(c.segment));
    // Control and events are wiped for each row, since a city or the conquest key left from an
    // earlier row could turn a refusal into a permission.
    grid->_ControlledHexes.clear();
    scenario->events.clear();
    AtSegment(c.segment);
    for (const auto& [city, side] : c.control) grid->SetControl(std::string_view(city), EnumName(side));
    if (c.conquestKey) scenario->events["CONQUERED_PR"] = "1";
    auto nation = Nation_(c.type, S::Unformed);
    EXPECT_EQ(nation->MayForm(c.forSide), c.expected);
    nation->side = c.forSide;
    // A state already on the asking side cannot be formed again, whatever the cities say.
    EXPECT_FALSE(nation->MayForm(c.forSide));
  }
}

// A generic leader counts as used when a leader of the same name is captured or in a force on the
// map. The name decides and not the object: the captive is a new Leader, yet he empties England's
// list of one.
TEST_F(NationAlignmentTest, GenericLeadersInUseAreNotAvailable) {
  Nation_(N::EN, S::AntiFrench);
  auto england = GD::GetNation(N::EN);
  ASSERT_EQ(england->AvailableUnnamedLeaders()->Count(), 1);

  auto captive = std::make_shared<Leader>(LeaderName::Lambda_EN);
  GD::shared()->capturedLandUnits->Add(captive);
  EXPECT_EQ(england->AvailableUnnamedLeaders()->Count(), 0);

  // Freed from captivity, he is available again; in a force on the map he is not.
  GD::shared()->capturedLandUnits->Remove(captive);
  EXPECT_EQ(england->AvailableUnnamedLeaders()->Count(), 1);
  auto force = std::make_shared<LandForce>();
  force->LandUnits->Add(std::make_shared<Leader>(LeaderName::Lambda_EN));
  GD::SetNewForceInPlayInHex(force, 3108);
  EXPECT_EQ(england->AvailableUnnamedLeaders()->Count(), 0);

  auto prussia = GD::GetNation(N::PR);
  // The force is already in play, so a leader added to it is in use at once, even though the force
  // also holds an English leader.
  force->LandUnits->Add(std::make_shared<Leader>(LeaderName::Lambda_PR_B));
  auto available = prussia->AvailableUnnamedLeaders();
  ASSERT_EQ(available->Count(), 3);
  // Prussia has the leaders A to D. With B on the map A, C and D remain, so index 1 is C: the
  // order is kept and the gap closes.
  EXPECT_EQ(std::static_pointer_cast<Leader>((*available)[1])->leaderName, LeaderName::Lambda_PR_C);
}

}  // namespace
