// The force registry: land and naval forces in play by number, their numbering, and the index of
// land forces by hex.
#include <algorithm>

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "forces/LandForceXML.h"
#include "forces/NavalForce.h"
#include "game/GameData.h"
#include "infra/LogUtil.h"
#include "state/GD.h"
#include "units/Leader.h"
#include "units/NavalUnit.h"

namespace {
// Finds the lowest unused number from 1 up, so the numbers of removed forces are given out again.
// Keys {1, 2, 4} give 3, {1, 2, 3} run through the loop and give 4, and an empty table gives 1. A
// key counts as taken even when its force is empty or null.
template <class Table>
int FirstFreeNumber(const Table& table) {
  int top = 1;
  for (const auto& [number, force] : table) top = std::max(top, number);
  for (int candidate = 1; candidate <= top; ++candidate)
    if (!table.contains(candidate)) return candidate;
  return top + 1;
}

// Keeps the table's own order and leaves out null entries and forces without units, though their
// numbers are still taken for FirstFreeNumber.
template <class Table>
std::vector<int> NonEmptyNumbers(const Table& table) {
  std::vector<int> numbers;
  for (const auto& [number, force] : table)
    if (force && force->Count() > 0) numbers.push_back(number);
  return numbers;
}

// Returns the first match in table order, so of two forces with the same nickname only the earlier
// one is found. Forces without units are passed over.
template <class Table, class Name>
auto FindByNickName(const Table& table, const Name& nickName) {
  for (const auto& [number, force] : table)
    if (force && force->Count() > 0 && force->nickName == nickName) return force;
  // The table's value type is a shared pointer, so this is a null pointer of the right force type.
  return typename Table::mapped_type();
}
}  // namespace

std::vector<int> GameData::GetForceNumbers() const { return NonEmptyNumbers(_Forces); }

std::string GameData::GetLandForcesXML() const {
  std::string text;
  AppendLandForcesXML(text);
  return text;
}

// Appends to the caller's text instead of returning a new string. The enclosing element is written
// even when no force has units.
void GameData::AppendLandForcesXML(std::string& text) const {
  text += "<LandForces>\n";
  for (const auto& [number, force] : _Forces)
    if (force && force->Count() > 0) land_force_xml::AppendXML(*force, text);
  text += "</LandForces>\n";
}

// Null when the number is unknown. Unlike the search by nickname, this can return a registered
// force that has no units left.
std::shared_ptr<LandForce> GameData::GetForce(int number) const {
  auto found = _Forces.find(number);
  return found == _Forces.end() ? nullptr : found->second;
}

std::shared_ptr<LandForce> GameData::GetForce(const std::optional<std::string>& nickName) const {
  return FindByNickName(_Forces, nickName);
}

// Replaces the previous picture with clones filed under the numbers the forces have now. Later
// changes to the registry do not reach the picture: a force added afterwards has no clone, and a
// removed one keeps its clone until the next picture.
void GameData::TakePictureOfForces() {
  _ClonedForcesPicture.clear();
  for (const auto& [number, force] : _Forces)
    if (force) _ClonedForcesPicture.insert({number, force->Clone()});
}

std::shared_ptr<LandForce> GameData::GetClonedForce(int number) const {
  auto found = _ClonedForcesPicture.find(number);
  return found == _ClonedForcesPicture.end() ? nullptr : found->second;
}

// Registers the force under the number it already carries, so the number and the hex must be set
// before the call. On a clash the force already registered wins and the new one stays out of the
// table and the index.
void GameData::AddForce(const std::shared_ptr<LandForce>& force) {
  if (!force) return;
  // A copy of the list, because RemoveLandUnit below changes the force while the loop runs.
  std::vector<std::shared_ptr<Leader>> leaders = force->Leaders();
  for (auto leader = leaders.rbegin(); leader != leaders.rend(); ++leader) {
    bool inPlay = false;
    // A leader may stand in one force only: if another force with units already has his name, he
    // is dropped from this one. The test against the force itself keeps a registered force that is
    // added again from losing its own leaders.
    for (const auto& [number, other] : _Forces)
      if (other && other != force && other->Count() > 0 && other->HasLeader((*leader)->leaderName)) inPlay = true;
    if (inPlay) force->RemoveLandUnit(*leader);
  }
  auto existing = _Forces.find(force->number);
  if (existing != _Forces.end() && existing->second != force) {
    LogUtil::LogMessage("AddForce: number " + std::to_string(force->number) +
                            " is already in use; the force registered under it is kept",
                        engine::LogType::Error);
    return;
  }
  // Adding the same force twice changes nothing; a second pass would list it twice in its hex.
  if (existing != _Forces.end()) return;
  // A stale index is rebuilt before the insertion. Rebuilt after it, the index would already hold
  // the new force, and the steps below would file and count it again.
  if (_IndexedForces != _Forces.size()) RebuildForceIndex();
  _Forces.insert({force->number, force});
  // The rank must exist before IndexForce, which sorts by it. A new force gets the highest rank
  // and so goes last in its hex.
  _ForceRanks[force.get()] = _NextForceRank++;
  IndexForce(force, force->hexNumber());
  ++_IndexedForces;
}

// Takes the force out only if it is the very one registered under its number; a different force
// with the same number stays. The force is marked as a dummy in either case.
void GameData::RemoveForce(const std::shared_ptr<LandForce>& force) {
  if (!force) return;
  auto registered = _Forces.find(force->number);
  if (registered != _Forces.end() && registered->second == force) {
    if (_IndexedForces != _Forces.size()) RebuildForceIndex();
    // Taken out of its hex list while the registry still holds it. The rank goes too, since it is
    // keyed by address and a later force could be allocated at the same one.
    UnindexForce(force.get(), force->hexNumber());
    _ForceRanks.erase(force.get());
    _Forces.erase(registered);
    --_IndexedForces;
  }
  force->isDummy = true;
}

// Walks a separate group and not _Forces, because RemoveForce erases from that table and would
// invalidate an iterator over it.
void GameData::RemoveAllForcesAndTheirUnits() {
  LandForceGroup forces = GetForces(false);
  for (int i = forces.Count() - 1; i >= 0; --i) {
    forces[i]->RemoveAllUnitsFromTheGame();
    RemoveForce(forces[i]);
  }
}

int GameData::DetermineFirstFreeForceNumber() const { return FirstFreeNumber(_Forces); }

// The force must not be registered yet: it would get a second number while its old entry stayed in
// the table. Null is handed back unchanged.
std::shared_ptr<LandForce> GameData::SetNewForceInPlay(const std::shared_ptr<LandForce>& force) {
  if (!force) return force;
  force->number = DetermineFirstFreeForceNumber();
  AddForce(force);
  return force;
}

std::shared_ptr<LandForce> GameData::SetNewForceInPlayInHex(const std::shared_ptr<LandForce>& force, int hexNumber) {
  if (!force) return force;
  force->number = DetermineFirstFreeForceNumber();
  // The hex is set before AddForce, so that the force is indexed where it will stand.
  force->SetHexNumber(hexNumber);
  AddForce(force);
  return force;
}

void GameData::RemoveForceFromPlay(const std::shared_ptr<LandForce>& force) {
  if (force) RemoveForce(force);
}

// The loop walks the index's own list, so nothing called inside it may add, move or remove a
// force.
LandForceGroup GameData::LocatedForcesFromSideAtHexNumber(SideType side, int hexNumber) {
  LandForceGroup located;
  // A force is seen where its visible hex is; today that is always its own hex, so the index serves.
  for (const auto& force : RegisteredForcesAtHex(hexNumber))
    if (force->Count() > 0 && force->side() == side && force->VisibleHexNumberForSide(side) == hexNumber)
      located.Add(force);
  return located;
}

NavalForceGroup GameData::GetNavalForces(bool keepEmptyForces) const {
  NavalForceGroup group;
  for (const auto& [number, force] : _NavalForces)
    if (force && (keepEmptyForces || force->Count() > 0)) group.Add(force);
  return group;
}

std::vector<int> GameData::GetNavalForceNumbers() const { return NonEmptyNumbers(_NavalForces); }

std::shared_ptr<NavalForce> GameData::GetNavalForce(int number) const {
  auto found = _NavalForces.find(number);
  return found == _NavalForces.end() ? nullptr : found->second;
}

std::shared_ptr<NavalForce> GameData::GetNavalForce(const std::optional<std::string>& nickName) const {
  return FindByNickName(_NavalForces, nickName);
}

// Follows the clash rule of AddForce, but without a leader check or a hex index to keep up.
void GameData::AddNavalForce(const std::shared_ptr<NavalForce>& force) {
  if (!force) return;
  auto existing = _NavalForces.find(force->number);
  if (existing != _NavalForces.end() && existing->second != force) {
    LogUtil::LogMessage("AddNavalForce: number " + std::to_string(force->number) +
                            " is already in use; the fleet registered under it is kept",
                        engine::LogType::Error);
    return;
  }
  if (existing == _NavalForces.end()) _NavalForces.insert({force->number, force});
}

void GameData::RemoveNavalForce(const std::shared_ptr<NavalForce>& force) {
  if (!force) return;
  auto registered = _NavalForces.find(force->number);
  if (registered != _NavalForces.end() && registered->second == force) _NavalForces.erase(registered);
  force->isDummy = true;
}

int GameData::DetermineFirstFreeNavalForceNumber() const { return FirstFreeNumber(_NavalForces); }

std::shared_ptr<NavalForce> GameData::SetNewNavalForceInPlay(const std::shared_ptr<NavalForce>& force) {
  if (!force) return force;
  force->number = DetermineFirstFreeNavalForceNumber();
  AddNavalForce(force);
  // Ships of a fleet put in play count as built, whatever their status was before.
  for (const auto& unit : force->GetNavalUnits())
    if (unit) unit->buildStatus = NavalUnitBuildStatus::Completed;
  return force;
}

std::shared_ptr<NavalForce> GameData::SetNewNavalForceInPlayInHex(const std::shared_ptr<NavalForce>& force,
                                                                  int hexNumber) {
  // Fleets have no hex index, so the place can be set after registration, unlike for land forces.
  SetNewNavalForceInPlay(force);
  if (force) force->SetHexNumber(hexNumber);
  return force;
}

std::shared_ptr<NavalForce> GameData::SetNewNavalForceInPlayAtSea(const std::shared_ptr<NavalForce>& force,
                                                                  SeaAreaName name) {
  SetNewNavalForceInPlay(force);
  if (force) force->PlaceAtSea(name);
  return force;
}

void GameData::RemoveNavalForceFromPlay(const std::shared_ptr<NavalForce>& force) {
  if (force) RemoveNavalForce(force);
}

// Returns the live list of the index, not a copy: it may change or become invalid when a force is
// added, moved or removed. Hexes from 0 up to kFlatForceHexes lie in a vector, others, such as
// negative ones, in a map. Looking up a hex creates no list.
const std::vector<std::shared_ptr<LandForce>>& GameData::RegisteredForcesAtHex(int hex) {
  static const std::vector<std::shared_ptr<LandForce>> none;
  // Staleness is judged by count alone. Code that changes _Forces directly and leaves its size the
  // same must mark the index stale itself, as OnForceHexChanged does.
  if (_IndexedForces != _Forces.size()) RebuildForceIndex();
  if (hex >= 0 && hex < kFlatForceHexes) {
    const std::size_t at = std::size_t(hex);
    return at < _ForcesByHexNumber.size() ? _ForcesByHexNumber[at] : none;
  }
  auto found = _ForcesByHex.find(hex);
  return found == _ForcesByHex.end() ? none : found->second;
}

// The position in the span is the hex number. It reaches only as far as the vector has grown, may
// contain empty lists, and leaves out the forces kept in _ForcesByHex.
std::span<const std::vector<std::shared_ptr<LandForce>>> GameData::RegisteredForcesByHexNumber() {
  if (_IndexedForces != _Forces.size()) RebuildForceIndex();
  return _ForcesByHexNumber;
}

// Creates the list if it is missing. For a flat hex 120 and a vector of 50 lists, the vector grows
// to 121, which can move the lists and invalidate references to them.
std::vector<std::shared_ptr<LandForce>>& GameData::ForcesAtHexForIndex(int hex) {
  if (hex < 0 || hex >= kFlatForceHexes) return _ForcesByHex[hex];
  const std::size_t at = std::size_t(hex);
  if (at >= _ForcesByHexNumber.size()) _ForcesByHexNumber.resize(at + 1);
  return _ForcesByHexNumber[at];
}

// Must run after the force has its new hex, since that is read from the force and only the old one
// is passed in. A force without a rank is not indexed and is ignored.
void GameData::OnForceHexChanged(const LandForce& force, int oldHex) {
  auto rank = _ForceRanks.find(&force);
  if (rank == _ForceRanks.end()) return;
  auto registered = _Forces.find(force.number);
  if (registered == _Forces.end() || registered->second.get() != &force) {
    // Registered behind the index's back, or renumbered: the next query rebuilds the index.
    _IndexedForces = std::size_t(-1);
    return;
  }
  // The index stores owning pointers and the caller gives only a reference, so the pointer comes
  // from the registry.
  std::shared_ptr<LandForce> held = registered->second;
  UnindexForce(&force, oldHex);
  IndexForce(held, force.hexNumber());
}

void GameData::RebuildForceIndex() {
  // Emptied lists keep their room, so that forces moving about allocate nothing.
  for (auto& list : _ForcesByHexNumber) list.clear();
  _ForcesByHex.clear();
  _ForceRanks.clear();
  _NextForceRank = 0;
  // Ranks rise in table order, so appending already leaves each list sorted and IndexForce's
  // search is not needed.
  for (const auto& [number, force] : _Forces) {
    if (!force) continue;
    _ForceRanks[force.get()] = _NextForceRank++;
    ForcesAtHexForIndex(force->hexNumber()).push_back(force);
  }
  // Null entries are skipped above but counted here, because the staleness test compares with the
  // full table size.
  _IndexedForces = _Forces.size();
}

// Inserts before the first force of higher rank, so a hex lists its forces by rank and not by
// arrival. With ranks 2 and 5 present, rank 3 goes between them.
void GameData::IndexForce(const std::shared_ptr<LandForce>& force, int hex) {
  auto& list = ForcesAtHexForIndex(hex);
  long long rank = _ForceRanks[force.get()];
  auto place = std::find_if(list.begin(), list.end(), [this, rank](const std::shared_ptr<LandForce>& other) {
    return _ForceRanks[other.get()] > rank;
  });
  list.insert(place, force);
}

// The hex must be the one the force is filed under, which after a move is the old one. Nothing
// happens if the force is not there.
void GameData::UnindexForce(const LandForce* force, int hex) {
  if (hex >= 0 && hex < kFlatForceHexes) {
    if (std::size_t(hex) >= _ForcesByHexNumber.size()) return;
    auto& list = _ForcesByHexNumber[std::size_t(hex)];
    list.erase(std::remove_if(list.begin(), list.end(), [force](const auto& held) { return held.get() == force; }),
               list.end());
    return;
  }
  auto found = _ForcesByHex.find(hex);
  if (found == _ForcesByHex.end()) return;
  auto& list = found->second;
  list.erase(std::remove_if(list.begin(), list.end(), [force](const auto& held) { return held.get() == force; }),
             list.end());
  // Map entries are dropped once empty, while the flat lists stay in place for reuse.
  if (list.empty()) _ForcesByHex.erase(found);
}

// These GD functions keep no state: they pass their arguments to the game data that shared()
// returns, so the rules for null, numbering and clashes are those of the GameData methods.
std::vector<int> GD::GetForceNumbers() { return shared()->GetForceNumbers(); }
std::shared_ptr<LandForce> GD::GetForce(int number) { return shared()->GetForce(number); }
std::shared_ptr<LandForce> GD::GetForce(const std::optional<std::string>& nickName) {
  return shared()->GetForce(nickName);
}
void GD::TakePictureOfForces() { shared()->TakePictureOfForces(); }
std::shared_ptr<LandForce> GD::GetClonedForce(int number) { return shared()->GetClonedForce(number); }
int GD::DetermineFirstFreeForceNumber() { return shared()->DetermineFirstFreeForceNumber(); }
std::shared_ptr<LandForce> GD::SetNewForceInPlay(const std::shared_ptr<LandForce>& force) {
  return shared()->SetNewForceInPlay(force);
}
std::shared_ptr<LandForce> GD::SetNewForceInPlayInHex(const std::shared_ptr<LandForce>& force, int hexNumber) {
  return shared()->SetNewForceInPlayInHex(force, hexNumber);
}
void GD::RemoveForceFromPlay(const std::shared_ptr<LandForce>& force) { shared()->RemoveForceFromPlay(force); }
void GD::RetireForce(const std::shared_ptr<LandForce>& force) { shared()->RetireForce(force); }
void GD::RemoveAllForcesAndTheirUnits() { shared()->RemoveAllForcesAndTheirUnits(); }
LandForceGroup GD::LocatedForcesFromSideAtHexNumber(SideType side, int hexNumber) {
  return shared()->LocatedForcesFromSideAtHexNumber(side, hexNumber);
}
NavalForceGroup GD::GetNavalForces(bool keepEmptyForces) { return shared()->GetNavalForces(keepEmptyForces); }
std::vector<int> GD::GetNavalForceNumbers() { return shared()->GetNavalForceNumbers(); }
std::shared_ptr<NavalForce> GD::GetNavalForce(int number) { return shared()->GetNavalForce(number); }
std::shared_ptr<NavalForce> GD::SetNewNavalForceInPlay(const std::shared_ptr<NavalForce>& force) {
  return shared()->SetNewNavalForceInPlay(force);
}
std::shared_ptr<NavalForce> GD::SetNewNavalForceInPlayInHex(const std::shared_ptr<NavalForce>& force, int hexNumber) {
  return shared()->SetNewNavalForceInPlayInHex(force, hexNumber);
}
std::shared_ptr<NavalForce> GD::SetNewNavalForceInPlayAtSea(const std::shared_ptr<NavalForce>& force,
                                                            SeaAreaName name) {
  return shared()->SetNewNavalForceInPlayAtSea(force, name);
}
void GD::RemoveNavalForceFromPlay(const std::shared_ptr<NavalForce>& force) {
  shared()->RemoveNavalForceFromPlay(force);
}
