// What a change of sides does in the grand campaign: the Prussian bloc, Sweden's troops, Galicia,
// troops and ships called home, a neutral's capital cleared, and what the diplomacy view and the
// map show of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forces/LandForceGroup.h"
#include "forces/NavalForce.h"
#include "forces/NavalForceGroup.h"
#include "infra/LocalizeManager.h"
#include "scenarios/campaigns/grand/GrandCampaignFixture.h"
#include "state/AllianceGameEvent.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"

namespace {

using grand_test::GrandCampaignTest;
using GC = TheGrandCampaign;
using N = NationType;
using S = SideType;

// A missing group counts as zero, so a month without reinforcements can be compared like any
// other.
int UnitsOf(const std::shared_ptr<LandUnitGroup>& group, N nation) {
  int count = 0;
  if (group)
    for (const auto& unit : *group)
      if (unit->nationType() == nation) ++count;
  return count;
}

int ShipsOf(const std::shared_ptr<NavalUnitGroup>& group, N nation) {
  int count = 0;
  if (group)
    for (const auto& ship : *group)
      if (ship->nationType() == nation) ++count;
  return count;
}

// Fleets at sea are passed over even if their hex number matches, so the result covers only ships
// not at sea. Ships are counted by their own nationality, whatever fleet they sail in.
int ShipsAt(int hex, N nation) {
  int count = 0;
  for (const auto& fleet : GD::GetNavalForces(false))
    if (!fleet->AtSea() && fleet->hexNumber() == hex)
      for (const auto& ship : fleet->GetNavalUnits())
        if (ship->nationType() == nation) ++count;
  return count;
}

// Goes through every force in the hex and counts by the nationality of the unit, so a mixed force
// adds only its matching units.
int LandUnitsAt(int hex, N nation) {
  int count = 0;
  for (const auto& force : LandForce::ForcesInHex(hex))
    for (const auto& unit : force->GetLandUnits())
      if (unit->nationType() == nation) ++count;
  return count;
}

int PoolOf(N nation, LandUnitType type) {
  auto pool = GD::LandForcePool();
  int count = 0;
  for (const auto& unit : *pool)
    if (unit->nationType() == nation && unit->type() == type) ++count;
  return count;
}

// The diplomacy panel redraws after every change of sides and after a saved game is read back.
TEST_F(GrandCampaignTest, AChangeOfSidesAndAReloadAskTheDiplomacyPanelToRedraw) {
  At(1806, 9, 2520);
  auto alliance = GE::GetOrCreate<AllianceGameEvent>();
  // Clears the request first, so that the one seen after the change of sides can only have been
  // raised by it. The same is done again before the reload.
  alliance->DiplomacyPanelRefreshed();
  Of(N::PR)->EnterWarOnSide(S::AntiFrench, true);
  EXPECT_TRUE(alliance->IsDiplomacyPanelToBerefreshed());
  alliance->DiplomacyPanelRefreshed();
  GD::scenario()->Reload();
  EXPECT_TRUE(alliance->IsDiplomacyPanelToBerefreshed());
}

TEST_F(GrandCampaignTest, PrussiaGoingToWarTakesItsNeutralNeighboursAlongUntilItWasOnceBeaten) {
  struct Case {
    N first;
    int prussiaConquered;
    S neighbours;
  };
  // Either Prussia or Saxony may go first and bring the other three along. In the last case
  // Prussia has been beaten once and the neighbours stay neutral.
  const Case cases[] = {{N::PR, 0, S::AntiFrench}, {N::Sa, 0, S::AntiFrench}, {N::PR, 1, S::Neutral}};
  for (const Case& c : cases) {
    // Sides changed in one case would carry over into the next, so each case gets a new game. The
    // fixture's campaign is replaced in the same step so that it is the one being played.
    GD::NewGame(campaign = Scenario::Create<TheGrandCampaign>());
    At(1806, 9, 2520);
    Conquered(N::PR, c.prussiaConquered);
    Of(c.first)->EnterWarOnSide(S::AntiFrench, true);
    for (N other : {N::PR, N::Br, N::He, N::Sa}) {
      if (other == c.first) continue;
      EXPECT_EQ(Of(other)->side, c.neighbours)
          << EnumName(c.first) << " first, Prussia beaten " << c.prussiaConquered << ": " << EnumName(other);
    }
  }
}

TEST_F(GrandCampaignTest, SwedenSendsTroopsOnEveryChangeThatFindsItAndRussiaTogetherLate) {
  struct Case {
    int year;
    bool tilsit;
    S russia;
    int perChange;
  };
  // Taken in pairs, the rows separate the conditions: 1811 is too early, 1812 is late enough,
  // Tilsit makes 1808 late enough too, and a neutral Russia stops the troops even in 1812.
  const Case cases[] = {{1811, false, S::AntiFrench, 0},
                        {1812, false, S::AntiFrench, 1},
                        {1808, true, S::AntiFrench, 1},
                        {1812, false, S::Neutral, 0}};
  for (const Case& c : cases) {
    // The game is not restarted between cases, so the Tilsit key set for 1808 would otherwise
    // still be there in the last one.
    campaign->events.clear();
    At(c.year, 3);
    if (c.tilsit) Key(GC::GCG_TILSIT, "23");
    Of(N::RU)->side = c.russia;
    // The pool keeps what earlier cases added, so each case measures from its own starting count.
    const int infantry = PoolOf(N::Sw, LandUnitType::I);
    const int cavalry = PoolOf(N::Sw, LandUnitType::C);
    Of(N::Sw)->EnterWarOnSide(S::AntiFrench, true);
    Of(N::Sw)->EnterWarOnSide(S::AntiFrench, true);
    std::string label = std::to_string(c.year) + (c.tilsit ? " after Tilsit " : " ") + EnumName(c.russia);
    // The expected gain covers both calls above together: 8 infantry and 2 cavalry where perChange
    // is 1, nothing where it is 0.
    EXPECT_EQ(PoolOf(N::Sw, LandUnitType::I), infantry + 8 * c.perChange) << label;
    EXPECT_EQ(PoolOf(N::Sw, LandUnitType::C), cavalry + 2 * c.perChange) << label;
  }
}

TEST_F(GrandCampaignTest, SpainLeavingFranceCallsItsTroopsAbroadHomeNextMonthAndItsShipsInFrenchPortsNow) {
  RemoveAllForces();
  At(1808, 5, 2520);
  // Set beforehand so that the last check of the test can show Spain's change of side removing it.
  Key(GC::GCG_SP_EXPFORCE, "1");
  // Two units abroad and three at home: the different numbers show which group moved. If the
  // troops in Madrid were called home as well, next month would bring 5 instead of 2.
  auto abroad = Place(Hex("Paris"), N::SP, 2);
  for (const auto& unit : abroad->GetLandUnits()) unit->expeditionaryForce = N::FR;
  auto atHome = Place(Hex("Madrid"), N::SP, 3);
  auto ships = NavalUnit::BuildNavalUnits(N::SP, NavalUnitType::S, 2);
  GD::SetNewNavalForceInPlayInHex(std::make_shared<NavalForce>(ships, std::nullopt), Hex("Toulon"));
  const int inCadix = ShipsAt(Hex("Cadix"), N::SP);
  // These three ships stand in Cadix although all forces were removed and the two new ones went to
  // Toulon. The count must be the same afterwards.
  ASSERT_EQ(inCadix, 3);

  Of(N::SP)->EnterWarOnSide(S::AntiFrench, true);

  auto sequence = GD::GameSequence();
  auto nextMonth = GD::DynamicLandReinforcement(sequence->GetYearMonth(1));
  EXPECT_EQ(UnitsOf(nextMonth, N::SP), 2);
  // The check above does not end the test when it fails, so the group may still be null here.
  if (nextMonth) {
    for (const auto& unit : *nextMonth) EXPECT_EQ(unit->expeditionaryForce, N::Undefined);
  }
  // The test's own pointer keeps the object alive, so it is looked up by number to see whether the
  // game still knows it.
  EXPECT_NE(GD::GetForce(abroad->number), abroad) << "the emptied force left play";
  EXPECT_EQ(LandUnitsAt(Hex("Madrid"), N::SP), 3) << "troops at home stay";
  EXPECT_EQ(ShipsOf(GD::DynamicNavalReinforcement(sequence->GetYearMonth(0)), N::SP), 2);
  EXPECT_EQ(ShipsAt(Hex("Toulon"), N::SP), 0);
  EXPECT_EQ(ShipsAt(Hex("Cadix"), N::SP), inCadix) << "ships in Spanish ports stay";
  EXPECT_FALSE(campaign->HasEvent(GC::GCG_SP_EXPFORCE));
}

// A campaign whose neutrals would let foreign troops in.
class OpenNeutrals : public TheGrandCampaign {
 public:
  // Every foreign force is let in everywhere, so a force that has to leave in the test below was
  // not turned out by this rule.
  bool ForceMayEnterNeutralNation(const LandForce&, NationType) const override { return true; }
};

TEST_F(GrandCampaignTest, ANationTurningNeutralClearsItsCapitalEvenWhereForeignersMayOtherwiseStay) {
  auto open = Scenario::Create<OpenNeutrals>();
  GD::NewGame(open);
  RemoveAllForces();
  At(1807, 8, 2520);
  // The sides are assigned directly, without EnterWarOnSide, which puts both nations on the same
  // side before the one change under test.
  Of(N::PR)->side = S::AntiFrench;
  Of(N::EN)->side = S::AntiFrench;
  Place(Hex("Berlin"), N::EN, 2);
  Place(Hex("Magdeburg"), N::EN, 2);
  auto prussiansAbroad = Place(Hex("Hamburg"), N::PR, 2);
  Of(N::PR)->RevertToNeutrality(true);
  EXPECT_EQ(LandUnitsAt(Hex("Berlin"), N::EN), 0) << "the capital is cleared";
  // Berlin and Magdeburg hold the same English strength under the same open border, so the
  // different outcome comes from Berlin being the capital.
  EXPECT_EQ(LandUnitsAt(Hex("Magdeburg"), N::EN), 2) << "elsewhere the open border lets them stay";
  EXPECT_EQ(LandUnitsAt(Hex("Hamburg"), N::PR), 0) << "a neutral's troops abroad go home";
  // The two units that left Hamburg are not lost: they are due again as next month's
  // reinforcements.
  EXPECT_EQ(UnitsOf(GD::DynamicLandReinforcement(GD::GameSequence()->GetYearMonth(1)), N::PR), 2);
}

TEST_F(GrandCampaignTest, AustriaBeatenTwiceLosesGaliciaToFranceWhenItChangesSide) {
  const int westernGalicia = Hex("Cracow");
  struct Case {
    int austriaConquered;
    S galicia;
  };
  for (const Case& c : {Case{1, S::AntiFrench}, Case{2, S::ProFrench}}) {
    GD::NewGame(campaign = Scenario::Create<TheGrandCampaign>());
    RemoveAllForces();
    At(1809, 10, 2520);
    // The duchy exists in both cases, so the number of times Austria was beaten is the only thing
    // that differs between them.
    Key(GC::GCG_PO_DUCHY, "22");
    Conquered(N::AU, c.austriaConquered);
    // Gives the hex to the other side first, so that French control afterwards must come from
    // Austria's change.
    GD::map()->GetControl(westernGalicia, S::AntiFrench);
    Of(N::AU)->RevertToNeutrality(true);
    // Only French control or its absence is compared. After one defeat the hex passes as long as
    // it is not France's, whichever other side holds it.
    EXPECT_EQ(GD::map()->ControllingSide(westernGalicia) == S::ProFrench, c.galicia == S::ProFrench)
        << "Austria beaten " << c.austriaConquered;
  }
}

TEST_F(GrandCampaignTest, TheDiplomacyViewAddsPolandsStateAndNapoleonsExileOrReturn) {
  // Both texts are read before any key is set, and later expectations are built by adding to them.
  const std::string poland = Of(N::Po)->DisplayedAlignment();
  const std::string france = Of(N::FR)->DisplayedAlignment();
  EXPECT_EQ(campaign->DisplayedAlignment(N::Po), poland);
  EXPECT_EQ(campaign->DisplayedAlignment(N::FR), france);
  Key(GC::GCG_PO_GREATERPOLAND, "22");
  EXPECT_EQ(campaign->DisplayedAlignment(N::Po), poland) << "a greater Poland alone adds nothing";
  Key(GC::GCG_PO_DUCHY, "22");
  EXPECT_EQ(campaign->DisplayedAlignment(N::Po), poland + "\n" + L::Str("Scenario_GrandCampaign_Poland_Duchy"));
  Key(GC::GCG_PO_KINGDOM, "22");
  // The duchy key is still set here, yet only the kingdom's line is expected. Each later state of
  // Poland takes the place of the earlier one instead of adding a second line.
  EXPECT_EQ(campaign->DisplayedAlignment(N::Po), poland + "\n" + L::Str("Scenario_GrandCampaign_Poland_Kingdom"));
  Key(GC::GCG_PO_NOPOLAND, "22");
  EXPECT_EQ(campaign->DisplayedAlignment(N::Po), poland + "\n" + L::Str("Scenario_GrandCampaign_Poland_No"));

  auto sequence = GD::GameSequence();
  // The key's value is the absolute month shown under the text, so 100 here and 104 for the return
  // appear as dates.
  Key(GC::GCG_NAPO_EXILE, "100");
  EXPECT_EQ(campaign->DisplayedAlignment(N::FR), france + "\n" + L::Str("Scenario_GrandCampaign_Napo_Exile") + "\n" +
                                                     sequence->DisplayedAbsoluteYearMonth(100, false));
  Key(GC::GCG_NAPO_RETURN, "104");
  // The exile key remains set, but the return takes its place in both text and date.
  EXPECT_EQ(campaign->DisplayedAlignment(N::FR), france + "\n" + L::Str("Scenario_GrandCampaign_Napo_Return") + "\n" +
                                                     sequence->DisplayedAbsoluteYearMonth(104, false));
  EXPECT_EQ(campaign->DisplayedAlignment(N::AU), Of(N::AU)->DisplayedAlignment());
}

TEST_F(GrandCampaignTest, AnOccupiedNationIsDrawnInTheOccupiersColourExceptWhereTheOtherSideHoldsIt) {
  auto grid = GD::map();
  const int vienna = Hex("Vienna");
  const int prague = Hex("Prague");
  grid->GetControl(vienna, S::AntiFrench);
  // Two Austrian cities in different hands, so that the occupation below can be seen both with and
  // against the holder of the city.
  grid->GetControl(prague, S::ProFrench);
  EXPECT_EQ(campaign->DisplayedControllingSide(vienna), S::AntiFrench) << "not occupied";
  // Without an occupier, open country belongs to no side. The same hex is drawn as French once
  // France is the occupier.
  EXPECT_EQ(campaign->DisplayedControllingSide(Of(N::AU)->NonCityHexes().front()), S::None);
  Of(N::AU)->SetOccupyingSide(S::ProFrench);
  EXPECT_EQ(campaign->DisplayedControllingSide(vienna), S::AntiFrench) << "the other side holds the city";
  EXPECT_EQ(campaign->DisplayedControllingSide(prague), S::ProFrench);
  const int countryside = Of(N::AU)->NonCityHexes().front();
  EXPECT_EQ(campaign->DisplayedControllingSide(countryside), S::ProFrench) << "drawn as the occupier's";
  // The occupying side is left as it was, so the return to None shows that neutrality outweighs an
  // occupation still recorded.
  Of(N::AU)->side = S::Neutral;
  EXPECT_EQ(campaign->DisplayedControllingSide(countryside), S::None) << "a neutral shows its own control";
}

}  // namespace
