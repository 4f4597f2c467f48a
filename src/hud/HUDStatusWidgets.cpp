// The step indicator, the progress chronometer, the quit control and the new-turn banner.
#include "hud/HUDStatusWidgets.h"

#include "channels/GameGameEvent.h"
#include "channels/HUDGameEvent.h"
#include "engine/SceneObjectExtensions.h"
#include "hud/HUDManager.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "scenario/TutorialScenario.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
#include "state/GD.h"

// Drives four small HUD elements. The step indicator and the chronometer subscribe to event
// channels when they start and unsubscribe when destroyed, with subscribed_ recording whether
// there is anything to undo. The indicator keeps its title and details but leaves the choice of
// being visible to HUDManager, whereas the chronometer shows or hides itself from events and the
// state of the sequence. The quit control turns a button click into the end-game event, and the
// new-turn banner is filled through Set.
void HUDStepIndicator::Awake() {
  GE::GetOrCreate<HUDGameEvent>()->onContextMenuUpdated.Add(this, &HUDStepIndicator::UpdateView);
  GE::GetOrCreate<RuntimeGameEvent>()->onBeginGame.Add(this, &HUDStepIndicator::ReactToGameStart);
  subscribed_ = true;
}

// Clearing subscribed_ first makes a second call do nothing. Each removal is skipped when TryGet
// finds no channel.
void HUDStepIndicator::OnDestroy() {
  if (!subscribed_) return;
  subscribed_ = false;
  std::shared_ptr<HUDGameEvent> hud;
  if (GE::TryGet(hud)) hud->onContextMenuUpdated.Remove(this, &HUDStepIndicator::UpdateView);
  std::shared_ptr<RuntimeGameEvent> runtime;
  if (GE::TryGet(runtime)) runtime->onBeginGame.Remove(this, &HUDStepIndicator::ReactToGameStart);
}

void HUDStepIndicator::Set(const std::string& title, const std::string& details) {
  stepTitle = title;
  stepDetails = details;
  // The search runs only while _Text is unset, so a label assigned beforehand wins. It keeps the
  // first label that is live or whose own object is active; if none qualifies, the next Set
  // searches again.
  if (!_Text && Object())
    for (auto* label : engine::SceneObjectExtensions::GetComponentsInChildren<UITextLabel>(Object()))
      if (label->IsLive() || label->Object()->ActiveSelf()) {
        _Text = label;
        break;
      }
  if (UITextLabel* text = _Text.Get()) text->text = stepTitle;
  if (UIButton* info = _Info.Get()) info->Object()->SetActive(!stepDetails.empty());
}

// The second argument is ignored, so the change is immediate.
void HUDStepIndicator::Show(bool state, bool) {
  if (Object() && Object()->ActiveSelf() != state) Object()->SetActive(state);
}

void HUDStepIndicator::UpdateView() {
  if (HUDManager* hud = HUDManager::Instance()) hud->ShowStepIndicator();
}

void HUDStepIndicator::OnInfo() {
  if (stepDetails.empty()) return;
  if (HUDManager* hud = HUDManager::Instance())
    hud->ShowMessage(stepTitle, stepDetails, nullptr, nullptr, GameMessageBoxIconType::None);
}

// The empty details also hide the info control and make OnInfo return early while this title
// stands.
void HUDStepIndicator::ReactToGameStart() { Set(L::Str("Step_LoadingGame"), ""); }

// Three of the events share one handler that hides the ring, while onNextSegment recomputes it.
// The ring starts hidden and waits for one of these events to show it.
void HUDProgress::Start() {
  auto runtime = GE::GetOrCreate<RuntimeGameEvent>();
  runtime->onPlayerPhase.Add(this, &HUDProgress::ReactToPlayerPhase);
  runtime->onEndGame.Add(this, &HUDProgress::ReactToPlayerPhase);
  runtime->onNextSegment.Add(this, &HUDProgress::SetSymbolImage);
  GE::GetOrCreate<GameGameEvent>()->onOpponentToPlay.Add(this, &HUDProgress::ReactToPlayerPhase);
  auto hud = GE::GetOrCreate<HUDGameEvent>();
  hud->onBattleStart.Add(this, &HUDProgress::OnBattleStart);
  hud->onBattleEnd.Add(this, &HUDProgress::OnBattleEnd);
  subscribed_ = true;
  Show(false);
}

void HUDProgress::OnDestroy() {
  if (subscribed_) {
    std::shared_ptr<RuntimeGameEvent> runtime;
    if (GE::TryGet(runtime)) {
      runtime->onPlayerPhase.Remove(this, &HUDProgress::ReactToPlayerPhase);
      runtime->onEndGame.Remove(this, &HUDProgress::ReactToPlayerPhase);
      runtime->onNextSegment.Remove(this, &HUDProgress::SetSymbolImage);
    }
    std::shared_ptr<GameGameEvent> game;
    if (GE::TryGet(game)) game->onOpponentToPlay.Remove(this, &HUDProgress::ReactToPlayerPhase);
    std::shared_ptr<HUDGameEvent> hud;
    if (GE::TryGet(hud)) {
      hud->onBattleStart.Remove(this, &HUDProgress::OnBattleStart);
      hud->onBattleEnd.Remove(this, &HUDProgress::OnBattleEnd);
    }
    subscribed_ = false;
  }
  // Released outside the guard, so the references are dropped even if Start never ran.
  _FillChrono = nullptr;
  _Chrono = {};
  _Background = {};
  _Text = nullptr;
}

void HUDProgress::Show(bool state) {
  if (auto* background = _Background.Get()) background->SetActive(state);
  if (auto* chrono = _Chrono.Get()) chrono->SetActive(state);
}

// Judged from _Chrono alone; a missing chronometer counts as hidden, whatever the background does.
bool HUDProgress::isShown() const {
  auto* chrono = _Chrono.Get();
  return chrono && chrono->ActiveSelf();
}

void HUDProgress::SetSymbolImage() {
  HUDChronoRing* fill = _FillChrono.Get();
  if (!Object() || !fill) {
    LogUtil::LogMessage("HUDProgress: no chronometer to fill", engine::LogType::Warning);
    return;
  }
  HUDManager* hud = HUDManager::Instance();
  // The ring is drawn only while the HUD blocks interaction. Otherwise it is emptied as well as
  // hidden, so no old fill is left for the next showing.
  if (!hud || !hud->isUIInteractionsBlocked()) {
    fill->fillAmount = 0;
    Show(false);
    return;
  }
  auto sequence = GD::GameSequence();
  auto segment = sequence->CurrentSegment();
  float amount = 0;
  // A segment that uses steps reports its own completion. Otherwise the share is time executed
  // over time scheduled: 30 of 120 gives 0.25, and a schedule of 0 leaves the amount at 0 instead
  // of dividing by it. The later test of amount against itself catches NaN, which clamp would let
  // through.
  if (segment && segment->IsUsingSteps())
    amount = segment->StepsCompletion();
  else if (sequence->timeValueScheduled != 0)
    amount = float(sequence->timeValueExecuted) / float(sequence->timeValueScheduled);
  // A ratio past either end (more executed than scheduled) still draws a ring, not a spiral.
  fill->fillAmount = amount != amount ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
  if (UITextLabel* text = _Text.Get()) text->text.clear();
  Show(true);
}

// Binds the first active direct child that carries a UIButton and stops there; deeper descendants
// are not searched.
void UIInGameOptionsQuit::Start() {
  for (const auto& child : Object()->Children())
    if (child->ActiveSelf())
      if (auto* button = child->GetComponent<UIButton>()) {
        BindClick(button, this, &UIInGameOptionsQuit::OnAction);
        return;
      }
}

void UIInGameOptionsQuit::OnAction() { GE::GetOrCreate<RuntimeGameEvent>()->SendEndGame(); }

void NewTurnViewController::Set(SideType) {
  if (!_Date && Object())
    for (auto* label : engine::SceneObjectExtensions::GetComponentsInChildren<UITextLabel>(Object()))
      if (label->Object()->ActiveSelf()) {
        _Date = label;
        break;
      }
  UITextLabel* date = _Date.Get();
  if (!date) return;
  // The cast yields null when there is no scenario or it is not a tutorial, and the banner then
  // falls through to the month and year.
  if (auto scenario = std::dynamic_pointer_cast<TutorialScenario>(GD::scenario())) {
    date->text = scenario->DisplayTitle();
    return;
  }
  auto yearMonth = GD::GameSequence()->GetYearMonth(0);
  date->text = GameSequence::DisplayedYearMonth(yearMonth, true);
}
