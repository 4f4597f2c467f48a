// A producer's entry: offered stacks, points, selection and confirmation.
#include "operations/ProductionEntity.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "infra/DiceUtil.h"
#include "scenario/ReinforcementHooks.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/TerritoryHooks.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/ForeignWar.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"

namespace {

SideType ActiveSide() {
  auto sequence = GD::GameSequence();
  return sequence ? sequence->ActiveSide() : SideType::None;
}

bool Contains(const std::vector<NationType>& nations, NationType nation) {
  return std::find(nations.begin(), nations.end(), nation) != nations.end();
}

// The side of a nation as the scenario's no-build rule asks for it.
SideType SideOf(NationType nation) { return GD::GetSide(nation); }

SideType ProductionSideOf(NationType nation) {
  auto found = GD::GetNation(nation);
  return found ? found->SideControllingProduction() : SideType::None;
}

// Walking from the end, removes a candidate once the points no longer pay for it and the others of
// its kind after it: so of each kind the last as many as the points pay for remain.
template <class Unit, class Key, class Points>
void KeepAffordable(std::vector<std::shared_ptr<Unit>>& candidates, Key key, Points points) {
  // Counted by nation and kind together; each such pair is held against the full limit, not
  // against what other kinds leave over.
  std::map<std::pair<NationType, int>, int> counts;
  // Going backwards, an erase does not shift the candidates still to be visited.
  for (int i = int(candidates.size()) - 1; i >= 0; --i) {
    const auto& unit = candidates[std::size_t(i)];
    auto [applies, limit] = points(*unit);
    if (!applies) continue;
    // Removed units still raise the count. With four units at cost 2 and a limit of 5, the last
    // two make 2 and 4 and stay; the next two make 6 and 8 and go.
    int count = ++counts[{unit->EffectiveNationType(), key(*unit)}];
    if (unit->ProductionCost() * count > limit) candidates.erase(candidates.begin() + i);
  }
}

}  // namespace

bool ProductionPiece::IsEmpty() const {
  if (land) return land->Count() == 0;
  if (naval) return naval->Count() == 0;
  return true;
}

// The first unit's price stands for the whole stack: 3 units behind a first one of cost 2 come to
// 6. An empty stack costs 0, and the count test keeps First from being asked of an empty group.
double ProductionPiece::Cost() const {
  if (land && land->Count() > 0) return land->First()->ProductionCost() * land->Count();
  if (naval && naval->Count() > 0) return naval->First()->ProductionCost() * naval->Count();
  return 0;
}

// The steps build on one another: points are rounded before the candidates, which are cut down to
// what those points pay for, then candidates become pieces, and the rules are built before they
// are validated. Returns whether the entry has something to offer: points of some sort, or a
// nation allowed to lend.
bool ProductionEntity::Set(NationType nation, MinorNationGroupType group, const ProductionEntities& built) {
  nationType = nation;
  minorNationsGroup = group;
  extraProductionPoints = {};
  RoundInitialProductionPoints();

  auto scenario = GD::scenario();
  SideType active = ActiveSide();
  minorNations.clear();
  // Group members the scenario bars from building leave the list just below, which is why
  // BuildCandidates repeats the test for a nation's own entry alone.
  if (group != MinorNationGroupType::None) minorNations = Nation::MinorNationGroup(group, active);
  if (scenario)
    for (int i = int(minorNations.size()) - 1; i >= 0; --i)
      if (hooks::Territory(scenario)->NoUnitsBuild(minorNations[std::size_t(i)], SideOf(minorNations[std::size_t(i)])))
        minorNations.erase(minorNations.begin() + i);

  flag.clear();
  groupText.clear();
  if (IsNation()) {
    if (auto found = GD::GetNation(nation)) flag = found->Flag();
  } else {
    // Members with an entry of their own are shown there.
    if (scenario) {
      auto own = hooks::Reinforcements(scenario)->NationsWithIndivualProduction(active);
      std::erase_if(minorNations, [&](NationType member) { return Contains(own, member); });
    }
    auto single = minorNations.size() == 1 ? GD::GetNation(minorNations[0]) : nullptr;
    if (single)
      flag = single->Flag();
    else
      groupText = Nation::MinorNationGroupDisplayedText(group);
  }

  std::vector<std::shared_ptr<LandUnit>> land;
  std::vector<std::shared_ptr<NavalUnit>> naval;
  BuildCandidates(land, naval);
  BuildPieces(land, naval);

  BuildProductionRules();
  UpdateRules(built);

  bool anyPoints = initialProductionPoints.general > 0 || initialProductionPoints.landwehr > 0 ||
                   initialProductionPoints.naval > 0 || extraProductionPoints.general > 0 ||
                   extraProductionPoints.landwehr > 0 || extraProductionPoints.naval > 0;
  return anyPoints || (scenario && IsNation() && hooks::Reinforcements(scenario)->MayNationLendProduction(nation));
}

// Fills the two lists in an order that matters: pool units and tokens first, then the cut to what
// the points pay for, then the scenario's ban on building. The foreign-war and naval-point units
// come last and so escape both the cut and the ban.
void ProductionEntity::BuildCandidates(std::vector<std::shared_ptr<LandUnit>>& land,
                                       std::vector<std::shared_ptr<NavalUnit>>& naval) {
  auto scenario = GD::scenario();
  if (!scenario) return;
  SideType active = ActiveSide();
  // The pool is read in place and only the offered units are copied: a refresh builds every entry.
  auto inPool = GD::LandForcePoolUncloned();
  auto pool = inPool ? inPool->All() : nullptr;
  auto producesFor = [&](NationType unitNation, SideType unitSide) {
    return unitSide == active || ProductionSideOf(unitNation) == active;
  };
  if (pool) {
    for (const auto& unit : *pool) {
      if (!unit || !unit->MayGoToForcePool() || !(unit->IsCombat() || unit->IsLeaderUnit())) continue;
      if (!hooks::Reinforcements(scenario)->MayLandUnitBeProduced(*unit)) continue;
      if (auto own = unit->nation(); own && own->IsUnformed()) continue;
      if (!producesFor(unit->EffectiveNationType(), unit->GetSide())) continue;
      if (IsNation()) {
        if (unit->EffectiveNationType() != nationType) continue;
      } else {
        // A group matches on the plain nation type where a nation's entry uses the effective one.
        // A unit with an owning nation also needs that owner to be on the active side.
        if (!Contains(minorNations, unit->nationType())) continue;
        if (unit->owningNationType != NationType::Undefined && unit->owningNation()->Side() != active) continue;
      }
      land.push_back(unit->Clone());
    }
    // These units are added straight from the pool, without the tests of the loop above, and only
    // to the German group of the anti-French side.
    if (hooks::Reinforcements(scenario)->MayBuildKGLWithGermanProduction() &&
        minorNationsGroup == MinorNationGroupType::German && active == SideType::AntiFrench)
      for (const auto& unit : *pool)
        if (unit && unit->type() == LandUnitType::K) land.push_back(unit->Clone());
  }
  if (nationType == NationType::EN)
    std::erase_if(land, [](const auto& unit) { return unit->type() == LandUnitType::K; });

  // The unit offered here is built on the spot and not taken from the pool. Its replacingToken
  // flag keeps it from being turned into a token further down and tells
  // RemoveProductionFromForcePool to leave the pool alone.
  if (IsNation() && LandUnit::BuildLandUnit(nationType, LandUnitType::CT)->FindSimilarUnitsOnMap(false)->Count() > 0) {
    auto restored = LandUnit::BuildLandUnit(nationType, LandUnitType::C);
    restored->replacingToken = true;
    restored->replacingTokenType = LandUnitType::CT;
    land.push_back(restored);
  }

  // Short of the points for a cavalry, one cavalry of the list is offered as a token instead,
  // past as many cavalry as the player already selected.
  if (IsNation()) {
    // The selection is read from the pieces of the previous build, since BuildPieces has not run
    // yet for the new list.
    int selectedCavalry = 0;
    auto selected = SelectedLandUnits();
    for (const auto& unit : *selected)
      if (unit->type() == LandUnitType::C) ++selectedCavalry;
    if (RemainingProductionPoints().general < LandUnit::BuildLandUnit(nationType, LandUnitType::C)->ProductionCost()) {
      // With two cavalry selected, the last two of the list are passed over and the third from the
      // end becomes the token.
      int skip = selectedCavalry;
      for (int i = int(land.size()) - 1; i >= 0; --i) {
        const auto& unit = land[std::size_t(i)];
        if (unit->type() != LandUnitType::C || unit->replacingToken) continue;
        if (skip-- > 0) continue;
        // The token has to be built before the erase, because unit refers into the list and is no
        // longer good afterwards. The break then ends a loop whose list has changed.
        auto token = LandUnit::BuildLandUnit(unit->nationType(), LandUnitType::CT);
        land.erase(land.begin() + i);
        land.push_back(token);
        break;
      }
    }
  }

  // These are the points before any selection is charged, so picking a stack does not shrink the
  // offer through this cut.
  const ProductionTriple total{initialProductionPoints.general + extraProductionPoints.general,
                               initialProductionPoints.landwehr + extraProductionPoints.landwehr,
                               initialProductionPoints.naval + extraProductionPoints.naval};
  KeepAffordable(
      land, [](const LandUnit& unit) { return int(unit.type()); },
      [&](const LandUnit& unit) -> std::pair<bool, double> {
        // Leaders and other units that do not fight are offered whatever the points. Landwehr is
        // measured against its own points, all other combat units against the general ones.
        if (!unit.IsCombat()) return {false, 0};
        return {true, unit.type() == LandUnitType::L ? total.landwehr : total.general};
      });

  if (auto ships = GD::NavalForcePool()) {
    for (const auto& ship : *ships) {
      if (!ship || !producesFor(ship->nationType(), ship->GetSide())) continue;
      if (IsNation() ? ship->nationType() != nationType : !Contains(minorNations, ship->nationType())) continue;
      naval.push_back(ship);
    }
  }
  KeepAffordable(
      naval, [](const NavalUnit& ship) { return int(ship.type()); },
      [&](const NavalUnit&) -> std::pair<bool, double> {
        return {true, total.naval};
      });

  if (IsNation() && hooks::Territory(scenario)->NoUnitsBuild(nationType, SideOf(nationType))) {
    land.clear();
    naval.clear();
  }

  if (IsNation()) {
    for (const auto& war : hooks::Core(scenario)->foreignWars) {
      if (!war || war->status != ForeignWarStatus::Ongoing || !war->MayNationSupportTheWarWithProduction(nationType))
        continue;
      auto unit = LandUnit::BuildLandUnit(nationType, LandUnitType::ForeignWarSupport);
      if (auto support = std::dynamic_pointer_cast<ForeignWarSupportUnit>(unit)) support->foreignWarType = war->type;
      land.push_back(unit);
    }
    auto nation = GD::GetNation(nationType);
    if (nation && !nation->isMajor) {
      // The points are asked afresh here, so neither the die nor saved points count. With a
      // maximum of 2, general points of 3.7 give 2 tokens and 1.9 give 1.
      int tokens =
          std::min(hooks::Reinforcements(scenario)->MaximumSavedProductionPoints(nationType, ProductionCityType::Naval),
                   int(std::floor(hooks::Reinforcements(scenario)->ProductionPoints(nationType).general)));
      for (int i = 0; i < tokens; ++i)
        land.push_back(LandUnit::BuildLandUnit(nationType, LandUnitType::Production_Naval));
    }
  }
}

void ProductionEntity::BuildPieces(const std::vector<std::shared_ptr<LandUnit>>& land,
                                   const std::vector<std::shared_ptr<NavalUnit>>& naval) {
  // Land stacks fill the front pieces and naval ones follow: with 3 land and 2 naval stacks,
  // pieces 3 and 4 hold naval stacks 0 and 1.
  auto landStacks = LandUnitGroup(land).AllStacks(OrganizeForceStackingType::Mixed, 0, false);
  auto navalStacks = NavalUnitGroup(naval).AllStacks(OrganizeForceStackingType::Mixed, 0);
  std::size_t count = landStacks.size() + navalStacks.size();
  // The list grows but does not shrink here; surplus pieces are hidden and emptied. Selected flags
  // are left as they are, so a selection stays with its position. Growing may move the pieces,
  // which invalidates pointers taken earlier from LandPieces or NavalPieces.
  if (pieces.size() < count) pieces.resize(count);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    auto& piece = pieces[i];
    piece.shown = i < count;
    piece.land = i < landStacks.size() ? landStacks[i] : nullptr;
    piece.naval = i >= landStacks.size() && i < count ? navalStacks[i - landStacks.size()] : nullptr;
  }
}

void ProductionEntity::RoundInitialProductionPoints() {
  auto sequence = GD::GameSequence();
  auto segment = sequence ? sequence->CurrentSegment() : nullptr;
  die = dynamic_cast<ProductionSegment*>(segment.get()) ? ProductionSegment::DieRoll() : 0;
  // Outside its segment, or before the segment rolled, a fresh die.
  if (die < 1 || die > 6) die = DiceUtil::DX(6);
  auto scenario = GD::scenario();
  if (scenario) {
    if (IsNation())
      initialProductionPoints = hooks::Reinforcements(scenario)->ProductionPoints(nationType);
    else if (minorNationsGroup != MinorNationGroupType::None)
      initialProductionPoints = hooks::Reinforcements(scenario)->ProductionPoints(minorNationsGroup, ActiveSide());
  }
  initialProductionPoints.general = RoundWithDie(initialProductionPoints.general, die);
  initialProductionPoints.landwehr = RoundWithDie(initialProductionPoints.landwehr, die);
  initialProductionPoints.naval = RoundWithDie(initialProductionPoints.naval, die);
  NationType stored = IsNation() ? nationType : NationType::Undefined;
  // Saved points come in after the rounding, so the die touches the fresh points alone. A group
  // asks for them under NationType::Undefined.
  initialProductionPoints.general += GD::SavedProductionPoints(stored, ProductionCityType::Production);
  initialProductionPoints.landwehr += GD::SavedProductionPoints(stored, ProductionCityType::Landwehr);
  initialProductionPoints.naval += GD::SavedProductionPoints(stored, ProductionCityType::Naval);
}

// The fraction in tenths must reach the die: 2.5 becomes 3 on a die of 1 to 5 and 2 on a 6. A
// whole value is kept, as 0 tenths stay below any die of 1 or more.
double ProductionEntity::RoundWithDie(double value, int die) {
  double whole = std::floor(value);
  return (value - whole) * 10 >= die ? std::ceil(value) : whole;
}

// The pointers lead into pieces itself, so a change of selected through them lasts; they hold
// until the list is resized or cleared. Positions here are those among the shown land stacks, not
// positions in pieces.
std::vector<ProductionPiece*> ProductionEntity::LandPieces() {
  std::vector<ProductionPiece*> found;
  for (auto& piece : pieces)
    if (piece.shown && piece.land) found.push_back(&piece);
  return found;
}
std::vector<ProductionPiece*> ProductionEntity::NavalPieces() {
  std::vector<ProductionPiece*> found;
  for (auto& piece : pieces)
    if (piece.shown && piece.naval) found.push_back(&piece);
  return found;
}
std::vector<const ProductionPiece*> ProductionEntity::LandPieces() const {
  std::vector<const ProductionPiece*> found;
  for (const auto& piece : pieces)
    if (piece.shown && piece.land) found.push_back(&piece);
  return found;
}
std::vector<const ProductionPiece*> ProductionEntity::NavalPieces() const {
  std::vector<const ProductionPiece*> found;
  for (const auto& piece : pieces)
    if (piece.shown && piece.naval) found.push_back(&piece);
  return found;
}

// Starts from the initial points and leaves extraProductionPoints out. The general figure can go
// below zero: that overdraft is what LendProduction reads as a shortfall.
ProductionTriple ProductionEntity::RemainingProductionPoints() const {
  double g = initialProductionPoints.general;
  double l = initialProductionPoints.landwehr;
  double n = initialProductionPoints.naval;
  for (const auto* piece : LandPieces()) {
    if (!piece->selected || piece->IsEmpty()) continue;
    // A landwehr stack is charged to landwehr points while any remain, even past zero.
    if (l > 0 && piece->land->First()->type() == LandUnitType::L)
      l -= piece->Cost();
    else
      g -= piece->Cost();
  }
  for (const auto* piece : NavalPieces())
    if (piece->selected && !piece->IsEmpty()) n -= piece->Cost();
  if (IsNation()) n -= navalRepairPoints;
  // A naval overdraft is paid from the general points: with 5 general and -2 naval left, the
  // result is 3 general and 0 naval. Landwehr is passed on as it stands, even below zero.
  return {n < 0 ? g + n : g, l, n > 0 ? n : 0};
}

// Sums costs without asking which points paid: landwehr stacks go under general, and a naval
// overspend is not moved there as it is in RemainingProductionPoints.
ProductionTriple ProductionEntity::SpentProductionPoints() const {
  ProductionTriple spent;
  for (const auto* piece : LandPieces())
    if (piece->selected && !piece->IsEmpty()) spent.general += piece->Cost();
  for (const auto* piece : NavalPieces())
    if (piece->selected && !piece->IsEmpty()) spent.naval += piece->Cost();
  if (IsNation()) spent.naval += navalRepairPoints;
  return spent;
}

std::vector<std::shared_ptr<LandUnitGroup>> ProductionEntity::SelectedLandMapPieces() const {
  std::vector<std::shared_ptr<LandUnitGroup>> found;
  for (const auto* piece : LandPieces())
    if (piece->selected && !piece->IsEmpty()) found.push_back(piece->land);
  return found;
}

std::vector<std::shared_ptr<NavalUnitGroup>> ProductionEntity::SelectedNavalMapPieces() const {
  std::vector<std::shared_ptr<NavalUnitGroup>> found;
  for (const auto* piece : NavalPieces())
    if (piece->selected && !piece->IsEmpty()) found.push_back(piece->naval);
  return found;
}

std::shared_ptr<LandUnitGroup> ProductionEntity::SelectedLandUnits() const {
  auto units = std::make_shared<LandUnitGroup>();
  for (const auto& stack : SelectedLandMapPieces()) units->Add(stack);
  return units;
}

std::shared_ptr<NavalUnitGroup> ProductionEntity::SelectedNavalUnits() const {
  auto units = std::make_shared<NavalUnitGroup>();
  for (const auto& stack : SelectedNavalMapPieces()) units->Add(stack);
  return units;
}

// The index counts the shown land stacks from 0. A click flips the selection whatever it costs;
// false means that nothing changed.
bool ProductionEntity::OnLandUnitsSelected(int index) {
  auto shown = LandPieces();
  if (index < 0 || index >= int(shown.size()) || shown[std::size_t(index)]->IsEmpty()) return false;
  shown[std::size_t(index)]->selected = !shown[std::size_t(index)]->selected;
  return true;
}

bool ProductionEntity::OnNavalUnitsSelected(int index) {
  auto shown = NavalPieces();
  if (index < 0 || index >= int(shown.size()) || shown[std::size_t(index)]->IsEmpty()) return false;
  shown[std::size_t(index)]->selected = !shown[std::size_t(index)]->selected;
  return true;
}

void ProductionEntity::SaveUnsuedProduction() {
  auto scenario = GD::scenario();
  auto nation = IsNation() ? GD::GetNation(nationType) : nullptr;
  if (!scenario || !nation || !nation->isMajor) return;
  auto remaining = RemainingProductionPoints();
  GD::SaveProduction({nationType, ProductionCityType::Naval}, int(std::floor(remaining.naval)), false, true);
  // An overspent figure stores nothing rather than a debt.
  int general = std::max(0, int(std::floor(remaining.general)));
  bool storesGeneral =
      hooks::Reinforcements(scenario)->MaximumSavedProductionPoints(nationType, ProductionCityType::Production) != 0;
  bool storesNaval =
      hooks::Reinforcements(scenario)->MaximumSavedProductionPoints(nationType, ProductionCityType::Naval) >= 1;
  // General points go to the naval store if there is at least one, the nation may store no general
  // points and may store naval ones. With 2.6 general left, maxima of 0 and 1 send 2 there.
  if (general < 1 || storesGeneral || !storesNaval)
    GD::SaveProduction({nationType, ProductionCityType::Production}, general, false, true);
  else
    GD::SaveProduction({nationType, ProductionCityType::Naval}, general, true, true);
}

// Works from the selected flags, so it must run before Clear.
void ProductionEntity::RemoveProductionFromForcePool() {
  for (auto* piece : LandPieces()) {
    if (!piece->selected || piece->IsEmpty() || piece->land->First()->replacingToken) continue;
    for (const auto& unit : *piece->land) {
      // A unit that stands in for another type takes that type out of the pool, through a unit
      // built to match.
      if (unit->ReplacedByType() != LandUnitType::None) {
        GD::RemoveFromForcePool(LandUnit::BuildLandUnit(unit->nationType(), unit->ReplacedByType()));
      } else if (auto token = std::dynamic_pointer_cast<ProductionPointUnit>(unit)) {
        GD::SaveProduction({nationType, token->ProductionType()}, 1, true, true);
        // Stored, the token must not arrive as a reinforcement as well.
        piece->selected = false;
      } else {
        GD::RemoveFromForcePool(unit);
      }
    }
  }
  for (const auto* piece : NavalPieces())
    if (piece->selected && !piece->IsEmpty()) GD::RemoveFromForcePool(piece->naval);
}

void ProductionEntity::Clear() { pieces.clear(); }

void ProductionEntity::BuildProductionRules() {
  rules = std::make_shared<GameEntityRulesList>(ProductionRules::Build(*this));
}

void ProductionEntity::UpdateRules(const ProductionEntities& entries) {
  for (const auto& rule : *rules)
    if (rule) ProductionRules::Validate(*rule, this, entries);
}

// Warnings do not block. Without a rule list the answer is no, while an empty list counts as
// valid.
bool ProductionEntity::AllValid() const {
  if (!rules) return false;
  return std::all_of(rules->begin(), rules->end(),
                     [](const auto& rule) { return !rule || rule->isValid || rule->isWarning; });
}

// Works in two rounds: all shortfalls are read first, then the points are handed out, so no figure
// is read after a change. The groups gain what their lender loses: shortfalls of 1.5 and 2 with
// one lender give it -3.5.
void LendProduction(const ProductionEntities& entries) {
  auto scenario = GD::scenario();
  if (!scenario) return;
  std::map<NationType, double> lent;
  std::vector<std::pair<ProductionEntity*, double>> borrowed;
  for (const auto& entry : entries) {
    if (!entry || entry->IsNation()) continue;
    NationType lender =
        hooks::Reinforcements(scenario)->MajorNationTypeWhichMayLendProductionToAMinorGroup(entry->minorNationsGroup);
    if (lender == NationType::Undefined) continue;
    double shortfall = std::max(0.0, -entry->RemainingProductionPoints().general);
    lent[lender] -= shortfall;
    borrowed.push_back({entry.get(), shortfall});
  }
  for (auto [entry, amount] : borrowed) entry->UpdateProductionPoints({amount, 0, 0});
  for (const auto& entry : entries)
    if (entry && entry->IsNation())
      if (auto found = lent.find(entry->nationType); found != lent.end())
        entry->UpdateProductionPoints({found->second, 0, 0});
}
