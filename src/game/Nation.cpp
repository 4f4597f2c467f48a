// The nation model: construction, colours, territory lists and the registry look-ups.
#include "state/Nation.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <vector>

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "game/GameData.h"
#include "infra/AssetManager.h"
#include "infra/Colors.h"
#include "infra/ListExtensions.h"
#include "infra/LocalizeManager.h"
#include "infra/NSRange.h"
#include "infra/PathData.h"
#include "map/HexGrid.h"
#include "map/Territory.h"
#include "state/GD.h"
#include "state/Side.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

// Answers questions about one nation, such as its text, colours, territory and cities, and about
// the whole registry, such as the majors in play, satellites and minor groups. Territory queries
// read the member hexes, filled on first need, while city queries mostly ask the map grid who owns
// a hex. A minor takes its colour from its patron, and satellites and majors are then matched by
// comparing colours. The satellite colour, the territory sets and the list of majors are cached,
// and version counters tell when they are stale. Changes to hexes must therefore go through
// AddTerritory and RemoveTerritory, which move the ownership version.
std::string Nation::DisplayName() const { return L::Str("Nation_" + EnumName(_nationType)); }

std::string Nation::DisplayedAlignment() const {
  switch (side) {
    case SideType::ProFrench:
      return L::Str("Alignment_ProFrench");
    case SideType::AntiFrench:
      return L::Str("Alignment_AntiFrench");
    case SideType::Neutral:
      return L::Str("Alignment_Neutral");
    case SideType::Unformed:
      return L::Str("Alignment_Unformed");
    default:
      return L::Str("Alignment_NotInPlay");
  }
}

::Color Nation::DisplayedAlignmentColor() const {
  switch (side) {
    case SideType::ProFrench:
      return Colors::Blue;
    case SideType::AntiFrench:
      return Colors::Red;
    case SideType::Neutral:
      return Colors::Black;
    case SideType::Unformed:
      return Colors::Gray;
    default:
      return Colors::Green;
  }
}

// A conqueror takes precedence over the default alignment, which counts only while
// conqueringNationType is Undefined.
NationType Nation::Patron() const {
  return conqueringNationType != NationType::Undefined ? conqueringNationType : DefaultAlignedWith();
}

// The two version counters are compared first, so a moved fact or registry answers without
// touching the game. The game and scenario pointers serve only as identities here, which catches a
// newly loaded game even if both counters happen to match.
bool Nation::DerivedKeys::Current() const {
  if (facts != ModelFacts::Version() || registry != OwnershipVersion()) return false;
  // The game asked for once: the rules read these keys for every unit they look at.
  const std::shared_ptr<GameData>& current = GD::shared();
  return game == current.get() && scenario == current->scenario.get();
}

// Stamps the present state as the one a cached value was derived from. Call it after deriving the
// value: a version that moved during the work would otherwise make the fresh value look stale at
// the next check.
void Nation::DerivedKeys::Take() {
  facts = ModelFacts::Version();
  registry = OwnershipVersion();
  game = GD::shared().get();
  scenario = GD::CurrentScenario();
}

::Color Nation::CounterBackgroundColor() const {
  // A major answers from its own field without any look-up. Majors() relies on this while it
  // iterates over the registry.
  if (isMajor) return counterBackgroundColor;
  // A minor's patron follows its conqueror, its alignment and the scenario's events, all watched.
  if (satelliteColorKeys_.Current()) return satelliteColor_;
  const ::Color color = GD::GetNation(Patron())->SatelliteCounterBackgroundColor();
  // Taken after the look-up, which may have registered the patron.
  satelliteColorKeys_.Take();
  satelliteColor_ = color;
  return color;
}

::Color Nation::CounterForegroundColor() const {
  if (isMajor) return counterForegroundColor;
  return GD::GetNation(Patron())->SatelliteCounterForegroundColor();
}

::Color Nation::SatelliteCounterForegroundColor() const { return Colors::Yellow; }

::Color Nation::ZeroMoraleDuringBattleColor() const { return ::Color(0.894f, 0.584f, 0.047f, 1.0f); }

std::string Nation::Flag() const {
  // These two types have no flag, so callers must be ready for an empty name.
  if (_nationType == NationType::Undefined || _nationType == NationType::Minor) return "";
  return "Lambda_" + EnumName(_nationType);
}

std::shared_ptr<engine::Sprite> Nation::EtendardSprite() const {
  return AM::LoadResourceFromBundle<engine::Sprite>(PathData::AssetBundlePath(PathData::LandBundleName),
                                                    "Lambda_" + EnumName(_nationType), true);
}

std::string Nation::Prefix() const { return EnumName(_nationType); }

std::shared_ptr<LandUnitGroup> Nation::UnnamedLeadersPool() const { return std::make_shared<LandUnitGroup>(); }

// Collects this nation's leaders for which IsLambda() holds from the two places searched: the
// captured pool, which may be null, and the land units of the forces.
std::shared_ptr<LandUnitGroup> Nation::UsedUnnamedLeaders() const {
  auto isOurs = [this](const LandUnitPtr& unit) {
    auto leader = std::dynamic_pointer_cast<Leader>(unit);
    return leader && leader->IsLambda() && leader->nationType() == _nationType;
  };
  auto used = std::make_shared<LandUnitGroup>();
  if (auto captured = GD::shared()->capturedLandUnits) used->Add(captured->GetAll(isOurs));
  for (const auto& force : GD::GetForces(false)) used->Add(force->LandUnits->GetAll(isOurs));
  return used;
}

// Takes the pool and drops the leaders already in use. They are matched by leaderName and not by
// object, because the pool is a separate group from the units on the map. A pool unit that is not
// a leader passes through.
std::shared_ptr<LandUnitGroup> Nation::AvailableUnnamedLeaders() const {
  auto used = UsedUnnamedLeaders();
  return UnnamedLeadersPool()->GetAll([&used](const LandUnitPtr& unit) {
    auto leader = std::dynamic_pointer_cast<Leader>(unit);
    return !leader || !std::any_of(used->begin(), used->end(), [&leader](const LandUnitPtr& other) {
      // The static cast relies on UsedUnnamedLeaders having let only leaders through its filter.
      return std::static_pointer_cast<Leader>(other)->leaderName == leader->leaderName;
    });
  });
}

std::vector<int> Nation::ProductionCityHexes(ProductionCityType type) {
  std::vector<int> cities;
  auto grid = GD::map();
  // An unformed nation has no production cities, even if the map lists it as an owner.
  if (IsUnformed() || !grid) return cities;
  for (int hex : grid->CityHexes()) {
    if (grid->GetProductionCity(hex) != type) continue;
    // Ownership is tested by object identity, so this must be the very instance the grid returns.
    // MajorCities and CapitalCities compare the nation type instead.
    if (auto owner = grid->OwningNation(hex); owner.get() == this) cities.push_back(hex);
  }
  return cities;
}

// Joins the three city types in the fixed order Production, Landwehr, Naval. A hex found under two
// types is kept once, at its first place.
std::vector<int> Nation::ProductionCityHexes() {
  std::vector<int> cities;
  for (ProductionCityType type :
       {ProductionCityType::Production, ProductionCityType::Landwehr, ProductionCityType::Naval})
    for (int hex : ProductionCityHexes(type))
      if (std::find(cities.begin(), cities.end(), hex) == cities.end()) cities.push_back(hex);
  return cities;
}

// An empty list means "not built yet", so a nation whose list is or becomes empty runs
// ResetTerritory again on the next call. The result is a copy, which lets callers loop over it
// while hexes changes.
std::vector<int> Nation::Territory() {
  if (hexes.empty()) ResetTerritory();
  return hexes;
}

namespace {

// A nation's territory as a set of hex numbers, for the look-ups asked again and again of the same
// territories (the city rule of every supply trace asks one per city): made again once the
// nation's hexes are not the ones it was made from, which their buffer, their count and the
// version that moves on every change of a territory or of the registry tell.
struct TerritorySet {
  // The nation and data pointers are only compared to recognise the source of the set; they are
  // never read through.
  const Nation* nation = nullptr;
  const int* data = nullptr;
  std::size_t size = 0;
  std::uint64_t version = 0;
  // The lowest hex of the territory, which bit 0 stands for; bit n stands for hex least + n.
  int least = 0;
  std::vector<std::uint64_t> bits;

  // With least 100, hex 170 has offset 70 and is looked up in word 1, bit 6. Hexes below least or
  // past the last word are not held, and an empty bits vector holds nothing.
  bool Holds(int hex) const {
    const long offset = long(hex) - long(least);
    if (offset < 0 || std::size_t(offset) >= 64 * bits.size()) return false;
    return ((bits[std::size_t(offset) / 64] >> (std::size_t(offset) % 64)) & 1u) != 0;
  }
};

// Picks the nation's own slot, else one with an outdated version, else a new one, and refills it
// if it no longer matches. The reference points into a static vector that a later call may grow or
// refill, so use it at once and don't keep it.
const TerritorySet& TerritorySetOf(const Nation& nation, const std::vector<int>& hexes) {
  // A game holds a few dozen nations. A set made under an older version is made again before it
  // answers, so another nation takes its place: a run of many games keeps as many sets as one.
  static std::vector<TerritorySet> sets;
  TerritorySet* set = nullptr;
  for (TerritorySet& kept : sets)
    if (kept.nation == &nation) set = &kept;
  for (std::size_t at = 0; !set && at < sets.size(); ++at)
    if (sets[at].version != Nation::OwnershipVersion()) set = &sets[at];
  if (!set) set = &sets.emplace_back();
  // All of these must match: the buffer and count reveal a replaced or resized list, and the
  // version reveals a change that left both as they were.
  if (set->nation == &nation && set->data == hexes.data() && set->size == hexes.size() &&
      set->version == Nation::OwnershipVersion())
    return *set;
  set->nation = &nation;
  set->data = hexes.data();
  set->size = hexes.size();
  set->version = Nation::OwnershipVersion();
  set->bits.clear();
  // The bits are already cleared, so the set holds nothing. Going on would dereference the end
  // iterators that minmax_element returns for an empty range.
  if (hexes.empty()) return *set;
  const auto [low, high] = std::minmax_element(hexes.begin(), hexes.end());
  set->least = *low;
  // Gives span / 64 + 1 words, so the highest hex always has a bit. Hexes 100 to 163 span 63 and
  // need one word; 100 to 164 span 64 and need two.
  set->bits.assign((std::size_t(long(*high) - long(*low)) + 64) / 64, 0);
  for (int hex : hexes) {
    const std::size_t offset = std::size_t(long(hex) - long(*low));
    set->bits[offset / 64] |= std::uint64_t(1) << (offset % 64);
  }
  return *set;
}

}  // namespace

// Builds the territory if needed, then scans up to 32 hexes directly; from 33 on it asks the
// cached bit set. Both ways give the same answer.
bool Nation::TerritoryContains(int hex) {
  if (hexes.empty()) ResetTerritory();
  // A short territory is searched as fast as a set is looked up.
  constexpr std::size_t kScanned = 32;
  if (hexes.size() <= kScanned) return ContainsHex(hex);
  return TerritorySetOf(*this, hexes).Holds(hex);
}

std::vector<int> Nation::CityHexes() {
  std::vector<int> cities;
  auto grid = GD::map();
  if (!grid) return cities;
  for (int hex : Territory())
    if (grid->HasCity(hex)) cities.push_back(hex);
  return cities;
}

// Without a map no hex can be recognised as a city, so the whole territory is returned, whereas
// CityHexes returns nothing.
std::vector<int> Nation::NonCityHexes() {
  std::vector<int> others;
  auto grid = GD::map();
  for (int hex : Territory())
    if (!grid || !grid->HasCity(hex)) others.push_back(hex);
  return others;
}

std::vector<int> Nation::PortHexes() {
  std::vector<int> ports;
  auto grid = GD::map();
  if (!grid) return ports;
  for (int hex : Territory())
    if (grid->HexHasTerrain(hex, TerrainType::Port)) ports.push_back(hex);
  return ports;
}

// Capitals count as major cities too. The hexes come from the grid's ownership and not from the
// member hexes.
std::vector<int> Nation::MajorCities() const {
  std::vector<int> cities;
  auto grid = GD::map();
  if (!grid) return cities;
  for (int hex : grid->CityHexes()) {
    if (!grid->HexHasTerrain(hex, TerrainType::MajorCity) && !grid->HexHasTerrain(hex, TerrainType::Capital)) continue;
    if (auto owner = grid->OwningNation(hex); owner && owner->nationType() == _nationType) cities.push_back(hex);
  }
  return cities;
}

std::vector<int> Nation::CapitalCities() const {
  std::vector<int> cities;
  auto grid = GD::map();
  if (!grid) return cities;
  for (int hex : grid->CityHexes()) {
    if (!grid->HexHasTerrain(hex, TerrainType::Capital)) continue;
    if (auto owner = grid->OwningNation(hex); owner && owner->nationType() == _nationType) cities.push_back(hex);
  }
  return cities;
}

// Production cities come first, then the capitals that are not already among them.
std::vector<int> Nation::CapitulationCityHexes() {
  std::vector<int> cities = ProductionCityHexes();
  for (int hex : CapitalCities())
    if (std::find(cities.begin(), cities.end(), hex) == cities.end()) cities.push_back(hex);
  return cities;
}

// Lists the capitals and production cities that the nation's own side controls. The two parts are
// shuffled separately and then joined, so the order is random within each part but the capitals
// stay ahead. A capital that is also a production city appears in both parts.
std::vector<int> Nation::ExpForceCityHexes() {
  std::vector<int> capitals;
  std::vector<int> production;
  if (auto grid = GD::map()) {
    for (int hex : CapitalCities())
      if (grid->ControllingSide(hex) == side) capitals.push_back(hex);
    for (int hex : ProductionCityHexes())
      if (grid->ControllingSide(hex) == side) production.push_back(hex);
  }
  ListExtensions::Shuffle(capitals);
  ListExtensions::Shuffle(production);
  capitals.insert(capitals.end(), production.begin(), production.end());
  return capitals;
}

void Nation::TakeControlOverTerritory(SideType newOwner) {
  auto grid = GD::map();
  if (!grid) return;
  // Territory() returns a copy, so the loop is unaffected if hexes changes during the calls.
  for (int hex : Territory()) grid->GetControlWithoutEnemy(hex, newOwner);
}

// Works on the hexes of the given territory alone; this nation's own list is neither read nor
// built.
void Nation::TakeControlOverTerritory(const ::Territory& territory, SideType newOwner) {
  auto grid = GD::map();
  if (!grid) return;
  for (int hex : territory.Hexes()) grid->GetControlWithoutEnemy(hex, newOwner);
}

bool Nation::ContainsHex(int hex) const { return std::find(hexes.begin(), hexes.end(), hex) != hexes.end(); }

void Nation::AddTerritory(const std::vector<int>& hexNumbers) {
  for (int hex : hexNumbers) AddTerritory(hex);
}

void Nation::AddTerritory(int hexNumber) {
  // A hex already present leaves the version alone, so caches that depend on it stay valid.
  if (ContainsHex(hexNumber)) return;
  hexes.push_back(hexNumber);
  BumpOwnershipVersion();
}

void Nation::AddTerritory(const NSRange& range) {
  // The range is half open: location 5 with length 3 adds 5, 6 and 7. A length of zero or less
  // adds nothing.
  for (int i = 0; i < range.length; ++i) AddTerritory(range.location + i);
}

void Nation::RemoveTerritory(const std::vector<int>& hexNumbers) {
  for (int hex : hexNumbers) RemoveTerritory(hex);
}

void Nation::RemoveTerritory(int hexNumber) {
  // The version moves only if a hex was really removed; removing an absent hex keeps the caches.
  if (std::erase(hexes, hexNumber) > 0) BumpOwnershipVersion();
}

void Nation::RemoveTerritory(const NSRange& range) {
  for (int i = 0; i < range.length; ++i) RemoveTerritory(range.location + i);
}

// True if forces of the opposite side standing in the territory have combat steps in total. A
// force without steps does not make an invasion.
bool Nation::HasBeenInvaded() {
  SideType invader = ::Side::Opposite(side);
  // Only a nation at war on one side has an enemy side.
  if (invader != SideType::ProFrench && invader != SideType::AntiFrench) return false;
  std::vector<int> territory = Territory();
  int steps = 0;
  for (const auto& force : GD::GetForces(false)) {
    if (force->side() != invader) continue;
    if (std::find(territory.begin(), territory.end(), force->hexNumber()) == territory.end()) continue;
    steps += force->CombatSteps(false);
  }
  return steps > 0;
}

// Looks for the hex in the territories of the nations in play with this colour, without joining
// them into one list as HomeTerritoryByColor does.
bool Nation::HomeTerritoryByColorContains(const ::Color& color, int hex) {
  bool contains = false;
  // By position: building a territory may register a nation, which the registry appends. The
  // registry keeps every nation it lists alive, wherever the entry moves.
  const auto& registry = GD::shared()->RegisteredNations();
  std::size_t count = registry.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The iterator is formed anew on each pass because an append may move the registry's storage.
    // The raw pointer stays good, as the nation itself does not move.
    Nation* const nation = (registry.begin() + std::ptrdiff_t(i))->second.get();
    if (!nation->IsInPlay() || nation->IsUnformed()) continue;
    // Every territory of the colour is asked, as the list builds each of them.
    if (SameColor(nation->CounterBackgroundColor(), color) && nation->TerritoryContains(hex)) contains = true;
    // Only the colour and the territory may have registered a nation.
    count = registry.size();
  }
  return contains;
}

// Territories are appended nation by nation without a duplicate check, so a hex held by two
// nations of the colour is listed twice.
std::vector<int> Nation::HomeTerritoryByColor(const ::Color& color) {
  std::vector<int> result;
  for (const auto& nation : AllNations()) {
    if (!nation->IsInPlay() || nation->IsUnformed()) continue;
    if (!SameColor(nation->CounterBackgroundColor(), color)) continue;
    for (int hex : nation->Territory()) result.push_back(hex);
  }
  return result;
}

std::vector<std::shared_ptr<Nation>> Nation::AllNations() { return GD::AllNations(); }

std::vector<std::shared_ptr<Nation>> Nation::AllNations(const std::function<bool(const Nation&)>& predicate) {
  std::vector<std::shared_ptr<Nation>> all = AllNations();
  std::vector<std::shared_ptr<Nation>> result;
  // Walks backwards, so the matches come in the reverse order of AllNations(). The functions built
  // on this one inherit that order.
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (predicate(**it)) result.push_back(*it);
  return result;
}

std::vector<NationType> Nation::AllNationsType(const std::function<bool(const Nation&)>& predicate) {
  std::vector<NationType> types;
  for (const auto& nation : AllNations(predicate)) types.push_back(nation->nationType());
  return types;
}

std::vector<std::shared_ptr<Nation>> Nation::AllNationsInPlay() {
  return AllNations([](const Nation& n) { return n.side != SideType::NotInPlay; });
}

namespace {

// The major nations in play in reverse registry order with their colours: the supply check and the
// battle estimates ask them per unit. Rebuilt when a watched fact or the registry moves.
struct MajorsInPlay {
  Nation::DerivedKeys keys;
  // Runs parallel to colors: nations[i] has the colour colors[i]. Both must keep the same order.
  std::vector<std::shared_ptr<Nation>> nations;
  std::vector<::Color> colors;
  // The colour lists handed out before the last changes: a caller may still walk one while its
  // loop builds a nation (an owner found by a scan), so a list is retired instead of rewritten.
  std::deque<std::vector<::Color>> retired;
  // Where a rebuild gathers the colours before comparing them; its room is kept.
  std::vector<::Color> gathered;
  // The last colour asked for its major nation, and the answer: the rules ask it of every force
  // they look at, mostly of the colour asked just before. An equal colour is the same question.
  bool lastKnown = false;
  ::Color lastColor;
  NationType lastNation = NationType::Undefined;
};

// Returns the shared cache, rebuilding it first if its keys are no longer current. The nations
// list can be cleared in place because it is only handed out as a copy, but the colours are handed
// out by reference and need the retiring below.
MajorsInPlay& Majors() {
  static MajorsInPlay majors;
  if (majors.keys.Current()) return majors;
  majors.nations.clear();
  std::vector<::Color>& colors = majors.gathered;
  colors.clear();
  const auto& registry = GD::shared()->RegisteredNations();
  for (auto it = registry.rbegin(); it != registry.rend(); ++it) {
    const auto& nation = it->second;
    if (!nation->isMajor || nation->side == SideType::NotInPlay) continue;
    majors.nations.push_back(nation);
    colors.push_back(nation->CounterBackgroundColor());
  }
  // If the colours come out the same, the old list stays where it is and nothing is retired.
  if (colors != majors.colors) {
    constexpr std::size_t kRetiredKept = 64;
    // Moving the vector hands over its buffer, so a loop already running over it keeps valid
    // iterators. The list is destroyed once 64 further changes have pushed it out of the queue.
    majors.retired.push_back(std::move(majors.colors));
    if (majors.retired.size() > kRetiredKept) majors.retired.pop_front();
    majors.colors = colors;
  }
  majors.keys.Take();
  // The remembered answer came from the old list and may now name a nation that left play or
  // changed colour.
  majors.lastKnown = false;
  return majors;
}

}  // namespace

std::vector<std::shared_ptr<Nation>> Nation::MajorNationsInPlay() { return Majors().nations; }

std::vector<NationType> Nation::MajorNationsTypesInPlay() {
  return AllNationsType([](const Nation& n) { return n.isMajor && n.side != SideType::NotInPlay; });
}

std::vector<NationType> Nation::MajorNationsTypesInPlay(SideType side) {
  return AllNationsType([side](const Nation& n) { return n.isMajor && n.side == side; });
}

std::vector<NationType> Nation::ActionMajorNationsTypes() {
  return AllNationsType(
      [](const Nation& n) { return n.isMajor && n.side != SideType::NotInPlay && n.side != SideType::Neutral; });
}

// Asking for NotInPlay or Neutral gives an empty list, since both are excluded before the side is
// compared.
std::vector<NationType> Nation::ActionMajorNationsTypes(SideType side) {
  return AllNationsType([side](const Nation& n) {
    return n.isMajor && n.side != SideType::NotInPlay && n.side != SideType::Neutral && n.side == side;
  });
}

// Returns a reference into the cache. A loop that has started goes on over the old buffer after a
// rebuild, while the next call sees the new list.
const std::vector<::Color>& Nation::NationsColors() { return Majors().colors; }

// A satellite is a minor on the major's side with the major's colour, and a minor's colour comes
// from its Patron(). A type that is not a major has no satellites.
std::vector<std::shared_ptr<Nation>> Nation::Satellites(NationType majorNationType) {
  std::vector<std::shared_ptr<Nation>> result;
  auto major = GD::GetNation(majorNationType);
  if (!major->isMajor) return result;
  ::Color majorColor = major->CounterBackgroundColor();
  for (const auto& nation : AllNations())
    if (!nation->isMajor && nation->side == major->side && SameColor(nation->CounterBackgroundColor(), majorColor))
      result.push_back(nation);
  return result;
}

bool Nation::IsSatelliteOf(NationType majorNationType) const {
  for (const auto& satellite : Satellites(majorNationType))
    if (satellite.get() == this) return true;
  return false;
}

NationType Nation::MajorNationTypeFromColor(const ::Color& color) {
  MajorsInPlay& majors = Majors();
  // The shortcut needs exact equality, while the scan below accepts nearly equal colours. A
  // slightly different colour therefore costs a scan but cannot get a wrong remembered answer.
  if (majors.lastKnown && majors.lastColor == color) return majors.lastNation;
  NationType found = NationType::Undefined;
  // The first match wins; as the list is in reverse registry order, that is the major registered
  // last among those sharing the colour.
  for (std::size_t i = 0; i < majors.colors.size(); ++i)
    if (SameColor(majors.colors[i], color)) {
      found = majors.nations[i]->nationType();
      break;
    }
  // Undefined is remembered as well, so asking again for a colour without a major needs no scan.
  majors.lastKnown = true;
  majors.lastColor = color;
  majors.lastNation = found;
  return found;
}

// Goes by colour: a minor leads to the major in play whose colour it carries, and the result is
// Undefined if no such major is in play.
NationType Nation::MajorNationType(NationType type) {
  if (type == NationType::Undefined) return NationType::Undefined;
  return MajorNationTypeFromColor(GD::GetNation(type)->CounterBackgroundColor());
}

std::vector<NationType> Nation::MinorNationGroup(MinorNationGroupType type, bool alliance) {
  using N = NationType;
  switch (type) {
    case MinorNationGroupType::Baltic:
      return {N::Sw, N::Po, N::De};
    case MinorNationGroupType::Western: {
      std::vector<NationType> group;
      // Pt leaves the group once it has been invaded, unless alliance is set, in which case the
      // invasion is not even checked. The flag has no effect on the other groups.
      if (alliance || !GD::GetNation(N::Pt)->HasBeenInvaded()) group.push_back(N::Pt);
      group.push_back(N::Ho);
      return group;
    }
    case MinorNationGroupType::Italian:
      return {N::It, N::Na, N::Sz};
    case MinorNationGroupType::German:
      return {N::Rc, N::He, N::We, N::Ba, N::Ha, N::Br, N::Sa, N::Wu};
    case MinorNationGroupType::Portugual:
      return {N::Pt};
    case MinorNationGroupType::AllFR: {
      std::vector<NationType> group;
      for (const auto& nation : AllNations())
        if (!nation->isMajor && nation->DefaultAlignedWith() == N::FR) group.push_back(nation->nationType());
      // These two are appended whatever their default alignment, so the group is never empty.
      group.push_back(N::SP);
      group.push_back(N::Pt);
      return group;
    }
    default:
      return {};
  }
}

// Keeps the members now on the given side. The group is taken with alliance false, so an invaded
// Pt is missing from the Western one.
std::vector<NationType> Nation::MinorNationGroup(MinorNationGroupType type, SideType side) {
  std::vector<NationType> result;
  for (NationType member : MinorNationGroup(type, false))
    if (GD::GetNation(member)->side == side) result.push_back(member);
  // Spain and Portugal always count among the French satellites' group on the French side.
  if (type == MinorNationGroupType::AllFR && side == SideType::ProFrench) {
    // Added without looking at their present side. If they are on this side already, they appear
    // twice, which does not matter for a membership test but does for a count.
    result.push_back(NationType::SP);
    result.push_back(NationType::Pt);
  }
  return result;
}

bool Nation::MinorNationsGroupContains(MinorNationGroupType groupType, NationType type, SideType side) {
  auto group = MinorNationGroup(groupType, side);
  return std::find(group.begin(), group.end(), type) != group.end();
}

// Uses the alliance form of the group, so Pt must be aligned even after an invasion. Unformed
// members are skipped, and a group made up only of unformed nations counts as aligned. An empty
// group does not.
bool Nation::IsMinorGroupStateFullyAligned(MinorNationGroupType groupType, SideType side) {
  auto group = MinorNationGroup(groupType, true);
  if (group.empty()) return false;
  for (NationType member : group) {
    auto nation = GD::GetNation(member);
    if (nation->IsUnformed()) continue;
    if (nation->side != side) return false;
  }
  return true;
}

std::string Nation::MinorNationGroupDisplayedText(MinorNationGroupType type) {
  return L::Str("MinorGroup_" + EnumName(type));
}

// Compares the squared distance over all four channels, alpha included, so colours less than
// 0.00001 apart are the same. This absorbs float rounding only: one step of 1/255 in one channel
// squares to about 0.000015, far above the limit.
bool Nation::SameColor(const ::Color& a, const ::Color& b) {
  float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}
