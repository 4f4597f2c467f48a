// The parts of the toggle value button that do not depend on its value type.
#include "widgets/ToggleValueButton.h"

#include <cmath>
#include <cstdio>

#include "infra/ImageUtil.h"
#include "infra/LocalizeManager.h"
#include "widgets/RichText.h"
#include "widgets/SoundManager.h"

namespace {

std::string Hex(const ::Color& color) {
  auto byte = [](float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
  return text;
}

}  // namespace

std::string UIToggleButtonLook::ColouredLabel(const std::string& text, bool selected) {
  // The brown label sits on a pale face, the orange one on the dark face of the selected state.
  const ::Color& color = selected ? ImageUtil::colorMainThemeOrange : ImageUtil::colorMainThemeBrown;
  return "<b><color=" + Hex(color) + ">" + RichText::Escape(text) + "</color></b>";
}

::Color UIToggleButtonLook::Tint(bool selected) {
  return selected ? ::Color{0.20f, 0.09f, 0.04f, 1} : ::Color{0.93f, 0.86f, 0.72f, 1};
}

void UIToggleButtonLook::PlayClick() {
  if (auto* sounds = SoundManager::Instance()) sounds->PlayAudioClip("SND_UI_Click1", -1);
}

void UIToggleButtonLook::TapOn(Toggle& toggle) {
  if (ToggleGroupAdvanced* group = toggle.group)
    for (int i = 0; i < group->count(); ++i)
      if (Toggle* other = group->Item(i); other && other != &toggle && other->isOn()) other->SetIsOn(false);
  toggle.SetIsOn(true);
}

std::string UIToggleButtonLook::Localised(const std::string& text) { return L::Str(text); }
