// The campaign of 1813: the two orders of battle, the set-up areas by whole nickname, the garrisons
// that start entrenched or shut in their cities, the alignment of 1813 and the Soult option.
#include <string>
#include <string_view>

#include "forces/LandForce.h"
#include "infra/LocalizeManager.h"
#include "map/HexGrid.h"
#include "scenario/Option.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/StruggleOfNations.h"
#include "state/GD.h"
#include "state/Nation.h"

namespace {

using later_war::OrderRow;
using L_ = LeaderName;
using U = LandUnitType;
// Places both armies from tables and then answers, by the nickname a force carries, where that
// force may still be moved before play. SetUp picks one side's table, and later_war::PlaceRows
// turns its rows into forces. ForceSetUpHexes, ForceSetUpPrecision and ForcePostSetUp recognise
// those forces again by nickname alone, so a name in a row and the name tested below must be
// spelled the same. Alignment and options are independent of the tables.
constexpr NationType FR = NationType::FR;
constexpr NationType PR = NationType::PR;
constexpr NationType RU = NationType::RU;
constexpr NationType AU = NationType::AU;
constexpr NationType Po = NationType::Po;
constexpr NationType It = NationType::It;
constexpr NationType Na = NationType::Na;
constexpr NationType Sz = NationType::Sz;
constexpr NationType Sa = NationType::Sa;
constexpr NationType Ba = NationType::Ba;
constexpr NationType Sw = NationType::Sw;
constexpr NationType We = NationType::We;
constexpr NationType De = NationType::De;
constexpr NationType Rc = NationType::Rc;
constexpr NationType Wu = NationType::Wu;
constexpr NationType He = NationType::He;
// The hex is used twice, to place the Saxon row, which has no city name, and to entrench it; both
// uses must agree.
constexpr int SAXON_REDOUBT = 3228;

// Rows that pass {} instead carry no nickname, so their forces get precision 0 and an empty list
// of set-up hexes.
std::optional<std::string> Nick(const char* text) { return std::string(text); }

// The first test keeps an absent nickname from being dereferenced; such a force matches nothing.
// The comparison is exact and case-sensitive.
bool Nicknamed(const LandForce& force, std::string_view nick) { return force.nickName && *force.nickName == nick; }

// Returns an empty list when there is no map or the city is not on it.
std::vector<int> AroundCity(std::string_view city, int radius) {
  auto grid = GD::map();
  int hex = grid ? grid->GetHexFromName(city) : -1;
  // A missing map leaves hex at -1, so this test also guards the use of grid below.
  if (hex < 1) return {};
  return grid->LandHexesWithinRange(0, radius, hex);
}

}  // namespace

std::string StruggleOfNations::AIDisclaimer() const { return L::Str("Scenario_IA_Work"); }

// A side other than these two places nothing.
void StruggleOfNations::SetUp(SideType side) {
  if (side == SideType::AntiFrench)
    AntiFrenchSetUp();
  else if (side == SideType::ProFrench)
    ProFrenchSetUp();
}

// The order of the rows matters: the code after the table picks garrisons by their index, counted
// from 0, so a row added or removed higher up shifts 5, 9, 10 and 17. Munich stands twice, but
// only the French row is named Bavaria and has a set-up area; the Bavarian row has none.
void StruggleOfNations::ProFrenchSetUp() {
  auto placed = later_war::PlaceRows({
      {"Mainz",
       -1,
       {L_::Napoleon,
        {1, Po, U::I},
        {13, FR, U::I},
        L_::Ney,
        {2, FR, U::GI},
        L_::Soult,
        L_::Bessieres,
        L_::Marmont,
        {1, FR, U::GC}},
       Nick("Napo")},
      // Davout alone commands at Hanover: a leader is one counter in the whole game.
      {"Hanover", -1, {L_::Davout, {4, FR, U::I}, {2, FR, U::C}}, Nick("Davout")},
      {"Brunswick", -1, {L_::Eugene, {1, We, U::I}, {8, FR, U::I}, L_::Victor, {1, FR, U::GI}, {1, FR, U::C}}, {}},
      {"Munich", -1, {L_::Lambda_FR_A, {5, FR, U::I}, L_::Lambda_FR_B, {2, It, U::I}}, Nick("Bavaria")},
      {"Cracow", -1, {L_::Poniatowski, {2, Po, U::I}, {1, Po, U::C}}, {}},
      {"Danzig", -1, {{6, FR, U::I}}, {}},
      {"Florence", -1, {L_::Murat, {4, Na, U::I}}, {}},
      {"Milan", -1, {L_::Lambda_FR_C, {2, FR, U::I}, {4, It, U::I}, {1, It, U::C}}, {}},
      {"Magdeburg", -1, {{1, FR, U::I}}, {}},
      {"Stettin", -1, {{1, FR, U::I}}, {}},
      {"Thorn", -1, {{1, FR, U::I}}, {}},
      {"Bremen", -1, {{3, De, U::I}}, {}},
      {"Frankfurt", -1, {{1, Rc, U::I}}, {}},
      {"Stuttgart", -1, {{3, Wu, U::I}}, {}},
      {"Neuchatel", -1, {{1, Sz, U::I}}, {}},
      {"Basel", -1, {{1, Sz, U::I}}, {}},
      {"Geneva", -1, {{2, Sz, U::I}}, {}},
      {"", SAXON_REDOUBT, {{2, Sa, U::I}}, {}},
      {"Munich", -1, {L_::Lambda_Ba, {2, Ba, U::I}, {1, Ba, U::C}}, {}},
  });
  // The garrisons of the Prussian and Polish fortresses: Danzig dug in, Stettin and Thorn shut in.
  if (const auto& danzig = placed[5]) danzig->Entrench(danzig->hexNumber());
  // Row 9 is Stettin and row 10 is Thorn. An entry can be empty, so each is tested before its
  // siege state is set.
  for (std::size_t row : {9u, 10u})
    if (const auto& garrison = placed[row]) {
      garrison->inCity = true;
      garrison->siegeValue = 1;
    }
  if (const auto& saxons = placed[17]) saxons->Entrench(SAXON_REDOUBT);
}

// No row is picked out by index here, so the result is dropped and the order is free of that
// constraint. Two of the three Berlin rows share the nickname Berlin and thus one area; the
// landwehr row there has none.
void StruggleOfNations::AntiFrenchSetUp() {
  later_war::PlaceRows({
      {"Dresden", -1, {L_::Blucher, {4, PR, U::I}, {2, PR, U::C}}, {}},
      {"Berlin", -1, {L_::Bulow, {6, PR, U::I}, L_::Kleist, L_::Yorck, {1, PR, U::C}}, Nick("Berlin")},
      {"Lubeck", -1, {L_::Lambda_PR_A, {2, PR, U::L}, {2, He, U::I}, {2, RU, U::CC}}, {}},
      {"Danzig", -1, {L_::Lambda_PR_B, {3, PR, U::L}}, Nick("Danzig")},
      {"Berlin", -1, {{1, PR, U::L}}, {}},
      {"Stettin", -1, {{2, PR, U::L}}, {}},
      {"Prague", -1, {L_::Schwarzenberg, {10, AU, U::I}, L_::Lambda_AU_A, L_::Lambda_AU_D, {2, AU, U::C}}, {}},
      {"Leoben", -1, {L_::Hiller, {2, AU, U::I}, {2, AU, U::L}, L_::Lambda_AU_B, {1, AU, U::C}}, {}},
      {"Ratisbon", -1, {L_::Lambda_AU_C, {5, AU, U::I}, {1, AU, U::C}}, Nick("Austria")},
      {"Breslau", -1, {L_::Tormasov, {3, RU, U::I}, L_::Constantine, {2, RU, U::GI}, {1, RU, U::GC}}, {}},
      {"Berlin", -1, {L_::Wittgenstein, {2, RU, U::I}, {1, RU, U::C}, {1, RU, U::CC}}, Nick("Berlin")},
      {"Thorn", -1, {L_::Barclay, {4, RU, U::I}, {1, RU, U::C}}, Nick("Thorn")},
      {"", 3036, {L_::Lambda_RU_A, {3, RU, U::I}, {1, RU, U::C}}, {}},
      {"Leipzig", -1, {L_::Lambda_RU_B, {3, RU, U::I}, {1, RU, U::C}, {1, RU, U::CC}}, {}},
      {"Brest-Litovsk", -1, {L_::Lambda_RU_C, {2, RU, U::I}}, {}},
      {"Posen", -1, {{1, RU, U::I}}, {}},
      {"Warsaw", -1, {{1, RU, U::I}}, {}},
      {"Thorn", -1, {{1, RU, U::I}}, {}},
      {"Stralsund", -1, {L_::BernadotteSW, {5, Sw, U::I}, {1, Sw, U::C}}, {}},
  });
}

// The number doubles as the radius that ForceSetUpHexes passes to AroundCity: 2 for Napo, 1 for
// Davout and Berlin. Forces with a fixed list of hexes get 0, like those without an area.
int StruggleOfNations::ForceSetUpPrecision(const LandForce& force) const {
  if (Nicknamed(force, "Napo")) return 2;
  return Nicknamed(force, "Davout") || Nicknamed(force, "Berlin") ? 1 : 0;
}

// Areas around a city take their radius from ForceSetUpPrecision, so the two answers cannot drift
// apart: Napo yields the land hexes within 2 of Mainz. The other areas are written out hex by hex.
// An unknown or missing nickname yields an empty list.
std::vector<int> StruggleOfNations::ForceSetUpHexes(const LandForce& force) const {
  if (Nicknamed(force, "Napo")) return AroundCity("Mainz", ForceSetUpPrecision(force));
  if (Nicknamed(force, "Davout")) return AroundCity("Hanover", ForceSetUpPrecision(force));
  if (Nicknamed(force, "Bavaria")) return {2525, 2526, 2625, 2626, 2627, 2726, 2727};
  if (Nicknamed(force, "Danzig")) return {4035, 3935, 3937, 3835, 3836};
  if (Nicknamed(force, "Thorn")) return {3736, 3735, 3634, 3636, 3535, 3536};
  if (Nicknamed(force, "Berlin")) return AroundCity("Berlin", ForceSetUpPrecision(force));
  if (Nicknamed(force, "Austria")) return {2528, 2628, 2928};
  return {};
}

// The nickname singles out the Prussian force; the French garrison of Danzig has none and is
// already entrenched in ProFrenchSetUp.
void StruggleOfNations::ForcePostSetUp(LandForce& force) {
  // The Prussian landwehr before Danzig digs in wherever in its area it was put.
  if (Nicknamed(force, "Danzig")) force.Entrench(force.hexNumber());
}

// The reset comes first so that it does not undo the sides given afterwards.
void StruggleOfNations::InitAlignment() {
  Nation::ResetAlignment();
  Nation::AddNationsToSide({FR}, SideType::ProFrench);
  Nation::AddNationsToSide({PR, RU}, SideType::AntiFrench);
  // Neutral nations still have units in the tables: Ba, Na, Sa and Sz in the French one, AU and Sw
  // in the other.
  Nation::AddNationsToSide({AU, Ba, Na, Sa, Sw, Sz}, SideType::Neutral);
  // A nation that GD does not return is skipped, here and in the next loop.
  for (NationType type : {NationType::Ha, He, NationType::Br, Po, NationType::Pm})
    if (auto nation = GD::GetNation(type)) nation->Unform(NationType::Undefined);
  for (NationType type : {Wu, Rc, It, NationType::Ho, We, De})
    if (auto nation = GD::GetNation(type)) nation->EnterWarOnSide(SideType::ProFrench, false);
}

// Adds to the options of the base class; if the Soult option cannot be built, no empty entry is
// stored and the inherited options are returned as they are.
tsl::ordered_map<OptionType, std::shared_ptr<Option>> StruggleOfNations::AvailableOptions() const {
  auto options = HistoricalScenario::AvailableOptions();
  if (auto option = Option::BuildOptionFromName(OptionType::StruggleOfNations_Soult))
    options[OptionType::StruggleOfNations_Soult] = option;
  return options;
}
