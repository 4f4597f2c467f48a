// The tooltip rows of a counter in an interface list. A member of the widgets' tooltip holder, it
// needs the counter's face text, which the counters above the widgets draw.
#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "infra/LocalizeManager.h"
#include "units/Leader.h"
#include "view/counters/CounterFace.h"
#include "widgets/Tooltips.h"

void UITooltipComponent::SetCounterEntries(const GameEntity& entity) {
  std::string title = entity.name(), detail = CounterFace::ShortText(entity);
  if (auto* force = dynamic_cast<const LandForce*>(&entity)) {
    auto leader = force->BestLeader();
    title = leader ? leader->name() : L::Str("Force_Tooltip_NoLeader");
    detail = L::Str("Force_Tooltip_Strength") + " " + detail;
  } else if (dynamic_cast<const NavalForce*>(&entity)) {
    title = L::Str("NavalForce_Tooltip_Title");
    detail = L::Str("NavalForce_Tooltip_Ships") + " " + detail;
  }
  DeleteEntry(0);
  DeleteEntry(1);
  if (title.empty()) title = detail, detail.clear();
  Add(title, {0.97f, 0.93f, 0.82f, 1}, 0);
  if (!detail.empty()) Add(detail, {0.86f, 0.66f, 0.25f, 1}, 1);
}
