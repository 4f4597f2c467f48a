// Small conversions: clock texts, quote escaping of cloud payloads, parity, significant digits, Unix time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class ConvertUtil {
 public:
  // A duration in seconds as "MM:SS" (minutes unbounded: 3725 gives "62:05").
  static std::string TimeToString(float time);

  // Every double quote removed.
  static std::string RemoveEscapedStrings(std::string_view source);
  // Every double quote preceded by a backslash.
  static std::string DoubleEscapedStrings(std::string_view source);
  // Turns an XML document that travelled as a quoted string back into plain XML: the quote before
  // "<" and after ">" (also after ">" and a line feed) goes, and vertical tabs become line feeds.
  static std::string RemoveEscapedStringsXML(std::string_view source);
  // Every run of three backslashes removed.
  static std::string UnDoubleEscapeStrings(std::string_view source);
  // The XML declaration followed by the source.
  static std::string AddXMLTags(std::string_view source);

  static std::string BOOLToString(bool x) { return x ? "YES" : "NO"; }
  static double DegreesToRadians(double degrees) { return degrees * 0.017453292519943295; }
  // Parity by the lowest bit, so -3 is odd.
  static bool IsEven(int x) { return (x & 1) == 0; }
  static bool IsOdd(int x) { return (x & 1) != 0; }

  // The value with all but its first `significatifs` characters of decimal text turned to zeros
  // (12345, 2 gives 12000; a minus sign counts as a character). The grid splits hex numbers into
  // row and column with it.
  static int ArrSignificatifSignificatifs(int value, int significatifs);

  // Whole seconds since 1970-01-01 00:00 UTC.
  static std::int64_t UTSTimeStamp();
  static std::int64_t DaysToUTS(int days) { return std::int64_t(days) * 86400; }
};
