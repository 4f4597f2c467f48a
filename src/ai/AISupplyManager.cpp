// The supply model worker's tables and their reset.
#include "ai/AISupplyManager.h"

AISupplyManagerSingleton& AISupplyManagerSingleton::Instance() {
  static AISupplyManagerSingleton instance;
  return instance;
}

void AISupplyManagerSingleton::Reset() {
  side = SideType::None;
  mainSupplySourcesPerNationType.clear();
  mainSuppliedHexesPerNationType.clear();
  mainSuppliedHexesPerNationType_OuterRing.clear();
  virtualSuppliedHexesPerNationType.clear();
  virtualSuppliedHexesPerNationType_OuterRing.clear();
  directSupplyingHexes.clear();
  supplyDepotCache.clear();
  supplyDepotValueCache.clear();
  forceHexes.clear();
}
