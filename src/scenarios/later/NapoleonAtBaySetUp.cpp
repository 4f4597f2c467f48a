// The campaign of 1814: its game types, the orders of battle of France and of the coalition on the
// Rhine and the Spanish border, the set-up areas of the nicknamed allied armies and the alignment.
#include <initializer_list>
#include <string>

#include "forces/LandForce.h"
#include "map/HexGrid.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/NapoleonAtBay.h"
#include "state/GD.h"
#include "state/Nation.h"

namespace {

using L_ = LeaderName;
using U = LandUnitType;
constexpr NationType FR = NationType::FR;
constexpr NationType It = NationType::It;
constexpr NationType AU = NationType::AU;
constexpr NationType EN = NationType::EN;
constexpr NationType PR = NationType::PR;
constexpr NationType RU = NationType::RU;
constexpr NationType SP = NationType::SP;

// Rows take an optional nickname, so the literal is wrapped here; rows that pass std::nullopt get
// no nickname and therefore no set-up area.
std::optional<std::string> Nick(const char* name) { return std::string(name); }

// Matches a part of the nickname, so "Frankfurt1", "Frankfurt2" and "Frankfurt3" all answer to
// "Frankfurt". A force without a nickname gives false before the optional is read.
bool NickContains(const LandForce& force, const char* part) {
  return force.nickName && force.nickName->find(part) != std::string::npos;
}

}  // namespace

// Solo play against the AI is accepted on top of whatever the base class accepts.
bool NapoleonAtBay::IsCompatibleWithGameType(GameType type) const {
  return type == GameType::SoloAI || HistoricalScenario::IsCompatibleWithGameType(type);
}

// The anti-French order of battle is split over two tables, and both are placed in the one call
// for that side. A side value other than the two tested places nothing.
void NapoleonAtBay::SetUp(SideType side) {
  if (side == SideType::AntiFrench) {
    AntiFrenchSetUp();
    AntiFrenchSetUpHispania();
  } else if (side == SideType::ProFrench) {
    ProFrenchSetUp();
  }
}

void NapoleonAtBay::ProFrenchSetUp() {
  // A row names its place either by city with -1 as the hex, or by an empty name with a hex
  // number, as in the row for 1317. The braces then mix leaders with {count, nation, type}
  // entries. No row here has a nickname, so ForceSetUpHexes returns an empty list for these
  // stacks.
  later_war::PlaceRows({
      {"Paris", -1, {L_::Napoleon, {6, FR, U::I}, L_::Joseph, {1, FR, U::GI}}, std::nullopt},
      {"Bayonne", -1, {L_::Soult, {11, FR, U::I}, {2, FR, U::C}}, std::nullopt},
      {"Coblenz", -1, {L_::Marmont, {1, FR, U::C}, L_::Ney, {2, FR, U::GI}}, std::nullopt},
      {"Strasbourg", -1, {L_::Victor, {2, FR, U::I}, {1, FR, U::C}}, std::nullopt},
      {"Venice", -1, {L_::Eugene, {8, It, U::I}, {1, It, U::C}}, std::nullopt},
      {"Rheims", -1, {L_::Lambda_FR_F, {2, FR, U::I}, {2, FR, U::GI}}, std::nullopt},
      {"Liege", -1, {L_::Lambda_FR_G, {2, FR, U::I}, {1, FR, U::C}}, std::nullopt},
      {"Antwerp", -1, {L_::Lambda_FR_H, {3, FR, U::I}}, std::nullopt},
      {"", 1317, {L_::Lambda_FR_I, {6, It, U::I}, {1, It, U::C}}, std::nullopt},
      {"Cologne", -1, {L_::Jerome, {1, FR, U::I}}, std::nullopt},
      {"Mainz", -1, {{3, FR, U::I}}, std::nullopt},
      {"Amsterdam", -1, {{2, FR, U::I}}, std::nullopt},
      {"Namur", -1, {{1, FR, U::GC}}, std::nullopt},
      {"Brussels", -1, {{1, FR, U::I}}, std::nullopt},
      {"Frankfurt", -1, {{1, FR, U::I}}, std::nullopt},
      {"Lyon", -1, {{1, FR, U::I}}, std::nullopt},
      {"Geneva", -1, {{1, FR, U::I}}, std::nullopt},
      {"Neuchatel", -1, {{1, FR, U::I}}, std::nullopt},
      {"Wurzburg", -1, {{1, FR, U::I}}, std::nullopt},
      {"Milan", -1, {{1, It, U::I}}, std::nullopt},
      {"Metz", -1, {{1, NationType::Po, U::I}}, std::nullopt},
  });
}

void NapoleonAtBay::AntiFrenchSetUp() {
  // The nicknames are keys for ForceSetUpHexes and must keep the spelling it looks for. The
  // trailing digits tell apart stacks that start in one city, such as "Munich1" and "Munich2",
  // without changing the area they get. The stack at 3023 is nicknamed "Coblenz" after its area
  // and not after a city in its row.
  later_war::PlaceRows({
      {"Amsterdam", -1, {L_::Lambda_EN, {2, EN, U::I}}, Nick("Amsterdam2")},
      {"Zurich", -1, {L_::Lambda_AU_A, {9, AU, U::I}, L_::Schwarzenberg, {5, AU, U::L}, {2, AU, U::C}}, std::nullopt},
      {"Trieste", -1, {L_::Hiller, {7, AU, U::I}, {3, AU, U::L}, {1, AU, U::C}}, std::nullopt},
      {"Ulm", -1, {L_::Lambda_AU_B, {4, AU, U::L}, {1, AU, U::C}}, std::nullopt},
      {"Baden", -1, {L_::Lambda_AU_C, {3, AU, U::L}}, std::nullopt},
      {"Florence", -1, {{5, AU, U::L}}, std::nullopt},
      {"Innsbruck", -1, {{1, AU, U::I}, {1, AU, U::L}}, std::nullopt},
      {"", 2021, {{2, AU, U::I}}, std::nullopt},
      {"", 3023, {L_::Blucher, {3, PR, U::I}, L_::Yorck, {1, PR, U::L}}, Nick("Coblenz")},
      {"Amsterdam", -1, {L_::Bulow, {3, PR, U::I}, {2, PR, U::L}, {1, PR, U::C}}, Nick("Amsterdam1")},
      {"Munster", -1, {L_::Kleist, {1, PR, U::I}, {1, PR, U::L}, {1, PR, U::C}}, std::nullopt},
      {"Munich", -1, {L_::Lambda_PR_A, {2, PR, U::I}}, Nick("Munich1")},
      {"Frankfurt", -1, {L_::Lambda_RU_A, {5, RU, U::I}, {1, RU, U::C}, {1, RU, U::CC}}, Nick("Frankfurt2")},
      {"Frankfurt", -1, {L_::Lambda_PR_B, {2, NationType::He, U::I}}, Nick("Frankfurt1")},
      {"Munich",
       -1,
       {L_::Barclay,
        {2, RU, U::I},
        L_::Constantine,
        {4, RU, U::GI},
        L_::Wittgenstein,
        {1, RU, U::C},
        {1, RU, U::GC},
        {2, RU, U::CC}},
       Nick("Munich2")},
      {"Frankfurt", -1, {L_::Lambda_RU_B, {4, RU, U::I}, {1, RU, U::C}, {1, RU, U::CC}}, Nick("Frankfurt3")},
      {"Munster", -1, {L_::Lambda_RU_C, {5, RU, U::I}, {2, RU, U::C}, {1, RU, U::CC}}, std::nullopt},
  });
}

void NapoleonAtBay::AntiFrenchSetUpHispania() {
  // One stack may hold several nations: Cuesta's Spaniards stand with Hill's English at Barcelona.
  // Without nicknames these stacks have no area of their own to choose from.
  later_war::PlaceRows({
      {"Barcelona", -1, {L_::Cuesta, {5, SP, U::I}, L_::Hill, {4, EN, U::I}, {1, SP, U::C}}, std::nullopt},
      {"San Sebastian",
       -1,
       {L_::Blake,
        {2, SP, U::I},
        L_::Wellington,
        {6, EN, U::I},
        L_::Beresford,
        {1, EN, U::C},
        L_::Lambda_Pt,
        {6, NationType::Pt, U::I}},
       std::nullopt},
  });
}

// Turns a nickname into the hexes where the force may be set up. The first match wins, and a force
// whose nickname is missing or unknown gets an empty list.
std::vector<int> NapoleonAtBay::ForceSetUpHexes(const LandForce& force) const {
  // "Amsterdam1" and "Amsterdam2" both contain the name, so Bulow's Prussians and the English
  // stack share these six hexes.
  if (NickContains(force, "Amsterdam")) return {3318, 3418, 3419, 3320, 3219, 3321};
  if (NickContains(force, "Frankfurt"))
    return {3023, 3124, 3125, 3126, 3025, 3026, 2924, 2925, 2926, 3223, 3224, 3225, 2824, 2825};
  // Unlike the fixed lists, this area is computed around the city, so it needs the map.
  if (NickContains(force, "Munich")) {
    auto grid = GD::map();
    // Without a map the value stays -1, and the test below turns that, like a name that gives no
    // positive hex, into an empty list before any range is asked for.
    int munich = grid ? grid->GetHexFromName("Munich") : -1;
    if (munich <= 0) return {};
    // The reach comes from ForceSetUpPrecision, which is 3 for any nickname containing "Munich";
    // changing that number changes this area as well.
    return grid->LandHexesWithinRange(0, ForceSetUpPrecision(force), munich);
  }
  // The one area chosen by the whole name: Coblenz names no size.
  if (force.nickName && *force.nickName == "Coblenz") return {2924, 3023, 3123, 3124, 3222, 3223};
  return {};
}

// Munich is the one area given as a distance; forces with a fixed hex list, and those with no
// list, answer 0.
int NapoleonAtBay::ForceSetUpPrecision(const LandForce& force) const { return NickContains(force, "Munich") ? 3 : 0; }

void NapoleonAtBay::InitAlignment() {
  using N = NationType;
  // The alignment is built afresh: the reset has to come before the additions, and the major
  // powers take their sides before the minor nations enter.
  Nation::ResetAlignment();
  Nation::AddNationsToSide({FR}, SideType::ProFrench);
  Nation::AddNationsToSide({AU, EN, SP, RU, PR}, SideType::AntiFrench);
  // Westphalia is unformed before the entries below and is named in none of their lists, so it is
  // given no side here.
  if (auto westphalia = GD::GetNation(N::We)) westphalia->Unform(N::Undefined);
  // Brings the nations in one by one, in list order, skipping any that the game does not know. The
  // false leaves out the war entry in the log, since this is the starting position and not an
  // event of play.
  auto enter = [](std::initializer_list<NationType> nations, SideType side) {
    for (NationType type : nations)
      if (auto nation = GD::GetNation(type)) nation->EnterWarOnSide(side, false);
  };
  // In this order: a major nation's entry drags its satellites along.
  enter({N::Ha, N::He, N::Br, N::Ba, N::Wu, N::Rc}, SideType::AntiFrench);
  // Italy enters between two anti-French groups. Because the calls run in order, a later one has
  // the last word on a nation that an earlier entry moved, so the groups cannot be merged by side
  // without checking the satellites.
  enter({It}, SideType::ProFrench);
  enter({N::Na, N::Sw, N::Sa, N::Ha, N::Pt}, SideType::AntiFrench);
  enter({N::Sz}, SideType::ProFrench);
  enter({N::Ho, N::De}, SideType::AntiFrench);
  // Poland is named last, so no later entry in this method can change its side.
  enter({N::Po}, SideType::ProFrench);
}
