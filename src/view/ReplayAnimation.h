// The record of one replayed animation, with its XML text.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "infra/Enum.h"
#include "state/SideType.h"

enum class ReplayAnimationType { None = 0, LandMove = 1 };
PELLMOOR_ENUM_NAMES(ReplayAnimationType, None, LandMove);

class ReplayAnimation {
 public:
  ReplayAnimationType type = ReplayAnimationType(0);
  SideType side = SideType(0);
  std::optional<std::string> intensity;
  std::optional<std::string> volume;

  static ReplayAnimation Build(SideType side, ReplayAnimationType type);
  static ReplayAnimation Build(SideType side, ReplayAnimationType type, int intensity);
  static ReplayAnimation Build(SideType side, ReplayAnimationType type, int intensity, bool volume);

  bool HasVolume() const { return volume && !volume->empty(); }
  // A callback that does nothing: the record plays nothing yet.
  std::function<void()> Play(std::function<void()> method) const;
  std::string ToXML() const;
};
