// Sound files of the assets folder, decoded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/anim/AudioClip.h"
#include "platform/core/AssetFiles.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class AudioFile : public testing_support::EngineTest {};

// Goes through the sounds folder itself, so a newly added .ogg file is checked without touching
// the test. The limits on length and peak catch a file that decodes to almost nothing.
TEST_F(AudioFile, EveryShippedSoundDecodesToAudibleSamples)
{
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(AssetFiles::Root() / "sounds")) {
        if (entry.path().extension() != ".ogg") continue;
        ++files;
        const std::string name = entry.path().stem().string();
        auto clip = AudioClip::LoadAsset(name, "sounds/" + entry.path().filename().string());
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->frequency(), 22050) << name;
        EXPECT_GT(clip->length(), 0.03f) << name;
        float peak = 0.0f;
        for (float v : clip->data()) peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 0.2f) << name << " is nearly silent";
        EXPECT_LE(peak, 1.0f) << name;
    }
    // Without the count, an empty folder would let the loop run zero times and the test pass.
    EXPECT_GT(files, 0) << "no sound files under " << (AssetFiles::Root() / "sounds");
}

// The loaders answer with null in all these cases. The text row begins with OggS, so a
// right-looking start alone is not enough. The paths climb out of the root, are absolute, or name
// a missing file or a folder.
TEST_F(AudioFile, WhatIsNotAVorbisStreamOrLeavesTheAssetsIsRefused)
{
    EXPECT_EQ(AudioClip::FromOggVorbis("empty", {}), nullptr);
    EXPECT_EQ(AudioClip::FromOggVorbis("text", {'O', 'g', 'g', 'S', 0, 1, 2, 3, 4, 5, 6, 7}), nullptr);
    for (const char* path : {"../CMakeLists.txt", "/etc/passwd", "sounds/none.ogg", "sounds", ""})
        EXPECT_EQ(AudioClip::LoadAsset("x", path), nullptr) << path;
    EXPECT_EQ(AudioClip::LoadAsset("settings", "settings.json"), nullptr) << "a file that is not Vorbis";
}

}  // namespace
