// The alliance window and its two roll dialogs on the game's HUD, driven headless, with a scenario
// that answers every diplomatic hook the window asks.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/SceneObjectExtensions.h"
#include "eventlog/LogEventManager.h"
#include "hud/HUDFixture.h"
#include "infra/LocalizeManager.h"
#include "infra/RandomSource.h"
#include "map/MapTestSupport.h"
#include "persistence/FileManager.h"
#include "persistence/GameHeader.h"
#include "scenarios/DiplomacyRules.h"
#include "screens/diplomacy/AllianceViewController.h"
#include "screens/diplomacy/DiplomacyDialogs.h"
#include "state/AllianceGameEvent.h"
#include "state/Nation.h"
#include "state/Side.h"
#include "support/TestNames.h"
#include "units/ForeignWar.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "view/counters/CounterTemplates.h"
#include "widgets/InkContrast.h"

namespace {

using S = SideType;
using M = AllianceCommandType;

// Drives the alliance window and its dialogs by calling their components directly and reads back
// texts, pictures and active flags. The scenario's hooks answer from plain fields, so a test
// changes a field and then opens the window or calls UpdateView to make the view read it. SetUp
// fixes the sides, a small map with Prussia's capital and a save sink before the game begins, and
// leaves this device playing the pro-French side. Saves are collected as text in saved, which lets
// a test check both that a decision was stored and that it was stored only once. Rows can be
// rebuilt after a decision, so they are looked up again instead of being kept.
class DiplomacyScenario : public hud_test::BlockingScenario {
 public:
  bool DiplomacyInUse() const override { return diplomacy; }
  bool AllianceMaySideRoll(SideType side) const override { return mayRoll.contains(side); }
  bool AllianceMayZeroOccur() const override { return true; }
  bool AllianceMaySevenOccur() const override { return true; }
  bool AllianceUseMajorPower() const override { return true; }
  // The bonus is stored for the exact pair of side and nation; a pair that was not set counts as
  // 0. A bonus given to one side is not seen when another is asked about.
  int AllianceNationBonusForSide(SideType side, NationType nation) const override {
    auto found = bonus.find({side, nation});
    return found == bonus.end() ? 0 : found->second;
  }
  // The spent attempt is read from the events, so a roll closes this for each nation at once.
  bool MayAttemptToAlign(NationType nation, SideType) const override {
    return !events.contains("ALLIANCE_ATTEMPTED") && nation != NationType::FR;
  }
  bool MayNationAcceptAnExpeditonaryForce(NationType nation) const override { return nation == NationType::PR; }
  bool MayCountryBeAnnexed(NationType nation, SideType) const override { return nation == NationType::Na; }
  bool MayNationFormDuchy(NationType nation) const override { return nation == NationType::Po; }
  std::vector<MinorNationGroupType> MinorNationGroups() const override { return groups; }
  // Only notes the nation. Nothing changes hands, so an annexation shows up in this list alone.
  void Annex(NationType nation, SideType) override { annexed.push_back(nation); }
  int EndGameModifier() const override { return endGame; }
  bool MayDoWNation(NationType nation) const override { return nation == NationType::PR; }

  bool diplomacy = true;
  // Both sides may roll unless a test narrows the set.
  std::set<SideType> mayRoll{S::ProFrench, S::AntiFrench};
  std::map<std::pair<SideType, NationType>, int> bonus;
  std::vector<MinorNationGroupType> groups{MinorNationGroupType::Italian};
  std::vector<NationType> annexed;
  int endGame = 0;
};

class DiplomacyWindowTest : public hud_test::HUDTest {
 protected:
  void SetUp() override {
    HUDTest::SetUp();
    diplomacy = std::make_shared<DiplomacyScenario>();
    // The computer plays the anti-French side: this device plays the pro-French one.
    diplomacy->aiSide = S::AntiFrench;
    GD::shared()->scenario = diplomacy;
    sequence->segmentNumber = 1520;
    Major(NationType::FR, S::ProFrench);
    Major(NationType::AU, S::AntiFrench);
    Major(NationType::PR, S::Neutral);
    // The minors start neutral, so a test that aligns them does so from a known state.
    for (NationType minor : {NationType::It, NationType::Na, NationType::Sz}) GD::GetNation(minor)->SetSide(S::Neutral);
    // Keeps the text of each save and reports success, so the number of entries is the number of
    // saves.
    FileManager::ForTests::SetSaveSink([this](const std::string&, const std::string& xml) {
      saved.push_back(xml);
      return SaveFileResult::Written;
    });
    // Prussia's capital, where an expeditionary force would stand.
    auto grid = std::make_shared<map_test::TestGrid>(6, 5, 101);
    grid->HexWithNumber(303)->ResetTerrain(TerrainType::Capital);
    GD::GetNation(NationType::PR)->AddTerritory(303);
    // Prussia's capital must be under its own neutral side for a request to be offered on its row.
    grid->GetControl(303, S::Neutral);
    mapView->SetMap(grid);
    // The counters of the foreign wars and of the force sizes come from the counter templates.
    CounterTemplates::Register();
    // The event object outlives a test; a refresh request left on it would otherwise be seen here.
    GE::GetOrCreate<AllianceGameEvent>()->Reset();
    // Comes last, once the scenario, the nations, the map and the templates are all in place.
    BeginGame();
  }
  void TearDown() override {
    FileManager::ForTests::SetSaveSink(nullptr);
    RandomSource::ForTests::Reset();
    HUDTest::TearDown();
  }
  void Major(NationType type, SideType side) {
    auto nation = GD::GetNation(type);
    nation->isMajor = true;
    nation->SetSide(side);
  }
  // The sign says whom the modifier favours: below zero the pro-French side, above zero the
  // anti-French, and zero neither.
  void Modifier(int d) { diplomacy->SetAllianceDRMUnlimitedCache(d); }
  // Shows the window in the given mode and steps the HUD once. A missing window is a failure that
  // does not stop the test, and null is returned, so callers assert on the result before using it.
  AllianceViewController* Open(M mode) {
    auto* window = hud->GetWindow<AllianceViewController>();
    EXPECT_NE(window, nullptr);
    if (!window) return nullptr;
    // Written straight to the field instead of through SetMode, so it is the opening of the window
    // that has to apply or replace the mode.
    window->_Mode = mode;
    hud->ShowAllianceWindow();
    Step();
    return window;
  }
  // Asks about the whole chain of parents: a button that is itself active but sits in a hidden
  // panel is not visible. A null component is not visible either.
  static bool Visible(const engine::Component* component) {
    return component && component->Object() && component->Object()->ActiveInHierarchy();
  }
  // Returns the first active row of the nation, or null if there is none. The pointer is good
  // until the countries panel is rebuilt, so look the row up again after a roll.
  DiplomacyCountriesEntry* Row(NationType type) {
    auto* window = hud->GetWindow<AllianceViewController>();
    for (auto* row : engine::SceneObjectExtensions::GetComponentsInChildren<DiplomacyCountriesEntry>(window->Object()))
      if (row->nationType == type && row->Object()->ActiveSelf()) return row;
    return nullptr;
  }

  std::shared_ptr<DiplomacyScenario> diplomacy;
  std::vector<std::string> saved;
};

TEST_F(DiplomacyWindowTest, WithoutDiplomacyTheCountriesModeFallsBackToMainAndHidesTheDiplomacyButtons) {
  // Switched off before the window opens, so the fallback is tested on the opening itself.
  diplomacy->diplomacy = false;
  auto* window = Open(M::Countries);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  // Countries was asked for, but without diplomacy the window settles on Main.
  EXPECT_EQ(window->mode(), M::Main);
  EXPECT_TRUE(Visible(window->_MainPanel));
  EXPECT_FALSE(Visible(window->_CountriesPanel));
  EXPECT_FALSE(Visible(window->_CountriesCommand));
  EXPECT_FALSE(Visible(window->_ForeignWarsCommand));
  EXPECT_FALSE(Visible(window->_CountriesLegendCommand));
  // The button of the mode already shown is hidden, so Main has none here.
  EXPECT_FALSE(Visible(window->_MainCommand));
  EXPECT_TRUE(Visible(window->_InfoCommand));
  EXPECT_TRUE(Visible(window->_EffectsCommand0));
  EXPECT_TRUE(Visible(window->_EffectsCommand7));
  // The main mode carries no subtitle.
  EXPECT_EQ(window->_SubTitle->text, "");
}

TEST_F(DiplomacyWindowTest, ModeButtonsFollowTheTableAndEachModeShowsOnlyItsPanel) {
  struct Case {
    M mode;
    std::string subtitle;
    std::vector<bool> buttons;  // Main, Info, Effects0, Effects7, Countries, ForeignWars, Legend
  };
  auto* window = Open(M::Countries);
  ASSERT_NE(window, nullptr);
  // The modes are run one after another in the same window, so each case also checks that the
  // panel of the case before it was put away.
  for (const Case& c :
       std::vector<Case>{{M::Countries, L::Str("Diplomacy_Countries"), {true, true, false, false, false, true, true}},
                         {M::Info, L::Str("Modfifiers"), {true, false, false, false, true, true, false}},
                         {M::Legend, L::Str("Legend"), {false, false, false, false, true, false, false}},
                         {M::ForeignWars, L::Str("ForeignWars"), {true, true, false, false, true, false, false}},
                         {M::Treaty, "", {true, true, false, false, true, true, false}}}) {
    // Treaty has no panel among those checked below: its row in the table expects an empty
    // subtitle and all of them hidden.
    window->SetMode(c.mode);
    std::vector<bool> buttons;
    for (auto* command :
         {window->_MainCommand, window->_InfoCommand, window->_EffectsCommand0, window->_EffectsCommand7,
          window->_CountriesCommand, window->_ForeignWarsCommand, window->_CountriesLegendCommand})
      buttons.push_back(Visible(command));
    // The vectors are compared whole, so the order of the commands above must match the order
    // noted on the buttons field.
    EXPECT_EQ(buttons, c.buttons) << EnumName(c.mode);
    EXPECT_EQ(window->_SubTitle->text, c.subtitle) << EnumName(c.mode);
    EXPECT_EQ(Visible(window->_InfoPanel), c.mode == M::Info);
    EXPECT_EQ(Visible(window->_CountriesPanel), c.mode == M::Countries);
    EXPECT_EQ(Visible(window->_CountriesLegendPanel), c.mode == M::Legend);
    EXPECT_EQ(Visible(window->_ForeignWarsPanel), c.mode == M::ForeignWars);
    // None of the cases is Main, so its panel stays hidden throughout the loop.
    EXPECT_FALSE(Visible(window->_MainPanel));
  }
  // A mode button's press sets the mode.
  int clicks = Clicks();
  window->_MainCommand->Object()->GetComponent<UIButton>()->Click();
  EXPECT_EQ(window->mode(), M::Main);
  EXPECT_TRUE(Visible(window->_MainPanel));
  // The press is also heard: the count of clicks has to grow.
  EXPECT_GT(Clicks(), clicks);
}

TEST_F(DiplomacyWindowTest, TheAllianceDieShowsItsFaceModifierAndNoRollMarker) {
  struct Case {
    // The modifier of the case. A negative one shows its own size, so -3 gives face 3, while +2
    // gives face 5, which is 7 - 2. Zero shows face 1 in the colour of no side, with the marker
    // for no roll.
    int d;
    int face;
    SideType colour;
    std::string text;
    bool noRoll;
  };
  auto* window = Open(M::Main);
  ASSERT_NE(window, nullptr);
  AllianceDRMPanel* panel = window->_DRMPanel;
  ASSERT_NE(panel, nullptr);
  for (const Case& c : std::vector<Case>{
           {0, 1, S::None, "+0", true}, {-3, 3, S::ProFrench, "-3", false}, {2, 5, S::AntiFrench, "+2", false}}) {
    Modifier(c.d);
    // Changing the modifier does not redraw the die, so the panel is told to read it again.
    panel->UpdateView();
    EXPECT_EQ(panel->_Die->face, c.face) << c.d;
    EXPECT_EQ(panel->_Die->picture, "Dice" + std::to_string(c.face));
    EXPECT_EQ(panel->_Die->color, Side::Color(c.colour)) << c.d;
    // The sign is always written, for zero too, which reads +0.
    EXPECT_EQ(panel->_DRM->text, c.text);
    EXPECT_EQ(panel->_NoRoll.Get()->ActiveSelf(), c.noRoll) << c.d;
  }
}

// The order of the sides and what each column should then show: the two scores and the flag above
// the first.
struct ScoreCase {
  std::vector<SideType> sides;
  std::string first;
  std::string second;
  std::string firstFlag;
};

// Takes the fixture over unchanged, so the same set-up serves both orders of the sides.
class DiplomacyScoreTest : public DiplomacyWindowTest, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(DiplomacyScoreTest, EachScoreColumnShowsTheSideOfItsFlag) {
  const ScoreCase& c = GetParam();
  // The order has to be set before the window opens and builds its columns.
  diplomacy->sides = c.sides;
  // The pro-French score is zero on purpose for the text: it is written with a minus, so 0 must
  // read -0, while the anti-French 3 has no sign.
  diplomacy->allianceVP[S::ProFrench] = 0;
  diplomacy->allianceVP[S::AntiFrench] = 3;
  auto* window = Open(M::Main);
  ASSERT_NE(window, nullptr);
  auto rows = engine::SceneObjectExtensions::GetComponentsInChildren<AllianceViewModifierDataEntry>(
      window->_MainPanel->Object());
  ASSERT_FALSE(rows.empty());
  // Victories first, then the major powers: France against Austria.
  EXPECT_EQ(rows[0]->_Label->text, L::Str("Alliance_Victory"));
  EXPECT_EQ(rows[0]->_ScoreFirstSide->text, c.first);
  EXPECT_EQ(rows[0]->_ScoreSecondSide->text, c.second);
  EXPECT_EQ(window->_MainPanel->_Flags[0]->picture, c.firstFlag);
  // Ties the flag to the first side itself as well, so a wrong expectation in the table cannot
  // hide a swapped column.
  EXPECT_EQ(window->_MainPanel->_Flags[0]->picture, Side::FlagImageName(c.sides[0]));
}

// The second case reverses the sides, and the scores and the flag must change places with them.
// The name of each case comes from its first side.
INSTANTIATE_TEST_SUITE_P(
    FirstSide, DiplomacyScoreTest,
    ::testing::Values(ScoreCase{{S::ProFrench, S::AntiFrench}, "-0", "3", Side::FlagImageName(S::ProFrench)},
                      ScoreCase{{S::AntiFrench, S::ProFrench}, "3", "-0", Side::FlagImageName(S::AntiFrench)}),
    [](const auto& info) { return test_support::PlainName(info.param.sides.front()); });

TEST_F(DiplomacyWindowTest, CountryRowsOfferWhatTheHooksAllowToTheFavouredDevice) {
  // The modifier of -2 favours the pro-French side, which this device plays, so the align and
  // force buttons may appear.
  Modifier(-2);
  Open(M::Countries);
  auto* prussia = Row(NationType::PR);
  ASSERT_NE(prussia, nullptr);
  EXPECT_TRUE(Visible(prussia->_Align));
  EXPECT_TRUE(Visible(prussia->_ExpForce));
  EXPECT_TRUE(Visible(prussia->_DoW));
  // Each button follows its own hook: annexing is allowed for Naples alone, an expeditionary force
  // for Prussia alone.
  EXPECT_FALSE(Visible(prussia->_Annex));
  // Prussia has no bonus here, so its die shows the global -2 as face 2.
  EXPECT_EQ(prussia->_AlignDie->face, 2);
  EXPECT_EQ(prussia->_CountryName->text, GD::GetNation(NationType::PR)->DisplayName());
  ASSERT_NE(Row(NationType::Na), nullptr);
  EXPECT_TRUE(Visible(Row(NationType::Na)->_Annex));
  EXPECT_FALSE(Visible(Row(NationType::Na)->_ExpForce));
  // The panel was rebuilt once; it waits for the next change.
  EXPECT_FALSE(GE::GetOrCreate<AllianceGameEvent>()->IsDiplomacyPanelToBerefreshed());

  // The anti-French device gets neither button while the modifier favours the other side,
  // whatever the country's own bonus.
  diplomacy->aiSide = S::ProFrench;
  diplomacy->bonus[{S::None, NationType::PR}] = 8;
  // Only this row is refreshed; the pointer is still good because the panel was not rebuilt.
  prussia->UpdateView();
  EXPECT_FALSE(Visible(prussia->_Align));
  EXPECT_FALSE(Visible(prussia->_ExpForce));
}

// The alignments are coloured for a light page; on the window's dark ground each still reads and keeps its hue.
TEST_F(DiplomacyWindowTest, EveryAlignmentReadsOnTheWindowsDarkGround) {
  Major(NationType::EN, S::AntiFrench);
  // Italy is moved before the window opens, so that one row is pro-French and another neutral.
  GD::GetNation(NationType::It)->SetSide(S::ProFrench);
  Open(M::Countries);
  struct Case {
    NationType nation;
    const char* side;
  };
  for (Case c : {Case{NationType::PR, "neutral"}, Case{NationType::It, "pro-French"}}) {
    auto* row = Row(c.nation);
    ASSERT_NE(row, nullptr) << c.side;
    Color ink = row->_Alignment->color;
    // The text colour must reach a contrast of 4.5 with the window's own ground.
    EXPECT_GE(ContrastRatio(ink, AllianceViewController::kGround), 4.5f) << c.side;
  }
  Color proFrench = Row(NationType::It)->_Alignment->color;
  // White would pass the contrast check as well. Asking for clearly more blue than red makes sure
  // that the colour was lightened and not washed out.
  EXPECT_GT(proFrench.b, proFrench.r + 0.2f);
}

TEST_F(DiplomacyWindowTest, ABonusThatBringsTheRowModifierToZeroShowsFaceOneInTheGlobalColour) {
  Modifier(-2);
  // The bonus cancels the global modifier for this row alone: -2 + 2 = 0.
  diplomacy->bonus[{S::ProFrench, NationType::PR}] = 2;
  Open(M::Countries);
  auto* prussia = Row(NationType::PR);
  ASSERT_NE(prussia, nullptr);
  EXPECT_EQ(prussia->_AlignDie->face, 1);
  // At zero the row's own modifier names no side, so the die keeps the colour of the global one,
  // which is still -2.
  EXPECT_EQ(prussia->_AlignDie->color, AllianceDRMPanel::DieColor());
}

TEST_F(DiplomacyWindowTest, OnlyAFullyAlignedMinorGroupShowsItsFlag) {
  // Moves the three minors that SetUp left neutral, which makes the Italian group agree on one
  // side.
  for (NationType minor : {NationType::It, NationType::Na, NationType::Sz}) GD::GetNation(minor)->SetSide(S::ProFrench);
  // Every major on one side all the same: the major nations never show a group flag.
  GD::GetNation(NationType::AU)->SetSide(S::ProFrench);
  GD::GetNation(NationType::PR)->SetSide(S::ProFrench);
  auto* window = Open(M::Countries);
  ASSERT_NE(window, nullptr);
  auto groups = engine::SceneObjectExtensions::GetComponentsInChildren<DiplomacyCountryGroupEntity>(
      window->_CountriesPanel->Object());
  // One group holds the major powers, under None, and the other is the single minor group the
  // scenario lists.
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0]->group, MinorNationGroupType::None);
  // Agreement among the majors is not enough: their group must stay without a flag.
  EXPECT_FALSE(groups[0]->_Flag->Object()->ActiveSelf());
  EXPECT_EQ(groups[1]->group, MinorNationGroupType::Italian);
  EXPECT_TRUE(groups[1]->_Flag->Object()->ActiveSelf());
  EXPECT_EQ(groups[1]->_Flag->picture, Side::FlagImageName(S::ProFrench));
}

TEST_F(DiplomacyWindowTest, TheReturnMarkerShowsTheEndGameDice) {
  // The marker needs the title as well as the event, so both are set before the window opens.
  diplomacy->title = ScenarioTitle::TheGrandCampaign;
  diplomacy->events["GCG_NAPO_RETURN"] = "1";
  Open(M::Countries);
  auto* france = Row(NationType::FR);
  ASSERT_NE(france, nullptr);
  struct Case {
    int modifier;
    std::vector<int> faces;
  };
  // The size of the modifier is split over two dice: 5 becomes 3 and 2. 14 is more than two dice
  // can show and stops at 6 and 6, and 1 is less than two dice can make, so none is shown.
  for (const Case& c : std::vector<Case>{{-5, {3, 2}}, {-14, {6, 6}}, {-1, {}}}) {
    diplomacy->endGame = c.modifier;
    france->UpdateView();
    // The marker stays even in the case without dice.
    EXPECT_TRUE(france->_NapoReturn.Get()->ActiveSelf());
    std::vector<int> faces;
    // Dice that are switched off are left out, as they may still hold a face from the case before.
    for (auto* die : france->_NapoReturnDice)
      if (die->Object()->ActiveSelf()) faces.push_back(die->face);
    EXPECT_EQ(faces, c.faces) << c.modifier;
  }
  EXPECT_FALSE(Row(NationType::AU)->_NapoReturn.Get()->ActiveSelf());
}

TEST_F(DiplomacyWindowTest, TheAlignmentDialogRollsOnceShowsTheRolledFaceAndRebuildsTheCountries) {
  // With -4 the table has four winning faces, 1 to 4, and two losing ones, 5 and 6.
  Modifier(-4);
  Open(M::Countries);
  auto* prussia = Row(NationType::PR);
  ASSERT_NE(prussia, nullptr);
  prussia->_Align->Click();
  auto* dialog = hud->GetSubWindow<AlignCountrySubWindow>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  // The attempt is made for the side of this device.
  EXPECT_EQ(dialog->bySide, S::ProFrench);
  std::vector<std::string> cells;
  for (const auto& cell : dialog->Table) cells.push_back(cell.text->text);
  EXPECT_EQ(cells, (std::vector<std::string>{"OK", "OK", "OK", "OK", "X", "X"}));
  EXPECT_TRUE(Visible(dialog->ButtonCancel));

  // A 3 lies within the winning 1 to 4, so the alignment succeeds. It must be queued before the
  // confirm that rolls.
  RandomSource::ForTests::ScriptNextDraws({3});
  dialog->OnConfirm();

  EXPECT_EQ(dialog->mode, 1);
  EXPECT_EQ(dialog->dieRoll, 3);
  std::vector<bool> shown;
  for (const auto& cell : dialog->Table) shown.push_back(cell.object.Get()->ActiveSelf());
  // After the roll only the cell of the rolled face is left: face 3 is the third cell, at index 2.
  EXPECT_EQ(shown, (std::vector<bool>{false, false, true, false, false, false}));
  // Once the die is cast there is no way back, so the cancel button goes.
  EXPECT_FALSE(Visible(dialog->ButtonCancel));
  EXPECT_EQ(dialog->TextResult->text, L::Str("Diplomacy_Align_OK"));
  EXPECT_EQ(GD::GetNation(NationType::PR)->Side(), S::ProFrench);
  // The save is made at the roll and not when the dialog closes, so leaving the game at the result
  // does not give the attempt back.
  ASSERT_EQ(saved.size(), 1u);
  // The saved text already holds the spent attempt, so the event was set before the save was
  // written.
  EXPECT_NE(saved[0].find("ALLIANCE_ATTEMPTED ; 1"), std::string::npos);
  // The rows were rebuilt at once: the spent attempt hides every align button.
  EXPECT_FALSE(Visible(Row(NationType::PR)->_Align));
  // Austria loses its button too, because the attempt is spent for all countries.
  EXPECT_FALSE(Visible(Row(NationType::AU)->_Align));

  // In the result mode a confirm only closes the dialog: no second roll and no second save.
  dialog->OnConfirm();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(saved.size(), 1u);
}

TEST_F(DiplomacyWindowTest, CancellingTheAlignmentBeforeTheRollChangesNothing) {
  Modifier(-4);
  Open(M::Countries);
  Row(NationType::PR)->_Align->Click();
  auto* dialog = hud->GetSubWindow<AlignCountrySubWindow>();
  ASSERT_NE(dialog, nullptr);
  // No die has been rolled yet, so the dialog closes without spending the attempt, saving or
  // moving Prussia.
  dialog->OnCancel();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(saved.empty());
  EXPECT_FALSE(diplomacy->events.contains("ALLIANCE_ATTEMPTED"));
  EXPECT_EQ(GD::GetNation(NationType::PR)->Side(), S::Neutral);
}

TEST_F(DiplomacyWindowTest, TheExpeditionaryDialogShowsTheThreeSizesThenTheRolledOne) {
  auto* dialog = hud->GetSubWindow<ExpForceSubWindow>();
  ASSERT_NE(dialog, nullptr);
  Modifier(-3);
  // The nation is given before the dialog is shown, since the sizes on display are built for it.
  dialog->Set(NationType::PR);
  hud->ShowSubWindow(dialog, true);
  std::vector<std::string> labels;
  for (auto* size : dialog->sizes) {
    EXPECT_TRUE(size->Object()->ActiveSelf());
    labels.push_back(size->_Text->text);
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"7+", "3-6", "2-"}));
  // The sizes run from the smallest force to the largest: a low total earns more units, so 2- must
  // hold more than 7+.
  EXPECT_GT(dialog->sizes[2]->units->Count(), dialog->sizes[0]->units->Count());
  EXPECT_TRUE(Visible(dialog->ButtonCancel));

  // The mode after an agreed roll: the medium force of 8 - 3.
  dialog->mode = 1;
  // The fields of a finished roll are filled in by hand, so the result view is tested without any
  // dice. The modifier used for the roll is kept in a field of its own.
  dialog->dieRollStrength = 8;
  dialog->rolledModifier = -3;
  dialog->UpdateView();
  std::vector<bool> shown;
  for (auto* size : dialog->sizes) shown.push_back(size->Object()->ActiveSelf());
  // 8 - 3 = 5 falls within 3-6, the size at index 1, and the other two are hidden.
  EXPECT_EQ(shown, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(dialog->sizes[1]->_Text->text, "8 - 3 = 5");
  EXPECT_FALSE(Visible(dialog->ButtonCancel));
}

TEST_F(DiplomacyWindowTest, ARefusedRequestClosesTheDialogAndIsSavedSpent) {
  auto* dialog = hud->GetSubWindow<ExpForceSubWindow>();
  ASSERT_NE(dialog, nullptr);
  Modifier(-3);
  dialog->Set(NationType::PR);
  hud->ShowSubWindow(dialog, true);
  // The first die decides on agreement, and 5 is refused at -3. The two draws behind it stand
  // where the strength dice would be.
  RandomSource::ForTests::ScriptNextDraws({5, 2, 2});
  dialog->OnConfirm();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->dieRoll, 5);
  // A refusal uses up the request just as an agreement does, and it is saved, so it cannot be
  // tried again by loading.
  EXPECT_EQ(diplomacy->events["EXPFORCE_ATTEMPTED"], "1");
  EXPECT_EQ(saved.size(), 1u);
  EXPECT_TRUE(GE::GetOrCreate<AllianceGameEvent>()->IsDiplomacyPanelToBerefreshed());
}

TEST_F(DiplomacyWindowTest, AWatchingDeviceNeitherSeesNorConfirmsAnAnnexation) {
  Modifier(-2);
  Open(M::Countries);
  auto* naples = Row(NationType::Na);
  ASSERT_NE(naples, nullptr);
  // The button has to be there first, or its absence later would prove nothing about watching.
  ASSERT_TRUE(Visible(naples->_Annex));
  auto header = std::make_shared<GameHeader>();
  header->gameType = GameType::Online;
  GD::SetGameHeader(header);
  // An online game under this header makes the device read only, which is what the rest of the
  // test depends on.
  ASSERT_TRUE(GD::ReadOnlyMode());
  naples->UpdateView();
  EXPECT_FALSE(Visible(naples->_Annex));
  // A confirmation still pending when the device began watching changes nothing.
  naples->AnnexConfirmed();
  // The button being hidden is not enough: the confirmation itself has to check again, and neither
  // the annexation nor a save may follow.
  EXPECT_TRUE(diplomacy->annexed.empty());
  EXPECT_TRUE(saved.empty());
}

TEST_F(DiplomacyWindowTest, DeclaringWarPutsTheNeutralOnTheOtherSideOfThisDeviceAndSaves) {
  Modifier(-2);
  Open(M::Countries);
  auto* prussia = Row(NationType::PR);
  ASSERT_NE(prussia, nullptr);
  ASSERT_TRUE(Visible(prussia->_DoW));
  // The press only brings up the question; war is declared when the box is validated.
  prussia->_DoW->Click();
  ASSERT_TRUE(Box()->Object()->ActiveSelf());
  Box()->OnValidate();
  auto nation = GD::GetNation(NationType::PR);
  // This device plays the pro-French side, so the attacked neutral joins the anti-French one.
  EXPECT_EQ(nation->Side(), S::AntiFrench);
  EXPECT_EQ(nation->alignmentType, AlignmentType::Invasion);
  auto log = GD::logEventManager();
  ASSERT_GT(log->count(), 0);
  // The newest log entry is the one to look at. The cast gives null if it is another kind of
  // event, which the next line catches.
  auto entry = std::dynamic_pointer_cast<WarLogEvent>((*log)[log->count() - 1]);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->onside, S::AntiFrench);
  EXPECT_EQ(saved.size(), 1u);
  EXPECT_TRUE(GE::GetOrCreate<AllianceGameEvent>()->IsDiplomacyPanelToBerefreshed());
  // No longer neutral: a second press asks nothing.
  Box()->Object()->SetActive(false);
  // Called directly, past the button. The box was closed by hand just before, so it could be
  // active again only if this call had asked.
  prussia->DoW();
  EXPECT_FALSE(Box()->Object()->ActiveSelf());
}

TEST_F(DiplomacyWindowTest, ATutorialOffersNoCancelOnTheExpeditionaryDialog) {
  // The scenario is swapped after SetUp, and the dialog must go by the one in place when Set is
  // called.
  GD::shared()->scenario = std::make_shared<test_support::TestTutorial>();
  auto* dialog = hud->GetSubWindow<ExpForceSubWindow>();
  ASSERT_NE(dialog, nullptr);
  dialog->Set(NationType::PR);
  // The dialog is never shown here, so the button's own flag is read; Visible would be false
  // whatever Set had done.
  EXPECT_FALSE(dialog->ButtonCancel->Object()->ActiveSelf());
  GD::shared()->scenario = diplomacy;
  dialog->Set(NationType::PR);
  // With the usual scenario back, the same dialog offers its cancel button again, so Set decides
  // this on each call.
  EXPECT_TRUE(dialog->ButtonCancel->Object()->ActiveSelf());
}

TEST_F(DiplomacyWindowTest, AForeignWarShowsItsCommittedUnitsOnlyWhileItIsFought) {
  auto war = std::make_shared<ForeignWar>(ForeignWarType::TurkoRussian);
  war->CommittedLandUnits()->Add(LandUnit::BuildLandUnit(NationType::RU, LandUnitType::I));
  war->CommittedLandUnits()->Add(LandUnit::BuildLandUnit(NationType::RU, LandUnitType::C));
  // The war joins the scenario before the window opens, and the test keeps its pointer to change
  // the status later.
  diplomacy->foreignWars = {war};
  auto* window = Open(M::ForeignWars);
  ASSERT_NE(window, nullptr);
  struct Case {
    ForeignWarStatus status;
    bool counters;
  };
  // The order matters a little: the counters are shown, taken away for Peace and Over, and must
  // then come back for a war that has just ended.
  for (const Case& c : std::vector<Case>{{ForeignWarStatus::Ongoing, true},
                                         {ForeignWarStatus::Peace, false},
                                         {ForeignWarStatus::Over, false},
                                         {ForeignWarStatus::JustEnded, true}}) {
    war->status = c.status;
    // The status was changed behind the panel's back, so the panel is told to read the wars again.
    window->_ForeignWarsPanel->UpdateView();
    auto rows = engine::SceneObjectExtensions::GetComponentsInChildren<ForeignWarEntity>(window->Object());
    // One war must give one row after each update; rows left over from an earlier pass would be
    // counted here.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->_Status->text, war->DisplayedStatus());
    EXPECT_FALSE(rows[0]->_Flag1->picture.empty());
    // Whether counters are shown depends on the status alone, as the two committed units stay with
    // the war throughout.
    EXPECT_EQ(rows[0]->shownCounters > 0, c.counters) << EnumName(c.status);
  }
}

}  // namespace
