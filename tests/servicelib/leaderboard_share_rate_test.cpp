// The leaderboard, share and rating services as the host sees them.
#include "ads_fixture.h"
#include "servicelib/services/leaderboard.h"
#include "servicelib/services/rate.h"
#include "servicelib/services/social_share.h"
#include "servicelib/services/state/store_settings.h"

using namespace VantorLib;

namespace {
class ServicesTest : public AdsTest {
  public:
    // The language callback and the share class flag are static and outlive the world. The
    // callback set in a test also refers to a local variable there, so it must not stay behind.
    void TearDown() override {
        SocialShare::SetLanguage(nullptr);
        GPShare::sharePluginClass = false;
        AdsTest::TearDown();
    }
    // The share services on a scene object, started.
    void StartShare() {
        engine::SceneObject* o = world.CreateObject("Share");
        o->Attach<SocialShare>();
        o->Attach<GPShare>();
        // The share class is obtained at the start, which needs this step; before it a share is
        // dropped.
        world.Step();
    }
};
}  // namespace

TEST_F(ServicesTest, ScoresAndTheLeaderboardScreenGoToTheHost) {
    world.CreateObject("Leaderboard")->Attach<Leaderboard>();
    world.Step();
    EXPECT_TRUE(LoggedLine("--AuthenticateToGameCenter"));
    EXPECT_EQ(Leaderboard::LeaderboardId(GameLeaderBoard::VudoDodu_Mode_Levels),
              Configuration::LEADERBOARD_ID[0]);
    EXPECT_EQ(Leaderboard::LeaderboardId(GameLeaderBoard::ZevAziz_Mode_Levels),
              Configuration::LEADERBOARD_ID[1]);
    for (const char* id : Configuration::LEADERBOARD_ID) EXPECT_EQ(std::string(id).size(), 18u);

    // 5,000,000,000 is above 4,294,967,295, so a score narrowed to 32 bits on the way would arrive
    // changed.
    Leaderboard::ReportScore(5000000000LL, "CgkIstrandixFillAQ");
    Leaderboard::ShowLeaderboard();
    // Exactly two calls also shows that starting the component only logged its sign-in and asked
    // nothing of the host.
    ASSERT_EQ(host.calls.size(), 2u);
    EXPECT_EQ(host.calls[0].method, "submitScore");
    EXPECT_EQ(host.calls[0].args,
              (engine::HostArgs{std::string("CgkIstrandixFillAQ"), std::int64_t{5000000000LL}}))
        << "the id first, the score as a 64-bit integer";
    EXPECT_EQ(host.calls[1].method, "showLeaderBoard");
    EXPECT_TRUE(host.calls[1].args.empty());
    EXPECT_TRUE(LoggedLine("--report score"));
    EXPECT_TRUE(LoggedLine("--show leaderboard"));
}

TEST_F(ServicesTest, TheShareTextFollowsTheLanguageWithTheStoreAddressRightAfterIt) {
    StartShare();
    EXPECT_TRUE(LoggedLine("sharePluginClass is not null"));
    const std::string url = "https://play.google.com/store/apps/details?id=com.vantor.strandix";
    EXPECT_EQ(StoreSettings::StorePageUrl(), url);

    SocialShare::Share();  // no language given: English
    int language = 1;
    // The callback is asked again at each share, so changing the variable is enough to switch the
    // text: 1 gives Chinese, 0 the same English as with no callback.
    SocialShare::SetLanguage([&] { return language; });
    SocialShare::Share();
    language = 0;
    SocialShare::Share();
    ASSERT_EQ(host.shares.size(), 3u);
    EXPECT_EQ(host.shares[0], (std::vector<std::string>{
                                  "My Share", "", "Strandix - a puzzle game about lines" + url}));
    EXPECT_EQ(host.shares[1][2], "《Strandix》- 一款关于线条的益智解谜游戏" + url)
        << "the address follows 游戏 with no space";
    EXPECT_EQ(host.shares[2][2], host.shares[0][2]);
}

TEST_F(ServicesTest, TheInvitationCarriesTheMakersAddressAndNothingIsSharedBeforeStart) {
    // This share is dropped and not kept for later, as the single entry after the start shows.
    GPShare::OnShare();  // the share class is not obtained yet
    EXPECT_TRUE(host.shares.empty());
    StartShare();
    GPShare::OnShare();
    ASSERT_EQ(host.shares.size(), 1u);
    EXPECT_EQ(host.shares[0][0], "我的分享！");
    EXPECT_EQ(host.shares[0][1], "");
    const std::string text = host.shares[0][2];
    const std::string address = StoreSettings::MAKER_WEB_ADDRESS;
    // The length check keeps the subtraction below from wrapping round, and proves that some text
    // stands before the address.
    ASSERT_GT(text.size(), address.size());
    EXPECT_EQ(text.substr(text.size() - address.size()), address);
}

TEST_F(ServicesTest, RatingAsksTheHostToOpenTheStorePage) {
    Rate::RateStar();
    ASSERT_EQ(host.CountCalls(Rate::OpenUrlMethod), 1);
    // The address must be the only argument, equal to the one the store settings build.
    EXPECT_EQ(host.calls[0].args, (engine::HostArgs{StoreSettings::StorePageUrl()}));
    EXPECT_TRUE(LoggedLine("--rate " + StoreSettings::StorePageUrl()));
}
