// The news feed's RSS: posts read from a feed's text, and the dates they carry.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A post's date, in seconds of universal time.
using FeedDate = std::chrono::sys_seconds;

// One post of a feed. A field whose element is missing is empty; the date is then MinDate.
struct RssItem {
  std::string title;
  std::string guid;
  std::string link;
  FeedDate pubDate;
  std::string description;
  // The picture's address, from the enclosure.
  std::string image;
};

struct RssChannel {
  std::string title;
  std::string link;
  std::string description;
  std::vector<RssItem> items;
};

class RssReader {
 public:
  // The form the feed's dates and the remembered last-seen date are written in.
  static constexpr const char* DateFormat = "ddd, dd MMM yyyy HH:mm:ss zzz";
  // A feed comes from outside: past these bounds it is refused or cut rather than fill memory.
  static constexpr std::size_t MaximumFeedBytes = 4u * 1024u * 1024u;
  static constexpr std::size_t MaximumItems = 500;
  static constexpr std::size_t MaximumTextLength = 2000;

  // Reads the feed's text into rowNews; a text that is no XML, too large or nested deeper than
  // nesting::MaximumDepth elements leaves it empty.
  explicit RssReader(std::string_view text);

  RssChannel rowNews;

  // The earliest date: the date of a post without a readable one.
  static FeedDate MinDate();
  // A date of the feed: "Tue, 05 Mar 2024 10:00:00 +0000", the day name optional, the offset
  // "+hhmm", "+hh:mm", "GMT", "UT" or "Z". Anything else gives MinDate.
  static FeedDate ParseDate(std::string_view text);
  // The date in the form ParseDate reads, in universal time ("Tue, 05 Mar 2024 10:00:00 +0000")
  // unless its year then has five digits or a sign; every date ParseDate gives reads back.
  static std::string FormatDate(FeedDate date);
  // The text cut at MaximumTextLength characters, never inside a character's UTF-8 bytes.
  static std::string Cut(std::string text);
};
