// Texts that translate themselves: by a fixed key, or by a key given later.
#pragma once

#include <string>

#include "engine/SceneObject.h"
#include "infra/InterfaceRef.h"

class UITextLabel;

// Shows the text of its key in the first text element of its object or below, and again at
// every change of language while it is enabled.
class UILocalizedText : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void UpdateWording();

  std::string key;
};

class UIText : public engine::Component {
 public:
  // Its label shows the text of the key.
  void SetText(const std::string& key);
  // Takes the text its label shows as a key, and shows that key's text.
  void UpdateText();

  InterfaceRef<UITextLabel> _Text;

 private:
  UITextLabel* Label();
};
