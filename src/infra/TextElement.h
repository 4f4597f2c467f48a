// What localisation asks of a text element of the interface; the interface's text widgets implement it.
#pragma once

#include <memory>
#include <string>

struct FontAsset;

class TextElement {
 public:
  virtual ~TextElement() = default;
  // The localisation key set in the screen's design. It stays the key once a translation is
  // shown, so that a later change of language translates the element again.
  virtual std::string TextKey() const = 0;
  virtual void SetText(std::string text) = 0;
  virtual void SetFontSize(int size) = 0;
  virtual void SetFont(std::shared_ptr<const FontAsset> font) = 0;
  // The same margin on all four sides of the text.
  virtual void SetMargins(float margin) = 0;
};
