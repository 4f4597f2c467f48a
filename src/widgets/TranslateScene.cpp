// The component that translates the fixed texts of a screen.
#include "widgets/TranslateScene.h"

#include "engine/SceneObjectExtensions.h"
#include "infra/ApplicationChannels.h"
#include "infra/LocalizeManager.h"
#include "infra/TextElement.h"

namespace {
// Replaces the text of each keyed element below the component's object with the wording for its
// key. Start translates once, then subscribes the same method to the language channel, so a later
// change repeats the whole pass. OnDestroy removes that subscription if the channel is found.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos; }
}  // namespace

void TranslateScene::Start() {
  UpdateWording();
  GE::GetOrCreate<OptionGameEvent>()->onLanguageChanged.Add(this, &TranslateScene::UpdateWording);
}

void TranslateScene::OnDestroy() {
  std::shared_ptr<OptionGameEvent> options;
  if (GE::TryGet(options)) options->onLanguageChanged.Remove(this, &TranslateScene::UpdateWording);
}

void TranslateScene::UpdateWording() {
  if (!Object()) return;
  for (TextElement* element : engine::SceneObjectExtensions::GetComponentsInChildren<TextElement>(Object())) {
    std::string key = element->TextKey();
    // An element with a blank key keeps the text it already has.
    if (!IsBlank(key)) element->SetText(L::Str(key));
  }
}
