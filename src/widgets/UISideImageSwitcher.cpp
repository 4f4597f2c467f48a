// A picture that depends on the side played on this device.
#include "widgets/UISideImageSwitcher.h"

#include "state/GD.h"
#include "widgets/UIToolkit.h"

void UISideImageSwitcher::OnEnable() {
  if (!_ImageToSwitch) _ImageToSwitch = Object()->GetComponent<UIImage>();
  UIImage* image = _ImageToSwitch.Get();
  if (!image) return;
  // The first picture belongs to a side value this game's sides (5 and 6) never take: the
  // second one is shown.
  image->picture = int(GD::SidePlayedByHumanPlayerOnThisDevice()) == 2 ? _FirstSprite : _SecondSprite;
}
