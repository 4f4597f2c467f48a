// The event log in a game started from the main menu, in a real window: opened from the command panel,
// scrolled, zoomed with Ctrl and the wheel, a hex link followed by mouse and then by keyboard alone.
#include <SDL.h>

#include <filesystem>

#include "eventlog/DiplomacyLogEvents.h"
#include "eventlog/LandCombatLogEvent.h"
#include "eventlog/LogEventManager.h"
#include "eventlog/MonthlyLogEvents.h"
#include "eventlog/NavalCombatLogEvent.h"
#include "eventlog/OverrunLogEvent.h"
#include "eventlog/ReinforcementLogEvent.h"
#include "eventlog/SiegeLogEvent.h"
#include "eventlog/UnitLogEvents.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "game/GameData.h"
#include "hud/CommandPanelButtons.h"
#include "operations/LandBattle.h"
#include "operations/NavalBattle.h"
#include "screens/eventlog/EventLogComponents.h"
#include "screens/eventlog/LogViewController.h"
#include "state/Side.h"
#include "ui/MainMenuWindowFixture.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"
#include "view/CameraManager.h"
#include "view/MapCamera.h"
#include "widgets/RichText.h"

namespace {

// Plays one long session with the event log: the journal is filled with hand-built entries, opened
// from the command panel, scrolled, zoomed, and left by following a hex link, first by mouse and
// then by keyboard. Input goes in as SDL events with frames stepped after them, and the results
// are read back from the list, the map camera and the HUD's current window. The entries must be in
// the journal before the log is opened, and the log must have been drawn before a link can be
// looked for, because the link's place comes from the last text layout. The hex number returned
// when the journal is filled is the one the first visible link is later held against.
class EventLogWindowTest : public menu_window_test::MainMenuWindowTest {
 protected:
  void LogShot(const std::string& name) { window_events::Shot(*window, "eventlog/" + name); }
  // Turns the wheel at a point by a signed number of notches. The pointer is warped there first
  // and given three frames to arrive, so that the list lies under it when the wheel event comes.
  // Both wheel fields are filled: the integer one drops any fraction, so 0.5 would give 0 there
  // and 0.5 in the precise one.
  void Wheel(float x, float y, float notches, bool control) {
    SDL_WarpMouseInWindow(window->Window(), int(x), int(y));
    Step(3);
    if (control) Modifier(SDL_KEYDOWN);
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = int(notches);
    event.wheel.preciseY = notches;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    event.wheel.windowID = SDL_GetWindowID(window->Window());
    SDL_PushEvent(&event);
    Step(3);
    // Ctrl is let go only after the frames that handle the wheel; released earlier, the turn could
    // be read as plain scrolling.
    if (control) Modifier(SDL_KEYUP);
  }
  // Presses or releases the left Ctrl key. A pushed event does not change SDL's own modifier
  // state, so that state is set as well, for code that asks SDL rather than reading the event.
  // Each press needs its release, or Ctrl stays held for the input that follows.
  void Modifier(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = SDL_SCANCODE_LCTRL;
    event.key.keysym.sym = SDLK_LCTRL;
    event.key.keysym.mod = type == SDL_KEYDOWN ? KMOD_LCTRL : KMOD_NONE;
    event.key.windowID = SDL_GetWindowID(window->Window());
    SDL_PushEvent(&event);
    SDL_SetModState(type == SDL_KEYDOWN ? KMOD_LCTRL : KMOD_NONE);
    Step(2);
  }
  // Files an entry under both sides, overwriting any side it had, so the journal reads the same
  // whichever side the person plays.
  void Add(std::shared_ptr<LogEvent> entry) {
    entry->side = SideType::Both;
    GD::logEventManager()->Add(std::move(entry), false);
  }
  // One entry of each kind the rows draw, the battle at the hex of the first force.
  int FillTheJournal() {
    // A journal the game already has is kept, along with its entries; one is made only where there
    // is none.
    if (!GD::logEventManager()) GameData::Instance()->SetLogEventManager(std::make_shared<LogEventManager>());
    auto forces = GD::GetForces(false);
    EXPECT_GE(forces.Count(), 2);
    auto first = forces[0], second = forces[1];
    // This one hex serves both battles and the overrun, and is returned so that the test knows
    // which link to expect.
    int hex = first->hexNumber();

    auto attrition = std::make_shared<AttritionLogEvent>();
    attrition->dieRoll = 4;
    attrition->loss = 2;
    Add(attrition);
    auto scenarioEntry = std::make_shared<ScenarioLogEvent>();
    scenarioEntry->SetMessage("Log_ScenarioEvent");
    scenarioEntry->nationType = NationType::FR;
    scenarioEntry->dieRoll1 = 5;
    scenarioEntry->dieRoll2 = 2;
    scenarioEntry->drm = 1;
    Add(scenarioEntry);
    auto reinforcement = std::make_shared<ReinforcementLogEvent>();
    // Four units of three types, one type twice, so the row has a repeated type to draw.
    for (LandUnitType type : {LandUnitType::I, LandUnitType::I, LandUnitType::C, LandUnitType::GI})
      reinforcement->units->Add(LandUnit::BuildLandUnit(NationType::FR, type));
    Add(reinforcement);
    auto leader = std::make_shared<LeaderLogEvent>();
    leader->leaderName = LeaderName::Ney;
    leader->leaderStatus = LeaderStatus::Injured;
    leader->months = 2;
    Add(leader);
    auto counter = std::make_shared<CounterAttackLogEvent>();
    counter->isAttacking = false;
    counter->battleNumber = 1;
    Add(counter);
    auto join = std::make_shared<JoinBattleLogEvent>();
    join->force = second;
    join->success = true;
    join->battleNumber = 1;
    Add(join);
    auto naval = std::make_shared<NavalBattleLogEvent>();
    naval->battle = std::make_shared<NavalBattle>();
    naval->battle->number = 2;
    naval->battle->attackerSide = SideType::AntiFrench;
    naval->battle->hexNumber = hex;
    naval->battle->dieRoll1 = 3;
    naval->battle->logRound = 1;
    Add(naval);
    auto battle = std::make_shared<LandBattleLogEvent>();
    battle->landBattle = std::make_shared<LandBattle>();
    battle->landBattle->number = 1;
    battle->landBattle->logRound = 2;
    battle->landBattle->attackerSide = SideType::ProFrench;
    battle->landBattle->defenseHexNumber = hex;
    battle->landBattle->dieRoll1 = 6;
    battle->landBattle->dieRoll2 = 3;
    battle->landBattle->attackerLoss = 2;
    battle->landBattle->attackerMoraleLoss = 1;
    battle->landBattle->attackingLeader = std::make_shared<Leader>(LeaderName::Ney);
    Add(battle);
    auto typed = std::make_shared<MessageLogEvent>();
    // One message comes from the opponent and the next from the person's own side, so both kinds
    // of row are present. This one carries a link of its own, to 2516, which must not be the first
    // one found.
    typed->sendingSide = Side::Opposite(GD::SidePlayedByHumanPlayerOnThisDevice());
    typed->SetMessage("Meet me at <link=\"2516\">Vienna</link> <color=red>now</color>");
    Add(typed);
    auto mine = std::make_shared<MessageLogEvent>();
    mine->sendingSide = GD::SidePlayedByHumanPlayerOnThisDevice();
    mine->SetMessage("My own message, still mine to change");
    Add(mine);
    auto lend = std::make_shared<LendLeaseLogEvent>(NationType::Br, NationType::AU, 3);
    Add(lend);
    // The newest: the overrun, whose link the player follows.
    auto overrun = std::make_shared<OverrunLogEvent>();
    overrun->hex = hex;
    overrun->overruningForce = first;
    overrun->overrunForce = second;
    Add(overrun);
    return hex;
  }
  LogViewController* Log() const { return scene.hud->GetWindow<LogViewController>(); }
  // The first link drawn in the rows in sight, with its centre on the screen.
  UITextLabel* LinkLabel(std::string& link, float& x, float& y) const {
    // Goes through rows, labels and text runs in order and stops at the first run with a link.
    // Hidden or empty rows are passed over, as are labels with no layout, which have no link
    // rectangle to give.
    for (EventLogViewEntity* row : Log()->_EventList->Rows()) {
      if (!row->Object()->ActiveSelf() || !row->_LogEvent) continue;
      for (auto* label : engine::SceneObjectExtensions::GetComponentsInChildren<UITextLabel>(row->Object())) {
        if (!label->Object()->ActiveInHierarchy() || !label->LastLayout()) continue;
        for (const RichRun& run : label->LastLayout()->runs) {
          if (run.style.link.empty()) continue;
          auto rect = label->LastLayout()->LinkRect(run.style.link);
          if (!rect) continue;
          link = run.style.link;
          // The rectangle is x, y, width, height, measured from the label's corner: a label drawn
          // at 100 with a link at 40, 20 wide, gives 100 + 40 + 10 = 150.
          x = label->drawnX + (*rect)[0] + (*rect)[2] / 2;
          y = label->drawnY + (*rect)[1] + (*rect)[3] / 2;
          return label;
        }
      }
    }
    // With no link in sight the three output arguments keep their former values.
    return nullptr;
  }
  void OpenByPanel(bool mouse) {
    auto* events = scene.hud->_CommandPanel.Get()->GetCommandPanelButton<CommandPanelEvents>();
    ASSERT_NE(events, nullptr);
    Act(events->Object()->GetComponent<UIButton>(), mouse);
    Step(5);
    ASSERT_EQ(scene.hud->CurrentWindow(), Log());
  }
};

TEST_F(EventLogWindowTest, APersonReadsTheJournalScrollsZoomsAndFollowsAHexLink) {
  StartAGame(true, "");
  Step(5);
  scene.hud->HideAllSubWindows();
  scene.hud->HideCurrentWindow();
  int hex = FillTheJournal();
  SideType mine = GD::SidePlayedByHumanPlayerOnThisDevice();
  // Checked before opening, so that the zero expected afterwards shows that opening the log marked
  // the entries as read.
  ASSERT_GT(CommandPanelEvents::UnreadCount(mine), 0);
  scene.hud->UpdateView();
  Step(5);

  OpenByPanel(true);
  LogItemsScroller* list = Log()->_EventList;
  EXPECT_EQ(list->GetNumberOfCells(), int(GD::GetLogEventsForSide(mine).size()));
  EXPECT_EQ(CommandPanelEvents::UnreadCount(mine), 0);
  Step(5);
  LogShot("1_newest_entries.png");

  // The wheel scrolls the list; Ctrl with the wheel zooms it instead.
  float cx = list->drawnX + list->drawnWidth / 2, cy = list->drawnY + list->drawnHeight / 2;
  Wheel(cx, cy, -6, false);
  Step(5);
  EXPECT_GT(list->ScrollY(), 0);
  LogShot("2_scrolled.png");
  // Kept from before the zoom, to show that the two Ctrl turns leave the list where it was.
  float scrolled = list->ScrollY();
  Wheel(cx, cy, 1, true);
  Wheel(cx, cy, 1, true);
  Step(5);
  EXPECT_NEAR(list->scale.x, 1.3f, 1e-5);
  EXPECT_FLOAT_EQ(list->ScrollY(), scrolled) << "the zooming wheel does not scroll";
  LogShot("3_zoomed.png");
  Wheel(cx, cy, -1, true);
  Wheel(cx, cy, -1, true);
  Step(3);
  EXPECT_NEAR(list->scale.x, 1.0f, 1e-5);

  // Reopened, the list starts at the newest entry again; its link moves the map and closes the window.
  scene.hud->HideCurrentWindow();
  Step(3);
  OpenByPanel(true);
  Step(5);
  EXPECT_FLOAT_EQ(list->ScrollY(), 0);
  MapCamera* camera = CM::main();
  ASSERT_NE(camera, nullptr);
  // Zoomed out and settled before its position is noted, so that following the link has to move
  // the camera.
  camera->FullZoomOut();
  Step(4);
  Vector3 before = camera->position();
  std::string link;
  float x = 0, y = 0;
  ASSERT_NE(LinkLabel(link, x, y), nullptr);
  // The overrun was added last and so stands at the top, which makes its hex the first link found.
  EXPECT_EQ(link, std::to_string(hex));
  window_events::Click(window->Window(), x, y);
  Step(15);
  EXPECT_EQ(scene.hud->CurrentWindow(), nullptr);
  EXPECT_NE(camera->position(), before);
  LogShot("4_map_after_link.png");

  // By keyboard alone: Tab to the panel's button and Enter; Tab to the link and Enter.
  camera->FullZoomOut();
  Step(4);
  // The mouse visit left the camera at this same hex. Without zooming out and noting the position
  // afresh, following the link again might change nothing.
  before = camera->position();
  OpenByPanel(false);
  Step(5);
  UITextLabel* label = LinkLabel(link, x, y);
  ASSERT_NE(label, nullptr);
  bool reached = false;
  for (int i = 0; i < 120 && !reached; ++i) {
    // A label takes the focus part by part, so parts 1 to 3 are each tried before Tab is pressed
    // again. Once one has the focus no further Tab is sent, which leaves Enter to act on the link.
    for (int part = 1; part <= 3 && !reached; ++part) reached = UINavigation::Instance().IsFocused(label, part);
    if (!reached) window_events::Key(window->Window(), SDL_SCANCODE_TAB);
  }
  ASSERT_TRUE(reached) << "Tab never reached the link";
  LogShot("5_link_focused.png");
  window_events::Key(window->Window(), SDL_SCANCODE_RETURN);
  Step(15);
  EXPECT_EQ(scene.hud->CurrentWindow(), nullptr);
  EXPECT_NE(camera->position(), before);
}

}  // namespace
