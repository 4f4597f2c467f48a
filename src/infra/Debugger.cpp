// Developer logging to the platform's log.
#include "infra/Debugger.h"

#include "engine/PlatformLog.h"

// Sends developer messages to the platform log. The styled overloads first build their text with
// FormatedLog and the list overload joins its strings, then both pass one finished string to the
// plain Log. Warnings and errors go straight to their own platform calls, without mark-up.
// ExceptionDetails only returns text, so its caller has to log it.
void Debugger::Log(const std::string& msg) { engine::PlatformLog::Log(msg); }
void Debugger::LogWarning(const std::string& msg) { engine::PlatformLog::Warning(msg); }
void Debugger::LogError(const std::string& msg) { engine::PlatformLog::Error(msg); }

// Tags close in the reverse of their opening order, so the mark-up stays nested: "Hi" at size 11
// in bold ends as <size=11><b>Hi</b></size></color>.
std::string Debugger::FormatedLog(const std::string& msg, int size, const Color& color, bool bold, bool italic) {
  return "<color=#" + ColorToHexRGBA(color) + "><size=" + std::to_string(size) + ">" + (bold ? "<b>" : "") +
         (italic ? "<i>" : "") + msg + (italic ? "</i>" : "") + (bold ? "</b>" : "") + "</size></color>";
}

void Debugger::Log(const std::string& msg, bool bold, bool italic) {
  Log(FormatedLog(msg, 11, Color(0.5f, 0.5f, 0.5f, 1.0f), bold, italic));
}

void Debugger::Log(const std::string& msg, const Color& color, bool bold, bool italic) {
  Log(FormatedLog(msg, 11, color, bold, italic));
}

void Debugger::Log(const std::string& msg, int size, const Color& color, bool bold, bool italic) {
  Log(FormatedLog(msg, size, color, bold, italic));
}

void Debugger::Log(const std::optional<std::string>& separator, const std::vector<std::string>& strings) {
  // Only an absent separator falls back to the default; one that is present but empty is used as
  // it is.
  Log(JoinTexts(strings, separator.value_or(defaultSeparator)));
}

std::string Debugger::ExceptionDetails(const std::exception& e) {
  std::string inner;
  try {
    // Does nothing when e carries no nested exception, and inner then stays empty.
    std::rethrow_if_nested(e);
  } catch (const std::exception& nested) {
    inner = nested.what();
  } catch (...) {
    inner = "unknown";
  }
  return std::string(e.what()) + "\nInnerException: " + inner + "\nMessage: " + e.what() +
         "\nSource: " + "\nStackTrace: " + "\nTargetSite: ";
}
