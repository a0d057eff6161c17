/*
 * Checks the two ways out of LogUtility: one sends a non-fatal report to the crash sink, the other
 * writes a line to the engine log. Both join stream and message with a colon and a space, and each
 * test also confirms that the other destination stays empty.
 */
#include "framework/LogUtility.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/Log.h"
#include "framework/LogStream.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"

namespace Woolvane {
namespace {

class LogUtilityTest : public Testing::GameTest {};

TEST_F(LogUtilityTest, ReportsReachTheCrashSinkAsStreamColonMessage) {
    struct Case {
        std::string_view stream;
        std::string_view message;
        const char* report;
    };
    // The separator stays even when one side is empty: an empty message leaves "Meta Knit: " and
    // an empty stream leaves ": no stream".
    const Case cases[] = {
        {LogStream::ManikinPrefabs, "skin 3 failed to load", "Manikin Prefabs: skin 3 failed to load"},
        {LogStream::CheckInternetConnection, "probe timed out", "Check Internet Connection: probe timed out"},
        {LogStream::MetaKnit, "", "Meta Knit: "},
        {"", "no stream", ": no stream"},
    };
    // Capturing starts before the first report, so a stray log line would show up at the end.
    LogCapture log;
    for (const Case& c : cases) LogUtility::LogExceptionToCrashlytics(c.stream, c.message);

    const auto& reports = Engine::Log::NonFatalReports();
    // Must hold before the loop, which uses each report's index to pick its case.
    ASSERT_EQ(reports.size(), std::size(cases));
    for (size_t i = 0; i < reports.size(); ++i) {
        SCOPED_TRACE(cases[i].report);
        EXPECT_EQ(reports[i].message, cases[i].report);
        EXPECT_EQ(reports[i].type, "ReportedError");
    }
    EXPECT_TRUE(log.Lines().empty());  // a report is not a log line
}

TEST_F(LogUtilityTest, LogWritesStreamColonMessageToTheEngineLog) {
    LogCapture log;
    LogUtility::Log(LogStream::VideoAds, "no fill for step_back");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "Video Ads: no fill for step_back");
    EXPECT_TRUE(Engine::Log::NonFatalReports().empty());
}

}  // namespace
}  // namespace Woolvane
