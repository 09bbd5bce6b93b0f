// The bridge class: the game's share and gallery requests, and the callbacks into the game's library.
package com.kelvarno.plinth.jni;

import com.kelvarno.quillora.HostLog;

public class AndroidJNI {
    static {
        System.load(System.getProperty("quillora.library"));
    }

    public static native void ScaleMyView(String share);
    public static native void isAdColonyAdAvailable();
    public static native void AdColonyVideoShown();
    public static native void saveShareCallback();

    public static void SaveImageAndroidJNI(String file) { HostLog.add("SaveImageAndroidJNI " + file); }
    public static void SaveImageToGallery(String file) { HostLog.add("SaveImageToGallery " + file); }

    // What the activity does when a banner loads, a video becomes available and so on.
    public static void bannerLoaded(String share) { ScaleMyView(share); }
    public static void videoAvailable() { isAdColonyAdAvailable(); }
    public static void videoShown() { AdColonyVideoShown(); }
    public static void shareClosed() { saveShareCallback(); }
}
