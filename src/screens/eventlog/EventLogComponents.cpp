// The parts of an event-log row.
#include "screens/eventlog/EventLogComponents.h"

#include "eventlog/DiplomacyLogEvents.h"
#include "eventlog/LandCombatLogEvent.h"
#include "eventlog/NavalCombatLogEvent.h"
#include "eventlog/OverrunLogEvent.h"
#include "eventlog/ReinforcementLogEvent.h"
#include "eventlog/UnitLogEvents.h"
#include "forces/LandForceGroup.h"
#include "forces/NavalForce.h"
#include "forces/NavalForceGroup.h"
#include "infra/Colors.h"
#include "infra/LocalizeManager.h"
#include "infra/PrefabManager.h"
#include "infra/RandomSource.h"
#include "operations/BattleReadings.h"
#include "operations/LandBattle.h"
#include "operations/NavalBattle.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "screens/eventlog/MessageSubwindowViewController.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/Side.h"
#include "units/Admiral.h"
#include "units/ForeignWar.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"
#include "units/NavalUnitGroup.h"
#include "view/counters/MapPieceUI.h"
#include "view/counters/MapPieceUIGroup.h"
#include "widgets/RichText.h"
#include "widgets/UIPictures.h"
#include "widgets/UIToolkit.h"

namespace {

// The bundle of the journal's icons and of the buttons' pictures.
constexpr const char* kIconBundle = "miscellaneoussprites";

// Safe to call with a null object. The current state is compared first, so the engine's SetActive
// runs only when something really changes.
void SetActive(engine::SceneObject* object, bool state) {
  if (object && object->ActiveSelf() != state) object->SetActive(state);
}

template <class C>
void ShowWidget(C* widget, bool state) {
  // The widget is tested before Object() is called on it, because a part may have no such widget.
  // Callers can therefore pass unset pointers.
  if (widget) SetActive(widget->Object(), state);
}

void Write(UITextLabel* label, const std::string& text) {
  if (label) label->text = text;
}

// Images are reused from entry to entry, so picture, bundle and colour are all written. White
// replaces whatever tint an earlier entry left on the image.
void ShowFlag(UIImage* image, const std::string& picture, const char* bundle) {
  if (!image) return;
  image->picture = picture;
  image->bundle = bundle;
  image->color = Colors::White;
}

// A nation that GD doesn't know gives an empty picture name instead of a null dereference.
// NationColor follows the same rule with white.
std::string NationFlag(NationType type) {
  auto nation = GD::GetNation(type);
  return nation ? nation->Flag() : std::string();
}

::Color NationColor(NationType type) {
  auto nation = GD::GetNation(type);
  return nation ? nation->color() : Colors::White;
}

// The scenario's first and second sides; the two usual ones without a scenario.
SideType ScenarioSide(int index) {
  auto scenario = GD::scenario();
  // The list is built per call, so it follows the scenario in play. Callers pass 0 or 1 as the
  // index.
  std::vector<SideType> sides =
      scenario ? hooks::Core(scenario)->Sides() : std::vector<SideType>{SideType::ProFrench, SideType::AntiFrench};
  // A scenario with a single side answers None for index 1 instead of reading past the end of the
  // list.
  return index < int(sides.size()) ? sides[std::size_t(index)] : SideType::None;
}

// One of the main colours of the forces drawn at random; none without forces (a group without
// units still answers a colour, which is not the side's). A colour in the log is no game draw:
// opening the log must not move the game's dice.
template <class Group>
std::optional<::Color> DrawnColor(const Group& forces) {
  if (forces.Count() == 0) return std::nullopt;
  std::vector<::Color> colors = forces.MainColors();
  // Forces can be present and still name no colour. Leaving here keeps the draw below from running
  // over an empty range, and the caller falls back to the side's own colour.
  if (colors.empty()) return std::nullopt;
  return colors[std::size_t(RandomSource::CosmeticRange(0, int(colors.size())))];
}

// Shared by the single-counter parts and the to-from pairs. Entity is deduced from the argument,
// so callers convert to the base pointer type, or pass a typed null, to match what the view's Set
// is given here.
template <class View, class Entity>
void ShowPiece(View* view, const std::shared_ptr<Entity>& entity) {
  if (!view) return;
  if (!entity) {
    // With nothing to draw, the view is unvalidated before its object is hidden, and Set is not
    // called with the empty pointer.
    view->Unvalidate();
    SetActive(view->Object(), false);
    return;
  }
  SetActive(view->Object(), true);
  view->Set(entity);
}

}  // namespace

// --- Base -----------------------------------------------------------------------------------------

std::string IEventLogComponent::BuildGoToHexLink(int hex) { return LogEvent::BuildGoToHexLink(hex); }
// Both link builders forward to LogEvent, so the links a part writes have the same form as those
// LogEvent builds.
std::string IEventLogComponent::BuildGoToSeaLink(SeaAreaName sea) { return LogEvent::BuildGoToSeaLink(sea); }

void IEventLogComponent::Show(bool state) { SetActive(Object(), state); }

void ApplySprite(UIImage* image, const LogEventSprite& sprite) {
  if (!image) return;
  image->color = sprite.tint;
  // The journal's icon bundle is the default; the branch for a nation's standard below replaces
  // it.
  image->bundle = kIconBundle;
  // The order of the tests decides which picture wins: a valid die face, then a standard, then the
  // image name. A dieFace of 4 gives "Dice4" even if a standard is set, while 0 or 7 falls through
  // to the other two.
  if (sprite.dieFace >= 1 && sprite.dieFace <= 6)
    image->picture = "Dice" + std::to_string(sprite.dieFace);
  else if (sprite.standard != NationType::Undefined) {
    // Flags of nations come from the "land" bundle, so picture and bundle must change together
    // here. Flags of sides, shown in the battle parts, use "flag" instead.
    image->picture = NationFlag(sprite.standard);
    image->bundle = "land";
  } else
    image->picture = sprite.imageName;
}

void ApplyDie(UIImage* image, int face, const ::Color& color) {
  if (!image) return;
  // An out-of-range face clears the picture, so a reused image does not keep the previous entry's
  // die.
  image->picture = face >= 1 && face <= 6 ? "Dice" + std::to_string(face) : std::string();
  image->bundle = kIconBundle;
  image->color = color;
}

std::string CasualtyText(LeaderStatus status, int months) {
  // Months matter for an injury alone. One month reads "(1 Month)" and three read "(3 Months)"; 0
  // also takes the singular because the test is months < 2. Any other status gives an empty text,
  // which blanks the label.
  switch (status) {
    case LeaderStatus::Captured:
      return L::Str("Log_Leader_Captured");
    case LeaderStatus::Injured:
      return L::Str("Log_Leader_Injured") + " (" + std::to_string(months) + " " +
             L::Str(months < 2 ? "Month" : "Months") + ")";
    case LeaderStatus::Killed:
      return L::Str("Log_Leader_Killed");
    default:
      return {};
  }
}

// --- Leaders and admirals -------------------------------------------------------------------------

void EventLogAdmiralComponent::Set(const std::shared_ptr<LogEvent>& logEvent) {
  if (!logEvent) return;
  auto entry = std::dynamic_pointer_cast<AdmiralLogEvent>(logEvent);
  if (!entry) return Show(false);
  Show(true);
  // A fresh admiral is built from the values stored in the entry, so the counter shows the status
  // that was logged, whatever the admiral's state in the game is now. Assigning it here drops the
  // one drawn for the previous entry.
  admiral_ = std::make_shared<Admiral>(entry->leaderName);
  admiral_->status = entry->leaderStatus;
  admiral_->monthsInjury = entry->months;
  // The conversion to the NavalUnit base makes ShowPiece hand the view a base pointer. The member
  // still owns the object after this temporary is gone.
  ShowPiece(Find(_Piece), std::shared_ptr<NavalUnit>(admiral_));
  Write(Find(_Text), CasualtyText(entry->leaderStatus, entry->months));
}

void EventLogAdmiralComponent::OnDestroy() {
  // The widgets are plain pointers the part does not own, so they are merely forgotten, and a
  // later Find would search again. The admiral is shared, so resetting it gives up this part's
  // hold on it.
  _Piece = nullptr;
  _Text = nullptr;
  admiral_.reset();
}

void EventLogLeaderComponent::Set(const std::shared_ptr<LogEvent>& logEvent) {
  if (!logEvent) return;
  auto entry = std::dynamic_pointer_cast<LeaderLogEvent>(logEvent);
  if (!entry) return Show(false);
  Show(true);
  // Works as for admirals, with a Leader shown through the LandUnit base. The member has to be
  // filled before ShowPiece, since the view relies on it staying alive.
  leader_ = std::make_shared<Leader>(entry->leaderName);
  leader_->status = entry->leaderStatus;
  leader_->monthsInjury = entry->months;
  ShowPiece(Find(_Piece), std::shared_ptr<LandUnit>(leader_));
  Write(Find(_Text), CasualtyText(entry->leaderStatus, entry->months));
}

void EventLogLeaderComponent::OnDestroy() {
  _Piece = nullptr;
  _Text = nullptr;
  leader_.reset();
}

// --- Battle badges --------------------------------------------------------------------------------

void EventLogBattleAttDefComponent::Set(const std::shared_ptr<LogEvent>& logEvent) {
  if (!logEvent) return;
  // Set runs again for each entry the row receives, so the flag keeps the click sound from being
  // added repeatedly. It is raised only once a button is found; until then, later calls keep
  // looking.
  if (!buttonBound_ && Find(_Button)) {
    buttonBound_ = true;
    _Button->onClick.Add([] { PlayClickSound(); });
  }
  // Cyan remains the tint for the two battle kinds below; a land combat entry replaces it with its
  // own icon colour.
  int number = 0, shownRound = 0;
  ::Color color = Colors::Cyan;
  // A land combat entry goes to the badge whose IsAttacking matches it, so of an attack and a
  // defence badge one lights up. Battle entries have no such flag and are taken by the attacking
  // badge alone. On the defence badge they fall through to the last branch, which hides it.
  if (auto combat = std::dynamic_pointer_cast<LandCombatLogEvent>(logEvent);
      combat && combat->isAttacking == IsAttacking()) {
    number = combat->battleNumber;
    shownRound = combat->battleRound;
    color = combat->IconColor();
  } else if (auto land = std::dynamic_pointer_cast<LandBattleLogEvent>(logEvent);
             IsAttacking() && land && land->landBattle) {
    number = land->landBattle->number;
    shownRound = land->landBattle->logRound;
  } else if (auto naval = std::dynamic_pointer_cast<NavalBattleLogEvent>(logEvent);
             IsAttacking() && naval && naval->battle) {
    number = naval->battle->number;
    shownRound = naval->battle->logRound;
  } else {
    // The held entry is released along with hiding, so the badge does not keep an old event alive.
    _Event.reset();
    return Show(false);
  }
  Show(true);
  _Event = logEvent;
  // Stored even when the part has no image to colour, so the tint can be read without the widget.
  tint = color;
  // A local pointer starts empty on each call, so the image is looked up again every time and not
  // cached in a member.
  UIImage* image = nullptr;
  if (Find(image)) image->color = color;
  Write(battleNumber, std::to_string(number));
  Write(round, L::Str("Round") + " " + std::to_string(shownRound));
}

void EventLogBattleAttDefComponent::OnDestroy() {
  round = nullptr;
  battleNumber = nullptr;
  _Button = nullptr;
  _Event.reset();
}

// --- Icons and the action button ------------------------------------------------------------------

void EventLogCustomIconComponent::Set(const std::shared_ptr<LogEvent>& logEvent) {
  if (!logEvent) return;
  // This test mirrors the one in EventLogIconComponent, which refuses entries with a custom
  // sprite, so the two parts never both show an icon for the same entry.
  if (!logEvent->UseCustomSpriteIcon()) return Show(false);
  Show(true);
  ApplySprite(icon, logEvent->CustomizeSprite());
  // The die is hidden first because the previous entry may have shown it; it comes back only if
  // this entry uses a die sprite.
  ShowWidget(die, false);
  if (logEvent->UseDieSprite()) {
    ShowWidget(die, true);
    ApplySprite(die, logEvent->CustomizeDieSprite());
  }
}

void EventLogCustomIconComponent::OnDestroy() {
  icon = nullptr;
  die = nullptr;
}

void EventLogIconComponent::Set(const std::shared_ptr<LogEvent>& logEvent) {
  if (!logEvent) return;
  // A plain icon gives way to a custom sprite and to an action button, so an entry that has either
  // one leaves this part hidden.
  if (!logEvent->UseIcon() || logEvent->UseCustomSpriteIcon() || logEvent->UseActionButton()) return Show(false);
  if (!Find(image_)) return Show(false);
  std::string picture = "Event/" + logEvent->ImageName();
  // The name is checked against the bundle before the image is touched. An entry naming a picture
  // that isn't there hides the part.
  if (!UIPictures::Exists(picture, kIconBundle)) return Show(false);
  Show(true);
  image_->picture = picture;
  image_->bundle = kIconBundle;
  image_->color = std::dynamic_pointer_cast<MessageLogEvent>(logEvent) ? Colors::White : kDarkRed;
}

void EventLogFocusComponent::Set(const std::shared_ptr<LogEvent>& logEvent) {
  if (!logEvent) return;
  if (!logEvent->UseActionButton() || !Find(_Button)) {
    // Dropping the entry matters as much as hiding: OnClick acts on _Event, so a stale one would
    // keep the button tied to an earlier message.
    _Event.reset();
    return Show(false);
  }
  std::string picture = "Event/" + logEvent->ActionImageName();
  if (!UIPictures::Exists(picture, kIconBundle)) {
    _Event.reset();
    return Show(false);
  }
  // The handler is bound once for the life of the part. It reads _Event at the moment of the
  // click, so one binding serves each entry shown later.
  if (!buttonBound_) {
    buttonBound_ = true;
    BindClick(_Button, this, &EventLogFocusComponent::OnClick);
  }
  Show(true);
  _Event = logEvent;
  _Button->picture = picture;
  _Button->caption = logEvent->ActionMessage();
}

void EventLogFocusComponent::OnClick() {
  // Entries other than messages do nothing here, not even the click sound, although the button may
  // be visible for them.
  auto message = std::dynamic_pointer_cast<MessageLogEvent>(_Event);
  if (!message) return;
  PlayClickSound();
  if (auto* window = MessageSubwindowViewController::Find()) {
    // The message is set before the window is shown, so it opens with this entry already loaded.
    // If no window is found, the click just makes its sound.
    window->Set(message);
    window->Show(true);
  }
}

void EventLogFocusComponent::OnDestroy() {
  _Button = nullptr;
  _Event.reset();
}

// --- Counters -------------------------------------------------------------------------------------

void EventLogForceComponent::Set(const std::shared_ptr<LogEvent>& logEvent) {
  if (!logEvent) return;
  // Stays null when the entry is none of the kinds tested below. ShowPiece then hides the counter,
  // while the part's own object keeps its state, unlike parts that call Show(false).
  std::shared_ptr<LandForce> force;
  if (auto advance = std::dynamic_pointer_cast<AdvanceAfterCombatLogEvent>(logEvent))
    force = advance->force;
  else if (auto pincer = std::dynamic_pointer_cast<PincerAttackLogEvent>(logEvent))
    force = pincer->force;
  else if (auto join = std::dynamic_pointer_cast<JoinBattleLogEvent>(logEvent))
    force = join->force;
  else if (auto withdraw = std::dynamic_pointer_cast<WithdrawLogEvent>(logEvent))
    force = withdraw->force;
  ShowPiece(Find(_Piece), force);
}

void EventLogForcePostComponent::Set(const std::shared_ptr<LogEvent>& logEvent) {
  if (!logEvent) return;
  // The null is given the type LandForce so that the template can deduce its Entity. It sends the
  // counter down the hiding path of ShowPiece.
  ShowPiece(Find(_Piece), std::shared_ptr<LandForce>());
}

// Defined in this source file and instantiated by the two Set methods that call Fill below. Using
// Fill from another source file would need an instantiation there or here.
template <class View, class Force>
void EventLogToFromComponent<View, Force>::Fill(const std::shared_ptr<Force>& from, const std::shared_ptr<Force>& to) {
  // The counters are searched once and then kept, and their order matters: the first shows the
  // acting force and the second the one acted upon.
  if (_Pieces.empty()) _Pieces = engine::SceneObjectExtensions::GetComponentsInChildren<View>(Object());
  Find(_Arrow);
  Show(from || to);
  // With neither force, the part is already hidden, so its counters are left untouched.
  if (!from && !to) return;
  if (_Pieces.size() > 0) ShowPiece(_Pieces[0], from);
  if (_Pieces.size() > 1) ShowPiece(_Pieces[1], to);
  // The arrow needs both ends. With a single known force, its counter stands alone without an
  // arrow.
  ShowWidget(_Arrow, from && to);
}

void EventLogForceToFromComponent::Set(const std::shared_ptr<LogEvent>& logEvent) {
  if (!logEvent) return;
  auto entry = std::dynamic_pointer_cast<OverrunLogEvent>(logEvent);
  if (!entry) return Show(false);
  // The overrunning force goes first, so the arrow's direction depends on this argument order. The
  // interception part does the same with the intercepting fleet.
  Fill(entry->overruningForce, entry->overrunForce);
}

void EventLogNavalForceComponent::Set(const std::shared_ptr<LogEvent>& logEvent) {
  if (!logEvent) return;
  // Same scheme as for land forces: an entry of another kind leaves the fleet null, and the
  // counter is hidden.
  std::shared_ptr<NavalForce> fleet;
  if (auto withdraw = std::dynamic_pointer_cast<NavalWithdrawLogEvent>(logEvent))
    fleet = withdraw->force;
  else if (auto blockade = std::dynamic_pointer_cast<RunTheBlockadeLogEvent>(logEvent))
    fleet = blockade->force;
  else if (auto pursuit = std::dynamic_pointer_cast<PursuitLogEvent>(logEvent))
    fleet = pursuit->force;
  ShowPiece(Find(_Piece), fleet);
}

void EventLogNavalForceToFromComponent::Set(const std::shared_ptr<LogEvent>& logEvent) {
  if (!logEvent) return;
  auto entry = std::dynamic_pointer_cast<InterceptionLogEvent>(logEvent);
  if (!entry) return Show(false);
  Fill(entry->interceptingForce, entry->interceptedForce);
}

// --- Diplomacy ------------------------------------------------------------------------------------

void EventLogForeignWarComponent::Set(const std::shared_ptr<LogEvent>& logEvent) {
  if (!logEvent) return;
  auto entry = std::dynamic_pointer_cast<ForeignWarLogEvent>(logEvent);
  if (!entry) return Show(false);
  Show(true);
  Write(foreignWar, entry->Text());
  // A roll of zero or less hides its die, so an entry with one roll shows one die and an entry
  // without rolls shows none.
  ShowWidget(_Die2, entry->dieRoll2 > 0);
  ShowWidget(_Die1, entry->dieRoll1 > 0);
  ::Color color = entry->war ? NationColor(entry->war->MajorNationInvolved()) : Colors::White;
  // Both dice take the colour of the major nation involved, or white when the entry has no war.
  ApplyDie(_Die1, entry->dieRoll1, color);
  ApplyDie(_Die2, entry->dieRoll2, color);
  if (entry->war) {
    ShowFlag(_Flag1, NationFlag(entry->war->MajorNationInvolved()), "land");
    ShowFlag(_Flag2, NationFlag(entry->war->OtherNationInvolved()), "land");
  }
}

void EventLogForeignWarComponent::OnDestroy() {
  foreignWar = conditions = nullptr;
  _Flag1 = _Flag2 = _Die1 = _Die2 = nullptr;
}

void EventLogLendLeaseComponent::Set(const std::shared_ptr<LogEvent>& logEvent) {
  if (!logEvent) return;
  auto entry = std::dynamic_pointer_cast<LendLeaseLogEvent>(logEvent);
  if (!entry) return Show(false);
  Show(true);
  Write(text, entry->Text());
  // The giver's flag comes first and the receiver's second, so the order tells who supplies whom.
  ShowFlag(_Flag1, NationFlag(entry->givingNation), "land");
  ShowFlag(_Flag2, NationFlag(entry->receivingNation), "land");
}

void EventLogLendLeaseComponent::OnDestroy() {
  text = nullptr;
  _Flag1 = _Flag2 = nullptr;
}

// --- Date -----------------------------------------------------------------------------------------

void EventLogHourComponent::Set(const std::shared_ptr<LogEvent>& logEvent) {
  if (!logEvent) return;
  // No kind is tested here: any entry gets its date. Month 3 of 1809 looks up "Month_Short_3" and
  // puts 1809 on the line beneath it.
  Write(Find(_Text), L::Str("Month_Short_" + std::to_string(logEvent->month)) + "\n" + std::to_string(logEvent->year));
}

// --- Battles --------------------------------------------------------------------------------------

::Color EventLogLandBattleComponent::DiceColor(const LandBattle& battle) {
  // Equal forces count for the attackers, so a tie takes the attacking side's colour.
  bool attackers = battle.AttackersAreLargerOrEqual();
  SideType side = attackers ? battle.attackerSide : battle.defenderSide();
  if (auto leader = battle.Leader(side)) return leader->Color();
  LandForceGroup forces = attackers ? battle.AttackingForces() : battle.DefendingForces();
  // A draw can differ from call to call, so refreshing the same battle may recolour its dice.
  if (auto color = DrawnColor(forces)) return *color;
  return Side::Color(side);
}

std::string EventLogLandBattleComponent::LossText(const LandBattle& battle, int sideIndex) {
  // The index picks one of the scenario's sides, not attacker or defender, so a side's losses stay
  // in the same place whoever attacked.
  SideType side = ScenarioSide(sideIndex);
  int steps = battle.StepLoss(side);
  // This comes before morale is read, so a side without step losses gets the no-loss text whatever
  // its morale loss. With 2 steps and no morale loss, the text stops after the step part.
  if (steps == 0) return L::Str("NoLoss");
  std::string text = "-" + std::to_string(steps) + " " + L::Str("Force_SP");
  int morale = battle.MoraleLoss(side);
  if (morale >= 1) text += ", -" + std::to_string(morale) + " " + L::Str("LandUnit_Morale");
  return text;
}

void EventLogLandBattleComponent::Set(const std::shared_ptr<LogEvent>& logEvent) {
  if (!logEvent) return;
  auto entry = std::dynamic_pointer_cast<LandBattleLogEvent>(logEvent);
  // An entry of the right kind but without its battle is treated like a foreign kind. The held
  // battle is released so that it doesn't outlive its row.
  if (!entry || !entry->landBattle) {
    battle.reset();
    return Show(false);
  }
  Show(true);
  battle = entry->landBattle;
  Write(conditions, L::Str("Log_LandBatleInHex") + "  " + BuildGoToHexLink(battle->defenseHexNumber) + ",  " +
                        RatioAndModifierText(*battle, true));
  ::Color color = DiceColor(*battle);
  // The colour is worked out once, above, and passed to both dice. Since it may be drawn at
  // random, asking DiceColor twice could give two different colours.
  ApplyDie(_Die1, battle->dieRoll1, color);
  ApplyDie(_Die2, battle->dieRoll2, color);
  // Flags use the same scenario indexes as the loss texts below, so each flag belongs with the
  // losses of its own side.
  ShowFlag(_Flag1, Side::FlagImageName(ScenarioSide(0)), "flag");
  ShowFlag(_Flag2, Side::FlagImageName(ScenarioSide(1)), "flag");
  Write(lossesSide1, LossText(*battle, 0));
  Write(lossesSide2, LossText(*battle, 1));
}

void EventLogLandBattleComponent::OnDestroy() {
  landBattle = conditions = lossesSide1 = lossesSide2 = nullptr;
  _Flag1 = _Flag2 = _Die1 = _Die2 = nullptr;
  battle.reset();
}

::Color EventLogNavalBattleComponent::DiceColor(const NavalBattle& battle) {
  // Follows the land rule with fleets: the larger or equal side's admiral, then one of its fleets'
  // colours, then the side's colour.
  bool attackers = battle.AttackersAreLargerOrEqual();
  SideType side = attackers ? battle.attackerSide : battle.defenderSide();
  if (auto admiral = battle.Leader(side)) return admiral->Color();
  NavalForceGroup fleets = attackers ? battle.AttackingForces() : battle.DefendingForces();
  if (auto color = DrawnColor(fleets)) return *color;
  return Side::Color(side);
}

void EventLogNavalBattleComponent::Set(const std::shared_ptr<LogEvent>& logEvent) {
  if (!logEvent) return;
  auto entry = std::dynamic_pointer_cast<NavalBattleLogEvent>(logEvent);
  if (!entry || !entry->battle) {
    battle.reset();
    return Show(false);
  }
  Show(true);
  battle = entry->battle;
  // A battle in a named sea area links to that area; otherwise the link leads to its hex.
  std::string where = battle->seaAreaName != SeaAreaName::None ? BuildGoToSeaLink(battle->seaAreaName)
                                                               : BuildGoToHexLink(battle->hexNumber);
  Write(conditions, L::Str("Log_NavalBatleInHex") + "  " + where + ",  " + RatioAndModifierText(*battle, true));
  ApplyDie(_Die1, battle->dieRoll1, DiceColor(*battle));
  // Unlike the land battle part, the first place here is the attacker's and the second the
  // defender's. The loss texts below keep that order, so flags and losses must be changed
  // together.
  ShowFlag(_Flag1, Side::FlagImageName(battle->attackerSide), "flag");
  ShowFlag(_Flag2, Side::FlagImageName(battle->defenderSide()), "flag");
  Write(lossesSide1, "-" + NavalLossText(battle->Result(battle->attackerSide), battle->Damage(battle->attackerSide)));
  Write(lossesSide2,
        "-" + NavalLossText(battle->Result(battle->defenderSide()), battle->Damage(battle->defenderSide())));
}

void EventLogNavalBattleComponent::OnDestroy() {
  navalBattle = conditions = lossesSide1 = lossesSide2 = nullptr;
  _Flag1 = _Flag2 = _Die1 = nullptr;
  battle.reset();
}

// --- Units ----------------------------------------------------------------------------------------

template <class View, class Group>
void EventLogLandUnitsComponent::FillStacks(const std::vector<std::shared_ptr<Group>>& stacks) {
  // The views are collected anew on each call instead of being cached.
  auto views = engine::SceneObjectExtensions::GetComponentsInChildren<View>(Object());
  // The loop runs to the longer of the two lists so that leftovers are handled too. With 3 stacks
  // and 5 views, the last two views are hidden; with 5 stacks and 3 views, the last two stacks ask
  // PM for a view.
  for (std::size_t i = 0; i < std::max(stacks.size(), views.size()); ++i) {
    View* view = i < views.size() ? views[i] : nullptr;
    if (i >= stacks.size()) {
      if (view) SetActive(view->Object(), false);
      continue;
    }
    if (!view) view = PM::Get<View>(Object());
    // If no view can be had, this stack is skipped and the loop carries on with the next.
    if (!view) continue;
    SetActive(view->Object(), true);
    view->Set(stacks[i]);
    view->SetSize(float(_UnitSize));
  }
}

void EventLogLandUnitsComponent::Set(const std::shared_ptr<LogEvent>& logEvent) {
  if (!logEvent) return;
  std::vector<std::shared_ptr<LandUnitGroup>> land;
  std::vector<std::shared_ptr<NavalUnitGroup>> naval;
  if (auto reinforcement = std::dynamic_pointer_cast<ReinforcementLogEvent>(logEvent)) {
    // Either list of a reinforcement may be missing, in which case its vector just stays empty. A
    // prisoner exchange supplies land units only.
    if (reinforcement->units) land = reinforcement->units->AllStacks();
    if (reinforcement->navalUnits) naval = reinforcement->navalUnits->AllStacks();
  } else if (auto exchange = std::dynamic_pointer_cast<PrisonerExchangeLogEvent>(logEvent)) {
    if (exchange->units) land = exchange->units->AllStacks();
  }
  if (land.empty() && naval.empty()) return Show(false);
  Show(true);
  // Both calls run even if one list is empty, because an empty list hides that type's counters
  // from the previous entry.
  FillStacks<MapPieceUILandUnitGroup>(land);
  FillStacks<MapPieceUINavalUnitGroup>(naval);
}

void EventLogLandUnitsEndComponent::Set(const std::shared_ptr<LogEvent>& logEvent) {
  if (!logEvent) return;
  auto entry = std::dynamic_pointer_cast<ExpForceLogEvent>(logEvent);
  // Shown only if the force has at least one stack. No counters are filled here, although
  // FillStacks is inherited.
  Show(entry && entry->units && !entry->units->AllStacks().empty());
}

// --- Messages -------------------------------------------------------------------------------------

void EventLogMessageFullComponent::Write(const std::shared_ptr<LogEvent>& logEvent, const std::string& message) {
  // Inside the message parts this member hides the file's free Write helper. Without a label it
  // returns before Show, so the part's visibility is not changed.
  if (!Find(_Text)) return;
  // A player's text reaches the row from the other device: its mark-up must not open links or
  // restyle the row, so it is shown character for character.
  _Text->text = std::dynamic_pointer_cast<MessageLogEvent>(logEvent) ? RichText::Escape(message) : message;
  // Visibility follows the message as given, so an empty one both blanks the label and hides the
  // part.
  Show(!message.empty());
}

void EventLogMessageFullComponent::Set(const std::shared_ptr<LogEvent>& logEvent) {
  if (!logEvent) return;
  // Full messages go to this part and others to EventLogMessageComponent. The part not concerned
  // receives an empty string and hides, so an entry's text never appears in both.
  Write(logEvent, logEvent->messageType == LogMessageType::Full ? logEvent->Message() : std::string());
}

void EventLogMessageComponent::Set(const std::shared_ptr<LogEvent>& logEvent) {
  if (!logEvent) return;
  Write(logEvent, logEvent->messageType != LogMessageType::Full ? logEvent->Message() : std::string());
}

void EventLogMessagePlusComponent::Set(const std::shared_ptr<LogEvent>& logEvent) {
  if (!logEvent) return;
  // The empty text goes through Write like any other, so a label filled earlier is cleared as
  // well.
  Write(logEvent, std::string());
}

// --- Scenario -------------------------------------------------------------------------------------

void EventLogScenarioComponent::Set(const std::shared_ptr<LogEvent>& logEvent) {
  if (!logEvent) return;
  auto entry = std::dynamic_pointer_cast<ScenarioLogEvent>(logEvent);
  if (!entry) return Show(false);
  Show(true);
  ::Color color = NationColor(entry->nationType);
  // The two dice are judged separately, so an entry with a single roll shows just that die, in the
  // nation's colour.
  ShowWidget(_Die1, entry->dieRoll1 >= 1);
  ShowWidget(_Die2, entry->dieRoll2 >= 1);
  ApplyDie(_Die1, entry->dieRoll1, color);
  ApplyDie(_Die2, entry->dieRoll2, color);
  ShowWidget(drm, entry->drm != 0);
  // std::to_string adds a minus sign but no plus, so the plus is written by hand: 2 reads "+2" and
  // -1 reads "-1". For 0 the label is hidden by the line above.
  Write(drm, (entry->drm >= 0 ? "+" : "") + std::to_string(entry->drm));
}

void EventLogScenarioComponent::OnDestroy() {
  _Die1 = _Die2 = nullptr;
  drm = nullptr;
}
