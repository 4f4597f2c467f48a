// Texts that translate themselves.
#include "widgets/UILocalizedText.h"

#include "engine/SceneObjectExtensions.h"
#include "infra/ApplicationChannels.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "infra/TextElement.h"
#include "widgets/UIToolkit.h"

// Fills text elements with the wording of a key. UILocalizedText does so when enabled and at each
// language change, so OnEnable's subscription must be matched by the removal in OnDisable. UIText
// translates only when called, through a label that it finds once and keeps.
void UILocalizedText::OnEnable() {
  UpdateWording();
  GE::GetOrCreate<OptionGameEvent>()->onLanguageChanged.Add(this, &UILocalizedText::UpdateWording);
}

void UILocalizedText::OnDisable() {
  std::shared_ptr<OptionGameEvent> options;
  if (GE::TryGet(options)) options->onLanguageChanged.Remove(this, &UILocalizedText::UpdateWording);
}

void UILocalizedText::UpdateWording() {
  auto texts = engine::SceneObjectExtensions::GetComponentsInChildren<TextElement>(Object());
  if (!texts.empty()) texts.front()->SetText(L::Str(key));
}

UITextLabel* UIText::Label() {
  if (!_Text) {
    auto labels = engine::SceneObjectExtensions::GetComponentsInChildren<UITextLabel>(Object());
    if (!labels.empty()) _Text = labels.front();
  }
  return _Text.Get();
}

void UIText::SetText(const std::string& key) {
  if (UITextLabel* label = Label()) label->text = L::Str(key);
}

// Afterwards the label holds the translated wording, and a further call takes that wording as the
// key.
void UIText::UpdateText() {
  if (UITextLabel* label = Label()) label->text = L::Str(label->text);
}
