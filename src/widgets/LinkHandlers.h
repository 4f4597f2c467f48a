// Links in rich text: going to a hex or a sea area on the map, and opening a web address.
#pragma once

#include <memory>
#include <string>

#include "engine/SceneObject.h"
#include "map/SeaArea.h"

// What the link handlers move on the map; the map view registers itself here.
class IMapFocus {
 public:
  virtual ~IMapFocus() = default;
  // Centres the sea-areas view on the area.
  virtual void CenterOnSeaArea(SeaAreaName name) = 0;
  // Centres the map camera on the view of the cell.
  virtual void CenterOnHex(int hexNumber) = 0;

  static void Register(std::weak_ptr<IMapFocus> focus) { Slot() = std::move(focus); }
  static std::shared_ptr<IMapFocus> Registered() { return Slot().lock(); }

 private:
  static std::weak_ptr<IMapFocus>& Slot() {
    static std::weak_ptr<IMapFocus> focus;
    return focus;
  }
};

// Click handler of a rich-text label whose links name a hex number or a sea area.
class GoToHexLinkHandler : public engine::Component {
 public:
  // The identifier of the link under the click; an empty one means no link was hit. An
  // identifier that names neither a sea area of the map nor a hex of the grid does nothing.
  void OnLinkClicked(const std::string& linkId);
};

// Click handler of a rich-text label that opens its address in the browser.
class GoToURLHandler : public engine::Component {
 public:
  // Only http and https addresses are opened: any other is ignored and logged, because a
  // label's address could otherwise start a local file or program.
  void OnLinkClicked(bool linkUnderClick);
  void OnDestroy() override { URL.clear(); }
  static bool IsWebAddress(const std::string& url);

  std::string URL;
};
