// The campaign of 1806-1807: the two orders of battle and the alignment of October 1806.
#include <vector>

#include "map/HexGrid.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/NapoleonApogee.h"
#include "state/GD.h"
#include "state/Nation.h"

namespace {

using L_ = LeaderName;
using U = LandUnitType;
constexpr NationType FR = NationType::FR;
constexpr NationType PR = NationType::PR;
constexpr NationType Sa = NationType::Sa;

}  // namespace

// Each side is placed by a separate call, and any other side value places nothing.
void NapoleonApogee::SetUp(SideType side) {
  if (side == SideType::AntiFrench)
    AntiFrenchSetUp();
  else if (side == SideType::ProFrench)
    ProFrenchSetUp();
}

// The scripts find some of these stacks by their leaders: Lambda_FR_B at Boulogne and Lambda_Ho at
// Amsterdam are the two corps that AssingForcesToStralsund sends to Cologne and then to the
// Baltic. Moving either leader to another row changes which troops march.
void NapoleonApogee::ProFrenchSetUp() {
  later_war::PlaceRows({
      {"Mainz", -1, {L_::Napoleon, {2, FR, U::I}, {2, FR, U::GI}}, {}},
      {"Stuttgart", -1, {L_::Davout, {5, FR, U::I}, {1, FR, U::C}}, {}},
      {"Wurzburg", -1, {L_::Lannes, {3, FR, U::I}, L_::Murat, {4, FR, U::C}, {2, NationType::Wu, U::I}}, {}},
      {"Ratisbon", -1, {L_::Soult, {5, FR, U::I}, {1, FR, U::C}}, {}},
      {"Ulm", -1, {L_::Ney, {4, FR, U::I}, {1, NationType::Ba, U::I}}, {}},
      {"Ansbach", -1, {L_::Bernadotte, {4, FR, U::I}, {1, FR, U::C}}, {}},
      {"Florence", -1, {L_::Massena, {2, FR, U::I}, {1, FR, U::C}, {5, NationType::Na, U::I}}, {}},
      {"Milan", -1, {L_::Eugene, {3, FR, U::I}, {4, NationType::It, U::I}, {1, NationType::It, U::C}}, {}},
      {"Trieste", -1, {L_::Marmont, {2, NationType::It, U::I}}, {}},
      {"Frankfurt", -1, {L_::Lambda_FR_A, {4, FR, U::I}, {1, NationType::Rc, U::I}}, {}},
      {"Boulogne", -1, {L_::Lambda_FR_B, {5, FR, U::I}}, {}},
      {"Amsterdam", -1, {L_::Lambda_Ho, {3, NationType::Ho, U::I}, {1, NationType::Ho, U::C}}, {}},
      {"Munich", -1, {{2, NationType::Ba, U::I}, {1, NationType::Ba, U::C}}, {}},
      {"Baden", -1, {{1, NationType::Rc, U::I}}, {}},
      {"Cologne", -1, {{1, NationType::Rc, U::I}}, {}},
  });
}

// The first-turn scripts depend on these places. PrussianOpening looks for forces at Posen and
// Berlin, and AIWithdrawal tests for Leipzig, Weimar and hex 3128, so a stack moved here needs the
// same change there. The row for 3128 is placed by hex number, while the rows naming a city carry
// -1 instead. It also holds all the Saxons of the set-up, next to Prussians, which is why the
// withdrawal has to split that force.
void NapoleonApogee::AntiFrenchSetUp() {
  later_war::PlaceRows({
      {"Leipzig", -1, {L_::Brunswick, {10, PR, U::I}, {3, PR, U::C}}, {}},
      {"", 3128, {L_::Hohenlohe, {4, PR, U::I}, {1, PR, U::C}, {2, Sa, U::I}, L_::Lambda_Sa, {1, Sa, U::C}}, {}},
      {"Weimar", -1, {L_::Ruchel, {4, PR, U::I}, {1, PR, U::C}}, {}},
      {"Berlin", -1, {L_::Lambda_PR_A, {4, PR, U::I}, {1, PR, U::C}}, {}},
      {"Posen", -1, {L_::Lambda_PR_B, {4, PR, U::I}, {1, PR, U::C}}, {}},
      {"Breslau", -1, {{1, PR, U::I}}, {}},
      {"Stettin", -1, {{1, PR, U::I}}, {}},
      {"Danzig", -1, {{1, PR, U::I}}, {}},
      {"Thorn", -1, {{1, PR, U::I}}, {}},
      {"Warsaw", -1, {{1, PR, U::I}}, {}},
      {"Königsberg", -1, {{1, PR, U::I}}, {}},
      {"Brunswick", -1, {{1, NationType::Br, U::I}}, {}},
      {"Cassel", -1, {{1, NationType::He, U::I}}, {}},
      {"Stralsund", -1, {{2, NationType::Sw, U::I}}, {}},
      {"Lubeck", -1, {{1, NationType::Sw, U::I}}, {}},
  });
}

// The reset comes first, as it would otherwise undo the sides assigned below. Austria starts
// neutral and its fate is left to the alliance events.
void NapoleonApogee::InitAlignment() {
  Nation::ResetAlignment();
  Nation::AddNationsToSide({FR}, SideType::ProFrench);
  Nation::AddNationsToSide({PR, NationType::RU}, SideType::AntiFrench);
  Nation::AddNationsToSide({NationType::AU}, SideType::Neutral);
  for (NationType type : {NationType::Ba, NationType::Wu, NationType::Rc, NationType::It, NationType::Sz,
                          NationType::Ho, NationType::Na, NationType::Po})
    if (auto nation = GD::GetNation(type)) nation->EnterWarOnSide(SideType::ProFrench, false);
  // Saxony starts with the allies; AfterAllianceCheck brings it over to the French side when
  // Dresden falls.
  for (NationType type : {NationType::Sw, NationType::He, NationType::Br, Sa, NationType::We})
    if (auto nation = GD::GetNation(type)) nation->EnterWarOnSide(SideType::AntiFrench, false);
  // Hanover starts dissolved, its cities in French hands.
  if (auto hanover = GD::GetNation(NationType::Ha)) hanover->Unform(NationType::Undefined);
  // City control is set after the nations have their sides. Lubeck is given to the allies, which
  // makes it the first port that AssingForcesToStralsund picks after the opening turn, for as long
  // as they hold it. Without a map this step is skipped and the alignment still stands.
  if (auto grid = GD::map()) {
    for (const char* city : {"Hamburg", "Bremen", "Hanover"}) grid->GetControl(city, SideType::ProFrench);
    grid->GetControl("Lubeck", SideType::AntiFrench);
  }
}
