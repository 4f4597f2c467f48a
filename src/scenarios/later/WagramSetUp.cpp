// The war of 1809: the two orders of battle, the set-up areas by whole nickname, the alignment of
// 1809, the Polish and Tyrolean options and the sea links of Walcherin laid for every game.
#include <string>
#include <string_view>

#include "forces/LandForce.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "scenario/Option.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/Wagram.h"
#include "state/GD.h"
#include "state/Nation.h"

namespace {

using later_war::OrderRow;
using later_war::StackEntry;
using L_ = LeaderName;
using U = LandUnitType;
// Builds the opening position of the 1809 game. Each order of battle is a table of rows, giving a
// place, its entries and perhaps a nickname, and later_war::PlaceRows puts a whole table on the
// map. The nickname ties the tables to ForceSetUpPrecision and ForceSetUpHexes, which know a force
// by that text alone, so a nickname changed in a row must be changed there too. InitAlignment
// sorts the nations into sides, and Reload renews what depends on the map: the cached places and
// the sea crossings.
constexpr NationType FR = NationType::FR;
constexpr NationType AU = NationType::AU;

std::optional<std::string> Nick(const char* text) { return std::string(text); }

// The whole text must match, so a longer nickname that merely contains "Ulm" is not taken for it.
// A force without a nickname fails the first test, before the optional is read.
bool Nicknamed(const LandForce& force, std::string_view nick) { return force.nickName && *force.nickName == nick; }

// The named city's hex first, then the hexes listed; nothing when the map lacks the city.
std::vector<int> CityThen(std::string_view city, std::initializer_list<int> hexes) {
  auto grid = GD::map();
  // A missing map gives -1, so it takes the same way out as an unknown city: the list stays empty
  // and the fixed hexes are not offered without their city.
  int hex = grid ? grid->GetHexFromName(city) : -1;
  if (hex < 1) return {};
  std::vector<int> list{hex};
  list.insert(list.end(), hexes);
  return list;
}

}  // namespace

std::string Wagram::AIDisclaimer() const { return L::Str("Scenario_IA_Work"); }

bool Wagram::IsCompatibleWithGameType(GameType type) const {
  return type == GameType::SoloAI || HistoricalScenario::IsCompatibleWithGameType(type);
}

void Wagram::SetUp(SideType side) {
  // A side that is neither of the two places nothing, yet the control mark below is still made.
  if (side == SideType::AntiFrench)
    AntiFrenchSetUp();
  else if (side == SideType::ProFrench)
    ProFrenchSetUp();
  // The French supply rule draws on the cities France holds at the start; every side's set-up
  // marks them again, so the mark follows the whole set-up.
  if (auto grid = GD::map()) grid->SetIntialControl(SideType::ProFrench);
}

void Wagram::ProFrenchSetUp() {
  // Ulm stands twice on purpose of the nickname: the row of Lambda_FR_A carries "Ulm" and gets the
  // hex list of ForceSetUpHexes, while Massena's row has none and gets no list. With the eight
  // garrisons and seven allied rows added below, these eleven make 26 rows.
  std::vector<OrderRow> rows{
      {"Paris", -1, {L_::Napoleon}, {}},
      {"Dresden", -1, {L_::Bernadotte, {2, NationType::Sa, U::I}, {1, NationType::Sa, U::C}}, {}},
      {"Florence", -1, {L_::Murat, {4, NationType::Na, U::I}}, {}},
      {"Venice", -1, {L_::Eugene, {3, NationType::It, U::I}, {1, NationType::It, U::C}}, {}},
      {"Warsaw", -1, {L_::Poniatowski, {2, NationType::Po, U::I}, {1, NationType::Po, U::C}}, {}},
      {"Ratisbon", -1, {L_::Davout, {4, FR, U::I}, {6, FR, U::C}}, Nick("Davout")},
      {"Ulm", -1, {L_::Lambda_FR_A, {4, FR, U::I}}, Nick("Ulm")},
      {"", 1731, {L_::Marmont, {3, NationType::It, U::I}}, {}},
      {"Ulm", -1, {L_::Massena, {8, FR, U::I}}, {}},
      {"Strasbourg", -1, {{2, FR, U::I}, {2, FR, U::GI}, {1, FR, U::GC}}, {}},
      {"Mainz", -1, {{1, FR, U::I}, {1, FR, U::C}}, {}},
  };
  for (const char* garrison : {"Stralsund", "Stettin", "Thorn", "Antwerp", "Hanover", "Hamburg", "Bremen", "Danzig"})
    rows.push_back({garrison, -1, {{1, FR, U::I}}, {}});
  std::vector<OrderRow> allies{
      {"Cassel", -1, {L_::Jerome, {3, NationType::We, U::I}}, {}},
      {"Amsterdam", -1, {L_::Lambda_Ho, {4, NationType::Ho, U::I}, {1, NationType::Ho, U::C}}, {}},
      {"Munich", -1, {L_::Lambda_FR_B, {5, NationType::Ba, U::I}, {1, NationType::Ba, U::C}}, {}},
      // A Portuguese battalion taken into French service stands with the Rhine contingent.
      {"Frankfurt", -1, {{1, NationType::Rc, U::I}, StackEntry(1, NationType::Pt, U::I).OwnedBy(FR)}, {}},
      {"Baden", -1, {{1, NationType::Rc, U::I}}, {}},
      {"Lubeck", -1, {{1, NationType::De, U::I}}, {}},
      {"Stuttgart", -1, {{2, NationType::Wu, U::I}}, {}},
  };
  rows.insert(rows.end(), allies.begin(), allies.end());
  // The option's row has to join the table before the single PlaceRows call below. With
  // Wagram_Poland played the table has 27 rows instead of 26.
  if (IsOptionPlayed(OptionType::Wagram_Poland)) rows.push_back({"Posen", -1, {{1, NationType::Po, U::I}}, {}});
  later_war::PlaceRows(rows);
}

void Wagram::AntiFrenchSetUp() {
  // Vienna and Leoben have two rows apiece, and in both cases just the first carries a nickname,
  // so the second stack is offered no other hexes.
  later_war::PlaceRows({
      {"Vienna", -1, {L_::Charles, {25, AU, U::I}, L_::Hiller, {4, AU, U::C}, L_::Louis}, Nick("Charles")},
      {"Leoben", -1, {L_::John, {8, AU, U::I}, L_::Lambda_AU_K, {6, AU, U::L}, {2, AU, U::C}}, Nick("John")},
      {"Prague", -1, {L_::Lambda_AU_B, {9, AU, U::I}, L_::Lambda_AU_C, {1, AU, U::C}}, Nick("Prague")},
      {"Lublin", -1, {L_::Ferdinand, {7, AU, U::I}, {1, AU, U::C}}, {}},
      {"Vienna", -1, {L_::Lambda_AU_D, {2, AU, U::I}}, {}},
      {"Budapest", -1, {{3, AU, U::I}}, {}},
      {"Innsbruck", -1, {{3, AU, U::L}}, {}},
      {"Leoben", -1, {{1, AU, U::L}}, {}},
      {"Olmutz", -1, {{1, AU, U::L}}, {}},
  });
}

void Wagram::InitAlignment() {
  // The reset comes first because the calls below add to the alignment; run later, it would wipe
  // out the sides just given.
  Nation::ResetAlignment();
  Nation::AddNationsToSide({FR}, SideType::ProFrench);
  Nation::AddNationsToSide({AU, NationType::EN}, SideType::AntiFrench);
  Nation::AddNationsToSide({NationType::RU, NationType::PR}, SideType::Neutral);
  for (NationType type :
       {NationType::Ba, NationType::Wu, NationType::Rc, NationType::It, NationType::Sz, NationType::Ho, NationType::Na,
        NationType::De, NationType::Po, NationType::Sa, NationType::We})
    if (auto nation = GD::GetNation(type)) nation->EnterWarOnSide(SideType::ProFrench, false);
  for (NationType type : {NationType::He, NationType::Br})
    if (auto nation = GD::GetNation(type)) nation->Unform(NationType::Undefined);
  if (auto sweden = GD::GetNation(NationType::Sw)) sweden->EnterWarOnSide(SideType::Neutral, false);
  for (NationType type : {NationType::Ha, NationType::Pm})
    if (auto nation = GD::GetNation(type)) nation->Unform(NationType::Undefined);
}

// The 4 for Charles is also the radius ForceSetUpHexes searches round Vienna, so changing it here
// widens or narrows that area too. The 2 for Ulm is not read there, since Ulm has a fixed list.
int Wagram::ForceSetUpPrecision(const LandForce& force) const {
  if (Nicknamed(force, "Ulm")) return 2;
  return Nicknamed(force, "Charles") ? 4 : 0;
}

std::vector<int> Wagram::ForceSetUpHexes(const LandForce& force) const {
  // Ratisbon and seven listed hexes make eight choices. Four of them, 2726, 2625, 2626 and 2526,
  // are also in the Ulm list below, so the two areas overlap.
  if (Nicknamed(force, "Davout")) return CityThen("Ratisbon", {2826, 2726, 2727, 2625, 2626, 2526, 2527});
  if (Nicknamed(force, "Ulm")) return CityThen("Ulm", {2825, 2726, 2625, 2626, 2526});
  if (Nicknamed(force, "Charles")) {
    auto grid = GD::map();
    int vienna = grid ? grid->GetHexFromName("Vienna") : -1;
    if (vienna < 1) return {};
    return grid->LandHexesWithinRange(0, ForceSetUpPrecision(force), vienna);
  }
  if (Nicknamed(force, "John"))
    return CityThen("Leoben",
                    {2430, 2431, 2432, 2330, 2331, 2332, 2333, 2230, 2232, 2233, 2131, 2132, 2133, 2031, 2032});
  if (Nicknamed(force, "Prague"))
    return CityThen("Prague",
                    {3028, 3029, 3030, 3031, 2928, 2929, 2931, 2932, 2828, 2829, 2830, 2831, 2729, 2730, 2731});
  // A force without one of the five nicknames gets the same empty list as one whose city is not on
  // the map; the caller cannot tell the two apart.
  return {};
}

tsl::ordered_map<OptionType, std::shared_ptr<Option>> Wagram::AvailableOptions() const {
  auto options = HistoricalScenario::AvailableOptions();
  // The ordered map keeps the order of insertion, so options new to the inherited list follow it,
  // Poland before Tyrol. An option that cannot be built is left out rather than stored as null.
  for (OptionType type : {OptionType::Wagram_Poland, OptionType::Wagram_Tyrol})
    if (auto option = Option::BuildOptionFromName(type)) options[type] = option;
  return options;
}

// PlacesOnMap refills its cache when the map's address differs from the stored one. Clearing the
// cache here covers a new map that happens to lie at the old address, and it is done before the
// early return for a missing map.
void Wagram::Reload() {
  HistoricalScenario::Reload();
  // A new or loaded game may bring another map model.
  places = Places{};
  auto grid = GD::map();
  if (!grid) return;
  // The island's links to the Dutch coast are no part of the map: they are laid for every new and
  // every loaded game, and the next game on the map finds them gone.
  int walcherin = grid->GetHexFromName("Walcherin");
  for (const char* city : {"Amsterdam", "Antwerp"}) {
    int hex = grid->GetHexFromName(city);
    // The test is made per city, so one missing city does not cost the other its crossing. If
    // Walcherin itself is missing, both passes log an error and no crossing is laid.
    if (walcherin < 1 || hex < 1) {
      LogUtil::LogMessage(
          std::string("Wagram: no sea crossing from Walcherin to ") + city + ", one of them is not on the map",
          engine::LogType::Error);
      continue;
    }
    grid->AddGameHexConnection(walcherin, hex, HexSideType::SeaCrossing);
  }
}
