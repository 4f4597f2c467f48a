// One row of the news panel: a post's picture, title, app and date, opening the post when clicked.
#pragma once

#include <memory>
#include <string>

#include "engine/Pictures.h"
#include "online/RssReader.h"
#include "widgets/UIToolkit.h"

// What one row shows of a post. The picture arrives later, when it was downloaded.
class RssItemViewData {
 public:
  std::string title;
  FeedDate pubDate = RssReader::MinDate();
  std::string link;
  // Null until a picture arrived: the row shows the app's default picture meanwhile.
  std::shared_ptr<engine::Texture> image;
  std::string appName;
  // The app's picture for posts without their own; empty draws one for the app.
  std::string defaultImage;
  ListenerList<RssItemViewData*> OnImageLoaded;

  // Keeps a picture that is not null, and tells the listeners in either case.
  void NotifyImageLoaded(std::shared_ptr<engine::Texture> texture);
};

// Rows are recycled while the list scrolls: a row shows whichever post it was last given.
class RssItemView : public UIElement {
 public:
  // The bundle whose folder holds the apps' default pictures.
  static constexpr const char* PictureBundle = "news";

  void Awake() override;
  void OnDestroy() override;
  void Paint(UIPaintContext& context) override;
  bool PaintsChildren() const override { return false; }

  // Shows the post: its title, "app - long date", and its picture, or waits for the picture.
  void Init(std::shared_ptr<RssItemViewData> data);
  // Shows the datum's picture if the row still shows that datum.
  void UpdateImage(RssItemViewData* data);
  // Opens the post's address in the browser: web addresses only, through the link handler.
  void OnClick();

  // What the row shows now.
  std::string title;
  std::string date;
  std::shared_ptr<engine::Texture> image;
  std::shared_ptr<RssItemViewData> item;
  // The row's height in the list, its card inset by `margin`.
  float height = 230;
  float margin = 6;

 private:
  void StopListening();
  int listener_ = 0;
};
