#pragma once
// The maker's account ids of each ad network. Only some are handed to the host, at start; the
// rest are kept for networks or tiers this game does not use. The values here are
// placeholders of the right form (AdMob's are its public test units): a release build puts the
// maker's own ids here.
namespace VantorLib {

class AdUnitCode {
  public:
    static constexpr const char* CHARTBOOST_APP_ID = "000000000000000000000000";
    static constexpr const char* CHARTBOOST_APP_SIGNATURE =
        "0000000000000000000000000000000000000000";
    static constexpr const char* VUNGLE_APP_ID = "000000000000000000000000";
    static constexpr const char* VUNGLE_BANNER = "";
    static constexpr const char* VUNGLE_INTER = "DEFAULT-0000000";
    static constexpr const char* VUNGLE_VIDEO = "REWARD_V-0000000";
    static constexpr const char* IRONSRC_APP_ID = "00000000";

    static constexpr const char* ADMOB_APP_ID = "ca-app-pub-3940256099942544~3347511713";
    static constexpr const char* ADMOB_BANNER_ID = "ca-app-pub-3940256099942544/6300978111";
    static constexpr const char* ADMOB_INTER_ID_LOW = "ca-app-pub-3940256099942544/1033173712";
    static constexpr const char* ADMOB_VIDEO_ID_LOW = "ca-app-pub-3940256099942544/5224354917";
    static constexpr const char* ADMOB_INTER_ID_SUP = "";
    static constexpr const char* ADMOB_INTER_ID_HIGH = "";
    static constexpr const char* ADMOB_INTER_ID_MID = "";
    static constexpr const char* ADMOB_VIDEO_ID_SUP = "";
    static constexpr const char* ADMOB_VIDEO_ID_HIGH = "";
    static constexpr const char* ADMOB_VIDEO_ID_MID = "";

    static constexpr const char* FACEBOOK_APP_TRACK_ID = "000000000000000";
    static constexpr const char* FACEBOOK_BANNER_ID = "000000000000000_000000000000001";
    static constexpr const char* FACEBOOK_INTER_ID_LOW = "000000000000000_000000000000002";
    static constexpr const char* FACEBOOK_VIDEO_ID_LOW = "000000000000000_000000000000003";
    static constexpr const char* FACEBOOK_INTER_ID_SUP = "";
    static constexpr const char* FACEBOOK_INTER_ID_HIGH = "";
    static constexpr const char* FACEBOOK_INTER_ID_MID = "";
    static constexpr const char* FACEBOOK_VIDEO_ID_SUP = "";
    static constexpr const char* FACEBOOK_VIDEO_ID_HIGH = "";
    static constexpr const char* FACEBOOK_VIDEO_ID_MID = "";

    static constexpr const char* UNITY_APP_ID = "0000000";
    static constexpr const char* UNITY_BANNER = "";
    static constexpr const char* UNITY_INTER = "";
    static constexpr const char* UNITY_VIDEO = "";

    static constexpr const char* IRON_INTER_SUP = "";
    static constexpr const char* IRON_INTER_HIGH = "";
    static constexpr const char* IRON_INTER_MID = "";
    static constexpr const char* IRON_INTER_LOW = "";
    static constexpr const char* IRON_VIDEO_SUP = "";
    static constexpr const char* IRON_VIDEO_HIGH = "";
    static constexpr const char* IRON_VIDEO_MID = "";
    static constexpr const char* IRON_VIDEO_LOW = "";

    static constexpr const char* APPLOVIN_INTER_ID_SUP = "";
    static constexpr const char* APPLOVIN_INTER_ID_HIGH = "";
    static constexpr const char* APPLOVIN_INTER_ID_MID = "";
    static constexpr const char* APPLOVIN_INTER_ID_LOW = "";
    static constexpr const char* APPLOVIN_VIDEO_ID_SUP = "";
    static constexpr const char* APPLOVIN_VIDEO_ID_HIGH = "";
    static constexpr const char* APPLOVIN_VIDEO_ID_MID = "";
    static constexpr const char* APPLOVIN_VIDEO_ID_LOW = "";

    static constexpr const char* UPLTV_APP_ID = "";
    static constexpr const char* UPLTV_BANNER_ID = "";
    static constexpr const char* UPLTV_INTER_ID = "";
    static constexpr const char* UPLTV_VIDEO_ID = "";
    static constexpr const char* BYTEDANCE_APP_ID = "";
    static constexpr const char* BYTEDANCE_INTER_ID = "";
    static constexpr const char* BYTEDANCE_VIDEO_ID = "";
    static constexpr const char* THIS_APP_ID = "";
    static constexpr const char* THIS_APP_NAME = "strandix";

    // Analytics keys; placeholders until the maker's keys are filled in.
    static constexpr const char* ATTRIBUTION_APP_KEY = "0000000000000000000000";
    static constexpr const char* GENERAL_ANALYTICS_APP_KEY = "00000000000000000000000000000000";

    // Hands the ids to the host: "setChartboost", "setVungle", "setAdmob", "setFacebook",
    // "setIron", in that order. Once at start, before any network is initialised.
    static void InitAdUnitCode();

    // Setters of the ids that this game keeps built in; they do nothing.
    static void SetAppId() {}
    static void SetAppName() {}
    static void SetUnity() {}
    static void SetUPLTV() {}
    static void SetBytedance() {}
    static void SetAdmobAppId() {}
    static void SetAdmobBanner() {}
    static void SetAdmobMid() {}
    static void SetAdmobHigh() {}
    static void SetAdmobSup() {}
    static void SetFacebookTrackAppId() {}
    static void SetFacebookBanner() {}
    static void SetFacebookMid() {}
    static void SetFacebookHigh() {}
    static void SetFacebookSup() {}
    static void SetIronLow() {}
    static void SetIronMid() {}
    static void SetIronHigh() {}
    static void SetIronSup() {}
    static void SetApplovinLow() {}
    static void SetApplovinMid() {}
    static void SetApplovinHigh() {}
    static void SetApplovinSup() {}
};

}  // namespace VantorLib
