package org.plinth.lib;

import com.kelvarno.quillora.HostLog;

public class PlinthGLSurfaceView {
    public static void multitouchon() { HostLog.add("multitouchon"); }
    public static void multitouchoff() { HostLog.add("multitouchoff"); }
}
