/*
 * Calls Java methods by name and brings Java's ad events back to C++. A call's name and argument
 * types give its JNI signature, the signature leads to a cached method id, and the arguments
 * become Java values inside a local reference frame that is popped after the call. Events go the
 * other way: a native function that Java calls puts them in one process-wide queue, and Pump hands
 * them to the listener last passed as an argument. A JNI environment belongs to one thread, so it
 * is fetched when needed and not stored.
 */
#include "platform/host/jni/jni_host.h"

#include <vector>

#include "platform/core/log.h"

namespace engine {

namespace {
constexpr const char* kCallbackClass = "com/vantor/ads/NativePluginCallback";

// Runs on whichever Java thread raises the event, so it only copies the message and queues it. A
// null message becomes an empty text. The copy has to come before the release, which ends the life
// of `chars`.
void JNICALL NativeCallback(JNIEnv* env, jclass, jint kind, jint network, jstring message) {
    std::string text;
    if (message) {
        const char* chars = env->GetStringUTFChars(message, nullptr);
        if (chars) {
            text = chars;
            env->ReleaseStringUTFChars(message, chars);
        }
    }
    // Checked before the cast, so a number outside 0 to 3 is dropped and never becomes a Kind.
    if (kind < 0 || kind > 3) return;
    JniHost::Queue().Push(static_cast<CallbackQueue::Kind>(kind), network, std::move(text));
}

// "is" and "Ready" take seven characters, so a longer name has something between them:
// "isInterReady" is a query, "isReady" is not.
bool IsQuery(const std::string& method) {
    return method.rfind("is", 0) == 0 && method.size() > 7 &&
           method.compare(method.size() - 5, 5, "Ready") == 0;
}

// "getInterLoadedSeconds": a query that answers a whole number.
bool IsCount(const std::string& method) {
    return method.rfind("get", 0) == 0 && method.size() > 16 &&
           method.compare(method.size() - 13, 13, "LoadedSeconds") == 0;
}

// ToJava fills the jvalue member that goes with each code here. The two must agree, since JNI
// reads the arguments by the signature and not by what was stored.
std::string TypeCode(const HostValue& v) {
    struct Visitor {
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(bool) const { return "Z"; }
        std::string operator()(std::int32_t) const { return "I"; }
        std::string operator()(std::int64_t) const { return "J"; }
        std::string operator()(const std::string&) const { return "Ljava/lang/String;"; }
        std::string operator()(const std::vector<std::int64_t>&) const { return "[J"; }
        std::string operator()(const std::map<std::string, std::string>&) const {
            return "Ljava/util/Map;";
        }
        std::string operator()(PluginCallback*) const { return "Lcom/vantor/ads/PluginCallback;"; }
    };
    return std::visit(Visitor{}, v);
}

// Clears and logs a pending Java exception; true when there was one.
bool CheckException(JNIEnv* env, const std::string& where) {
    // Most JNI calls are not allowed while an exception is pending, so it is cleared before the
    // caller goes on. ExceptionDescribe prints it first, as clearing loses it.
    if (!env->ExceptionCheck()) return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    log::Error("host method {} threw", where);
    return true;
}
}  // namespace

CallbackQueue& JniHost::Queue() {
    // Built once on first use, even if a Java thread and the main thread get here together. All
    // JniHost objects share it.
    static CallbackQueue queue;
    return queue;
}

// "getInterLoadedSeconds" with one 32-bit int gives "(I)I", "loadInter" with the same argument
// "(I)V".
std::string JniHost::SignatureOf(const std::string& method, const HostArgs& args) {
    std::string sig = "(";
    for (const auto& a : args) sig += TypeCode(a);
    return sig + (IsQuery(method) ? ")Z" : IsCount(method) ? ")I" : ")V");
}

// Needs a thread attached to the VM, as Env() gives null on others. Without the callback class the
// host can still make calls, but `callbackObject_` stays null.
JniHost::JniHost(JavaVM* vm, jobject activity, std::string shareClass)
    : vm_(vm), activity_(nullptr), activityClass_(nullptr), shareClass_(std::move(shareClass)) {
    JNIEnv* env = Env();
    activity_ = env->NewGlobalRef(activity);
    // Holding the class globally also keeps the ids cached in `methods_` valid, since they die
    // when it is unloaded.
    activityClass_ = static_cast<jclass>(env->NewGlobalRef(env->GetObjectClass(activity)));
    jclass callbackClass = env->FindClass(kCallbackClass);
    if (!callbackClass) {
        env->ExceptionClear();
        log::Error("host: class {} is missing; ad callbacks will not arrive", kCallbackClass);
        return;
    }
    JNINativeMethod native{const_cast<char*>("nativeCallback"),
                           const_cast<char*>("(IILjava/lang/String;)V"),
                           reinterpret_cast<void*>(&NativeCallback)};
    if (env->RegisterNatives(callbackClass, &native, 1) != JNI_OK) {
        env->ExceptionClear();
        log::Error("host: cannot register the ad callback of {}", kCallbackClass);
    }
    jmethodID ctor = env->GetMethodID(callbackClass, "<init>", "()V");
    if (ctor) callbackObject_ = env->NewGlobalRef(env->NewObject(callbackClass, ctor));
    env->DeleteLocalRef(callbackClass);
}

JniHost::~JniHost() {
    JNIEnv* env = Env();
    if (!env) return;
    if (callbackObject_) env->DeleteGlobalRef(callbackObject_);
    if (activityClass_) env->DeleteGlobalRef(activityClass_);
    if (activity_) env->DeleteGlobalRef(activity_);
}

JNIEnv* JniHost::Env() const {
    JNIEnv* env = nullptr;
    if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return nullptr;
    return env;
}

jmethodID JniHost::MethodId(JNIEnv* env, const std::string& name, const std::string& signature) {
    const std::string key = name + signature;
    if (auto it = methods_.find(key); it != methods_.end()) return it->second;
    jmethodID id = env->GetMethodID(activityClass_, name.c_str(), signature.c_str());
    if (!id) {
        env->ExceptionClear();
        if (reportedMissing_.insert(key).second)
            log::Error("host: the activity has no method {}{}; calls to it do nothing", name,
                       signature);
    }
    // A null id is stored as well: later calls with this key end at the lookup above and neither
    // search nor log again.
    methods_[key] = id;
    return id;
}

bool JniHost::ToJava(JNIEnv* env, const HostValue& value, jvalue& out) {
    if (const auto* b = std::get_if<bool>(&value)) {
        out.z = *b ? JNI_TRUE : JNI_FALSE;
    } else if (const auto* i = std::get_if<std::int32_t>(&value)) {
        out.i = *i;
    } else if (const auto* l = std::get_if<std::int64_t>(&value)) {
        out.j = *l;
    } else if (const auto* s = std::get_if<std::string>(&value)) {
        out.l = env->NewStringUTF(s->c_str());
    } else if (const auto* a = std::get_if<std::vector<std::int64_t>>(&value)) {
        jlongArray array = env->NewLongArray(static_cast<jsize>(a->size()));
        // jlong and std::int64_t may be different types of the same width, so the values are
        // copied before the array call takes a jlong pointer.
        std::vector<jlong> copy(a->begin(), a->end());
        env->SetLongArrayRegion(array, 0, static_cast<jsize>(copy.size()), copy.data());
        out.l = array;
    } else if (const auto* m = std::get_if<std::map<std::string, std::string>>(&value)) {
        jclass mapClass = env->FindClass("java/util/HashMap");
        jobject map = env->NewObject(mapClass, env->GetMethodID(mapClass, "<init>", "()V"));
        jmethodID put = env->GetMethodID(
            mapClass, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
        for (const auto& [k, v] : *m) {
            jstring jk = env->NewStringUTF(k.c_str());
            jstring jv = env->NewStringUTF(v.c_str());
            // References made in the loop are dropped at once, put's return value included; kept,
            // they would grow with the map and outrun the frame Call reserved.
            env->DeleteLocalRef(env->CallObjectMethod(map, put, jk, jv));
            env->DeleteLocalRef(jk);
            env->DeleteLocalRef(jv);
        }
        env->DeleteLocalRef(mapClass);
        out.l = map;
    } else if (const auto* cb = std::get_if<PluginCallback*>(&value)) {
        // The C++ pointer stays on this side. Java gets the same callback object for every
        // listener, so the latest one passed receives the events.
        listener_ = *cb;
        out.l = callbackObject_;
    } else {
        return false;
    }
    return true;
}

HostValue JniHost::Call(const std::string& method, const HostArgs& args) {
    JNIEnv* env = Env();
    if (!env) {
        log::Error("host: {} called from a thread the Java VM does not know", method);
        return {};
    }
    const std::string signature = SignatureOf(method, args);
    jmethodID id = MethodId(env, method, signature);
    if (!id) return {};
    // Room for one reference per argument and eight spare. The pop at the end frees them together;
    // `callbackObject_` is global and survives it.
    env->PushLocalFrame(static_cast<jint>(args.size()) + 8);
    std::vector<jvalue> jargs(args.size());
    for (std::size_t i = 0; i < args.size(); ++i) ToJava(env, args[i], jargs[i]);
    HostValue result;
    if (IsQuery(method)) {
        jboolean answer = env->CallBooleanMethodA(activity_, id, jargs.data());
        // A query that throws answers false, a count that throws answers nothing. The exception is
        // checked first because the returned value means nothing after a throw.
        result = !CheckException(env, method) && answer == JNI_TRUE;
    } else if (IsCount(method)) {
        const jint answer = env->CallIntMethodA(activity_, id, jargs.data());
        if (!CheckException(env, method)) result = static_cast<std::int32_t>(answer);
    } else {
        env->CallVoidMethodA(activity_, id, jargs.data());
        CheckException(env, method);
    }
    env->PopLocalFrame(nullptr);
    return result;
}

void JniHost::Share(const std::string& title, const std::string& subject, const std::string& text) {
    JNIEnv* env = Env();
    if (!env) return;
    jclass cls = env->FindClass(shareClass_.c_str());
    if (!cls) {
        env->ExceptionClear();
        log::Error("host: share class {} is missing", shareClass_);
        return;
    }
    jmethodID share = env->GetStaticMethodID(
        cls, "share", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    if (share) {
        // There is no local frame here, so each reference is deleted by hand.
        jstring a = env->NewStringUTF(title.c_str());
        jstring b = env->NewStringUTF(subject.c_str());
        jstring c = env->NewStringUTF(text.c_str());
        env->CallStaticVoidMethod(cls, share, a, b, c);
        CheckException(env, "share");
        env->DeleteLocalRef(a);
        env->DeleteLocalRef(b);
        env->DeleteLocalRef(c);
    } else {
        env->ExceptionClear();
        log::Error("host: {} has no static share(String, String, String)", shareClass_);
    }
    env->DeleteLocalRef(cls);
}

std::optional<std::int32_t> JniHost::VersionCode() {
    JNIEnv* env = Env();
    if (!env) return std::nullopt;
    env->PushLocalFrame(8);
    // Each step may fail (a missing method, a package the manager does not know): the first
    // failure ends the chain with a log line and leaves no Java exception pending.
    auto ok = [env](bool got, const char* step) {
        if (CheckException(env, step)) return false;
        if (!got) log::Error("host: {} gave nothing; no version code", step);
        return got;
    };
    std::optional<std::int32_t> code;
    // The steps sit in a lambda so that an early return still reaches PopLocalFrame; `code` holds
    // a plain int and outlives the frame.
    [&] {
        jmethodID getManager = env->GetMethodID(activityClass_, "getPackageManager",
                                                "()Landroid/content/pm/PackageManager;");
        if (!ok(getManager, "getPackageManager")) return;
        jobject manager = env->CallObjectMethod(activity_, getManager);
        if (!ok(manager, "getPackageManager")) return;
        jmethodID getName =
            env->GetMethodID(activityClass_, "getPackageName", "()Ljava/lang/String;");
        if (!ok(getName, "getPackageName")) return;
        jobject name = env->CallObjectMethod(activity_, getName);
        if (!ok(name, "getPackageName")) return;
        jmethodID getInfo =
            env->GetMethodID(env->GetObjectClass(manager), "getPackageInfo",
                             "(Ljava/lang/String;I)Landroid/content/pm/PackageInfo;");
        if (!ok(getInfo, "getPackageInfo")) return;
        jobject info = env->CallObjectMethod(manager, getInfo, name, jint{0});
        if (!ok(info, "getPackageInfo")) return;
        jfieldID field = env->GetFieldID(env->GetObjectClass(info), "versionCode", "I");
        if (!ok(field, "versionCode")) return;
        code = env->GetIntField(info, field);
    }();
    env->PopLocalFrame(nullptr);
    return code;
}

void JniHost::Pump() {
    Queue().Deliver(listener_);
}

}  // namespace engine
