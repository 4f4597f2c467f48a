// How many stacks one row of the reinforcement and force-pool screens holds, by the screen's
// shape. The rules cut the force pool's monthly additions into such rows, so the answer lives
// below the window and the headless game cuts them as a window of the same shape would.
#pragma once

namespace reinforcement_rows {

// Width over height of the screen the game runs on (the reference 16:9 without a window).
float AspectRatio();
// Land stacks in one row: 20 on an ultra-wide screen, 17 on a wide one, 11 on a narrow one and 14
// otherwise; a phone or tablet holds one fewer.
int LandStacks(float aspectRatio, bool mobile);
// Ships in one row: 11 on a wide screen, 9 on a narrow one, 10 otherwise.
int NavalStacks(float aspectRatio);
// The same for the current screen; `mobile` as the device class says.
int LandStacks(bool mobile);
int NavalStacks();

}  // namespace reinforcement_rows
