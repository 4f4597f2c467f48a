// The your-turn notice of online games.
#include "hud/dialogs/YourTurnToPlaySubWindow.h"

#include <exception>

#include "channels/GameGameEvent.h"
#include "channels/ScenarioLoadEvent.h"
#include "hud/HUDManager.h"
#include "hud/dialogs/DecisionWidgets.h"
#include "infra/GameEvent.h"
#include "infra/LogUtil.h"
#include "online/CloudServices.h"
#include "online/OnlineGame.h"
#include "persistence/GameHeader.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/GD.h"
#include "widgets/LoadingScreenPostUnloadType.h"
#include "widgets/SoundManager.h"
#include "widgets/UILocalizedText.h"
#include "widgets/UIToolkit.h"

namespace {

// Tells the player that their turn has come in the online game now open, and offers to reload it
// or leave it for later. A refresh of the online game list and an enabling of the view both run
// MyTurn, which looks for the open game in GM::myTurnGames and shows or hides the window to match.
// Awake subscribes to the refreshes and OnDestroy undoes it. Nothing records a dismissal, so a
// later refresh can bring the notice back.
bool GameRunning() {
  std::shared_ptr<RuntimeGameEvent> runtime;
  return GE::TryGet(runtime) && (runtime->gameBegan() || runtime->gameEnded());
}

}  // namespace

void YourTurnToPlaySubWindow::Awake() {
  GE::GetOrCreate<GameGameEvent>()->onMyOnlineGamesUpdated.Add(this, &YourTurnToPlaySubWindow::MyTurn);
  subscribed_ = true;
}

void YourTurnToPlaySubWindow::OnDestroy() {
  std::shared_ptr<GameGameEvent> game;
  // The flag skips the removal when Awake never ran, and TryGet looks the channel up without
  // asking for a new one during teardown.
  if (subscribed_ && GE::TryGet(game)) game->onMyOnlineGamesUpdated.Remove(this, &YourTurnToPlaySubWindow::MyTurn);
  subscribed_ = false;
  SubWindowViewController::OnDestroy();
}

bool YourTurnToPlaySubWindow::IsSameGame(const GameHeader& listed, const GameHeader& played) {
  // A cloud game's header carries its document id in place of the name it was created under.
  bool listedId = OnlineGame::IsDocumentId(listed.gameName);
  bool playedId = OnlineGame::IsDocumentId(played.gameName);
  // A document id never matches a plain name, even if both stand for one game. Past this line both
  // are ids or both are names, and plain equality decides.
  if (listedId != playedId) return false;
  return listed.gameName == played.gameName;
}

bool YourTurnToPlaySubWindow::IsMyTurnInThisGame() {
  const auto& games = GM::myTurnGames;
  auto played = GD::GameHeader();
  if (!GameRunning() || games.empty() || !played) return false;
  for (const auto& game : games) {
    if (!game || !game->header || !IsSameGame(*game->header, *played)) continue;
    // Being listed is not enough: this device's side must also be the active one. If it is not,
    // the search goes on, since a later entry may match too.
    if (game->header->SideOfThePlayerOnThisDevice() == game->header->activeSide) return true;
  }
  return false;
}

void YourTurnToPlaySubWindow::MyTurn() {
  if (!IsMyTurnInThisGame()) {
    if (isVisible()) Hide(false);
    return;
  }
  // A refresh that arrives while the notice is up stops here, so the sound is not played again.
  if (isVisible()) return;
  if (auto* sounds = SoundManager::Instance()) sounds->PlayAudioClip("Morse1", -1);
  if (HUDManager* hud = HUDManager::Instance())
    hud->ShowSubWindow(this, true);
  else
    Show(true);
}

void YourTurnToPlaySubWindow::OnEnableView() {
  try {
    MyTurn();
  } catch (const std::exception& failure) {
    LogUtil::LogMessage(std::string("YourTurnToPlaySubWindow OnEnableView() ") + failure.what());
    Hide(false);
  }
}

void YourTurnToPlaySubWindow::OnConfirm() {
  PlayClickOnce();
  auto load = GE::GetOrCreate<ScenarioLoadEvent>();
  load->SendLoadingMap();
  load->ResetSelection();
  if (HUDManager* hud = HUDManager::Instance()) hud->ShowLoadingScreen(LoadingScreenPostUnloadType::SameGame);
  Hide(true);
}

void YourTurnToPlaySubWindow::OnCancel() {
  PlayClickOnce();
  Hide(true);
}

YourTurnToPlaySubWindow* YourTurnToPlaySubWindow::Build(engine::SceneObject* subWindows) {
  using engine::SceneObject;
  SceneObject* object = DecisionWidgets::ModalDialog(subWindows, "YourTurnToPlay", 560, {0.3f, 0.35f}, {0.7f, 0.65f});
  auto* window = object->AddComponent<YourTurnToPlaySubWindow>();
  DecisionWidgets::Title(object, "YourTurnToPlay_Title");
  auto* text = DecisionWidgets::Label(object, "Text", 20, false);
  text->alignment = UITextAlignment::Centre;
  text->Object()->AddComponent<UILocalizedText>()->key = "OnlineGame_YourTurnToPlay";
  auto buttons = SceneObject::Create("Buttons", object);
  buttons->AddComponent<UIHorizontalLayout>()->centred = true;
  auto* play = DecisionWidgets::TippedButton(buttons.get(), "ButtonOK", "YourTurnToPlay_Play",
                                             "YourTurnToPlay_Play_Tooltip", {220, 50});
  auto* later = DecisionWidgets::TippedButton(buttons.get(), "ButtonCancel", "YourTurnToPlay_Later",
                                              "YourTurnToPlay_Later_Tooltip", {220, 50});
  using W = SubWindowViewController;
  // The pointer and the method are both given as the base class's; OnConfirm is virtual, so the
  // click still reaches this class's override.
  BindClick(play, static_cast<W*>(window), &W::OnConfirm);
  BindClick(later, static_cast<W*>(window), &W::OnCancel);
  return window;
}
