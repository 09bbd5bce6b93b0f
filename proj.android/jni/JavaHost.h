// The host as the Android activity offers it: every request is a static Java method, found by its class
// path, name and signature, and called through the Java native interface.
#pragma once

#include <jni.h>

#include <functional>
#include <string>

#include "Classes/app/Host.h"

namespace quillora::android {

// Where each receiver of a request lives on the Java side.
struct JavaClasses {
    std::string appActivity = "com/kelvarno/quillora/AppActivity";
    std::string engineActivity = "org/plinth/lib/PlinthActivity";
    std::string surfaceView = "org/plinth/lib/PlinthGLSurfaceView";
    std::string bridge = "com/kelvarno/plinth/jni/AndroidJNI";
    std::string analytics = "org/plinth/lib/PlinthGoogleAnalytics";
};

// The Java environment of the calling thread; null when there is none.
using EnvironmentSource = std::function<JNIEnv*()>;

class JavaHost : public game::Host {
public:
    explicit JavaHost(EnvironmentSource environment, JavaClasses classes = {});

    // A method or class that the host lacks, or a Java exception, leaves nothing behind: no pending exception
    // and no local reference.
    void call(const game::HostCall& call) override;
    // The language of the default locale, with the codes that older Java versions still hand out made
    // current.
    std::string languageCode() override;
    void showMessageBox(std::string_view title, std::string_view text) override;

    // The JNI signature that a request is called with, such as "(Ljava/lang/String;)V".
    std::string signatureOf(const game::HostCall& call) const;
    const std::string& classOf(game::HostCall::Receiver receiver) const;

private:
    EnvironmentSource environment_;
    JavaClasses classes_;
};

// The environment of the thread, attached to the virtual machine if need be.
EnvironmentSource environmentOf(JavaVM* vm);

}  // namespace quillora::android
