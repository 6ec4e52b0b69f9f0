// The JNI host against a real Java VM and a stand-in host activity.
#include <gtest/gtest.h>
#include <jni.h>

#include "platform/host/jni/jni_host.h"

using namespace engine;

namespace {
// Drives JniHost from a Java VM that the suite starts once, and checks what arrives on the Java
// side. SetUp builds a new TestActivity for each test, which wraps it in a JniHost of its own;
// LastCall then reads back, through plain JNI, the text the activity class recorded. Callbacks go
// the other way: they reach a Listener only when the host is pumped. The JNIEnv belongs to the
// thread that created the VM, so the tests must run on that thread.
class JniHostTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::string classPath = std::string("-Djava.class.path=") + STRANDIX_JNI_CLASSES;
        // The options hold bare pointers, so classPath must outlive the JNI_CreateJavaVM call.
        JavaVMOption options[] = {{const_cast<char*>(classPath.c_str()), nullptr},
                                  {const_cast<char*>("-Xcheck:jni"), nullptr}};
        // The 2 must match the length of options; JNI_FALSE makes the VM refuse an option it does
        // not recognise instead of ignoring it.
        JavaVMInitArgs init{JNI_VERSION_1_8, 2, options, JNI_FALSE};
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &init), JNI_OK);
    }
    void SetUp() override {
        jclass cls = env->FindClass("TestActivity");
        ASSERT_NE(cls, nullptr);
        activity = env->NewObject(cls, env->GetMethodID(cls, "<init>", "()V"));
        lastCall = env->GetStaticMethodID(cls, "lastCall", "()Ljava/lang/String;");
        activityClass = cls;
    }
    std::string LastCall() {
        auto s = static_cast<jstring>(env->CallStaticObjectMethod(activityClass, lastCall));
        const char* chars = env->GetStringUTFChars(s, nullptr);
        // Copied before the release, after which chars may no longer be read.
        std::string out = chars;
        env->ReleaseStringUTFChars(s, chars);
        return out;
    }
    // Static because gtest makes a new fixture object for each test, while the VM has to outlast
    // them all.
    static inline JavaVM* vm = nullptr;
    static inline JNIEnv* env = nullptr;
    jobject activity = nullptr;
    jclass activityClass = nullptr;
    jmethodID lastCall = nullptr;
};

struct Listener : PluginCallback {
    std::vector<std::string> seen;
    void onOpened(int n, const std::string& m) override {
        seen.push_back("opened " + std::to_string(n) + m);
    }
    void onFailed(int n, const std::string& m) override {
        seen.push_back("failed " + std::to_string(n) + m);
    }
    void onRewarded(int n, const std::string& m) override {
        seen.push_back("rewarded " + std::to_string(n) + m);
    }
    void onClosed(int n, const std::string& m) override {
        // For 7 and "bye" this stores "closed 7 bye", the text the pump test expects.
        seen.push_back("closed " + std::to_string(n) + " " + m);
    }
};
}  // namespace

TEST_F(JniHostTest, SignaturesFollowTheArgumentTypes) {
    EXPECT_EQ(JniHost::SignatureOf("isInterReady", {std::int32_t{1}}), "(I)Z");
    EXPECT_EQ(JniHost::SignatureOf("StartShock", {std::vector<std::int64_t>{1}, std::int32_t{-1}}),
              "([JI)V");
    EXPECT_EQ(JniHost::SignatureOf("submitScore", {std::string("id"), std::int64_t{5}}),
              "(Ljava/lang/String;J)V");
}

TEST_F(JniHostTest, CallsReachTheActivityWithTheirArguments) {
    JniHost host(vm, activity);
    host.Call("initAds", {std::int32_t{4}});
    EXPECT_EQ(LastCall(), "initAds 4");
    EXPECT_TRUE(host.CallBool("isInterReady", {std::int32_t{3}}));
    EXPECT_FALSE(host.CallBool("isInterReady", {std::int32_t{2}}));
    host.Call("StartShock", {std::vector<std::int64_t>{0, 100, 50}, std::int32_t{-1}});
    // The 3 is the length of the array, not one of its values.
    EXPECT_EQ(LastCall(), "StartShock 3 -1");
    host.Call("facebookTrack",
              {std::string("level_pass"), std::map<std::string, std::string>{{"level", "12"}}});
    EXPECT_EQ(LastCall(), "facebookTrack level_pass 12");
    // 1 << 40 does not fit in 32 bits, so the full number arrives only if it travels as a Java
    // long.
    host.Call("submitScore", {std::string("board"), std::int64_t{1} << 40});
    EXPECT_EQ(LastCall(), "submitScore board 1099511627776");
    // The privacy choice, and the age of a loaded ad (a whole number) with its drop.
    host.Call("setConsent", {std::int32_t{0}, std::int32_t{1}});
    EXPECT_EQ(LastCall(), "setConsent 0 1");
    EXPECT_EQ(JniHost::SignatureOf("getInterLoadedSeconds", {std::int32_t{3}}), "(I)I");
    EXPECT_EQ(host.Call("getInterLoadedSeconds", {std::int32_t{3}}), HostValue{std::int32_t{4000}});
    host.Call("expireInter", {std::int32_t{3}});
    EXPECT_EQ(LastCall(), "expireInter 3");
}

TEST_F(JniHostTest, MissingMethodsAndJavaExceptionsDoNothing) {
    JniHost host(vm, activity);
    EXPECT_FALSE(host.CallBool("isVideoReady", {std::int32_t{1}}));  // not on the activity
    host.Call("removeBanner", {std::int32_t{1}});
    host.Call("broken", {std::int32_t{1}});
    // An exception left pending would make most later JNI calls illegal, so the host has to clear
    // it.
    EXPECT_FALSE(env->ExceptionCheck());
}

TEST_F(JniHostTest, CallbacksFromJavaThreadsAreDeliveredOnPump) {
    JniHost host(vm, activity);
    Listener listener;
    // The cast passes the argument as the interface pointer rather than a Listener*. The listener
    // is destroyed before the host, so nothing may pump after it is gone.
    host.Call("setCallBackListener", {static_cast<PluginCallback*>(&listener)});
    EXPECT_TRUE(listener.seen.empty());
    host.Pump();
    EXPECT_EQ(listener.seen, std::vector<std::string>{"closed 7 bye"});
}

TEST_F(JniHostTest, ShareGoesToTheStaticShareMethod) {
    JniHost host(vm, activity);
    host.Share("Strandix", "A puzzle", "Try it");
    jclass share = env->FindClass("com/vantor/ads/ShareHelper");
    auto last = static_cast<jstring>(env->GetStaticObjectField(
        share, env->GetStaticFieldID(share, "last", "Ljava/lang/String;")));
    const char* chars = env->GetStringUTFChars(last, nullptr);
    EXPECT_STREQ(chars, "Strandix|A puzzle|Try it");
    env->ReleaseStringUTFChars(last, chars);
}

TEST_F(JniHostTest, TheVersionCodeComesFromThePackageManager) {
    JniHost host(vm, activity);
    jclass manager = env->FindClass("android/content/pm/PackageManager");
    ASSERT_NE(manager, nullptr);
    env->SetStaticIntField(manager, env->GetStaticFieldID(manager, "versionCode", "I"), 57);
    EXPECT_EQ(host.VersionCode(), std::optional<std::int32_t>{57});
    EXPECT_EQ(env->GetStaticIntField(manager, env->GetStaticFieldID(manager, "lastFlags", "I")), 0);

    // A package the manager does not know throws on the Java side: no code, nothing pending.
    env->SetStaticObjectField(manager,
                              env->GetStaticFieldID(manager, "knownPackage", "Ljava/lang/String;"),
                              env->NewStringUTF("com.example.other"));
    // This has to follow the check for 57, since the changed static field makes the lookup fail
    // from here on.
    EXPECT_EQ(host.VersionCode(), std::nullopt);
    EXPECT_FALSE(env->ExceptionCheck());
}
