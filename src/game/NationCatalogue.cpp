// The nation factory, the shared helpers of the country tables, and the countries without land.
#include "game/GameData.h"
#include "game/NationCatalogueSupport.h"
#include "game/Nations.h"
#include "map/HexGrid.h"
#include "scenario/Scenario.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

// Maps a nation type to its country class and gives the country tables their common tools: hex
// runs, named hexes, leader pools, and questions about sides, cities and events. BuildNation makes
// a fresh object on every call, while the helpers that ask about another nation go through GD and
// see the game's own. The questions have a fallback for when no map, sequence or scenario is set
// up, so territory tables can be built outside a running game.
std::shared_ptr<Nation> Nation::BuildNation(NationType type) {
  using N = NationType;
  switch (type) {
    case N::Undefined:
      return std::make_shared<Nation_Undefined>();
    case N::AU:
      return std::make_shared<Nation_Austria>();
    case N::Ba:
      return std::make_shared<Nation_Bavaria>();
    case N::Br:
      return std::make_shared<Nation_Brunswick>();
    case N::Da:
      return std::make_shared<Nation_Dalmatia>();
    case N::De:
      return std::make_shared<Nation_Denmark>();
    case N::Ei:
      return std::make_shared<Nation_Eire>();
    case N::Ha:
      return std::make_shared<Nation_Hanover>();
    case N::He:
      return std::make_shared<Nation_Hesse>();
    case N::Ho:
      return std::make_shared<Nation_Holland>();
    case N::EN:
      return std::make_shared<Nation_England>();
    case N::FR:
      return std::make_shared<Nation_France>();
    case N::It:
      return std::make_shared<Nation_Italy>();
    case N::Na:
      return std::make_shared<Nation_Naples>();
    case N::Mn:
      return std::make_shared<Nation_Mamelouk>();
    case N::Pm:
      return std::make_shared<Nation_Piedmont>();
    case N::Po:
      return std::make_shared<Nation_Poland>();
    case N::Pt:
      return std::make_shared<Nation_Portugal>();
    case N::PR:
      return std::make_shared<Nation_Prussia>();
    case N::Rc:
      return std::make_shared<Nation_RhineConfederation>();
    case N::RU:
      return std::make_shared<Nation_Russia>();
    case N::Sa:
      return std::make_shared<Nation_Saxony>();
    case N::SP:
      return std::make_shared<Nation_Spain>();
    case N::Sw:
      return std::make_shared<Nation_Sweden>();
    case N::Sz:
      return std::make_shared<Nation_Switzerland>();
    case N::TU:
      return std::make_shared<Nation_Turkey>();
    case N::Us:
      return std::make_shared<Nation_USA>();
    case N::We:
      return std::make_shared<Nation_Westphalia>();
    case N::Wu:
      return std::make_shared<Nation_Wurttemberg>();
    default:
      // Minor, Bd and numbers outside the table have no country of their own.
      return std::make_shared<Nation>();
  }
}

bool Nation::InCatalogue(NationType type) {
  // Building the nation and comparing types keeps the switch above as the single list. A type that
  // falls to the default gets a plain Nation, which does not carry that type, so the answer is
  // false. A new country needs its case there and its own type passed to the Nation constructor.
  return type == NationType::Undefined || BuildNation(type)->nationType() == type;
}

Nation_Undefined::Nation_Undefined() : Nation(NationType::Undefined) {}

Nation_Eire::Nation_Eire() : Nation(NationType::Ei) {}

Nation_USA::Nation_USA() : Nation(NationType::Us) {}

namespace nation_catalogue {

::Territory FromRuns(Runs runs) {
  ::Territory territory;
  for (const NSRange& run : runs) territory.Add(run);
  return territory;
}

void AddRuns(Nation& nation, Runs runs) {
  for (const NSRange& run : runs) nation.AddTerritory(run);
}

int HexNamed(std::string_view name) {
  auto grid = GD::map();
  return grid ? grid->GetHexFromName(name) : -1;
}

void AddNamedHex(Nation& nation, std::string_view name) {
  // A name the map lacks is skipped without notice, so a misspelt city in a country table shows up
  // just as a missing hex.
  if (int hex = HexNamed(name); hex != -1) nation.AddTerritory(hex);
}

std::shared_ptr<const Scenario> Rules() {
  if (auto scenario = GD::scenario()) return scenario;
  // Built once, at the first call without a scenario, and shared by later ones. Callers hold the
  // returned pointer while they ask, which keeps the scenario alive.
  static const auto base = std::make_shared<const Scenario>();
  return base;
}

// This can set off the other country's ResetTerritory, so two countries must not ask for each
// other here. Bavaria, which Austria may ask for, takes Tirol from the static
// Nation_Austria::Tirol() and so closes no circle.
std::vector<int> TerritoryOf(NationType type) { return GD::GetNation(type)->Territory(); }

std::shared_ptr<LandUnitGroup> Leaders(std::initializer_list<LeaderName> names) {
  auto group = std::make_shared<LandUnitGroup>();
  // Every call creates new Leader objects, so two pools built from the same names share no leader.
  for (LeaderName name : names) group->Add(std::make_shared<Leader>(name));
  return group;
}

SideType SideOf(NationType type) { return GD::GetNation(type)->side; }

SideType ActiveSide() {
  auto sequence = GD::GameSequence();
  // With no sequence the answer is None, which matches neither warring side, so the MayForm and
  // MayUnform checks refuse.
  return sequence ? sequence->ActiveSide() : SideType::None;
}

SideType ControllerOf(std::string_view cityName) {
  auto grid = GD::map();
  return grid ? grid->ControllingSide(cityName) : SideType::None;
}

bool EventHeld(const std::string& key) {
  auto scenario = GD::scenario();
  // Being present is what counts; the value stored under the key is not looked at.
  return scenario && scenario->events.contains(key);
}

}  // namespace nation_catalogue
