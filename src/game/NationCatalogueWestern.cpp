// The countries of the west and the south: France, England, the Low Countries, the Iberian and
// Italian states, Switzerland, Egypt and Turkey.
#include "game/NationCatalogueSupport.h"
#include "game/Nations.h"
#include "infra/Colors.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/TerritoryHooks.h"
#include "state/GD.h"
#include "units/LandUnitGroup.h"

using namespace nation_catalogue;
using N = NationType;

// France.

Nation_France::Nation_France() : Nation(N::FR) {
  isMajor = true;
  displayOrder = 1;
  // Colour parts are fractions from 0 to 1. The leading :: names the global type, so a class
  // member called Color could not hide it.
  counterBackgroundColor = ::Color(0.462f, 0.616f, 0.703f, 1);
  counterForegroundColor = Colors::White;
}

std::shared_ptr<LandUnitGroup> Nation_France::UnnamedLeadersPool() const {
  using L = LeaderName;
  return Leaders({L::Lambda_FR_A, L::Lambda_FR_B, L::Lambda_FR_C, L::Lambda_FR_D, L::Lambda_FR_E, L::Lambda_FR_F,
                  L::Lambda_FR_G, L::Lambda_FR_H, L::Lambda_FR_I});
}

// Builds France in two steps: the runs that are French in each scenario, then whole provinces that
// the scenario's rules hand over. Nation::ResetTerritory comes before anything is added, as in the
// other nations here. The rules are read at the time of the call, so a rule that changes later
// moves no hex here until the territory is reset again.
void Nation_France::ResetTerritory() {
  Nation::ResetTerritory();
  // Each pair reads as a first hex and a count along its line: {1511, 7} takes 1511 to 1517.
  // Spain's {1502, 9} ends at 1510, right where this run begins, so a border change has to be made
  // in both tables.
  AddRuns(*this, {{1419, 2},  {1511, 7},  {1519, 4},  {1611, 11}, {1712, 10}, {1811, 10}, {1912, 9},  {2011, 9},
                  {2111, 10}, {2210, 11}, {2310, 12}, {2407, 15}, {2508, 15}, {2607, 16}, {2711, 13}, {2810, 2},
                  {2813, 9},  {2915, 4},  {3015, 2},  {3115, 2},  {3216, 1},  {3317, 1}});
  auto rules = Rules();
  // Nation_Holland::ResetTerritory tests this same rule the other way round, so one answer decides
  // which of the two nations adds the block. The hexes come from a static table, not from
  // Holland's current territory, so the two resets may run in either order.
  if (hooks::Territory(rules)->IsHollandPartOfFrance()) AddTerritory(Nation_Holland::Holland().Hexes());
  // France has no rule of its own for Belgium: the block is French whenever it is not Dutch. When
  // the answer changes, both nations have to be reset.
  if (!hooks::Territory(rules)->IsBelgiumPartOfHolland()) AddTerritory(Nation_Holland::Belgium().Hexes());
  if (hooks::Territory(rules)->IsPiedmontPartOfFrance()) AddTerritory(Nation_Piedmont::Piedmont().Hexes());
  if (hooks::Territory(rules)->IsRhinelandPartOfFrance()) AddTerritory(Nation_Prussia::Rhineland().Hexes());
}

// A fixed cut of France's own table: each run starts where the French one does and is no longer,
// as with 1712, which counts 7 here against 10 there. It reads no rule, so provinces gained or
// lost leave it unchanged, and an edit of the French runs does not carry over.
std::vector<int> Nation_France::SudOuest() {
  return FromRuns({{1511, 7}, {1611, 8}, {1712, 7}, {1811, 8}, {1912, 7}, {2011, 8}, {2111, 5}, {2210, 3}}).Hexes();
}

// These seven hexes, 1511 to 1517, are also part of SudOuest, so the two areas overlap.
std::vector<int> Nation_France::Pyrennees() { return FromRuns({{1511, 7}}).Hexes(); }

// England.

Nation_England::Nation_England() : Nation(N::EN) {
  isMajor = true;
  displayOrder = 2;
  counterBackgroundColor = ::Color(0.906f, 0.488f, 0.392f, 1);
  counterForegroundColor = Colors::White;
  isFightingTillLastCity = true;
}

std::shared_ptr<LandUnitGroup> Nation_England::UnnamedLeadersPool() const { return Leaders({LeaderName::Lambda_EN}); }

void Nation_England::ResetTerritory() {
  Nation::ResetTerritory();
  AddRuns(*this, {{2907, 3}, {3007, 7}, {3108, 7}, {3207, 7}, {3307, 9}, {3408, 8}, {3508, 8}, {3607, 7}, {3706, 8}});
}

std::vector<int> Nation_England::ChannelLandingZone() {
  // Four places are looked up by name at each call, the rest are fixed numbers. Those numbers fall
  // within England's own runs: 3315, for one, is the last of the nine hexes that start at 3307.
  // Since the order counts, a new hex belongs where it should be tried, not simply at the end.
  return {HexNamed("Dover"),    3009, 3010, 3012, 3013, HexNamed("Plymouth"), HexNamed("Portsmouth"),
          HexNamed("Yarmouth"), 3113, 3213, 3314, 3315};
}

// Holland.

Nation_Holland::Nation_Holland() : Nation(N::Ho) {}

// Asks for the event at each call and keeps no copy, so the answers below change as soon as the
// event does.
bool Nation_Holland::IsAnnexed() const { return EventHeld(ScenarioCore::AnnexedKey(N::Ho)); }

// A side other than AntiFrench, Unformed included, shows the plain name.
std::string Nation_Holland::Flag() const { return side == SideType::AntiFrench ? "Lambda_Ho_AFR" : "Lambda_Ho"; }

// France is the answer only for a Holland that is neither anti-French nor annexed. A pro-French
// Holland follows France, for example, but turns to England once annexed, though its side has not
// changed.
NationType Nation_Holland::DefaultAlignedWith() const {
  if (side == SideType::AntiFrench) return N::EN;
  return IsAnnexed() ? N::EN : N::FR;
}

// The method and the field differ only in the case of their first letter. The field still counts
// when Holland is not annexed.
bool Nation_Holland::NoReplacementInCaseOfconquest() const { return IsAnnexed() || noReplacementInCaseOfconquest; }

// Works as a pair with FormInCaseOfconquest: an annexed Holland that is Unformed answers true
// there, Form then puts it on the anti-French side, and from then on it answers true here. Without
// annexation only the field can make this true.
bool Nation_Holland::UnformInCaseOfconquest() const {
  return (IsAnnexed() && side == SideType::AntiFrench) || unformInCaseOfconquest;
}

// There is no field to fall back on here, so without annexation the answer is false whatever the
// side.
bool Nation_Holland::FormInCaseOfconquest() const { return IsAnnexed() && side == SideType::Unformed; }

void Nation_Holland::Form(NationType conqueror) {
  Nation::Form(conqueror);
  // Set after the base call, so that this side stands whatever Nation::Form has left.
  // DefaultAlignedWith then answers England.
  side = SideType::AntiFrench;
}

std::shared_ptr<LandUnitGroup> Nation_Holland::UnnamedLeadersPool() const { return Leaders({LeaderName::Lambda_Ho}); }

void Nation_Holland::ResetTerritory() {
  Nation::ResetTerritory();
  auto rules = Rules();
  // The two tests are independent. If Holland is French and Belgium is not Dutch, neither adds
  // anything and the nation is left with what the base reset gives.
  if (!hooks::Territory(rules)->IsHollandPartOfFrance()) AddTerritory(Holland().Hexes());
  if (hooks::Territory(rules)->IsBelgiumPartOfHolland()) AddTerritory(Belgium().Hexes());
}

::Territory Nation_Holland::Holland() {
  // Reads no rule: the caller decides whether this block is added, to Holland or to France.
  return FromRuns({{3219, 1}, {3317, 5}, {3418, 3}, {3519, 4}, {3619, 4}, {3722, 1}});
}

::Territory Nation_Holland::Belgium() { return FromRuns({{3216, 3}, {3117, 4}, {3017, 4}, {2918, 3}}); }

// Spain and Portugal.

Nation_Spain::Nation_Spain() : Nation(N::SP) {
  isMajor = true;
  displayOrder = 6;
  counterBackgroundColor = ::Color(0.98f, 0.8f, 0.176f, 1);
  counterForegroundColor = ::Color(0, 0, 0, 1);
  isFightingTillLastCity = true;
  maxEntryLevel = 12;
}

std::shared_ptr<LandUnitGroup> Nation_Spain::UnnamedLeadersPool() const {
  return Leaders({LeaderName::Lambda_SP_A, LeaderName::Lambda_SP_B});
}

void Nation_Spain::ResetTerritory() {
  Nation::ResetTerritory();
  // Hexes below 1000 are written with no leading zero, because C++ would read 0304 as an octal
  // number, 196. New entries must keep to that form.
  AddRuns(*this, {{106, 1},
                  {205, 7},
                  {304, 9},
                  {404, 9},
                  {505, 9},
                  {604, 10},
                  {704, 11},
                  {804, 10},
                  {905, 10},
                  {1005, 10},
                  {1106, 11},
                  {1205, 14},
                  {1306, 13},
                  {1401, 17},
                  {1502, 9},
                  {1601, 10},
                  {1702, 1}});
}

Nation_Portugal::Nation_Portugal() : Nation(N::Pt) { isFightingTillLastCity = true; }

// SetConqueringNation stores this answer, so the side held at that moment decides the patron. A
// later change of side does not by itself alter the stored value.
NationType Nation_Portugal::DefaultAlignedWith() const { return side == SideType::ProFrench ? N::FR : N::EN; }

std::shared_ptr<LandUnitGroup> Nation_Portugal::UnnamedLeadersPool() const { return Leaders({LeaderName::Lambda_Pt}); }

void Nation_Portugal::ResetTerritory() {
  Nation::ResetTerritory();
  // These runs close up against Spain's: {302, 2} takes 302 and 303 and Spain starts at 304;
  // {1102, 4} ends at 1105 and Spain starts at 1106. Lengthening a run without moving Spain's
  // start would give a hex to both.
  AddRuns(*this, {{302, 2},
                  {402, 2},
                  {502, 3},
                  {601, 3},
                  {702, 2},
                  {801, 3},
                  {902, 3},
                  {1002, 3},
                  {1102, 4},
                  {1202, 3},
                  {1302, 4}});
}

// Switzerland and the Italian states.

Nation_Switzerland::Nation_Switzerland() : Nation(N::Sz) {}

void Nation_Switzerland::ResetTerritory() {
  Nation::ResetTerritory();
  AddRuns(*this, {{2322, 3}, {2221, 4}, {2121, 4}, {2020, 3}});
}

Nation_Piedmont::Nation_Piedmont() : Nation(N::Pm) {
  // The rules of the wars of 1795 and before make Piedmont a power of its own. Without a game
  // set up there is no year to ask, and it is a minor.
  auto scenario = GD::scenario();
  // The rank is settled once, when the object is built: a start in 1795 gives a major power, 1796
  // a minor. The scenario is tested first because its year is read through it.
  if (scenario && hooks::Core(scenario)->StartYear() <= 1795) {
    isMajor = true;
    counterBackgroundColor = Colors::Pink;
  }
}

void Nation_Piedmont::ResetTerritory() {
  Nation::ResetTerritory();
  // The same static table feeds France's reset under IsPiedmontPartOfFrance, so an edit of its
  // runs reaches both nations.
  AddTerritory(Piedmont().Hexes());
}

::Territory Nation_Piedmont::Piedmont() { return FromRuns({{1525, 1}, {1622, 3}, {1722, 3}, {1821, 3}, {1921, 3}}); }

Nation_Italy::Nation_Italy() : Nation(N::It) {}

void Nation_Italy::ResetTerritory() {
  Nation::ResetTerritory();
  // The single hex 1330 fills a gap in Naples, whose runs on that line cover 1326 to 1329 and then
  // 1331.
  AddRuns(*this, {{1330, 1}, {1429, 1}, {1526, 5}, {1625, 4}, {1725, 4}, {1824, 2}, {1924, 3}, {2023, 3}});
  auto rules = Rules();
  // Both rules are put as Austria's claim, so Italy takes each province, separately, when Austria
  // does not have it.
  if (!hooks::Territory(rules)->IsVenetiaPartOfAustria()) AddTerritory(Nation_Austria::Venetia().Hexes());
  if (!hooks::Territory(rules)->DalmatiaPartOfAustria()) AddTerritory(TerritoryOf(N::Da));
}

Nation_Naples::Nation_Naples() : Nation(N::Na) {}

// The plain name is the anti-French flag here, the reverse of Holland. Neutral or unformed, Naples
// shows the _PFR one.
std::string Nation_Naples::Flag() const { return side == SideType::AntiFrench ? "Lambda_Na" : "Lambda_Na_PFR"; }

void Nation_Naples::ResetTerritory() {
  Nation::ResetTerritory();
  // A line with a hole needs two pairs: {830, 3} takes 830 to 832 and {834, 1} resumes after 833,
  // which stays outside.
  AddRuns(*this, {{1425, 4},
                  {1326, 4},
                  {1331, 1},
                  {1226, 6},
                  {1128, 5},
                  {1028, 6},
                  {930, 5},
                  {830, 3},
                  {834, 1},
                  {731, 3},
                  {630, 2},
                  {531, 1}});
}

Nation_Dalmatia::Nation_Dalmatia() : Nation(N::Da) {}

void Nation_Dalmatia::ResetTerritory() {
  Nation::ResetTerritory();
  AddRuns(*this, {{2030, 2}, {1930, 3}, {1830, 2}, {1731, 2}});
}

// Egypt and Turkey.

Nation_Mamelouk::Nation_Mamelouk() : Nation(N::Mn) {
  // No displayOrder is set for this major power, so the value it gets from Nation stays.
  isMajor = true;
  counterBackgroundColor = Colors::Yellow;
  counterForegroundColor = ::Color(0, 0, 0, 1);
}

void Nation_Mamelouk::ResetTerritory() {
  Nation::ResetTerritory();
  AddRuns(*this, {{145, 8},
                  {244, 8},
                  {345, 7},
                  {444, 7},
                  {545, 6},
                  {644, 6},
                  {745, 5},
                  {844, 5},
                  {945, 7},
                  {1044, 8},
                  {1146, 4},
                  {1151, 1}});
}

Nation_Turkey::Nation_Turkey() : Nation(N::TU) {
  isMajor = true;
  displayOrder = 7;
  counterBackgroundColor = ::Color(0.931f, 0.622f, 0.24f, 1);
}

::Color Nation_Turkey::ZeroMoraleDuringBattleColor() const { return Colors::Cyan; }

std::shared_ptr<LandUnitGroup> Nation_Turkey::UnnamedLeadersPool() const {
  return Leaders({LeaderName::Lambda_TU_A, LeaderName::Lambda_TU_B, LeaderName::Lambda_TU_C});
}

void Nation_Turkey::ResetTerritory() {
  Nation::ResetTerritory();
  // {553, 5} and {551, 1} share a line and leave 552 out; joining them into one run would add that
  // hex.
  AddRuns(*this, {{155, 3},
                  {254, 3},
                  {354, 4},
                  {453, 4},
                  {553, 5},
                  {551, 1},
                  {650, 7},
                  {750, 8},
                  {849, 8},
                  {952, 6},
                  {1052, 5},
                  {1152, 6},
                  {1251, 6},
                  {1352, 6},
                  {1452, 5},
                  {1553, 5}});
}
