// The checks of the organise-task-force checklist: whether the forces as the player rearranged them keep one rule.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "state/GameEntityRulesData.h"
#include "state/OrganizeTFModeType.h"

class LandForce;
class LandForceGroup;
class NavalForce;
class NavalForceGroup;

// What the checks read: the window's mode, the forces or fleets concerned, the two selected ones
// and the detaching fleet. Groups and forces are null where the window has none.
struct OrganizeForceRuleInputs {
  OrganizeTFModeType mode = OrganizeTFModeType::Merge;
  // Land modes: every force being organised, and the forces of the left and right selections.
  std::shared_ptr<LandForceGroup> forces;
  std::shared_ptr<LandForce> forceFrom;
  std::shared_ptr<LandForce> forceTo;
  // Naval modes: every fleet being organised, and the left and right selections.
  std::shared_ptr<NavalForceGroup> fleets;
  std::shared_ptr<NavalForce> fleetLeft;
  std::shared_ptr<NavalForce> fleetRight;
  std::shared_ptr<NavalForce> detachingFleet;
};

// The answer of a check: the rule holds or not, unless something it must read is missing; then
// `missing` names it and `valid` means nothing.
struct OrganizeForceCheck {
  bool valid = true;
  std::string missing;

  bool Failed() const { return !missing.empty(); }
  static OrganizeForceCheck Valid(bool state) { return {state, {}}; }
  static OrganizeForceCheck Missing(std::string what) { return {false, std::move(what)}; }
};

// One check per kind of row. Questions only: they leave the forces, the fleets and the map as they found them.
class OrganizeForceRules {
 public:
  // A leader commands no more combat steps than he may move with.
  static OrganizeForceCheck MovementSteps(const OrganizeForceRuleInputs& in);
  // At most 6 combat steps in a capital or major city, 4 in another city; none outside the walls.
  static OrganizeForceCheck CityStacking(const OrganizeForceRuleInputs& in);
  // The besiegers outnumber or match a garrison shut in its city, with no defender left outside.
  static OrganizeForceCheck Siege(const OrganizeForceRuleInputs& in);
  // While a Mameluke leader stands on the hex, Mameluke combat units stay under one.
  static OrganizeForceCheck EgyptMameluke(const OrganizeForceRuleInputs& in);
  // Moreau's force keeps 5 combat steps whenever the forces organised have them to give.
  static OrganizeForceCheck MarengoMoreau(const OrganizeForceRuleInputs& in);
  // No fleet of an admiral without a ship.
  static OrganizeForceCheck AdmiralNotAlone(const OrganizeForceRuleInputs& in);
  // No transport (Cargo_T) or squadron (Cargo_S) of the detaching fleet carries beyond its capacity.
  static OrganizeForceCheck CargoCapacity(const OrganizeForceRuleInputs& in, bool transports);
  // Every ship carries land units of its own colour only.
  static OrganizeForceCheck CargoColor(const OrganizeForceRuleInputs& in);

  // The check of that kind of row; nullopt for a kind that is not an organise rule.
  static std::optional<OrganizeForceCheck> Check(GameEntityRulesType type, const OrganizeForceRuleInputs& in);
};
