// Links in rich text.
#include "widgets/LinkHandlers.h"

#include <algorithm>
#include <cctype>

#include "engine/Screen.h"
#include "infra/LogUtil.h"
#include "infra/NumberText.h"
#include "map/HexGrid.h"
#include "state/GD.h"
#include "state/SceneViews.h"
#include "widgets/SoundManager.h"

namespace {
// Only a member's name counts: a hex number must not be read as a sea area's number.
SeaAreaName SeaAreaNamed(const std::string& text) {
  for (SeaAreaName name : EnumValues<SeaAreaName>())
    if (name != SeaAreaName::None && EnumName(name) == text) return name;
  // None doubles as the answer for "no such name", which is why the loop leaves that member out.
  return SeaAreaName::None;
}

void HideCurrentWindow() {
  if (auto hud = GD::hud()) hud->HideCurrentWindow();
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  if (text.size() < prefix.size()) return false;
  // The size check above keeps this inside text; the casts matter because tolower is undefined for
  // negative char values.
  return std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char a, char b) { return std::tolower((unsigned char)a) == std::tolower((unsigned char)b); });
}
}  // namespace

void GoToHexLinkHandler::OnLinkClicked(const std::string& linkId) {
  if (linkId.empty()) return;
  SeaAreaName seaArea = SeaAreaNamed(linkId);
  // A name whose area the map lacks falls through to the number parse below.
  if (seaArea != SeaAreaName::None && SeaArea::GetSeaArea(seaArea)) {
    if (auto focus = IMapFocus::Registered()) focus->CenterOnSeaArea(seaArea);
    HideCurrentWindow();
    return;
  }
  auto hex = number_text::ParseInt(linkId);
  auto map = GD::map();
  // Tested before the window is hidden, so a link that leads nowhere leaves the window open.
  if (!hex || !map || !map->HexWithNumber(*hex)) return;
  HideCurrentWindow();
  if (auto focus = IMapFocus::Registered()) focus->CenterOnHex(*hex);
}

bool GoToURLHandler::IsWebAddress(const std::string& url) {
  for (const char* scheme : {"http://", "https://"})
    if (StartsWithNoCase(url, scheme) && url.size() > std::char_traits<char>::length(scheme)) return true;
  return false;
}

void GoToURLHandler::OnLinkClicked(bool linkUnderClick) {
  if (!linkUnderClick || URL.empty()) return;
  // The click sounds before the address is checked, so a refused address is heard too.
  if (auto* sounds = SoundManager::Instance()) sounds->PlayAudioClip("SND_UI_Click1", -1);
  if (!IsWebAddress(URL)) {
    LogUtil::LogMessage("GoToURLHandler: not a web address, not opened: " + URL, engine::LogType::Warning);
    return;
  }
  engine::Screen::OpenURL(URL);
}
