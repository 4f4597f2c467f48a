// The replay record and its text.
#include "view/ReplayAnimation.h"

#include "infra/XmlText.h"

// Builds replay records and writes them as RPA elements. Each longer Build calls the next shorter
// one and adds one optional field, which ToXML writes only if it is set.
ReplayAnimation ReplayAnimation::Build(SideType side, ReplayAnimationType type) {
  ReplayAnimation record;
  record.type = type;
  record.side = side;
  return record;
}

ReplayAnimation ReplayAnimation::Build(SideType side, ReplayAnimationType type, int intensity) {
  ReplayAnimation record = Build(side, type);
  // An intensity of 0 becomes the text "0", so it is still written.
  record.intensity = std::to_string(intensity);
  return record;
}

ReplayAnimation ReplayAnimation::Build(SideType side, ReplayAnimationType type, int intensity, bool volume) {
  ReplayAnimation record = Build(side, type, intensity);
  // When false, the optional stays unset and the v attribute is left out.
  if (volume) record.volume = "YES";
  return record;
}

std::function<void()> ReplayAnimation::Play(std::function<void()>) const {
  return [] {};
}

std::string ReplayAnimation::ToXML() const {
  // Every attribute is followed by a blank, so the start tag has two between attributes.
  auto attribute = [](const char* name, const std::string& value) {
    return std::string(" ") + name + "=\"" + XmlEscape(value) + "\" ";
  };
  std::string text = "<RPA";
  text += attribute("t", EnumName(type));
  text += attribute("s", EnumName(side));
  // The test is for a set optional, not for content: an empty text is written as v="".
  if (volume) text += attribute("v", *volume);
  if (intensity) text += attribute("i", *intensity);
  return text + ">\n</RPA>\n";
}
