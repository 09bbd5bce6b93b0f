/*
 * Turns each request of the game into a static Java call: the receiver picks the class, the
 * arguments give the signature, and both together find the method. Arguments then become Java
 * values, with strings held as local references until the call returns. Whatever fails on the way
 * clears the Java exception and ends that one request. The language query follows the same path
 * through the default locale and falls back to English. The environment is asked for anew on every
 * request, because it belongs to the calling thread.
 */
#include "proj.android/jni/JavaHost.h"

#include <utility>
#include <vector>

#include "Classes/app/GoogleAnalytics.h"
#include "engine/core/Log.h"

namespace quillora::android {
namespace {

using game::HostCall;
using Receiver = HostCall::Receiver;

// Deletes a local reference when the call is over, so that calls made in a loop never fill the local frame.
class Local {
public:
    Local(JNIEnv* env, jobject object) : env_(env), object_(object) {}
    // The source is left with null, so that its destructor does not delete the reference a second
    // time.
    Local(Local&& other) noexcept : env_(other.env_), object_(std::exchange(other.object_, nullptr)) {}
    // Declaring the move operations also rules out copies, which would delete one reference twice.
    Local& operator=(Local&&) = delete;
    ~Local() {
        if (object_) env_->DeleteLocalRef(object_);
    }
    jobject get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    JNIEnv* env_;
    jobject object_;
};

// A Java exception must not stay pending: the next JNI call would abort the process.
bool cleared(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

std::string javaString(JNIEnv* env, jstring text) {
    if (!text) return {};
    const char* bytes = env->GetStringUTFChars(text, nullptr);
    if (!bytes) {
        cleared(env);
        return {};
    }
    // The characters are copied before the release, after which the pointer is no longer valid.
    std::string result(bytes);
    env->ReleaseStringUTFChars(text, bytes);
    return result;
}

// Java 17 and Android disagree on three languages; the game's table knows the current codes.
std::string currentCode(std::string code) {
    if (code == "iw") return "he";
    if (code == "in") return "id";
    if (code == "ji") return "yi";
    return code;
}

}  // namespace

JavaHost::JavaHost(EnvironmentSource environment, JavaClasses classes)
    : environment_(std::move(environment)), classes_(std::move(classes)) {}

const std::string& JavaHost::classOf(Receiver receiver) const {
    switch (receiver) {
        case Receiver::AppActivity: return classes_.appActivity;
        case Receiver::EngineActivity: return classes_.engineActivity;
        case Receiver::SurfaceView: return classes_.surfaceView;
        case Receiver::Bridge: return classes_.bridge;
        case Receiver::Analytics: return classes_.analytics;
    }
    // Reached only by a value outside the enumeration; the switch has no default.
    return classes_.appActivity;
}

// Argument order is kept: 2 and "tub" for Analytics give "(ILjava/lang/String;)V".
std::string JavaHost::signatureOf(const HostCall& call) const {
    std::string signature = "(";
    for (const auto& argument : call.arguments) {
        if (std::holds_alternative<std::string>(argument)) signature += "Ljava/lang/String;";
        if (std::holds_alternative<int>(argument)) signature += "I";
        if (std::holds_alternative<bool>(argument)) signature += "Z";
    }
    signature += ")";
    // The activity's promotion requests answer with the activity, which the game does not use.
    const bool answersActivity = call.receiver == Receiver::AppActivity && call.arguments.empty();
    // The return type is part of how JNI finds a method, so it must match even though the answer
    // is dropped.
    signature += answersActivity ? "L" + classes_.appActivity + ";" : "V";
    return signature;
}

void JavaHost::call(const HostCall& call) {
    JNIEnv* env = environment_ ? environment_() : nullptr;
    if (!env) return;
    const std::string method(call.method);
    const std::string signature = signatureOf(call);

    const Local type(env, env->FindClass(classOf(call.receiver).c_str()));
    // Without a class the lookup is skipped, so a missing class and a missing method both end in
    // the branch below.
    const jmethodID id =
        type ? env->GetStaticMethodID(static_cast<jclass>(type.get()), method.c_str(), signature.c_str())
             : nullptr;
    // A failed lookup leaves a Java error pending, such as NoSuchMethodError; it is cleared before
    // the request is dropped.
    if (!id) {
        cleared(env);
        if (call.receiver == Receiver::Analytics) {
            engine::logDebug("{}: Failed to find static method of {}", game::GoogleAnalytics::kLogTag,
                             method);
        }
        return;
    }

    // One slot per argument, in the same order as the signature; the two must agree, since JNI
    // does not check the types.
    std::vector<jvalue> values(call.arguments.size());
    std::vector<Local> texts;
    texts.reserve(call.arguments.size());
    for (std::size_t index = 0; index < call.arguments.size(); ++index) {
        const auto& argument = call.arguments[index];
        if (const auto* text = std::get_if<std::string>(&argument)) {
            texts.emplace_back(env, env->NewStringUTF(text->c_str()));
            // Leaving early still deletes the class and the strings made so far, through their
            // destructors.
            if (!texts.back()) return (void)cleared(env);
            values[index].l = texts.back().get();
        } else if (const auto* number = std::get_if<int>(&argument)) {
            values[index].i = *number;
        } else if (const auto* flag = std::get_if<bool>(&argument)) {
            values[index].z = *flag ? JNI_TRUE : JNI_FALSE;
        }
    }

    const auto typeClass = static_cast<jclass>(type.get());
    // The ending of the signature chooses the call, so the kind of call cannot differ from the
    // return type looked up.
    if (signature.ends_with(")V")) {
        env->CallStaticVoidMethodA(typeClass, id, values.data());
    } else {
        // Holding the answer, though nobody reads it, deletes its local reference at once.
        const Local answer(env, env->CallStaticObjectMethodA(typeClass, id, values.data()));
    }
    if (cleared(env)) engine::logWarning("The host's {} failed", method);
}

std::string JavaHost::languageCode() {
    JNIEnv* env = environment_ ? environment_() : nullptr;
    if (!env) return "en";
    const Local locale(env, env->FindClass("java/util/Locale"));
    const auto localeClass = static_cast<jclass>(locale.get());
    const jmethodID getDefault =
        locale ? env->GetStaticMethodID(localeClass, "getDefault", "()Ljava/util/Locale;") : nullptr;
    const jmethodID getLanguage =
        getDefault ? env->GetMethodID(localeClass, "getLanguage", "()Ljava/lang/String;") : nullptr;
    // One check covers all three lookups, as each is skipped once an earlier one has failed.
    if (!getLanguage) {
        cleared(env);
        return "en";
    }
    const Local current(env, env->CallStaticObjectMethod(localeClass, getDefault));
    if (!current || cleared(env)) return "en";
    const Local language(env, env->CallObjectMethod(current.get(), getLanguage));
    // The exception is cleared before the string is read, as most JNI calls may not run with one
    // pending.
    if (cleared(env)) return "en";
    const std::string code = javaString(env, static_cast<jstring>(language.get()));
    return code.empty() ? "en" : currentCode(code);
}

void JavaHost::showMessageBox(std::string_view title, std::string_view text) {
    call({Receiver::EngineActivity, "showDialog", {std::string(title), std::string(text)}});
}

EnvironmentSource environmentOf(JavaVM* vm) {
    return [vm]() -> JNIEnv* {
        void* env = nullptr;
        // A thread that the virtual machine already knows gets its environment here; another is
        // attached first, and null is returned if that fails.
        if (vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK) return static_cast<JNIEnv*>(env);
        JNIEnv* attached = nullptr;
        return vm->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr) == JNI_OK ? attached
                                                                                               : nullptr;
    };
}

}  // namespace quillora::android
