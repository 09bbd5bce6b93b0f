// Lacks setDispatchInterval, and its sendEvent throws, so that both failures can be seen to leave nothing behind.
package org.plinth.lib;

import com.kelvarno.quillora.HostLog;

public class PlinthGoogleAnalytics {
    public static void setTrackerWithTrackingId(String id) { HostLog.add("setTrackerWithTrackingId " + id); }
    public static void sendScreen(String name) { HostLog.add("sendScreen " + name); }
    public static void setCustomDimension(int index, String value) {
        HostLog.add("setCustomDimension " + index + " " + value);
    }
    public static void setTrackUncaughtExceptions(boolean track) { HostLog.add("setTrackUncaughtExceptions " + track); }
    public static void sendEvent(String category, String action, String label, int value) {
        throw new IllegalStateException("no tracker");
    }
}
