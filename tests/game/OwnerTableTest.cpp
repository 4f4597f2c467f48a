// The map's owner table against the plain registry scan, after every kind of change that moves an
// owner: territories, conquest and forming, alignment, a nation replaced or loaded, a fresh game.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <new>
#include <optional>
#include <pugixml.hpp>
#include <string>

#include "game/GameData.h"
#include "map/HexGrid.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/ObservedMap.h"
#include "state/SceneViews.h"
#include "support/TestScenario.h"

using namespace test_support;

namespace {

using N = NationType;
using S = SideType;

// Builds every object it is asked for at one address, so that a new object can be told from the
// one before it only by whether that one is still alive. Each must be gone before the next.
template <typename T>
class OneAddress {
 public:
  std::shared_ptr<T> Make() {
    T* made = new (storage_->bytes) T();
    return std::shared_ptr<T>(made, [](T* gone) { gone->~T(); });
  }

 private:
  struct Storage {
    alignas(T) std::byte bytes[sizeof(T)];
  };
  std::unique_ptr<Storage> storage_ = std::make_unique<Storage>();
};

// Hexes no nation in play holds go to `owner`, or to `elsewhere` while the game's map is not of
// `onMap`: the default owner follows the scenario and the game's map.
class DefaultOwnerScenario : public TestScenario {
 public:
  NationType DefaultOwningNation(int) const override {
    auto grid = GD::map();
    return grid && grid->mapType == onMap ? owner : elsewhere;
  }

  NationType owner = N::FR;
  NationType elsewhere = N::FR;
  MapType onMap = MapType::MapEurope;
};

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

  static NationType OwnerType(int hex) { return OwnerType(*GD::map(), hex); }

  static NationType OwnerType(const HexGrid& grid, int hex) {
    auto owner = grid.OwningNation(hex);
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

// The table is kept per scenario: one built where the last one lived and died is not taken for it.
TEST_F(OwnerTableTest, AScenarioMadeWhereTheLastOneLivedGetsItsOwnDefaultOwners) {
  Play(1805);
  Nation::ResetAlignment();
  const int vienna = GD::map()->GetHexFromName("Vienna");
  ASSERT_NE(vienna, -1);
  OneAddress<DefaultOwnerScenario> scenarios;
  auto first = scenarios.Make();
  first->owner = N::FR;
  GD::shared()->scenario = first;
  EXPECT_EQ(OwnerType(vienna), N::FR);
  EXPECT_EQ(OwnerType(vienna), N::FR);

  const std::weak_ptr<Scenario> firstGone = first;
  GD::shared()->scenario = nullptr;
  first.reset();
  ASSERT_TRUE(firstGone.expired());
  auto second = scenarios.Make();
  second->owner = N::AU;
  GD::shared()->scenario = second;
  EXPECT_EQ(OwnerType(vienna), N::AU);
  ExpectTableMatchesScan("a scenario at the address of the last");
  GD::shared()->scenario = nullptr;
}

// Likewise per game map, pinned by a pass or not: a map made where the last one lived and died is
// asked for its own answers.
TEST_F(OwnerTableTest, AGameMapMadeWhereTheLastOneLivedGetsItsOwnDefaultOwners) {
  auto scenario = std::make_shared<DefaultOwnerScenario>();
  scenario->owner = N::FR;
  scenario->elsewhere = N::AU;
  GD::shared()->scenario = scenario;
  Nation::ResetAlignment();
  const std::shared_ptr<HexGrid> asked = GD::map();
  const int vienna = asked->GetHexFromName("Vienna");
  ASSERT_NE(vienna, -1);

  OneAddress<HexGrid> maps;
  auto view = std::make_shared<NullMapView>();
  SceneViews::SetMapView(view);
  for (bool pinned : {false, true}) {
    SCOPED_TRACE(pinned ? "pinned" : "not pinned");
    // Vienna's owner asked `times` times while the map is the game's, pinned or not.
    auto expectOwnerOnMap = [&](HexGrid& map, N expected, int times) {
      std::optional<observed_map::Pin> pin;
      if (pinned) pin.emplace(&map);
      for (int asking = 0; asking < times; ++asking) EXPECT_EQ(OwnerType(*asked, vienna), expected);
    };
    auto first = maps.Make();
    first->mapType = MapType::MapEurope;
    view->SetMap(first);
    expectOwnerOnMap(*first, N::FR, 2);
    const std::weak_ptr<HexGrid> firstGone = first;
    view->SetMap(nullptr);
    first.reset();
    ASSERT_TRUE(firstGone.expired());

    auto second = maps.Make();
    second->mapType = MapType::Undefined;
    view->SetMap(second);
    expectOwnerOnMap(*second, N::AU, 1);
    view->SetMap(nullptr);
  }
  SceneViews::SetMapView({});
  GD::shared()->scenario = nullptr;
}

// The city's owner for a side that controls it, as ControllingSide then OwningNation answer, over
// every city and every kind of control entry, with an empty territory that each check rebuilds.
TEST_F(OwnerTableTest, TheOwnerOfACityControlledByASideIsTheOwnerThePairOfQuestionsFinds) {
  auto scenario = Play(1805);
  auto grid = GD::map();
  const int vienna = grid->GetHexFromName("Vienna");
  const int paris = grid->GetHexFromName("Paris");
  ASSERT_NE(vienna, -1);
  ASSERT_NE(paris, -1);
  auto austria = GD::GetNation(N::AU);
  ASSERT_EQ(austria->side, S::AntiFrench);

  auto expectPairOfQuestions = [&](const std::string& step) {
    SCOPED_TRACE(step);
    std::vector<int> hexes = grid->CityHexes();
    ASSERT_GT(hexes.size(), 100u);
    hexes.push_back(grid->AllOnMapHexes().front());
    for (int hex : hexes) {
      for (SideType side : {S::ProFrench, S::AntiFrench, S::Neutral, S::None}) {
        const Nation* owner = grid->CityOwnerIfControlledBy(hex, side);
        const Nation* expected = grid->ControllingSide(hex) == side ? grid->OwningNation(hex).get() : nullptr;
        ASSERT_EQ(owner, expected) << "hex " << hex << ", " << EnumName(side);
      }
      ASSERT_EQ(grid->Owner(hex), grid->OwningNation(hex).get()) << "hex " << hex;
    }
  };

  expectPairOfQuestions("no control entry");
  EXPECT_EQ(grid->CityOwnerIfControlledBy(vienna, S::AntiFrench), austria.get());
  EXPECT_EQ(grid->CityOwnerIfControlledBy(vienna, S::ProFrench), nullptr);

  grid->GetControl(vienna, S::ProFrench);
  EXPECT_EQ(grid->CityOwnerIfControlledBy(vienna, S::ProFrench), austria.get());
  EXPECT_EQ(grid->CityOwnerIfControlledBy(vienna, S::AntiFrench), nullptr);
  grid->SetIntialControl(S::ProFrench);
  expectPairOfQuestions("a city taken, then every city of a side marked as held at the start");
  EXPECT_EQ(grid->CityOwnerIfControlledBy(paris, S::ProFrench), GD::GetNation(N::FR).get());

  grid->GetControl(vienna, S::AntiFrench);
  ASSERT_TRUE(grid->HasHexBeenRecaptured(vienna));
  EXPECT_EQ(grid->CityOwnerIfControlledBy(vienna, S::AntiFrench), austria.get());
  expectPairOfQuestions("a city recaptured");

  GD::GetNation(N::Po)->SetSide(S::ProFrench);
  expectPairOfQuestions("Poland in play without territory");
  scenario->startYear = 1810;
  expectPairOfQuestions("the Grand Duchy appears");
}

}  // namespace
