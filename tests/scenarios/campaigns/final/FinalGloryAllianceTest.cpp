// The final campaign's alliance: the count of cities by period with France's Russian cities, the
// results that may occur, the reset of March 1813, Austria's neutrality, the Polish territory and
// the texts of the special rules and of the alliance results.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenarios/campaigns/final/FinalGloryFixture.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/StruggleOfNations.h"
#include "scenarios/later/TheCampaignInRussia.h"

namespace {

using final_test::AFR;
using final_test::PFR;
using N = NationType;

// Adds a siege to the campaign fixture. The tests set date and position by hand and put their
// questions to the campaign directly, so the effect of one date or one force can be seen on its
// own.
class FinalGloryAllianceTest : public final_test::FinalGloryTest {
 protected:
  // A force of the side shut up in the city of the hex, an enemy stack outside it.
  std::shared_ptr<LandForce> ShutIn(int hex, N nation, N besieger) {
    auto inside = Place(hex, nation, 2);
    inside->inCity = true;
    Place(hex, besieger, 3);
    // A failed siege is reported here, because the counts that follow would otherwise say nothing
    // about garrisons. It is an EXPECT since a gtest ASSERT cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(inside->InBesiegedPosition());
    return inside;
  }
};

TEST_F(FinalGloryAllianceTest, TheRussianRuleCountsUntilFebruary1813AndTheGermanOneFromMarch) {
  // The starting armies would add to the counts, since troops in Russian cities matter from March
  // 1813. With them gone, the numbers come from what the test places.
  RemoveAllForces();
  Control("Smolensk", PFR);
  Control("Berlin", PFR);
  Place(Hex("Moscow"), N::FR, 2);
  At(1813, 2);
  // Compared with the Russian scenario's own count for the same position, not with a fixed number,
  // so the test checks which rule is in use and not that rule's details.
  EXPECT_EQ(campaign->AllianceCity(PFR), TheCampaignInRussia::AllianceCityScenario(PFR));
  EXPECT_EQ(campaign->AllianceCity(AFR), TheCampaignInRussia::AllianceCityScenario(AFR));
  At(1813, 3);
  EXPECT_EQ(campaign->AllianceCity(AFR), StruggleOfNations::AllianceCityScenario(AFR));
  // Berlin, and Moscow where French troops stand.
  EXPECT_EQ(StruggleOfNations::AllianceCityScenario(PFR), 1);
  // The German rule gives 1 for Berlin and the French troops in Moscow add 1, which makes 2.
  // Smolensk is controlled by PFR but has no troops in it and adds nothing.
  EXPECT_EQ(campaign->AllianceCity(PFR), 2);
}

TEST_F(FinalGloryAllianceTest, FrenchTroopsInRussianCitiesAndWarsawCountFromMarch1813) {
  RemoveAllForces();
  At(1813, 3);
  // With Berlin in allied hands the base count is 0, so each later number is the share of the
  // troops alone.
  Control("Berlin", AFR);
  const int base = campaign->AllianceCity(PFR);
  EXPECT_EQ(base, 0);
  // A leader alone holds no city; a city outside Russia other than Warsaw never counts.
  auto leader = std::make_shared<LandForce>();
  leader->AddLandUnit(LandUnit::BuildLandUnit(N::FR, LandUnitType::Leader));
  GD::SetNewForceInPlayInHex(leader, Hex("Moscow"));
  Place(Hex("Dresden"), N::FR, 3);
  EXPECT_EQ(campaign->AllianceCity(PFR), 0);
  // Moscow already holds the lone leader and counts only now that a unit stands there. The troops
  // in Warsaw are Polish and count as well, so the total is 1 + 1 = 2.
  Place(Hex("Moscow"), N::FR, 1);
  Place(Hex("Warsaw"), N::Po, 2);
  EXPECT_EQ(campaign->AllianceCity(PFR), 2);
}

// An allied garrison besieged elsewhere does not cost France its Russian cities; one shut up in
// that very city does.
TEST_F(FinalGloryAllianceTest, OnlyAnAlliedGarrisonShutUpInTheCityCancelsIt) {
  RemoveAllForces();
  At(1813, 4);
  Control("Berlin", AFR);
  Place(Hex("Moscow"), N::FR, 2);
  Place(Hex("Warsaw"), N::FR, 2);
  // One for Moscow and one for Warsaw. The count must start at 2, so that the drop to 1 at the end
  // can be put down to the garrison in Moscow.
  ASSERT_EQ(campaign->AllianceCity(PFR), 2);
  // The French stand outside Riga while the Russians still hold the city, so Riga adds nothing
  // itself and must not take anything away from Moscow and Warsaw.
  ShutIn(Hex("Riga"), N::RU, N::FR);
  EXPECT_EQ(campaign->AllianceCity(PFR), 2) << "a siege at Riga says nothing of Moscow";
  ShutIn(Hex("Moscow"), N::RU, N::FR);
  // Moscow no longer counts, although French troops still stand on its hex, now as besiegers. The
  // 1 that is left is Warsaw.
  EXPECT_EQ(campaign->AllianceCity(PFR), 1);
}

TEST_F(FinalGloryAllianceTest, WhichResultsMayOccurByPeriodAndSevens) {
  struct Case {
    int year;
    int month;
    int sevens;
    bool zero;
    bool seven;
    bool deleted;
  };
  // Up to February 1813 a zero may occur whatever the number of sevens, and a seven only while
  // there has been none. In March a zero needs a count of no sevens and a seven cannot occur. From
  // April a seven may occur up to a count of one, and two sevens delete the phase. The row for
  // February with two sevens shows that the deletion does not reach back into the first period.
  for (const Case& c : std::vector<Case>{{1812, 12, 0, true, true, false},
                                         {1812, 12, 1, true, false, false},
                                         {1813, 2, 2, true, false, false},
                                         {1813, 3, 0, true, false, false},
                                         {1813, 3, 1, false, false, false},
                                         {1813, 4, 0, true, true, false},
                                         {1813, 4, 1, false, true, false},
                                         {1813, 4, 2, false, false, true},
                                         {1814, 6, 2, false, false, true}}) {
    At(c.year, c.month);
    campaign->allianceSeven = c.sevens;
    std::string label = std::to_string(c.year) + "-" + std::to_string(c.month) + " sevens " + std::to_string(c.sevens);
    EXPECT_EQ(campaign->AllianceMayZeroOccur(), c.zero) << label;
    EXPECT_EQ(campaign->AllianceMaySevenOccur(), c.seven) << label;
    EXPECT_EQ(campaign->AlliancePhaseDeleted(), c.deleted) << label;
  }
  EXPECT_TRUE(campaign->AllianceInUse());
  EXPECT_TRUE(campaign->AllianceUseCity());
}

TEST_F(FinalGloryAllianceTest, TheAllianceStartsAfreshBeforeTheAllianceSegmentOfMarch1813) {
  auto sequence = GD::GameSequence();
  // Sets both counters and the points of both sides to something other than 0, so a reset that
  // forgets one of the four is noticed by clean.
  auto dirty = [&] {
    campaign->allianceZero = 1;
    campaign->allianceSeven = 1;
    campaign->allianceVP[PFR] = 4;
    campaign->allianceVP[AFR] = 3;
  };
  auto clean = [&] {
    return campaign->allianceZero == 0 && campaign->allianceSeven == 0 && campaign->AllianceVP(PFR) == 0 &&
           campaign->AllianceVP(AFR) == 0;
  };
  auto alliance = std::make_shared<AllianceSegment>(PFR);
  auto beginTurn = std::make_shared<BeginTurnSegment>(PFR);
  struct Case {
    int year;
    int month;
    std::shared_ptr<Segment> segment;
    bool reset;
  };
  // Month, year and kind of segment must all fit. The alliance segment of either side resets in
  // March 1813, while February, April and March 1814 do not, nor does another segment or none at
  // all in the right month.
  for (const Case& c : std::vector<Case>{{1813, 3, alliance, true},
                                         {1813, 3, std::make_shared<AllianceSegment>(AFR), true},
                                         {1813, 3, beginTurn, false},
                                         {1813, 3, nullptr, false},
                                         {1813, 2, alliance, false},
                                         {1813, 4, alliance, false},
                                         {1814, 3, alliance, false}}) {
    At(c.year, c.month);
    // Repeated for every row, since a row that resets would otherwise leave zeros behind and make
    // the next row look reset too.
    dirty();
    campaign->BeforeSegment(c.segment);
    EXPECT_EQ(clean(), c.reset) << c.year << "-" << c.month;
  }
  ASSERT_NE(sequence, nullptr);
}

TEST_F(FinalGloryAllianceTest, AustriaTurningNeutralClearsItsWholeTerritoryOfForeignTroops) {
  At(1813, 3, 1100);
  auto austria = GD::GetNation(N::AU);
  std::vector<int> cities = austria->CityHexes();
  // The first, second and last city are used below. With fewer than three, the last would be the
  // second, and Russians and Austrians would share a hex.
  ASSERT_GE(cities.size(), 3u);
  auto french = Place(cities.front(), N::FR, 2);
  auto russians = Place(cities.back(), N::RU, 2);
  auto own = Place(cities[1], N::AU, 1);
  // The side is set directly so that only the two calls under test run their rules. Joining AFR
  // must move nobody; the return to neutrality then has to do the clearing.
  austria->side = PFR;
  austria->EnterWarOnSide(AFR, false);
  EXPECT_EQ(french->hexNumber(), cities.front()) << "any other side keeps them in place";
  austria->RevertToNeutrality(false);
  // Looks at every force in play and not just at the two placed above, and judges by unit, so a
  // foreign unit inside a mixed force is found too.
  for (const auto& force : later_war::ForcesInPlay(false))
    for (const auto& unit : force->GetLandUnits()) {
      if (unit->nationType() != N::AU) {
        EXPECT_FALSE(austria->TerritoryContains(force->hexNumber())) << Describe(*force);
      }
    }
  EXPECT_EQ(own->hexNumber(), cities[1]);
}

TEST_F(FinalGloryAllianceTest, PolandsTerritoryFollowsTheWarsawKey) {
  // The two answers are opposites. Without the key the duchy exists and Western Galicia is not
  // Austrian; once the key is recorded, both turn round together.
  EXPECT_TRUE(campaign->GrandDuchyOfPoland());
  EXPECT_FALSE(campaign->IsWesternGaliciaPartOfAustria());
  Key(TheFinalGlory::POLAND_CONQUERED, "7");
  EXPECT_FALSE(campaign->GrandDuchyOfPoland());
  EXPECT_TRUE(campaign->IsWesternGaliciaPartOfAustria());
  // A key whose text is not a number still counts as recorded.
  Key(TheFinalGlory::POLAND_CONQUERED, "garbage");
  EXPECT_TRUE(campaign->IsWesternGaliciaPartOfAustria());
}

TEST_F(FinalGloryAllianceTest, TheRulesTextsAreAssembledWithTheirLiteralSeparators) {
  // Without translations each text comes back as its own key. The expected strings then show the
  // order of the parts and the separators between them, and a change of wording cannot break the
  // test.
  EmptyTranslationTable();
  EXPECT_EQ(
      campaign->SpecialRulesSummary(),
      std::optional<std::string>(
          "<b>Alliance</b>\nScenario_FinalGlory_Alliance"
          "\n\n<b>Scenario_SpecialRules_Supply</b>\nScenario_FinalGlory_UntilJanuary1813\n"
          "Scenario_Russia_SpecialRules_Supply\nScenario_FinalGlory_FromMarch1813\nScenario_FinalGlory_Supply"
          "\n\n<b>Nation_AU, Nation_PR, Nation_Sw</b>\nScenario_FinalGlory_AustriaPrussia\n"
          "Scenario_FinalGlory_AustriaPrussia2\nScenario_FinalGlory_Sweden"
          "\n\n<b>Scenario_StruggleOfNations_SpecialRules_Neutrals</b>\n"
          "Scenario_StruggleOfNations_SpecialRules_Neutrals_Description"
          "\n\n<b>Nation_Sa</b>\nScenario_FinalGlory_Saxony"
          "\n\n<b>Scenario_Russia_SpecialRules_Patriotism</b>\nScenario_Russia_SpecialRules_Patriotism_Description"
          "\n\n<b>Scenario_Russia_SpecialRules_Davout</b>\nScenario_Russia_SpecialRules_Davout_Description"
          "\n\n<b>Scenario_StruggleOfNations_SpecialRules_FrenchQuality</b>\nScenario_FinalGlory_FromMarch1813 "
          "Scenario_StruggleOfNations_SpecialRules_FrenchQuality_Description"
          "\n\n<b>Scenario_NapoleonAtBay_SpecialRules_NavalMove</b>\n"
          "Scenario_NapoleonAtBay_SpecialRules_NavalMove_Description"
          "\n\n<b>Scenario_NapoleonAtBay_SpecialRules_Dutch</b>\nScenario_NapoleonAtBay_SpecialRules_Dutch_Description"
          "\n\n<b>Scenario_SpecialRules_Partisans</b>\nScenario_NapoleonAtBay_SpecialRules_Partisans"
          "\n\n<b>Step_Reinforcement</b>\nScenario_SpecialRules_ForfeitedReinforcement_PFR\n"
          "Scenario_SpecialRules_ReallocatedReinforcement_AFR"
          "\n\n<b>Rule_Nation</b>\na. Scenario_SpecialRules_AustriaMap2</b>\nb. Scenario_FinalGlory_Poland</b>\n"
          "c.Scenario_FinalGlory_Poland2"));
  EXPECT_EQ(campaign->AllianceCityDescription(),
            "Scenario_FinalGlory_UntilJanuary1813\nScenario_Russia_SpecialRules_Alliance\n\n"
            "Scenario_FinalGlory_FromMarch1813\nScenario_StruggleOfNations_Alliance_City");
  // The line breaks are part of what is checked. Here three breaks part the two periods, which
  // leaves two blank lines, while the city description above uses two breaks and so one blank
  // line.
  EXPECT_EQ(campaign->AllianceOnZeroDescription(),
            "Scenario_FinalGlory_UntilJanuary1813\n- Scenario_Russia_Alliance_Zero\n\n\n"
            "Scenario_FinalGlory_FromMarch1813\n- Scenario_StruggleOfNations_Alliance_Zero");
  EXPECT_EQ(campaign->AllianceOnSevenDescription(),
            "Scenario_FinalGlory_UntilJanuary1813\n- Scenario_Russia_Alliance_Seven_1\n- "
            "Scenario_Russia_Alliance_Seven_2\n\n\nScenario_FinalGlory_FromMarch1813\n\n"
            "Scenario_StruggleOfNations_Alliance_Seven");
}

TEST_F(FinalGloryAllianceTest, EveryKeyOfTheTextsHasAnEnglishText) {
  // A key without a translation comes back unchanged, as the empty table in the test before shows,
  // so a text that differs from its key is proof of an entry.
  for (const char* key :
       {"Scenario_IA_Campaign", "Scenario_FinalGlory_History", "Scenario_FinalGlory_UntilJanuary1813",
        "Scenario_FinalGlory_FromMarch1813", "Scenario_FinalGlory_Alliance", "Scenario_FinalGlory_Supply",
        "Scenario_FinalGlory_AustriaPrussia2", "Scenario_FinalGlory_Saxony",
        "Scenario_NapoleonAtBay_SpecialRules_NavalMove", "Scenario_NapoleonAtBay_SpecialRules_NavalMove_Description",
        "Scenario_NapoleonAtBay_SpecialRules_Dutch", "Scenario_NapoleonAtBay_SpecialRules_Dutch_Description",
        "Scenario_NapoleonAtBay_SpecialRules_Partisans", "Scenario_FinalGlory_Poland2",
        "Scenario_FinalGlory_RemovalFrSatellites", "Scenario_FinalGlory_Replacement_FR1812",
        "Scenario_FinalGlory_Replacement_FR1813", "Scenario_FinalGlory_ProductionFrArrival", "Rule_Nation"})
    EXPECT_NE(L::Str(key), key) << key;
}

}  // namespace
