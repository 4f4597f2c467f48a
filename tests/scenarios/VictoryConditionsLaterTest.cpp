// The victory conditions of the later-war scenarios judged on the map of Europe: Wagram, the
// Peninsular War with Gibraltar, Germany in 1806 and 1813, Russia, and Paris in 1814 and 1815.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "forces/LandForceGroup.h"
#include "infra/Constants.h"
#include "scenarios/VictoryFixture.h"
#include "scenarios/later/NapoleonApogee.h"
#include "scenarios/later/NapoleonAtBay.h"
#include "scenarios/later/PeninsulaWar.h"
#include "scenarios/later/StruggleOfNations.h"
#include "scenarios/later/TheCampaignInRussia.h"
#include "scenarios/later/Wagram.h"
#include "scenarios/later/Waterloo.h"

namespace {

using victory_test::VictoryTest;
using C = Constants;
using T = VictoryConditionType;
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;

// The city hexes of a map area, each once, in the map's order.
std::vector<int> CitiesOfArea(int area) {
  // Reads the map of the game in play, so a scenario must have been started before the call.
  std::vector<int> cities;
  for (int hex : GD::map()->GetMapAreaHexes(area))
    if (GD::map()->HasCity(hex) && std::find(cities.begin(), cities.end(), hex) == cities.end()) cities.push_back(hex);
  return cities;
}

// All three cities are held and France wins, until a French garrison is shut in at Lisbon. The
// condition therefore looks at French forces across the map and not just at its own cities.
TEST_F(VictoryTest, WagramFailsOnABesiegedFrenchForceFarFromItsCities) {
  Play<Wagram>();
  for (std::string_view place : {C::City_Vienna, C::City_Prague, C::City_Cassel}) Control(place, PFR);
  EndTheGame();
  EXPECT_EQ(GD::scenario()->VictoriusSide(), PFR);
  ShutIn(C::City_Lisbon, NationType::FR, NationType::EN);
  EXPECT_EQ(GD::scenario()->VictoriusSide(), AFR) << "besieged in Lisbon";
  EXPECT_EQ(Holding(), std::vector<T>{T::DenyProFrenchVictory});
}

TEST_F(VictoryTest, WagramFailsWhenTheCoalitionHoldsOneOfTheThreeCities) {
  Play<Wagram>();
  // Each round gives one city to the coalition and makes the other two neutral, so a failure can
  // be laid to that single city.
  for (std::string_view held : {C::City_Vienna, C::City_Prague, C::City_Cassel}) {
    for (std::string_view place : {C::City_Vienna, C::City_Prague, C::City_Cassel})
      Control(place, place == held ? AFR : SideType::Neutral);
    // The condition is built and asked directly, so the calendar and the scenario's other
    // conditions play no part in the answer.
    EXPECT_FALSE(VictoryCondition::BuildCondition(T::Wagram_PFR)->CanBeFulfilled()) << held;
  }
  // The last round left Cassel with the coalition and the other two neutral, so this one call
  // makes all three neutral.
  Control(C::City_Cassel, SideType::Neutral);
  EXPECT_TRUE(VictoryCondition::BuildCondition(T::Wagram_PFR)->CanBeFulfilled()) << "held by neither side";
}

// Spain and Portugal fight for the coalition; every Iberian city starts empty.
class PeninsulaVictoryTest : public VictoryTest {
 protected:
  void SetUp() override {
    VictoryTest::SetUp();
    Play<PeninsulaWar>();
    // The conditions are read from the forces each case places: the set-up's armies leave.
    LandForceGroup placed = GD::GetForces(false);
    // The loop walks a group held in a named variable, which keeps it alive until the last force
    // is gone.
    for (const auto& force : placed.ToList()) GD::RemoveForceFromPlay(force);
    OnSide(AFR, {NationType::Pt});
    // Bayonne is in this list, so a loop that gives the whole of Iberia to one side takes Bayonne
    // with it. The cases below set Bayonne again after such a loop.
    iberia = CitiesOfArea(1);
    gibraltar = Hex(C::City_Gibraltar);
    // A fatal failure in SetUp keeps the test body from running, so no case is judged on a map
    // where Gibraltar or Bayonne lies outside the area.
    ASSERT_NE(std::find(iberia.begin(), iberia.end(), gibraltar), iberia.end());
    ASSERT_NE(std::find(iberia.begin(), iberia.end(), Hex(C::City_Bayonne)), iberia.end());
  }
  // A French garrison in every Iberian city but Gibraltar.
  void GarrisonIberia() {
    for (int hex : iberia)
      if (hex != gibraltar) Place(hex, NationType::FR, 1);
  }
  std::vector<int> iberia;
  // Stays -1 until SetUp has a map on which to look the name up.
  int gibraltar = -1;
};

// One French step per city is enough. English troops in Gibraltar change nothing, but a Spanish
// step inside Madrid breaks the condition even though the French step is still on that hex.
TEST_F(PeninsulaVictoryTest, FranceWinsAtOnceWithStepsInEveryIberianCityButGibraltar) {
  GarrisonIberia();
  EXPECT_TRUE(Holds(T::PeninsulaWar_AutoPFR));
  Place(C::City_Gibraltar, NationType::EN, 3, {.inCity = true});
  EXPECT_TRUE(Holds(T::PeninsulaWar_AutoPFR)) << "Gibraltar never matters to it";
  Place(C::City_Madrid, NationType::SP, 1, {.inCity = true});
  EXPECT_FALSE(Holds(T::PeninsulaWar_AutoPFR)) << "a Spanish force inside Madrid";
}

// Gibraltar is treated differently for the two sides: France may ignore it, yet a single French
// step there denies the coalition its victory.
TEST_F(PeninsulaVictoryTest, TheCoalitionWinsAtOnceOnTheFrontierWithNoFrenchStepInIberiaNotEvenInGibraltar) {
  for (std::string_view place : {C::City_Bayonne, C::City_Toulouse}) {
    Control(place, AFR);
    Place(place, NationType::EN, 2);
  }
  EXPECT_TRUE(Holds(T::PeninsulaWar_AutoAFR));
  Place(C::City_Gibraltar, NationType::FR, 1);
  EXPECT_FALSE(Holds(T::PeninsulaWar_AutoAFR));
}

// Control and two English steps are present in both places, as in the case above that holds; what
// differs is that the army in Toulouse is shut in.
TEST_F(PeninsulaVictoryTest, TheCoalitionsFrontierArmiesMustNotBeBesieged) {
  Control(C::City_Bayonne, AFR);
  Control(C::City_Toulouse, AFR);
  Place(C::City_Bayonne, NationType::EN, 2);
  ShutIn(C::City_Toulouse, NationType::EN, NationType::FR);
  EXPECT_FALSE(Holds(T::PeninsulaWar_AutoAFR));
}

// Bayonne lies in Iberia's map area itself: held with no besieger there, it is the Iberian city too.
TEST_F(PeninsulaVictoryTest, FranceWinsAtTheEndWithFreeFrontierGarrisonsAndFailsAsSoonAsOneIsBesieged) {
  EndTheGame();
  // Must come before Bayonne is given back, because the loop covers Bayonne too.
  for (int hex : iberia) Control(hex, AFR);
  Control(C::City_Bayonne, PFR);
  Place(C::City_Bayonne, NationType::FR, 2, {.inCity = true});
  // The siege value is already 1, but with no enemy on the hex the garrison counts as free. The
  // English force placed later is what makes it besieged.
  Place(C::City_Toulouse, NationType::FR, 2, {.inCity = true, .siegeValue = 1});
  EXPECT_EQ(GD::scenario()->VictoriusSide(), PFR);
  EXPECT_EQ(Holding(), std::vector<T>{T::PeninsulaWar_PFR});
  Place(C::City_Toulouse, NationType::EN, 2, {.supplied = true});
  EXPECT_EQ(GD::scenario()->VictoriusSide(), SideType::None) << "the Toulouse garrison is besieged";
  EXPECT_EQ(Holding(), std::vector<T>{T::Draw});
}

// Bayonne could serve as the Iberian city, but the Spanish besieger on its hex rules that out even
// with a siege value of 0. Holding Gibraltar does not fill the gap, and holding Madrid does.
TEST_F(PeninsulaVictoryTest, FranceNeedsAnIberianCityFreeOfBesiegersAndGibraltarIsNotOne) {
  EndTheGame();
  for (int hex : iberia) Control(hex, AFR);
  Control(C::City_Bayonne, PFR);
  // The garrison is shut in by a besieger, but the siege has not begun.
  Place(C::City_Bayonne, NationType::FR, 2, {.inCity = true});
  Place(C::City_Bayonne, NationType::SP, 2, {.supplied = true});
  EXPECT_FALSE(Holds(T::PeninsulaWar_PFR));
  Control(C::City_Gibraltar, PFR);
  EXPECT_FALSE(Holds(T::PeninsulaWar_PFR));
  Control(C::City_Madrid, PFR);
  EXPECT_TRUE(Holds(T::PeninsulaWar_PFR));
}

// The scenario's rules on a map without its orders of battle: the test stands its own forces.
class ApogeeWithoutArmies : public NapoleonApogee {
 public:
  // Left empty so that no Prussian or other army is on the map to decide the condition before the
  // test places one.
  void SetUp(SideType) override {}
};

// France wins by default while no allied step counts. Prussians shut in at Berlin and free at
// Stettin both fail to count, and two free steps in Magdeburg turn the result without needing
// supply.
TEST_F(VictoryTest, NapoleonsApogeeIsDeniedByAlliedStepsFreeOnAGermanMajorCityOrCapital) {
  Play<ApogeeWithoutArmies>();
  OnSide(AFR, {NationType::Sa, NationType::Ha});
  EndTheGame();
  EXPECT_EQ(GD::scenario()->VictoriusSide(), PFR);
  ShutIn(C::City_Berlin, NationType::PR, NationType::FR);
  EXPECT_EQ(GD::scenario()->VictoriusSide(), PFR) << "shut in Berlin";
  Place(C::City_Stettin, NationType::PR, 2);
  EXPECT_EQ(GD::scenario()->VictoriusSide(), PFR) << "Stettin is no major city";
  Place(C::City_Magdeburg, NationType::PR, 2);
  EXPECT_EQ(GD::scenario()->VictoriusSide(), AFR);
  EXPECT_EQ(Holding(), std::vector<T>{T::NapoleonApogee_AFR});
}

// One free French step in Vitebsk ends the Russian victory but does not win for France, so the
// game becomes a draw.
TEST_F(VictoryTest, RussiaIsSavedWhileNoFrenchStepStandsFreeOnARussianCity) {
  Play<TheCampaignInRussia>();
  EndTheGame();
  EXPECT_EQ(Holding(), std::vector<T>{T::Russia_AFR});
  ShutIn(C::City_Riga, NationType::FR, NationType::RU);
  EXPECT_TRUE(Holds(T::Russia_AFR)) << "shut in Riga";
  Place(C::City_Vitebsk, NationType::FR, 1);
  EXPECT_FALSE(Holds(T::Russia_AFR));
  EXPECT_EQ(GD::scenario()->VictoriusSide(), SideType::None);
  EXPECT_EQ(Holding(), std::vector<T>{T::Draw});
}

TEST_F(VictoryTest, FranceWinsInRussiaWithWarsawSmolenskAndOneCapitalHeldAndNoneOfThemShutIn) {
  Play<TheCampaignInRussia>();
  EndTheGame();
  // This step denies the Russian condition, as the test above shows, so the winner below rests on
  // the French one.
  Place(C::City_Vitebsk, NationType::FR, 1);
  for (std::string_view place : {C::City_Warsaw, C::City_Smolensk, C::City_StPetersburg}) Control(place, PFR);
  Control(C::City_Moscow, AFR);
  EXPECT_EQ(GD::scenario()->VictoriusSide(), PFR);
  ShutIn(C::City_StPetersburg, NationType::FR, NationType::RU);
  EXPECT_FALSE(Holds(T::Russia_PFR)) << "shut in St. Petersburg";
  // Moscow takes the place of the besieged St. Petersburg, since either capital will do. Smolensk
  // has no such substitute, so shutting it in makes the condition fail.
  Control(C::City_Moscow, PFR);
  EXPECT_TRUE(Holds(T::Russia_PFR));
  ShutIn(C::City_Smolensk, NationType::FR, NationType::RU);
  EXPECT_FALSE(Holds(T::Russia_PFR));
}

TEST_F(VictoryTest, TheStruggleOfNationsIsWonOnACentralMajorCityHeldWithoutBesiegers) {
  Play<StruggleOfNations>();
  OnSide(AFR, {NationType::Sa});
  std::vector<int> majorCities;
  // Gives each city of the area to the coalition while gathering the major ones, so the cities
  // handed to France afterwards are its only ones there.
  for (int hex : CitiesOfArea(3)) {
    if (GD::map()->HexHasTerrain(hex, TerrainType::MajorCity)) majorCities.push_back(hex);
    Control(hex, AFR);
  }
  ASSERT_NE(std::find(majorCities.begin(), majorCities.end(), Hex(C::City_Dresden)), majorCities.end());
  EndTheGame();
  Control(C::City_Berlin, PFR);
  EXPECT_EQ(GD::scenario()->VictoriusSide(), AFR) << "a capital is not a major city here";
  Control(C::City_Dresden, PFR);
  EXPECT_EQ(GD::scenario()->VictoriusSide(), PFR);
  ShutIn(C::City_Dresden, NationType::FR, NationType::PR);
  EXPECT_EQ(GD::scenario()->VictoriusSide(), AFR) << "Dresden besieged";
  // Dresden is still besieged, so the win now comes from Leipzig: one major city free of besiegers
  // is enough.
  Control(C::City_Leipzig, PFR);
  EXPECT_EQ(GD::scenario()->VictoriusSide(), PFR);
}

// The two scenarios share the rule but not the moment. Waterloo's condition holds during play,
// while that of NapoleonAtBay waits for the end of the game even with the same supplied force in
// Paris.
TEST_F(VictoryTest, ParisFallsToASuppliedAlliedArmyWithNoLiveFrenchStepLeftThere) {
  Play<Waterloo>();
  // Napoleon's army and Davout leave the Paris of the set-up.
  const auto inParis = LandForce::ForcesInHex(Hex(C::City_Paris));
  for (const auto& force : inParis.ToList()) GD::RemoveForceFromPlay(force);
  Place(C::City_Paris, NationType::EN, 2);
  EXPECT_FALSE(Holds(T::Waterloo_AFR)) << "out of supply";
  Place(C::City_Paris, NationType::PR, 1, {.supplied = true});
  EXPECT_TRUE(Holds(T::Waterloo_AFR)) << "at once";
  auto french = Place(C::City_Paris, NationType::FR, 1);
  EXPECT_FALSE(Holds(T::Waterloo_AFR));
  // The force has a single unit, so destroying it leaves no live step, though the force itself is
  // not taken out of play.
  french->GetLandUnits().front()->DestroyWithoutRecordingLoss(true);
  EXPECT_TRUE(Holds(T::Waterloo_AFR)) << "only destroyed French steps";

  Play<NapoleonAtBay>();
  // Napoleon's army of the set-up leaves Paris.
  const auto army = LandForce::ForcesInHex(Hex(C::City_Paris));
  for (const auto& force : army.ToList()) GD::RemoveForceFromPlay(force);
  Place(C::City_Paris, NationType::PR, 1, {.supplied = true});
  EXPECT_FALSE(Holds(T::NapoleonAtBay_AFR)) << "judged at the end";
  EndTheGame();
  EXPECT_EQ(GD::scenario()->VictoriusSide(), AFR);
  EXPECT_EQ(Holding(), std::vector<T>{T::NapoleonAtBay_AFR});
}

}  // namespace
