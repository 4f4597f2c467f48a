// What the twelve tutorials share: their titles, the alignment of the Italian positions, forces
// known by nickname.
#pragma once

#include <string>
#include <string_view>

class LandForce;

namespace tutorial_support {

// "Tutorial - <title>", both parts localised.
std::string DisplayTitle(std::string_view titleKey);
// France against Austria, with Bavaria, Italy and the Roman states beside Austria.
void AlignItalianCampaign();
bool HasNickName(const LandForce& force, std::string_view nickName);

}  // namespace tutorial_support
