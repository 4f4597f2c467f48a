// The organise-task-force window.
#include "screens/organize/OrganizeTaskForceViewController.h"

#include "channels/HUDGameEvent.h"
#include "channels/OrganizeForceGameEvent.h"
#include "forces/ComputerMovement.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "forces/NavalForce.h"
#include "forces/NavalForceGroup.h"
#include "hud/HUDCommandPanel.h"
#include "hud/dialogs/DecisionWidgets.h"
#include "infra/ImageUtil.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "scenario/BattleHooks.h"
#include "scenario/ScenarioHooks.h"
#include "screens/organize/OrganizeForceRulesEntity.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/GD.h"
#include "state/SceneViews.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"
#include "widgets/IHudOperations.h"
#include "widgets/Tooltips.h"

namespace {

using Mode = OrganizeTFModeType;

// Runs the organise window from opening to confirm or cancel, for land forces, fleets and ships
// with cargo. The organise channel is the shared state: the lists and grids put the selected
// counters and the picked stacks there, and the code here reads them back. A transfer button goes
// through the channel, whose callbacks lead to Transfer, which moves the picks between the two
// selected sides at once. Validate therefore only settles what has already moved, while Cancel has
// to move it back or restore a snapshot.
std::shared_ptr<OrganizeForceGameEvent> Channel() { return GE::GetOrCreate<OrganizeForceGameEvent>(); }

// The number alone is not enough: the registry must give back this very object. A force numbered
// 12 is not in play if GetForce(12) returns another one, which is how a force made for the window
// is told from a real one. Negative numbers are never looked up.
bool InPlay(const std::shared_ptr<LandForce>& force) {
  return force && force->number >= 0 && GD::GetForce(force->number) == force;
}
bool InPlay(const std::shared_ptr<NavalForce>& fleet) {
  return fleet && fleet->number >= 0 && GD::GetNavalForce(fleet->number) == fleet;
}

// Without a HUD every action is allowed, so the window does not depend on one being there.
bool Authorized(HUDAuthorizationType action) {
  auto hud = GD::hud();
  return !hud || hud->IsActionAuthorized(action);
}

// Null when nothing is selected on the left. The same holds for the three helpers below, so
// callers test the result before they use it.
std::shared_ptr<LandForce> LeftForce(const OrganizeForceGameEvent& channel) {
  auto* counter = channel.selectedForceLeft();
  return counter ? counter->landForce() : nullptr;
}
std::shared_ptr<LandForce> RightForce(const OrganizeForceGameEvent& channel) {
  auto* counter = channel.selectedForceRight();
  return counter ? counter->landForce() : nullptr;
}
std::shared_ptr<NavalForce> LeftFleet(const OrganizeForceGameEvent& channel) {
  auto* counter = channel.selectedNavalForceLeft();
  return counter ? counter->navalForce() : nullptr;
}
std::shared_ptr<NavalForce> RightFleet(const OrganizeForceGameEvent& channel) {
  auto* counter = channel.selectedNavalForceRight();
  return counter ? counter->navalForce() : nullptr;
}

// Accepts null, so Validate can pass both sides without checking which of them has a selection.
void SynchronizeLand(const std::shared_ptr<LandForce>& force) {
  if (auto display = SceneViews::LandForceDisplay(); display && force) display->Synchronize(force, true);
}
void SynchronizeNaval(const std::shared_ptr<NavalForce>& fleet) {
  if (auto display = SceneViews::NavalForceDisplay(); display && fleet) display->Synchronize(fleet, true);
}

// A null key means the mode has no title of its own, and SetTitle then leaves the text that is
// already there.
const char* TitleKey(Mode mode) {
  switch (mode) {
    case Mode::Merge:
    case Mode::NavalMerge:
      return "Force_Menu_Merge";
    case Mode::Detach:
    case Mode::NavalDetach:
      return "Force_Menu_Detach";
    case Mode::CityDetach:
    case Mode::CityMerge:
      return "Force_Menu_City";
    case Mode::SiegeDetach:
      return "Force_Reorganize_Siege";
    case Mode::NavalMergePickUp:
      return "NavalForce_Menu_PickUpTitle";
    case Mode::Load:
      return "Force_Menu_Load";
    case Mode::Unload:
      return "Force_Menu_Unload";
    case Mode::Production:
      return nullptr;
  }
  return nullptr;
}

}  // namespace

// Builds the rows that depend on the mode and the side played. The list may be empty, for instance
// for a land merge, and OnShown then does not hand it to the checklist.
std::shared_ptr<GameEntityRulesList> OrganizeTaskForceViewController::OwnRules() {
  auto rows = std::make_shared<GameEntityRulesList>();
  auto channel = Channel();
  Mode mode = channel->mode();
  if (mode == Mode::SiegeDetach) {
    std::string text = L::Str("Force_Valid_Siege");
    if (auto detaching = channel->detachingForce()) {
      // Adds up the steps of the enemy forces in the same battle that stand in the city or are
      // besieged. Two such forces of 5 and 3 steps put "(8)" behind the text; without a detaching
      // force the figure is left out.
      int steps = 0;
      for (const auto& force : GD::GetForces(false))
        if (force && force->side() != detaching->side() && force->battleNumber == detaching->battleNumber &&
            (force->inCity || force->IsBesieged()))
          steps += force->CombatSteps(false);
      text += " (" + std::to_string(steps) + ")";
    }
    text += ". " + L::Str("Force_Valid_Siege2");
    // Created as valid, unlike the rows below, so it reads as a note beside conditions that start
    // unmet.
    rows->push_back(std::make_shared<GameEntityRulesData>(GameEntityRulesType::Siege, text, true, 0));
  }
  // Only a human playing the AntiFrench side on this device gets this row, and only while there is
  // no detaching fleet or that fleet has an admiral among its ships. A detaching fleet without an
  // admiral has nothing to break here.
  if (channel->IsNaval() && GD::SidePlayedByHumanPlayerOnThisDevice() == SideType::AntiFrench) {
    auto fleet = channel->detachingNavalForce();
    bool admiral = false;
    if (fleet)
      for (const auto& unit : fleet->GetNavalUnits()) admiral = admiral || (unit && unit->IsAdmiral());
    if (!fleet || admiral)
      rows->push_back(std::make_shared<GameEntityRulesData>(GameEntityRulesType::AdmiralNotAlone,
                                                            L::Str("NavalForce_AdmiralNotAlone"), false, 0));
  }
  if (channel->IsLoadOrUnload()) {
    // The scenario only changes the wording of the row at this point. With no scenario loaded the
    // text for normal capacity is used.
    auto scenario = GD::scenario();
    bool doubled = scenario && hooks::Battles(scenario)->DoubleTransportCapacity();
    rows->push_back(std::make_shared<GameEntityRulesData>(
        GameEntityRulesType::Cargo_T, L::Str(doubled ? "Force_Valid_Cargo_T_Doubled" : "Force_Valid_Cargo_T"), false,
        0));
    rows->push_back(
        std::make_shared<GameEntityRulesData>(GameEntityRulesType::Cargo_S, L::Str("Force_Valid_Cargo_S"), false, 0));
    rows->push_back(std::make_shared<GameEntityRulesData>(GameEntityRulesType::CargoColor,
                                                          L::Str("Force_Valid_Cargo_Color"), false, 0));
  }
  return rows;
}

// Hiding disconnects the lists and grids from the channel, but not the window itself, whose own
// callbacks last until OnDestroy. They are connected again by OnShown at the next opening.
void OrganizeTaskForceViewController::Show(bool state, bool withAnimation) {
  BaseViewController::Show(state, withAnimation);
  if (!state) {
    shown_ = false;
    if (_ListLeft) _ListLeft->Unsubscribe();
    if (_ListRight) _ListRight->Unsubscribe();
    if (_ListUnitsLeft) _ListUnitsLeft->Unsubscribe();
    if (_ListUnitsRight) _ListUnitsRight->Unsubscribe();
    return;
  }
  // The base class has already shown the window here; filling it also takes a map and a game that
  // has begun or ended. Otherwise the lists stay unsubscribed.
  auto runtime = GE::Get<RuntimeGameEvent>();
  if (!runtime || !(runtime->gameBegan() || runtime->gameEnded()) || !GD::map()) return;
  OnShown();
}

// Fills the window in a fixed order: subscriptions, lists, grids, checklist, then the buttons,
// because each step reads what the ones before it have set.
void OrganizeTaskForceViewController::OnShown() {
  shown_ = true;
  auto channel = Channel();
  // The grids hear their side's selection before the lists make it.
  for (auto* grid : {_ListUnitsLeft, _ListUnitsRight})
    if (grid) grid->Subscribe();
  for (auto* list : {_ListLeft, _ListRight})
    if (list) list->Subscribe();
  // Each list picks its default counter while it draws. Both must have done so before either is
  // told of the other side's selection, or the left list would rule out its choices while the
  // right had none yet.
  if (_ListLeft) _ListLeft->UpdateView();
  if (_ListRight) _ListRight->UpdateView();
  if (_ListLeft) _ListLeft->OnOtherSideSelected();
  if (_ListRight) _ListRight->OnOtherSideSelected();
  // Drawn after both selections are settled, so the grids show the stacks of the final choice.
  if (_ListUnitsLeft) _ListUnitsLeft->UpdateView();
  if (_ListUnitsRight) _ListUnitsRight->UpdateView();
  if (rulesHandler) {
    rulesHandler->Object()->SetActive(true);
    rulesHandler->Reset();
    auto rows = OwnRules();
    if (!rows->empty()) rulesHandler->Set(rows);
    rulesHandler->UpdateRules();
  }
  // Nothing has moved yet; this runs the step that also closes each transfer, before the buttons
  // are judged.
  channel->FinalizeTransfer();
  SetTitle();
  UpdateLocation();
  Mode mode = channel->mode();
  // Has to follow UpdateRules, since it reads whether all the rows are valid.
  RefreshValidate();
  if (_Cancel) {
    // CityDetach and SiegeDetach are not offered the button although they detach. In those modes
    // Cancel is still reached through OnEscape, once the rules are met.
    bool offered = mode == Mode::Detach || mode == Mode::NavalDetach || mode == Mode::NavalMergePickUp ||
                   mode == Mode::Load || mode == Mode::Unload;
    _Cancel->Object()->SetActive(offered && Authorized(HUDAuthorizationType::OrganizeForce));
  }
  if (_Map) _Map->Object()->SetActive(Authorized(HUDAuthorizationType::OrganizeForce));
  RefreshTransferButtons();
}

void OrganizeTaskForceViewController::SetTitle() {
  if (!_Title) return;
  if (const char* key = TitleKey(Channel()->mode())) _Title->text = L::Str(key);
}

// Takes the first location it can find: the detaching land force's hex, the detaching fleet's own
// wording of its place, then the channel's hex. A channel hex of 0 or less blanks the label, so no
// number from an earlier opening remains.
void OrganizeTaskForceViewController::UpdateLocation() {
  if (!_HexNumber) return;
  auto channel = Channel();
  std::string text;
  if (channel->IsLand() && channel->detachingForce()) {
    text = std::to_string(channel->detachingForce()->hexNumber());
  } else if (!channel->IsLand() && channel->detachingNavalForce()) {
    text = channel->detachingNavalForce()->DisplayedLocation();
  } else if (int hex = channel->HexNumber(); hex > 0) {
    text = std::to_string(hex);
  }
  _HexNumber->text = text;
}

// Without a checklist the window cannot be left by Escape, whereas RefreshValidate takes a missing
// checklist as passed.
bool OrganizeTaskForceViewController::MayEscape() const { return rulesHandler && rulesHandler->AllValid(); }

void OrganizeTaskForceViewController::OnEscape() {
  if (!MayEscape()) return;
  // Escape gives up a detachment but accepts a merge. The modes that are not listed, such as Load,
  // Unload and NavalMergePickUp, ignore the key and need one of the buttons.
  switch (Channel()->mode()) {
    case Mode::Detach:
    case Mode::CityDetach:
    case Mode::SiegeDetach:
    case Mode::NavalDetach:
      Cancel();
      break;
    case Mode::Merge:
    case Mode::CityMerge:
    case Mode::NavalMerge:
      Validate();
      break;
    default:
      break;
  }
}

void OrganizeTaskForceViewController::FlipCounters() {
  Channel()->FlipCounters();
  PlayClickSound();
}

// A button is live only while its side has picks; a missing list counts as empty. The mode decides
// whether the land or the naval picks are looked at.
void OrganizeTaskForceViewController::RefreshTransferButtons() {
  auto channel = Channel();
  bool naval = channel->IsNaval();
  auto has = [naval](const auto& land, const auto& sea) {
    return naval ? (sea && !sea->empty()) : (land && !land->empty());
  };
  bool left = has(channel->selectedLandUnitsFromLeft(), channel->selectedNavalUnitsFromLeft());
  bool right = has(channel->selectedLandUnitsFromRight(), channel->selectedNavalUnitsFromRight());
  // Picking up goes one way: ships can only be taken from right to left.
  if (_LeftToRight) _LeftToRight->SetInteractable(left && channel->mode() != Mode::NavalMergePickUp);
  if (_RightToLeft) _RightToLeft->SetInteractable(right);
}

void OrganizeTaskForceViewController::TransferFromLeft() {
  // Tests the button again, so a call that does not come from a click is held to the same
  // condition.
  if (!_LeftToRight || !_LeftToRight->interactable()) return;
  PlayClickSound();
  Channel()->ConfirmTransfertFromLeft();
  // Switched off after the call, as the callbacks it raises may run RefreshTransferButtons, which
  // sets the button anew from the picks.
  _LeftToRight->SetInteractable(false);
}

void OrganizeTaskForceViewController::TransferFromRight() {
  if (!_RightToLeft || !_RightToLeft->interactable()) return;
  PlayClickSound();
  Channel()->ConfirmTransfertFromRight();
  _RightToLeft->SetInteractable(false);
}

void OrganizeTaskForceViewController::OnConfirmTransfertFromLeft() { Transfer(true); }
void OrganizeTaskForceViewController::OnConfirmTransfertFromRight() { Transfer(false); }

// Moves the picks of one side to the other in the kind the mode works with: cargo between ships,
// ships between fleets, or units between land forces. The real objects change at once. If either
// side or the picks are missing it returns early, with nothing moved and FinalizeTransfer not
// called.
void OrganizeTaskForceViewController::Transfer(bool fromLeft) {
  auto channel = Channel();
  if (channel->IsLoadOrUnload()) {
    auto* from = fromLeft ? channel->selectedNavalUnitLeft() : channel->selectedNavalUnitRight();
    auto* to = fromLeft ? channel->selectedNavalUnitRight() : channel->selectedNavalUnitLeft();
    // Ships are what is selected in these modes, but the stacks picked from them are their land
    // cargo.
    auto picks = fromLeft ? channel->selectedLandUnitsFromLeft() : channel->selectedLandUnitsFromRight();
    auto source = from ? from->navalUnit() : nullptr;
    auto target = to ? to->navalUnit() : nullptr;
    if (!source || !target || !picks) return;
    // The copy keeps the picks whole should the channel's own list change while units leave one
    // side and join the other. The two branches below do the same.
    auto groups = *picks;
    source->RemoveCargo(groups);
    target->AddCargo(groups);
    if (_ListUnitsLeft) _ListUnitsLeft->UpdateView();
    if (_ListUnitsRight) _ListUnitsRight->UpdateView();
  } else if (channel->IsNaval()) {
    auto source = fromLeft ? LeftFleet(*channel) : RightFleet(*channel);
    auto target = fromLeft ? RightFleet(*channel) : LeftFleet(*channel);
    auto picks = fromLeft ? channel->selectedNavalUnitsFromLeft() : channel->selectedNavalUnitsFromRight();
    if (!source || !target || !picks) return;
    auto groups = *picks;
    source->RemoveNavalUnits(groups);
    target->AddNavalUnits(groups);
    if (_ListUnitsLeft) _ListUnitsLeft->UpdateView();
    if (_ListUnitsRight) _ListUnitsRight->UpdateView();
  } else {
    auto source = fromLeft ? LeftForce(*channel) : RightForce(*channel);
    auto target = fromLeft ? RightForce(*channel) : LeftForce(*channel);
    auto picks = fromLeft ? channel->selectedLandUnitsFromLeft() : channel->selectedLandUnitsFromRight();
    // A land transfer needs a force on both sides.
    if (!source || !target || !picks) return;
    auto groups = *picks;
    // Land units leave one group at a time but join the target as one list; fleets and cargo use
    // whole lists both ways.
    for (const auto& group : groups) source->RemoveLandUnits(group);
    target->AddLandUnits(groups);
    // The land grids are given their force directly, while the other two kinds redraw from what
    // the mode shows.
    if (_ListUnitsLeft) _ListUnitsLeft->UpdateView(LeftForce(*channel));
    if (_ListUnitsRight) _ListUnitsRight->UpdateView(RightForce(*channel));
  }
  channel->FinalizeTransfer();
}

// Hides the button rather than greying it out. A checklist that is missing or inactive does not
// hold it back; an active one must have every row valid. The HUD's authorisation is needed in each
// case, and a change to it calls this again.
void OrganizeTaskForceViewController::RefreshValidate() {
  if (!_Validate || !_Validate->Object()) return;
  const bool checked = !rulesHandler || !rulesHandler->Object()->ActiveSelf() || rulesHandler->AllValid();
  _Validate->Object()->SetActive(checked && Authorized(HUDAuthorizationType::OrganizeForce_Validate));
}

// Puts the arrangement into play. The units already stand where the player moved them, so what
// remains is to register new forces, clean up emptied ones, refresh the map and tell the
// listeners.
void OrganizeTaskForceViewController::Validate() {
  // Checked here as well as on the button, because OnEscape calls this directly.
  if (!Authorized(HUDAuthorizationType::OrganizeForce_Validate)) return;
  PlayClickSound();
  auto channel = Channel();
  Mode mode = channel->mode();
  if (channel->IsLoadOrUnload()) {
    channel->ClearPort();
    LandForce::GlobalCleanUp();
    if (auto display = SceneViews::NavalForceDisplay()) display->DisplayAll();
    // Cancel goes back to the last snapshot in these modes, so the confirmed cargo must be
    // recorded or a later cancel would undo it too.
    GD::RecordForceSnapshot();
    GD::RecordNavalForceSnapshot();
  } else if (channel->IsNaval()) {
    auto left = LeftFleet(*channel), right = RightFleet(*channel);
    NavalForceGroup group;
    if (left) group.Add(left);
    if (right) group.Add(right);
    if (mode == Mode::NavalDetach) {
      // The fleet already in play carries out the detachment, whichever side it is on, and the
      // group tells it how the ships are now divided. If neither side is in play nothing is
      // detached, but both are still offered to the display.
      if (InPlay(left))
        left->DetachTaskForces(group);
      else if (InPlay(right))
        right->DetachTaskForces(group);
      SynchronizeNaval(left);
      SynchronizeNaval(right);
    } else {
      // The pick-up mode ends here too, as every naval mode but NavalDetach does.
      NavalForce::MergeNavalForcesCleanUp(group);
    }
  } else {
    auto left = LeftForce(*channel), right = RightForce(*channel);
    LandForceGroup group;
    if (left) group.Add(left);
    if (right) group.Add(right);
    auto detaching = channel->detachingForce();
    if (mode == Mode::Detach || mode == Mode::CityDetach) {
      if (InPlay(left))
        left->DetachTaskForces(group);
      else if (InPlay(right))
        right->DetachTaskForces(group);
      // The left side always ends up outside the city. The right is marked as inside for
      // CityDetach only; after a plain Detach its flag stays as it was. Both flags are set before
      // the display is synchronised.
      if (left) left->inCity = false;
      if (right && mode == Mode::CityDetach) right->inCity = true;
      SynchronizeLand(left);
      SynchronizeLand(right);
    } else if (mode == Mode::SiegeDetach && detaching) {
      int hex = channel->HexNumber();
      SynchronizeLand(detaching);
      // With no units on the right there is no new force to place, and only the detaching force is
      // refreshed.
      if (right && right->Count() > 0) {
        right->ReplicateForce(*detaching);
        // The flag and the hex come after ReplicateForce, so that whatever it takes over from the
        // detaching force cannot replace them.
        right->hasAdvancedAfterCombat = true;
        right->SetHexNumber(hex);
        if (hex > 0) GD::SetNewForceInPlayInHex(right, hex);
      }
      GD::RecordForceSnapshot();
      GD::RecordLogsSnapshot();
    } else {
      // Reached by the merging modes, and by SiegeDetach when the channel holds no detaching
      // force.
      LandForce::MergeForcesCleanUp(group);
    }
    // The computer's supply model follows the player's organisation where the scenario uses it.
    if (mode != Mode::CityDetach) ComputerMovement::InitSupplySourcesForPlayerSide();
  }
  if (auto hud = IHudOperations::Registered()) hud->HideCurrentWindow();
  // Covers the case where no HUD is registered or it left this window open.
  if (isVisible()) Hide(false);
  // The forces are dropped from the channel before the listeners hear of the validation. The mode
  // was read at the top, so the test below does not depend on what the channel still holds.
  channel->ClearForces();
  channel->SendValidate();
  // The game sequence resumes last, when the window is closed and the new force is placed.
  if (mode == Mode::SiegeDetach)
    if (auto sequence = GD::GameSequence()) sequence->Run();
}

// Undoes the transfers made since the window opened. Cargo and pick-up modes restore a snapshot;
// the others hand the units of the added force or fleet back to the one they came from.
void OrganizeTaskForceViewController::Cancel() {
  auto channel = Channel();
  Mode mode = channel->mode();
  bool onlyHide = false;
  if (channel->IsLoadOrUnload()) {
    // Cargo concerns both land forces and ships, so both snapshots are restored; a pick-up below
    // needs only the naval one.
    channel->ClearPort();
    GD::RestoreForcesFromLastSnapshot();
    GD::RestoreNavalForcesFromLastSnapshot();
  } else if (mode == Mode::NavalMergePickUp) {
    GD::RestoreNavalForcesFromLastSnapshot();
  } else if (channel->IsNaval()) {
    auto left = LeftFleet(*channel), right = RightFleet(*channel);
    // With an empty right side nothing was detached, and without a left side there is nowhere to
    // return ships to.
    if (!right || right->Count() == 0 || !left) {
      onlyHide = true;
    } else {
      // A copy of the list, so it still names every ship after the fleet on the right has been
      // emptied.
      auto ships = right->GetNavalUnits();
      right->RemoveNavalUnits(ships);
      left->AddNavalUnits(ships);
    }
  } else {
    auto left = LeftForce(*channel), right = RightForce(*channel);
    // The new force of the window is the one not in play; its units go back to the force in play.
    auto added = InPlay(left) ? right : left;
    // With the left force in play and a new force of 2 stacks on the right, the right is the added
    // one and the left is home, which gets the 2 stacks back. If the left is not in play the roles
    // are swapped.
    auto home = InPlay(left) ? left : right;
    // Nothing is moved when the added force is missing, empty or the same as home, or when there
    // is no home.
    if (!added || added == home || added->Count() == 0 || !home) {
      onlyHide = true;
    } else {
      auto units = added->GetLandUnits();
      added->RemoveLandUnits(units);
      home->AddLandUnits(units);
      SynchronizeLand(home);
    }
  }
  // When there was nothing to undo, the channel keeps its forces and no click is heard; the window
  // closes either way.
  if (!onlyHide) {
    channel->ClearForces();
    PlayClickSound();
  }
  if (auto hud = IHudOperations::Registered()) hud->HideCurrentWindow();
  if (isVisible()) Hide(false);
}

void OrganizeTaskForceViewController::GoToMap() {
  PlayClickSound();
  // Stored before the map look starts, because OnStartSelector marks this hex.
  mapHex_ = Channel()->HexNumber();
  MapLook::Start(
      Object(), "", [this] { OnStartSelector(); }, [this] { OnStopSelector(); });
}

// Clears the command panel and the window out of the way so that the marked hex can be seen.
void OrganizeTaskForceViewController::OnStartSelector() {
  if (auto hud = IHudOperations::Registered()) {
    hud->ShowCommandPanel(false);
    hud->HideCurrentWindow();
  }
  MapLook::MarkHex(mapHex_);
}

void OrganizeTaskForceViewController::OnStopSelector() { MapLook::End(this); }

// The flag makes a second call harmless: without it the callbacks could be added twice, and one
// confirmation would then run Transfer twice.
void OrganizeTaskForceViewController::Subscribe() {
  if (subscribed_) return;
  auto channel = Channel();
  channel->onTransferFromLeft.Add(this, &OrganizeTaskForceViewController::OnConfirmTransfertFromLeft);
  channel->onTransferFromRight.Add(this, &OrganizeTaskForceViewController::OnConfirmTransfertFromRight);
  // New picks and new selections can both change whether a side has something to move, so all of
  // them refresh the arrows. Unsubscribe has to name the same six lists.
  for (CallbackList* list : {&channel->onLandUnitFromLeftValueChanged, &channel->onLandUnitFromRightValueChanged,
                             &channel->onNewSelectionLeft, &channel->onNewSelectionRight,
                             &channel->onSelectedForceLeftChange, &channel->onSelectedForceRightChange})
    list->Add(this, &OrganizeTaskForceViewController::RefreshTransferButtons);
  GE::GetOrCreate<HUDGameEvent>()->onAuthorizationUpdated.Add(this, &OrganizeTaskForceViewController::RefreshValidate);
  subscribed_ = true;
}

void OrganizeTaskForceViewController::Unsubscribe() {
  if (!subscribed_) return;
  std::shared_ptr<OrganizeForceGameEvent> channel;
  // TryGet rather than Channel(), which would create a new channel during teardown just to remove
  // callbacks from it.
  if (GE::TryGet(channel)) {
    channel->onTransferFromLeft.Remove(this, &OrganizeTaskForceViewController::OnConfirmTransfertFromLeft);
    channel->onTransferFromRight.Remove(this, &OrganizeTaskForceViewController::OnConfirmTransfertFromRight);
    for (CallbackList* list : {&channel->onLandUnitFromLeftValueChanged, &channel->onLandUnitFromRightValueChanged,
                               &channel->onNewSelectionLeft, &channel->onNewSelectionRight,
                               &channel->onSelectedForceLeftChange, &channel->onSelectedForceRightChange})
      list->Remove(this, &OrganizeTaskForceViewController::RefreshTransferButtons);
  }
  std::shared_ptr<HUDGameEvent> hudEvents;
  if (GE::TryGet(hudEvents))
    hudEvents->onAuthorizationUpdated.Remove(this, &OrganizeTaskForceViewController::RefreshValidate);
  subscribed_ = false;
}

// Callbacks are removed before the pointers are cleared, so no event can arrive at a half-emptied
// window. The base class is torn down last.
void OrganizeTaskForceViewController::OnDestroy() {
  Unsubscribe();
  _Title = _HexNumber = nullptr;
  _ListLeft = _ListRight = nullptr;
  _ListUnitsLeft = _ListUnitsRight = nullptr;
  rulesHandler = nullptr;
  _LeftToRight = _RightToLeft = _Validate = _Cancel = _Map = nullptr;
  BaseViewController::OnDestroy();
}

namespace {

UIButton* WithTooltip(UIButton* button, const std::string& key) {
  UITooltipComponent::AttachTo(button, key, TooltipPositionType::Up);
  return button;
}

}  // namespace

// Creates the whole window under the given parent and wires it up. The window's fields are plain
// pointers to components in this tree, and OnDestroy clears them.
OrganizeTaskForceViewController* OrganizeTaskForceViewController::Build(engine::SceneObject* windows) {
  using engine::SceneObject;
  auto object = SceneObject::Create("OrganizeTaskForce", windows);
  object->AddComponent<RectTransform>();
  auto* panel = object->AddComponent<UIPanel>();
  panel->background = {0.12f, 0.11f, 0.10f, 0.97f};
  panel->padding = 60;
  auto* window = object->AddComponent<OrganizeTaskForceViewController>();
  window->_HideCommandPanel = true;
  // The title stands on the band of the game's windows, the organisation on a ground of its own:
  // the window hides the command panel, and nothing of the map should read between its controls.
  // Room above for the step banner, which stays over the windows.
  auto* room = SceneObject::Create("BannerRoom", object.get())->AddComponent<UIBackground>();
  room->color = {0, 0, 0, 0};
  room->height = 10;
  auto* band = SceneObject::Create("TitleBand", object.get())->AddComponent<UIBackground>();
  band->color = ImageUtil::colorMainThemeBrown;
  band->height = 84;
  // The merge title is a starting text; SetTitle replaces it when the mode has a key.
  window->_Title = DecisionWidgets::Title(band->Object(), "Force_Menu_Merge");
  window->_HexNumber = DecisionWidgets::Label(band->Object(), "HexNumber", 20, false);
  window->_HexNumber->alignment = UITextAlignment::Centre;
  auto ground = SceneObject::Create("Ground", object.get());
  auto* groundPanel = ground->AddComponent<UIPanel>();
  groundPanel->background = {0.19f, 0.16f, 0.13f, 1};
  groundPanel->padding = 20;

  auto sides = SceneObject::Create("Sides", ground.get());
  sides->AddComponent<UIHorizontalLayout>()->spacing = 30;
  // Builds one side and writes its list and grid straight into the window's fields through the
  // reference parameters. Both get the same side type, which decides the half of the channel they
  // work with.
  auto makeSide = [&](const char* name, OrganizeTaskForceListType type, OrganizeForceTaskForceList*& list,
                      OrganizeForceUnitsList*& grid) {
    auto column = SceneObject::Create(name, sides.get());
    column->AddComponent<OrganizeColumn>()->minWidth = 500;
    auto listObject = SceneObject::Create("List", column.get());
    list = listObject->AddComponent<OrganizeForceTaskForceList>();
    list->listType = type;
    auto root = SceneObject::Create("Counters", listObject.get());
    root->AddComponent<UIHorizontalLayout>()->spacing = 10;
    list->_ListRoot = root.get();
    list->_Title = DecisionWidgets::Label(listObject.get(), "TextUnder", 18, true);
    list->_Title->wrap = false;
    list->_Title->preferredSize = {480, 0};
    auto gridObject = SceneObject::Create("Units", column.get());
    grid = gridObject->AddComponent<OrganizeForceUnitsList>();
    grid->_ListType = type;
    auto* layout = gridObject->AddComponent<UIGridLayout>();
    layout->cellSize = {84, 84};
    layout->spacing = {6, 6};
    layout->constraint = UIGridLayout::Constraint::FixedColumnCount;
    // A full row is 7 cells of 84 and 6 gaps of 6, or 624 wide, which is more than the column's
    // least width of 500.
    layout->constraintCount = 7;
    grid->_ListRoot = gridObject.get();
  };
  makeSide("Left", OrganizeTaskForceListType::Left, window->_ListLeft, window->_ListUnitsLeft);
  auto arrows = SceneObject::Create("Transfers", sides.get());
  arrows->AddComponent<OrganizeColumn>()->spacing = 12;
  makeSide("Right", OrganizeTaskForceListType::Right, window->_ListRight, window->_ListUnitsRight);
  // The arrows stand between the two sides.
  arrows->SetSiblingIndex(1);
  window->_LeftToRight = DecisionWidgets::Button(arrows.get(), "LeftToRight", "Organize_LeftToRight");
  window->_LeftToRight->preferredSize = {90, 60};
  WithTooltip(window->_LeftToRight, "Organize_LeftToRight_Tooltip");
  BindClick(window->_LeftToRight, window, &OrganizeTaskForceViewController::TransferFromLeft);
  window->_RightToLeft = DecisionWidgets::Button(arrows.get(), "RightToLeft", "Organize_RightToLeft");
  window->_RightToLeft->preferredSize = {90, 60};
  WithTooltip(window->_RightToLeft, "Organize_RightToLeft_Tooltip");
  BindClick(window->_RightToLeft, window, &OrganizeTaskForceViewController::TransferFromRight);

  auto rules = SceneObject::Create("Rules", ground.get());
  rules->AddComponent<UIVerticalLayout>()->spacing = 6;
  window->rulesHandler = rules->AddComponent<OrganizeForceRulesHandler>();
  // Four rows hold the admiral row and the three cargo rows of OwnRules together.
  for (int i = 0; i < 4; ++i) GameEntityRulesEntity::Build<OrganizeForceRulesEntity>(rules.get());

  auto row = SceneObject::Create("Buttons", ground.get());
  row->AddComponent<UIHorizontalLayout>()->centred = true;
  window->_Validate =
      WithTooltip(DecisionWidgets::Button(row.get(), "Validate", "Validate"), "Organize_Validate_Tooltip");
  BindClick(window->_Validate, window, &OrganizeTaskForceViewController::Validate);
  // Set only now because the handler was created before the button existed.
  window->rulesHandler->_ButtonValidate = window->_Validate;
  window->_Cancel = WithTooltip(DecisionWidgets::Button(row.get(), "Cancel", "Cancel"), "Organize_Cancel_Tooltip");
  BindClick(window->_Cancel, window, &OrganizeTaskForceViewController::Cancel);
  window->_Map = WithTooltip(DecisionWidgets::Button(row.get(), "Map", "Siege_GoToMap"), "Organize_Map_Tooltip");
  BindClick(window->_Map, window, &OrganizeTaskForceViewController::GoToMap);
  auto* flip = WithTooltip(DecisionWidgets::Button(row.get(), "Flip", "Organize_Flip"), "Organize_Flip_Tooltip");
  BindClick(flip, window, &OrganizeTaskForceViewController::FlipCounters);
  // The window subscribes once, when it is built, while its lists and grids do so at each opening.
  window->Subscribe();
  return window;
}
