// The campaign of Valmy: alignment, set-up, monthly schedule, production and arrival cities.
#include "scenarios/early/LaMarseillaise.h"

#include <cmath>

#include "infra/Constants.h"
#include "map/HexGrid.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "scenarios/early/EarlySetUp.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/LandUnit.h"

namespace {

using C = Constants;
using early_setup::BuildGroup;
using early_setup::Names;
using early_setup::PlaceForce;
using L_ = LeaderName;
using U = LandUnitType;
constexpr NationType FR = NationType::FR;
constexpr NationType AU = NationType::AU;
constexpr NationType PR = NationType::PR;

}  // namespace

// Solo play against the computer is accepted outright; the base class is asked only about the
// other types.
bool LaMarseillaise::IsCompatibleWithGameType(GameType type) const {
  return type == GameType::SoloAI || HistoricalScenario::IsCompatibleWithGameType(type);
}

void LaMarseillaise::InitAlignment() {
  // The reset comes first, so that the sides given below are not laid over an earlier alignment.
  Nation::ResetAlignment();
  Nation::AddNationsToSide({FR}, SideType::ProFrench);
  Nation::AddNationsToSide({PR, AU, NationType::Pm, NationType::Br, NationType::He}, SideType::AntiFrench);
  // These five join through EnterWarOnSide, not AddNationsToSide, and a nation that the registry
  // does not return is skipped.
  for (NationType type : {NationType::Ba, NationType::Wu, NationType::Rc, NationType::It, NationType::Na})
    if (auto nation = GD::GetNation(type)) nation->EnterWarOnSide(SideType::AntiFrench, false);
  // Westphalia and Hanover do not exist in 1792.
  for (NationType type : {NationType::We, NationType::Ha})
    if (auto nation = GD::GetNation(type)) nation->Unform(NationType::Undefined);
}

// One call places one side, so each side needs its own call. Any other value places nothing.
void LaMarseillaise::SetUp(SideType side) {
  if (side == SideType::AntiFrench)
    AntiFrenchSetUp();
  else if (side == SideType::ProFrench)
    ProFrenchSetUp();
  // This follows the placement and runs on every call, whichever side was asked for.
  GD::ApplyTempLossAndForcePool();
}

// Each call names a place, then its leaders, then its units as nation, type and number. A place is
// a city name or, as with 2918, a hex number.
void LaMarseillaise::ProFrenchSetUp() {
  PlaceForce(C::City_Paris, {}, {{FR, U::I, 2}});
  PlaceForce(C::City_Lille, {L_::Lambda_FR_A}, {{FR, U::I, 3}});
  PlaceForce(C::City_Amiens, {L_::Lambda_FR_B}, {{FR, U::I, 3}, {FR, U::C, 1}});
  PlaceForce(2918, {L_::Lambda_FR_F}, {{FR, U::I, 3}});
  PlaceForce(C::City_Rheims, {L_::Lafayette, L_::Dumouriez}, {{FR, U::I, 5}, {FR, U::C, 1}});
  // This is the only LB in the set-up. CombatLandUnitDefaultMorale gives French LB a morale of 2,
  // against 1 for other French units.
  PlaceForce(C::City_Metz, {L_::Kellerman}, {{FR, U::LB, 4}});
  PlaceForce(C::City_Verdun, {}, {{FR, U::I, 2}});
  PlaceForce(C::City_Strasbourg, {L_::Lambda_FR_G, L_::Lambda_FR_H}, {{FR, U::I, 9}, {FR, U::C, 1}});
  PlaceForce(C::City_Lyon, {L_::Lambda_FR_I}, {{FR, U::I, 2}});
  for (std::string_view city : {C::City_Grenoble, C::City_Dijon, C::City_Marseilles, C::City_Toulon, C::City_Toulouse,
                                C::City_Bordeaux, C::City_Bayonne})
    PlaceForce(city, {}, {{FR, U::I, 1}});
}

void LaMarseillaise::AntiFrenchSetUp() {
  PlaceForce(C::City_Milan, {}, {{AU, U::I, 2}});
  // Next to Liege, on its west.
  PlaceForce(3119, {L_::Beaulieu, L_::Lambda_AU_C}, {{AU, U::I, 5}, {AU, U::C, 1}});
  PlaceForce(C::City_Prague, {L_::Lambda_AU_D}, {{AU, U::I, 5}, {AU, U::C, 1}});
  // Twelve cities get one IG each. MayLandUnitGoToForcePool refuses that type, so these garrisons
  // are barred from the pool.
  for (std::string_view city :
       {C::City_Namur, C::City_Brussels, C::City_Liege, C::City_Antwerp, C::City_Amsterdam, C::City_Coblenz,
        C::City_Mainz, C::City_Cologne, C::City_Stuttgart, C::City_Baden, C::City_Ulm, C::City_Munich})
    PlaceForce(city, {}, {{AU, U::IG, 1}});
  PlaceForce(C::City_Turin, {L_::Colli}, {{NationType::Pm, U::I, 5}});
  // The single PR cavalry unit matters beyond its strength: the Prussian rules ask whether a force
  // holds any PR unit, so a force containing it may not make forced marches.
  PlaceForce(C::City_Brunswick, {L_::Brunswick}, {{NationType::Br, U::I, 2}, {PR, U::C, 1}});
  PlaceForce(C::City_Cassel, {L_::Lambda_PR_A}, {{NationType::He, U::I, 2}});
}

bool LaMarseillaise::MayLandUnitGoToForcePool(const LandUnit& unit) const { return unit.type() != U::IG; }

bool LaMarseillaise::MayLandUnitBeProduced(const LandUnit& unit) const { return unit.type() != U::P; }

// Points depend on the month, not the year. The levée en masse doubles France alone: 4 becomes 8
// from June to October, and 6 becomes 12 from November. Austria goes from 3 to 5 in November, and
// Prussia stays at 1.
ProductionTriple LaMarseillaise::ProductionPoints(NationType nationType, const YearMonth& ym) const {
  if (ym.month < 6) return {};
  bool late = ym.month >= 11;
  int levee = HasEvent(LM_LEVEEENMASSE) ? 2 : 1;
  if (nationType == AU) return {late ? 5.0 : 3.0, 0, 0};
  if (nationType == PR) return {1, 0, 0};
  if (nationType == FR) return {double((late ? 6 : 4) * levee), 0, 0};
  return {};
}

// These are the nations for which ProductionPoints has a figure, so a nation added there belongs
// here too. Any side but the coalition gets France.
std::vector<NationType> LaMarseillaise::NationsWithIndivualProduction(SideType side) const {
  if (side == SideType::AntiFrench) return {AU, PR};
  return {FR};
}

// The base class's list is kept and this campaign's entries are appended: one stack in May,
// monthly units from June, and a production entry for each of three nations.
std::vector<std::shared_ptr<Reinforcement>> LaMarseillaise::TurnReinforcement(const YearMonth& ym) const {
  auto list = HistoricalScenario::TurnReinforcement(ym);
  const auto S = ReinforcementType::Scheduled;
  if (ym == YearMonth{1792, 5}) {
    auto stack = early_setup::BuildGroup({L_::Lambda_AU_E}, {{AU, U::I, 5}, {AU, U::C, 1}});
    list.push_back(Reinforcement::Schedule(ym.year, ym.month, {stack},
                                           std::make_shared<MapLocationHexes>(Names({C::City_Prague})), S));
  }
  if (ym.year == 1792 && ym.month >= 6) {
    // The factor applies to each city, so France's four cities bring 4 infantry a month, or 8
    // after the levée en masse.
    int q = HasEvent(LM_LEVEEENMASSE) ? 2 : 1;
    for (std::string_view city : {C::City_Lyon, C::City_Paris, C::City_Rheims, C::City_Brussels})
      list.push_back(Reinforcement::Schedule(ym.year, ym.month, FR, U::I, q, std::string(city), S));
    for (std::string_view city : {C::City_Vienna, C::City_Prague, C::City_Munich})
      list.push_back(Reinforcement::Schedule(ym.year, ym.month, AU, U::I, 2, std::string(city), S));
    // Unlike the loops above, which make one entry per city, this is a single entry of one unit
    // that names both cities.
    list.push_back(
        Reinforcement::Schedule(ym.year, ym.month, PR, U::I, 1, Names({C::City_Cassel, C::City_Brunswick}), S));
  }
  struct Production {
    NationType nation;
    std::vector<std::string> cities;
  };
  // The cities repeat those of ReinforcementArrival, so a change to one list must be made in the
  // other.
  for (const Production& row : {Production{FR, Names({C::City_Lyon, C::City_Rheims, C::City_Paris, C::City_Brussels})},
                                Production{AU, Names({C::City_Vienna, C::City_Prague, C::City_Munich})},
                                Production{PR, Names({C::City_Cassel, C::City_Brunswick})}}) {
    // The points are whole numbers held as doubles, so rounding loses nothing: 12.0 gives 12.
    int points = int(std::lround(ProductionPoints(row.nation, ym).general));
    auto stack = LandUnit::BuildLandUnits(row.nation, U::Production, points);
    list.push_back(Reinforcement::Schedule(ym.year, ym.month, {stack}, std::make_shared<MapLocationHexes>(row.cities),
                                           ReinforcementType::Production));
  }
  return list;
}

// Scheduled and produced units share the same cities, as the type is ignored. A nation without a
// list passes on an empty one.
std::vector<int> LaMarseillaise::ReinforcementArrival(const LandUnit& unit, ReinforcementType) const {
  NationType nation = unit.EffectiveNationType();
  std::vector<std::string_view> names;
  if (nation == AU)
    names = {C::City_Vienna, C::City_Prague, C::City_Munich};
  else if (nation == PR)
    names = {C::City_Brunswick, C::City_Cassel};
  else if (nation == FR)
    names = {C::City_Lyon, C::City_Paris, C::City_Rheims, C::City_Brussels};
  // The side is looked up at the time of the call, so a nation that has changed sides is matched
  // against cities held by its new side.
  return early_setup::CitiesHeldBy(GD::GetSide(nation), names);
}
