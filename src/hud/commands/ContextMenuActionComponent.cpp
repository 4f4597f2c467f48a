// The command row base: binding, the shared gates of the rows, and the drawn cell of a row.
#include "hud/commands/ContextMenuActionComponent.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <utility>

#include "infra/LocalizeManager.h"
#include "sequence/CurrentSegment.h"
#include "state/GD.h"
#include "state/SceneViews.h"
#include "widgets/SoundManager.h"
#include "widgets/Tooltips.h"
#include "widgets/UIToolkit.h"

// Supplies what the command rows share: the binding to a force, the common checks and the drawn
// cell. Set stores the force, runs ShouldBeVisible and passes the answer through Offer to Show,
// which refreshes the button before activating the cell. The die badge is a child of the cell and
// reads the row's die again at each paint. For keeps the face drawable: a needed roll of 8 gives
// face 6 crossed out, and -1 gives a plain face 1.
ContextMenuRowDie ContextMenuRowDie::For(int neededRoll, ::Color tint) {
  ContextMenuRowDie die;
  die.shown = true;
  die.tint = tint;
  die.noFaceSucceeds = neededRoll > 6;
  die.face = std::clamp(neededRoll, 1, 6);
  return die;
}

void ContextMenuActionComponent::Show(bool state) {
  if (!Object()) return;
  // The button is refreshed on every showing, even when the cell is already active, because the
  // caption and toggle state may have changed since the last one.
  if (state)
    if (auto* button = Object()->GetComponent<UIButton>()) {
      button->caption = Caption();
      button->selectedState = IsToggle() && ToggleState();
      button->tint = IsToggle() && ToggleState() ? ::Color(0.42f, 0.30f, 0.12f, 1) : ::Color(0.30f, 0.22f, 0.14f, 1);
    }
  if (Object()->ActiveSelf() != state) Object()->SetActive(state);
}

// The force is stored before the offer test so that an override of ShouldBeVisible can read it.
// The reference is weak: the row does not keep the force alive.
void ContextMenuActionComponent::Set(const std::shared_ptr<LandForce>& force) {
  landForce_ = force;
  Offer(ShouldBeVisible());
}

void ContextMenuActionComponent::Set(const std::shared_ptr<NavalForce>& force) {
  navalForce_ = force;
  Offer(ShouldBeVisible());
}

std::string ContextMenuActionComponent::Caption() const { return captionKey.empty() ? "" : L::Str(captionKey); }

std::string ContextMenuActionComponent::Tooltip() const { return tooltipKey.empty() ? "" : L::Str(tooltipKey); }

bool ContextMenuActionComponent::isVisible() const { return Object() && Object()->ActiveSelf(); }

// Read-only mode refuses outright; otherwise the HUD decides, and having no HUD counts as
// permission.
bool ContextMenuActionComponent::MayChangeTheGame() {
  if (GD::ReadOnlyMode()) return false;
  auto hud = GD::hud();
  return !hud || hud->MayChangeTheGame();
}

bool ContextMenuActionComponent::PhaseSideIsHuman() {
  auto segment = segment_rules::CurrentSegment();
  return segment && segment->side == GD::SidePlayedByHumanPlayerOnThisDevice();
}

void ContextMenuActionComponent::PlaySound(const std::string& name) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudioClip(name, -1);
}

namespace {

ImU32 U32(const ::Color& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

// The die of a row, over the top-right corner of its cell: the face's pips on the nation's colour,
// struck through when no face succeeds.
class ContextMenuDieBadge : public UIElement {
 public:
  void Paint(UIPaintContext&) override {
    const ContextMenuActionComponent* row = Row();
    if (!row || !row->die.shown) {
      // An item is submitted even when there is no die to draw, with zero size.
      ImGui::Dummy(ImVec2(0, 0));
      return;
    }
    const float side = 22;
    // Drawing through the draw list reserves no room, so Dummy claims the square. GetItemRectMin
    // reads the last item submitted and must therefore follow it directly.
    ImGui::Dummy(ImVec2(side, side));
    ImVec2 a = ImGui::GetItemRectMin();
    ImVec2 b(a.x + side, a.y + side);
    ImDrawList* list = ImGui::GetWindowDrawList();
    const ContextMenuRowDie& die = row->die;
    list->AddRectFilled(a, b, U32(die.tint), 4);
    list->AddRect(a, b, U32({0.1f, 0.08f, 0.05f, 1}), 4, 0, 1.5f);
    // Picks pips that contrast with the tint: white gives 1.0 and dark pips, pure blue gives 0.11
    // and light ones.
    float luminance = 0.3f * die.tint.r + 0.59f * die.tint.g + 0.11f * die.tint.b;
    ImU32 pip = luminance > 0.5f ? U32({0.08f, 0.06f, 0.04f, 1}) : U32({0.97f, 0.95f, 0.9f, 1});
    // Pip places on a 3 x 3 grid, row by row, for faces 1 to 6.
    static constexpr std::array<std::array<bool, 9>, 6> kPips{{
        {false, false, false, false, true, false, false, false, false},
        {true, false, false, false, false, false, false, false, true},
        {true, false, false, false, true, false, false, false, true},
        {true, false, true, false, false, false, true, false, true},
        {true, false, true, false, true, false, true, false, true},
        {true, false, true, true, false, true, true, false, true},
    }};
    // The face must lie in 1 to 6 to index the table; For clamps it and the default is 1.
    const auto& pips = kPips[std::size_t(die.face - 1)];
    // The remainder gives the column and the quotient the row: i = 5 is column 2, row 1, so its
    // pip lies 16.5 across and 11 down in the 22-wide square.
    for (int i = 0; i < 9; ++i)
      if (pips[std::size_t(i)])
        list->AddCircleFilled(
            ImVec2(a.x + side * (0.25f + 0.25f * float(i % 3)), a.y + side * (0.25f + 0.25f * float(i / 3))), 2.2f,
            pip);
    // Drawn last so that the cross lies over the pips.
    if (die.noFaceSucceeds) {
      ImU32 red = U32({0.85f, 0.1f, 0.08f, 1});
      list->AddLine(a, b, red, 2.5f);
      list->AddLine(ImVec2(b.x, a.y), ImVec2(a.x, b.y), red, 2.5f);
    }
  }

 private:
  const ContextMenuActionComponent* Row() const {
    engine::SceneObject* parent = Object() ? Object()->Parent() : nullptr;
    return parent ? parent->GetComponent<ContextMenuActionComponent>() : nullptr;
  }
};

}  // namespace

// The row's keys must be set before this call, because the key, caption and tooltip are taken from
// them here; AddRow assigns them first.
void ContextMenuActionComponent::AddCell(engine::SceneObject* object, ContextMenuActionComponent* row) {
  auto* button = object->AddComponent<UIButton>();
  button->fontSize = 15;
  button->key = row->captionKey;
  button->caption = row->Caption();
  // The click handler holds a plain pointer to the row, so it tests the handle of the cell's
  // object before using it.
  engine::Handle<engine::SceneObject> alive = object->GetHandle();
  button->onClick.Add([alive, row] {
    if (alive) row->OnClick();
  });
  if (!row->tooltipKey.empty()) UITooltipComponent::AttachTo(button, row->tooltipKey, TooltipPositionType::Up);
  // Must be a direct child of the cell: the badge finds its row through its parent.
  engine::SceneObject::Create("Die", object)->AddComponent<ContextMenuDieBadge>();
}
