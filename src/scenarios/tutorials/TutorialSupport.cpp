// What the twelve tutorials share.
#include "scenarios/tutorials/TutorialSupport.h"

#include "forces/LandForce.h"
#include "infra/LocalizeManager.h"
#include "state/GD.h"
#include "state/Nation.h"

namespace tutorial_support {

// Gives the tutorials three independent helpers: a title joined from two localised strings, a
// fixed set of sides for the Italian campaign, and a nickname test.
std::string DisplayTitle(std::string_view titleKey) { return L::Str("Help_Title_Tutorial") + " - " + L::Str(titleKey); }

void AlignItalianCampaign() {
  // The reset comes first: run after the lines below, it would undo them.
  Nation::ResetAlignment();
  Nation::AddNationsToSide({NationType::FR}, SideType::ProFrench);
  Nation::AddNationsToSide({NationType::AU}, SideType::AntiFrench);
  for (NationType type : {NationType::Ba, NationType::It, NationType::Rc})
    if (auto nation = GD::GetNation(type)) nation->EnterWarOnSide(SideType::AntiFrench, false);
}

bool HasNickName(const LandForce& force, std::string_view nickName) {
  // An unnamed force matches nothing, not even an empty nickName.
  return force.nickName && *force.nickName == nickName;
}

}  // namespace tutorial_support
