// The news feed's addresses, its configured apps and the dates its rows show.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "infra/LocalizeManager.h"
#include "online/RssReader.h"

// One configured feed: the store's app whose news the panel shows.
struct AppInfo {
  // Shown in each row of the app's posts.
  std::string appName;
  std::uint32_t appId = 0;
  // The picture of posts without their own; empty draws one for the app.
  std::string defaultImage;

  bool operator==(const AppInfo&) const = default;
};

class FeedReader {
 public:
  // The settings file may list more; past this the rest is ignored.
  static constexpr std::size_t MaximumApps = 16;

  // The app's feed: the news endpoint of the settings, "/feeds/news/app/{id}/", then the
  // language's query. Empty while no endpoint is set.
  static std::string GetRssUrl(std::uint32_t appId, Language language);
  // The apps of the settings file, in its order. Each is written "id|name|picture" and they are
  // joined by ";"; an entry without a valid id is skipped and logged.
  static std::vector<AppInfo> ConfiguredApps();
  static std::vector<AppInfo> ParseApps(std::string_view text);
  // Whether a news endpoint and at least one app are set: only then is anything downloaded.
  static bool IsConfigured();
  // The date in the long-date pattern of the language's culture ("5 mars 2024" in French), read
  // in universal time so that a post shows the same day everywhere.
  static std::string LongDate(FeedDate date, Language language);
};
