// The preference objects outside the registry's two kinds: floats, doubles kept as text and
// integer arrays kept as JSON; and the text preference's construction rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PrefsFixture.h"
#include "support/LogCapture.h"
#include "framework/PrefsDouble.h"
#include "framework/PrefsFloat.h"
#include "framework/PrefsIntArray.h"
#include "framework/PrefsString.h"

namespace Woolvane {
namespace {

using Engine::PreferenceStore;
using PrefsTest = PrefsFixture;

// The inner block ends the preference objects and the subscription before Reopen closes the store
// beneath them.
TEST_F(PrefsTest, FloatWritesANonZeroDefaultAndSkipsUnchangedValues) {
    {
        PrefsFloat zero("Zero");
        PrefsFloat volume("Volume", 0.75f);
        EXPECT_EQ(zero.Value(), 0.0f);
        EXPECT_EQ(volume.Value(), 0.75f);
        int raised = 0;
        auto listening = volume.OnChanged().Subscribe([&](float) { ++raised; });
        volume.SetValue(0.75f);
        // 0.75, 0.25 and their sum 1.0 are exact in binary, so the comparisons here need no
        // tolerance. Setting 0.75 again raises nothing and this Add raises once.
        volume.Add(0.25f);
        EXPECT_EQ(raised, 1);
    }
    Rows rows = CommittedRows();
    EXPECT_FALSE(rows.contains("Zero"));
    EXPECT_EQ(rows.at("Volume"), (std::pair<std::string, std::string>{"real", "1.0"}));
    Reopen();
    // The stored 1.0 wins over the new default of 0.5.
    EXPECT_EQ(PrefsFloat("Volume", 0.5f).Value(), 1.0f);
}

TEST_F(PrefsTest, StringIsWrittenAtConstructionAndComparedByContent) {
    // Runs before the first preference object is built, since Sql needs the store to be closed.
    Sql("INSERT INTO prefs VALUES('Stored', 'kept')");
    PrefsString stored("Stored", "default");
    PrefsString absent("Absent");
    EXPECT_EQ(stored.Value(), "kept");
    EXPECT_EQ(absent.Value(), "");
    EXPECT_EQ(CommittedRows().at("Absent"), (std::pair<std::string, std::string>{"text", ""}));

    std::vector<std::string> seen;
    auto listening = stored.OnChanged().Subscribe([&](const std::string& v) { seen.push_back(v); });
    // Joins two pieces into an equal text held in a different string object, so a comparison by
    // address would wrongly raise an event.
    stored.SetValue(std::string("ke") + "pt");
    stored.SetValue("new");
    EXPECT_EQ(seen, (std::vector<std::string>{"new"}));
}

TEST_F(PrefsTest, DoubleIsStoredAsTextAndEverySetRaises) {
    {
        PrefsDouble d("Elapsed", 0.1);
        EXPECT_EQ(d.Value(), 0.1);
        EXPECT_EQ(CommittedRows().at("Elapsed"), (std::pair<std::string, std::string>{"text", "0.1"}));
        int raised = 0;
        auto listening = d.OnChanged().Subscribe([&](double) { ++raised; });
        d.SetValue(0.1);
        // The second event; the first came from setting the value it already had.
        d.Add(1e300);
        EXPECT_EQ(raised, 2) << "no equality test";
    }
    Reopen();
    // The 0.1 is lost when added to 1e300, so this checks that a very large exponent survives the
    // text form.
    EXPECT_EQ(PrefsDouble("Elapsed").Value(), 0.1 + 1e300);
    for (double v : {-0.0, 1.0 / 3.0, 123456789.125, 5e-324}) {
        // Starts at a value that is not in the list, so a parse that reports success without
        // storing its result fails below.
        double back = 1.0;
        ASSERT_TRUE(PrefsDouble::TryParse(PrefsDouble::Format(v), back));
        EXPECT_EQ(back, v) << PrefsDouble::Format(v);
    }
}

// A present text that is no number gives 0, writes nothing and logs; the default is not applied.
TEST_F(PrefsTest, DoubleConstructionRules) {
    // The stored field is an SQL literal including its quotes, because it is pasted unchanged into
    // the INSERT.
    struct Case {
        const char* stored;  // nullptr: absent
        bool withDefault;
        double expected;
        bool logs;
    };
    // A leading plus and an exponent are accepted. Trailing characters spoil the whole text:
    // '1.5x' gives 0, neither 1.5 nor the default 2.5.
    const std::vector<Case> cases = {
        {nullptr, true, 2.5, false}, {nullptr, false, 0.0, false}, {"'+7.25'", true, 7.25, false},
        {"'-1e3'", false, -1000.0, false}, {"'abc'", true, 0.0, true}, {"''", false, 0.0, true},
        {"'1.5x'", true, 0.0, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Not "D" + std::to_string(...): g++ 12 at -O3 reports a false overlap (-Wrestrict) for it here.
        std::string key = std::string("D").append(std::to_string(n++));
        SCOPED_TRACE(key + " " + (c.stored ? c.stored : "absent"));
        // Closes the store that the previous round opened, as Sql requires; the numbered key keeps
        // the rounds' rows apart.
        Reopen();
        if (c.stored) Sql("INSERT INTO prefs VALUES('" + key + "', " + c.stored + ")");
        LogCapture log;
        PrefsDouble d = c.withDefault ? PrefsDouble(key, 2.5) : PrefsDouble(key);
        EXPECT_EQ(d.Value(), c.expected);
        // Compares in both directions, so a warning for a valid or absent value fails as well.
        EXPECT_EQ(log.Has(Engine::LogLevel::Warning, {key}), c.logs);
        if (c.logs) {
            std::string quoted = c.stored;
            // Strips the SQL quotes before comparing: 'abc' is five characters with them, and
            // substr(1, 3) leaves abc.
            EXPECT_EQ(PreferenceStore::GetString(key), quoted.substr(1, quoted.size() - 2)) << "nothing is written";
        }
    }
}

TEST_F(PrefsTest, IntArrayRoundTripsAsJson) {
    {
        PrefsIntArray a("Order");
        EXPECT_TRUE(a.Value().empty());
        // Reading an absent array leaves no row, whereas setting an empty one below does write a
        // row.
        EXPECT_FALSE(CommittedRows().contains("Order")) << "an absent array writes nothing";
        std::vector<std::vector<int32_t>> seen;
        auto listening = a.OnChanged().Subscribe([&](const std::vector<int32_t>& v) { seen.push_back(v); });
        a.SetValue({3, 1, 2});
        EXPECT_EQ(CommittedRows().at("Order").second, "{\"Array\":[3,1,2]}");
        a.SetValue({3, 1, 2});
        EXPECT_EQ(seen.size(), 2u) << "no equality test";
        a.SetValue({});
        EXPECT_EQ(CommittedRows().at("Order").second, "{\"Array\":[]}");
        // The two ends of the 32-bit range; the lower one is a subtraction because 2147483648 does
        // not fit an int literal.
        a.SetValue({-2147483647 - 1, 2147483647});
    }
    Reopen();
    EXPECT_EQ(PrefsIntArray("Order").Value(), (std::vector<int32_t>{-2147483647 - 1, 2147483647}));
}

// A damaged array reads as empty with a log line naming the key and what is wrong; the text
// stays as it was, other keys too.
TEST_F(PrefsTest, ADamagedArrayReadsAsEmptyWithALogLine) {
    struct Case {
        const char* text;
        const char* reason;  // null: no log line
    };
    // A null or missing field counts as an empty array and is not reported. One bad element
    // discards the whole array: [1,2.5] does not give [1]. The index in the reason counts from
    // zero, and 4294967296 is 2^32, too large for a 32-bit element.
    const std::vector<Case> cases = {
        {"{\"Array\":null}", nullptr},
        {"{}", nullptr},
        {"not json", "invalid JSON"},
        {"", "invalid JSON"},
        {"{\"Array\":[1]} tail", "invalid JSON"},
        {"[1,2]", "expected an object holding field \"Array\""},
        {"{\"Array\":\"1,2\"}", "field \"Array\": expected array"},
        {"{\"Array\":[1,2.5]}", "field \"Array[1]\": expected integer"},
        {"{\"Array\":[1,\"2\"]}", "field \"Array[1]\": expected integer"},
        {"{\"Array\":[4294967296]}", "field \"Array[0]\": integer out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Reopen();
        PreferenceStore::SetString("Arr", c.text);
        PreferenceStore::SetInt("Other", 8);
        // Capture starts before the array object is built, so a warning logged during construction
        // is caught.
        LogCapture log;
        PrefsIntArray a("Arr");
        EXPECT_TRUE(a.Value().empty());
        if (c.reason) {
            EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"damaged array", "key \"Arr\"", c.reason}));
        } else {
            // Demands a silent log, not merely the absence of the damaged-array line.
            EXPECT_TRUE(log.Lines().empty());
        }
        EXPECT_EQ(PreferenceStore::GetString("Arr"), c.text);
        // A neighbouring key shows that the damage stays confined to its own entry.
        EXPECT_EQ(PreferenceStore::GetInt("Other"), 8);
    }
}

}  // namespace
}  // namespace Woolvane
