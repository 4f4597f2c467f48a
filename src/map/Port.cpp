// A port's hex, found through its place name on the current map.
#include "map/Port.h"

#include "map/HexGrid.h"
#include "state/GD.h"

int Port::hexNumber() const {
  auto grid = GD::map();
  return grid ? grid->GetHexFromName(name) : -1;
}
