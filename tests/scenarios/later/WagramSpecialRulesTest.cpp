// The special rules of 1809 on the map of Europe: the spring flood, the morale of the two options,
// the supply sources, Prussia's armed neutrality, the French freeze of the first month, England's
// sea moves and its landings from Walcherin across the sea crossing, and the fall-back onto the
// island.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "forces/LandForceGroup.h"
#include "forces/MoveOption.h"
#include "game/Nations.h"
#include "map/HexConnection.h"
#include "map/HexTerrain.h"
#include "map/Territory.h"
#include "operations/LandBattle.h"
#include "scenarios/early/EarlyScenarioFixture.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/Wagram.h"
#include "sequence/Segment.h"
#include "support/TestSupport.h"
#include "units/LandUnit.h"
#include "units/Leader.h"

namespace {

constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;
using N = NationType;
using U = LandUnitType;

class WagramSpecialRulesTest : public early_test::EarlyScenarioTest {
 protected:
  // This is the hook that runs before each test, not the scenario's own SetUp, which takes a side.
  // The base must be prepared first because Begin starts a game through it. Every test thus opens
  // on a game without options, and one that needs options calls Begin again.
  void SetUp() override {
    EarlyScenarioTest::SetUp();
    Begin({});
  }
  void Begin(const std::vector<OptionType>& options) {
    wagram = std::dynamic_pointer_cast<Wagram>(Start(ScenarioTitle::Wagram, options));
    ASSERT_NE(wagram, nullptr);
  }
  // Sets the current segment by hand without playing the ones before it. The loop does not stop at
  // the first match, so with several movement segments for the side the last one wins, and with
  // none the sequence stays where it was.
  void AtMovementSegment(SideType side) {
    auto sequence = GD::GameSequence();
    for (int number : sequence->GetSegmentNumbers<MovementSegment>())
      if (sequence->segments.at(number)->side == side) sequence->segmentNumber = number;
  }
  // Builds a force from entries like those of the order of battle, so it can mix leaders and
  // nations, which a force of one nation and a number of steps cannot. It has no nickname and is
  // in play once this returns.
  static std::shared_ptr<LandForce> Stack(int hex, std::vector<later_war::StackEntry> entries) {
    auto force = std::make_shared<LandForce>(later_war::BuildEntries(entries), std::nullopt);
    return GD::SetNewForceInPlayInHex(force, hex);
  }
  // A force of the nation that stands nowhere, as the framework's supply questions use.
  static std::shared_ptr<LandForce> Dummy(N nation) {
    auto force = std::make_shared<LandForce>();
    // One infantry unit is enough to give the force its nation.
    force->AddLandUnit(LandUnit::BuildLandUnit(nation, U::I));
    return force;
  }
  // The force's first combat unit.
  static std::shared_ptr<CombatLandUnit> Fighter(const std::shared_ptr<LandForce>& force) {
    // Units that are not combat units are passed over, so a stack led by a leader is judged by its
    // first fighting unit.
    for (const auto& unit : force->GetLandUnits())
      if (auto combat = std::dynamic_pointer_cast<CombatLandUnit>(unit)) return combat;
    // ADD_FAILURE marks the test as failed but does not leave the function, so a French infantry
    // unit is returned to spare the callers a null pointer.
    ADD_FAILURE() << "no combat unit in " << Describe(*force);
    return std::dynamic_pointer_cast<CombatLandUnit>(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::I));
  }
  // Asks the scenario in play for the morale, special rules included. BaseMorale below gives the
  // unit's own figure, so the tests read a rule's effect from the difference between the two.
  static int Morale(const std::shared_ptr<LandForce>& force) {
    return GD::scenario()->CombatLandUnitDefaultMorale(*Fighter(force));
  }
  static int BaseMorale(const std::shared_ptr<LandForce>& force) { return Fighter(force)->BaseMorale(); }
  // Empties the hex of every force, whichever side it belongs to.
  static void ClearHex(const char* place) {
    for (const auto& force : ForcesAt(Hex(place))) Eliminate(force);
  }
  static ::Color ColorOf(N nation) { return GD::GetNation(nation)->color(); }
  // The nation of the force and the colour are separate arguments because the rule receives both.
  // The force stands nowhere, so the answer depends on the place and the colour and not on where a
  // real army happens to be.
  bool Source(const char* place, N forceNation, N colorNation) const {
    return wagram->IsCitySupplySource(Hex(place), *Dummy(forceNation), ColorOf(colorNation), -1);
  }
  // The order of the hexes is kept, and the tests compare it too.
  std::vector<int> SeaMoves(const std::shared_ptr<LandForce>& force) const {
    return wagram->ForceReachHexesByNavalMove(*force);
  }

  std::shared_ptr<Wagram> wagram;
};

TEST_F(WagramSpecialRulesTest, RiversAreInFloodUntilJune) {
  // The turn number is the month less 2: March is turn 1 and June turn 4, the last one in flood,
  // while July, turn 5, is dry.
  for (int month = 3; month <= 10; ++month) {
    SetMonth(1809, month);
    EXPECT_EQ(wagram->IsFlood(), month < 7) << "turn " << month - 2;
  }
  // March again, but a year later. A rule that looked only at the month would still report a
  // flood.
  SetMonth(1810, 3);
  EXPECT_FALSE(wagram->IsFlood());
}

// The option sets fixed values here, 3 at Warsaw and 2 in Western Galicia, instead of adding to
// the base. The same game is played without and with the option, and everything outside that rule
// must keep its base morale both times.
TEST_F(WagramSpecialRulesTest, PolesStandFirmerAtHomeWithTheDuchyOption) {
  int galicia = 2936;
  // The hex is given by number, so its place in the province is checked first; otherwise the value
  // expected for Galicia would rest on an assumption.
  ASSERT_TRUE(Nation_Poland::WesternGalicia().ContainsHex(galicia));
  for (bool option : {false, true}) {
    // Each pass needs a fresh game, since the forces placed in the previous one would otherwise
    // still stand on the same hexes.
    Restart();
    Begin(option ? std::vector<OptionType>{OptionType::Wagram_Poland} : std::vector<OptionType>{});
    auto warsaw = ForceOf(LeaderName::Poniatowski);
    int base = BaseMorale(warsaw);
    EXPECT_EQ(Morale(warsaw), option ? 3 : base) << "Warsaw, option " << option;
    auto inGalicia = Place(galicia, N::Po, 1);
    EXPECT_EQ(Morale(inGalicia), option ? 2 : base) << "Western Galicia, option " << option;
    auto abroad = Place(Hex("Dresden"), N::Po, 1);
    EXPECT_EQ(Morale(abroad), base) << "Dresden, option " << option;
    auto french = Place(Hex("Warsaw"), N::FR, 1);
    EXPECT_EQ(Morale(french), BaseMorale(french)) << "only Poles";
    // This unit belongs to no force and therefore has no hex. The rule has to return the base
    // morale without looking for a position.
    auto loose = std::dynamic_pointer_cast<CombatLandUnit>(LandUnit::BuildLandUnit(N::Po, U::I));
    EXPECT_EQ(wagram->CombatLandUnitDefaultMorale(*loose), loose->BaseMorale()) << "a unit in no force";
  }
  // Every hex of the province counts as it.
  for (int hex : Nation_Poland::WesternGalicia().Hexes()) {
    // Hexes that are also Polish territory are skipped, because the home value of 3 could apply
    // there instead of 2. The loop runs in the game left by the last pass, the one with the
    // option.
    if (!Map()->IsHexOnMap(hex) || GD::GetNation(N::Po)->TerritoryContains(hex)) continue;
    auto force = Place(hex, N::Po, 1);
    EXPECT_EQ(Morale(force), 2) << hex;
    // Removed again so that each hex is tested with a single probe and no stacks build up across
    // the province.
    Eliminate(force);
  }
}

// Unlike the Polish rule this one adds a point to the base, so the expectation is always written
// as base plus 1 or plus 0. Both the nation and the place must fit: Austrians in Vienna and
// Bavarians in Innsbruck gain nothing.
TEST_F(WagramSpecialRulesTest, TyroleansGainOnePointOfMoraleWithTheTyrolOption) {
  for (bool option : {false, true}) {
    Restart();
    Begin(option ? std::vector<OptionType>{OptionType::Wagram_Tyrol} : std::vector<OptionType>{});
    auto innsbruck = ForcesAt(Hex("Innsbruck")).front();
    int base = BaseMorale(innsbruck);
    EXPECT_EQ(Morale(innsbruck), base + (option ? 1 : 0)) << "option " << option;
    auto vienna = ForceOf(LeaderName::Charles);
    EXPECT_EQ(Morale(vienna), BaseMorale(vienna)) << "Vienna is no part of the Tyrol";
    auto bavarians = Place(Hex("Innsbruck"), N::Ba, 1);
    EXPECT_EQ(Morale(bavarians), BaseMorale(bavarians)) << "only Austrians";
  }
  auto tirol = Nation_Austria::Tirol().Hexes();
  // Still in the game with the Tyrol option from the last pass, so each hex of the province that
  // lies on the map must give the extra point.
  for (int hex : tirol) {
    if (!Map()->IsHexOnMap(hex)) continue;
    auto force = Place(hex, N::AU, 1, false, U::L);
    EXPECT_EQ(Morale(force), BaseMorale(force) + 1) << hex;
    Eliminate(force);
  }
  int outside = Hex("Munich");
  // Makes sure that Munich is not in the list, as the closing check for a hex beyond the border
  // would otherwise be wrong.
  ASSERT_EQ(std::count(tirol.begin(), tirol.end(), outside), 0);
  auto force = Place(outside, N::AU, 1, false, U::L);
  EXPECT_EQ(Morale(force), BaseMorale(force));
}

TEST_F(WagramSpecialRulesTest, SupplySources) {
  struct Case {
    const char* place;
    N force;
    N color;
    bool source;
  };
  // Walcherin feeds the English whoever holds it; France's depots are the cities it held at the
  // start; the powers live off the cities of their home.
  Control("Walcherin", PFR);
  // Played without options, which is why Thorn and Innsbruck are no sources here although their
  // owners hold them; the next test turns the same two questions around. Walcherin shows that
  // colour matters more than control: it is in French hands, yet feeds England and not France.
  for (const Case& c : std::vector<Case>{
           {"Walcherin", N::EN, N::EN, true},
           {"Walcherin", N::FR, N::FR, false},
           {"Antwerp", N::EN, N::EN, false},
           {"Amsterdam", N::EN, N::EN, false},
           {"London", N::EN, N::EN, false},
           {"Paris", N::FR, N::FR, true},
           {"Munich", N::FR, N::FR, true},
           {"Vienna", N::AU, N::AU, true},
           {"Prague", N::AU, N::AU, true},
           {"Vienna", N::FR, N::FR, false},
           {"Thorn", N::FR, N::FR, false},
           {"Innsbruck", N::AU, N::AU, false},
       })
    EXPECT_EQ(Source(c.place, c.force, c.color), c.source) << c.place << " " << EnumName(c.color);
  // Vienna in French hands: no source for Austria, and none for France, which did not hold it.
  Control("Vienna", PFR);
  // Control at this moment is not enough for France: it also must have held the city at the start.
  // Austria needs its home city under its own control, so here neither side draws supply from
  // Vienna.
  EXPECT_FALSE(Source("Vienna", N::AU, N::AU));
  EXPECT_FALSE(Source("Vienna", N::FR, N::FR));
  // An Austrian stack able to fight in Munich closes France's depot there.
  Control("Vienna", AFR);
  EXPECT_TRUE(Source("Vienna", N::AU, N::AU));
  // Paris was a source in the table above. One Austrian infantry unit standing in the hex is
  // enough to close it, without Control being called for the city.
  Place(Hex("Paris"), N::AU, 1);
  EXPECT_FALSE(Source("Paris", N::FR, N::FR));
  // English steps standing unbesieged in Antwerp or Amsterdam make it English.
  ClearHex("Antwerp");
  // The set-up leaves a French infantry unit in Antwerp, hence the hex is emptied first and the
  // English steps stand there alone.
  auto english = Place(Hex("Antwerp"), N::EN, 2);
  EXPECT_TRUE(Source("Antwerp", N::EN, N::EN));
  EXPECT_FALSE(Source("Amsterdam", N::EN, N::EN));
  EXPECT_FALSE(Source("Antwerp", N::AU, N::AU)) << "for England's colour alone";
  // The same city with an English force, but one made of a leader alone. Presence is not enough,
  // because the rule counts combat steps.
  auto leaderOnly = Stack(Hex("Amsterdam"), {LeaderName::Lambda_EN});
  EXPECT_FALSE(Source("Amsterdam", N::EN, N::EN)) << "a leader has no combat steps";
}

// Both options are on, so each city must feed its own side only. The crossed questions show that
// neither option opens a city to the enemy's colour.
TEST_F(WagramSpecialRulesTest, ThornAndInnsbruckSupplyWithTheirOptionsWhileHeld) {
  Begin({OptionType::Wagram_Poland, OptionType::Wagram_Tyrol});
  EXPECT_TRUE(Source("Thorn", N::FR, N::FR));
  EXPECT_TRUE(Source("Innsbruck", N::AU, N::AU));
  EXPECT_FALSE(Source("Thorn", N::AU, N::AU));
  EXPECT_FALSE(Source("Innsbruck", N::FR, N::FR));
  // Only control changes here; the options stay on. An option therefore makes the city eligible,
  // and holding it is still required.
  Control("Thorn", AFR);
  Control("Innsbruck", PFR);
  EXPECT_FALSE(Source("Thorn", N::FR, N::FR)) << "lost with the city";
  EXPECT_FALSE(Source("Innsbruck", N::AU, N::AU));
  // The framework asks the rule with a force of its own for a colour.
  Control("Thorn", PFR);
  EXPECT_TRUE(wagram->IsCitySupplySource(Hex("Thorn"), ColorOf(N::FR)));
}

TEST_F(WagramSpecialRulesTest, PrussiaIsArmedNeutral) {
  auto french = ForceOf(LeaderName::Davout);
  auto austrians = ForceOf(LeaderName::Charles);
  // May lies after the French freeze of the first month. The freeze answers through
  // ForceMayMoveIntoHex as well, and in March it could hide what Prussia's neutrality decides.
  SetMonth(1809, 5);
  // Among the four nations only Prussia may be entered. The others are asked to show that the rule
  // is tied to that nation and not to neutrality in general.
  for (N nation : {N::PR, N::RU, N::Sw, N::AU})
    EXPECT_EQ(wagram->ForceMayEnterNeutralNation(*french, nation), nation == N::PR) << EnumName(nation);
  for (N nation : {N::PR, N::RU, N::Sw})
    EXPECT_EQ(wagram->ForceMayTraceSupplyThroughNeutralNation(*french, nation), nation == N::PR) << EnumName(nation);
  // The supply depends on the colour passed in: Prussia's gives it without tracing, while France's
  // own does not.
  EXPECT_TRUE(wagram->ForceIsAutomaticallySupplied(*french, ColorOf(N::PR)));
  EXPECT_FALSE(wagram->ForceIsAutomaticallySupplied(*french, ColorOf(N::FR)));
  int berlin = Hex("Berlin");
  // Berlin is shut to both sides while Prussia is neutral, although the French may enter the
  // country. Magdeburg shows that the ban concerns the capital and does not stop the force as
  // such.
  EXPECT_FALSE(wagram->ForceMayMoveIntoHex(*french, berlin));
  EXPECT_FALSE(wagram->ForceMayMoveIntoHex(*austrians, berlin));
  EXPECT_TRUE(wagram->ForceMayMoveIntoHex(*french, Hex("Magdeburg")));
  // The side is set directly, so nothing else about the game changes. Berlin then opens to both
  // sides and the automatic supply ends, which shows that the three answers follow Prussia's
  // present side and not the date.
  GD::GetNation(N::PR)->side = AFR;
  EXPECT_TRUE(wagram->ForceMayMoveIntoHex(*french, berlin)) << "open once Prussia is at war";
  EXPECT_TRUE(wagram->ForceMayMoveIntoHex(*austrians, berlin));
  EXPECT_FALSE(wagram->ForceIsAutomaticallySupplied(*french, ColorOf(N::PR)));
}

TEST_F(WagramSpecialRulesTest, OnTheFirstTurnOnlyFrenchLeadersAloneMove) {
  auto napoleon = ForceOf(LeaderName::Napoleon);
  // The test needs a French leader without troops, and this confirms that the set-up leaves
  // Napoleon alone.
  ASSERT_EQ(Describe(*napoleon), "Napoleon");
  auto davout = ForceOf(LeaderName::Davout);
  auto charles = ForceOf(LeaderName::Charles);
  // Stands in Paris like Napoleon and differs from him by its infantry unit, so that unit accounts
  // for the different answers in March.
  auto withOne = Stack(Hex("Paris"), {LeaderName::Lannes, {1, N::FR, U::I}});
  int target = Hex("Strasbourg");
  // The movement flag chooses between a movement segment of the force's own side and an alliance
  // segment, since the freeze must hold in the first kind only.
  struct Case {
    int month;
    bool movement;
    std::shared_ptr<LandForce> force;
    bool mayMove;
  };
  // The rows change one condition at a time. Davout is held in March while moving, but free in the
  // March alliance segment and again in April. Charles moves in March because the freeze does not
  // touch Austria.
  for (const Case& c : std::vector<Case>{
           {3, true, napoleon, true},
           {3, true, withOne, false},
           {3, true, davout, false},
           {3, true, charles, true},
           {3, false, davout, true},
           {4, true, davout, true},
           {4, true, withOne, true},
       }) {
    SetMonth(1809, c.month);
    if (c.movement) {
      AtMovementSegment(c.force->side());
    } else {
      auto sequence = GD::GameSequence();
      sequence->segmentNumber = sequence->GetSegmentNumbers<AllianceSegment>().front();
    }
    std::string what = Describe(*c.force) + " in 1809-" + std::to_string(c.month) + (c.movement ? " moving" : "");
    EXPECT_EQ(wagram->ForceMayMoveIntoHex(*c.force, target), c.mayMove) << what;
    // The two questions must always be opposites here: a force that may not move has to be
    // reported as constrained, and one that may move must not be.
    EXPECT_EQ(wagram->HasConstraintsOnMovement(*c.force), !c.mayMove) << what;
  }
}

// The list names the other English port first, Walcherin or London, then Antwerp, then Amsterdam,
// and leaves out the hex the force is in. The test opens and closes the two Dutch cities one at a
// time to see each condition by itself.
TEST_F(WagramSpecialRulesTest, TheEnglishSailBetweenLondonWalcherinAndTheDutchCoast) {
  int london = Hex("London");
  int walcherin = Hex("Walcherin");
  int antwerp = Hex("Antwerp");
  int amsterdam = Hex("Amsterdam");
  auto english = Place(london, N::EN, 3);
  // The set-up puts an infantry unit in Antwerp and a Dutch corps in Amsterdam, so only the island
  // is open.
  EXPECT_EQ(SeaMoves(english), (std::vector<int>{walcherin})) << "both Dutch cities hold French steps";
  auto leader = Stack(london, {LeaderName::Lambda_EN});
  EXPECT_EQ(SeaMoves(leader), (std::vector<int>{walcherin})) << "an English leader alone";
  // One English step against two French ones. The force is judged by its majority, so the English
  // part does not give it the right to sail.
  auto mixed = Stack(london, {{1, N::EN, U::I}, {2, N::FR, U::I}});
  EXPECT_TRUE(SeaMoves(mixed).empty()) << "a force mostly French";
  // The flag is set by hand and cleared again, because the same force is used for the rest of the
  // test.
  english->hasMoved = true;
  EXPECT_TRUE(SeaMoves(english).empty()) << "after a move";
  english->hasMoved = false;
  // Antwerp empty of French steps opens; Amsterdam opens once the coalition controls it.
  ClearHex("Antwerp");
  EXPECT_EQ(SeaMoves(english), (std::vector<int>{walcherin, antwerp}));
  // Antwerp opened because it was emptied, Amsterdam opens through control, with no call to clear
  // it. Either condition is enough.
  Control("Amsterdam", AFR);
  EXPECT_EQ(SeaMoves(english), (std::vector<int>{walcherin, antwerp, amsterdam}));
  // Seen from the island, London takes the place that Walcherin had in the list.
  Relocate(english, walcherin);
  EXPECT_EQ(SeaMoves(english), (std::vector<int>{london, antwerp, amsterdam}));
  Relocate(english, Hex("Paris"));
  EXPECT_TRUE(SeaMoves(english).empty()) << "elsewhere nothing";
  // A leader of French steps left alone in Antwerp does not close it.
  Stack(antwerp, {LeaderName::Lambda_FR_C});
  Relocate(english, london);
  // Amsterdam is handed back and closes again, while Antwerp stays open despite the leader there.
  // The result is the same list as before the change of control.
  Control("Amsterdam", PFR);
  EXPECT_EQ(SeaMoves(english), (std::vector<int>{walcherin, antwerp}));
}

TEST_F(WagramSpecialRulesTest, LandingsFromWalcherinAreFoughtAcrossTheSeaCrossing) {
  int walcherin = Hex("Walcherin");
  int antwerp = Hex("Antwerp");
  int amsterdam = Hex("Amsterdam");
  auto english = Place(walcherin, N::EN, 4);
  // The landing hexes are the two ends of the crossings from the island. Charles, who stands in
  // Vienna, has none.
  EXPECT_EQ(wagram->AmphibiousLandingHexes(*english), (std::vector<int>{antwerp, amsterdam}));
  EXPECT_TRUE(wagram->AmphibiousLandingHexes(*ForceOf(LeaderName::Charles)).empty());
  EXPECT_TRUE(english->MayAttackHex(antwerp));
  EXPECT_TRUE(english->MayAttackHex(amsterdam));
  EXPECT_FALSE(english->MayAttackHex(Hex("London"))) << "no other hex beyond the island";
  // The battle's terrain term counts the crossing, as on any sea-crossing side.
  EXPECT_TRUE(HexTerrain::SeaCrossing(walcherin, antwerp));
  // The total must be the modifier of the target hex plus that of the crossing. The check that the
  // latter is not 0 gives this equality its meaning, since a crossing left out of the sum would
  // otherwise go unnoticed.
  EXPECT_EQ(HexTerrain::LandBattleModifier(walcherin, antwerp),
            HexTerrain::LandBattleModifier(antwerp) + HexConnection::LandBattleModifier(HexSideType::SeaCrossing));
  EXPECT_NE(HexConnection::LandBattleModifier(HexSideType::SeaCrossing), 0);
  // A landing needs enemy steps to fight.
  ClearHex("Antwerp");
  EXPECT_FALSE(english->MayAttackHex(antwerp));
  // The French may neither attack nor enter the island.
  auto french = ForceOf(LeaderName::Davout);
  // The ban concerns the island and not the army: Davout is refused Walcherin but allowed Antwerp.
  // He is far from both, so this question is about permission and does not measure distance.
  EXPECT_FALSE(wagram->ForceMayAttack(*french, walcherin));
  EXPECT_TRUE(wagram->ForceMayAttack(*french, antwerp));
  EXPECT_TRUE(wagram->ForceMayAttack(*english, antwerp));
  // Past the first month, so the refusal that follows must come from the island and not from the
  // French freeze.
  SetMonth(1809, 5);
  EXPECT_FALSE(wagram->ForceMayMoveIntoHex(*french, walcherin));
  EXPECT_TRUE(wagram->ForceMayMoveIntoHex(*english, walcherin));
}

// Falling back onto the hex one attacked from needs an English force, on the island, in a battle
// its own side started. The test sets up all of these and then takes away one at a time.
TEST_F(WagramSpecialRulesTest, AFailedLandingFallsBackOntoTheIsland) {
  int walcherin = Hex("Walcherin");
  int antwerp = Hex("Antwerp");
  auto english = Place(walcherin, N::EN, 4, true);
  EXPECT_FALSE(wagram->MayforceRetreatInSameHex(*english)) << "in no battle";
  // The battle is put together by hand instead of being played. It must be added to the game and
  // its number given to the force, because that number is the only tie between the two.
  auto battle = std::make_shared<LandBattle>();
  battle->number = 1;
  battle->attackHexNumber = walcherin;
  battle->defenseHexNumber = antwerp;
  battle->attackerSide = AFR;
  battle->round = 1;
  GD::AddLandBattle(battle);
  english->battleNumber = battle->number;
  english->firstIntoBattle = true;
  EXPECT_TRUE(wagram->MayforceRetreatInSameHex(*english));
  // Drops whatever the force worked out before it was in a battle, so that the options are
  // computed for the present state.
  english->ClearCache();
  auto options = english->WithdrawalOptions();
  EXPECT_TRUE(std::any_of(options.begin(), options.end(), [&](const auto& option) { return option->hex == walcherin; }))
      << "the island itself is a withdrawal option";
  // Attacked there, or anywhere else, the usual rules hold.
  battle->attackerSide = PFR;
  // The same force on the same hex, but now the French side is the attacker, so the English are
  // defending and get no special retreat.
  EXPECT_FALSE(wagram->MayforceRetreatInSameHex(*english));
  battle->attackerSide = AFR;
  // The English are the attackers again and only their position has changed, which leaves the
  // place as the reason for the refusal.
  Relocate(english, Hex("London"));
  EXPECT_FALSE(wagram->MayforceRetreatInSameHex(*english));
  auto dutch = ForcesAt(Hex("Amsterdam")).front();
  // The Dutch force now stands on the island and shares the battle with the coalition as attacker,
  // so only its allegiance can make the answer no.
  Relocate(dutch, walcherin);
  dutch->battleNumber = battle->number;
  EXPECT_FALSE(wagram->MayforceRetreatInSameHex(*dutch)) << "a French force";
}

}  // namespace
