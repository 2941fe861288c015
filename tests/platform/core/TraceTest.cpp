// The trace file of a run: on the disk at the end of every frame, and a write
// the file refuses is an error the program can report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/EngineTest.h"

using namespace engine;

namespace {

// Gives each test a trace path in its data directory and a way to read that file while the engine
// still has it open.
class TraceTest : public testing_support::EngineTest {
protected:
    // Opens the file anew on every call, so it sees what has reached the file and not what the
    // writer still holds in memory.
    std::string OnDisk() const
    {
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::filesystem::path file = dataDir() / "run.jsonl";
};

TEST_F(TraceTest, EveryFrameEndsWithItsRecordsOnTheDisk)
{
    std::string error;
    ASSERT_TRUE(engine().trace().Open(file.string(), &error)) << error;
    for (int frame = 1; frame <= 3; ++frame) {
        engine().trace().Record("mark", JsonValue(JsonValue::Object{{"n", JsonValue(frame)}}));
        Frames(1);
        const std::string text = OnDisk();
        // The closing brace and newline are part of the search, so a record that was only partly
        // written does not count.
        EXPECT_NE(text.find("\"n\":" + std::to_string(frame) + "}\n"), std::string::npos)
            << "frame " << frame << " can be followed while the run goes on: " << text;
    }
    EXPECT_FALSE(engine().trace().failed());
}

TEST_F(TraceTest, AFileThatRefusesWritesIsAnErrorAndWritingStops)
{
    // On Linux this device opens normally and fails every write for lack of space, which brings
    // out the write error without filling a disk.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    std::string error;
    ASSERT_TRUE(engine().trace().Open("/dev/full", &error)) << "it opens: only writing fails";
    EXPECT_FALSE(engine().trace().failed());
    engine().trace().Record("mark", JsonValue(JsonValue::Object{{"n", JsonValue(1)}}));
    Frames(1);
    ASSERT_TRUE(engine().trace().failed());
    EXPECT_EQ(engine().trace().error(), "cannot write trace file '/dev/full': No space left on device");
    // A second record after the failure must leave the stored message as it is.
    engine().trace().Record("mark", JsonValue(JsonValue::Object{{"n", JsonValue(2)}}));
    Frames(1);
    EXPECT_EQ(engine().trace().error(), "cannot write trace file '/dev/full': No space left on device")
        << "the first failure is the one kept";

    // Opening another file clears the error kept from the previous one.
    ASSERT_TRUE(engine().trace().Open(file.string(), &error)) << error;
    EXPECT_FALSE(engine().trace().failed()) << "a new file starts clean";
}

}  // namespace
