// Reading RSS feeds with pugixml, and the dates of their posts.
#include "online/RssReader.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <pugixml.hpp>

#include "infra/LogUtil.h"
#include "infra/NestingDepth.h"

namespace {

using namespace std::chrono;

constexpr std::array<const char*, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool SameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// Reads the words of a date one by one, blanks skipped.
class DateScanner {
 public:
  explicit DateScanner(std::string_view text) : text_(text) {}
  void SkipBlanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
  }
  bool AtEnd() {
    SkipBlanks();
    return pos_ == text_.size();
  }
  std::string_view Word() {
    SkipBlanks();
    std::size_t start = pos_;
    while (pos_ < text_.size() && std::isalpha(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    return text_.substr(start, pos_ - start);
  }
  // A number of `minDigits` to `maxDigits` digits; none otherwise, or when more digits follow
  // and the number must end there.
  std::optional<int> Number(std::size_t minDigits, std::size_t maxDigits, bool mustEnd = true) {
    std::size_t start = pos_;
    while (pos_ < text_.size() && pos_ - start < maxDigits && std::isdigit(static_cast<unsigned char>(text_[pos_])))
      ++pos_;
    if (pos_ - start < minDigits) return std::nullopt;
    if (mustEnd && pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) return std::nullopt;
    int value = 0;
    std::from_chars(text_.data() + start, text_.data() + pos_, value);
    return value;
  }
  bool Take(char c) {
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// The zone's offset east of universal time in minutes; none for a zone this reader does not know.
std::optional<int> ZoneOffset(DateScanner& scan) {
  scan.SkipBlanks();
  char sign = scan.Peek();
  if (sign == '+' || sign == '-') {
    scan.Take(sign);
    // "+hhmm" runs the hours into the minutes.
    auto hours = scan.Number(2, 2, false);
    if (!hours) return std::nullopt;
    scan.Take(':');
    auto minutes = scan.Number(2, 2);
    if (!minutes || *hours > 23 || *minutes > 59) return std::nullopt;
    int offset = *hours * 60 + *minutes;
    return sign == '-' ? -offset : offset;
  }
  std::string_view zone = scan.Word();
  for (const char* name : {"GMT", "UT", "UTC", "Z"})
    if (SameNoCase(zone, name)) return 0;
  return std::nullopt;
}

std::optional<FeedDate> ReadDate(std::string_view text) {
  DateScanner scan(text);
  scan.SkipBlanks();
  if (std::isalpha(static_cast<unsigned char>(scan.Peek()))) {
    std::string_view day = scan.Word();
    bool known = false;
    for (const char* name : kDays) known = known || SameNoCase(day, name);
    if (!known || !scan.Take(',')) return std::nullopt;
  }
  scan.SkipBlanks();
  auto dayOfMonth = scan.Number(1, 2);
  if (!dayOfMonth) return std::nullopt;
  std::string_view monthName = scan.Word();
  unsigned month = 0;
  for (unsigned i = 0; i < kMonths.size(); ++i)
    if (SameNoCase(monthName, kMonths[i])) month = i + 1;
  if (month == 0) return std::nullopt;
  scan.SkipBlanks();
  auto yearNumber = scan.Number(4, 4);
  scan.SkipBlanks();
  auto hour = scan.Number(2, 2);
  if (!yearNumber || !hour || !scan.Take(':')) return std::nullopt;
  auto minute = scan.Number(2, 2);
  if (!minute) return std::nullopt;
  int second = 0;
  if (scan.Take(':')) {
    auto read = scan.Number(2, 2);
    if (!read) return std::nullopt;
    second = *read;
  }
  auto offset = ZoneOffset(scan);
  if (!offset || !scan.AtEnd()) return std::nullopt;
  year_month_day date{year{*yearNumber}, std::chrono::month{month}, day{unsigned(*dayOfMonth)}};
  if (!date.ok() || *hour > 23 || *minute > 59 || second > 59) return std::nullopt;
  return FeedDate{sys_days{date}} + hours{*hour} + minutes{*minute} + seconds{second} - minutes{*offset};
}

// A node's inner text: every text and CDATA below it, in document order. The walk keeps no stack
// of its own and goes no deeper than the nesting bound; it stops once the text is long enough to cut.
std::string InnerText(const pugi::xml_node& node) {
  std::string text;
  nesting::WalkBelow(node, [&text](const pugi::xml_node& current, int level) {
    if (text.size() > RssReader::MaximumTextLength * 4) return nesting::Walk::Stop;
    if (current.type() == pugi::node_pcdata || current.type() == pugi::node_cdata) text += current.value();
    return current.type() == pugi::node_element && level < nesting::MaximumDepth ? nesting::Walk::Descend
                                                                                 : nesting::Walk::Over;
  });
  return text;
}

// The last child of that name: a feed with several keeps the one written last.
pugi::xml_node LastChild(const pugi::xml_node& node, const char* name) {
  pugi::xml_node found;
  for (pugi::xml_node child : node.children(name)) found = child;
  return found;
}

std::string ChildText(const pugi::xml_node& item, const char* name) {
  pugi::xml_node child = item.child(name);
  return child ? RssReader::Cut(InnerText(child)) : std::string();
}

}  // namespace

FeedDate RssReader::MinDate() { return FeedDate{sys_days{year{1} / January / 1}}; }

FeedDate RssReader::ParseDate(std::string_view text) { return ReadDate(text).value_or(MinDate()); }

std::string RssReader::FormatDate(FeedDate date) {
  // The reader takes four-digit years in any zone up to a day from universal time, so a date it
  // accepted may fall in year 10000 or -1 once in universal time: such a date is written in the
  // zone furthest from it that keeps its year within four digits, and reads back the same.
  constexpr int kWidestOffset = 23 * 60 + 59;
  int year = int(year_month_day{floor<days>(date)}.year());
  int offset = year > 9999 ? -kWidestOffset : year < 0 ? kWidestOffset : 0;
  FeedDate local = date + minutes{offset};
  sys_days days = floor<std::chrono::days>(local);
  year_month_day ymd{days};
  hh_mm_ss<seconds> time{local - days};
  weekday wd{days};
  int zone = offset < 0 ? -offset : offset;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%s, %02u %s %04d %02d:%02d:%02d %c%02d%02d", kDays[wd.c_encoding()],
                unsigned(ymd.day()), kMonths[unsigned(ymd.month()) - 1], int(ymd.year()), int(time.hours().count()),
                int(time.minutes().count()), int(time.seconds().count()), offset < 0 ? '-' : '+', zone / 60, zone % 60);
  return buffer;
}

std::string RssReader::Cut(std::string text) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only a byte that starts a character counts; continuation bytes belong to the one before.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (characters == MaximumTextLength) {
      text.resize(i);
      break;
    }
    ++characters;
  }
  return text;
}

RssReader::RssReader(std::string_view text) {
  if (text.size() > MaximumFeedBytes) {
    LogUtil::LogMessage("RssReader: feed of " + std::to_string(text.size()) + " bytes refused",
                        engine::LogType::Warning);
    return;
  }
  pugi::xml_document document;
  // The default parse reads no DTD and expands no entity beyond the five of XML itself.
  if (!document.load_buffer(text.data(), text.size(), pugi::parse_default)) {
    LogUtil::LogMessage("RssReader: the feed is not valid XML", engine::LogType::Warning);
    return;
  }
  if (nesting::IsXmlTooDeep(document)) {
    nesting::LogTooDeep("RssReader: the feed");
    return;
  }
  pugi::xml_node channel = LastChild(LastChild(document, "rss"), "channel");
  for (pugi::xml_node item : channel.children("item")) {
    if (rowNews.items.size() == MaximumItems) {
      LogUtil::LogMessage("RssReader: posts past " + std::to_string(MaximumItems) + " dropped",
                          engine::LogType::Warning);
      break;
    }
    RssItem post;
    post.title = ChildText(item, "title");
    post.link = ChildText(item, "link");
    post.guid = ChildText(item, "guid");
    post.description = ChildText(item, "description");
    pugi::xml_node date = item.child("pubDate");
    post.pubDate = date ? ParseDate(InnerText(date)) : MinDate();
    post.image = Cut(item.child("enclosure").attribute("url").value());
    rowNews.items.push_back(std::move(post));
  }
}
