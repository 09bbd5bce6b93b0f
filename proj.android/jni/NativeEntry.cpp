// What the Java side calls: the library's loading, the start of the game, and the bridge's callbacks.
#include <jni.h>

#include <memory>

#include "Classes/app/GameApp.h"
#include "Classes/app/HostCallbacks.h"
#include "engine/core/Log.h"
#include "proj.android/jni/JavaHost.h"

namespace {

std::unique_ptr<quillora::android::JavaHost> javaHost;
std::unique_ptr<game::GameApp> application;

std::string textOf(JNIEnv* env, jstring text) {
    if (!text) return {};
    const char* bytes = env->GetStringUTFChars(text, nullptr);
    if (!bytes) return {};
    std::string result(bytes);
    env->ReleaseStringUTFChars(text, bytes);
    return result;
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    javaHost = std::make_unique<quillora::android::JavaHost>(quillora::android::environmentOf(vm));
    game::setHost(javaHost.get());
    return JNI_VERSION_1_6;
}

// The engine's activity calls this once, when its native side starts; the engine then launches the game.
JNIEXPORT game::GameApp* quillora_android_app_init(JNIEnv*) {
    engine::logDebug("main: native entry, making the application");
    if (!application) application = std::make_unique<game::GameApp>();
    return application.get();
}

JNIEXPORT void JNICALL Java_com_kelvarno_plinth_jni_AndroidJNI_ScaleMyView(JNIEnv* env, jclass,
                                                                           jstring share) {
    game::ScaleMyView(textOf(env, share));
}

JNIEXPORT void JNICALL Java_com_kelvarno_plinth_jni_AndroidJNI_isAdColonyAdAvailable(JNIEnv*, jclass) {
    game::isAdColonyAdAvailable();
}

JNIEXPORT void JNICALL Java_com_kelvarno_plinth_jni_AndroidJNI_AdColonyVideoShown(JNIEnv*, jclass) {
    game::AdColonyVideoShown();
}

JNIEXPORT void JNICALL Java_com_kelvarno_plinth_jni_AndroidJNI_saveShareCallback(JNIEnv*, jclass) {
    game::saveShareCallback();
}

}  // extern "C"
