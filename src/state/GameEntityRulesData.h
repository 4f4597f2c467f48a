// One row of a rule checklist (loss, organise and production windows) and the kinds of rule a row stands for.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "infra/Enum.h"

enum class GameEntityRulesType {
  None = 0,
  UniqueColor = 1,
  MovementSteps = 2,
  CityStacking = 3,
  MajorCityStacking = 4,
  CombatLossColor = 5,
  CombatLossMorale = 6,
  Cavalry = 7,
  LossSteps = 8,
  Siege = 9,
  Egypt_Mameluke = 10,
  Marengo_Moreau = 11,
  ProductionStorage = 12,
  ProductionBudget = 13,
  ProductionSpPtMilPart = 14,
  ProductionFrenchSatellite = 15,
  CombatLossGuard = 16,
  CombatLossCavalryCharge = 17,
  NavalDamage = 18,
  NavalLoss = 19,
  AdmiralNotAlone = 20,
  Cargo_T = 21,
  Cargo_S = 22,
  CargoColor = 23,
  CargoLeader = 24,
  NavalLossNelson = 25,
  ProductionSPLimit_FR = 26,
  ProductionSPLimit_EN = 27,
  ProductionStorage_EN = 28,
  ProductionStorage_FR = 29,
  ProductionStorage_SP = 30,
  ProductionStorage_RU = 31,
  Production_Baltic = 32,
  Production_Western = 33,
  NavalRepair = 34,
  Production_KGL = 35,
  NavalCapture = 36
};
PELLMOOR_ENUM_NAMES(GameEntityRulesType, None, UniqueColor, MovementSteps, CityStacking, MajorCityStacking,
                    CombatLossColor, CombatLossMorale, Cavalry, LossSteps, Siege, Egypt_Mameluke, Marengo_Moreau,
                    ProductionStorage, ProductionBudget, ProductionSpPtMilPart, ProductionFrenchSatellite,
                    CombatLossGuard, CombatLossCavalryCharge, NavalDamage, NavalLoss, AdmiralNotAlone, Cargo_T, Cargo_S,
                    CargoColor, CargoLeader, NavalLossNelson, ProductionSPLimit_FR, ProductionSPLimit_EN,
                    ProductionStorage_EN, ProductionStorage_FR, ProductionStorage_SP, ProductionStorage_RU,
                    Production_Baltic, Production_Western, NavalRepair, Production_KGL, NavalCapture);

// A row is checked anew by its window: building, copying or setting a row leaves it unchecked.
class GameEntityRulesData {
 public:
  GameEntityRulesData() = default;
  GameEntityRulesData(GameEntityRulesType ruleType, std::string textKey, bool isWarning, int value)
      : ruleType(ruleType), isWarning(isWarning), textKey(std::move(textKey)), value(value) {}
  GameEntityRulesData(const GameEntityRulesData& other) { Set(other); }
  GameEntityRulesData& operator=(const GameEntityRulesData& other) {
    Set(other);
    return *this;
  }

  void Set(const GameEntityRulesData& other) {
    ruleType = other.ruleType;
    isWarning = other.isWarning;
    textKey = other.textKey;
    value = other.value;
    isValid = false;
  }

  // The loss-steps row of a choice of that many steps.
  static GameEntityRulesData LossStepsDefaultRule(int lossToTake);

  GameEntityRulesType ruleType = GameEntityRulesType::None;
  // A failing warning row is shown but does not block confirmation.
  bool isWarning = false;
  // Despite its name, the text already localised.
  std::string textKey;
  // The amount the rule demands; 0 where it has none.
  int value = 0;
  bool isValid = false;
};

// A checklist: the rows are shared, not copied, between the builder, the channels and the window.
using GameEntityRulesList = std::vector<std::shared_ptr<GameEntityRulesData>>;
