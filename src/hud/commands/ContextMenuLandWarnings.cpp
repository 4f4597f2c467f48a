// The warning lines of a land force's page: withdrawal, siege and movement.
#include "hud/commands/ContextMenuLandWarnings.h"

#include <algorithm>

#include "forces/LandForce.h"
#include "forces/MoveOption.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "operations/LandBattle.h"
#include "scenario/AllianceHooks.h"
#include "scenario/MovementHooks.h"
#include "scenario/ScenarioHooks.h"
#include "sequence/CurrentSegment.h"
#include "state/GD.h"
#include "units/LandUnit.h"

using segment_rules::CurrentSegmentIs;

namespace {

// Runs only for a force that must or may withdraw, as WarningsFor tests that first. Lines are
// shown in the order they are pushed, so moving a test moves its line on the page.
void AddWithdrawalWarnings(LandForce& force, std::vector<std::string>& warnings) {
  if (force.hasWithdrawn || CurrentSegmentIs<CityShelterSegment>()) return;
  auto battle = force.CommittedBattle();
  // The rules say a force that may withdraw is always committed; a battle gone missing says nothing.
  if (!battle) {
    LogUtil::LogMessage("Land warnings: force " + std::to_string(force.number) +
                            " may withdraw but has no committed battle; no withdrawal warning",
                        engine::LogType::Warning);
    return;
  }
  int hex = force.hexNumber();
  // This count decides two later lines that exclude each other: the retreat through enemy lines
  // needs 0, the duty to withdraw as well needs at least 1.
  int withdrawn = battle->WithdrawnFieldForcesFromHex(hex).Count();
  if (force.firstIntoBattle) warnings.push_back(L::Str("Force_Warning_EndBattle"));
  if (!battle->lossDuetoEnemyCav && battle->SideWithCavalryInferiority() == force.GetSide())
    warnings.push_back(L::Str("Force_Warning_LessCavalry"));
  auto options = force.WithdrawalOptions();
  // With a single option there is nothing to choose between, so the line needs at least two,
  // besides the partial supply.
  if (force.IsPartyiallySupplied() && options.size() > 1) warnings.push_back(L::Str("Force_Warning_EnemyChoice"));
  // Null options are skipped. Options at distances 1 and 2 are enough for the line, options all at
  // distance 1 are not.
  if (withdrawn == 0 && std::any_of(options.begin(), options.end(),
                                    [](const std::shared_ptr<MoveOption>& o) { return o && o->distance >= 2; }))
    warnings.push_back(L::Str("Force_Warning_RetreatthroughEnemyLines"));
  auto large = battle->LargeStacksBySide(force.GetSide());
  if (std::find(large.begin(), large.end(), hex) != large.end()) {
    auto scenario = GD::scenario();
    bool napoleon = battle->NapoleonHex() == hex && force.GetSide() == SideType::ProFrench;
    // The conditional covers the whole sum. If AllianceVPNapoleon() gives 2, a ProFrench force in
    // Napoleon's hex reads "(3)"; any other large stack, or a missing scenario, reads "(1)".
    int points = napoleon && scenario ? hooks::Alliance(scenario)->AllianceVPNapoleon() + 1 : 1;
    warnings.push_back(L::Str("Force_Warning_Victory") + "(" + std::to_string(points) + ")");
  }
  // During the mandatory withdrawal segment itself this line is left out.
  if (force.ShouldWithdrawFromBattle() && !CurrentSegmentIs<MandatoryWithdrawalSegment>())
    warnings.push_back(L::Str("Force_Warning_MandatoryWithdraw"));
  if (withdrawn >= 1) warnings.push_back(L::Str("Force_Warning_MustWithdraw"));
}

void AddMovementWarnings(LandForce& force, std::vector<std::string>& warnings) {
  // Looks for a force that might move but may not move as it stands; the two tests inside give the
  // reason, one for a force without a leader and one for a force with one.
  if (CurrentSegmentIs<MovementSegment>() && force.MightMove() && !force.MayMove(false)) {
    auto units = force.GetLandUnits();
    // One unit that is no leader and cannot move by itself is enough to hold the whole stack back.
    bool grounded = std::any_of(units.begin(), units.end(), [](const LandUnitPtr& unit) {
      return unit && !unit->IsLeaderUnit() && !unit->MayMoveByItself();
    });
    if (grounded && !force.HasLeader()) warnings.push_back(L::Str("Force_Warning_DetachCav"));
    // Equality is allowed: a leader who can move 6 steps brings no line for a force of 6 combat
    // steps, but does for one of 7.
    if (force.HasLeader() && force.MaximumNumberOfCombatStepsTheForceMayMoveWithALeader() < force.CombatSteps(false))
      warnings.push_back(MovementSegment::Force_Valid_MovementSteps_Key());
  }
  // Stands outside the segment test above, so a scenario's restriction is announced in other
  // segments too.
  auto scenario = GD::scenario();
  if (scenario && hooks::Movement(scenario)->HasConstraintsOnMovement(force))
    warnings.push_back(L::Str("Scenario_SpecialRules_MovementRestriction_Warning"));
}

}  // namespace

// The order of the calls is the display order: withdrawal, siege, movement. An empty result makes
// ShowWarnings withhold the block.
std::vector<std::string> ContextMenuLandWarnings::WarningsFor(LandForce& force) {
  std::vector<std::string> list;
  if (force.MustWithdrawFromBattle() || force.MayWithDrawFromBattle()) AddWithdrawalWarnings(force, list);
  if (force.InBeSiegingPosition() && !force.IsBesieging()) list.push_back(L::Str("Force_Warning_SiegeBroken"));
  AddMovementWarnings(force, list);
  return list;
}

void ContextMenuLandWarnings::Set(const std::shared_ptr<LandForce>& force) {
  _Force = force;
  landForce_ = force;
  // The null test must come first, because the side is read from the force. The force is already
  // stored at this point, even when the block is not offered.
  if (!force || force->GetSide() != GD::SidePlayedByHumanPlayerOnThisDevice()) {
    Offer(false);
    return;
  }
  ShowWarnings(WarningsFor(*force));
}

void ContextMenuLandWarnings::ShowWarnings(std::vector<std::string> texts) {
  warnings = std::move(texts);
  Offer(!warnings.empty());
  auto lines = Lines();
  std::size_t n = std::max(warnings.size(), lines.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (i >= warnings.size()) {
      lines[i]->Object()->SetActive(false);
      continue;
    }
    ContextMenuWarningPrefab* line = i < lines.size() ? lines[i] : NewLine();
    // A reused line may have been hidden by an earlier bind with fewer texts, so it is switched on
    // again.
    line->Object()->SetActive(true);
    line->Set(warnings[i]);
  }
}

std::vector<ContextMenuWarningPrefab*> ContextMenuLandWarnings::Lines() const {
  std::vector<ContextMenuWarningPrefab*> lines;
  if (!Object()) return lines;
  for (const auto& child : Object()->Children())
    if (auto* line = child->GetComponent<ContextMenuWarningPrefab>()) lines.push_back(line);
  return lines;
}

ContextMenuWarningPrefab* ContextMenuLandWarnings::NewLine() {
  auto object = engine::SceneObject::Create("Warning", Object());
  auto* line = object->AddComponent<ContextMenuWarningPrefab>();
  auto* text = object->AddComponent<UITextLabel>();
  text->fontSize = 15;
  text->color = {1.0f, 0.78f, 0.35f, 1};
  text->wrap = true;
  // Set drops its text while _Text is null, so the label must be linked before the line is handed
  // out.
  line->_Text = text;
  return line;
}

void ContextMenuLandWarnings::Add(const std::string& text) { NewLine()->Set(text); }

void ContextMenuLandWarnings::Clear() {
  // Works on a list of pointers taken beforehand, so destroying a line does not disturb the walk
  // over the block's children.
  auto lines = Lines();
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) (*it)->Object()->Destroy();
}

ContextMenuLandWarnings* ContextMenuLandWarnings::Build(engine::SceneObject* parent) {
  auto object = engine::SceneObject::Create("Warnings", parent);
  auto* block = object->AddComponent<ContextMenuLandWarnings>();
  object->SetActive(false);
  return block;
}
