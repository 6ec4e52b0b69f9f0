// Reading and writing records through the "Items" wrapper.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/level/json_helper.h"

using DataManager::RuntimeData::LevelClassDataManager;

// The empty second object still makes a record, equal to a default-constructed one.
TEST(JsonHelper, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    auto items = JsonHelper::FromJson<LevelClassDataManager>(
        R"({"Items":[{"OpenLevel":7,"Colour":"red","Lock":true},{}],"Version":3})");
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 2u);
    EXPECT_EQ((*items)[0].OpenLevel, 7);
    EXPECT_EQ((*items)[0].TotalLevel, 200);
    EXPECT_TRUE((*items)[0].Lock);
    EXPECT_EQ((*items)[1], LevelClassDataManager());
}

// Conversion is decided per member, and one bad member does not reject the record. The string "7",
// the fraction 2.5, the number 1 for a bool and 1e12, too large for an int, leave the defaults,
// while 3.0 is a whole number and is taken as 3.
TEST(JsonHelper, MembersOfAnotherTypeKeepTheirDefaults) {
    auto items = JsonHelper::FromJson<LevelClassDataManager>(
        R"({"Items":[{"OpenLevel":"7","PassLevel":2.5,"Star":3.0,"Lock":1,"TotalLevel":1e12}]})");
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 1u);
    const auto& r = (*items)[0];
    EXPECT_EQ(r.OpenLevel, 1);
    EXPECT_EQ(r.PassLevel, 0);
    EXPECT_EQ(r.Star, 3);
    EXPECT_FALSE(r.Lock);
    EXPECT_EQ(r.TotalLevel, 200);
}

TEST(JsonHelper, TextThatIsNotAnObjectGivesNothing) {
    // Balanced brackets nested 5000 deep: complete JSON that must still come back as an error.
    const std::string deep =
        "{\"Items\":[" + std::string(5000, '[') + std::string(5000, ']') + "]}";
    const std::string cases[] = {"",     "{\"Items\":[{\"lv\":1", "[1,2]",
                                 "null", "\x89PNG garbage",       deep};
    for (const std::string& text : cases) {
        // A new string for each text, so a message from the round before cannot satisfy the check
        // below.
        std::string error;
        EXPECT_FALSE(JsonHelper::FromJson<NodeSave>(text, &error))
            << '"' << text.substr(0, 40) << '"';
        EXPECT_FALSE(error.empty()) << '"' << text.substr(0, 40) << '"';
    }
}

// The three bytes EF BB BF ahead of the brace are the UTF-8 mark and must not count as text before
// the object.
TEST(JsonHelper, AByteOrderMarkIsAccepted) {
    auto items =
        JsonHelper::FromJson<LevelClassDataManager>("\xEF\xBB\xBF{\"Items\":[{\"Star\":4}]}");
    ASSERT_TRUE(items);
    EXPECT_EQ(items->at(0).Star, 4);
}

// Unlike unreadable text, an object lacking a usable array succeeds with an empty list, so callers
// can tell the two outcomes apart.
TEST(JsonHelper, AnObjectWithoutAnItemsArrayGivesNoRecords) {
    for (const char* text : {"{}", R"({"Items":null})", R"({"Items":{"lv":1}})"}) {
        auto items = JsonHelper::FromJson<ConnectSave>(text);
        ASSERT_TRUE(items) << text;
        EXPECT_TRUE(items->empty()) << text;
    }
}

TEST(JsonHelper, ProgressRoundTripsThroughPrettyText) {
    // The first record stays at its defaults, so the round trip covers an untouched and a changed
    // one.
    std::vector<LevelClassDataManager> records(2);
    records[1].PassLevel = 100;
    records[1].Star = 100;
    records[1].OpenLevel = 101;
    records[1].Lock = true;
    const std::string text = JsonHelper::ToJson(records, true);
    // Searching backwards from position 0 is a prefix test; it fixes the four-space indent and
    // TotalLevel as the first member.
    EXPECT_EQ(text.rfind("{\n    \"Items\": [\n        {\n            \"TotalLevel\": 200,", 0), 0u)
        << text;
    EXPECT_EQ(JsonHelper::FromJson<LevelClassDataManager>(text), records);
    EXPECT_EQ(JsonHelper::ToJson(records).find('\n'), std::string::npos);
}

TEST(JsonHelper, LevelRecordsRoundTrip) {
    ConnectSave save;
    save.lv = 4;
    save.nodeList.push_back({1, 0, {65, 0, 0}, {67, 2, 2}});
    const std::vector<ConnectSave> in{save};
    auto out = JsonHelper::FromJson<ConnectSave>(JsonHelper::ToJson(in));
    ASSERT_TRUE(out);
    ASSERT_EQ(out->size(), 1u);
    ASSERT_EQ((*out)[0].nodeList.size(), 1u);
    // The first number of the braces is the direction, and the last group is b, so a swap of the
    // two ends or their parts would show here.
    EXPECT_EQ((*out)[0].nodeList[0].dir, 1);
    EXPECT_EQ((*out)[0].nodeList[0].b.i, 67);
    EXPECT_EQ((*out)[0].nodeList[0].b.s, 2);
}
