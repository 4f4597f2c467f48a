// The land battle window and its parts.
#include "screens/decisions/BattleViewController.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "channels/BattleGameEvent.h"
#include "channels/HUDGameEvent.h"
#include "channels/OrganizeForceGameEvent.h"
#include "engine/SceneObjectExtensions.h"
#include "forces/LandForce.h"
#include "hud/HUDCommandPanel.h"
#include "hud/HUDManager.h"
#include "hud/dialogs/DecisionWidgets.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "infra/RandomSource.h"
#include "map/HexGrid.h"
#include "operations/LandBattle.h"
#include "operations/NavalBattle.h"
#include "scenario/BattleHooks.h"
#include "scenario/ScenarioHooks.h"
#include "screens/organize/OrganizeTaskForceViewController.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/SceneViews.h"
#include "state/Side.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"
#include "view/counters/MapPieceUI.h"
#include "widgets/IHudOperations.h"
#include "widgets/RuleTables.h"
#include "widgets/ScreenUtil.h"
#include "widgets/Tooltips.h"

namespace {

// Side length of a unit counter in the side panels. FillStackPieces draws at this size and
// BuildSide makes the grid cells 1.15 times as large (62 gives 71.3), so changing it here keeps
// counters and cells in step.
constexpr float kCounterSide = 62;
constexpr ::Color kLossRed{0.93f, 0.20f, 0.16f, 1};
constexpr ::Color kThemeOrange{0.96f, 0.60f, 0.16f, 1};

// Puts a minus sign before a loss, so 3 becomes "-3". Zero would read "-0", which is why SetLoss
// and SetMoraleLoss hide their label whenever the number is below 1.
std::string Signed(int n) { return "-" + std::to_string(n); }

}  // namespace

// --- Side panel ------------------------------------------------------------------------------------

int BattleViewSide::Columns() {
  // Wide screens win over narrow ones, and anything else gets 11. Mobile takes one column off
  // whichever was chosen: 13 becomes 12, 11 becomes 10, 10 becomes 9.
  int columns = ScreenUtil::IsWideScreen() ? 13 : ScreenUtil::IsNarrowScreen() ? 10 : 11;
  return ScreenUtil::IsMobile() ? columns - 1 : columns;
}

// Refills one side's panel from the battle. With no battle only the side is stored and the earlier
// contents stay on screen. The morale figure has to be stored before SetMoraleLoss runs, because
// the colour of that label is judged against it.
void BattleViewSide::Set(const std::shared_ptr<LandBattle>& battle, const LandForceGroup& forces,
                         const std::shared_ptr<Leader>& leader, SideType aSide) {
  side = aSide;
  if (!battle) return;
  if (_Leader) {
    _Leader->Object()->SetActive(leader != nullptr);
    if (leader) _Leader->Set(std::static_pointer_cast<LandUnit>(leader));
  }
  combatSteps = battle->RatioCombatSteps(forces);
  if (_CombatSteps) _CombatSteps->text = L::Str("Battle_CombatSteps") + ": " + std::to_string(combatSteps);
  const bool rolled = battle->diceRolled();
  // After the roll the panel shows the morale the round was fought with, not the current value, so
  // the loss beside it reads against the figure it was taken from.
  morale = rolled ? battle->MoraleUsedDuringBattleRound(side) : battle->Morale(side, false);
  if (_Morale) _Morale->text = L::Str("Battle_Morale") + ": " + std::to_string(morale);
  // Before the dice are rolled both losses are passed as 0, which also hides numbers left over
  // from an earlier round.
  SetLoss(rolled ? battle->StepLoss(side) : 0);
  SetMoraleLoss(rolled ? battle->MoraleLoss(side) : 0);

  // Lost units stay on the panel, marked, so the player sees what the round cost.
  auto units = std::make_shared<LandUnitGroup>();
  // Leaders are left out of the grid here, since the commanding leader has a counter of its own at
  // the head of the panel.
  if (auto all = forces.LandUnits())
    for (const auto& unit : all->ToList())
      if (unit && !unit->IsLeaderUnit()) units->AddUnique(unit);
  if (auto lost = battle->LostUnitsThisRound(side))
    for (const auto& unit : lost->ToList())
      if (unit) {
        // Marks the unit as destroyed without entering the loss again. Set runs on each redraw, so
        // a call that recorded the loss would count the same unit repeatedly.
        unit->DestroyWithoutRecordingLoss(true);
        // AddUnique keeps a unit that is in both the force and the lost list from appearing twice.
        units->AddUnique(unit);
      }
  // Stacks are formed only after both loops, so lost units are grouped together with the
  // survivors.
  auto stacks = units->AllStacks(OrganizeForceStackingType::Compact, 0, false);
  if (_Grid) {
    // BuildSide sets the same column count once; it is worked out again on each refresh, so the
    // grid follows a change in the screen's shape.
    _Grid->constraint = UIGridLayout::Constraint::FixedColumnCount;
    _Grid->constraintCount = Columns();
  }
  DecisionWidgets::FillStackPieces(_ListRoot, stacks, kCounterSide);
  const bool proFrench = side == SideType::ProFrench;
  const bool charged =
      std::find(battle->cavalryCharge.begin(), battle->cavalryCharge.end(), side) != battle->cavalryCharge.end();
  // The order must match the icons made in BuildSide: cavalry charge, rear maneuver, guard
  // commitment. A charge can belong to either side, while the other two are shown on the
  // pro-French panel alone.
  const bool choices[3] = {charged, proFrench && battle->IsPincerAttack(), proFrench && battle->frenchImperialGuard};
  // Bounded by both the icon list and the array, so a panel built with fewer icons, or one already
  // cleared by OnDestroy, is not indexed past its end.
  for (std::size_t i = 0; i < _TacticalChoices.size() && i < 3; ++i)
    DecisionWidgets::SetShown(_TacticalChoices[i], choices[i]);
}

void BattleViewSide::SetLoss(int n) {
  if (!_CombatLoss) return;
  _CombatLoss->Object()->SetActive(n >= 1);
  _CombatLoss->text = Signed(n);
  _CombatLoss->color = kLossRed;
}

// Shows the morale loss in orange while the side still has morale left, and in red once the loss
// uses it up. With morale 3, a loss of 2 is orange and a loss of 3 is red. It compares with the
// morale stored by the last Set, so Set has to come first.
void BattleViewSide::SetMoraleLoss(int n) {
  if (!_MoraleLoss) return;
  _MoraleLoss->Object()->SetActive(n >= 1);
  _MoraleLoss->text = Signed(n);
  _MoraleLoss->color = n < morale ? kThemeOrange : kLossRed;
}

std::vector<StackPiece*> BattleViewSide::Pieces() const { return DecisionWidgets::ShownStackPieces(_ListRoot); }

// These are plain pointers to other scene objects and own nothing. Once they are null, a late
// SetLoss or SetMoraleLoss returns at its first check instead of touching a destroyed label.
void BattleViewSide::OnDestroy() {
  _ListRoot = nullptr;
  _Grid = nullptr;
  _Leader = nullptr;
  _CombatSteps = _CombatLoss = _Morale = _MoraleLoss = nullptr;
  _TacticalChoices.clear();
}

// --- Result panel ----------------------------------------------------------------------------------

void BattleViewResult::Set(const std::shared_ptr<Battle>& aBattle) {
  // Stored first, because both calls below read the member and not the argument.
  battle = aBattle;
  RatioAndModifier();
  UpdateNavalLosses();
}

void BattleViewResult::RatioAndModifier() {
  if (!battle) return;
  if (_RatioAndModifier) _RatioAndModifier->text = RatioAndModifierText(*battle, false);
  // Only the visibility of the dice is settled here; their faces and colour come from SetDieRoll,
  // which also opens the panel by itself.
  DecisionWidgets::SetShown(_DicePanel, battle->diceRolled());
}

// The two loss lines belong to naval battles. For a land battle, or none, the cast gives null,
// both lines are hidden and the method stops there. For a naval battle they are shown at once but
// stay empty until the dice are rolled.
void BattleViewResult::UpdateNavalLosses() {
  auto naval = std::dynamic_pointer_cast<NavalBattle>(battle);
  DecisionWidgets::SetShown(_AttackerLoss, naval != nullptr);
  DecisionWidgets::SetShown(_DefenderLoss, naval != nullptr);
  if (!naval) return;
  const bool rolled = naval->diceRolled;
  SideType defender = naval->defenderSide();
  if (_AttackerLoss)
    _AttackerLoss->text =
        rolled ? NavalLossText(naval->Result(naval->attackerSide), naval->Damage(naval->attackerSide)) : "";
  if (_DefenderLoss)
    _DefenderLoss->text = rolled ? NavalLossText(naval->Result(defender), naval->Damage(defender)) : "";
}

// Shows the dice in the colour of the larger side: its leader's colour if it has one in a land
// battle, otherwise one of the force's main colours picked at random. If no colour is found in a
// land battle, the dice stay white.
void BattleViewResult::SetDieRoll(int d1, int d2) {
  DecisionWidgets::SetShown(_DicePanel, true);
  // The battle's own die colour may draw a game roll for a leaderless side; the look draws its own.
  ::Color color{1, 1, 1, 1};
  if (auto land = std::dynamic_pointer_cast<LandBattle>(battle)) {
    if (auto leader = land->Leader(land->LargerSide())) {
      color = leader->Color();
    } else {
      auto colors = land->LargerForce().MainColors();
      // The drawn number is used directly as an index, so this relies on CosmeticRange leaving out
      // its upper bound. The empty check before it is needed because there would be no valid index
      // at all.
      if (!colors.empty()) color = colors[std::size_t(RandomSource::CosmeticRange(0, int(colors.size())))];
    }
  } else if (auto naval = std::dynamic_pointer_cast<NavalBattle>(battle)) {
    color = NavalDieColor(*naval);
  }
  // A face outside a die is never drawn.
  auto face = [](UIImage* die, int value, const ::Color& tint) {
    if (!die) return;
    // The die is hidden for a value outside 1 to 6, and the picture name is clamped as well so
    // that it always names a real face: 0 gives a hidden "Dice1", 7 a hidden "Dice6".
    die->Object()->SetActive(value >= 1 && value <= 6);
    die->picture = "Dice" + std::to_string(std::clamp(value, 1, 6));
    die->color = tint;
  };
  face(_Die1, d1, color);
  face(_Die2, d2, color);
  // Only a land battle uses two dice. This must follow the calls to face, which would switch the
  // second die on again for any value from 1 to 6.
  if (_Die2 && !(battle && battle->IsLandBattle())) _Die2->Object()->SetActive(false);
}

::Color BattleViewResult::NavalDieColor(const NavalBattle& battle) {
  // Falls back in steps: a random main colour of the larger force, then the colour of the AU
  // nation, then white if that nation is not found.
  auto colors = battle.LargerForce().MainColors();
  if (!colors.empty()) return colors[std::size_t(RandomSource::CosmeticRange(0, int(colors.size())))];
  auto austria = GD::GetNation(NationType::AU);
  return austria ? austria->color() : ::Color{1, 1, 1, 1};
}

void BattleViewResult::OnDestroy() {
  battle.reset();
  _DicePanel = nullptr;
  _Die1 = _Die2 = nullptr;
  _RatioAndModifier = _AttackerLoss = _DefenderLoss = nullptr;
}

// --- Modifier breakdown ----------------------------------------------------------------------------

void LandBattleModifierInfoEntity::Set(const LandBattleModifierInfoData& data) {
  if (_Title) _Title->text = data.text;
  if (_Attacker) _Attacker->text = std::to_string(data.valueAttackingForce);
  if (_Defender) _Defender->text = std::to_string(data.valueDefendingForce);
}

// Returns only the active rows. UpdateView keeps surplus rows hidden under the same root for later
// use, and those must not be taken for current modifiers.
std::vector<LandBattleModifierInfoEntity*> LandBattleModifierSubView::Rows() const {
  std::vector<LandBattleModifierInfoEntity*> shown;
  if (!_ListRoot) return shown;
  for (const auto& child : _ListRoot->Children())
    if (auto* row = child->GetComponent<LandBattleModifierInfoEntity>(); row && child->ActiveSelf())
      shown.push_back(row);
  return shown;
}

// Lists the modifiers of the current land battle as held by GD, not of the battle stored in the
// window. Existing rows are reused: with five rows and three modifiers, three are shown and two
// stay hidden; if seven modifiers follow, the five are filled and two more are created.
void LandBattleModifierSubView::UpdateView() {
  auto battle = GD::currentLandBattle();
  if (!battle || !_ListRoot) return;
  auto data = GetData(*battle);
  // Collected before the loop below, which adds children to the same root. New rows are therefore
  // not in this list, and an index beyond its size means that a row has to be made.
  std::vector<LandBattleModifierInfoEntity*> rows;
  for (const auto& child : _ListRoot->Children())
    if (auto* row = child->GetComponent<LandBattleModifierInfoEntity>()) rows.push_back(row);
  // All rows are hidden first, so a shorter list leaves no stale modifiers at the bottom.
  for (auto* row : rows) row->Object()->SetActive(false);
  for (std::size_t i = 0; i < data.size(); ++i) {
    LandBattleModifierInfoEntity* row = i < rows.size() ? rows[i] : nullptr;
    if (!row) {
      auto object = engine::SceneObject::Create("Row", _ListRoot);
      object->AddComponent<UIHorizontalLayout>()->spacing = 20;
      row = object->AddComponent<LandBattleModifierInfoEntity>();
      row->_Title = DecisionWidgets::Label(object.get(), "Title", 20, false);
      // The widths 420, 120 and 120 and the spacing of 20 repeat those of the flag row in
      // BattleViewController::Build. Change them together, or the flags no longer stand over their
      // columns.
      row->_Title->preferredSize = {420, 0};
      row->_Attacker = DecisionWidgets::Label(object.get(), "Attacker", 20, true);
      row->_Attacker->preferredSize = {120, 0};
      row->_Attacker->alignment = UITextAlignment::Centre;
      row->_Defender = DecisionWidgets::Label(object.get(), "Defender", 20, true);
      row->_Defender->preferredSize = {120, 0};
      row->_Defender->alignment = UITextAlignment::Centre;
    }
    row->Object()->SetActive(true);
    row->Set(data[i]);
  }
  if (_AttackerFlag) _AttackerFlag->picture = Side::FlagImageName(battle->attackerSide);
  if (_DefenderFlag) _DefenderFlag->picture = Side::FlagImageName(battle->defenderSide());
  if (_Notes)
    _Notes->text = L::Str("DRMMax4") + "\n" + L::Str("TerrainIgnoredAssault") + "\n\n" +
                   L::Str("Battle_Ratio_Assault") + "\n" + L::Str("Battle_Ratio_Oos");
}

void BattleRuleTableView::Paint(UIPaintContext&) {
  // Takes 90 percent of the free width but never less than 200: 1000 gives 900, while 150 still
  // gives 200 and the table may run past the free space.
  float width = std::max(200.0f, ImGui::GetContentRegionAvail().x * 0.9f);
  switch (kind) {
    case Kind::LandCombat:
      DrawLandCombatTable(width);
      break;
    case Kind::CombatLoss:
      DrawCombatLossTable(width);
      break;
    case Kind::Attrition:
      DrawAttritionTable(width);
      break;
  }
}

// --- The window ------------------------------------------------------------------------------------

void BattleViewController::Set(const std::shared_ptr<LandBattle>& battle) {
  // A newly set battle always opens on the main tab, whichever tab was used last.
  battleMode = BattleModeType::MainBattle;
  landBattle = battle;
  auto channel = GE::GetOrCreate<BattleGameEvent>();
  // The handles of the two side panels are published on the channel only if none are there yet, so
  // handles set earlier are kept.
  if (!channel->attackSide && _Attacker) channel->attackSide = _Attacker->Object()->GetHandle();
  if (!channel->defendSide && _Defender) channel->defendSide = _Defender->Object()->GetHandle();
  // Needs landBattle, stored above, to choose between the siege and the field picture.
  SetBackground();
  UpdateView();
}

// Marks the window as a replay, which hides the dice, decline, siege and next buttons at the next
// UpdateView; nothing is redrawn here. InitData and Hide both end a replay, so call this after
// InitData and before Set if the first drawing is to be without those buttons.
void BattleViewController::SetReplay(std::function<void()> callback) {
  isReplay = true;
  replayCallBack = std::move(callback);
}

void BattleViewController::StopReplay() {
  isReplay = false;
  // The default callback closes the current window. It is looked up through the registered HUD at
  // the time of the call, so nothing here has to outlive the window.
  replayCallBack = [] {
    if (auto hud = IHudOperations::Registered()) hud->HideCurrentWindow();
  };
}

void BattleViewController::SetMode(BattleModeType mode) {
  battleMode = mode;
  UpdateView();
}

void BattleViewController::SetBackground() {
  if (!_Background || !landBattle) return;
  BattleViewBackground::Set(_Background,
                            landBattle->IsAssault() ? "Image_Background_Siege" : "Image_Background_Battle");
}

void BattleViewBackground::Set(UIPanel* panel, const std::string& picture) {
  if (!panel) return;
  panel->backgroundPicture = picture;
  // Stone for a siege, deep sea blue for a naval battle, field green for a battle.
  panel->background = picture == "Image_Background_Siege"          ? Color{0.20f, 0.14f, 0.12f, 0.98f}
                      : picture == "Image_Background_Naval_Battle" ? Color{0.08f, 0.13f, 0.22f, 0.98f}
                                                                   : Color{0.12f, 0.17f, 0.12f, 0.98f};
}

::Color BattleViewController::DiceButtonColor() const {
  // An attacker of equal size counts as the larger side. Without a leader the colour is drawn anew
  // on each call, and white is the answer when there is no battle or no colour to pick from.
  if (!landBattle) return {1, 1, 1, 1};
  SideType larger = landBattle->AttackersAreLargerOrEqual() ? landBattle->attackerSide : landBattle->defenderSide();
  if (auto leader = landBattle->Leader(larger)) return leader->Color();
  auto colors = landBattle->CommittedForces(larger).MainColors();
  if (colors.empty()) return {1, 1, 1, 1};
  return colors[std::size_t(RandomSource::CosmeticRange(0, int(colors.size())))];
}

// Redraws the whole window from the battle's state. It runs after Set, a change of tab, a die roll
// and the two channel events, so each step must give the same result when repeated. If no game is
// running or no battle is set, the window is left as it was.
void BattleViewController::UpdateView() {
  if (!DecisionWidgets::GameRunning() || !landBattle) return;
  auto battle = landBattle;
  auto scenario = GD::scenario();
  const SideType attacker = battle->attackerSide;
  const SideType defender = battle->defenderSide();
  const bool assault = battle->IsAssault();
  // This flag steers the next button, the hint, the result and the sound, whereas the side panels
  // and the result panel ask the battle's diceRolled.
  const bool rolled = battle->combatOccuredThisRound;
  const SideType here = GD::SidePlayedByHumanPlayerOnThisDevice();

  // The sides are filled before UpdateBattleResult runs further down, since that call replaces
  // their loss figures and needs their stored morale.
  if (_Attacker) _Attacker->Set(battle, battle->AttackingForces(), battle->attackingLeader, attacker);
  if (_Defender) _Defender->Set(battle, battle->DefendingForces(), battle->defendingLeader, defender);
  if (_Result) _Result->Set(battle);

  // Both buttons start hidden and are shown only when their conditions hold. The siege button sits
  // inside the decline check because its click runs Decline too; it further needs an assault, its
  // own authorization and a scenario that lets the city be besieged.
  DecisionWidgets::SetShown(_DeclineButton, false);
  DecisionWidgets::SetShown(_Siege, false);
  if (!isReplay && battle->MaySideDeclineCombat(here)) {
    DecisionWidgets::SetShown(_DeclineButton, DecisionWidgets::Authorized(HUDAuthorizationType::NoAttack));
    if (assault && DecisionWidgets::Authorized(HUDAuthorizationType::BattleSiege) && scenario &&
        hooks::Battles(scenario)->CityMayBeBesieged(battle->defenseHexNumber))
      DecisionWidgets::SetShown(_Siege, true);
  }
  // Stays false in a replay or without the authorization. Otherwise the battle decides whether the
  // side at this device may roll, with separate rules for an assault and a field battle.
  bool diceShown = false;
  if (!isReplay && DecisionWidgets::Authorized(HUDAuthorizationType::BattleDie))
    diceShown = assault ? battle->MaySideAssault(here) : battle->MaySideAttack(here);
  DecisionWidgets::SetShown(_Dice, diceShown);
  if (_Dice && diceShown) {
    // The leader's colour, deepened so the white caption stays readable on a pale one.
    ::Color color = DiceButtonColor();
    _Dice->tint = {color.r * 0.6f, color.g * 0.6f, color.b * 0.6f, 1};
  }
  DecisionWidgets::SetShown(_Next, !isReplay && rolled);

  const bool titled = battleMode == BattleModeType::MainBattle || battleMode == BattleModeType::Info;
  if (_Title)
    _Title->text = titled ? L::Str(assault ? "LandCombat_CityAssault" : "LandCombat_FieldBattle") : std::string();
  if (_Location) {
    auto grid = GD::map();
    _Location->text = grid ? grid->DisplayedLocation(battle->defenseHexNumber) : std::string();
  }
  // Blocked interactions hide the details, the tables and the buttons leading to them, and the map
  // button. The main button does not depend on this, so a player caught on another tab can still
  // get back to the battlefield.
  const bool blocked = DecisionWidgets::InteractionsBlocked();
  DecisionWidgets::SetShown(_BattleField, battleMode == BattleModeType::MainBattle);
  DecisionWidgets::SetShown(_Details ? _Details->Object() : nullptr, battleMode == BattleModeType::Info && !blocked);
  DecisionWidgets::SetShown(_TableView, battleMode == BattleModeType::Table && !blocked);
  DecisionWidgets::SetShown(_LossTableView, battleMode == BattleModeType::TableLoss && !blocked);
  DecisionWidgets::SetShown(_InfoButton, battleMode != BattleModeType::Info && !blocked);
  DecisionWidgets::SetShown(_TableButton, battleMode != BattleModeType::Table && !blocked);
  DecisionWidgets::SetShown(_LossTableButton, battleMode != BattleModeType::TableLoss && !blocked);
  DecisionWidgets::SetShown(_MainButton, battleMode != BattleModeType::MainBattle);
  DecisionWidgets::SetShown(_Map, !blocked);
  // Rows are rebuilt only while the details are visible; opening the tab through SetMode comes
  // through here and brings them up to date.
  if (_Details && battleMode == BattleModeType::Info && !blocked) _Details->UpdateView();

  // Hints are for the attacker at this device only. An assault explains whether it is allowed
  // before the roll, and after it reports a surrender if the defender's morale is below 1. A field
  // battle has a hint only before the roll and from round 2 on. In all other cases the text is
  // empty and the label is hidden.
  std::string info;
  if (here == attacker) {
    if (assault && rolled) {
      if (battle->Morale(defender, false) < 1) info = L::Str("LandCombat_Info_Surrender");
    } else if (!assault && !rolled) {
      if (battle->Round() > 1) info = L::Str("LandCombat_Info_SecondRound");
    } else if (assault && !rolled) {
      // With no scenario an assault counts as allowed, in contrast to the siege button above,
      // which needs a scenario to agree.
      bool allowed = !scenario || hooks::Battles(scenario)->CityMayBeAssaulted(battle->defenseHexNumber);
      info = L::Str(allowed ? "LandCombat_Info_Assault" : "LandCombat_Info_AssaultPreventedByScenario");
    }
  }
  if (_Info) {
    _Info->text = info;
    _Info->Object()->SetActive(!info.empty());
  }
  if (rolled) UpdateBattleResult();
  PlaySound();
}

// Writes the round's outcome from the battle's stored fields over the losses that the side panels
// set for themselves, and shows the dice.
void BattleViewController::UpdateBattleResult() {
  if (!landBattle) return;
  if (_Attacker) _Attacker->SetLoss(landBattle->attackerLoss);
  if (_Defender) _Defender->SetLoss(landBattle->defenderLoss);
  if (_Result) _Result->SetDieRoll(landBattle->dieRoll1, landBattle->dieRoll2);
  if (_Attacker) _Attacker->SetMoraleLoss(landBattle->attackerMoraleLoss);
  if (_Defender) _Defender->SetMoraleLoss(landBattle->defenderMoraleLoss);
}

void BattleViewController::PlaySound() {
  if (!landBattle) return;
  // For one round the pair goes from (round, false) to (round, true): the first drawing plays the
  // ambience, the first drawing after the roll plays the panic sound, and redraws in between find
  // the same pair and stay silent.
  const bool rolled = landBattle->combatOccuredThisRound;
  // Once per round before the roll and once after it, however often the window redraws.
  if (soundedRound_ == landBattle->logRound && soundedAfterRoll_ == rolled) return;
  soundedRound_ = landBattle->logRound;
  soundedAfterRoll_ = rolled;
  if (landBattle->IsAssault())
    lastSound_ = rolled ? "SND_Combat_Panic_Land_Infantry" : "AMB_Combat_Siege";
  else
    lastSound_ = rolled ? "SND_Combat_Panic_Land_Cavalry"
                        : "AMB_Combat_Land_Battle_" + std::to_string(RandomSource::CosmeticRange(1, 4));
  DecisionSounds::Play(lastSound_);
}

void BattleViewController::DieRoll() {
  if (!DecisionWidgets::Authorized(HUDAuthorizationType::BattleDie) || !landBattle) return;
  // A second press before the redraw must not resolve the round twice.
  if (landBattle->combatOccuredThisRound) return;
  DecisionSounds::Play("battle_dice");
  // The roll must come before UpdateView, which reads its results, and the event is sent last, so
  // listeners find the battle resolved and this window already redrawn.
  landBattle->RollDice();
  UpdateView();
  GE::GetOrCreate<BattleGameEvent>()->SendDieRoll();
}

void BattleViewController::OnNext() {
  if (!DecisionWidgets::Authorized(HUDAuthorizationType::BattleDie)) return;
  // Hide comes first, so the window has left the screen and dropped any replay state before the
  // sequence moves on.
  Hide(true);
  if (auto sequence = GD::GameSequence()) sequence->Run();
  GE::GetOrCreate<BattleGameEvent>()->SendNextBattleSegment();
  LogUtil::LogMessage("On next battle");
}

// Handles both the decline and the siege button, so the battle decides the outcome, not the
// button. Declining an assault on a city that may be besieged leads to organising a siege;
// otherwise the window closes and the sequence goes on.
void BattleViewController::Decline() {
  if (!landBattle) return;
  // A shared copy keeps the battle alive to the end of the method, even if one of the calls below
  // resets landBattle.
  auto battle = landBattle;
  battle->Decline();
  auto scenario = GD::scenario();
  if (battle->IsAssault() && scenario && hooks::Battles(scenario)->CityMayBeBesieged(battle->defenseHexNumber)) {
    // Only attacking forces marked as first into battle are gathered for the siege; other
    // committed forces are left out.
    LandForceGroup first;
    for (const auto& force : battle->CommittedForces(battle->attackerSide))
      if (force && force->firstIntoBattle) first.Add(force);
    if (first.Count() > 0) {
      LogUtil::LogMessage("Decline assault");
      first.Merge();
      std::shared_ptr<LandForce> merged;
      // After the merge, the first force that still has units is taken, and null or emptied
      // entries are passed over.
      for (const auto& force : first)
        if (force && force->Count() > 0) {
          merged = force;
          break;
        }
      auto organize = GE::GetOrCreate<OrganizeForceGameEvent>();
      // Old forces are cleared, then the mode and the detaching force are set, all before the
      // window is shown, so that it opens on the prepared siege and not on leftovers of an earlier
      // use.
      organize->ClearForces();
      organize->SetMode(OrganizeTFModeType::SiegeDetach);
      organize->SetDetachingForce(merged);
      auto* hud = HUDManager::Instance();
      auto* window = hud ? hud->GetWindow<OrganizeTaskForceViewController>() : nullptr;
      if (window) hud->ShowWindow(window);
      battle->isOver = true;
      GE::GetOrCreate<BattleGameEvent>()->SendLaySiege();
      // Leaves without hiding this window or running the sequence; those two steps belong to a
      // plain decline, while here the player still has forces to organise.
      return;
    }
    // Nothing to besiege with: an empty siege organisation would leave the player stuck.
    LogUtil::LogMessage("BattleViewController.Decline: assault of hex " + std::to_string(battle->defenseHexNumber) +
                        " declined with no force first into battle; declined as a battle");
  }
  LogUtil::LogMessage("Decline battle");
  Hide(true);
  if (auto sequence = GD::GameSequence()) sequence->Run();
}

void BattleViewController::ShowMap() {
  // In a replay the map button runs the callback given to SetReplay, for instance to return to
  // where the replay was opened, and starts no map look.
  if (isReplay) {
    if (replayCallBack) replayCallBack();
    return;
  }
  if (!landBattle) return;
  auto grid = GD::map();
  // The hex number is copied so that the callback can mark it later without reading landBattle,
  // which may have changed by then.
  int hex = landBattle->defenseHexNumber;
  std::string prompt =
      L::Str("MapSelector_BattleLocation") + " (" + (grid ? grid->DisplayedLocation(hex) : std::to_string(hex)) + ")";
  MapLook::Start(
      Object(), prompt,
      [this, hex] {
        if (auto hud = IHudOperations::Registered()) hud->HideCurrentWindow();
        MapLook::MarkHex(hex);
      },
      [this] {
        if (auto hud = IHudOperations::Registered()) hud->ShowCommandPanel(true);
        MapLook::End(this);
      });
}

void BattleViewController::SetEmphasizeOnNextButton(bool state) {
  if (_Next) _Next->selectedState = state;
}

// Brings the window back to its starting state. It drops the battle, so Set has to come
// afterwards; StopReplay also puts the default callback back.
void BattleViewController::InitData() {
  BaseViewController::InitData();
  isReplay = false;
  landBattle.reset();
  battleMode = BattleModeType::MainBattle;
  StopReplay();
}

// Ending the replay here keeps its hidden buttons and its callback from carrying over to the next
// battle shown in this window.
void BattleViewController::Hide(bool withAnimation) {
  StopReplay();
  BaseViewController::Hide(withAnimation);
}

void BattleViewController::OnEnable() {
  // OnEnable can run each time the window is shown. Without this check UpdateView would be added
  // to the channels again and run several times for one event.
  if (subscribed_) return;
  subscribed_ = true;
  GE::GetOrCreate<BattleGameEvent>()->onNextBattleSegment.Add(this, &BattleViewController::UpdateView);
  GE::GetOrCreate<HUDGameEvent>()->onAuthorizationUpdated.Add(this, &BattleViewController::UpdateView);
}

// The channels hold a pointer to this window, so both subscriptions must be removed before it goes
// away. A channel that no longer exists is skipped. The base class is called last, after the
// window's own pointers are cleared.
void BattleViewController::OnDestroy() {
  if (subscribed_) {
    if (auto channel = GE::Get<BattleGameEvent>())
      channel->onNextBattleSegment.Remove(this, &BattleViewController::UpdateView);
    if (auto channel = GE::Get<HUDGameEvent>())
      channel->onAuthorizationUpdated.Remove(this, &BattleViewController::UpdateView);
    subscribed_ = false;
  }
  landBattle.reset();
  replayCallBack = nullptr;
  _Attacker = _Defender = nullptr;
  _Result = nullptr;
  _Background = nullptr;
  _Dice = _Map = _Next = _DeclineButton = _Siege = _TableButton = _LossTableButton = _InfoButton = _MainButton =
      nullptr;
  _Title = _Location = _Info = nullptr;
  _BattleField = _TableView = _LossTableView = nullptr;
  _Details = nullptr;
  BaseViewController::OnDestroy();
}

// --- Layout ----------------------------------------------------------------------------------------

namespace {

using engine::SceneObject;

// Builds the panel for one side: the leader beside the figures, and the unit grid below. The
// returned pointer does not own the panel, which lives on under its parent in the scene.
BattleViewSide* BuildSide(SceneObject* parent, const std::string& name) {
  auto object = SceneObject::Create(name, parent);
  object->AddComponent<UIColumnGroup>()->spacing = 8;
  auto* side = object->AddComponent<BattleViewSide>();
  auto head = SceneObject::Create("Head", object.get());
  head->AddComponent<UIHorizontalLayout>()->spacing = 14;
  side->_Leader = DecisionWidgets::LandUnitCounter(head.get(), 84);
  auto figures = SceneObject::Create("Figures", head.get());
  figures->AddComponent<UIColumnGroup>()->spacing = 4;
  auto steps = SceneObject::Create("Steps", figures.get());
  steps->AddComponent<UIHorizontalLayout>()->spacing = 10;
  side->_CombatSteps = DecisionWidgets::Label(steps.get(), "CombatSteps", 22, true);
  side->_CombatSteps->wrap = false;
  side->_CombatLoss = DecisionWidgets::Label(steps.get(), "CombatLoss", 26, true);
  side->_CombatLoss->wrap = false;
  auto morale = SceneObject::Create("Morale", figures.get());
  morale->AddComponent<UIHorizontalLayout>()->spacing = 10;
  side->_Morale = DecisionWidgets::Label(morale.get(), "Morale", 22, true);
  side->_Morale->wrap = false;
  side->_MoraleLoss = DecisionWidgets::Label(morale.get(), "MoraleLoss", 26, true);
  side->_MoraleLoss->wrap = false;
  auto choices = SceneObject::Create("TacticalChoices", figures.get());
  choices->AddComponent<UIHorizontalLayout>()->spacing = 6;
  // The order of the pictures is the order in which BattleViewSide::Set switches them on; adding
  // or moving one means changing the array there as well.
  for (const char* picture : {"TF_Orders_Cavalry_Charge", "TF_Orders_Rear_Maneuver", "TF_Orders_Guard_Commitment"}) {
    auto* icon = SceneObject::Create(picture, choices.get())->AddComponent<UIImage>();
    icon->picture = picture;
    icon->preferredSize = {36, 36};
    side->_TacticalChoices.push_back(icon);
  }
  auto list = SceneObject::Create("Units", object.get());
  auto* grid = list->AddComponent<UIGridLayout>();
  grid->cellSize = {kCounterSide * 1.15f, kCounterSide * 1.15f};
  grid->constraint = UIGridLayout::Constraint::FixedColumnCount;
  grid->constraintCount = BattleViewSide::Columns();
  side->_Grid = grid;
  side->_ListRoot = list.get();
  return side;
}

}  // namespace

BattleViewResult* BattleViewResult::Build(SceneObject* parent) {
  auto middle = SceneObject::Create("Result", parent);
  middle->AddComponent<UIColumnGroup>()->spacing = 10;
  auto* result = middle->AddComponent<BattleViewResult>();
  result->_RatioAndModifier = DecisionWidgets::Label(middle.get(), "RatioAndModifier", 40, true);
  result->_RatioAndModifier->wrap = false;
  result->_RatioAndModifier->color = {0.98f, 0.92f, 0.70f, 1};
  auto dice = SceneObject::Create("Dice", middle.get());
  dice->AddComponent<UIHorizontalLayout>()->spacing = 10;
  result->_DicePanel = dice.get();
  result->_Die1 = SceneObject::Create("Die1", dice.get())->AddComponent<UIImage>();
  result->_Die1->preferredSize = {64, 64};
  result->_Die2 = SceneObject::Create("Die2", dice.get())->AddComponent<UIImage>();
  result->_Die2->preferredSize = {64, 64};
  result->_AttackerLoss = DecisionWidgets::Label(middle.get(), "AttackerLoss", 20, false);
  result->_DefenderLoss = DecisionWidgets::Label(middle.get(), "DefenderLoss", 20, false);
  // A loss code that wrapped would take the row's width and push the defender's side out of it.
  result->_AttackerLoss->wrap = false;
  result->_DefenderLoss->wrap = false;
  return result;
}

// Builds the window under the given parent and wires its buttons. The returned pointer does not
// own it. No battle is set yet, so the content appears only after Set.
BattleViewController* BattleViewController::Build(SceneObject* windows) {
  auto object = SceneObject::Create("LandBattle", windows);
  object->AddComponent<RectTransform>();
  auto* panel = object->AddComponent<UIPanel>();
  // Room above for the step banner, which stays over the windows.
  panel->padding = 70;
  auto* window = object->AddComponent<BattleViewController>();
  window->_Background = panel;
  window->_HideCommandPanel = false;

  auto heading = DecisionWidgets::BuildBattleHeading(object.get());
  window->_Title = heading.title;
  window->_Location = heading.place;

  auto tabs = SceneObject::Create("Tabs", object.get());
  tabs->AddComponent<UIHorizontalLayout>()->spacing = 10;
  window->_MainButton =
      DecisionWidgets::TippedButton(tabs.get(), "Main", "Battle_Main", "Battle_Main_Tooltip", {180, 40});
  window->_InfoButton =
      DecisionWidgets::TippedButton(tabs.get(), "Info", "Battle_Modifiers", "Battle_Modifiers_Tooltip", {180, 40});
  window->_TableButton =
      DecisionWidgets::TippedButton(tabs.get(), "Table", "Battle_Table", "Battle_Table_Tooltip", {180, 40});
  window->_LossTableButton =
      DecisionWidgets::TippedButton(tabs.get(), "TableLoss", "Battle_TableLoss", "Battle_TableLoss_Tooltip", {180, 40});
  window->_Map = DecisionWidgets::TippedButton(tabs.get(), "Map", "Battle_Map", "Battle_Map_Tooltip", {180, 40});
  BindClick(window->_MainButton, window, &BattleViewController::ShowMainBattle);
  BindClick(window->_InfoButton, window, &BattleViewController::ShowModifiersInfo);
  BindClick(window->_TableButton, window, &BattleViewController::ShowTable);
  BindClick(window->_LossTableButton, window, &BattleViewController::ShowTableLoss);
  BindClick(window->_Map, window, &BattleViewController::ShowMap);

  auto field = SceneObject::Create("BattleField", object.get());
  field->AddComponent<UIVerticalLayout>()->spacing = 12;
  window->_BattleField = field.get();
  auto sides = SceneObject::Create("Sides", field.get());
  sides->AddComponent<UIHorizontalLayout>()->spacing = 40;
  // Attacker, result and defender are created in the order in which the row lays them out, which
  // puts the result between the two sides.
  window->_Attacker = BuildSide(sides.get(), "Attacker");
  window->_Result = BattleViewResult::Build(sides.get());
  window->_Defender = BuildSide(sides.get(), "Defender");

  window->_Info = DecisionWidgets::Label(field.get(), "Info", 22, false);
  window->_Info->color = {0.95f, 0.84f, 0.55f, 1};

  auto details = SceneObject::Create("Details", object.get());
  details->AddComponent<UIVerticalLayout>()->spacing = 6;
  auto* sub = details->AddComponent<LandBattleModifierSubView>();
  auto flags = SceneObject::Create("Flags", details.get());
  flags->AddComponent<UIHorizontalLayout>()->spacing = 20;
  // An empty label as wide as the title column, so that the flags line up with the attacker and
  // defender values in the rows below.
  DecisionWidgets::Label(flags.get(), "Spacer", 20, false)->preferredSize = {420, 0};
  sub->_AttackerFlag = SceneObject::Create("AttackerFlag", flags.get())->AddComponent<UIImage>();
  sub->_AttackerFlag->preferredSize = {120, 60};
  sub->_DefenderFlag = SceneObject::Create("DefenderFlag", flags.get())->AddComponent<UIImage>();
  sub->_DefenderFlag->preferredSize = {120, 60};
  auto rows = SceneObject::Create("Rows", details.get());
  rows->AddComponent<UIVerticalLayout>()->spacing = 4;
  sub->_ListRoot = rows.get();
  sub->_Notes = DecisionWidgets::Label(details.get(), "Notes", 18, false);
  window->_Details = sub;
  // The details and both tables start hidden, to match the main tab the window opens on; from then
  // on UpdateView switches them.
  details->SetActive(false);

  auto table = SceneObject::Create("Table", object.get());
  table->AddComponent<BattleRuleTableView>()->kind = BattleRuleTableView::Kind::LandCombat;
  window->_TableView = table.get();
  table->SetActive(false);
  auto lossTable = SceneObject::Create("TableLoss", object.get());
  lossTable->AddComponent<BattleRuleTableView>()->kind = BattleRuleTableView::Kind::CombatLoss;
  window->_LossTableView = lossTable.get();
  lossTable->SetActive(false);

  auto commands = SceneObject::Create("Commands", object.get());
  commands->AddComponent<UIHorizontalLayout>()->centred = true;
  window->_Dice =
      DecisionWidgets::TippedButton(commands.get(), "Dice", "Battle_RollDice", "Battle_RollDice_Tooltip", {240, 56});
  window->_DeclineButton =
      DecisionWidgets::TippedButton(commands.get(), "Decline", "Battle_Decline", "Battle_Decline_Tooltip", {200, 48});
  window->_Siege =
      DecisionWidgets::TippedButton(commands.get(), "Siege", "Battle_Siege", "Battle_Siege_Tooltip", {200, 48});
  window->_Next =
      DecisionWidgets::TippedButton(commands.get(), "Next", "Battle_Next", "Battle_Next_Tooltip", {240, 56});
  BindClick(window->_Dice, window, &BattleViewController::DieRoll);
  BindClick(window->_DeclineButton, window, &BattleViewController::Decline);
  BindClick(window->_Siege, window, &BattleViewController::Decline);
  BindClick(window->_Next, window, &BattleViewController::OnNext);
  // Gives the window its default callback from the start, so the replay state is settled before
  // the window is first used.
  window->StopReplay();
  return window;
}
