// The Polish war of 1792: its dates, alignment, set-up, monthly schedule, production and arrival cities.
#include "scenarios/early/Kosciuszko.h"

#include <string_view>

#include "infra/Constants.h"
#include "map/HexGrid.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "scenarios/early/EarlySetUp.h"
#include "scenarios/early/KosciuszkoComputerHooks.h"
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
constexpr NationType Po = NationType::Po;
constexpr NationType RU = NationType::RU;
constexpr NationType FR = NationType::FR;

}  // namespace

std::vector<int> Kosciuszko::AllianceCityHexes(SideType side) {
  return KosciuszkoComputerHooks::AllianceCityHexes(side);
}

// The result has five entries in this fixed order whatever happens. Without a map each of them is
// -1, so callers cannot take the size as a sign that the cities were found.
std::vector<int> Kosciuszko::RussianCitySupplyMainSource() {
  auto grid = GD::map();
  std::vector<int> hexes;
  for (std::string_view name : {C::City_Riga, C::City_Moscow, C::City_Kiev, C::City_StPetersburg, C::City_Smolensk})
    hexes.push_back(grid ? grid->GetHexFromName(name) : -1);
  return hexes;
}

// With the longer option the game ends in January of the year after endYear, whatever endMonth
// holds. EndYear tests the same option, and the two must change together or the end date would
// jump.
int Kosciuszko::EndMonth() const { return IsOptionPlayed(OptionType::Kosciuzsko_Longer) ? 1 : endMonth; }

int Kosciuszko::EndYear() const { return endYear + (IsOptionPlayed(OptionType::Kosciuzsko_Longer) ? 1 : 0); }

// Solo play against the computer is accepted in addition to whatever the base scenario allows.
bool Kosciuszko::IsCompatibleWithGameType(GameType type) const {
  return type == GameType::SoloAI || HistoricalScenario::IsCompatibleWithGameType(type);
}

// The reset comes first because it would wipe out the sides given afterwards. Nations not named
// here keep what the reset leaves them.
void Kosciuszko::InitAlignment() {
  Nation::ResetAlignment();
  Nation::AddNationsToSide({FR, Po}, SideType::ProFrench);
  Nation::AddNationsToSide({RU}, SideType::AntiFrench);
}

void Kosciuszko::SetUp(SideType side) {
  if (side == SideType::AntiFrench)
    AntiFrenchSetUp();
  else if (side == SideType::ProFrench)
    ProFrenchSetUp();
  // This runs after the side's forces are placed and its pool is filled, and it also runs for a
  // side that sets up nothing.
  GD::ApplyTempLossAndForcePool();
}

void Kosciuszko::ProFrenchSetUp() {
  PlaceForce(C::City_Minsk, {L_::Poniatowski}, {{Po, U::I, 4}, {Po, U::C, 1}});
  PlaceForce(C::City_Pinsk, {L_::Kosciuszko}, {{Po, U::I, 2}});
  PlaceForce(C::City_Warsaw, {L_::Lambda_Po_A}, {{Po, U::I, 2}, {Po, U::C, 1}});
  PlaceForce(C::City_Cracow, {L_::Lambda_Po_B}, {{Po, U::I, 1}, {Po, U::C, 1}});
  PlaceForce(C::City_Grodno, {L_::Lambda_Po_C}, {{Po, U::I, 1}});
  PlaceForce(C::City_BrestLitovsk, {L_::Lambda_Po_D}, {{Po, U::I, 1}});
  PlaceForce(C::City_Posen, {L_::Lambda_Po_E}, {{Po, U::I, 1}});
  // The infantry that mobilisation calls up.
  GD::AddToForcePool(LandUnit::BuildLandUnits(Po, U::I, 5));
}

void Kosciuszko::AntiFrenchSetUp() {
  if (IsOptionPlayed(OptionType::Kosciuszko_Turkey))
    PlaceForce(C::City_Kiev, {L_::Kakhovski, L_::Tormasov}, {{RU, U::I, 4}, {RU, U::C, 1}});
  else
    PlaceForce(C::City_Kiev, {L_::Kakhovski, L_::Kutuzov, L_::Tormasov},
               {{RU, U::I, 10}, {RU, U::C, 2}, {RU, U::CC, 1}});
  PlaceForce(C::City_Riga, {L_::Kreczetnikow}, {{RU, U::I, 6}, {RU, U::C, 1}, {RU, U::CC, 1}});
  PlaceForce(C::City_Smolensk, {L_::Lambda_RU_A}, {{RU, U::I, 3}, {RU, U::C, 1}, {RU, U::CC, 1}});
  PlaceForce(C::City_Pskov, {L_::Dolgorukov}, {{RU, U::I, 3}, {RU, U::C, 1}});
  PlaceForce(C::City_Moscow, {L_::Lambda_RU_C}, {{RU, U::I, 2}, {RU, U::GI, 1}});
  PlaceForce(C::City_StPetersburg, {L_::Lambda_RU_B}, {{RU, U::C, 1}, {RU, U::GI, 2}});
}

// U::P units reach the game through TurnReinforcement instead, as a scheduled pair in July 1792
// and as replacements from August.
bool Kosciuszko::MayLandUnitBeProduced(const LandUnit& unit) const { return unit.type() != U::P; }

ProductionTriple Kosciuszko::ProductionPoints(NationType nationType, const YearMonth& ym) const {
  // Nothing is produced before June 1792, the same start that TurnReinforcement uses for its
  // production entries; the first figures, 2 and 4, equal the quantities listed there.
  if (ym.year == 1792 && ym.month < 6) return {};
  if (nationType == Po) return {2, 0, 0};
  if (nationType == RU) return {4, 0, 0};
  return {};
}

std::vector<std::shared_ptr<Reinforcement>> Kosciuszko::TurnReinforcement(const YearMonth& ym) const {
  auto list = HistoricalScenario::TurnReinforcement(ym);
  const auto S = ReinforcementType::Scheduled;
  if (ym == GameSequence::GAMESEQUENCE_EACHMONTH) {
    struct Row {
      NationType nation;
      int count;
      std::string_view city;
    };
    for (const Row& row :
         {Row{Po, 1, C::City_Warsaw}, Row{Po, 1, C::City_Cracow}, Row{RU, 1, C::City_StPetersburg},
          Row{RU, 2, C::City_Moscow}, Row{RU, 1, C::City_Kiev}, Row{RU, 2, C::City_Riga}, Row{RU, 1, C::City_Smolensk}})
      list.push_back(Reinforcement::Schedule(ym.year, ym.month, row.nation, U::I, row.count, std::string(row.city), S));
    return list;
  }
  // July has its own branch, so the replacements of the else-branch start in August and stop after
  // December 1792.
  if (ym == YearMonth{1792, 7}) {
    list.push_back(Reinforcement::Schedule(ym.year, ym.month, {BuildGroup({}, {{Po, U::P, 2}})},
                                           std::make_shared<MapLocationPartisan>(Po), S));
    if (IsOptionPlayed(OptionType::Kosciuszko_Turkey))
      list.push_back(Reinforcement::Schedule(
          ym.year, ym.month, {BuildGroup({L_::Kutuzov}, {{RU, U::I, 6}, {RU, U::C, 1}, {RU, U::CC, 1}})},
          std::make_shared<MapLocationHexes>(std::string(C::City_Kiev)), S));
  } else if (ym.year == 1792 && ym.month >= 8) {
    // A computer-played Poland against a human Russia gets the smaller share.
    int quantity =
        GD::IsSidePlayedByHuman(SideType::AntiFrench) && GD::IsSidePlayedByComputer(SideType::ProFrench) ? 1 : 2;
    // Scheduling may yield nothing, and the test keeps a null entry out of the list.
    if (auto replacement = ScheduleReplacement(SideType::ProFrench, ym, Po, U::P, quantity,
                                               std::make_shared<MapLocationPartisan>(Po), -1))
      list.push_back(replacement);
  }
  // Production entries are added on top of any July or replacement entries of the same month, from
  // June 1792 to the end of 1793.
  if (ym.year == 1793 || (ym.year == 1792 && ym.month >= 6)) {
    const auto P = ReinforcementType::Production;
    list.push_back(Reinforcement::Schedule(ym.year, ym.month, {BuildGroup({}, {{FR, U::Production, 2}})},
                                           std::make_shared<MapLocationHexes>(Names({C::City_Warsaw, C::City_Cracow})),
                                           P));
    list.push_back(Reinforcement::Schedule(
        ym.year, ym.month, {BuildGroup({}, {{RU, U::Production, 4}})},
        std::make_shared<MapLocationHexes>(
            Names({C::City_Riga, C::City_Smolensk, C::City_Kiev, C::City_Moscow, C::City_StPetersburg})),
        P));
  }
  return list;
}

// The unit's effective nation picks the candidate cities, and CitiesHeldBy then works on them with
// that nation's current side. For any nation other than these two the list of names stays empty.
// The kind of reinforcement makes no difference.
std::vector<int> Kosciuszko::ReinforcementArrival(const LandUnit& unit, ReinforcementType) const {
  NationType nation = unit.EffectiveNationType();
  std::vector<std::string_view> names;
  if (nation == RU)
    names = {C::City_Kiev, C::City_Smolensk, C::City_Riga, C::City_StPetersburg, C::City_Moscow};
  else if (nation == Po)
    names = {C::City_Cracow, C::City_Warsaw};
  return early_setup::CitiesHeldBy(GD::GetSide(nation), names);
}
