// The alliance window and its roll dialogs in a real window over the drawn map; the pictures are
// kept for a person to look at.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/SceneObjectExtensions.h"
#include "forces/LandForce.h"
#include "hud/HUDFixture.h"
#include "infra/RandomSource.h"
#include "map/HexGrid.h"
#include "persistence/FileManager.h"
#include "scenarios/DiplomacyRules.h"
#include "screens/diplomacy/AllianceViewController.h"
#include "screens/diplomacy/DiplomacyDialogs.h"
#include "state/AllianceGameEvent.h"
#include "state/Nation.h"
#include "ui/WindowEvents.h"
#include "units/LandUnit.h"
#include "view/MapWindowFixture.h"
#include "view/counters/CounterTemplates.h"

namespace {

using S = SideType;
using hud_test::ScriptedSegment;
using hud_test::ScriptedSequence;

// Walks the alliance window through its modes and then opens both roll dialogs from Prussia's row,
// taking a picture at each stop. The scenario's fixed answers decide which rows and buttons
// appear, and the dice are queued just before the confirm that draws them. The steps share one
// game state: the alignment roll can move Prussia to a side and rebuilds the rows, so Prussia is
// made neutral and its row found again before the expeditionary request.
class ShotScenario : public test_support::TestScenario {
 public:
  bool DiplomacyInUse() const override { return true; }
  bool AllianceInUse() const override { return true; }
  // Only the pro-French side may roll, which is the side of this device, as the computer is given
  // the anti-French one.
  bool AllianceMaySideRoll(SideType side) const override { return side == S::ProFrench; }
  bool AllianceUseMajorPower() const override { return true; }
  bool AllianceUseCity() const override { return true; }
  int AllianceCity(SideType side) const override { return side == S::ProFrench ? 4 : 2; }
  // One attempt ends them all: once ALLIANCE_ATTEMPTED is among the events, no country can be
  // aligned. France never can.
  bool MayAttemptToAlign(NationType nation, SideType) const override {
    return !events.contains("ALLIANCE_ATTEMPTED") && nation != NationType::FR;
  }
  bool MayNationAcceptAnExpeditonaryForce(NationType nation) const override { return nation == NationType::PR; }
  bool MayCountryBeAnnexed(NationType nation, SideType) const override { return nation == NationType::Na; }
  bool MayNationFormDuchy(NationType nation) const override { return nation == NationType::Po; }
  bool UseEntry(NationType nation) const override { return nation == NationType::PR || nation == NationType::SP; }
  std::vector<MinorNationGroupType> MinorNationGroups() const override {
    return {MinorNationGroupType::Italian, MinorNationGroupType::Baltic};
  }
  int EndGameModifier() const override { return -5; }
};

class DiplomacyWindowShotTest : public view_test::MapWindowFixture {
 protected:
  void SetUp() override {
    MapWindowFixture::SetUp();
    // The base SetUp may have skipped the test, and that does not stop this function by itself.
    if (IsSkipped()) return;
    sequence = std::make_shared<ScriptedSequence>(&calls);
    segment = std::make_shared<ScriptedSegment>(&calls);
    sequence->segment = segment;
    sequence->segmentNumber = 1520;
    GD::shared()->gameSequence = sequence;
    scenario = std::make_shared<ShotScenario>();
    scenario->aiSide = S::AntiFrench;
    scenario->title = ScenarioTitle::TheGrandCampaign;
    scenario->allianceVP[S::ProFrench] = 5;
    scenario->allianceVP[S::AntiFrench] = 2;
    // With the grand campaign's title, this event puts the return marker on France's row; the end
    // game modifier of -5 is shown there as dice 3 and 2.
    scenario->events["GCG_NAPO_RETURN"] = "1";
    scenario->events[Scenario::InvasionKey(NationType::AU)] = "14";
    GD::shared()->scenario = scenario;
    // Answers each save as written without touching a file.
    FileManager::ForTests::SetSaveSink([](const std::string&, const std::string&) { return SaveFileResult::Written; });
    // The templates have to be known before the HUD and its windows ask for counters.
    CounterTemplates::Register();
    hud = HUDScene::Build();
    // The event object is shared, so what an earlier test left on it is cleared before the game
    // begins.
    GE::GetOrCreate<AllianceGameEvent>()->Reset();
    GE::GetOrCreate<RuntimeGameEvent>()->SendBeginGame();
    window_events::Step(2);
  }
  void TearDown() override {
    // The sink and the scripted draws are static; left in place, they would reach into the next
    // test.
    FileManager::ForTests::SetSaveSink(nullptr);
    RandomSource::ForTests::Reset();
    MapWindowFixture::TearDown();
  }
  void Shot(const std::string& name) { window_events::Shot(*window, name, 3); }

  std::vector<std::string> calls;
  std::shared_ptr<ScriptedSequence> sequence;
  std::shared_ptr<ScriptedSegment> segment;
  std::shared_ptr<ShotScenario> scenario;
  HUDManager* hud = nullptr;
};

TEST_F(DiplomacyWindowShotTest, TheAllianceWindowItsModesAndItsTwoRollDialogs) {
  // A negative modifier favours the pro-French side, here the player's, so the buttons on the rows
  // can be offered.
  scenario->SetAllianceDRMUnlimitedCache(-3);
  auto prussia = GD::GetNation(NationType::PR);
  prussia->SetSide(S::Neutral);
  prussia->SetTimedNeutrality(3);
  // Prussia holds its capital with troops that an expeditionary force can take.
  auto capitals = prussia->CapitalCities();
  ASSERT_FALSE(capitals.empty());
  // Called for its effect on the hex: the capital is put under neutral control.
  GD::map()->GetControl(capitals.front(), S::Neutral);
  auto force = std::make_shared<LandForce>();
  for (int i = 0; i < 5; ++i) force->AddLandUnit(LandUnit::BuildLandUnit(NationType::PR, LandUnitType::I));
  force->AddLandUnit(LandUnit::BuildLandUnit(NationType::PR, LandUnitType::C));
  GD::SetNewForceInPlayInHex(force, capitals.front());

  auto* alliance = hud->GetWindow<AllianceViewController>();
  ASSERT_NE(alliance, nullptr);
  // The mode is written before the window is shown, so that it opens on the main panel.
  alliance->_Mode = AllianceCommandType::Main;
  hud->ShowAllianceWindow();
  EXPECT_TRUE(alliance->isVisible());
  Shot("diplomacy_main.png");

  alliance->SetMode(AllianceCommandType::Info);
  Shot("diplomacy_info.png");

  alliance->SetMode(AllianceCommandType::Countries);
  auto rows = engine::SceneObjectExtensions::GetComponentsInChildren<DiplomacyCountriesEntry>(alliance->Object());
  // The search also meets rows that are switched off, so the active one for Prussia is picked.
  DiplomacyCountriesEntry* prussianRow = nullptr;
  for (auto* row : rows)
    if (row->nationType == NationType::PR && row->Object()->ActiveSelf()) prussianRow = row;
  ASSERT_NE(prussianRow, nullptr);
  EXPECT_TRUE(prussianRow->_ExpForce->Object()->ActiveSelf());
  EXPECT_TRUE(prussianRow->_Align->Object()->ActiveSelf());
  Shot("diplomacy_countries.png");

  prussianRow->_Align->Click();
  auto* align = hud->GetSubWindow<AlignCountrySubWindow>();
  ASSERT_NE(align, nullptr);
  Shot("diplomacy_align_odds.png");
  // The alignment takes a single die, queued before the confirm that rolls it.
  RandomSource::ForTests::ScriptNextDraws({2});
  align->OnConfirm();
  EXPECT_EQ(align->mode, 1);
  Shot("diplomacy_align_result.png");
  // The first confirm rolled; this second one closes the result.
  align->OnConfirm();

  // The expeditionary force: agreement on a 1, then 5 + 3 = 8, r = 5, the medium force.
  prussia->SetSide(S::Neutral);
  GD::map()->GetControl(capitals.front(), S::Neutral);
  // The rows are rebuilt after the alignment roll, so the earlier pointer must not be used any
  // more.
  prussianRow = nullptr;
  for (auto* row : engine::SceneObjectExtensions::GetComponentsInChildren<DiplomacyCountriesEntry>(alliance->Object()))
    if (row->nationType == NationType::PR && row->Object()->ActiveSelf()) prussianRow = row;
  ASSERT_NE(prussianRow, nullptr);
  // The row may have been built while Prussia was aligned; this makes it read the restored
  // neutrality before its button is pressed.
  prussianRow->UpdateView();
  prussianRow->_ExpForce->Click();
  auto* request = hud->GetSubWindow<ExpForceSubWindow>();
  ASSERT_NE(request, nullptr);
  EXPECT_TRUE(request->isVisible());
  Shot("diplomacy_expforce_sizes.png");
  RandomSource::ForTests::ScriptNextDraws({1, 5, 3});
  request->OnConfirm();
  // An agreed request keeps the dialog open to show the size, while a refused one closes it.
  EXPECT_TRUE(request->isVisible());
  EXPECT_EQ(request->sizes[1]->_Text->text, "8 - 3 = 5");
  Shot("diplomacy_expforce_result.png");
}

}  // namespace
