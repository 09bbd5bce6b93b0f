/*
 * Wraps each analytics request in a HostCall for the Analytics receiver and hands it to the
 * current host. The host gets the arguments as a list without names, so their order here is part
 * of the agreement with it. No answer comes back.
 */
#include "Classes/app/GoogleAnalytics.h"

#include "Classes/app/Host.h"
#include "engine/core/Log.h"

namespace game {

using enum HostCall::Receiver;

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& trackingId) {
    host().call({Analytics, "setTrackerWithTrackingId", {trackingId}});
}

void GoogleAnalytics::sendScreen(const std::string& screenName) {
    engine::logDebug("{}: called", kLogTag);
    host().call({Analytics, "sendScreen", {screenName}});
}

void GoogleAnalytics::sendEvent(const std::string& category, const std::string& action,
                                const std::string& label, int value) {
    // The list holds variants, so `value` travels as an int beside the three strings.
    host().call({Analytics, "sendEvent", {category, action, label, value}});
}

void GoogleAnalytics::setCustomDimension(int index, const std::string& value) {
    host().call({Analytics, "setCustomDimension", {index, value}});
}

void GoogleAnalytics::setDispatchInterval(int seconds) {
    host().call({Analytics, "setDispatchInterval", {seconds}});
}

void GoogleAnalytics::setTrackUncaughtExceptions(bool track) {
    host().call({Analytics, "setTrackUncaughtExceptions", {track}});
}

}  // namespace game
