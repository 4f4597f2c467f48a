// The supply model against a plain transcription of its rules, kept here as the reference: over
// seeded random positions on the map of Europe both give the same lists, in the same order.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ai/AIFixture.h"
#include "ai/AISupplyManager.h"
#include "map/HexTerrain.h"
#include "state/Side.h"
#include "units/LandUnitGroup.h"

namespace ai_test {
namespace {

// Two independent computations of supply areas run on the same game state and must end in equal
// vectors, element by element. Build collects sources and force positions, Expand floods outward
// from one source at a time into the shared main and ring lists, and for a computer side it then
// floods again from the ring hexes into a virtual area. Update adds sources to lists that Build
// has already filled, so Build has to come first. The fixture supplies the positions: it resets
// the singleton model around each test, scatters forces from a seed and traces their supply before
// either side is asked. A last test checks a few supplied-step values by hand around two capitals.
bool In(const std::vector<int>& hexes, int hex) { return std::find(hexes.begin(), hexes.end(), hex) != hexes.end(); }

// Removes one occurrence and does nothing when the hex is absent, so callers need not test for it
// first. The remaining elements keep their order, which the comparison depends on.
void EraseFirst(std::vector<int>& hexes, int hex) {
  auto found = std::find(hexes.begin(), hexes.end(), hex);
  if (found != hexes.end()) hexes.erase(found);
}

// The rules read straight: maps and lists searched by walking them, every question asked of the
// game as the rules name it.
struct PlainSupplyModel {
  using Key = std::pair<NationType, int>;
  SideType side = SideType::None;
  // Holds one entry per force with a combat unit of the nation, so a hex can appear twice. An
  // empty list lifts the distance limit in Expand instead of forbidding every hex.
  std::map<NationType, std::vector<int>> forceHexes;
  std::map<NationType, std::vector<int>> sources;
  std::map<NationType, std::vector<int>> main;
  // Hexes on the edge of the main area. They are also listed in main, and a later source that
  // reaches one more cheaply takes it out of here.
  std::map<NationType, std::vector<int>> ring;
  std::map<Key, std::vector<int>> area;
  std::map<Key, std::vector<int>> areaRing;
  // Stays false until the main areas of all nations are built. Update reads it to decide whether
  // new edge hexes are expanded virtually as well.
  bool virtualMaps = false;

  // Sums steps over all matching stacks, so a hex holding just enemies without combat steps does
  // not block. Besieged stacks and those inside a city are passed over.
  bool EnemyOn(int hex) const {
    int steps = 0;
    for (const auto& force : GD::GetForces(false))
      if (force->hexNumber() == hex && force->GetSide() == Side::Opposite(side) && !force->IsBesieged() &&
          !force->inCity)
        steps += force->CombatSteps(false);
    return steps > 0;
  }

  // Depth 0 of the virtual area is the main area itself.
  std::vector<int>* Area(NationType nat, int depth) {
    // Tests with count before indexing, because operator[] would create an empty entry and a
    // nation without an area would then look as if it had one.
    if (depth == 0) return main.count(nat) ? &main[nat] : nullptr;
    return area.count({nat, depth}) ? &area[{nat, depth}] : nullptr;
  }

  // Floods outward from the source by movement cost, adding every hex reached to the main or
  // virtual list and returning the ring hexes this call added and did not take back. Stored costs
  // run from 0 to 3: a step to 3 joins both area and ring, and a step to 4 or more stops. The
  // lists are shared by all sources of a nation, so the order of the calls shapes the result.
  std::vector<int> Expand(int source, NationType nationType, bool virtually, int depth) {
    auto grid = GD::map();
    auto scenario = GD::scenario();
    NationType nat = Nation::MajorNationType(nationType);
    bool computer = GD::IsSidePlayedByComputer(side);
    // An entry here also means the hex has been reached, so lookups use count first; indexing an
    // unreached hex would record it at cost 0.
    std::map<int, int> cost{{source, 0}};
    // Keeps the order in which hexes were first reached. The cost map is sorted by hex number and
    // could not give it back.
    std::vector<int> order{source};
    std::vector<int> frontier{source};
    // Starts with the source and grows with each stack that passes supply on, so a chain of such
    // stacks can carry the area far beyond 3 points from the source.
    std::vector<int> depots{source};
    std::vector<int> result;
    auto probe = std::make_shared<LandForce>(LandUnit::BuildLandUnit(nat, LandUnitType::I));
    probe->SetHexNumber(source);
    // With create false a missing ring yields null instead of an empty entry, which the erasing
    // step below tests for.
    auto ringList = [&](bool create) -> std::vector<int>* {
      if (virtually) {
        Key key{nat, depth};
        if (depth == 0) return create || ring.count(nat) ? &ring[nat] : nullptr;
        return create || areaRing.count(key) ? &areaRing[key] : nullptr;
      }
      return create || ring.count(nat) ? &ring[nat] : nullptr;
    };
    // The ring and the result are checked separately: a hex already in the ring from an earlier
    // source is still reported as an edge of this expansion.
    auto addToRing = [&](int hex) {
      std::vector<int>* list = ringList(true);
      if (!In(*list, hex)) list->push_back(hex);
      if (!In(result, hex)) result.push_back(hex);
    };
    while (!frontier.empty()) {
      std::vector<int> next;
      for (int h : frontier) {
        // Enemy hexes are skipped as neighbours too, so for a computer side this can stop just the
        // source. The source stays in the list, but nothing spreads from it.
        if (computer && EnemyOn(h)) continue;
        // Tested on the hex being left, not on the one entered: supply may reach a hex with
        // neutral units but goes no further.
        if (grid->HexContainsNeutralUnits(h)) continue;
        for (int a : probe->AdjacentLandHexesAsInt(h, true, false)) {
          if (computer && EnemyOn(a)) continue;
          bool allowed = grid->OwningSide(a) != SideType::NotInPlay;
          auto owner = grid->OwningNation(a);
          if (owner && owner->IsNeutral() && owner->nationType() != nat)
            allowed = allowed && scenario->ForceMayTraceSupplyThroughNeutralNation(*probe, owner->nationType());
          // A virtual area must not grow back into shallower ones. At depth 1 this bars hexes of
          // the main area; the source itself is not tested and is listed although it lies there.
          if (virtually && virtualMaps && depth >= 1)
            for (int d = 0; d < depth; ++d)
              if (Area(nat, d) && In(*Area(nat, d), a)) allowed = false;
          // With cost 2 on h, a step of 1 gives 3, so a joins the area and the ring. A step of 2
          // gives 4, so h becomes the edge and a stays out unless it was already reached more
          // cheaply.
          int newCost = cost[h] + HexTerrain::LandMoveCost(h, a);
          bool near = allowed;
          if (near && forceHexes.count(nat) && !forceHexes[nat].empty())
            near = std::any_of(forceHexes[nat].begin(), forceHexes[nat].end(), [&](int forceHex) {
              return grid->AirDistance(forceHex, a) <= AISupplyManager::MAINSOURCE_MAXDISTANCE;
            });
          bool known = cost.count(a) > 0;
          // The branch order matters: a step of 4 or more marks h as edge even when a is too far
          // away or not allowed, while a cheaper step to such a hex is dropped without a mark.
          if (near && newCost == 3) {
            if (!(known && cost[a] < 3)) addToRing(a);
          } else if (newCost >= 4) {
            if (!known || !(cost[a] < newCost)) {
              addToRing(h);
              continue;
            }
            if (!near) continue;
          } else if (!near) {
            continue;
          }
          for (const auto& force : GD::GetForces(false)) {
            if (force->hexNumber() != a || !force->supplyPath.count(nat)) continue;
            const auto& path = force->supplyPath.at(nat);
            bool throughDepot = std::any_of(depots.begin(), depots.end(), [&](int depot) { return In(path, depot); });
            // A stack that cannot move by land and draws its supply through a known depot becomes
            // a depot itself. A hex reached at cost 3 then restarts at 0, so the area runs on from
            // there.
            if (!path.empty() && throughDepot && !force->MayLandMove(true)) {
              depots.push_back(a);
              newCost = 0;
              break;
            }
          }
          if (!cost.count(a) || newCost < cost[a]) {
            if (!cost.count(a)) order.push_back(a);
            cost[a] = newCost;
            next.push_back(a);
            std::vector<int>* list = ringList(false);
            // A hex now reached at 2 or less is no longer an edge. This also undoes the ring entry
            // made a moment ago when a depot turned a cost of 3 into 0.
            if (newCost <= 2 && list && In(*list, a)) {
              EraseFirst(*list, a);
              EraseFirst(result, a);
            }
          }
          // Drops h if an earlier hex of this round queued it again. Its cost is read afresh for
          // each neighbour, so the current pass already uses the lower value.
          EraseFirst(next, h);
        }
      }
      frontier = next;
    }
    for (int hex : order) {
      std::vector<int>& list = virtually ? area[{nat, depth}] : main[nat];
      if (!In(list, hex)) list.push_back(hex);
    }
    return result;
  }

  // A human side gets just the nations on that side, any other side gets all major ones. Main
  // areas are finished for every nation before virtual expansion starts, since that one excludes
  // them.
  void Build(SideType forSide) {
    side = forSide;
    sources.clear();
    forceHexes.clear();
    bool human = GD::IsSidePlayedByHuman(side);
    std::vector<NationType> nations;
    for (NationType n : Nation::ActionMajorNationsTypes())
      if (!human || GD::GetNation(n)->side == side) nations.push_back(n);
    for (NationType n : nations) {
      // Creates the entry even for a nation without combat units.
      forceHexes[n];
      for (const auto& force : GD::GetForces(false))
        for (const auto& unit : force->GetLandUnits())
          if (unit->IsCombat() && unit->nationType() == n) {
            forceHexes[n].push_back(force->hexNumber());
            break;
          }
      sources[n] = GD::scenario()->MainSupplySources(n, AISupplyManager::MAINSOURCE_MAXDISTANCE);
    }
    main.clear();
    ring.clear();
    for (NationType n : nations) {
      main[n];
      ring[n];
      for (int source : sources[n]) Expand(source, n, false, 0);
    }
    if (!GD::IsSidePlayedByComputer(side)) return;
    area.clear();
    areaRing.clear();
    virtualMaps = true;
    for (NationType n : Nation::ActionMajorNationsTypes()) {
      area[{n, 1}];
      areaRing[{n, 1}];
      // A copy of the finished main ring, whose hexes serve as sources at depth 1.
      std::vector<int> edge = ring.count(n) ? ring[n] : std::vector<int>();
      for (int hex : edge) Expand(hex, n, true, 1);
    }
  }

  // Clears nothing, so new hexes go to the end of the existing lists. All new sources are expanded
  // before the virtual pass, which therefore sees the enlarged main area.
  void Update(NationType nationType, const std::vector<int>& newSources) {
    NationType nat = Nation::MajorNationType(nationType);
    std::vector<int> edge;
    for (int source : newSources) {
      std::vector<int> added = Expand(source, nat, false, 0);
      edge.insert(edge.end(), added.begin(), added.end());
    }
    if (!virtualMaps) return;
    for (int hex : edge) Expand(hex, nat, true, 1);
  }
};

// Neutral territory that supply may enter and cross or not.
class NeutralScenario : public AIScenario {
 public:
  bool ForceMayEnterNeutralNation(const LandForce&, NationType) const override { return open; }
  bool ForceMayTraceSupplyThroughNeutralNation(const LandForce&, NationType) const override { return open; }
  bool open = false;
};

class AISupplyOracleTest : public AITest {
 protected:
  void SetUp() override {
    AITest::SetUp();
    neutral = std::make_shared<NeutralScenario>();
    neutral->gameType = GameType::SoloAI;
    neutral->aiSide = SideType::AntiFrench;
    neutral->endYear = 1806;
    neutral->endMonth = 12;
    scenario = neutral;
    GameData::Instance()->scenario = neutral;
    GD::GetNation(NationType::FR)->counterBackgroundColor = {0, 0, 1, 1};
    GD::GetNation(NationType::AU)->counterBackgroundColor = {1, 1, 0, 1};
    // A neutral country on the border between the two.
    auto swiss = GD::GetNation(NationType::Sz);
    swiss->side = SideType::Neutral;
    for (int hex : GD::map()->AllOnMapHexes())
      if (GD::map()->AirDistance(Hex("Lyon"), hex) >= 3 && GD::map()->AirDistance(Hex("Lyon"), hex) <= 5 &&
          HexGrid::ColumnFromHex(hex) > HexGrid::ColumnFromHex(Hex("Lyon")))
        swissHexes.push_back(hex);
    // Taken from both neighbours before being given to the third nation, so that no hex is left
    // with two owners.
    for (auto type : {NationType::FR, NationType::AU}) GD::GetNation(type)->RemoveTerritory(swissHexes);
    swiss->AddTerritory(swissHexes);
    AISupplyManagerSingleton::Instance().Reset();
  }
  void TearDown() override {
    AISupplyManagerSingleton::Instance().Reset();
    AITest::TearDown();
  }

  // Forces of both sides on random land hexes near the nations' cities, their supply traced.
  void Scatter(unsigned seed) {
    GD::RemoveAllForcesAndTheirUnits();
    // The standard fixes the output of mt19937, and the draws use a plain modulo instead of a
    // library distribution, whose results may differ between implementations.
    std::mt19937 random(seed);
    const std::vector<int>& land = GD::map()->AllOnMapHexes();
    std::vector<int> centres{Hex("Paris"), Hex("Lyon"), Hex("Vienna"), Hex("Munich"), Hex("Prague")};
    for (int i = 0; i < 60; ++i) {
      int centre = centres[random() % centres.size()];
      std::vector<int> near;
      for (int hex : land)
        if (GD::map()->AirDistance(centre, hex) <= 8) near.push_back(hex);
      int hex = near[random() % near.size()];
      // Columns below 29 get French stacks and the rest Austrian ones, but one draw in five swaps
      // them, so both sides also stand behind each other's lines.
      NationType nation = HexGrid::ColumnFromHex(hex) < 29 ? NationType::FR : NationType::AU;
      if (random() % 5 == 0) nation = nation == NationType::FR ? NationType::AU : NationType::FR;
      std::vector<LandUnitType> units(1 + random() % 3, LandUnitType::I);
      if (random() % 4 == 0) units.push_back(LandUnitType::C);
      Place(hex, nation, units);
    }
    for (int i = 0; i < 2; ++i) Place(swissHexes[random() % swissHexes.size()], NationType::Sz, {LandUnitType::I});
    // Even seeds open neutral territory and odd seeds close it, so both rules are exercised.
    neutral->open = seed % 2 == 0;
    // The trace comes last because Expand reads the supply paths it leaves. It needs the final
    // positions and the neutral rule, with no sources cached from the previous seed.
    LandForce::ResetLimitedSupplySourceCache();
    LandForce::GlobalSupplyCheck();
  }

  std::shared_ptr<NeutralScenario> neutral;
  std::vector<int> swissHexes;

  static void ExpectSame(const PlainSupplyModel& plain, const std::string& label) {
    const auto& model = AISupplyManagerSingleton::Instance();
    for (const auto& [nation, list] : plain.main) {
      // The assertion leaves this helper before at() could throw on a missing nation. It ends the
      // helper alone; the calling test goes on.
      ASSERT_TRUE(model.mainSuppliedHexesPerNationType.count(nation)) << label;
      EXPECT_EQ(*model.mainSuppliedHexesPerNationType.at(nation), list) << label << " main " << EnumName(nation);
      EXPECT_EQ(*model.mainSuppliedHexesPerNationType_OuterRing.at(nation), plain.ring.at(nation))
          << label << " ring " << EnumName(nation);
    }
    // Catches nations the model lists beyond the reference, which the loop above cannot notice.
    EXPECT_EQ(model.mainSuppliedHexesPerNationType.size(), plain.main.size()) << label;
    // Empty for a side the computer does not play, so virtual lists are then not compared.
    for (const auto& [key, list] : plain.area) {
      ASSERT_TRUE(model.virtualSuppliedHexesPerNationType.count(key)) << label;
      EXPECT_EQ(*model.virtualSuppliedHexesPerNationType.at(key), list) << label << " depth 1 " << EnumName(key.first);
      EXPECT_EQ(*model.virtualSuppliedHexesPerNationType_OuterRing.at(key), plain.areaRing.at(key))
          << label << " depth-1 ring " << EnumName(key.first);
    }
  }
};

TEST_F(AISupplyOracleTest, TheModelGivesThePlainRulesListsInTheirOrder) {
  int compared = 0;
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    Scatter(seed);
    for (SideType side : {SideType::AntiFrench, SideType::ProFrench}) {
      std::string label = "seed " + std::to_string(seed) + " " + EnumName(side);
      PlainSupplyModel plain;
      plain.Build(side);
      AISupplyManager::InitSupplySources(side);
      ExpectSame(plain, label);
      // Two empty lists would also be equal, so the total size is checked at the end to show that
      // the comparisons had content.
      for (const auto& [nation, list] : plain.main) compared += int(list.size());

      // A force's hex as a new source, as a stack ending its move fully supplied adds it.
      auto forces = GD::GetForces(false);
      int newSource = forces[int(seed) % forces.Count()]->hexNumber();
      // Continues from the state Build left, as the model continues from its own, so the second
      // comparison also covers where added hexes are inserted.
      plain.Update(NationType::FR, {newSource});
      AISupplyManager::UpdateSupplySources(NationType::FR, {newSource});
      ExpectSame(plain, label + " after a new source");
    }
  }
  EXPECT_GT(compared, 500) << "the positions supply a real area";
}

TEST_F(AISupplyOracleTest, OnTheMapOfEuropeEachNationIsSuppliedAroundItsOwnCapital) {
  GD::RemoveAllForcesAndTheirUnits();
  const int paris = Hex("Paris");
  const int vienna = Hex("Vienna");
  Place(paris, NationType::FR, {LandUnitType::I, LandUnitType::I});
  Place(vienna, NationType::AU, {LandUnitType::I, LandUnitType::I});
  AISupplyManager::InitSupplySources(SideType::AntiFrench);
  struct Case {
    int hex;
    NationType nation;
    int supplyUnits;
    int supplied;
  };
  // The units are a loose group, not a placed force. French infantry at Vienna gets 0 without a
  // supply unit and 1 with one, because a single supply unit feeds one of the two.
  for (const Case& c :
       {Case{paris, NationType::FR, 0, 2}, Case{paris, NationType::AU, 0, 0}, Case{vienna, NationType::AU, 0, 2},
        Case{vienna, NationType::FR, 0, 0}, Case{vienna, NationType::FR, 1, 1}}) {
    LandUnitGroup units;
    units.Add(LandUnit::BuildLandUnit(c.nation, LandUnitType::I));
    units.Add(LandUnit::BuildLandUnit(c.nation, LandUnitType::I));
    for (int i = 0; i < c.supplyUnits; ++i) units.Add(LandUnit::BuildLandUnit(c.nation, LandUnitType::Supply));
    EXPECT_EQ(AISupplyManager::SuppliedCombatSteps(units, c.hex, false), c.supplied)
        << GD::map()->GetNameAtHex(c.hex) << " " << EnumName(c.nation) << " " << c.supplyUnits;
  }
  EXPECT_FALSE(AISupplyManager::DirectSupplyingHexes(vienna, NationType::AU)->empty());
  EXPECT_TRUE(AISupplyManager::DirectSupplyingHexes(vienna, NationType::Ba)->empty()) << "a minor nation's key";
  // Paris still supplies its two French units above: a source is listed even under an enemy stack,
  // but no expansion leaves it.
  EXPECT_TRUE(AISupplyManager::DirectSupplyingHexes(paris, NationType::FR)->empty())
      << "the computer's enemy stands there: nothing feeds it";
}

}  // namespace
}  // namespace ai_test
