/*
 * Creates the saved state of store items and checks it both through StoreItemPrefs and in the rows
 * committed to the preference store. An item owns three keys: its id, the id with "Locked" and the
 * id with "VideoAdsCount". The settings matter on first use; from then on the stored values
 * decide.
 */
#include "framework/StoreItemPrefs.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "PrefsFixture.h"
#include "framework/Saves.h"

namespace Woolvane {
namespace {

using Engine::PreferenceStore;
using StoreItemPrefsTest = PrefsFixture;

// Stands in for the store's item settings.
struct ItemSettings {
    std::string id;
    bool isLocked = false;
    int32_t videoAdsCount = 0;
    const std::string& Id() const { return id; }
    bool IsLocked() const { return isLocked; }
    int32_t VideoAdsCount() const { return videoAdsCount; }
};

TEST_F(StoreItemPrefsTest, TheFirstUseCreatesTheKeysFromTheSettings) {
    struct Case {
        ItemSettings item;
        // Expected to be 1 when the item is locked or needs at least one video, otherwise 0.
        int32_t lockedKey;
    };
    const std::vector<Case> cases = {
        {{"StoreItem0", false, 0}, 0},
        {{"StoreItem1", true, 0}, 1},
        {{"StoreRope2", false, 3}, 1},  // unlocked by videos: starts locked
        {{"StoreRope3", true, 2}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item.id);
        StoreItemPrefs prefs = Saves::StoreItem(c.item);
        EXPECT_EQ(prefs.IsLocked(), c.lockedKey == 1);
        EXPECT_EQ(prefs.GetVideoCount(), 0);
        Rows rows = CommittedRows();
        EXPECT_EQ(rows.at(c.item.id).second, "1");
        EXPECT_EQ(rows.at(c.item.id + "Locked").second, std::to_string(c.lockedKey));
        // This key counts videos watched, so it starts at 0 even for StoreRope2, whose settings
        // ask for 3.
        EXPECT_EQ(rows.at(c.item.id + "VideoAdsCount").second, "0");
    }
}

TEST_F(StoreItemPrefsTest, ALaterUseChangesNothing) {
    ItemSettings item{"StoreRope5", false, 3};
    StoreItemPrefs first = Saves::StoreRope(item);
    first.SetIsLocked(false);
    first.SetVideoCount(2);
    // Makes the settings say locked in two ways, so an unlocked answer from the second object must
    // come from the store.
    item.isLocked = true;
    StoreItemPrefs second(item);
    EXPECT_FALSE(second.IsLocked());
    EXPECT_EQ(second.GetVideoCount(), 2);
}

TEST_F(StoreItemPrefsTest, OnlyOneMeansLocked) {
    StoreItemPrefs prefs("StoreItem4", true, 0);
    // 2 and -1 catch a test for non-zero, which would take them for locked.
    for (int stored : {1, 2, 0, -1}) {
        PreferenceStore::SetInt("StoreItem4Locked", stored);
        EXPECT_EQ(prefs.IsLocked(), stored == 1) << stored;
    }
}

// An unlock or a video counted is committed at once: another connection sees it while the
// store is still open, and it is there after a reopen.
TEST_F(StoreItemPrefsTest, WritesAreCommittedAtOnce) {
    StoreItemPrefs prefs("StoreItem7", true, 0);
    prefs.SetIsLocked(false);
    EXPECT_EQ(CommittedRows().at("StoreItem7Locked").second, "0");
    prefs.SetVideoCount(4);
    EXPECT_EQ(CommittedRows().at("StoreItem7VideoAdsCount").second, "4");
    prefs.SetIsLocked(true);
    EXPECT_EQ(CommittedRows().at("StoreItem7Locked").second, "1");

    Reopen();
    // Passes false on purpose: if the reopened store had lost the keys, the item would be created
    // unlocked.
    StoreItemPrefs again("StoreItem7", false, 0);
    EXPECT_TRUE(again.IsLocked());
    EXPECT_EQ(again.GetVideoCount(), 4);
}

TEST_F(StoreItemPrefsTest, AnItemWithoutIdIsRefused) {
    EXPECT_THROW(StoreItemPrefs("", false, 0), std::invalid_argument);
    // An empty id would have produced this bare key, shared by every item without an id.
    EXPECT_FALSE(PreferenceStore::HasKey("Locked"));
}

}  // namespace
}  // namespace Woolvane
