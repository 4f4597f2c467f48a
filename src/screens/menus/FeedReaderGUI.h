// The news panel of the credits view: the store's posts of every configured app, newest first.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "online/FeedReader.h"
#include "online/RssReader.h"
#include "screens/menus/RssItemView.h"
#include "widgets/UIToolkit.h"

class RssItemsScroller;

// The posts are downloaded when the panel is shown and no feed has arrived yet, once per life of
// the panel; the date of the newest post seen is remembered across runs, so that a newer one is
// announced.
class FeedReaderGUI : public engine::Component {
 public:
  static constexpr const char* lastItemPubDatePrefsKey = "FeedReader.LastItemDate";
  // A picture comes from outside: past this size it is refused.
  static constexpr std::size_t MaximumPictureBytes = 2u * 1024u * 1024u;
  // Pictures downloaded at the same time; the others wait their turn.
  static constexpr int MaximumPictureDownloads = 4;

  // The panel under `parent`, named `name`, hidden, with the apps of the settings.
  static FeedReaderGUI* Build(engine::SceneObject* parent, const std::string& name);

  void OnEnable() override;
  void OnDestroy() override;

  // Reads the remembered date (once; with testingAlwaysNew the minimum date, remembered at once).
  void LoadLastItemPubDate();
  void GetFeedData(const AppInfo& appInfo);
  void OnFeedRead(const RssReader& reader, const AppInfo& appInfo);
  void GetRssItemImage(const std::shared_ptr<RssItemViewData>& item, const std::string& imageUrl);
  // Whether the panel has a news address and apps to ask for: without them it says so.
  bool HasNewsAddress() const;
  // Downloads of feeds sent whose answer has not come yet.
  int FeedsInFlight() const { return int(feedsInFlight_.size()); }

  std::vector<AppInfo> feeds;
  RssItemsScroller* scroller = nullptr;
  bool testingAlwaysNew = false;
  std::vector<std::shared_ptr<RssItemViewData>> items;
  FeedDate lastItemPubDate = RssReader::MinDate();
  ListenerList<> OnNewFeedItemReceived;
  // The text shown in place of the list when no news address is set.
  engine::Handle<engine::SceneObject> noAddressLabel;

 private:
  void ShowList(bool configured);
  void PumpPictures();

  bool dateLoaded_ = false;
  // By app id: a showing while a feed is on its way asks for it no second time.
  std::set<std::uint32_t> feedsInFlight_;
  struct PendingPicture {
    std::weak_ptr<RssItemViewData> item;
    std::string url;
  };
  std::deque<PendingPicture> pendingPictures_;
  int picturesInFlight_ = 0;
};
