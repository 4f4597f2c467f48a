// Platform questions, resource URL forms, random draws and hashing.
#include "infra/SystemUtil.h"

#include <openssl/sha.h>

#include "infra/RandomSource.h"
#include "infra/TextParserUtil.h"

namespace {
// Searching resumes behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, since an empty text is found at every position.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  std::size_t at = 0;
  while ((at = text.find(from, at)) != std::string::npos) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
}
}  // namespace

// `rfind` from position 0 can match only at the start, which makes this a prefix test; a path that
// already carries the prefix is returned unchanged, so applying it twice does no harm.
std::string SystemUtil::Path2AndroidPath(const std::string& path) {
  static const std::string prefix = "jar:file://";
  return path.rfind(prefix, 0) == 0 ? path : prefix + path;
}

std::string SystemUtil::RessourceFilePath2WWW(const std::string& path) {
  std::string url = TextParserUtil::EscapeFilePath(path);
  ReplaceAll(url, "/jar:file:/", "jar:file:///");
  ReplaceAll(url, ".apk/", ".apk!/");
  return Path2AndroidPath(url);
}

std::string SystemUtil::CombineResourcesPath(const std::string& path1, const std::string& path2,
                                             const std::string& path3, const std::string& path4) {
  if (path4.empty()) return path3.empty() ? path1 + "/" + path2 : path1 + "/" + path2 + "/" + path3;
  return path1 + "/" + path2 + "/" + path3 + "/" + path4;
}

int SystemUtil::RandomRange(int min, int max) {
  // A reversed range answers `min` without a draw; otherwise the bound moves up by one because
  // `Range` leaves out its upper end.
  if (max < min) return min;
  return RandomSource::Range(min, max + 1);
}

int SystemUtil::RandomRangeMaxEx(int min, int max) { return RandomSource::Range(min, max); }

float SystemUtil::RandomRange(float min, float max) { return RandomSource::RangeInclusive(min, max); }

bool SystemUtil::ShouldBeDone(int percent) {
  if (percent < 0) return false;
  if (percent >= 100) return true;
  // With 30, the draws 1 to 30 out of 1 to 100 say yes. Zero also draws but can never succeed,
  // while negative values and those from 100 on are answered above without using up a draw.
  return RandomRange(1, 100) <= percent;
}

bool SystemUtil::IsMetaFile(std::string_view fileName) {
  constexpr std::string_view suffix = ".meta";
  return fileName.size() >= suffix.size() && fileName.substr(fileName.size() - suffix.size()) == suffix;
}

std::optional<std::string> SystemUtil::Hash(std::string_view s) {
  if (s.empty()) return std::nullopt;
  unsigned char digest[SHA_DIGEST_LENGTH];
  SHA1(reinterpret_cast<const unsigned char*>(s.data()), s.size(), digest);
  static const char* digits = "0123456789ABCDEF";
  std::string hex;
  for (unsigned char byte : digest) {
    hex += digits[byte >> 4];
    hex += digits[byte & 15];
  }
  return hex;
}
