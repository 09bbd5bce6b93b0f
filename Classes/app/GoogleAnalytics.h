// Reports to the host's analytics service, if it has one. The game itself opens no connection.
#pragma once

#include <string>

namespace game {

class GoogleAnalytics {
public:
    GoogleAnalytics() = delete;

    static constexpr const char* kLogTag = "GoogleAnalyticsJni";

    static void setTrackerWithTrackingId(const std::string& trackingId);
    // `screenName` is "Quillora : " and the name of the scene's class.
    static void sendScreen(const std::string& screenName);
    static void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                          int value);
    static void setCustomDimension(int index, const std::string& value);
    static void setDispatchInterval(int seconds);
    static void setTrackUncaughtExceptions(bool track);
};

}  // namespace game
