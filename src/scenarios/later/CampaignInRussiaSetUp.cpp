// The campaign of 1812: its game types, the two orders of battle, the set-up areas by nickname and
// the alignment of 1812.
#include <string>
#include <string_view>

#include "forces/LandForce.h"
#include "infra/DiceUtil.h"
#include "map/HexGrid.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/TheCampaignInRussia.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/LandUnit.h"

namespace {

using later_war::OrderRow;
using later_war::StackEntry;
using L_ = LeaderName;
using U = LandUnitType;
// These aliases keep the tables of both sides short; nations that occur only in
// InitAlignmentScenario are written out in full there.
constexpr NationType FR = NationType::FR;
constexpr NationType RU = NationType::RU;
constexpr NationType PR = NationType::PR;
constexpr NationType AU = NationType::AU;
constexpr NationType It = NationType::It;
constexpr NationType Na = NationType::Na;
constexpr NationType Rc = NationType::Rc;
constexpr NationType Sz = NationType::Sz;
constexpr NationType Wu = NationType::Wu;
constexpr NationType Ba = NationType::Ba;
constexpr NationType Pt = NationType::Pt;
constexpr NationType Po = NationType::Po;
constexpr NationType Sa = NationType::Sa;
constexpr NationType De = NationType::De;

// The nickname of a force whose set-up area is a fixed list, or whose area size follows its place:
// the place with the size digit written after it.
std::string Nick(std::string_view place, std::string_view digit) { return std::string(place) + std::string(digit); }

// A plain substring test: the part may stand anywhere in the text, which lets "Thorn" be found in
// "Thorn2" and the digit be found without knowing the place.
bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The radius comes from the digit in the force's nickname, not from the city: "Vilna1" asks for
// the land hexes within 1 of Vilna, while a nickname with neither "1" nor "2" asks for range 0.
std::vector<int> AroundCity(std::string_view city, const LandForce& force) {
  auto grid = GD::map();
  int hex = grid ? grid->GetHexFromName(city) : -1;
  // A missing map leaves -1 here, so this one test covers both a null grid and a name that gives
  // no valid hex. It has to stand before the grid is used.
  if (hex < 1) return {};
  return grid->LandHexesWithinRange(0, TheCampaignInRussia::ForceSetUpPrecisionScenario(force), hex);
}

}  // namespace

// Solo play against the computer is allowed on top of whatever the base class accepts.
bool TheCampaignInRussia::IsCompatibleWithGameType(GameType type) const {
  return type == GameType::SoloAI || HistoricalScenario::IsCompatibleWithGameType(type);
}

// A side other than the two named places no troops, yet the supply control and the strategy roll
// below still run for it.
void TheCampaignInRussia::SetUp(SideType side) {
  if (side == SideType::AntiFrench)
    AntiFrenchSetUp();
  else if (side == SideType::ProFrench)
    ProFrenchSetUp();
  // Whatever the side: France draws supply only from the cities it holds at this moment.
  if (auto grid = GD::map()) grid->SetIntialControl(SideType::ProFrench);
  // The computer's plan is drawn in every game, so that a game's rolls do not depend on who plays.
  AddAIStrategy(DiceUtil::DX(2) == 1 ? AIStrategy::North : AIStrategy::Center);
}

// Each row holds a place name, a hex number, the stack and an optional nickname. Rows with a name
// carry -1 as their number; the one row without a name gives hex 2940 instead. The nickname is
// what ForceSetUpHexesScenario looks at: "Davout" contains none of its places, so it yields an
// empty list there.
void TheCampaignInRussia::ProFrenchSetUp() {
  auto rows = std::vector<OrderRow>{
      {"Dresden", -1, {L_::Napoleon, L_::Lambda_FR_A, {2, It, U::I}, {1, Na, U::I}, {2, Rc, U::I}}, std::nullopt},
      {"Danzig", -1, {L_::Davout, {12, FR, U::I}, {1, FR, U::C}, {2, Rc, U::I}, {1, Sz, U::I}}, std::string("Davout")},
      {"Thorn", -1, {L_::Ney, {5, FR, U::I}, {1, FR, U::C}, {1, It, U::I}, {3, Wu, U::I}}, std::nullopt},
      // A Portuguese legion serving in France's pay.
      {"Thorn",
       -1,
       {L_::Eugene,
        L_::Lambda_FR_B,
        {5, Ba, U::I},
        {4, It, U::I},
        StackEntry(1, Pt, U::I).OwnedBy(FR),
        {1, Ba, U::C},
        {1, Po, U::C}},
       Nick("Thorn", "2")},
      {"Thorn", -1, {L_::Murat, {4, FR, U::C}}, Nick("Thorn", "1")},
      {"Danzig", -1, {L_::Lambda_FR_C, {6, FR, U::I}}, Nick("Danzig", "0")},
      {"Warsaw",
       -1,
       {L_::Poniatowski,
        {6, Po, U::I},
        L_::Lambda_FR_D,
        {3, Sa, U::I},
        L_::Jerome,
        {1, Wu, U::C},
        L_::Lambda_FR_E,
        {3, Wu, U::I},
        {1, It, U::C}},
       Nick("Warsaw", "1")},
      {"Stettin", -1, {L_::Victor, {2, FR, U::I}, {1, Po, U::I}, {3, Rc, U::I}}, std::nullopt},
      {"Königsberg",
       -1,
       {L_::Lambda_FR_F, L_::Yorck, {1, Po, U::I}, {1, Wu, U::I}, {4, PR, U::I}, {1, PR, U::C}},
       std::nullopt},
      {"Posen", -1, {{2, Po, U::I}, {1, Rc, U::I}, L_::Bessieres, {6, FR, U::GI}, {1, FR, U::GC}}, std::nullopt},
      {"Hanover", -1, {{1, Wu, U::I}}, std::nullopt},
      {"Lubeck", -1, {{2, De, U::I}}, std::nullopt},
      // Schwarzenberg's corps, every counter of it serving France.
      {"",
       2940,
       {StackEntry(L_::Schwarzenberg).ServingWith(FR), StackEntry(5, AU, U::I).ServingWith(FR),
        StackEntry(2, AU, U::C).ServingWith(FR)},
       std::nullopt},
  };
  // The result is read by row position, counted from 0: one Dresden, two Danzig, three Thorn, one
  // Warsaw and one Stettin row put Königsberg at 8. A row added, removed or moved above it must
  // change that index, or the Prussians are sought in another force. The Polish and Württemberg
  // units of the same row are left as they are.
  auto placed = later_war::PlaceRows(rows);
  // Yorck's Prussians, the leader among them, fight for France while the alliance holds.
  if (const auto& konigsberg = placed[8])
    for (const auto& unit : konigsberg->GetLandUnits())
      if (unit->nationType() == PR) unit->expeditionaryForce = FR;
}

// Three rows stand at Vilna, but only Barclay's has a nickname, so only "Vilna1" leads to the
// hexes around the city; the two rows without one have no area by nickname. Nothing needs
// adjusting after placement, so the result of PlaceRows is not kept.
void TheCampaignInRussia::AntiFrenchSetUp() {
  later_war::PlaceRows({
      {"Vilna", -1, {L_::Barclay, L_::Constantine, {3, RU, U::I}, {3, RU, U::GI}, {1, RU, U::GC}}, Nick("Vilna", "1")},
      {"Brest-Litovsk", -1, {L_::Bagration, {8, RU, U::I}, {2, RU, U::C}, {2, RU, U::CC}}, Nick("Brest-Litovsk", "0")},
      {"Grodno", -1, {L_::Docturov, {4, RU, U::I}, {1, RU, U::C}, {2, RU, U::CC}}, Nick("Grodno", "0")},
      {"Pinsk", -1, {L_::Tormasov, {7, RU, U::I}, {2, RU, U::C}}, Nick("Pinsk", "1")},
      {"Kovno", -1, {L_::Wittgenstein, {4, RU, U::I}}, Nick("Kovno", "0")},
      {"Vilna", -1, {L_::Bennigsen, {3, RU, U::I}}, std::nullopt},
      {"Vilna", -1, {L_::Lambda_RU_A, {3, RU, U::I}, {1, RU, U::C}}, std::nullopt},
      {"Moscow", -1, {{2, RU, U::I}}, std::nullopt},
      {"Riga", -1, {{2, RU, U::I}}, std::nullopt},
      {"Minsk", -1, {{1, RU, U::I}}, std::nullopt},
      {"Kiev", -1, {{1, RU, U::I}}, std::nullopt},
      {"Kharkov", -1, {{1, RU, U::I}}, std::nullopt},
      {"Vitebsk", -1, {{1, RU, U::I}}, std::nullopt},
  });
}

int TheCampaignInRussia::ForceSetUpPrecisionScenario(const LandForce& force) {
  // No nickname means precision 0, the same as a nickname ending in "0".
  if (!force.nickName || force.nickName->empty()) return 0;
  // A "2" gives no wider area than a "1".
  return Contains(*force.nickName, "2") || Contains(*force.nickName, "1") ? 1 : 0;
}

// The nickname is searched for a place, which gives either a fixed list or the hexes around the
// city. An empty list means that the nickname names no area, or that AroundCity found no map or
// city.
std::vector<int> TheCampaignInRussia::ForceSetUpHexesScenario(const LandForce& force) {
  if (!force.nickName || force.nickName->empty()) return {};
  const std::string& nick = *force.nickName;
  // The first place found in the nickname decides.
  if (Contains(nick, "Warsaw")) return AroundCity("Warsaw", force);
  // A fixed list ignores the digit: "Danzig0" has precision 0 and still gets these five hexes.
  if (Contains(nick, "Danzig")) return {4035, 3935, 3936, 3835, 3836};
  // "Thorn1" and "Thorn2" both come out at range 1, so Murat and Eugene share one area.
  if (Contains(nick, "Thorn")) return AroundCity("Thorn", force);
  if (Contains(nick, "Vilna")) return AroundCity("Vilna", force);
  if (Contains(nick, "Brest-Litovsk")) return {3341, 3240, 3241, 3141};
  if (Contains(nick, "Kovno")) return {3941, 3942, 3841, 3842, 3742};
  if (Contains(nick, "Pinsk")) return AroundCity("Pinsk", force);
  if (Contains(nick, "Grodno")) return {3641, 3541, 3542, 3441};
  return {};
}

void TheCampaignInRussia::InitAlignmentScenario() {
  // The reset comes first, because the sides given below would be lost if it ran after them.
  Nation::ResetAlignment();
  Nation::AddNationsToSide({FR, PR, AU}, SideType::ProFrench);
  Nation::AddNationsToSide({RU}, SideType::AntiFrench);
  // Nations that GD does not know are passed over, so a missing one does not stop the rest from
  // entering.
  auto enter = [](std::initializer_list<NationType> nations, SideType side) {
    for (NationType type : nations)
      if (auto nation = GD::GetNation(type)) nation->EnterWarOnSide(side, false);
  };
  enter({Ba, Wu, Rc, It, Sz, NationType::Ho, Na, Po}, SideType::ProFrench);
  // Portugal itself stands against France, although the Portuguese unit in ProFrenchSetUp carries
  // FR as its owner.
  enter({Pt}, SideType::AntiFrench);
  enter({De, Sa, NationType::We}, SideType::ProFrench);
  enter({NationType::Sw}, SideType::Neutral);
  // These three get no side at all; they are unformed instead.
  for (NationType type : {NationType::Ha, NationType::Br, NationType::He})
    if (auto nation = GD::GetNation(type)) nation->Unform(NationType::Undefined);
}
