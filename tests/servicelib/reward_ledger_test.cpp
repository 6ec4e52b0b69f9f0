// The reward ledger: a grant is on disk before the game credits it, closed once credited, and
// one left open by a run that ended in between is credited at the next start, once.
#include <fstream>

#include "ads_fixture.h"
#include "servicelib/ads/presentation/reward_ledger.h"

using namespace VantorLib;

namespace {
// Takes grants through their whole life: Open writes a position to the file and returns an id,
// CreditOpenGrants hands open positions to the handler set by SetCredit, and a true answer or
// Close(id) settles the grant. Read returns the open list with the running counts of granted and
// credited. The handler is static, so it outlives a test unless it is taken away.
class RewardLedgerTest : public AdsTest {
  public:
    void SetUp() override {
        AdsTest::SetUp();
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        // The handlers capture a test's locals by reference, which are gone once its body ends.
        RewardLedger::SetCredit(nullptr);
        AdsTest::TearDown();
    }
};
}  // namespace

TEST_F(RewardLedgerTest, AGrantLeftOpenIsCreditedOnceAtTheNextStart) {
    struct Case {
        const char* what;
        bool closedBeforeTheEnd;  // the run got as far as marking the credit
        int creditedAtStart;
    };
    for (Case c : {Case{"ended between grant and credit", false, 1},
                   Case{"ended after the credit", true, 0}}) {
        SCOPED_TRACE(c.what);
        // A fresh file for each case, so that granted and credited both come to exactly 1.
        std::filesystem::remove(dir / RewardLedger::kFileName);
        const int id = RewardLedger::Open("get 3 hints");
        ASSERT_GT(id, 0);
        EXPECT_EQ(RewardLedger::Read().open.size(), 1u) << "on disk before the credit";
        if (c.closedBeforeTheEnd) RewardLedger::Close(id);

        std::vector<std::string> credited;
        RewardLedger::SetCredit([&](const std::string& position) {
            credited.push_back(position);
            return true;
        });
        // An open grant is closed by the handler's true; after Close there is nothing to hand over
        // and credited stays empty.
        EXPECT_EQ(RewardLedger::CreditOpenGrants(), c.creditedAtStart);
        EXPECT_EQ(RewardLedger::CreditOpenGrants(), 0) << "a second start credits nothing";
        EXPECT_EQ(static_cast<int>(credited.size()), c.creditedAtStart);
        const RewardLedger::State s = RewardLedger::Read();
        EXPECT_TRUE(s.open.empty());
        EXPECT_EQ(s.granted, 1);
        EXPECT_EQ(s.credited, 1);
    }
}

TEST_F(RewardLedgerTest, AGrantNoHandlerCreditsStaysOpenAndABrokenFileReadsEmpty) {
    RewardLedger::Open("revive");
    // Answers false for "revive", which keeps that grant open.
    RewardLedger::SetCredit([](const std::string& position) { return position == "get 1 hints"; });
    EXPECT_EQ(RewardLedger::CreditOpenGrants(), 0);
    EXPECT_EQ(RewardLedger::Read().open.size(), 1u);
    EXPECT_TRUE(LoggedContaining("left open: nothing credits it"));

    // Replaces the file with JSON cut off after its first key.
    std::ofstream(dir / RewardLedger::kFileName) << "{\"granted\":";
    EXPECT_TRUE(RewardLedger::Read().open.empty());
    EXPECT_TRUE(LoggedContaining("--reward ledger is not a ledger"));
    EXPECT_GT(RewardLedger::Open("get 1 hints"), 0) << "a fresh ledger replaces it";
}
