/*
 * Checks lookup by type: a DataProvider built from mixed parts returns a pointer to the first part
 * of the asked type, or null when there is none.
 */
#include "framework/DataProvider.h"

#include <gtest/gtest.h>

#include <string>

namespace Woolvane {
namespace {

struct Reward {
    int coins = 0;
};
struct PanelRecord : IDataProvider {
    int level = 3;
};

TEST(DataProviderTest, GivesTheFirstPartOfTheAskedKind) {
    DataProvider data({std::string("first"), Reward{5}, std::string("second"), Reward{9}});
    ASSERT_NE(data.GetData<Reward>(), nullptr);
    EXPECT_EQ(data.GetData<Reward>()->coins, 5);
    EXPECT_EQ(*data.GetData<std::string>(), "first");
    EXPECT_EQ(data.GetData<int>(), nullptr);
    // A provider without parts answers null as well.
    EXPECT_EQ(DataProvider().GetData<Reward>(), nullptr);
}

// Even asking a record for its own type gives null, although it has a field with data.
TEST(DataProviderTest, PanelRecordsGiveNothing) {
    PanelRecord record;
    EXPECT_EQ(record.GetData<PanelRecord>(), nullptr);
    EXPECT_EQ(record.GetData<int>(), nullptr);
}

}  // namespace
}  // namespace Woolvane
