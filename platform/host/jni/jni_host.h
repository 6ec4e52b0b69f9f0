#pragma once
// The phone host over JNI: each named method is called on the host activity object with a
// signature built from the argument types (int -> I, long -> J, bool -> Z, text -> String,
// long[] -> [J, text map -> java.util.Map, the callback -> com.vantor.ads.PluginCallback);
// queries ("is...Ready") answer a boolean, every other method returns void. Method ids are
// looked up once and kept; a method the host lacks is reported once, loudly.
//
// Ad callbacks arrive through com.vantor.ads.NativePluginCallback on any Java thread; they
// are queued and delivered to the listener on the main thread by Pump().
#include <jni.h>

#include <map>
#include <set>
#include <string>

#include "platform/host/callback_queue.h"
#include "platform/host/host_activity.h"

namespace engine {

class JniHost : public HostActivity {
  public:
    // `activity` is a local or global reference; the host keeps its own global reference.
    // `shareClass` names the class with the static share(String, String, String).
    JniHost(JavaVM* vm, jobject activity, std::string shareClass = "com/vantor/ads/ShareHelper");
    ~JniHost() override;
    JniHost(const JniHost&) = delete;
    JniHost& operator=(const JniHost&) = delete;

    HostValue Call(const std::string& method, const HostArgs& args) override;
    void Share(const std::string& title, const std::string& subject,
               const std::string& text) override;
    void Pump() override;
    // Through the activity's package manager; nothing (with a log line) when a step fails.
    std::optional<std::int32_t> VersionCode() override;

    // The JNI signature the call would use, e.g. "(I)Z" for isInterReady(3).
    static std::string SignatureOf(const std::string& method, const HostArgs& args);
    // Where the native callback methods put their events (the Java side holds no pointer).
    static CallbackQueue& Queue();

  private:
    JNIEnv* Env() const;
    jmethodID MethodId(JNIEnv* env, const std::string& name, const std::string& signature);
    bool ToJava(JNIEnv* env, const HostValue& value, jvalue& out);

    JavaVM* vm_;
    jobject activity_;
    jclass activityClass_;
    std::string shareClass_;
    std::map<std::string, jmethodID> methods_;
    std::set<std::string> reportedMissing_;
    PluginCallback* listener_ = nullptr;
    jobject callbackObject_ = nullptr;
};

}  // namespace engine
