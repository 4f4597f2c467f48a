// The registry's land forces by hex as one table, for a search that asks of many hexes in a row.
#pragma once

#include <memory>
#include <span>
#include <vector>

class LandForce;

namespace forces_by_hex {

using List = std::vector<std::shared_ptr<LandForce>>;

// GD::RegisteredForcesAtHex's lists by hex number, with the index brought up to date: below the
// table's size a hex's list is the one RegisteredForcesAtHex gives, and a hex at or past its end
// has to be asked of RegisteredForcesAtHex. Valid until a force is registered, removed or moved.
std::span<const List> Table();

}  // namespace forces_by_hex
