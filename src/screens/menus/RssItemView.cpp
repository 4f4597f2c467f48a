// The rows of the news panel.
#include "screens/menus/RssItemView.h"

#include <imgui.h>

#include <algorithm>
#include <functional>

#include "infra/LocalizeManager.h"
#include "online/FeedReader.h"
#include "widgets/LinkHandlers.h"
#include "widgets/RichText.h"
#include "widgets/UIFonts.h"
#include "widgets/UIPainter.h"
#include "widgets/UIPictures.h"

namespace {

// Shows one news post as a card whose picture may arrive after the card does. Init gives a row its
// datum, copies the title and date line from it, and takes the picture or waits for it with a
// listener; NotifyImageLoaded then reaches the row through UpdateImage. A row holds at most one
// listener, and StopListening drops it before the datum is changed or released. Paint works out
// the layout anew from these members at each call, and both a mouse click and the action
// registered with UINavigation end in OnClick.
ImU32 U32(const Color& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

const ImGuiRichTextMetrics& Metrics() {
  static ImGuiRichTextMetrics metrics;
  return metrics;
}

// A colour of the app's own, so that posts of two apps without pictures are told apart.
Color AppColour(const std::string& appName) {
  static const Color palette[] = {{0.55f, 0.20f, 0.16f, 1},
                                  {0.16f, 0.34f, 0.55f, 1},
                                  {0.22f, 0.45f, 0.26f, 1},
                                  {0.50f, 0.38f, 0.12f, 1},
                                  {0.38f, 0.22f, 0.50f, 1}};
  // The hash is unsigned, so the remainder is a valid index: a hash of 12 gives 12 % 5 = 2, the
  // third colour. With five colours, two apps can share one.
  std::size_t hash = std::hash<std::string>{}(appName);
  return palette[hash % std::size(palette)];
}

// The first letters of the app's first two words.
std::string Initials(const std::string& appName) {
  std::string initials;
  bool atWordStart = true;
  for (char c : appName) {
    bool blank = c == ' ' || c == '-' || c == '_';
    // A byte with the high bit set is part of a multi-byte UTF-8 character and cannot stand alone,
    // so a word starting with one gives no letter. "Daily-news app" gives "DN" and stops there; an
    // empty name ends as "?".
    if (!blank && atWordStart && (static_cast<unsigned char>(c) & 0x80) == 0) {
      initials += char(std::toupper(static_cast<unsigned char>(c)));
      if (initials.size() == 2) break;
    }
    atWordStart = blank;
  }
  return initials.empty() ? "?" : initials;
}

void DrawDefaultPicture(ImDrawList* list, const RssItemViewData* data, ImVec2 a, ImVec2 b) {
  if (data && !data->defaultImage.empty() && UIPictures::Exists(data->defaultImage, RssItemView::PictureBundle)) {
    UIPictures::Draw(list, data->defaultImage, RssItemView::PictureBundle, a.x, a.y, b.x, b.y, {1, 1, 1, 1}, false);
    return;
  }
  std::string appName = data ? data->appName : std::string();
  Color fill = AppColour(appName);
  list->AddRectFilled(a, b, U32(fill), 8);
  list->AddRect(a, b, U32({1, 1, 1, 0.35f}), 8, 0, 2);
  RichLayout letters = RichText::Layout("<b>" + RichText::Escape(Initials(appName)) + "</b>", 64, 0, Metrics());
  DrawRichText(list, letters, (a.x + b.x - letters.width) / 2, (a.y + b.y - letters.height) / 2, {1, 1, 1, 0.92f}, 1);
}

}  // namespace

void RssItemViewData::NotifyImageLoaded(std::shared_ptr<engine::Texture> texture) {
  if (texture) image = std::move(texture);
  // The picture is stored before the call because UpdateImage reads it from the datum; after a
  // null texture the row gets whatever was there before.
  OnImageLoaded.Invoke(this);
}

void RssItemView::Awake() {
  if (!Object()->GetComponent<GoToURLHandler>()) Object()->AddComponent<GoToURLHandler>();
}

void RssItemView::OnDestroy() {
  StopListening();
  item = nullptr;
  image = nullptr;
}

void RssItemView::StopListening() {
  // The number belongs to the current item's listener list, so this has to run before item is
  // replaced; 0 stands for no listener.
  if (item && listener_) item->OnImageLoaded.Remove(listener_);
  listener_ = 0;
}

void RssItemView::Init(std::shared_ptr<RssItemViewData> data) {
  StopListening();
  item = std::move(data);
  // Without this a recycled row would show the last post's picture while it waits for its own.
  image = nullptr;
  if (!item) {
    title.clear();
    date.clear();
    return;
  }
  title = item->title;
  date = item->appName + " - " + FeedReader::LongDate(item->pubDate, L::currentLocale());
  if (item->image) {
    image = item->image;
    return;
  }
  // The datum is shared and may outlive the row, so the listener checks the handle before it
  // touches the row.
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  listener_ = item->OnImageLoaded.Add([this, alive](RssItemViewData* loaded) {
    if (alive) UpdateImage(loaded);
  });
}

void RssItemView::UpdateImage(RssItemViewData* data) {
  if (!data || data != item.get()) return;
  image = data->image;
}

void RssItemView::OnClick() {
  if (!item || item->link.empty()) return;
  auto* handler = Object()->GetComponent<GoToURLHandler>();
  if (!handler) return;
  handler->URL = item->link;
  handler->OnLinkClicked(true);
}

void RssItemView::Paint(UIPaintContext& context) {
  float width = preferredSize.x > 0 ? preferredSize.x : ImGui::GetContentRegionAvail().x;
  ImVec2 origin = ImGui::GetCursorScreenPos();
  // Rows are painted by the list, not the tree walk, so each needs an id of its own.
  ImGui::PushID(this);
  ImGui::InvisibleButton("##row", ImVec2(std::max(1.0f, width), height));
  ImGui::PopID();
  bool hovered = ImGui::IsItemHovered();
  bool clicked = ImGui::IsItemClicked(ImGuiMouseButton_Left);
  ImVec2 a(origin.x + margin, origin.y + margin), b(origin.x + width - margin, origin.y + height - margin);
  drawnX = a.x, drawnY = a.y, drawnWidth = b.x - a.x, drawnHeight = b.y - a.y;
  ImDrawList* list = ImGui::GetWindowDrawList();
  list->AddRectFilled(a, b, U32(hovered ? Color{0.27f, 0.24f, 0.20f, 1} : Color{0.21f, 0.19f, 0.16f, 1}), 10);
  list->AddRect(a, b, U32({0.89f, 0.58f, 0.05f, hovered ? 0.9f : 0.45f}), 10, 0, 1.5f);

  float pad = 12;
  // The picture is a square as high as the card less its padding: height 230 and margin 6 leave
  // 218, and twice 12 less is 194.
  float side = b.y - a.y - 2 * pad;
  ImVec2 pa(a.x + pad, a.y + pad), pb(a.x + pad + side, a.y + pad + side);
  if (!UIPictures::DrawTexture(list, image, pa.x, pa.y, pb.x, pb.y)) DrawDefaultPicture(list, item.get(), pa, pb);

  float textLeft = pb.x + 2 * pad;
  float textWidth = std::max(20.0f, b.x - pad - textLeft);
  // Titles come from the feed: shown as written, never as mark-up.
  RichLayout heading = RichText::Layout("<b>" + RichText::Escape(title) + "</b>", 24, textWidth, Metrics());
  RichLayout dateLine = RichText::Layout(RichText::Escape(date), 18, textWidth, Metrics());
  // The date is placed up from the bottom edge and the title is clipped 6 pixels above it, so a
  // long title is cut instead of running into the date.
  float dateTop = b.y - pad - dateLine.height;
  list->PushClipRect(ImVec2(textLeft, a.y + pad), ImVec2(b.x - pad, dateTop - 6), true);
  DrawRichText(list, heading, textLeft, a.y + pad, {0.96f, 0.93f, 0.86f, 1}, 1);
  list->PopClipRect();
  DrawRichText(list, dateLine, textLeft, dateTop, {0.80f, 0.74f, 0.62f, 1}, 1);

  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  bool focused = UINavigation::Instance().Register(
      this, 0, a.x, a.y, b.x, b.y,
      [this, alive] {
        if (alive) OnClick();
      },
      context.modal);
  if (focused) DrawFocusRing(a, b, 10);
  if (clicked) OnClick();
}
