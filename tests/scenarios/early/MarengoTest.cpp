// Marengo, 1800, on the map of Europe: armies and alignment, the schedule with its alternatives and
// conditions, the English corps at sea, the Moreau rule, supply, morale, texts and computer values.
#include <gtest/gtest.h>

#include <algorithm>

#include "infra/LocalizeManager.h"
#include "operations/LandBattle.h"
#include "scenario/VictoryCondition.h"
#include "scenarios/early/EarlyScenarioFixture.h"
#include "scenarios/early/Marengo.h"
#include "state/GameEntityRulesData.h"
#include "support/TestSupport.h"
#include "units/LandUnit.h"
#include "units/Leader.h"

namespace {

using early_test::EarlyScenarioTest;

// Adds what the Marengo tests share to the common fixture. Nothing is started in advance: a test
// calls Play with the options it needs, and may call it again for a second game.
class MarengoTest : public EarlyScenarioTest {
 protected:
  std::shared_ptr<Marengo> Play(const std::vector<OptionType>& options = {}) {
    auto marengo = std::dynamic_pointer_cast<Marengo>(Start(ScenarioTitle::Marengo, options));
    // A non-fatal check, because the fatal assertions of GoogleTest can be used only in functions
    // that return void.
    EXPECT_NE(marengo, nullptr);
    return marengo;
  }
  // A French force of Moreau and that many infantry on the hex.
  static std::shared_ptr<LandForce> MoreauWith(int steps, int hex) {
    auto force = std::make_shared<LandForce>();
    // Moreau goes in first and the infantry after him, so taking the last unit off the stack costs
    // a step and leaves the leader in place.
    force->AddLandUnit(std::make_shared<Leader>(LeaderName::Moreau));
    for (int i = 0; i < steps; ++i) force->AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::I));
    return GD::SetNewForceInPlayInHex(force, hex);
  }
  // The cities that earn the computer's key-city point.
  static bool IsAnyKeyCity(int hex) {
    // The value tests use this to leave these cities out, since the extra point would disturb the
    // exact figures they expect.
    for (const char* city : {"Vienna", "Budapest", "Lyon", "Strasbourg", "Paris", "Dijon", "Genoa"})
      if (Hex(city) == hex) return true;
    return false;
  }
  // A land hex at that air distance from Strasbourg with a neighbour one step farther.
  static std::pair<int, int> StepAwayFromStrasbourg(int distance) {
    // Equal lower and upper bounds give the ring at exactly that distance. The first pair found is
    // returned, for 6 a hex at 6 and a land neighbour at 7. If there is none the result is -1, -1,
    // which callers can test for.
    auto grid = Map();
    int strasbourg = Hex("Strasbourg");
    for (int hex : grid->LandHexesWithinRange(distance, distance, strasbourg))
      for (int next : grid->LandHexesWithinRange(1, 1, hex))
        if (grid->AirDistance(next, strasbourg) == distance + 1) return {hex, next};
    return {-1, -1};
  }
};

// The forces are compared as an ordered list, so the order in which the set-up places them is
// checked together with their hexes, leaders and units.
TEST_F(MarengoTest, SetUpPlacesTheFrenchArmiesThenTheCoalitionsWithTheEnglishAtSea) {
  Play();
  auto at = [](const char* city) { return std::to_string(Hex(city)); };
  EXPECT_EQ(ForcesByHex(), (std::vector<std::string>{
                               at("Mainz") + ": Moreau, 8 FR I, 2 FR C",
                               at("Coblenz") + ": Lambda_FR_A, 4 FR I",
                               at("Strasbourg") + ": Lambda_FR_B, 5 FR I, 1 FR C",
                               at("Geneva") + ": Lannes, 4 FR I",
                               at("Dijon") + ": Kellerman, 6 FR I, 1 FR C",
                               "1624: Massena, 6 FR I, 1 FR C",
                               at("Turin") + ": Lambda_FR_C, 2 FR I",
                               "1624: Soult, 3 FR I",
                               at("Paris") + ": Napoleon",
                               at("Toulon") + ": 1 FR I",
                               at("Marseilles") + ": 1 FR I",
                               at("Lyon") + ": 1 FR I",
                               "1221: Lambda_EN, 2 EN I",
                               at("Milan") + ": Melas, 8 AU I, 1 AU C",
                               at("Mantua") + ": Lambda_AU_C, 5 AU I, 1 AU C",
                               at("Venice") + ": Lambda_AU_D, 4 AU I, 1 AU C",
                               at("Baden") + ": 3 AU I",
                               at("Stuttgart") + ": Kray, 6 AU I, 1 AU C",
                               "2523: Lambda_AU_E, 5 AU I, 1 AU C",
                               at("Ulm") + ": 1 AU C",
                               at("Wurzburg") + ": 3 AU I, 1 AU C",
                               at("Frankfurt") + ": 2 AU I, 1 AU C",
                               at("Innsbruck") + ": 1 AU I",
                               at("Munich") + ": 1 AU I",
                               at("Ratisbon") + ": 1 AU I",
                               at("Leoben") + ": 1 AU I",
                               at("Florence") + ": 4 AU L",
                           }));
  // Ties the bare number 1624 in the list above to Genoa, where Massena and Soult stand as two
  // separate forces.
  EXPECT_EQ(Hex("Genoa"), 1624);
}

TEST_F(MarengoTest, WestphaliaAndHanoverAreDissolvedAndTheMinorsTakeSides) {
  Play();
  // The table keeps apart two ways of being absent: We and Ha are unformed nations, while RU and
  // PR exist but are not in play.
  struct Case {
    NationType nation;
    SideType side;
  } cases[] = {{NationType::FR, SideType::ProFrench},  {NationType::Sz, SideType::ProFrench},
               {NationType::Ho, SideType::ProFrench},  {NationType::AU, SideType::AntiFrench},
               {NationType::EN, SideType::AntiFrench}, {NationType::Ba, SideType::AntiFrench},
               {NationType::Wu, SideType::AntiFrench}, {NationType::Rc, SideType::AntiFrench},
               {NationType::It, SideType::AntiFrench}, {NationType::Na, SideType::AntiFrench},
               {NationType::We, SideType::Unformed},   {NationType::Ha, SideType::Unformed},
               {NationType::RU, SideType::NotInPlay},  {NationType::PR, SideType::NotInPlay}};
  for (const auto& c : cases) EXPECT_EQ(NationOf(c.nation)->side, c.side) << EnumName(c.nation);
}

TEST_F(MarengoTest, TheScheduleOffersItsAlternativesAndItsConditionsAsTheyStandWhenAsked) {
  auto marengo = Play();
  // Builds the ending of an entry's description from city names. The cities must be given in the
  // order in which the schedule offers them.
  auto at = [](std::initializer_list<const char*> cities) {
    std::string text = " at";
    for (const char* city : cities) text += " " + std::to_string(Hex(city));
    return text;
  };
  std::string french = "Scheduled ProFrench [2 FR I] or [1 FR C]" + at({"Lyon", "Strasbourg", "Paris"});
  std::string austrian = "Scheduled AntiFrench [2 AU I] or [1 AU C]" + at({"Vienna", "Budapest"});
  std::string english = "Scheduled AntiFrench [1 EN I] at 1221";
  // Massena and Soult start in Genoa, so the condition for the English fails from the first month.
  // The monthly French entry is also missing in April and first appears in May.
  EXPECT_EQ(Reinforcements(1800, 4), (std::vector<std::string>{austrian})) << "French in Genoa: no English";
  // Entries for a single month come before the recurring ones, here the two infantry for Dijon in
  // May and one cavalry for Paris in September.
  EXPECT_EQ(Reinforcements(1800, 5),
            (std::vector<std::string>{"Scheduled ProFrench [2 FR I]" + at({"Dijon"}), french, austrian}));
  EXPECT_EQ(Reinforcements(1800, 9),
            (std::vector<std::string>{"Scheduled ProFrench [1 FR C]" + at({"Paris"}), french, austrian}));
  EXPECT_EQ(Reinforcements(1800, 10), (std::vector<std::string>{french, austrian})) << "without the option";
  // Once no French army stands in Genoa (nor in Florence), the English land every month.
  for (const auto& force : ForcesAt(1624)) Eliminate(force);
  // The condition is tested when the schedule is asked for, so clearing Genoa is enough for the
  // English to appear, after the French and Austrian entries.
  EXPECT_EQ(Reinforcements(1800, 6), (std::vector<std::string>{french, austrian, english}));
  // One French infantry in Florence stops the English again, although Genoa is still empty. Both
  // cities must be free of French armies.
  Place(Hex("Florence"), NationType::FR, 1);
  EXPECT_EQ(Reinforcements(1800, 6), (std::vector<std::string>{french, austrian})) << "a French army in Florence";
  (void)marengo;
}

TEST_F(MarengoTest, ArchdukeCharlesArrivesInOctoberWithTheOption) {
  Play({OptionType::Marengo_Charles});
  auto october = Reinforcements(1800, 10);
  // Three entries are the two monthly ones plus Charles, who comes last. The English add none, as
  // the French still hold Genoa from the set-up.
  ASSERT_EQ(october.size(), 3u);
  EXPECT_EQ(october[2], "Scheduled AntiFrench [Charles, 4 AU I, 1 AU C] at " + std::to_string(Hex("Vienna")));
}

TEST_F(MarengoTest, AnAllianceZeroMakesAustriaNeutralAndFranceWinsAtOnce) {
  auto marengo = Play();
  EXPECT_EQ(marengo->allianceRollStart_Year, 1800);
  EXPECT_EQ(marengo->allianceRollStart_Month, 11);
  EXPECT_TRUE(marengo->AllianceMayZeroOccur());
  EXPECT_FALSE(marengo->AllianceMaySevenOccur());
  EXPECT_FALSE(marengo->AlliancePhaseDeleted());
  // The zero is brought about by hand, first the count and then its handler, so no dice are
  // involved.
  marengo->allianceZero = 1;
  marengo->AllianceOnZero();
  // Austria's neutrality does two things at once: it sets the immediate victory condition, and it
  // closes the alliance phase so that no second zero can follow.
  EXPECT_TRUE(NationOf(NationType::AU)->IsNeutral());
  EXPECT_EQ(marengo->immediateVictoryConditionType, VictoryConditionType::Marengo_AustriaNeutral);
  EXPECT_TRUE(marengo->AlliancePhaseDeleted());
  EXPECT_FALSE(marengo->AllianceMayZeroOccur());
  EXPECT_EQ(marengo->AIAllianceVictoryMaxValue(SideType::ProFrench), 3.0);
  EXPECT_EQ(marengo->AIAllianceVictoryMaxValue(SideType::AntiFrench), 1.0);
  EXPECT_EQ(marengo->AllianceVPNapoleon(), 1);
}

TEST_F(MarengoTest, AllianceRollsArePossibleFromNovember1800) {
  auto marengo = Play();
  // The reason is a longer text that begins with this one. Searching backwards from position 0
  // succeeds only when the text stands at the very start.
  std::string tooEarly = L::Str("Alliance_TooEarly");
  SetMonth(1800, 10);
  auto october = marengo->AllianceReasonToNotRoll();
  ASSERT_TRUE(october.has_value());
  EXPECT_EQ(october->rfind(tooEarly, 0), 0u) << *october;
  SetMonth(1800, 11);
  auto november = marengo->AllianceReasonToNotRoll();
  // November may still give some other reason not to roll, so the check rules out this reason
  // alone. The message reads the optional just when the check fails, and then it holds a value.
  EXPECT_FALSE(november.has_value() && november->rfind(tooEarly, 0) == 0) << *november;
  // The roll starts in November 1800 and has no closing date within the campaign: January 1801
  // must not answer that it is too late.
  SetMonth(1801, 1);
  auto last = marengo->AllianceReasonToNotRoll();
  EXPECT_FALSE(last.has_value() && last->rfind(L::Str("Alliance_TooLate"), 0) == 0) << "the window stays open";
}

// The rule has two faces. With 5 steps Moreau's own force may not detach but the others move as
// they like; with 4 steps, French forces within six hexes of Strasbourg may not go beyond six.
TEST_F(MarengoTest, MoreausFiveStepsMayNotDetachButMoveFreelyAndFourStepsHoldTheLine) {
  auto marengo = Play({OptionType::Marengo_Moreau});
  // The map is cleared so that Moreau's strength is exactly what the test gives him and his stack
  // from the set-up does not count.
  RemoveAllForces();
  Control("Strasbourg", SideType::ProFrench);
  // The first pair steps from 6 hexes to 7 and crosses the limit. The second steps from 7 to 8 and
  // begins outside it.
  auto [six, seven] = StepAwayFromStrasbourg(6);
  auto [sevenAway, eight] = StepAwayFromStrasbourg(7);
  ASSERT_GT(six, 0);
  ASSERT_GT(sevenAway, 0);
  auto moreau = MoreauWith(5, Hex("Strasbourg"));
  auto marching = Place(six, NationType::FR, 2);
  auto farther = Place(sevenAway, NationType::FR, 2);
  // The rule needs all of this at once: the option, Strasbourg under French control and Moreau on
  // the map. The end of the test takes the last two away in turn.
  ASSERT_TRUE(marengo->IsMoreauRuleActive());
  EXPECT_FALSE(marengo->MayForceDetach(*moreau)) << "5 steps";
  EXPECT_TRUE(marengo->MayForceDetach(*marching));
  EXPECT_TRUE(marengo->ForceMayMoveIntoHex(*marching, seven)) << "5 steps leave the army free";
  // Removing one infantry takes the force from 5 steps to 4, the change that turns the restriction
  // on. The assertion makes sure the unit removed was a step and not the leader.
  moreau->RemoveLandUnits(std::vector<LandUnitPtr>{moreau->GetLandUnits().back()});
  ASSERT_EQ(moreau->CombatSteps(false), 4);
  EXPECT_FALSE(marengo->ForceMayMoveIntoHex(*marching, seven)) << "from 6 to 7 hexes";
  // The force already stands on this hex at distance 6. Keeping that distance is allowed, so the
  // limit is on going farther and not on moving as such.
  EXPECT_TRUE(marengo->ForceMayMoveIntoHex(*marching, six)) << "staying as close";
  EXPECT_TRUE(marengo->ForceMayMoveIntoHex(*farther, eight)) << "7 hexes away the army is free";
  // Strasbourg in coalition hands lifts the rule.
  Control("Strasbourg", SideType::AntiFrench);
  EXPECT_FALSE(marengo->IsMoreauRuleActive());
  EXPECT_TRUE(marengo->ForceMayMoveIntoHex(*marching, seven));
  EXPECT_TRUE(marengo->MayForceDetach(*moreau));
  // Nothing is remembered from the time Strasbourg was lost. Regaining it brings the rule back at
  // once, as it is worked out from the map on each call.
  Control("Strasbourg", SideType::ProFrench);
  EXPECT_TRUE(marengo->IsMoreauRuleActive()) << "judged afresh";
  GD::RemoveForceFromPlay(moreau);
  EXPECT_FALSE(marengo->IsMoreauRuleActive()) << "Moreau off the map";
}

TEST_F(MarengoTest, MoreauLeadsBattlesWithinSixHexesOfStrasbourg) {
  auto marengo = Play({OptionType::Marengo_Moreau});
  Control("Strasbourg", SideType::ProFrench);
  // The battle holds nothing but its defence hex, so the answer rests on the place and on the rule
  // being active, not on who takes part.
  LandBattle battle;
  battle.defenseHexNumber = StepAwayFromStrasbourg(6).first;
  EXPECT_EQ(marengo->PrevailingLeaderInBattle(battle), LeaderName::Moreau);
  battle.defenseHexNumber = StepAwayFromStrasbourg(7).first;
  // None leaves the choice of leader to the normal rules. It is the answer at 7 hexes, and at 6
  // hexes as well once Strasbourg is lost.
  EXPECT_EQ(marengo->PrevailingLeaderInBattle(battle), LeaderName::None);
  battle.defenseHexNumber = StepAwayFromStrasbourg(6).first;
  Control("Strasbourg", SideType::AntiFrench);
  EXPECT_EQ(marengo->PrevailingLeaderInBattle(battle), LeaderName::None);
}

TEST_F(MarengoTest, TheMoreauChecklistLineShowsInMovementWhileTheRuleHolds) {
  auto marengo = Play({OptionType::Marengo_Moreau});
  Control("Strasbourg", SideType::ProFrench);
  auto sequence = GD::GameSequence();
  // Segment 1570 is a movement segment and 1540 a production segment. The line is offered in the
  // first and not in the second, though the rule itself holds in both.
  sequence->segmentNumber = 1570;
  auto rules = marengo->RuleSet();
  ASSERT_EQ(rules.size(), 1u);
  EXPECT_EQ(rules[0]->ruleType, GameEntityRulesType::Marengo_Moreau);
  EXPECT_EQ(rules[0]->textKey, L::Str("Scenario_Marengo_Option_Moreau_ValidationRule"));
  EXPECT_FALSE(rules[0]->isWarning);
  EXPECT_EQ(rules[0]->value, 0);
  sequence->segmentNumber = 1540;
  EXPECT_TRUE(marengo->RuleSet().empty()) << "production";
  sequence->segmentNumber = 1570;
  Control("Strasbourg", SideType::AntiFrench);
  EXPECT_TRUE(marengo->RuleSet().empty());
  auto plain = Play();
  // Play has started another game, so the sequence is fetched from GD again and its segment set
  // anew. Otherwise the empty list could be due to the segment and not to the missing option.
  GD::GameSequence()->segmentNumber = 1570;
  EXPECT_TRUE(plain->RuleSet().empty()) << "without the option";
}

TEST_F(MarengoTest, TheEnglishSailFromTheSeaToCoastalAlliesAndBack) {
  auto marengo = Play();
  RemoveAllForces();
  auto grid = Map();
  int genoa = Hex("Genoa"), venice = Hex("Venice"), munich = Hex("Munich");
  // These assertions fix what the expected list relies on: Genoa counts as a coastal hex and
  // Venice as a port.
  ASSERT_TRUE(grid->HasCoastalHex(genoa));
  ASSERT_TRUE(grid->HexHasTerrain(venice, TerrainType::Port));
  auto english = Place(Marengo::kAtSeaHex, NationType::EN, 2);
  Place(genoa, NationType::AU, 1);
  Place(munich, NationType::AU, 1);
  Place(venice, NationType::AU, 1);
  // Munich also holds an Austrian force but is not offered, so a friendly force alone is not
  // enough and the hex must be reachable from the sea.
  EXPECT_EQ(marengo->ForceReachHexesByNavalMove(*english), (std::vector<int>{genoa, venice}));
  english->hasMoved = true;
  EXPECT_TRUE(marengo->ForceReachHexesByNavalMove(*english).empty()) << "moved this turn";
  // The flag is put back so that the later checks on this force do not depend on its having moved.
  english->hasMoved = false;
  auto ashore = Place(venice, NationType::EN, 1);
  std::vector<int> back = marengo->ForceReachHexesByNavalMove(*ashore);
  ASSERT_FALSE(back.empty());
  // From a port the sea hex must come first. Other destinations may follow, so the rest of the
  // list is left open.
  EXPECT_EQ(back.front(), Marengo::kAtSeaHex);
  auto inland = Place(munich, NationType::EN, 1);
  EXPECT_TRUE(marengo->ForceReachHexesByNavalMove(*inland).empty());
  // Standing on the sea hex is not enough for a naval move: Austrians placed there have no
  // destinations.
  auto austrians = Place(Marengo::kAtSeaHex, NationType::AU, 1);
  EXPECT_TRUE(marengo->ForceReachHexesByNavalMove(*austrians).empty()) << "not English";
  // At sea a force neither suffers attrition nor entrenches. The English at Munich do suffer it,
  // so the exemption belongs to the hex and not to the nation.
  EXPECT_FALSE(marengo->MayForceSufferAttrition(*english));
  EXPECT_FALSE(marengo->MayForceEntrench(*english));
  EXPECT_TRUE(marengo->MayForceSufferAttrition(*inland));
  EXPECT_EQ(marengo->HexesToEmphasize(), std::vector<int>{Marengo::kAtSeaHex});
  EXPECT_EQ(marengo->AtSeaHex(), 1221);
  EXPECT_EQ(grid->DisplayedLocation(Marengo::kAtSeaHex), L::Str("Scenario_SpecialRules_AtSeaHex_DisplayName"));
  // The sea hex has to stay visible for the English to be shown, while its neighbour in the same
  // row is hidden.
  EXPECT_FALSE(grid->HexHasTerrain(Marengo::kAtSeaHex, TerrainType::Hidden)) << "the map keeps the sea hex";
  EXPECT_TRUE(grid->HexHasTerrain(Marengo::kAtSeaHex - 1, TerrainType::Hidden)) << "and only it in its row";
}

TEST_F(MarengoTest, SupplyAtSeaOnEnglishCoastsAndInFrenchCitiesOfAnySize) {
  auto marengo = Play();
  RemoveAllForces();
  auto grid = Map();
  auto england = NationOf(NationType::EN)->color(), france = NationOf(NationType::FR)->color();
  auto austria = NationOf(NationType::AU)->color();
  int genoa = Hex("Genoa"), lyon = Hex("Lyon"), vienna = Hex("Vienna");
  auto english = Place(Marengo::kAtSeaHex, NationType::EN, 1);
  // The sea hex feeds the English without a city there and without control being set.
  EXPECT_TRUE(marengo->IsCitySupplySource(Marengo::kAtSeaHex, *english, england));
  EXPECT_FALSE(marengo->IsCitySupplySource(genoa, *english, england)) << "no English there yet";
  // Genoa becomes a source through the arrival of an English force. Nothing else changes between
  // the two checks.
  Place(genoa, NationType::EN, 1);
  EXPECT_TRUE(marengo->IsCitySupplySource(genoa, *english, england));
  int plainFrench = -1;
  // Searches the French cities for one with plain City terrain, the kind that counts less in the
  // garrison figures. The last match is kept, and the assertion stops the test if there is none.
  for (int hex : NationOf(NationType::FR)->CityHexes())
    if (grid->HexHasTerrain(hex, TerrainType::City)) plainFrench = hex;
  ASSERT_GT(plainFrench, 0);
  auto french = Place(lyon, NationType::FR, 1);
  Control(lyon, SideType::ProFrench);
  Control(plainFrench, SideType::ProFrench);
  EXPECT_TRUE(marengo->IsCitySupplySource(lyon, *french, france));
  EXPECT_TRUE(marengo->IsCitySupplySource(plainFrench, *french, france)) << "a French city of any size";
  auto austrian = Place(vienna, NationType::AU, 1);
  Control(vienna, SideType::AntiFrench);
  EXPECT_TRUE(marengo->IsCitySupplySource(vienna, *austrian, austria));
  // Two enemy steps in the hex cut the supply although France still controls Lyon, so control and
  // the presence of the enemy are judged separately.
  auto enemy = Place(lyon, NationType::AU, 2);
  EXPECT_FALSE(marengo->IsCitySupplySource(lyon, *french, france)) << "unbesieged enemy steps";
  // Being inside the city and having a siege value together mark the Austrians as besieged, and
  // besieged steps no longer block the source.
  enemy->inCity = true;
  enemy->siegeValue = 1;
  EXPECT_TRUE(marengo->IsCitySupplySource(lyon, *french, france)) << "the enemy is besieged";
  // The besieged enemy no longer matters at this point, so the refusal comes from the loss of
  // control alone.
  Control(lyon, SideType::AntiFrench);
  EXPECT_FALSE(marengo->IsCitySupplySource(lyon, *french, france)) << "not controlled";
}

TEST_F(MarengoTest, FrenchTroopsAwayFromNapoleonFightWithMoraleOne) {
  auto marengo = Play();
  auto napoleon = ForceOf(LeaderName::Napoleon);
  auto guarded = LandUnit::BuildLandUnit(NationType::FR, LandUnitType::I);
  // Napoleon starts alone in Paris, so an infantry is added to have a French unit in the same
  // force as him.
  napoleon->AddLandUnit(guarded);
  // The last unit of each stack is taken because the leader stands first, and morale is asked of
  // combat units only.
  auto away = ForceOf(LeaderName::Kellerman)->GetLandUnits().back();
  auto austrian = ForceOf(LeaderName::Melas)->GetLandUnits().back();
  auto english = ForceOf(LeaderName::Lambda_EN)->GetLandUnits().back();
  // A unit that belongs to no force has no leader to be away from. It keeps its base morale and is
  // not lowered to 1.
  auto loose = std::dynamic_pointer_cast<CombatLandUnit>(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::I));
  auto morale = [&](const LandUnitPtr& unit) {
    return marengo->CombatLandUnitDefaultMorale(*std::dynamic_pointer_cast<CombatLandUnit>(unit));
  };
  auto base = [](const LandUnitPtr& unit) { return std::dynamic_pointer_cast<CombatLandUnit>(unit)->BaseMorale(); };
  EXPECT_EQ(morale(guarded), base(guarded));
  EXPECT_EQ(morale(away), 1);
  EXPECT_EQ(morale(loose), base(loose)) << "in no force";
  // The Austrian is held to the plain number 2, while the English unit is compared with its own
  // base value.
  EXPECT_EQ(morale(austrian), 2);
  EXPECT_EQ(morale(english), base(english));
}

TEST_F(MarengoTest, TextsListTheConditionsAndTheRulesAndEndWithTwoLineBreaks) {
  auto marengo = Play();
  auto display = [](VictoryConditionType type) { return VictoryCondition::BuildCondition(type)->DisplayText(); };
  using V = VictoryConditionType;
  EXPECT_EQ(marengo->VictoryConditionsText(SideType::AntiFrench),
            display(V::DenyProFrenchVictory) + "\n\n" + display(V::Marengo_France));
  // The French text has an introduction and its own order, Northern Italy first. It does not
  // follow the order in which the scenario holds its conditions, checked next.
  EXPECT_EQ(marengo->VictoryConditionsText(SideType::ProFrench),
            L::Str("Scenario_Marengo_Victory_ProFrenchIntro") + "\n\n" + display(V::Marengo_NorthernItaly) + "\n\n" +
                display(V::Marengo_AustriaNeutral) + "\n\n" + display(V::Marengo_ViennaBudapest));
  std::vector<V> order;
  for (const auto& condition : marengo->victoryConditions) order.push_back(condition->type);
  // This is the order of the stored conditions, both sides together. The texts above pick from it
  // for one side and arrange the result themselves.
  EXPECT_EQ(order, (std::vector<V>{V::DenyProFrenchVictory, V::Marengo_AustriaNeutral, V::Marengo_France,
                                   V::Marengo_NorthernItaly, V::Marengo_ViennaBudapest}));
  // A section is a bold title, one line break and the text. Sections are parted by two line
  // breaks, and the summary ends with two more.
  auto section = [](const char* title, const char* text) { return "<b>" + L::Str(title) + "</b>\n" + L::Str(text); };
  std::string rules = section("Alliance", "Scenario_Marengo_SpecialRules_Alliance") + "\n\n" +
                      section("Scenario_SpecialRules_Supply", "Scenario_Marengo_SpecialRules_Supply") + "\n\n" +
                      section("Scenario_SpecialRules_British", "Scenario_Marengo_SpecialRules_British") + "\n\n" +
                      section("Scenario_SpecialRules_Morale", "Scenario_Marengo_SpecialRules_Morale") + "\n\n" +
                      section("Scenario_SpecialRules_Bavaria", "Scenario_Marengo_SpecialRules_Bavaria") + "\n\n" +
                      section("Step_Reinforcement", "Scenario_SpecialRules_ForfeitedReinforcement");
  EXPECT_EQ(marengo->SpecialRulesSummary(), rules + "\n\n");
  EXPECT_EQ(marengo->History(), L::Str("Scenario_Marengo_History"));
  // The option appends its section after the standing rules and before the closing breaks. The
  // history gains a paragraph too, but has no breaks at its end.
  auto moreau = Play({OptionType::Marengo_Moreau});
  EXPECT_EQ(moreau->SpecialRulesSummary(),
            rules + "\n\n" +
                section("Scenario_Marengo_Option_Moreau", "Scenario_Marengo_Option_Moreau_FullDescription") + "\n\n");
  EXPECT_EQ(moreau->History(),
            L::Str("Scenario_Marengo_History") + "\n\n" + L::Str("Scenario_Marengo_Option_Moreau_History"));
  std::vector<OptionType> offered;
  for (const auto& [type, option] : moreau->AvailableOptions()) offered.push_back(type);
  EXPECT_EQ(offered, (std::vector<OptionType>{OptionType::ManoeuvreSurLesArrieres, OptionType::CavalryCharge,
                                              OptionType::FrenchImperialGuard, OptionType::Marengo_Charles,
                                              OptionType::Marengo_Moreau}));
}

// The weighted value of a French city the coalition holds grows with the French cities lost and
// as the turns run out: asked for a siege, where nothing is added but the key-city point.
TEST_F(MarengoTest, AFrenchCityIsWorthMoreTheMoreFrenchCitiesAreLost) {
  auto marengo = Play();
  RemoveAllForces();
  // The computer's side is set by hand, as Play starts a game without choosing one here.
  marengo->aiSide = SideType::AntiFrench;
  auto grid = Map();
  std::vector<int> cities;
  // Cities with a bridge and key cities are passed over, so that the figures below come from the
  // weighting alone.
  for (int hex : NationOf(NationType::FR)->CityHexes())
    if (!grid->HasBridge(hex) && !IsAnyKeyCity(hex)) cities.push_back(hex);
  ASSERT_GE(cities.size(), 4u);
  // Every French city is first given to France, so that the number lost is exactly the two handed
  // over next.
  for (int hex : NationOf(NationType::FR)->CityHexes()) Control(hex, SideType::ProFrench);
  Control(cities[0], SideType::AntiFrench);
  Control(cities[1], SideType::AntiFrench);
  struct Case {
    // With two cities lost the value is 6 in April 1800, 12 in December and 30 in January 1801:
    // the same loss weighs more as the end comes nearer.
    int year, month, value;
  } cases[] = {{1800, 4, 6}, {1800, 12, 12}, {1801, 1, 30}};
  for (const auto& c : cases) {
    SetMonth(c.year, c.month);
    EXPECT_EQ(marengo->AICityValue(cities[0], SideType::AntiFrench, true), c.value) << c.year << "-" << c.month;
  }
  Control(cities[2], SideType::AntiFrench);
  Control(cities[3], SideType::AntiFrench);
  for (const auto& c : cases) {
    SetMonth(c.year, c.month);
    // With four cities lost the value is 100 in all three months, so the calendar makes no
    // difference any more.
    EXPECT_EQ(marengo->AICityValue(cities[0], SideType::AntiFrench, true), 100) << c.year << "-" << c.month;
  }
}

// A German city, Bavarian or Austrian, is worth 3, ten times that once France holds the three
// Italian cities; an Italian city the coalition holds is worth ten times its 10 once France holds
// the two others and three German cities, counted over both German nations (Venice lies in
// Austria's territory). Asked for a siege, on cities that are no supply source and no key city,
// where nothing else is added.
TEST_F(MarengoTest, GermanAndItalianCitiesWeighTheCitiesFranceHoldsOfBothGermanNations) {
  auto marengo = Play();
  RemoveAllForces();
  marengo->aiSide = SideType::AntiFrench;
  auto grid = Map();
  std::vector<int> italian{Hex("Mantua"), Hex("Venice"), Hex("Milan")};
  // Accepts a city whose value has no other part: no key city, no supply source for France or
  // Austria, and none of the three Italian cities.
  auto plain = [&](int hex) {
    return !IsAnyKeyCity(hex) && !marengo->IsCitySupplySource(hex, NationType::FR) &&
           !marengo->IsCitySupplySource(hex, NationType::AU) &&
           std::find(italian.begin(), italian.end(), hex) == italian.end();
  };
  std::vector<int> german;
  std::vector<int> bavarian, austrian;
  for (NationType type : {NationType::Ba, NationType::AU})
    for (int hex : NationOf(type)->Territory())
      if (grid->HasCity(hex)) {
        // The full list takes in every city of both nations, plain or not, because all of them
        // count towards what France holds. Only the plain ones are used as cities to be valued.
        german.push_back(hex);
        if (plain(hex)) (type == NationType::Ba ? bavarian : austrian).push_back(hex);
      }
  ASSERT_GE(bavarian.size(), 1u);
  ASSERT_GE(austrian.size(), 2u);
  auto germanHeldByFrance = [&] {
    return std::count_if(german.begin(), german.end(),
                         [&grid](int hex) { return grid->ControllingSide(hex) == SideType::ProFrench; });
  };
  // Moves to the front an Italian city that is neither a supply source nor part of the German
  // list. Venice, in Austrian territory, therefore cannot end up as the city whose value is asked.
  std::stable_partition(italian.begin(), italian.end(), [&](int hex) {
    return !marengo->IsCitySupplySource(hex, NationType::FR) && !marengo->IsCitySupplySource(hex, NationType::AU) &&
           std::find(german.begin(), german.end(), hex) == german.end();
  });
  ASSERT_FALSE(marengo->IsCitySupplySource(italian[0], NationType::FR));
  // The coalition gets everything first, so France's holdings start from zero and grow by known
  // steps.
  for (int hex : german) Control(hex, SideType::AntiFrench);
  for (int hex : italian) Control(hex, SideType::AntiFrench);
  SetMonth(1800, 4);
  EXPECT_EQ(marengo->AICityValue(bavarian[0], SideType::AntiFrench, true), 3);
  EXPECT_EQ(marengo->AICityValue(austrian[0], SideType::AntiFrench, true), 3);

  Control(italian[1], SideType::ProFrench);
  Control(italian[2], SideType::ProFrench);
  Control(bavarian[0], SideType::ProFrench);
  // Venice may be among the two Italian cities just given to France, and it also counts as German.
  // With bavarian[0] that already makes two; otherwise an Austrian city is added. The total must
  // be exactly 2, one short of the threshold.
  if (germanHeldByFrance() < 2) Control(austrian[0], SideType::ProFrench);
  ASSERT_EQ(germanHeldByFrance(), 2);
  EXPECT_EQ(marengo->AICityValue(italian[0], SideType::AntiFrench, true), 10) << "two German cities";
  // The third German city lifts the Italian value from 10 to 100. It is Austrian while bavarian[0]
  // is Bavarian, so the count has to run over both nations.
  Control(austrian[1], SideType::ProFrench);
  EXPECT_EQ(marengo->AICityValue(italian[0], SideType::AntiFrench, true), 100) << "three, of both nations";
  EXPECT_EQ(marengo->AICityValue(austrian[1], SideType::AntiFrench, true), 3) << "two Italian cities";
  // The last Italian city completes the three, and the same Austrian city rises from 3 to 30.
  Control(italian[0], SideType::ProFrench);
  EXPECT_EQ(marengo->AICityValue(austrian[1], SideType::AntiFrench, true), 30) << "all three";
}

TEST_F(MarengoTest, GarrisonsAndDestinationsFollowTheComputersSide) {
  auto marengo = Play();
  marengo->aiSide = SideType::AntiFrench;
  auto garrison = marengo->AIGarrisonNeeds();
  auto grid = Map();
  for (int hex : NationOf(NationType::FR)->CityHexes()) {
    // For the coalition computer each French city has an entry. Plain City terrain asks for 1 and
    // other cities for 2, with Genoa checked apart at 1.
    ASSERT_TRUE(garrison.contains(hex)) << hex;
    if (hex != Hex("Genoa")) {
      EXPECT_EQ(garrison.at(hex), grid->HexHasTerrain(hex, TerrainType::City) ? 1 : 2) << hex;
    }
  }
  EXPECT_EQ(garrison.at(Hex("Genoa")), 1);
  // The needs are worked out from aiSide on each call, so changing it is enough. For France Genoa
  // asks for 2, and Paris is not listed at all.
  marengo->aiSide = SideType::ProFrench;
  garrison = marengo->AIGarrisonNeeds();
  EXPECT_EQ(garrison.at(Hex("Genoa")), 2);
  EXPECT_EQ(garrison.at(Hex("Vienna")), 2);
  EXPECT_FALSE(garrison.contains(Hex("Paris")));
  // Munich is already French when the list is asked for, and Moreau is sent on to Venice and
  // Vienna. The order of the destinations is checked too.
  Control("Munich", SideType::ProFrench);
  EXPECT_EQ(marengo->AIStrategicMove_DestinationHexes(*ForceOf(LeaderName::Moreau)),
            (std::vector<int>{Hex("Venice"), Hex("Vienna")}));
  EXPECT_EQ(marengo->AIStrategicMove_DestinationHexes(*ForceOf(LeaderName::Melas)),
            (std::vector<int>{Hex("Genoa"), Hex("Strasbourg"), Hex("Lyon"), Hex("Brussels")}));
  int paris = Hex("Paris");
  EXPECT_DOUBLE_EQ(marengo->AILeaderMoveMinorScore(Leader(LeaderName::Napoleon), paris), 0.0);
  // Paris scores nothing for Napoleon until five infantry wait there for him. The same hex then
  // still scores 0 for Moreau, so the bonus depends on the leader as well as the troops.
  Place(paris, NationType::FR, 5);
  EXPECT_DOUBLE_EQ(marengo->AILeaderMoveMinorScore(Leader(LeaderName::Napoleon), paris), 1.0);
  EXPECT_DOUBLE_EQ(marengo->AILeaderMoveMinorScore(Leader(LeaderName::Moreau), paris), 0.0);
  // Starting from Defense makes the result telling: the update has to replace the list with Attack
  // and not add to it.
  marengo->aiStrategies = {AIStrategy::Defense};
  marengo->UpdateAIStrategy();
  EXPECT_EQ(marengo->aiStrategies, std::vector<AIStrategy>{AIStrategy::Attack});
}

}  // namespace
