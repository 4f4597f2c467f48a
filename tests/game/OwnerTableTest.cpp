// The map's owner table against the plain registry scan, after every kind of change that moves an
// owner: territories, conquest and forming, alignment, a nation replaced or loaded, a fresh game.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>

#include "game/GameData.h"
#include "map/HexGrid.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "support/TestScenario.h"

using namespace test_support;

namespace {

using N = NationType;
using S = SideType;

class OwnerTableTest : public GameStateTest {
 protected:
  std::shared_ptr<TestScenario> Play(int startYear) {
    auto scenario = std::make_shared<TestScenario>();
    scenario->startYear = startYear;
    GD::shared()->scenario = scenario;
    Nation::ResetAlignmentAsOnMap();
    return scenario;
  }

  // Every hex of the map, the table asked first so that a stale entry shows; reports the first
  // few hexes that differ.
  static void ExpectTableMatchesScan(const std::string& step) {
    SCOPED_TRACE(step);
    auto grid = GD::map();
    ASSERT_NE(grid, nullptr);
    const std::vector<int> hexes = grid->AllOnMapHexes();
    ASSERT_GT(hexes.size(), 1000u);
    int mismatches = 0;
    for (int hex : hexes) {
      auto tabled = grid->OwningNation(hex);
      auto scanned = grid->OwningNationByScan(hex);
      if (tabled == scanned) continue;
      if (++mismatches <= 5)
        ADD_FAILURE() << "hex " << hex << ": table " << (tabled ? EnumName(tabled->nationType()) : "none") << ", scan "
                      << (scanned ? EnumName(scanned->nationType()) : "none");
    }
    EXPECT_EQ(mismatches, 0);
  }

  static NationType OwnerType(int hex) {
    auto owner = GD::map()->OwningNation(hex);
    return owner ? owner->nationType() : N::Undefined;
  }
};

TEST_F(OwnerTableTest, TheTableFollowsEveryChangeOfTerritoryAlignmentRegistryAndGame) {
  auto scenario = Play(1805);
  auto grid = GD::map();
  ExpectTableMatchesScan("alignment as on the map");
  const int vienna = grid->GetHexFromName("Vienna");
  const int cassel = grid->GetHexFromName("Cassel");
  ASSERT_NE(vienna, -1);
  ASSERT_NE(cassel, -1);
  ASSERT_EQ(OwnerType(vienna), N::AU);

  auto france = GD::GetNation(N::FR);
  auto austria = GD::GetNation(N::AU);
  austria->RemoveTerritory(vienna);
  france->AddTerritory(vienna);
  EXPECT_EQ(OwnerType(vienna), N::FR);
  ExpectTableMatchesScan("a hex changes hands");

  france->RemoveTerritory(vienna);
  ExpectTableMatchesScan("a hex removed");
  austria->ResetTerritory();
  EXPECT_EQ(OwnerType(vienna), N::AU);
  ExpectTableMatchesScan("a territory reset");

  // Conquest and forming: Hesse dissolved, Westphalia created over Cassel.
  auto hesse = GD::GetNation(N::He);
  auto westphalia = GD::GetNation(N::We);
  hesse->EnterWarOnSide(S::AntiFrench, false);
  ExpectTableMatchesScan("Hesse at war");
  hesse->Unform(N::FR);
  ExpectTableMatchesScan("Hesse unformed");
  westphalia->Form(N::FR);
  westphalia->SetSide(S::ProFrench);
  EXPECT_EQ(OwnerType(cassel), N::We);
  ExpectTableMatchesScan("Westphalia formed");
  westphalia->Unform(N::AU);
  ExpectTableMatchesScan("Westphalia unformed");

  // Alignment, through the calls and by direct assignment as the loader does.
  auto prussia = GD::GetNation(N::PR);
  prussia->EnterWarOnSide(S::AntiFrench, false);
  ExpectTableMatchesScan("Prussia at war");
  prussia->RemoveFromPlay();
  ExpectTableMatchesScan("Prussia out of play");
  prussia->side = S::Neutral;
  ExpectTableMatchesScan("Prussia set neutral");
  austria->hexes.clear();
  ExpectTableMatchesScan("Austria's territory cleared in place");
  Nation::ResetAlignment();
  ExpectTableMatchesScan("every nation out of play");
  Nation::ResetAlignmentAsOnMap();
  ExpectTableMatchesScan("alignment as on the map again");

  // An empty territory is rebuilt per look-up, so a rule that fills it shows at once.
  auto poland = GD::GetNation(N::Po);
  poland->SetSide(S::ProFrench);
  ExpectTableMatchesScan("Poland in play without territory");
  scenario->startYear = 1810;
  ExpectTableMatchesScan("the Grand Duchy appears");

  // A nation replaced in the registry, then the registry loaded from its own save.
  auto replacement = Nation::BuildNation(N::AU);
  replacement->SetSide(S::Neutral);
  GD::shared()->SetNation(replacement);
  ExpectTableMatchesScan("Austria replaced");
  const std::string saved = GD::shared()->GetNationsXML();
  france->SetSide(S::NotInPlay);
  ExpectTableMatchesScan("France out of play before the load");
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(saved.c_str()));
  GD::shared()->ParseNation(document.document_element());
  ExpectTableMatchesScan("nations loaded");

  // A fresh game: a new registry, another scenario.
  GD::Clear();
  Play(1812);
  ExpectTableMatchesScan("a fresh game");
  GD::shared()->scenario = nullptr;
  ExpectTableMatchesScan("no scenario");
}

}  // namespace
