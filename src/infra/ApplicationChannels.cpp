// The application channels' operations that do more than raise.
#include "infra/ApplicationChannels.h"

#include "infra/LogUtil.h"
#include "infra/NumberText.h"

// Stores the values before raising the event, because listeners are given no arguments and read
// them back through the channel's getters; raised first, they would still find the previous
// message or offsets.
void UserGameEvent::NewMessage(std::shared_ptr<InAppMessage> message) {
  _Message = std::move(message);
  onNewMessage.Raise();
}

void SafeAreaGameEvent::SendOffset(Vector2 anchorMinOffset, Vector2 anchorMaxOffset) {
  _AnchorMinOffset = anchorMinOffset;
  _AnchorMaxOffset = anchorMaxOffset;
  onSafeAreaApplied.Raise();
  LogUtil::LogMessage("SafeAreaApplied anchorMinMaxX:" + number_text::FormatFloat(anchorMinOffset.x) + "," +
                      number_text::FormatFloat(anchorMaxOffset.x));
}
