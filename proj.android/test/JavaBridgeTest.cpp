// The bridge in a real Java virtual machine: requests arrive as static calls, callbacks reach the game, and a
// host that lacks a class or a method, or throws, is left with no pending exception and no local reference.
#include <gmock/gmock.h>
#include <jni.h>

#include "Classes/app/Globals.h"
#include "Classes/app/GoogleAnalytics.h"
#include "Classes/app/demoClass.h"
#include "engine/scene/Director.h"
#include "engine/storage/Store.h"
#include "proj.android/jni/JavaHost.h"

namespace quillora::android {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Both are filled in by the Jvm environment before the first test. The JNIEnv belongs to the
// thread that created the machine, so the tests must use it on that thread.
JavaVM* vm = nullptr;
JNIEnv* realEnv = nullptr;

// The real environment behind a function table of its own that counts the local references handed out and
// deleted, so that a leak is a number rather than a slow death.
int liveReferences = 0;
JNINativeInterface_ countingTable;
JNIEnv countingEnv;

// A null result is no reference, so a failed call does not disturb the count.
jobject counted(jobject object) {
    if (object) ++liveReferences;
    return object;
}

// HotSpot finds the thread from the environment's address, so every function that the bridge uses is passed
// on to the real environment; one that is not listed here is null, and its use fails the test at once.
void installCountingTable() {
    // Clearing the whole table first is what makes every unlisted function null.
    countingTable = {};
    // A lambda without captures converts to the plain function pointer that the table needs, which
    // is why the real environment is a global.
    countingTable.FindClass = [](JNIEnv*, const char* name) -> jclass {
        return static_cast<jclass>(counted(realEnv->FindClass(name)));
    };
    countingTable.NewStringUTF = [](JNIEnv*, const char* text) -> jstring {
        return static_cast<jstring>(counted(realEnv->NewStringUTF(text)));
    };
    countingTable.CallStaticObjectMethodA = [](JNIEnv*, jclass type, jmethodID id, const jvalue* values) {
        return counted(realEnv->CallStaticObjectMethodA(type, id, values));
    };
    // The C++ wrapper for a call with variable arguments goes through the table's V entry. The
    // bridge's language query therefore lands here and in CallObjectMethodV, while its requests
    // use the A entries.
    countingTable.CallStaticObjectMethodV = [](JNIEnv*, jclass type, jmethodID id, va_list values) {
        return counted(realEnv->functions->CallStaticObjectMethodV(realEnv, type, id, values));
    };
    countingTable.CallObjectMethodV = [](JNIEnv*, jobject object, jmethodID id, va_list values) {
        return counted(realEnv->functions->CallObjectMethodV(realEnv, object, id, values));
    };
    // Null is passed on but not counted, to mirror the way references are added.
    countingTable.DeleteLocalRef = [](JNIEnv*, jobject object) {
        if (object) --liveReferences;
        realEnv->DeleteLocalRef(object);
    };
    countingTable.CallStaticVoidMethodA = [](JNIEnv*, jclass type, jmethodID id, const jvalue* values) {
        realEnv->CallStaticVoidMethodA(type, id, values);
    };
    // Method IDs are not references, so they pass through uncounted.
    countingTable.GetStaticMethodID = [](JNIEnv*, jclass type, const char* name, const char* signature) {
        return realEnv->GetStaticMethodID(type, name, signature);
    };
    countingTable.GetMethodID = [](JNIEnv*, jclass type, const char* name, const char* signature) {
        return realEnv->GetMethodID(type, name, signature);
    };
    countingTable.ExceptionCheck = [](JNIEnv*) { return realEnv->ExceptionCheck(); };
    countingTable.ExceptionClear = [](JNIEnv*) { realEnv->ExceptionClear(); };
    countingTable.GetStringUTFChars = [](JNIEnv*, jstring text, jboolean* copied) {
        return realEnv->GetStringUTFChars(text, copied);
    };
    countingTable.ReleaseStringUTFChars = [](JNIEnv*, jstring text, const char* bytes) {
        realEnv->ReleaseStringUTFChars(text, bytes);
    };
    // From here on, the bridge's calls through this environment are looked up in the counting
    // table.
    countingEnv.functions = &countingTable;
}

// Starts one virtual machine for the whole test program. It is never restarted between tests, so
// Java's static state carries over from one test to the next.
class Jvm : public testing::Environment {
    void SetUp() override {
        // The option takes a pointer to writable characters, so both strings are named locals that
        // outlive the creation of the machine.
        std::string classPath = std::string("-Djava.class.path=") + QUILLORA_JAVA_CLASSES;
        std::string library = std::string("-Dquillora.library=") + QUILLORA_BRIDGE_LIBRARY;
        JavaVMOption options[] = {{classPath.data(), nullptr}, {library.data(), nullptr}};
        // The 2 is the number of options and must match the array; JNI_FALSE makes an unknown
        // option fail the start instead of being ignored.
        JavaVMInitArgs arguments{JNI_VERSION_1_8, 2, options, JNI_FALSE};
        void* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&vm, &env, &arguments), JNI_OK);
        realEnv = static_cast<JNIEnv*>(env);
        installCountingTable();
    }
};
// Registered while globals are initialised, so it is in place before the tests run. The test
// framework takes ownership of the object.
const auto* const jvm = testing::AddGlobalTestEnvironment(new Jvm);

struct JavaBridgeTest : testing::Test {
    JavaBridgeTest() {
        engine::store().close();
        game::globals = {};
        // Loads the bridge class, and with it this library's JNI_OnLoad, before the test's own host is set.
        callJava("com/kelvarno/plinth/jni/AndroidJNI", "shareClosed");
        // Drops the lines left by loading or by an earlier test, so that a test's own take starts
        // from nothing.
        take();
        // Replaces the host that JNI_OnLoad has set, so that requests pass through the counting
        // environment.
        game::setHost(&host);
        // The helpers here use the real environment directly, so the count covers only what the
        // bridge does.
        liveReferences = 0;
    }
    ~JavaBridgeTest() override {
        // The host is a member and dies after this body, so the game has to let go of it first.
        game::setHost(nullptr);
        engine::director().shutDown();
        EXPECT_FALSE(realEnv->ExceptionCheck());
    }

    // Calls a static void method with one string, or with nothing when the argument is null. A
    // failed assertion leaves only this helper; the test goes on and is marked as failed.
    static void callJava(const char* type, const char* method, const char* argument = nullptr) {
        jclass found = realEnv->FindClass(type);
        ASSERT_NE(found, nullptr) << type;
        if (argument) {
            jstring text = realEnv->NewStringUTF(argument);
            realEnv->CallStaticVoidMethod(
                found, realEnv->GetStaticMethodID(found, method, "(Ljava/lang/String;)V"), text);
            realEnv->DeleteLocalRef(text);
        } else {
            realEnv->CallStaticVoidMethod(found, realEnv->GetStaticMethodID(found, method, "()V"));
        }
        // An exception thrown by the Java method, or by native code called from it, shows up here
        // under the method's name.
        ASSERT_FALSE(realEnv->ExceptionCheck()) << method;
        realEnv->DeleteLocalRef(found);
    }

    // The lines that the Java side heard since the last take.
    static std::vector<std::string> take() {
        jclass log = realEnv->FindClass("com/kelvarno/quillora/HostLog");
        auto all = static_cast<jstring>(realEnv->CallStaticObjectMethod(
            log, realEnv->GetStaticMethodID(log, "take", "()Ljava/lang/String;")));
        const char* bytes = realEnv->GetStringUTFChars(all, nullptr);
        std::vector<std::string> lines;
        // The view points into the Java string's characters, so the release waits until after the
        // loop. "a\nb" gives "a" and then "b", where no newline is found and the rest becomes
        // empty; a closing newline adds no empty line.
        for (std::string_view rest = bytes; !rest.empty();) {
            const auto end = rest.find('\n');
            lines.emplace_back(rest.substr(0, end));
            rest = end == rest.npos ? "" : rest.substr(end + 1);
        }
        realEnv->ReleaseStringUTFChars(all, bytes);
        realEnv->DeleteLocalRef(all);
        realEnv->DeleteLocalRef(log);
        return lines;
    }

    // A captureless source that gives the same counting environment each time, as the tests run on
    // one thread.
    JavaHost host{[] { return &countingEnv; }};
};

// The match is exact in order and number, so a request lost, doubled or sent to another method
// fails the test.
TEST_F(JavaBridgeTest, RequestsArriveWithTheirArguments) {
    // The number reaches Java as text, while the custom dimension below travels as an int.
    game::demoClass::My_LanguageCodeIs(26);
    game::demoClass::RUVOPromotion_ShowMoreButton();
    game::demoClass::RUVOPromotion_HideMoreButton();
    game::demoClass::RUVOPromotion_ShowHomeScreenPopup(true);
    game::demoClass::RUVOPromotion_ShowHomeScreenPopup(false);
    game::demoClass::setMultiTouchOn(false);
    game::demoClass::Open_Share_Sheet();
    game::demoClass::saveToGallry("Album_1_3.png");
    game::demoClass::ShowFullScreenAd();
    game::GoogleAnalytics::setTrackerWithTrackingId("UA-12345678-9");
    game::GoogleAnalytics::sendScreen("Quillora : BathView");
    game::GoogleAnalytics::setCustomDimension(2, "tub");
    game::GoogleAnalytics::setTrackUncaughtExceptions(true);
    EXPECT_THAT(take(),
                ElementsAre("call_multilang 26", "showMore", "hideMore", "mainScreenTrue", "mainScreenFalse",
                            "multitouchoff", "SaveImageAndroidJNI Image_Save.png",
                            "SaveImageToGallery Album_1_3.png", "showInterstitialAd",
                            "setTrackerWithTrackingId UA-12345678-9", "sendScreen Quillora : BathView",
                            "setCustomDimension 2 tub", "setTrackUncaughtExceptions true"));
    // Classes, strings and the activities returned by showMore and its kind must all have been
    // deleted.
    EXPECT_EQ(liveReferences, 0);
}

TEST_F(JavaBridgeTest, MissingClassesMethodsAndThrowingMethodsLeaveNothingBehind) {
    // Only the activity's path is changed; the other receivers keep their defaults. The class
    // lookup fails, so both requests end before any method is sought.
    JavaHost elsewhere([] { return &countingEnv; }, {.appActivity = "com/kelvarno/gone/AppActivity"});
    game::setHost(&elsewhere);
    game::demoClass::RUVOPromotion_ShowMoreButton();
    game::demoClass::My_LanguageCodeIs(3);
    // Back to the usual host, whose classes exist, so that the next failures come from the method
    // lookup and from the call itself.
    game::setHost(&host);
    game::demoClass::getInstance();                      // the activity lacks it
    game::GoogleAnalytics::setDispatchInterval(30);      // so does the analytics class
    // This method is found and called, so its exception tests the clearing after the call, not the
    // one after a failed lookup.
    game::GoogleAnalytics::sendEvent("a", "b", "c", 1);  // throws
    game::demoClass::setMultiTouchOn(true);              // and the bridge goes on working
    EXPECT_FALSE(realEnv->ExceptionCheck());
    EXPECT_EQ(liveReferences, 0);
    // One line proves two things: the failed requests were not heard, and the last one was not
    // harmed by them.
    EXPECT_THAT(take(), ElementsAre("multitouchon"));
}

TEST_F(JavaBridgeTest, CallbacksReachTheGame) {
    engine::director().runWithScene(engine::make<engine::Scene>("level"));
    engine::store().setBool("Ad_Gravity_Bottom", true);
    // Banner heights arrive as text: "89" ends as 90 pixels and a scale of 0.9.
    callJava("com/kelvarno/plinth/jni/AndroidJNI", "bannerLoaded", "89");
    EXPECT_EQ(game::globals.ScalePixels, 90);
    EXPECT_FLOAT_EQ(engine::store().getFloat("Scale_Ratio"), 0.9f);
    // Text that is not a number must leave the earlier 90 as it was.
    callJava("com/kelvarno/plinth/jni/AndroidJNI", "bannerLoaded", "lots");
    EXPECT_EQ(game::globals.ScalePixels, 90);

    callJava("com/kelvarno/plinth/jni/AndroidJNI", "videoAvailable");
    EXPECT_TRUE(engine::store().getBool("isAdColonyAdAvailable"));
    callJava("com/kelvarno/plinth/jni/AndroidJNI", "videoShown");
    // The fallback is true, so this passes only if false was really stored, not if the key is
    // merely absent.
    EXPECT_FALSE(engine::store().getBool("isAdColonyAdAvailable", true));
    // Each callback makes a round trip: Java calls the game, and the game answers with a message
    // box through the host.
    EXPECT_THAT(take(), ElementsAre("showDialog AdColony ad Available / AdColony ad Available",
                                    "showDialog AdColony Video Compelte / AdColony Video Compelte"));
    EXPECT_EQ(liveReferences, 0);
}

TEST_F(JavaBridgeTest, LanguageComesFromTheDefaultLocale) {
    // Whether the machine reports "iw" or already "he", the result must be "he", since current
    // codes pass through unchanged; "fr" and "ja" show the same for codes with no older form.
    for (const auto& [locale, code] : {std::pair{"fr", "fr"}, {"iw", "he"}, {"in", "id"}, {"ja", "ja"}}) {
        callJava("com/kelvarno/quillora/HostLog", "setLanguage", locale);
        EXPECT_EQ(host.languageCode(), code);
    }
    EXPECT_EQ(liveReferences, 0);
}

TEST_F(JavaBridgeTest, SignaturesFollowTheArguments) {
    using enum game::HostCall::Receiver;
    EXPECT_EQ(host.signatureOf({AppActivity, "call_multilang", {std::string("1")}}), "(Ljava/lang/String;)V");
    // With no arguments the activity's methods are looked up as returning the activity; the next
    // check has no arguments either, but another receiver, and so ends in V.
    EXPECT_EQ(host.signatureOf({AppActivity, "showMore"}), "()Lcom/kelvarno/quillora/AppActivity;");
    EXPECT_EQ(host.signatureOf({SurfaceView, "multitouchon"}), "()V");
    // Three strings and an int give three class entries and one I, with no separators between
    // them.
    EXPECT_EQ(
        host.signatureOf({Analytics, "sendEvent", {std::string("a"), std::string("b"), std::string("c"), 1}}),
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V");
    EXPECT_EQ(host.signatureOf({Analytics, "setTrackUncaughtExceptions", {true}}), "(Z)V");
}

}  // namespace
}  // namespace quillora::android
