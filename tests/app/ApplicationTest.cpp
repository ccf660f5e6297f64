#include "app/Application.h"

#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

int Count(const std::string& text, std::string_view part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

// What goes wrong before the project's log appenders are there, such as a missing sound card, is shown on the
// console at once and also kept in the log file, each once.
TEST(ApplicationTest, AnEarlyWarningReachesTheLogFileAndTheConsoleOnceEach) {
    TemporaryFolder folder;
    testing::internal::CaptureStderr();
    {
        Application application({.saveDir = folder.Path(), .content = {QUARNEL_SOURCE_DIR "/content"}},
                                AudioOutput::Silent);
        Log::Warning("The test runs without its lute");
        Log::Info("Below the level of the log file");
        application.Begin();
        application.engine.RunFrame(0);
    }
    const std::string console = testing::internal::GetCapturedStderr();
    std::ostringstream file;
    file << std::ifstream(folder.Path() / "Log.txt").rdbuf();

    EXPECT_EQ(Count(console, "without its lute"), 1) << console;
    EXPECT_EQ(Count(file.str(), "without its lute"), 1) << file.str();
    EXPECT_EQ(Count(file.str(), "Below the level"), 0);
}

} // namespace
