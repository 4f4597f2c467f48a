// The campaign of 1815: its game types, the two orders of battle, the set-up areas of Napoleon's
// army and the Austrian force before Florence, and the alignment of 1815.
#include <initializer_list>
#include <string>

#include "forces/LandForce.h"
#include "map/HexGrid.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/Waterloo.h"
#include "state/GD.h"
#include "state/Nation.h"

namespace {

using later_war::OrderRow;
using L_ = LeaderName;
using U = LandUnitType;
// Builds the starting position of 1815. SetUp picks one of two tables by side, and PlaceRows puts
// the listed stacks on the map. Two rows also carry a nickname, "Paris" and "Florence", which
// ForceSetUpHexes matches later to give those forces a set-up area. InitAlignment stands apart
// from the tables and settles which side each nation is on, so the two must agree when a nation's
// troops are moved from one table to the other.
constexpr NationType FR = NationType::FR;
constexpr NationType AU = NationType::AU;
constexpr NationType EN = NationType::EN;
constexpr NationType PR = NationType::PR;
constexpr NationType Ho = NationType::Ho;

// A force without a nickname matches nothing; the first test also guards the dereference.
bool Nicknamed(const LandForce& force, const char* nick) { return force.nickName && *force.nickName == nick; }

}  // namespace

// SoloAI is accepted whatever the base class says; other types are left to it.
bool Waterloo::IsCompatibleWithGameType(GameType type) const {
  return type == GameType::SoloAI || HistoricalScenario::IsCompatibleWithGameType(type);
}

void Waterloo::SetUp(SideType side) {
  // No city starts marked as held and the computer draws no plan: the hooks decide by the turn.
  if (side == SideType::AntiFrench)
    AntiFrenchSetUp();
  else if (side == SideType::ProFrench)
    ProFrenchSetUp();
}

// A row gives a place name, a hex, the stack and an optional nickname, with -1 for the hex when
// the name locates it. Paris has two rows, but only Napoleon's has the nickname, so Davout's force
// gets no set-up area.
void Waterloo::ProFrenchSetUp() {
  later_war::PlaceRows({
      {"Paris",
       -1,
       {L_::Napoleon, {6, FR, U::I}, L_::Soult, {3, FR, U::GI}, L_::Ney, {1, FR, U::GC}},
       std::string("Paris")},
      {"Lille", -1, {L_::Lambda_FR_A, {4, FR, U::I}}, std::nullopt},
      {"Metz", -1, {L_::Lambda_FR_B, {3, FR, U::I}}, std::nullopt},
      {"Lyon", -1, {L_::Lambda_FR_C, {4, FR, U::I}, {1, FR, U::C}}, std::nullopt},
      {"Strasbourg", -1, {L_::Lambda_FR_D, {4, FR, U::I}, {1, FR, U::C}}, std::nullopt},
      {"Amiens", -1, {{5, FR, U::I}, L_::Jerome}, std::nullopt},
      {"Rheims", -1, {{4, FR, U::C}}, std::nullopt},
      {"Tours", -1, {{2, FR, U::I}}, std::nullopt},
      {"Geneva", -1, {{2, FR, U::I}}, std::nullopt},
      {"Marseilles", -1, {{1, FR, U::I}}, std::nullopt},
      // Davout holds Paris alone beside the army.
      {"Paris", -1, {L_::Davout}, std::nullopt},
      {"Geneva", -1, {{1, NationType::Sz, U::I}}, std::nullopt},
      {"Florence", -1, {L_::Murat, {8, NationType::Na, U::I}, {1, NationType::Na, U::C}}, std::nullopt},
  });
}

// The row with an empty name is located by its hex, 1527, and "Florence" is only its nickname.
// Changing that text breaks the match in ForceSetUpHexes.
void Waterloo::AntiFrenchSetUp() {
  later_war::PlaceRows({
      {"Munich", -1, {L_::Schwarzenberg, {10, AU, U::I}, L_::Ferdinand, {10, AU, U::L}, {4, AU, U::C}}, std::nullopt},
      {"Milan", -1, {L_::Bellegarde, {8, AU, U::I}, {2, AU, U::L}, {2, AU, U::C}}, std::nullopt},
      {"Zurich", -1, {L_::Lambda_AU_A, {7, AU, U::L}, {1, AU, U::C}}, std::nullopt},
      {"Ulm", -1, {L_::Lambda_AU_B, {7, AU, U::L}, {1, AU, U::C}}, std::nullopt},
      {"", 1527, {L_::Lambda_AU_C, {4, AU, U::I}, {1, AU, U::C}}, std::string("Florence")},
      {"Baden", -1, {{1, AU, U::I}}, std::nullopt},
      {"Stuttgart", -1, {{1, AU, U::I}}, std::nullopt},
      {"Wurzburg", -1, {{1, AU, U::I}}, std::nullopt},
      // Wellington's army, the only Dutch troops of the set-up among it.
      {"Brussels",
       -1,
       {L_::Wellington,
        {5, EN, U::I},
        L_::Uxbridge,
        {1, EN, U::K},
        {2, EN, U::L},
        {2, EN, U::C},
        {5, Ho, U::I},
        {1, Ho, U::C},
        {1, NationType::Br, U::I},
        L_::Brunswick},
       std::nullopt},
      {"Antwerp", -1, {{2, EN, U::I}, {1, EN, U::L}}, std::nullopt},
      {"Namur",
       -1,
       {L_::Blucher, {9, PR, U::I}, L_::Lambda_PR_A, {6, PR, U::L}, L_::Lambda_PR_B, {2, PR, U::C}},
       std::nullopt},
      {"Liege", -1, {L_::Bulow, {3, PR, U::I}, {2, PR, U::L}, {1, PR, U::C}}, std::nullopt},
      {"Coblenz", -1, {L_::Kleist, {3, PR, U::I}, {2, PR, U::L}, {1, PR, U::C}}, std::nullopt},
      {"Mainz", -1, {L_::Hohenlohe, {3, NationType::He, U::I}}, std::nullopt},
  });
}

std::vector<int> Waterloo::ForceSetUpHexes(const LandForce& force) const {
  // The list includes 1527, the hex on which AntiFrenchSetUp places this force.
  if (Nicknamed(force, "Florence")) return {1527, 1528, 1426, 1428, 1327, 1328};
  if (!Nicknamed(force, "Paris")) return {};
  auto grid = GD::map();
  int paris = grid ? grid->GetHexFromName("Paris") : -1;
  // A missing grid leaves paris at -1, so this test also keeps the null grid from being used
  // below.
  if (paris <= 0) return {};
  return grid->LandHexesWithinRange(0, ForceSetUpPrecision(force), paris);
}

// ForceSetUpHexes takes the outer range for Paris from here, so changing the 2 changes the area of
// Napoleon's army. The Florence force gets 0, as its hexes are listed one by one.
int Waterloo::ForceSetUpPrecision(const LandForce& force) const { return Nicknamed(force, "Paris") ? 2 : 0; }

void Waterloo::InitAlignment() {
  using N = NationType;
  // The reset has to come first, since it would undo the sides given below.
  Nation::ResetAlignment();
  Nation::AddNationsToSide({FR}, SideType::ProFrench);
  Nation::AddNationsToSide({AU, EN, N::RU, PR}, SideType::AntiFrench);
  // Westphalia is unformed and, unlike the other nations named here, is put on no side.
  if (auto westphalia = GD::GetNation(N::We)) westphalia->Unform(N::Undefined);
  // A nation that is not found is passed over, and the rest still enter.
  auto enter = [](std::initializer_list<NationType> nations, SideType side) {
    for (NationType type : nations)
      if (auto nation = GD::GetNation(type)) nation->EnterWarOnSide(side, false);
  };
  enter({N::Ha, N::He, N::Br, N::Ba, N::Wu, N::Rc, N::It}, SideType::AntiFrench);
  enter({N::Na}, SideType::ProFrench);
  enter({N::Sw, N::Sa, N::Pt}, SideType::AntiFrench);
  enter({N::Sz}, SideType::ProFrench);
  // Holland begins with the coalition, in line with the Dutch troops in Wellington's stack;
  // BeforeNextSegment may later move it.
  enter({Ho}, SideType::AntiFrench);
}
