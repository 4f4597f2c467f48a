// The news panel: downloading the feeds and their pictures, merging the posts, announcing new ones.
#include "screens/menus/FeedReaderGUI.h"

#include <algorithm>

#include "engine/DebugConsole.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "online/HttpClient.h"
#include "online/StoredPreferences.h"
#include "screens/menus/RssItemsScroller.h"
#include "widgets/UILocalizedText.h"

namespace {

// Downloads the configured feeds when the panel is enabled, merges their posts newest first and
// announces a post later than the remembered date. OnEnable loads that date and calls GetFeedData
// for each app; each good answer goes to OnFeedRead, which queues pictures, sorts and updates the
// scroller. PumpPictures drains the picture queue and runs again after each answer. Both download
// callbacks test a handle before touching members, since the panel may be gone by then.
// FailureText prefers the response's error text and otherwise gives the status, such as "HTTP
// 404".
std::string FailureText(const HttpClient::Response& response) {
  if (!response.error.empty()) return response.error;
  return "HTTP " + std::to_string(response.status);
}

}  // namespace

FeedReaderGUI* FeedReaderGUI::Build(engine::SceneObject* parent, const std::string& name) {
  auto object = engine::SceneObject::Create(name, parent);
  // Hidden until asked for: its first showing reads the remembered date and downloads.
  object->SetActive(false);
  auto label = engine::SceneObject::Create("NoAddress", object.get());
  label->AddComponent<UITextLabel>()->fontSize = 20;
  label->AddComponent<UILocalizedText>()->key = "Credits_NoNewsAddress";
  auto list = engine::SceneObject::Create("Items", object.get());
  auto* gui = object->AddComponent<FeedReaderGUI>();
  gui->feeds = FeedReader::ConfiguredApps();
  gui->scroller = list->AddComponent<RssItemsScroller>();
  gui->noAddressLabel = label->GetHandle();
  return gui;
}

bool FeedReaderGUI::HasNewsAddress() const {
  // App id 0 in English serves only to probe whether an address is set at all; the real requests
  // use each app's id and the current language.
  return !feeds.empty() && !FeedReader::GetRssUrl(0, Language::English).empty();
}

void FeedReaderGUI::ShowList(bool configured) {
  if (engine::SceneObject* label = noAddressLabel.Get()) label->SetActive(!configured);
  if (scroller && scroller->Object()) scroller->Object()->SetActive(configured);
}

void FeedReaderGUI::LoadLastItemPubDate() {
  // Later showings keep the date in memory, which OnFeedRead may have moved on since.
  if (dateLoaded_) return;
  dateLoaded_ = true;
  if (testingAlwaysNew) {
    lastItemPubDate = RssReader::MinDate();
    StoredPreferences::SetString(lastItemPubDatePrefsKey, RssReader::FormatDate(lastItemPubDate));
    return;
  }
  auto stored = StoredPreferences::GetString(lastItemPubDatePrefsKey);
  // With nothing stored the minimum date stands in, so the first feed with any later post is
  // announced.
  lastItemPubDate = stored ? RssReader::ParseDate(*stored) : RssReader::MinDate();
}

void FeedReaderGUI::OnEnable() {
  LoadLastItemPubDate();
  bool configured = HasNewsAddress();
  ShowList(configured);
  // One post is enough to stop further downloads. If every feed failed, the list is still empty
  // and the next showing tries again.
  if (!configured || !items.empty()) return;
  for (const AppInfo& app : feeds)
    if (!feedsInFlight_.contains(app.appId)) GetFeedData(app);
}

void FeedReaderGUI::OnDestroy() {
  items.clear();
  pendingPictures_.clear();
  feedsInFlight_.clear();
  scroller = nullptr;
}

void FeedReaderGUI::GetFeedData(const AppInfo& appInfo) {
  std::string url = FeedReader::GetRssUrl(appInfo.appId, L::currentLocale());
  if (!HttpClient::IsWebAddress(url)) {
    LogUtil::LogMessage("FeedReaderGUI: the news address is no web address, nothing sent", engine::LogType::Warning);
    return;
  }
  // Noted before Send, so that the callback finds the id to erase even if the answer comes at
  // once. An address refused above never gets this far.
  feedsInFlight_.insert(appInfo.appId);
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  HttpClient::Request request;
  request.url = url;
  HttpClient::Current().Send(std::move(request), [this, alive, appInfo](const HttpClient::Response& response) {
    if (!alive) return;
    // Erased before the outcome is looked at, so a failed feed can be asked for again.
    feedsInFlight_.erase(appInfo.appId);
    if (!response.ok()) {
      engine::DebugConsole::Write("FeedReaderGUI: feed of " + appInfo.appName + " failed: " + FailureText(response));
      return;
    }
    OnFeedRead(RssReader(response.body), appInfo);
  });
}

void FeedReaderGUI::OnFeedRead(const RssReader& reader, const AppInfo& appInfo) {
  // An empty feed changes nothing, and past this line items.front() is sure to exist.
  if (reader.rowNews.items.empty()) return;
  for (const RssItem& post : reader.rowNews.items) {
    auto data = std::make_shared<RssItemViewData>();
    data->title = post.title;
    data->link = post.link;
    data->pubDate = post.pubDate;
    data->appName = appInfo.appName;
    data->defaultImage = appInfo.defaultImage;
    if (!post.image.empty()) GetRssItemImage(data, post.image);
    items.push_back(std::move(data));
  }
  // The whole list is sorted again because feeds answer in any order; posts with equal dates keep
  // their order of arrival.
  std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a->pubDate > b->pubDate; });
  if (scroller) {
    scroller->SetItems(items);
    scroller->UpdateDisplay();
  }
  // Only a strictly later date counts. If one feed moved the date to the 12th, a second whose
  // newest post is of the 11th announces nothing.
  if (items.front()->pubDate <= lastItemPubDate) return;
  lastItemPubDate = items.front()->pubDate;
  if (!testingAlwaysNew) StoredPreferences::SetString(lastItemPubDatePrefsKey, RssReader::FormatDate(lastItemPubDate));
  OnNewFeedItemReceived.Invoke();
}

void FeedReaderGUI::GetRssItemImage(const std::shared_ptr<RssItemViewData>& item, const std::string& imageUrl) {
  // The address comes from the feed: anything but a web address (a local file) is never fetched.
  if (!HttpClient::IsWebAddress(imageUrl)) {
    LogUtil::LogMessage("FeedReaderGUI: picture address is no web address, not fetched", engine::LogType::Warning);
    return;
  }
  pendingPictures_.push_back({item, imageUrl});
  PumpPictures();
}

void FeedReaderGUI::PumpPictures() {
  // With six pictures waiting, four start and two stay queued until an answer frees a slot.
  while (picturesInFlight_ < MaximumPictureDownloads && !pendingPictures_.empty()) {
    PendingPicture next = std::move(pendingPictures_.front());
    pendingPictures_.pop_front();
    // The queue does not keep posts alive; a picture whose post is gone is dropped without using a
    // slot.
    if (next.item.expired()) continue;
    ++picturesInFlight_;
    engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
    HttpClient::Request request;
    request.url = next.url;
    HttpClient::Current().Send(
        std::move(request), [this, alive, item = next.item](const HttpClient::Response& response) {
          if (!alive) return;
          // The slot is freed whatever the outcome, before the pump at the end looks for a free
          // one.
          --picturesInFlight_;
          auto data = item.lock();
          if (!response.ok()) {
            engine::DebugConsole::Write("FeedReaderGUI: picture failed: " + FailureText(response));
          } else if (response.body.size() > MaximumPictureBytes) {
            // Tested before decoding; a body of exactly 2,097,152 bytes is still accepted.
            LogUtil::LogMessage("FeedReaderGUI: picture of " + std::to_string(response.body.size()) + " bytes refused",
                                engine::LogType::Warning);
          } else if (data) {
            // Decoded here, as the answer arrives, never while the list is drawn.
            if (auto texture = engine::Pictures().Decode(response.body, engine::TextureFormat::RGBA32))
              data->NotifyImageLoaded(std::move(texture));
            else
              engine::DebugConsole::Write("FeedReaderGUI: the answer is no picture");
          }
          // Runs after failures too, or the waiting pictures would stall.
          PumpPictures();
        });
  }
}
