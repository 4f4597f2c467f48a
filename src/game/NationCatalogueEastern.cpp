// The countries of the north and the east: Russia, Poland and its provinces, Sweden and Denmark.
#include <algorithm>

#include "game/NationCatalogueSupport.h"
#include "game/Nations.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/TerritoryHooks.h"
#include "state/GD.h"
#include "units/LandUnitGroup.h"

using namespace nation_catalogue;
using N = NationType;
using S = SideType;

namespace {
// Builds the northern and eastern territories from tables of hex runs and then adjusts them by the
// scenario's territory rules. Each ResetTerritory starts with the base reset, adds the country's
// own runs, and then adds or removes named pieces such as Lithuania or Finland. The pieces are
// static functions, so a neighbour can subtract exactly what Poland gains without asking Poland's
// current territory. The Polish pieces nest: the duchy lies inside the kingdom, and the kingdom
// inside greater Poland. This helper answers false when no scenario is set up.
bool PolishRisingPlayed() { return GD::scenario() && hooks::Territory(GD::scenario())->PolishRisingPlayed(); }
}  // namespace

// Russia.

Nation_Russia::Nation_Russia() : Nation(N::RU) {
  // A major takes its satellites along in EnterWarOnSide.
  isMajor = true;
  displayOrder = 4;
  counterBackgroundColor = ::Color(0.593f, 0.643f, 0.548f, 1);
  counterForegroundColor = ::Color(1, 1, 1, 1);
}

std::vector<int> Nation_Russia::CapitulationCityHexes() {
  std::vector<int> cities = Nation::CapitulationCityHexes();
  int kiev = HexNamed("Kiev");
  // Kiev is added when the map has it and the base list does not, so it cannot appear twice.
  if (kiev != -1 && std::find(cities.begin(), cities.end(), kiev) == cities.end()) cities.push_back(kiev);
  return cities;
}

std::shared_ptr<LandUnitGroup> Nation_Russia::UnnamedLeadersPool() const {
  return Leaders({LeaderName::Lambda_RU_A, LeaderName::Lambda_RU_B, LeaderName::Lambda_RU_C});
}

void Nation_Russia::ResetTerritory() {
  Nation::ResetTerritory();
  // The table shows Russia at its widest in the west, and the Polish rules below cut it back. Run
  // {4638, 19} covers 4638 to 4656; Lithuania's {4638, 3} takes 4638 to 4640, leaving 4641 to
  // 4656.
  AddRuns(*this, {{2544, 9},  {2644, 8},  {2744, 9},  {2844, 13}, {2944, 14}, {3042, 15}, {3141, 17}, {3240, 17},
                  {3341, 17}, {3441, 16}, {3541, 17}, {3641, 16}, {3742, 16}, {3841, 16}, {3941, 17}, {4040, 17},
                  {4140, 18}, {4238, 19}, {4339, 19}, {4438, 19}, {4539, 19}, {4638, 19}, {4742, 16}, {4841, 16},
                  {4941, 17}, {5041, 17}, {5143, 15}, {5245, 12}, {5347, 1},  {5349, 9}});
  auto rules = Rules();
  if (hooks::Territory(rules)->KingdomOfPoland()) RemoveTerritory(Nation_Poland::KingdomOfPoland().Hexes());
  if (hooks::Territory(rules)->GreaterPoland()) RemoveTerritory(Nation_Poland::GreaterfPoland().Hexes());
  if (!hooks::Territory(rules)->IsFinlandPartofSweden()) AddTerritory(Nation_Sweden::Finland().Hexes());
  // This has to follow the removals, because KingdomOfPoland includes these hexes and would take
  // them out again. They lie just west of the table: 3339 and 3340 come before the run that starts
  // at 3341.
  if (hooks::Territory(rules)->ByalstokController() == N::RU) AddTerritory(Nation_Prussia::Byalstok().Hexes());
}

// Poland.

Nation_Poland::Nation_Poland() : Nation(N::Po) { unformInCaseOfconquest = true; }

void Nation_Poland::Form(NationType conqueror) {
  Nation::Form(conqueror);
  // The base Form does not set a side, so Poland joins here, without a log entry.
  EnterWarOnSide(S::ProFrench, false);
  // The territory is rebuilt on forming so that it follows the rules as they stand at that moment.
  ResetTerritory();
}

std::shared_ptr<LandUnitGroup> Nation_Poland::UnnamedLeadersPool() const {
  // The five leaders below belong to the rising. Without it, or without a scenario, the base pool
  // applies.
  if (!PolishRisingPlayed()) return Nation::UnnamedLeadersPool();
  using L = LeaderName;
  return Leaders({L::Lambda_Po_A, L::Lambda_Po_B, L::Lambda_Po_C, L::Lambda_Po_D, L::Lambda_Po_E});
}

void Nation_Poland::ResetTerritory() {
  Nation::ResetTerritory();
  auto rules = Rules();
  // The three rules are tested separately, but the larger pieces contain the smaller ones, so
  // GreaterPoland alone already brings in the duchy and the kingdom. With none of them set,
  // nothing is added to the base reset.
  if (hooks::Territory(rules)->GrandDuchyOfPoland()) AddTerritory(GrandDuchyOfWarsaw().Hexes());
  if (hooks::Territory(rules)->KingdomOfPoland()) AddTerritory(KingdomOfPoland().Hexes());
  if (hooks::Territory(rules)->GreaterPoland()) AddTerritory(GreaterfPoland().Hexes());
}

::Territory Nation_Poland::WesternGalicia() {
  // These hexes also stand in Austria's table, for example 2936 to 2939 inside its run {2927, 17}.
  // A change here must be matched there.
  return FromRuns({{2936, 4}, {3037, 3}, {3138, 3}, {3237, 3}, {3338, 1}});
}

::Territory Nation_Poland::EasternGalicia() { return FromRuns({{2741, 3}, {2839, 5}, {2940, 4}, {3040, 2}}); }

::Territory Nation_Poland::Lithuania() {
  // Hex 3741 is also part of Byalstok, so the pieces that make up the kingdom are not fully
  // disjoint.
  return FromRuns({{4638, 3},
                   {4539, 3},
                   {4438, 3},
                   {4339, 4},
                   {4238, 6},
                   {4140, 4},
                   {4040, 4},
                   {3941, 3},
                   {3841, 3},
                   {3741, 3},
                   {3641, 2},
                   {3541, 3},
                   {3441, 2},
                   {3341, 3},
                   {3240, 3},
                   {3141, 3},
                   {3042, 1}});
}

::Territory Nation_Poland::Ruthenia() {
  return FromRuns({{4144, 1},
                   {4044, 2},
                   {3944, 2},
                   {3844, 1},
                   {3744, 2},
                   {3643, 4},
                   {3544, 4},
                   {3443, 5},
                   {3344, 4},
                   {3243, 5},
                   {3144, 4},
                   {3043, 4},
                   {2944, 5},
                   {2844, 6},
                   {2744, 6},
                   {2644, 4},
                   {2544, 4}});
}

::Territory Nation_Poland::Livonia() {
  // The eastern pieces follow one another along a row. In the 39 row Lithuania has 3941 to 3943,
  // Ruthenia 3944 and 3945, and Livonia 3946 and 3947, all inside Russia's run {3941, 17}.
  return FromRuns({{4344, 2}, {4244, 3}, {4145, 3}, {4046, 2}, {3946, 2}, {3845, 3}, {3746, 3}, {3647, 1}, {3548, 1}});
}

::Territory Nation_Poland::GrandDuchyOfWarsaw() {
  ::Territory duchy = FromRuns({{3035, 2},
                                {3136, 2},
                                {3234, 3},
                                {3334, 4},
                                {3432, 7},
                                {3532, 8},
                                {3635, 2},
                                {3638, 1},
                                {3739, 2},
                                {3839, 2},
                                {3936, 1}});
  // Austria and Prussia subtract the result of this function, so leaving Western Galicia out here
  // is what keeps it Austrian.
  if (!hooks::Territory(Rules())->IsWesternGaliciaPartOfAustria()) duchy.Add(WesternGalicia().Hexes());
  return duchy;
}

::Territory Nation_Poland::KingdomOfPoland() {
  ::Territory kingdom = GrandDuchyOfWarsaw();
  // Byalstok and Lithuania come with the kingdom unconditionally; the pieces after them each
  // depend on a rule.
  kingdom.Add(Nation_Prussia::Byalstok().Hexes());
  kingdom.Add(Lithuania().Hexes());
  auto rules = Rules();
  if (!hooks::Territory(rules)->IsEasternGaliciaPartOfAustria()) kingdom.Add(EasternGalicia().Hexes());
  if (hooks::Territory(rules)->SilesiaController() == N::Po) kingdom.Add(Nation_Prussia::Silesia().Hexes());
  if (!hooks::Territory(rules)->IsWestPrussiaPartOfPrussia()) kingdom.Add(Nation_Prussia::WestPrussia().Hexes());
  if (PolishRisingPlayed()) kingdom.Add(Ruthenia().Hexes());
  return kingdom;
}

::Territory Nation_Poland::GreaterfPoland() {
  ::Territory greater = KingdomOfPoland();
  // Ruthenia may already be in the kingdom through the rising. It is added here so that greater
  // Poland has it in either case.
  greater.Add(Ruthenia().Hexes());
  greater.Add(Livonia().Hexes());
  return greater;
}

// Sweden and Denmark.

Nation_Sweden::Nation_Sweden() : Nation(N::Sw) {}

// Neutral, unformed and coalition Sweden all answer Russia; ProFrench is the one exception.
NationType Nation_Sweden::DefaultAlignedWith() const { return side == S::ProFrench ? N::FR : N::RU; }

std::shared_ptr<LandUnitGroup> Nation_Sweden::UnnamedLeadersPool() const { return Leaders({LeaderName::Lambda_Sw}); }

void Nation_Sweden::ResetTerritory() {
  Nation::ResetTerritory();
  AddRuns(*this, {{3929, 2},
                  {4130, 2},
                  {4229, 3},
                  {4329, 4},
                  {4428, 5},
                  {4529, 6},
                  {4627, 7},
                  {4727, 7},
                  {4826, 8},
                  {4926, 10},
                  {5027, 2},
                  {5030, 6},
                  {5129, 7},
                  {5230, 6},
                  {5332, 4}});
  // Russia tests the same rule the other way round, so Finland goes to one of the two and not to
  // both.
  if (hooks::Territory(Rules())->IsFinlandPartofSweden()) AddTerritory(Finland().Hexes());
}

::Territory Nation_Sweden::Finland() { return FromRuns({{5336, 11}, {5238, 5}}); }

// The same two hexes as the run {3929, 2} in the table above, so the two must be changed together.
std::vector<int> Nation_Sweden::Pomerania() { return {3929, 3930}; }

Nation_Denmark::Nation_Denmark() : Nation(N::De) {}

void Nation_Denmark::ResetTerritory() {
  Nation::ResetTerritory();
  // A fixed table that no scenario rule alters.
  AddRuns(
      *this,
      {{3823, 1}, {3924, 1}, {4023, 6}, {4124, 5}, {4223, 6}, {4323, 4}, {4328, 1}, {4423, 4}, {4523, 4}, {4623, 3}});
}
