// The Polish war of 1792: the alliance cities of both sides, found on the game's map by name.
#include "scenarios/early/Kosciuszko.h"

#include <string_view>

#include "infra/Constants.h"
#include "map/HexGrid.h"
#include "state/GD.h"

std::vector<int> Kosciuszko::AllianceCityHexes(SideType side) {
  using C = Constants;
  std::vector<std::string_view> names;
  if (side == SideType::ProFrench)
    names = {C::City_Riga, C::City_Smolensk, C::City_Kiev};
  else
    names = {C::City_Posen, C::City_Grodno, C::City_Minsk, C::City_BrestLitovsk, C::City_Cracow};
  auto grid = GD::map();
  std::vector<int> hexes;
  for (std::string_view name : names) hexes.push_back(grid ? grid->GetHexFromName(name) : -1);
  return hexes;
}
