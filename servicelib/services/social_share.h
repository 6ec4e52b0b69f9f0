#pragma once
// Sharing a word about the game through the system's share sheet: the share button sends the
// text of the game's language with the store page address, the invitation sends the maker's
// web address. GPShare reaches the host's share class.
#include <functional>
#include <string>

#include "platform/core/component.h"

namespace VantorLib {

class SocialShare : public engine::ComponentOf<SocialShare> {
  public:
    static inline SocialShare* instance = nullptr;

    static constexpr const char* ShareTitle = "My Share";
    static constexpr const char* ShareTextEnglish = "Strandix - a puzzle game about lines";
    static constexpr const char* ShareTextChinese = "《Strandix》- 一款关于线条的益智解谜游戏";

    void Wake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    // The share text of the game's language followed by the store page address.
    static void Share();
    // The text immediately followed by the address, with no space between.
    static void SendShareMsg(const std::string& text, const std::string& url);

    // The game's language (0 English, 1 Chinese). One slot; a later call replaces the earlier
    // one; without it the English text is sent.
    static void SetLanguage(std::function<int()> language);
};

class GPShare : public engine::ComponentOf<GPShare> {
  public:
    static inline GPShare* instance = nullptr;
    // The host's share class has been obtained (once, before the first frame).
    static inline bool sharePluginClass = false;

    static constexpr const char* InviteTitle = "我的分享！";
    static constexpr const char* InviteText =
        "快来和我一起玩《Strandix》，一笔画完所有格子和线条！";

    void Wake() override { instance = this; }
    void Start() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    static void ShareToAndroid(const std::string& title, const std::string& msgText);
    // The share class's "share" with (handline, subject, text) in this order; dropped with a
    // log line before the class has been obtained.
    static void CallShare(const std::string& handline, const std::string& subject,
                          const std::string& text);
    // The invitation with the maker's web address.
    static void OnShare();
};

}  // namespace VantorLib
