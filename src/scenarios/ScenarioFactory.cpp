// The scenario factory and the catalogue of playable scenarios: the one place that knows every
// scenario class.
#include "scenario/Scenario.h"
#include "scenarios/campaigns/final/TheFinalGlory.h"
#include "scenarios/campaigns/grand/TheGrandCampaign.h"
#include "scenarios/early/Austerlitz.h"
#include "scenarios/early/EgyptNavalScenario.h"
#include "scenarios/early/EgyptScenario.h"
#include "scenarios/early/Kosciuszko.h"
#include "scenarios/early/LaMarseillaise.h"
#include "scenarios/early/Marengo.h"
#include "scenarios/early/TheItalianCampaignIntroductory.h"
#include "scenarios/later/NapoleonApogee.h"
#include "scenarios/later/NapoleonAtBay.h"
#include "scenarios/later/PeninsulaWar.h"
#include "scenarios/later/SpainScenario.h"
#include "scenarios/later/StruggleOfNations.h"
#include "scenarios/later/TheCampaignInRussia.h"
#include "scenarios/later/Wagram.h"
#include "scenarios/later/Waterloo.h"
#include "scenarios/tutorials/AssaultTutorial.h"
#include "scenarios/tutorials/AttritionTutorial.h"
#include "scenarios/tutorials/EntrenchmentTutorial.h"
#include "scenarios/tutorials/ForcedMarchingTutorial.h"
#include "scenarios/tutorials/JoinBattleTutorial.h"
#include "scenarios/tutorials/LandAttackTutorial.h"
#include "scenarios/tutorials/LandCombatTutorial.h"
#include "scenarios/tutorials/LeaderCasualtiesTutorial.h"
#include "scenarios/tutorials/MovementTutorial.h"
#include "scenarios/tutorials/OverrunTutorial.h"
#include "scenarios/tutorials/RetreatTutorial.h"
#include "scenarios/tutorials/SupplyTutorial.h"

// Maps a scenario title to an object of its class and assembles the list of scenarios offered to
// the player. BuildScenario is the only place here that names the concrete classes, and callers
// hold the result as the base type. ListOfScenariosAvailabaleToThePlayer goes through it for a
// fixed set of titles, so a listed scenario and one restored by ScenarioXMLParser are built the
// same way. A new scenario needs its include and a case here, and also an entry in the list if the
// player is to see it.
std::shared_ptr<Scenario> Scenario::BuildScenario(ScenarioTitle name) {
  using T = ScenarioTitle;
  // There is no default label, so a compiler that warns about unhandled enumerators can point to a
  // title added without a case.
  switch (name) {
    case T::Help:
      return Create<HelpScenario>();
    case T::Egypt:
      return Create<EgyptScenario>();
    case T::TheItalianCampaign:
      return Create<TheItalianCampaignIntroductory>();
    case T::Marengo:
      return Create<Marengo>();
    case T::Austerlitz:
      return Create<Austerlitz>();
    case T::NapoleonApogee:
      return Create<NapoleonApogee>();
    case T::Wagram:
      return Create<Wagram>();
    case T::Russia:
      return Create<TheCampaignInRussia>();
    case T::StruggleOfNations:
      return Create<StruggleOfNations>();
    case T::NapoleonAtBay:
      return Create<NapoleonAtBay>();
    case T::Waterloo:
      return Create<Waterloo>();
    case T::PeninsulaWar:
      return Create<PeninsulaWar>();
    case T::Spain:
      return Create<SpainScenario>();
    case T::FinalGlory:
      return Create<TheFinalGlory>();
    case T::Tutorial_Overrun:
      return Create<OverrunTutorial>();
    case T::Tutorial_Supply:
      return Create<SupplyTutorial>();
    case T::Tutorial_Movement:
      return Create<MovementTutorial>();
    case T::Tutorial_Attrition:
      return Create<AttritionTutorial>();
    case T::Tutorial_ForcedMarching:
      return Create<ForcedMarchingTutorial>();
    case T::Tutorial_LandAttack:
      return Create<LandAttackTutorial>();
    case T::Tutorial_LandCombat:
      return Create<LandCombatTutorial>();
    case T::Tutorial_Retreat:
      return Create<RetreatTutorial>();
    case T::Tutorial_JoinBattle:
      return Create<JoinBattleTutorial>();
    case T::Tutorial_Assault:
      return Create<AssaultTutorial>();
    case T::Tutorial_LeaderCasualties:
      return Create<LeaderCasualtiesTutorial>();
    case T::Tutorial_Entrenchment:
      return Create<EntrenchmentTutorial>();
    case T::EgyptNaval:
      return Create<EgyptNavalScenario>();
    case T::TheGrandCampaign:
      return Create<TheGrandCampaign>();
    case T::Kosciuszko:
      return Create<Kosciuszko>();
    case T::LaMarseillaise:
      return Create<LaMarseillaise>();
    // The grand campaign of the title FullCampaign has no class.
    case T::None:
    case T::FullCampaign:
      break;
  }
  // Reached by None, by FullCampaign and by a value that matches no case. The caller then gets the
  // plain base scenario, whereas the save reader passes Help for a missing title and so gets a
  // HelpScenario.
  return Create<Scenario>();
}

// Builds all sixteen listed scenarios on each call and returns them in the order of the titles
// below. Help, the tutorials and LaMarseillaise can be built by title but are not part of this
// list.
std::vector<std::shared_ptr<Scenario>> Scenario::ListOfScenariosAvailabaleToThePlayer() {
  using T = ScenarioTitle;
  std::vector<std::shared_ptr<Scenario>> scenarios;
  // The order written here is the order of the result: Kosciuszko comes first and TheGrandCampaign
  // last, whatever the order of the enumerators.
  for (ScenarioTitle name : {T::Kosciuszko, T::TheItalianCampaign, T::Egypt, T::Marengo, T::Austerlitz,
                             T::NapoleonApogee, T::Wagram, T::Russia, T::StruggleOfNations, T::NapoleonAtBay,
                             T::Waterloo, T::PeninsulaWar, T::Spain, T::FinalGlory, T::EgyptNaval, T::TheGrandCampaign})
    scenarios.push_back(BuildScenario(name));
  return scenarios;
}
