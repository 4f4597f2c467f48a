// A scene's music.
#include "hud/SceneMusic.h"

#include "infra/ApplicationChannels.h"
#include "infra/GameEvent.h"
#include "infra/ListExtensions.h"
#include "hud/MusicManager.h"
#include "sequence/RuntimeGameEvent.h"
#include "persistence/UserData.h"
#include "state/GD.h"

namespace {
// Starts a scene's music once, as soon as readyToStart is set. Update subscribes to the volume
// option, applies the stored volume and hands MusicManager the list that MusicPlayList returns.
// Disabling the component stops the playback and destroying it drops the subscription.
// SceneMusic's list is this single march, while MainMenuMusic puts it ahead of a shuffled set.
constexpr const char* kOpeningMarch = "Wexo_LaVictoireEstEnNous";
}

void SceneMusic::Update() {
  // Every update retries until readyToStart is set; after that init turns the call into a no-op,
  // which keeps the subscription from being added twice.
  if (init || !readyToStart) return;
  GE::GetOrCreate<OptionGameEvent>()->onMusicVolumeChanged.Add(this, &SceneMusic::ResetVolume);
  subscribed_ = true;
  // The event reports only later changes, so the stored volume is applied by hand here, before the
  // list starts playing.
  ResetVolume();
  auto runtime = GE::GetOrCreate<RuntimeGameEvent>();
  // A game that has begun or ended passes this device's human side, anything else passes None.
  // Both MusicPlayList versions below ignore the value.
  SideType side =
      runtime->gameBegan() || runtime->gameEnded() ? GD::SidePlayedByHumanPlayerOnThisDevice() : SideType::None;
  if (auto* music = MusicManager::Instance()) music->PlayList(MusicPlayList(side));
  // Set whether or not a MusicManager was found, so the list is handed over at most once.
  init = true;
}

// Only the playback stops here; the volume subscription lasts until OnDestroy.
void SceneMusic::OnDisable() {
  if (auto* music = MusicManager::Instance()) music->StopPlayList();
}

// If Update never got as far as subscribing, subscribed_ is false and the channel is not even
// looked up.
void SceneMusic::OnDestroy() {
  std::shared_ptr<OptionGameEvent> options;
  if (subscribed_ && GE::TryGet(options)) options->onMusicVolumeChanged.Remove(this, &SceneMusic::ResetVolume);
}

void SceneMusic::ResetVolume() {
  if (auto* music = MusicManager::Instance()) music->Setvolume(UD::shared()->musicVolume);
}

std::vector<std::string> SceneMusic::MusicPlayList(SideType) { return {kOpeningMarch}; }

std::vector<std::string> MainMenuMusic::MusicPlayList(SideType) {
  std::vector<std::string> marches = {"Wexo_DepartGrenadier",
                                      "Wexo_DistributionVivres",
                                      "Wexo_GromPobedy",
                                      "Wexo_HonneurEmpereur",
                                      "Wexo_KolSlavenAndCalls",
                                      "Wexo_LaCharge",
                                      "Wexo_LaGrenadiere",
                                      "Wexo_Marche1erConsul",
                                      "Wexo_MarcheBonnetTAPoil",
                                      "Wexo_MarcheCuirassiers",
                                      "Wexo_MarcheEclopes",
                                      "Wexo_MarcheGardeConsulaire",
                                      "Wexo_MarcheGardeConsuls",
                                      "Wexo_MarcheGardeLeipzig",
                                      "Wexo_MarcheGardeWaterloo",
                                      "Wexo_MarcheGrenadiersACheval",
                                      "Wexo_MarcheGrognards",
                                      "Wexo_MarcheImperiale",
                                      "Wexo_MarcheSacre",
                                      "Wexo_Marseillaise",
                                      "Wexo_MarseillaiseInstr",
                                      "Wexo_PourEmpereur",
                                      "Wexo_PreobrajenskyMarch",
                                      "Wexo_Retraite",
                                      "Wexo_Rappel",
                                      "Wexo_RetraitesFrancaises",
                                      "Wexo_ReveilBivouac",
                                      "Wexo_RigaudonHonneur",
                                      "Wexo_SalutDesAigles",
                                      "Wexo_SalutEtandarts",
                                      "Wexo_VeillonsSalutEmpire"};
  ListExtensions::Shuffle(marches);
  // Inserted after the shuffle so that it stays first. It is not among the names above, so the
  // returned list holds it once.
  marches.insert(marches.begin(), kOpeningMarch);
  return marches;
}
