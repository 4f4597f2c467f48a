// Platform questions, resource URL forms, random draws of the global generator and hashing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class SystemUtil {
 public:
  template <class T>
  using PredicateVoid = std::function<void(T obj)>;

  // This is the desktop build.
  static constexpr bool isOnMobileDevice = false;
  static constexpr bool isOnAndroidDevice = false;
  static constexpr bool isOnIOSDevice = false;
  static constexpr bool isOnWebPlayer = false;
  static constexpr bool isOnFlashPlayer = false;
  static constexpr bool isIPad = false;
  static constexpr bool isOnHandledDevice = false;
  static constexpr bool isOnDesktopDevice = true;
  static constexpr bool useD3D11 = false;
  static std::string deviceType() { return "Desktop"; }
  // The platform gives no reachability report, so the connection is assumed.
  static bool TestInternetConnection() { return true; }

  static std::string Path2AndroidPath(const std::string& path);
  static std::string RessourceFilePath2WWW(const std::string& path);
  // "a/b", "a/b/c" or "a/b/c/d": the fourth part always gives four parts, even with an empty third.
  static std::string CombineResourcesPath(const std::string& path1, const std::string& path2,
                                          const std::string& path3 = {}, const std::string& path4 = {});

  // Uniform integer from min to max, both included.
  static int RandomRange(int min, int max);
  // Uniform integer from min included to max excluded.
  static int RandomRangeMaxEx(int min, int max);
  // Uniform real from min to max, both included.
  static float RandomRange(float min, float max);
  // Yes with probability percent in 100: never below 1, always from 100 on.
  static bool ShouldBeDone(int percent);

  static bool IsMetaFile(std::string_view fileName);
  // SHA-1 of the UTF-8 bytes as 40 upper-case hexadecimal digits; nullopt for empty text.
  static std::optional<std::string> Hash(std::string_view s);
};
