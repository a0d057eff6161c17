// The generic name table: names and parses by its rows, gives the table's own text for a value
// it does not name, and every game table reads back what it writes (no name twice).
#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "engine/EnumNames.h"
#include "framework/PanelId.h"
#include "framework/StoreType.h"
#include "gameplay/manikin/ManikinType.h"
#include "gameplay/manikin/RopeType.h"
#include "sdk/events/AnalyticsEnums.h"
#include "ui/store/GiftType.h"

namespace Sample {
enum class Knot { Square = 3, Reef = 7 };
using Engine::ToString;
using Engine::TryParse;
}  // namespace Sample

template <>
struct Engine::EnumNames<Sample::Knot> {
    static constexpr std::string_view unknown = "?";
    static constexpr std::pair<Sample::Knot, std::string_view> rows[] = {{Sample::Knot::Square, "Square"},
                                                                         {Sample::Knot::Reef, "Reef"}};
};

namespace {

TEST(EnumNamesTest, NamesAndParsesByItsRowsAndKeepsTheValueOnAnUnknownName) {
    EXPECT_EQ(ToString(Sample::Knot::Reef), "Reef");
    EXPECT_EQ(ToString(static_cast<Sample::Knot>(4)), "?");
    Sample::Knot knot = Sample::Knot::Reef;
    EXPECT_TRUE(TryParse("Square", knot));
    EXPECT_EQ(knot, Sample::Knot::Square);
    for (std::string_view bad : {"", "square", "Square ", "?"}) {
        EXPECT_FALSE(TryParse(bad, knot)) << bad;
        EXPECT_EQ(knot, Sample::Knot::Square);
    }
    EXPECT_EQ(Woolvane::ToString(static_cast<Woolvane::PanelId>(99)), nullptr);
}

template <class E>
void ExpectEachRowReadsBack() {
    for (const auto& [value, name] : Engine::EnumNames<E>::rows) {
        E parsed{};
        EXPECT_TRUE(Engine::TryParse(name, parsed)) << name;
        EXPECT_EQ(parsed, value) << name << " is the name of an earlier row too";
    }
}

TEST(EnumNamesTest, EveryGameTableReadsBackWhatItWrites) {
    ExpectEachRowReadsBack<Woolvane::PanelId>();
    ExpectEachRowReadsBack<Woolvane::StoreType>();
    ExpectEachRowReadsBack<Woolvane::ManikinType>();
    ExpectEachRowReadsBack<Woolvane::RopeType>();
    ExpectEachRowReadsBack<Woolvane::GiftType>();
    ExpectEachRowReadsBack<Woolvane::UIScreensAnalyticsActions>();
    ExpectEachRowReadsBack<Woolvane::AnalyticsObjectsUnlockSources>();
}

}  // namespace
