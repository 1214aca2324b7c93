#pragma once

#include <string>
#include <string_view>

#include "engine/core/Enum.h"

NAMED_ENUM(TQLogLevel, ERROR, WARNING, DEBUG);

/// The bundle's tagged log. Until `Initialize` it writes only errors.
class TQLog {
public:
    /// The tag of the lines about the bundle's own start.
    static constexpr std::string_view kBundleTag = "TQSDKBundle";

    static void Initialize(TQLogLevel level);

    /// These three concern the log of the whole application.
    static void EnableLogs();
    static void DisableLogs();
    static bool IsLogsEnabled();

    static std::string Format(std::string_view tag, std::string_view message);
    static void Log(std::string_view tag, std::string_view message);
    static void LogW(std::string_view tag, std::string_view message);
    static void LogE(std::string_view tag, std::string_view message);
};

namespace Tequora {

/// A flag as the bundle's log lines write it.
constexpr std::string_view FlagText(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace Tequora
