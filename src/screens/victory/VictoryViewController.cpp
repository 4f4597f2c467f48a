// The victory screen: its title texts, its pages and its tabs.
#include "screens/victory/VictoryViewController.h"

#include <exception>
#include <vector>

#include "engine/SceneObjectExtensions.h"
#include "hud/HUDManager.h"
#include "infra/Constants.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "infra/NumberText.h"
#include "persistence/GameHeader.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/VictoryHooks.h"
#include "scenario/VictoryItem.h"
#include "screens/victory/VictoryScoreGameEvent.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Side.h"
#include "widgets/FontAdapter.h"
#include "widgets/ToggleGroupAdvanced.h"
#include "widgets/UIListRows.h"

namespace {

// Fills the victory window with the score, the conditions and the outcome pictures, read anew from
// the scenario's victory hooks at each update. A tab press reaches SetMode through the HUD's
// window; it stores the page and calls UpdateView, which refreshes the background and title and
// then shows the page's panel and hides the rest. The score page shares one VictoryScoreGameEvent:
// the panel resets it, the rows add the points they display, and the total row reads the sums
// last, so that order must hold. The small helpers skip null widgets.
void SetShown(engine::SceneObject* object, bool state) {
  if (object) object->SetActive(state);
}
void SetShown(const engine::Component* component, bool state) {
  if (component) SetShown(component->Object(), state);
}
void SetText(UITextLabel* label, const std::string& text) {
  if (label) label->text = text;
}

bool GameEnded() {
  // Without a sequence the game counts as still running, so the screen shows a current score and
  // no winner.
  auto sequence = GD::GameSequence();
  return sequence && sequence->GameEnds();
}

// Every side of the scenario on the same points, nothing each at the start as well.
bool LevelOnPoints(const VictoryHooks& victory) {
  std::vector<SideType> sides = victory.Sides();
  for (SideType side : sides)
    if (victory.TotalVPForSide(side) != victory.TotalVPForSide(sides.front())) return false;
  // An empty list skips the loop, so front() is not reached there, and the answer is false. Two
  // sides on 3 and 3 are level; 3 and 2.5 are not.
  return !sides.empty();
}

// Giving up is for an online game that has not ended.
bool OnlineGameRunning() {
  auto header = GD::GameHeader();
  return header && header->gameType == GameType::Online && !GameEnded();
}

// Points as the shortest decimal that reads back as the same value: "2.5", "3".
std::string Points(double value) {
  // A sum that cancels out reads "0", not "-0".
  return number_text::FormatDouble(value == 0 ? 0.0 : value);
}

// The side whose seal stands on the score page while nobody has won: the side played here, else
// the scenario's first.
SideType SealSide() {
  SideType device = GD::SidePlayedByHumanPlayerOnThisDevice();
  if (device == SideType::ProFrench || device == SideType::AntiFrench) return device;
  return GD::GetSide(0);
}

// Looks at direct children in child order. A row that was switched off, such as one whose item was
// null, is left out.
template <class Row>
std::vector<Row*> ShownListRows(engine::SceneObject* root) {
  std::vector<Row*> rows;
  if (!root) return rows;
  for (const auto& child : root->Children())
    if (auto* row = child->template GetComponent<Row>(); row && child->ActiveSelf()) rows.push_back(row);
  return rows;
}

}  // namespace

// --- Tabs -------------------------------------------------------------------------------------------

void VictoryCommand::OnEnable() {
  // A component can be enabled more than once. Without this test a second listener would be added
  // and one press would be handled twice.
  if (_Toggle) return;
  auto toggles = engine::SceneObjectExtensions::GetComponentsInChildren<Toggle>(Object());
  if (!toggles.empty()) _Toggle = toggles.front();
  if (!_Toggle) return;
  _Toggle->AddValueChangedListener([this](bool state) { OnValueChanged(state); });
}

// The toggle goes with the tab's own object, and its listener with it.
void VictoryCommand::OnDestroy() { _Toggle = nullptr; }

void VictoryCommand::OnValueChanged(bool state) {
  // A change to off ends here, with no sound and no page change.
  if (!state) return;
  PlayClickSound();
  // The window is looked up at each press, so the tab keeps no pointer to it.
  if (HUDManager* hud = HUDManager::Instance())
    if (auto* window = hud->GetWindow<VictoryViewController>()) window->SetMode(type);
  // The toggle stands for a page, not a state: it is ready to be pressed again.
  if (_Toggle) _Toggle->SetIsOnWithoutNotify(false);
}

// --- Score page -------------------------------------------------------------------------------------

void VictoryViewScoreDataEntry::Set(const VictoryItem& item) {
  // The event must have been reset before the first row of a refresh: setting a row twice without
  // a reset between counts its points twice.
  auto channel = GE::GetOrCreate<VictoryScoreGameEvent>();
  SetText(_Label, L::Str(item.Title()));
  UITextLabel* columns[2] = {_ScoreFirstSide, _ScoreSecondSide};
  for (int i = 0; i < 2; ++i) {
    SideType side = GD::GetSide(i);
    // A side the item does not apply to gets a hidden column and adds nothing to its total. Items
    // worth 2.5 and 3 for one side leave 5.5 in its sum.
    bool applies = item.IsApplicable(side);
    SetShown(columns[i], applies);
    if (!applies) continue;
    double score = item.Score(side);
    SetText(columns[i], Points(score));
    channel->AddScore(score, side);
  }
  SetShown(_Objective, false);
  // The row may have been hidden by an earlier refresh that had no item for it.
  SetShown(Object(), true);
}

void VictoryViewScoreDataEntry::OnDestroy() {
  _Label = _ScoreFirstSide = _ScoreSecondSide = nullptr;
  _Objective = nullptr;
}

void VictoryViewScoreTotal::UpdateView() {
  // The sums are complete only after the rows have been set, so this has to run after them.
  auto channel = GE::GetOrCreate<VictoryScoreGameEvent>();
  SetText(Label, L::Str("Victory_TotalVP"));
  SetText(_ScoreFirstSide, Points(channel->Total(GD::GetSide(0))));
  SetText(_ScoreSecondSide, Points(channel->Total(GD::GetSide(1))));
}

void VictoryViewScoreTotal::OnDestroy() { Label = _ScoreFirstSide = _ScoreSecondSide = nullptr; }

// Flags are set once and use the same GetSide order as the score columns, so flag 0 stands over
// the first side's points. UpdateView does not touch them.
void VictoryViewScorePanel::Start() {
  for (int i = 0; i < 2; ++i)
    if (_Flags[i]) {
      _Flags[i]->bundle = "flag";
      _Flags[i]->picture = Side::FlagImageName(GD::GetSide(i));
    }
}

void VictoryViewScorePanel::OnDestroy() {
  _Template = nullptr;
  _Total = nullptr;
  _Flags[0] = _Flags[1] = nullptr;
}

void VictoryViewScorePanel::UpdateView() {
  // Starts the sums over. Otherwise refreshing twice with 3 points on the table would show 6.
  GE::GetOrCreate<VictoryScoreGameEvent>()->Reset();
  auto scenario = GD::scenario();
  std::vector<std::shared_ptr<VictoryItem>> items;
  if (scenario) items = hooks::Victory(scenario)->VictoryItems();
  // Asks for one row per item, null items included, so that row i belongs to item i. Without a
  // scenario it asks for none, and the totals read 0 from the empty table.
  auto rows = ReuseRows<VictoryViewScoreDataEntry>(_ListRoot.Get(), int(items.size()), _Template);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (items[i])
      rows[i]->Set(*items[i]);
    else
      SetShown(rows[i], false);
  }
  if (_Total) _Total->UpdateView();
}

std::vector<VictoryViewScoreDataEntry*> VictoryViewScorePanel::ShownRows() const {
  return ShownListRows<VictoryViewScoreDataEntry>(_ListRoot.Get());
}

// --- Conditions page --------------------------------------------------------------------------------

void VictoryViewInfoDataEntry::Set(const std::string& text) {
  SetText(Label, text);
  SetShown(Object(), true);
}

std::string VictoryViewInfoPanel::ItemText(const VictoryItem& item) {
  std::string title = L::Str(item.Title());
  // The tags wrap the title alone; the description on the next line stays plain.
  if (FontAdapter::UseBoldFormat()) title = "<b>" + title + "</b>";
  return title + "\n" + L::Str(item.Description());
}

void VictoryViewInfoPanel::UpdateView() {
  auto scenario = GD::scenario();
  if (!scenario) return;
  auto items = hooks::Victory(scenario)->VictoryItems();
  // The header row comes first, then one row per item.
  auto rows = ReuseRows<VictoryViewInfoDataEntry>(_ListRoot.Get(), int(items.size()) + 1, _Template);
  // The header is written to rows[0] next, so an empty list has to stop here.
  if (rows.empty()) return;
  rows[0]->Set(L::Str(headerKey));
  // The header takes row 0, so row i shows item i - 1: three items ask for four rows, and row 3
  // shows items[2].
  for (std::size_t i = 1; i < rows.size(); ++i) {
    if (items[i - 1])
      rows[i]->Set(ItemText(*items[i - 1]));
    else
      SetShown(rows[i], false);
  }
}

std::vector<VictoryViewInfoDataEntry*> VictoryViewInfoPanel::ShownItemRows() const {
  auto rows = ShownListRows<VictoryViewInfoDataEntry>(_ListRoot.Get());
  // The first shown row is the header. Rows of null items are hidden and already left out, so a
  // position here need not equal the index in VictoryItems().
  if (!rows.empty()) rows.erase(rows.begin());
  return rows;
}

// --- Background and seal ----------------------------------------------------------------------------

std::string VictoryViewBackground::PictureName(bool ended, const std::string& result, SideType device,
                                               SideType winner) {
  bool decided = winner == SideType::ProFrench || winner == SideType::AntiFrench;
  if (!ended || result == Constants::Victory_Draw || !decided) return "CMN_Background_Score_in_Game";
  // The stem names the winner, not the side of this device: a ProFrench win seen by the AntiFrench
  // player gives "EndGame_PFR_Defeat".
  std::string name = winner == SideType::ProFrench ? "EndGame_PFR" : "EndGame_AFR";
  if (device == winner) return name + "_Victory";
  if (device == Side::Opposite(winner)) return name + "_Defeat";
  return name;
}

void VictoryViewBackground::UpdateView() {
  auto scenario = GD::scenario();
  if (!scenario || !_ImgBg) return;
  std::string picture =
      PictureName(GameEnded(), hooks::Victory(scenario)->Result(), GD::SidePlayedByHumanPlayerOnThisDevice(),
                  hooks::Victory(scenario)->VictoriusSide());
  // The bundle is derived from the name, so a change of the neutral name in PictureName must be
  // made here too, or that picture would be sought in "backgrounds".
  _ImgBg->bundle = picture == "CMN_Background_Score_in_Game" ? "miscellaneoussprites" : "backgrounds";
  _ImgBg->picture = picture;
}

std::string VictoryViewMedal::MedalPictureName(SideType winner) {
  switch (winner) {
    case SideType::ProFrench:
      return "Victory_Medal_PFR";
    case SideType::AntiFrench:
      return "Victory_Medal_AFR";
    default:
      // An empty name makes UpdateView hide the medal image.
      return {};
  }
}

void VictoryViewMedal::UpdateView(VictoryCommandType mode) {
  auto scenario = GD::scenario();
  if (mode != VictoryCommandType::Score || !scenario) {
    SetShown(Object(), false);
    return;
  }
  SetShown(Object(), true);
  // This means ended without a draw, not that there is a winner. With a winner of None the medal
  // name is empty and its image is hidden.
  bool decided = GameEnded() && hooks::Victory(scenario)->Result() != Constants::Victory_Draw;
  std::string medal = decided ? MedalPictureName(hooks::Victory(scenario)->VictoriusSide()) : std::string();
  if (_ImgBg1) {
    _ImgBg1->bundle = "miscellaneoussprites";
    _ImgBg1->picture = medal;
  }
  SetShown(_ImgBg1, !medal.empty());
  if (!_ImgBg2) return;
  _ImgBg2->bundle = "miscellaneoussprites";
  if (decided) {
    // A decided end puts the winner's seal in its own colours; without a winner there is none.
    std::string seal = Side::ScealImageName(hooks::Victory(scenario)->VictoriusSide());
    SetShown(_ImgBg2, !seal.empty());
    _ImgBg2->picture = seal;
    _ImgBg2->color = {1, 1, 1, 1};
    return;
  }
  // A running game or a draw shows the seal with all four colour components at 0.5. Both paths set
  // the colour because the same image serves before and after the end.
  SetShown(_ImgBg2, true);
  _ImgBg2->picture = Side::ScealImageName(SealSide());
  _ImgBg2->color = {0.5f, 0.5f, 0.5f, 0.5f};
}

// --- The window -------------------------------------------------------------------------------------

void VictoryViewController::InitData() {
  BaseViewController::InitData();
  _Mode = VictoryCommandType::Score;
}

void VictoryViewController::Show(bool state, bool withAnimation) {
  BaseViewController::Show(state, withAnimation);
  // The base call comes first because isVisible() is asked about its outcome; a window that stayed
  // hidden is not refreshed.
  if (state && isVisible()) UpdateView();
}

// Refreshes even if the mode is unchanged, so pressing the current tab reloads its data.
void VictoryViewController::SetMode(VictoryCommandType mode) {
  _Mode = mode;
  UpdateView();
}

std::string VictoryViewController::Status() {
  if (!GameEnded()) return L::Str("Victory_CurrentScore");
  auto scenario = GD::scenario();
  bool surrender = scenario && hooks::Victory(scenario)->Result() == Constants::Victory_Surrender;
  return L::Str(surrender ? "Victory_EnemySurrender" : "Victory_FinalScore");
}

std::string VictoryViewController::VictoryLevel() {
  auto scenario = GD::scenario();
  if (!scenario) return "";
  // The result serves twice: it is compared with the outcome constants and is also the translation
  // key for the level's text.
  std::string result = hooks::Victory(scenario)->Result();
  // The level's rule reads a lowest total below one as a rout, which it is against a side that
  // has points; while the game runs, sides on the same points (nothing each at the first turn)
  // are level, whatever an ended game's conditions later make of such a score.
  if (!GameEnded() && LevelOnPoints(*hooks::Victory(scenario))) result = Constants::Victory_Draw;
  SideType winner = hooks::Victory(scenario)->VictoriusSide();
  // A level can stand before anyone has won it (a lead while the game runs): it then names no side.
  bool named = result != Constants::Victory_Draw && (winner == SideType::ProFrench || winner == SideType::AntiFrench);
  std::string level = L::Str(result);
  if (!named) return level;
  std::string adjective = L::Str(winner == SideType::ProFrench ? "AdjFProFrench" : "AdjFAntiFrench");
  // The translation itself sets the word order: exactly "YES" puts the adjective first, and any
  // other text puts it last.
  if (L::Str("AdjFirst") == "YES") return adjective + " " + level;
  return level + " " + adjective;
}

void VictoryViewController::UpdateView() {
  if (!GD::scenario()) return;
  // An exception is logged and goes no further. The steps after it are skipped, so the tabs may
  // keep their earlier marks.
  try {
    if (_Background) _Background->UpdateView();
    switch (_Mode) {
      case VictoryCommandType::Score:
        SetText(_Title, Status() + " - " + VictoryLevel());
        break;
      case VictoryCommandType::Info:
        SetText(_Title, L::Str("Victory_Conditions"));
        break;
      case VictoryCommandType::Losses:
        SetText(_Title, L::Str("Victory_Losses"));
        break;
      // The title stays as the previous page left it.
      case VictoryCommandType::Surrender:
        break;
    }
    SetShown(_SubTitle, false);
    // The surrender page leaves every panel as it was.
    if (_Mode != VictoryCommandType::Surrender) {
      bool score = _Mode == VictoryCommandType::Score;
      bool info = _Mode == VictoryCommandType::Info;
      SetShown(_MedalBackground.Get(), score);
      // Called for the other pages too, because the medal hides itself when the mode is not Score.
      if (_Medal) _Medal->UpdateView(_Mode);
      // A panel is filled before it is shown, and just the current page's panel is filled.
      if (score && _ScorePanel) _ScorePanel->UpdateView();
      SetShown(_ScorePanel, score);
      if (info && _InfoPanel) _InfoPanel->UpdateView();
      SetShown(_InfoPanel, info);
      SetShown(_LossesPanel, _Mode == VictoryCommandType::Losses);
    }
    for (VictoryCommand* command : commands) {
      if (!command) continue;
      if (command->type == VictoryCommandType::Surrender) SetShown(command, OnlineGameRunning());
      // The mark follows _Mode and not the toggle, which VictoryCommand switches off again after
      // each press.
      if (auto* button = command->Object()->GetComponent<UIButton>()) button->selectedState = command->type == _Mode;
    }
  } catch (const std::exception& e) {
    LogUtil::LogException(e);
  }
}

void VictoryViewController::OnDestroy() {
  BaseViewController::OnDestroy();
  // The pointers are dropped, not deleted; the null tests in UpdateView then pass over them.
  _Title = _SubTitle = nullptr;
  _Background = nullptr;
  _Medal = nullptr;
  _ScorePanel = nullptr;
  _InfoPanel = nullptr;
  _LossesPanel = nullptr;
  commands.clear();
}
