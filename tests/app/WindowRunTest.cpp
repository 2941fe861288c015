// The program in a window on a private X server: a screenshot run of the
// demo, and runs that cannot give the screenshot asked for.
#include <gtest/gtest.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include <memory>
#include <sstream>
#include <string>

#include "ChildProcess.h"
#include "TempDir.h"
#include "support/XvfbServer.h"

namespace {

using app_test::ChildProcess;
using app_test::ProcessResult;

class WindowRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        xvfb = testing_support::XvfbServer::Start(1280, 800, &error);
        if (!xvfb) GTEST_SKIP() << "windowed test skipped, Xvfb cannot start: " << error;
    }
    ProcessResult Checkpoint(std::vector<std::string> args)
    {
        args.insert(args.end(), {"--data-dir", (dir / "data").string()});
        ProcessResult r = ChildProcess::Run(args, {{"DISPLAY", xvfb->display()}});
        EXPECT_FALSE(r.timedOut);
        return r;
    }
    std::unique_ptr<testing_support::XvfbServer> xvfb;
    app_test::TempDir dir;
};

TEST_F(WindowRunTest, AScreenshotOfTheDemoShowsItsShapes)
{
    const auto png = dir / "demo.png";
    ProcessResult r = Checkpoint({"--scene", "Demo", "--screenshot", png.string(), "--at", "1", "--trace", "-"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.out.find("\"text\":\"window 1280x720"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"Demo run 1\""), std::string::npos);

    int w = 0, h = 0, channels = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(png.c_str(), &w, &h, &channels, 3), stbi_image_free);
    ASSERT_TRUE(pixels) << "not a PNG: " << png;
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    // The demo's red box, green sphere and blue cylinder, each a solid patch.
    int red = 0, green = 0, blue = 0;
    for (int i = 0; i < w * h; ++i) {
        const stbi_uc* p = pixels.get() + i * 3;
        if (p[0] > 120 && p[1] < 60 && p[2] < 60) ++red;
        if (p[1] > 120 && p[0] < 60 && p[2] < 60) ++green;
        if (p[2] > 120 && p[0] < 60 && p[1] < 60) ++blue;
    }
    EXPECT_GT(red, 500);
    EXPECT_GT(green, 500);
    EXPECT_GT(blue, 500);
}

// A screenshot run steps a simulated clock by 1/fps a frame: each frame's trace time is its number over the rate,
// and the shot is taken at the first frame that reaches its time, however slowly the machine draws. Only the last
// second before the shot is drawn: at 8 frames a second, the 8 frames before the shot's own.
TEST_F(WindowRunTest, AScreenshotRunStepsTheClockByTheFrameRate)
{
    const auto png = dir / "stepped.png";
    ProcessResult r = Checkpoint({"--scene", "Demo", "--fps", "8", "--screenshot", png.string(), "--at", "3", "--trace", "-"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::istringstream lines(r.out);
    std::string line;
    int checked = 0;
    long lastFrame = 0;
    while (std::getline(lines, line)) {
        const auto rt = line.find("\"rt\":"), frame = line.find("\"frame\":");
        ASSERT_NE(rt, std::string::npos) << line;
        ASSERT_NE(frame, std::string::npos) << line;
        lastFrame = std::stol(line.substr(frame + 8));
        EXPECT_NEAR(std::stod(line.substr(rt + 5)), lastFrame / 8.0, 1e-9) << line;
        ++checked;
    }
    EXPECT_GT(checked, 0);
    EXPECT_LE(lastFrame, 24) << "no frame after the one at 3 s";
    EXPECT_NE(r.out.find("\"window: 8 frames,"), std::string::npos) << r.out;
    EXPECT_TRUE(std::filesystem::exists(png));
}

TEST_F(WindowRunTest, ARunThatEndsBeforeTheScreenshotTimeFails)
{
    const auto png = dir / "late.png";
    ProcessResult r = Checkpoint({"--scene", "Demo", "--seconds", "0.5", "--screenshot", png.string(), "--at", "5"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("before the screenshot at 5"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(png));
}

}  // namespace
