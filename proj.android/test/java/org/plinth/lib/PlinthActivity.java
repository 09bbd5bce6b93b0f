package org.plinth.lib;

import com.kelvarno.quillora.HostLog;

public class PlinthActivity {
    public static void showInterstitialAd() { HostLog.add("showInterstitialAd"); }
    public static void showDialog(String title, String text) { HostLog.add("showDialog " + title + " / " + text); }
}
