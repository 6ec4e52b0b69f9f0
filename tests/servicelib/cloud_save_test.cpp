/*
 * Stores values in named, typed slots and turns them into bytes and back for the cloud. Getting a
 * key that is new creates its slot with a default value; setting one, directly or through the
 * bridge, updates that same slot. Downloaded bytes are decoded first and replace the content only
 * if they are valid. The slots live in one shared manager, so its dictionary is emptied before
 * each test.
 */
#include <gtest/gtest.h>

#include "servicelib/services/cloud_save.h"

using namespace VantorLib;

namespace {
class CloudSaveTest : public ::testing::Test {
  protected:
    void SetUp() override { GPGCloudSaveManager::instance().cloudSaveDictionary.clear(); }
    GPGCloudSaveManager& manager = GPGCloudSaveManager::instance();
};
}  // namespace

TEST_F(CloudSaveTest, GetCreatesTheSlotWithItsDefaultAndSetUpdatesTheSameSlot) {
    bool called = false;
    manager.GetCloudSaveInt("coins", [&](int) { called = true; });
    ASSERT_NE(manager.Slot<int>("coins"), nullptr);
    EXPECT_EQ(manager.Slot<int>("coins")->saveContent, 0);
    // The address is kept to show that a later set changes the slot in place, so pointers held
    // elsewhere stay valid.
    GPGCloudSave<int>* slot = manager.Slot<int>("coins");
    CloudSaveBridge::instance().SetInt("coins", 5);
    EXPECT_EQ(manager.Slot<int>("coins"), slot);
    EXPECT_EQ(slot->saveContent, 5);
    manager.GetCloudSaveInt("coins", nullptr);
    EXPECT_EQ(slot->saveContent, 5);  // an existing slot is left unchanged
    EXPECT_FALSE(called);

    manager.GetCloudSaveString("name", nullptr);
    EXPECT_EQ(manager.Slot<std::string>("name")->saveContent, "");
    manager.GetCloudSaveFloat("volume", nullptr);
    EXPECT_EQ(manager.Slot<float>("volume")->saveContent, 0.0f);
}

TEST_F(CloudSaveTest, AKeyKeepsTheTypeItWasCreatedWith) {
    manager.SetCloudSaveInt("level", 3);
    EXPECT_THROW(manager.SetCloudSaveString("level", "x"), CloudSaveError);
    EXPECT_THROW(manager.GetCloudSaveFloat("level", nullptr), CloudSaveError);
    // The refused calls must leave the slot and its value untouched.
    EXPECT_EQ(manager.Slot<int>("level")->saveContent, 3);
}

TEST_F(CloudSaveTest, DownloadedValueWinsAndNullDataOnlyLogs) {
    GPGCloudSave<int> slot("best", 12);
    int told = -1;
    slot.loadedCallback = [&](int v) { told = v; };
    slot.ProcessCloudData(nullptr);
    EXPECT_EQ(slot.saveContent, 12);
    // The callback is not told either, so -1 remains.
    EXPECT_EQ(told, -1);
    // A separate slot with the same key plays the cloud's side and produces the bytes.
    Bytes seven = GPGCloudSave<int>("best", 7).ToBytes();
    slot.ProcessCloudData(&seven);
    EXPECT_EQ(slot.saveContent, 7);
    EXPECT_EQ(told, 7);
}

TEST_F(CloudSaveTest, ValuesSurviveTheRoundTripAndBadBytesAreRefused) {
    EXPECT_EQ(GPGCloudSave<int>("a", -123456).FromBytes(GPGCloudSave<int>("a", -123456).ToBytes()),
              -123456);
    EXPECT_EQ(GPGCloudSave<float>("f", 2.5f).FromBytes(GPGCloudSave<float>("f", 2.5f).ToBytes()),
              2.5f);
    // The first character takes several bytes in UTF-8, so lengths must be counted in bytes.
    GPGCloudSave<std::string> text("s", "星 stars");
    EXPECT_EQ(text.FromBytes(text.ToBytes()), "星 stars");

    GPGCloudSave<int> slot("n", 4);
    Bytes asFloat = GPGCloudSave<float>("f", 1.0f).ToBytes();
    Bytes truncated = slot.ToBytes();
    truncated.pop_back();
    // Nothing at all, too few bytes, another type's bytes and a cut-off value: each must throw
    // before the content is replaced, so 4 survives.
    for (const Bytes& bad : {Bytes{}, Bytes{1, 2, 3}, asFloat, truncated}) {
        EXPECT_THROW(slot.ProcessCloudData(&bad), CloudSaveError);
        EXPECT_EQ(slot.saveContent, 4);
    }
}
