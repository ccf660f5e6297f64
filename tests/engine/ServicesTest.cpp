/*
 * Runs four services in surroundings the tests control: a fixed wall clock, a temporary folder, an
 * opener that only records, and frames stepped by hand. The two that write files get far more than
 * their size allows, so that shedding old lines is tested along with writing. The browser is
 * judged by what reaches its opener, the advertisements by the result and time their event
 * reports.
 */
#include "engine/core/Time.h"
#include "engine/services/Browser.h"
#include "engine/services/FileAnalytics.h"
#include "engine/services/HouseAdvertisements.h"
#include "engine/services/LogWriter.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(AnalyticsTest, WritesOnlyWithConsentAndStaysWithinItsSize) {
    const Engine engine;
    const TemporaryFolder folder;
    Time::SetWallClock([] { return DateTime(TimeSpan(7)); });
    FileAnalytics analytics(folder.Path() / "events", 1000);
    analytics.CustomEvent("before");
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));

    analytics.SetConsent(true);
    analytics.CustomEvent("built", {{"name", "Mill"}, {"level", 2}});
    analytics.SetConsent(false);
    analytics.CustomEvent("after");
    // The exact match shows that "before" was dropped for good, not held until consent came.
    EXPECT_EQ(folder.Read("events"),
              "{\"time\":7,\"event\":\"built\",\"parameters\":{\"name\":\"Mill\",\"level\":2}}\n");

    analytics.SetConsent(true);
    // A line takes 47 or 48 bytes, so the hundred come to 4790 and old ones must go to stay within
    // 1000.
    for (int i = 0; i < 100; ++i) {
        analytics.CustomEvent("tick", {{"i", i}});
        ASSERT_LE(folder.Read("events").size(), 1000U);
    }
    // What is left must begin at the start of a line, not in the middle of one.
    EXPECT_TRUE(folder.Read("events").starts_with("{\"time\""));
    EXPECT_TRUE(folder.Read("events").ends_with(":99}}\n"));
}

TEST(BrowserTest, OpensOnlyWebPages) {
    const Engine engine;
    std::vector<std::string> opened;
    Browser::SetOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    const std::vector<std::string> pages = {"about:blank", "http://example.org", "https://example.org/a?b=c%20d&e#f"};
    for (const std::string& url : pages) {
        EXPECT_TRUE(Browser::Open(url)) << url;
    }
    // Each of these breaks a rule: no host, another scheme, a space, a line break, a backtick, or
    // a scheme that merely starts like http.
    for (const char* url : {"", "https://", "file:///etc/passwd", "javascript:alert(1)", "about:config", "--help",
                            " http://example.org", "http://a b", "http://a\nb", "http://a/`id`", "httpx://a"}) {
        EXPECT_FALSE(Browser::Open(url)) << url;
    }
    EXPECT_EQ(opened, pages);
}

TEST(HouseAdvertisementsTest, EveryShowingHasOneResultOnALaterFrame) {
    // A sixteenth is exact in binary, so the times add up without rounding: 80 frames make exactly
    // 5 seconds.
    constexpr float Frame = 0.0625F;
    struct Case {
        const char* name;
        std::function<void(HouseAdvertisements&)> before;
        std::function<void(HouseAdvertisements&)> during;
        AdResult result;
        double seconds;
    };
    const auto nothing = [](auto&) {};
    const std::vector<Case> cases = {
        {"watched", nothing, nothing, AdResult::Finished, 5},
        {"skipped", nothing, [](auto& ads) { ads.Skip(); }, AdResult::Skipped, Frame},
        {"double tap", nothing, [](auto& ads) { ads.Show("Gift"); }, AdResult::Finished, 5},
        {"no fill", [](auto& ads) { ads.ForceState(PlacementState::NoFill); }, nothing, AdResult::Failed, Frame},
        {"forced", [](auto& ads) { ads.ForceResult(AdResult::Failed); }, nothing, AdResult::Failed, Frame},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Engine engine;
        Time::SetScale(0);
        HouseAdvertisements ads;
        EXPECT_EQ(ads.State("Gift"), PlacementState::NotAvailable);
        ads.Initialize("game", false);
        std::vector<std::tuple<std::string, AdResult, double>> results;
        const Subscription subscription = ads.onFinished.Subscribe([&](const std::string& placement, AdResult result) {
            results.emplace_back(placement, result, Time::Now(Clock::Real));
        });
        each.before(ads);
        ads.Show("Gift");
        each.during(ads);
        // 200 frames last 12.5 seconds, long enough for a second result to turn up if a showing
        // gave one.
        for (int frame = 0; frame < 200; ++frame) {
            engine.RunFrame(Frame);
        }
        EXPECT_EQ(results, (decltype(results){{"Gift", each.result, each.seconds}}));
        EXPECT_FALSE(ads.IsShowing());
    }
}

TEST(LogWriterTest, AFileKeepsTheLatestLinesWithinItsSize) {
    const TemporaryFolder folder;
    const Subscription attached = LogWriter::File(folder.Path() / "game.log", 500).Attach();
    for (int i = 0; i < 100; ++i) {
        // Doubled braces print as single ones, so the last line reads {99}.
        Log::Warning("line {{{}}}", i);
    }
    EXPECT_LE(folder.Read("game.log").size(), 500U);
    EXPECT_TRUE(folder.Read("game.log").ends_with("warning: line {99}\n"));
    // game.log is a file, so nothing can be opened beneath it, and the line must be lost without
    // an exception.
    EXPECT_NO_THROW(LogWriter::File(folder.Path() / "game.log/impossible").Write(LogLevel::Info, "lost"));
}

} // namespace
