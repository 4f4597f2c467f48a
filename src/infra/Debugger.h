// Developer logging: messages, mark-up formatted messages and dumps, to the platform's log only.
#pragma once

#include <exception>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "infra/Color.h"

class Debugger {
 public:
  static inline const std::string defaultSeparator = "\n";

#ifdef NDEBUG
  static constexpr bool debugBuild = false;
#else
  static constexpr bool debugBuild = true;
#endif

  static void Log(const std::string& msg);
  static void LogWarning(const std::string& msg);
  static void LogError(const std::string& msg);

  // "<color=#RRGGBBAA><size=N>" then the optional bold and italic tags around the message.
  static std::string FormatedLog(const std::string& msg, int size, const Color& color, bool bold, bool italic);
  static void Log(const std::string& msg, bool bold, bool italic);
  static void Log(const std::string& msg, const Color& color, bool bold, bool italic);
  static void Log(const std::string& msg, int size, const Color& color, bool bold, bool italic);
  // The strings joined, each but the last followed by the separator (the default one when none).
  static void Log(const std::optional<std::string>& separator, const std::vector<std::string>& strings);

  template <class T>
  static void Array(const std::vector<T>& array, const std::string& separator = defaultSeparator) {
    Log(JoinTexts(array, separator));
  }
  template <class T>
  static void Array2D(const std::vector<std::vector<T>>& array, const std::string& separator = defaultSeparator) {
    std::vector<std::string> rows;
    for (const auto& row : array) rows.push_back(JoinTexts(row, separator));
    Log(JoinTexts(rows, separator));
  }
  template <class T>
  static void Array3D(const std::vector<std::vector<std::vector<T>>>& array,
                      const std::string& separator = defaultSeparator) {
    std::vector<std::string> planes;
    for (const auto& plane : array) {
      std::vector<std::string> rows;
      for (const auto& row : plane) rows.push_back(JoinTexts(row, separator));
      planes.push_back(JoinTexts(rows, separator));
    }
    Log(JoinTexts(planes, separator));
  }
  // Each element's text followed by a blank and, but after the last, the separator.
  template <class T>
  static void List(const std::vector<T>& list, const std::string& separator = defaultSeparator) {
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
      text += Text(list[i]) + " ";
      if (i + 1 < list.size()) text += separator;
    }
    Log(text);
  }
  // Each pair as key, ", ", value, a blank and, but after the last pair, the separator.
  template <class K, class V>
  static void Dictionary(const std::map<K, V>& dictionary, const std::string& separator = defaultSeparator) {
    std::string text;
    std::size_t i = 0;
    for (const auto& [key, value] : dictionary) {
      text += Text(key) + ", " + Text(value) + " ";
      if (++i < dictionary.size()) text += separator;
    }
    Log(text);
  }
  template <class T>
  static void QuickLog(const T& msg) {
    Log(Text(msg));
  }
  // The exception's full text with its nested exception, message, source, stack trace and target.
  static std::string ExceptionDetails(const std::exception& e);

 private:
  template <class T>
  static std::string Text(const T& value) {
    std::ostringstream out;
    out << value;
    return out.str();
  }
  template <class T>
  static std::string JoinTexts(const std::vector<T>& items, const std::string& separator) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
      text += Text(items[i]);
      if (i + 1 < items.size()) text += separator;
    }
    return text;
  }
};
