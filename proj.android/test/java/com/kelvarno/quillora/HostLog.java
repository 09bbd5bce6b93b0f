// What the test's Java side heard from the game, one request a line.
package com.kelvarno.quillora;

import java.util.ArrayList;
import java.util.List;
import java.util.Locale;

public final class HostLog {
    private static final List<String> lines = new ArrayList<>();

    public static void add(String line) {
        lines.add(line);
    }

    // The lines since the last take, joined by new lines.
    public static String take() {
        String all = String.join("\n", lines);
        lines.clear();
        return all;
    }

    public static void setLanguage(String code) {
        Locale.setDefault(new Locale(code));
    }
}
