// The HUD's small dialogs in a real window over the drawn map of the fixture game: the set-up list, the
// message to the opponent, the next-phase menu, the map filters, the your-turn notice and the rename.
#include <gtest/gtest.h>

#include "forces/LandForce.h"
#include "hud/HUDFixture.h"
#include "hud/dialogs/NextPhasePassWindow.h"
#include "hud/dialogs/SetUpWindow.h"
#include "hud/dialogs/YourTurnToPlaySubWindow.h"
#include "scenes/HUDScene.h"
#include "screens/eventlog/MessageSubwindowViewController.h"
#include "screens/menus/LoadSavedGameViewController.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/Nation.h"
#include "support/FixtureGame.h"
#include "support/RecordingViews.h"
#include "ui/HudGame.h"
#include "ui/WindowEvents.h"
#include "view/MapWindowFixture.h"
#include "view/counters/CounterTemplates.h"
#include "view/counters/MapPieceUI.h"

namespace {

using hud_test::ScriptedSegment;
using hud_test::ScriptedSequence;

// Every French force sets up where it stands.
class SettingUpScenario : public test_support::TestScenario {
 public:
  // The set-up list is thereby made of French forces alone, which the test checks counter by
  // counter.
  std::vector<int> ForceSetUpHexes(const LandForce& force) const override {
    if (force.nationType() == NationType::FR) return {force.hexNumber()};
    return {};
  }
};

class SmallDialogsShotTest : public view_test::MapWindowFixture {
 protected:
  void SetUp() override {
    MapWindowFixture::SetUp();
    // A skip in the base SetUp returns only from that function, so without this line the set-up
    // would go on without what the base prepares.
    if (IsSkipped()) return;
    scenario = std::make_shared<SettingUpScenario>();
    scenario->startYear = 1805;
    scenario->aiSide = SideType::AntiFrench;
    GD::shared()->scenario = scenario;
    for (auto [nation, side] :
         {std::pair{NationType::FR, SideType::ProFrench}, {NationType::AU, SideType::AntiFrench}}) {
      auto major = GD::GetNation(nation);
      major->isMajor = true;
      // The sides must agree with aiSide above: Austria falls to the AI's side and France to the
      // other.
      major->side = side;
    }
    // The sequence and the segment both get the address of the same list, so what they record
    // there can be read by the test in one place.
    sequence = std::make_shared<ScriptedSequence>(&calls);
    sequence->SetScenario(scenario);
    segment = std::make_shared<ScriptedSegment>(&calls);
    sequence->segment = segment;
    hud = window_test::BeginTheGameUnderTheHud(sequence, mapView, map);
    test_support::PlaceFixtureForces(*map);
    window_events::Step(2);
  }
  void TearDown() override {
    SceneViews::ResetForTests();
    MapWindowFixture::TearDown();
  }
  // The pointer rests in a corner first, so that no tooltip of an earlier click lies over the dialog.
  void Shot(const std::string& name) {
    SDL_WarpMouseInWindow(window->Window(), 1270, 790);
    window_events::ReferenceShot(*window, "dialogs/" + name, 30);
  }
  void ClickOn(const UIElement* element) {
    // The element must not be null, while ButtonNamed gives null for a name it does not find. A
    // failed ASSERT leaves this helper only; the calling test runs on.
    ASSERT_GT(element->drawnWidth, 0) << element->Object()->Name() << " was never drawn";
    // The middle of the element as last drawn: one drawn at x = 100 with a width of 60 is clicked
    // at 130. A dialog therefore has to be drawn before its buttons can be clicked.
    window_events::Click(window->Window(), element->drawnX + element->drawnWidth / 2,
                         element->drawnY + element->drawnHeight / 2);
    // The click is an event of the window, so frames must pass before the caller looks at its
    // effect.
    window_events::Step(2);
  }
  // Compares the names of scene objects, not the labels a player reads, and searches below this
  // dialog only, so other dialogs may use the same name. The first match wins.
  static UIButton* ButtonNamed(SubWindowViewController* dialog, const std::string& name) {
    for (auto* button : engine::SceneObjectExtensions::GetComponentsInChildren<UIButton>(dialog->Object()))
      if (button->Object()->Name() == name) return button;
    return nullptr;
  }

  // Declared before the sequence and the segment that are given its address, so it is destroyed
  // after the fixture's own pointers to them.
  std::vector<std::string> calls;
  std::shared_ptr<SettingUpScenario> scenario;
  std::shared_ptr<ScriptedSequence> sequence;
  std::shared_ptr<ScriptedSegment> segment;
  std::shared_ptr<test_support::RecordingMapView> mapView = std::make_shared<test_support::RecordingMapView>();
  HUDManager* hud = nullptr;
};

// One HUD serves every dialog in turn. Each is closed before the next opens, so that a shot does
// not show the one before it.
TEST_F(SmallDialogsShotTest, TheSetUpListTheMessageAndTheMenusAsAPlayerSeesThem) {
  auto* setUp = hud->ShowSubWindow<SetUpWindow>(nullptr, nullptr, true);
  ASSERT_NE(setUp, nullptr);
  window_events::Step(2);
  auto shown = setUp->ShownCounters();
  ASSERT_EQ(shown.size(), SetUpWindow::ForcesToSetUp().size());
  // Equal sizes alone would also hold for two empty lists, and the loop below would then check
  // nothing.
  ASSERT_GE(shown.size(), 6u);
  for (auto* counter : shown) EXPECT_EQ(counter->Get()->nationType(), NationType::FR);
  Shot("setup_list.png");
  ClickOn(ButtonNamed(setUp, "ButtonOK"));
  EXPECT_FALSE(setUp->isVisible());

  auto* message = MessageSubwindowViewController::Find();
  ASSERT_NE(message, nullptr);
  message->SetMode(MessageCommandType::LogToOpponent_Create);
  hud->ShowSubWindow(message, true);
  // The tags and the ampersand are there to be treated as typed text.
  message->_InputMessage->Edit("Mes compliments, Monsieur : <b>Ulm</b> tient toujours & vous attend.");
  window_events::Step(2);
  // The expected count comes from the text the field holds, in bytes, not from the literal above.
  EXPECT_EQ(message->_LengthText->text, std::to_string(message->_InputMessage->text.size()) + "/500");
  Shot("message.png");
  message->Hide(false);

  hud->ShowSubWindow(hud->GetSubWindow<NextPhasePassWindow>(), true);
  Shot("next_phase_menu.png");
  auto* menu = hud->GetSubWindow<NextPhasePassWindow>();
  // Drops what was recorded while the game began and the earlier dialogs ran, so that only the
  // click on ButtonPass counts.
  calls.clear();
  ClickOn(ButtonNamed(menu, "ButtonPass"));
  // The whole list is compared: a second Run or any other recorded call fails as well.
  EXPECT_EQ(calls, std::vector<std::string>{"Run"});
  EXPECT_FALSE(menu->isVisible());

  hud->ShowSubWindow(hud->GetSubWindow<MapFilterWindow>(), true);
  Shot("map_filters.png");
  hud->HideAllSubWindows();

  // No frame is stepped before the check, so the notice has to hide within this call; hence no
  // shot of it either.
  hud->ShowSubWindow(hud->GetSubWindow<YourTurnToPlaySubWindow>(), true);
  // Nothing awaits the player here: the notice hides again as soon as it checks.
  EXPECT_FALSE(hud->GetSubWindow<YourTurnToPlaySubWindow>()->isVisible());

  // Set before the dialog opens, to give the last check a known name.
  GD::shared()->nickName = "Campagne de 1805";
  hud->ShowRenameDuplicateWindow();
  Shot("rename.png");
  auto* rename = hud->GetSubWindow<SavedGameRenameDuplicateWindow>();
  ClickOn(ButtonNamed(rename, "Cancel"));
  EXPECT_FALSE(rename->isVisible());
  // Nothing was typed, so this shows that opening the dialog and cancelling it leave the name
  // alone.
  EXPECT_EQ(GD::shared()->nickName, "Campagne de 1805");
}

}  // namespace
