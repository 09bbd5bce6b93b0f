// The host's activity, as far as the game calls it. It lacks getInstance, as an older host would.
package com.kelvarno.quillora;

public class AppActivity {
    private static final AppActivity instance = new AppActivity();

    public static void call_multilang(String language) { HostLog.add("call_multilang " + language); }
    public static AppActivity showMore() { HostLog.add("showMore"); return instance; }
    public static AppActivity hideMore() { HostLog.add("hideMore"); return instance; }
    public static AppActivity mainScreenTrue() { HostLog.add("mainScreenTrue"); return instance; }
    public static AppActivity mainScreenFalse() { HostLog.add("mainScreenFalse"); return instance; }
}
