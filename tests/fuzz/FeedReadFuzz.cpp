// Feeds any bytes to the news feed's reader (whoever serves the feed writes them): it never crashes
// nor recurses with the input, keeps to its bounds, and every date it read is remembered in a form
// it reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Folders.h"
#include "infra/LogUtil.h"
#include "online/RssReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string folder = (std::filesystem::temp_directory_path() / "pellmoor-fuzz-feed").string();
  std::filesystem::create_directories(folder + "/Pellmoor");
  engine::SetDocumentsFolder(folder);
  return 0;
}

namespace {
std::size_t Characters(const std::string& text) {
  std::size_t count = 0;
  for (unsigned char c : text) count += (c & 0xC0) != 0x80;
  return count;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  RssReader reader(std::string_view(reinterpret_cast<const char*>(data), size));
  if (reader.rowNews.items.size() > RssReader::MaximumItems) std::abort();
  for (const RssItem& item : reader.rowNews.items) {
    for (const std::string* text : {&item.title, &item.link, &item.guid, &item.description, &item.image})
      if (Characters(*text) > RssReader::MaximumTextLength) std::abort();
    if (RssReader::ParseDate(RssReader::FormatDate(item.pubDate)) != item.pubDate) std::abort();
  }
  LogUtil::ResetForTests();
  return 0;
}
