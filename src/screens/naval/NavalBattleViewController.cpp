// The naval battle window and its side panels.
#include "screens/naval/NavalBattleViewController.h"

#include <algorithm>

#include "channels/BattleGameEvent.h"
#include "channels/HUDGameEvent.h"
#include "engine/SceneObjectExtensions.h"
#include "forces/NavalForce.h"
#include "hud/HUDCommandPanel.h"
#include "hud/dialogs/DecisionWidgets.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "infra/RandomSource.h"
#include "map/HexGrid.h"
#include "map/SeaArea.h"
#include "operations/NavalBattle.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/GD.h"
#include "state/SceneViews.h"
#include "state/Side.h"
#include "units/Admiral.h"
#include "units/NavalUnitGroup.h"
#include "widgets/IHudOperations.h"
#include "widgets/ScreenUtil.h"
#include "widgets/Tooltips.h"

namespace {

constexpr float kCounterSide = 62;

std::string BattlePlace(const NavalBattle& battle) {
  if (battle.seaAreaName != SeaAreaName::None)
    if (auto sea = SeaArea::GetSeaArea(battle.seaAreaName)) return sea->DisplayedName();
  auto grid = GD::map();
  return grid ? grid->DisplayedLocation(battle.hexNumber) : std::to_string(battle.hexNumber);
}

}  // namespace

// --- Side panel ------------------------------------------------------------------------------------

int NavalBattleViewSide::Columns() {
  int columns = ScreenUtil::IsWideScreen() ? 7 : ScreenUtil::IsNarrowScreen() ? 5 : 6;
  return ScreenUtil::IsMobile() ? columns - 1 : columns;
}

void NavalBattleViewSide::FillList(const std::vector<std::shared_ptr<NavalUnitGroup>>& stacks,
                                   engine::SceneObject* root) {
  if (!root) return;
  auto pieces = DecisionWidgets::ShownStackPieces(root);
  std::vector<StackPiece*> all;
  for (const auto& child : root->Children())
    if (auto* piece = child->GetComponent<StackPiece>()) all.push_back(piece);
  for (auto* piece : all) piece->Object()->SetActive(false);
  for (std::size_t i = 0; i < stacks.size(); ++i) {
    StackPiece* piece = i < all.size() ? all[i] : DecisionWidgets::NewStackPiece(root, true, kCounterSide);
    piece->Object()->SetActive(true);
    piece->Set(stacks[i]);
  }
  if (auto* grid = root->GetComponent<UIGridLayout>()) grid->constraintCount = Columns();
}

void NavalBattleViewSide::Set(const std::shared_ptr<NavalBattle>& battle, const NavalForceGroup& forces,
                              SideType aSide) {
  side = aSide;
  if (!battle) return;
  std::vector<std::shared_ptr<NavalUnitGroup>> leader;
  if (auto admiral = battle->Leader(side)) {
    auto group = std::make_shared<NavalUnitGroup>();
    group->Add(std::static_pointer_cast<NavalUnit>(admiral));
    leader.push_back(group);
  }
  FillList(leader, _LeaderRoot);
  combatSteps = NavalBattle::RatioCombatSteps(forces);
  morale = battle->diceRolled ? battle->MoraleUsedDuringBattleRound(side) : battle->Morale(side);
  // With unescorted transports the round is read on the transport table: no steps, no morale.
  const bool figures = battle->SideWithUnescortedTransports() == SideType::None;
  if (_CombatSteps) {
    _CombatSteps->text = L::Str("Battle_CombatSteps") + ": " + std::to_string(combatSteps);
    _CombatSteps->Object()->SetActive(figures);
  }
  if (_Morale) {
    _Morale->text = L::Str("Battle_Morale") + ": " + std::to_string(morale);
    _Morale->Object()->SetActive(figures);
  }
  auto squadrons = std::make_shared<NavalUnitGroup>();
  auto transports = std::make_shared<NavalUnitGroup>();
  for (const auto& fleet : forces)
    if (fleet)
      for (const auto& unit : fleet->GetNavalUnits()) {
        if (!unit) continue;
        if (unit->type() == NavalUnitType::S) squadrons->Add(unit);
        if (unit->type() == NavalUnitType::T) transports->Add(unit);
      }
  FillList(squadrons->AllStacks(OrganizeForceStackingType::Compact, 0), _SquadronRoot);
  FillList(transports->AllStacks(OrganizeForceStackingType::Compact, 0), _TransportRoot);
}

bool NavalBattleViewSide::FiguresShown() const { return _CombatSteps && _CombatSteps->Object()->ActiveSelf(); }

void NavalBattleViewSide::OnDestroy() {
  _SquadronRoot = _TransportRoot = _LeaderRoot = nullptr;
  _CombatSteps = _Morale = nullptr;
}

// --- The window ------------------------------------------------------------------------------------

void NavalBattleViewController::Set(const std::shared_ptr<NavalBattle>& aBattle) {
  battleMode = BattleModeType::MainBattle;
  battle = aBattle;
  auto channel = GE::GetOrCreate<BattleGameEvent>();
  if (!channel->attackSide && _Attacker) channel->attackSide = _Attacker->Object()->GetHandle();
  if (!channel->defendSide && _Defender) channel->defendSide = _Defender->Object()->GetHandle();
  BattleViewBackground::Set(_Background, "Image_Background_Naval_Battle");
  UpdateView();
}

void NavalBattleViewController::SetMode(BattleModeType mode) {
  battleMode = mode;
  UpdateView();
}

void NavalBattleViewController::UpdateView() {
  if (!DecisionWidgets::GameRunning() || !battle) return;
  const SideType attacker = battle->attackerSide;
  const SideType defender = battle->defenderSide();
  if (_Attacker) _Attacker->Set(battle, battle->AttackingForces(), attacker);
  if (_Defender) _Defender->Set(battle, battle->DefendingForces(), defender);
  if (_Result) _Result->Set(battle);
  const bool rolled = battle->diceRolled;
  const bool diceShown = !rolled && DecisionWidgets::Authorized(HUDAuthorizationType::BattleDie);
  DecisionWidgets::SetShown(_Dice, diceShown);
  if (_Dice && diceShown) {
    // The battle's colour, deepened so the white caption stays readable on a pale one.
    ::Color color = BattleViewResult::NavalDieColor(*battle);
    _Dice->tint = {color.r * 0.6f, color.g * 0.6f, color.b * 0.6f, 1};
  }
  DecisionWidgets::SetShown(_Next, rolled);
  if (_Title) _Title->text = L::Str(battle->round > 1 ? "Step_NavalPursuit" : "NavalCombat");
  if (_Location) _Location->text = BattlePlace(*battle);
  DecisionWidgets::SetShown(_BattleField, battleMode == BattleModeType::MainBattle);
  DecisionWidgets::SetShown(_Map, !DecisionWidgets::InteractionsBlocked());
  UpdateInfo();
  if (rolled && _Result) _Result->SetDieRoll(battle->dieRoll1, 0);
  lastSound_ = "AMB_Combat_Naval_Battle_" + std::to_string(RandomSource::CosmeticRange(1, 4));
  DecisionSounds::Play(lastSound_);
}

void NavalBattleViewController::UpdateInfo() {
  std::string text;
  SideType flagSide = SideType::None;
  bool shown = false;
  if (battle->diceRolled) {
    if (battle->PursuitAllowed()) {
      shown = true;
      text = L::Str("NavalCombat_Pursuit");
      flagSide = battle->WinnerSide();
    } else if (battle->IsBlockadeRun()) {
      shown = true;
      flagSide = battle->blockadedSide;
      const bool exit = battle->blockadeRunDirection == RunTheBlockadeDirection::Exit;
      if (battle->WinnerSide() == battle->blockadedSide)
        text = L::Str(exit ? "RunTheBlockade_OK" : "RunTheBlockade_Entry");
      else if (exit)
        text = L::Str("RunTheBlockade_KOAfterBattle");
    }
  }
  DecisionWidgets::SetShown(_InfoBox, shown);
  if (_Info) _Info->text = text;
  if (_Flag) {
    _Flag->picture = flagSide != SideType::None ? Side::FlagImageName(flagSide) : std::string();
    _Flag->Object()->SetActive(shown && flagSide != SideType::None);
  }
}

std::string NavalBattleViewController::FlagShown() const {
  return _Flag && _Flag->Object()->ActiveSelf() ? _Flag->picture : std::string();
}

void NavalBattleViewController::DieRoll() {
  if (!DecisionWidgets::Authorized(HUDAuthorizationType::BattleDie) || !battle) return;
  // A second press before the redraw must not resolve the round twice.
  if (battle->diceRolled) return;
  DecisionSounds::Play("battle_dice");
  // The round's rule resolves, pre-selects both sides' losses, logs and saves, all before the
  // redraw that shows the result: a reload cannot roll the round again.
  battle->PlayRound();
  UpdateView();
  GE::GetOrCreate<BattleGameEvent>()->SendDieRoll();
}

void NavalBattleViewController::OnNext() { NextScreen(); }

void NavalBattleViewController::NextScreen() {
  if (!battle || !battle->diceRolled) return;
  PlayClickSound();
  Hide(true);
  if (auto sequence = GD::GameSequence()) sequence->Run();
}

void NavalBattleViewController::ShowMap() {
  if (!battle) return;
  const std::string prompt = L::Str("MapSelector_BattleLocation") + " (" + BattlePlace(*battle) + ")";
  auto shown = battle;
  MapLook::Start(
      Object(), prompt,
      [shown] {
        if (auto hud = IHudOperations::Registered()) hud->HideCurrentWindow();
        if (shown->seaAreaName != SeaAreaName::None) {
          if (auto boxes = SceneViews::SeaAreasView()) boxes->CenterMapOn(shown->seaAreaName);
        } else {
          MapLook::MarkHex(shown->hexNumber);
        }
      },
      [this] {
        if (auto hud = IHudOperations::Registered()) hud->ShowCommandPanel(true);
        MapLook::End(this);
      });
}

void NavalBattleViewController::SetEmphasizeOnNextButton(bool state) {
  if (_Next) _Next->selectedState = state;
}

void NavalBattleViewController::InitData() {
  BaseViewController::InitData();
  battle.reset();
  battleMode = BattleModeType::MainBattle;
}

void NavalBattleViewController::OnEnable() {
  if (subscribed_) return;
  subscribed_ = true;
  GE::GetOrCreate<BattleGameEvent>()->onNextBattleSegment.Add(this, &NavalBattleViewController::UpdateView);
  GE::GetOrCreate<HUDGameEvent>()->onAuthorizationUpdated.Add(this, &NavalBattleViewController::UpdateView);
}

void NavalBattleViewController::OnDestroy() {
  if (subscribed_) {
    if (auto channel = GE::Get<BattleGameEvent>())
      channel->onNextBattleSegment.Remove(this, &NavalBattleViewController::UpdateView);
    if (auto channel = GE::Get<HUDGameEvent>())
      channel->onAuthorizationUpdated.Remove(this, &NavalBattleViewController::UpdateView);
    subscribed_ = false;
  }
  battle.reset();
  _Attacker = _Defender = nullptr;
  _Result = nullptr;
  _Background = nullptr;
  _Dice = _Map = _Next = nullptr;
  _Title = _Location = _Info = nullptr;
  _BattleField = _InfoBox = nullptr;
  _Flag = nullptr;
  BaseViewController::OnDestroy();
}

// --- Layout ----------------------------------------------------------------------------------------

namespace {

using engine::SceneObject;

SceneObject* CounterGrid(SceneObject* parent, const std::string& name) {
  auto list = SceneObject::Create(name, parent);
  auto* grid = list->AddComponent<UIGridLayout>();
  grid->cellSize = {kCounterSide * 1.15f, kCounterSide * 1.15f};
  grid->constraint = UIGridLayout::Constraint::FixedColumnCount;
  grid->constraintCount = NavalBattleViewSide::Columns();
  return list.get();
}

NavalBattleViewSide* BuildSide(SceneObject* parent, const std::string& name) {
  auto object = SceneObject::Create(name, parent);
  object->AddComponent<UIColumnGroup>()->spacing = 8;
  auto* side = object->AddComponent<NavalBattleViewSide>();
  auto head = SceneObject::Create("Head", object.get());
  head->AddComponent<UIHorizontalLayout>()->spacing = 14;
  // One counter at most: a plain row, which takes no more room than the admiral it shows.
  auto admiral = SceneObject::Create("Admiral", head.get());
  admiral->AddComponent<UIHorizontalLayout>();
  side->_LeaderRoot = admiral.get();
  auto figures = SceneObject::Create("Figures", head.get());
  figures->AddComponent<UIColumnGroup>()->spacing = 4;
  side->_CombatSteps = DecisionWidgets::Label(figures.get(), "CombatSteps", 22, true);
  side->_CombatSteps->wrap = false;
  side->_Morale = DecisionWidgets::Label(figures.get(), "Morale", 22, true);
  side->_Morale->wrap = false;
  // Captions that do not wrap: a wrapping one would take the whole row and push the other side out.
  auto* squadrons = DecisionWidgets::Label(object.get(), "SquadronsCaption", 18, false);
  squadrons->text = L::Str("NavalBattle_Squadrons");
  squadrons->wrap = false;
  side->_SquadronRoot = CounterGrid(object.get(), "Squadrons");
  auto* transports = DecisionWidgets::Label(object.get(), "TransportsCaption", 18, false);
  transports->text = L::Str("NavalBattle_Transports");
  transports->wrap = false;
  side->_TransportRoot = CounterGrid(object.get(), "Transports");
  return side;
}

}  // namespace

NavalBattleViewController* NavalBattleViewController::Build(SceneObject* windows) {
  auto object = SceneObject::Create("NavalBattle", windows);
  object->AddComponent<RectTransform>();
  auto* panel = object->AddComponent<UIPanel>();
  // Room above for the step banner, which stays over the windows.
  panel->padding = 70;
  auto* window = object->AddComponent<NavalBattleViewController>();
  window->_Background = panel;
  window->_HideCommandPanel = false;

  auto heading = DecisionWidgets::BuildBattleHeading(object.get());
  window->_Title = heading.title;
  window->_Location = heading.place;
  window->_Map = DecisionWidgets::TippedButton(heading.row, "Map", "Battle_Map", "Battle_Map_Tooltip", {180, 40});
  BindClick(window->_Map, window, &NavalBattleViewController::ShowMap);

  auto field = SceneObject::Create("BattleField", object.get());
  field->AddComponent<UIVerticalLayout>()->spacing = 12;
  window->_BattleField = field.get();
  auto sides = SceneObject::Create("Sides", field.get());
  sides->AddComponent<UIHorizontalLayout>()->spacing = 40;
  window->_Attacker = BuildSide(sides.get(), "Attacker");
  window->_Result = BattleViewResult::Build(sides.get());
  window->_Defender = BuildSide(sides.get(), "Defender");

  auto info = SceneObject::Create("InfoBox", field.get());
  info->AddComponent<UIHorizontalLayout>()->spacing = 12;
  window->_Flag = SceneObject::Create("Flag", info.get())->AddComponent<UIImage>();
  window->_Flag->preferredSize = {72, 44};
  window->_Flag->bundle = "flags";
  window->_Info = DecisionWidgets::Label(info.get(), "Info", 22, false);
  window->_Info->color = {0.95f, 0.84f, 0.55f, 1};
  window->_InfoBox = info.get();
  info->SetActive(false);

  auto commands = SceneObject::Create("Commands", object.get());
  commands->AddComponent<UIHorizontalLayout>()->centred = true;
  window->_Dice =
      DecisionWidgets::TippedButton(commands.get(), "Dice", "Battle_RollDice", "Battle_RollDice_Tooltip", {240, 56});
  window->_Next =
      DecisionWidgets::TippedButton(commands.get(), "Next", "Battle_Next", "Battle_Next_Tooltip", {240, 56});
  BindClick(window->_Dice, window, &NavalBattleViewController::DieRoll);
  BindClick(window->_Next, window, &NavalBattleViewController::OnNext);
  return window;
}
