// A store whose file refuses writes (made read-only while the game runs or
// before it starts): the game plays on with what it set, hears about it once,
// and the values reach the file once it takes writes again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/prefs/DataDirOptions.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/TempDir.h"
#include "support/FilePermissions.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// No write bit for anyone. kWritable adds it back for the owner alone, which is enough for the
// process that created the file.
constexpr auto kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr auto kWritable = kReadOnly | fs::perms::owner_write;

// Each test first writes a store while the file is still writable, then takes the write permission
// away and does the rest inside WithPermissions. OnDisk shows what the file holds, independent of
// what the running store remembers.
class PrefsUnsaved : public ::testing::Test {
protected:
    fs::path file() const { return tmp.path() / PrefsStore::kFileName; }
    // A store holding `Level` 1, `Name` "Ann" and `Old` 7, closed cleanly.
    void WriteStore()
    {
        Engine e(prefs_test::DataDirOptions(tmp.path()));
        auto& s = e.GetSystem<PrefsStore>();
        s.SetInt("Level", 1);
        s.SetString("Name", "Ann");
        s.SetInt("Old", 7);
    }
    std::string OnDisk()
    {
        // Goes through ReadAll and not the running store, so values still waiting to be written do
        // not show. A failed read is recorded as a failure and gives an empty string, which
        // matches none of the expected texts.
        std::string error;
        auto all = PrefsStore::ReadAll(tmp.path(), &error);
        EXPECT_TRUE(all.has_value()) << error;
        return all ? all->Dump() : "";
    }
    // Runs `body` where a read-only file refuses writes even to root.
    void WithPermissions(const std::function<void()>& body)
    {
        // The skip returns from this helper only, so lines after the call in a test still run,
        // such as those that give a directory its permissions back.
        if (!testing_support::RunWithFilePermissions(body))
            GTEST_SKIP() << "file permissions cannot be enforced for root here";
    }
    prefs_test::TempDir tmp;
};

TEST_F(PrefsUnsaved, ReadsGiveWhatWasSetTheOperatorHearsOnceAndTheFileGetsItLater)
{
    WriteStore();
    fs::permissions(file(), kReadOnly);
    WithPermissions([&] {
        Engine e(prefs_test::DataDirOptions(tmp.path()));
        std::vector<std::string> errors, notices;
        e.log().AddListener([&](const std::string& text, LogType type) {
            if (type == LogType::Error) errors.push_back(text);
        });
        auto& s = e.GetSystem<PrefsStore>();
        // A read-only file still opens and reads normally. The store counts as unsaved only once a
        // write has been refused.
        ASSERT_TRUE(s.ok()) << s.error();
        s.SetNoticeSink([&](const std::string& text) { notices.push_back(text); });
        EXPECT_FALSE(s.unsaved());

        // Four refused changes in a row, two of them to the same key, which must lead to a single
        // notice.
        s.SetInt("Level", 2);
        s.SetInt("Level", 3);
        s.SetFloat("Volume", 0.0f);
        s.DeleteKey("Old");
        EXPECT_EQ(s.GetInt("Level"), 3);
        // The default of 1.0f separates a stored zero from an absent key.
        EXPECT_EQ(s.GetFloat("Volume", 1.0f), 0.0f);
        EXPECT_FALSE(s.HasKey("Old"));
        EXPECT_EQ(s.GetString("Name"), "Ann") << "what the file holds still reads";
        // Pending changes are laid over the file's content: Level replaces the stored 1, Old is
        // hidden, Volume is added and Name comes from the file.
        EXPECT_EQ(s.All().Dump(), R"({"Level":3,"Name":"Ann","Volume":0.0})");
        EXPECT_TRUE(s.unsaved());

        ASSERT_EQ(notices.size(), 1u) << "said once, not at every write";
        EXPECT_NE(notices[0].find(file().string()), std::string::npos) << notices[0];
        EXPECT_NE(notices[0].find("readonly"), std::string::npos) << "and why: " << notices[0];
        // The log line is the notice with a prefix, so both channels tell the same thing once.
        EXPECT_EQ(errors, std::vector<std::string>{"PlayerPrefs: " + notices[0]});
        EXPECT_EQ(OnDisk(), R"({"Level":1,"Name":"Ann","Old":7})");

        // Still refused at the next try: nothing new is said.
        for (int i = 0; i < 11 * 60; ++i) e.Frame();
        // The 660 frames above give the store time to try again. A repeated failure must stay
        // silent, and the values must stay pending.
        EXPECT_TRUE(s.unsaved());
        EXPECT_EQ(notices.size(), 1u);

        // From here running frames is enough: the store retries by itself, without Save or a new
        // write.
        fs::permissions(file(), kWritable);
        for (int i = 0; i < 11 * 60; ++i) e.Frame();
        EXPECT_FALSE(s.unsaved());
        EXPECT_EQ(OnDisk(), R"({"Level":3,"Name":"Ann","Volume":0.0})");
        s.SetInt("Level", 4);
        // No frame runs between the write and this read, so the store is back to writing at once.
        EXPECT_EQ(OnDisk(), R"({"Level":4,"Name":"Ann","Volume":0.0})") << "writes go straight to the file again";
        EXPECT_EQ(notices.size(), 1u);
    });
}

TEST_F(PrefsUnsaved, DeleteAllWhileRefusedAndSaveOrTheEndWriteItAll)
{
    WriteStore();
    fs::permissions(file(), kReadOnly);
    WithPermissions([&] {
        {
            Engine e(prefs_test::DataDirOptions(tmp.path()));
            auto& s = e.GetSystem<PrefsStore>();
            // The pending DeleteAll must hide the keys still in the file, while Cash, set after
            // it, must survive. Applying the two in the other order would lose Cash.
            s.DeleteAll();
            s.SetInt("Cash", 5);
            EXPECT_EQ(s.All().Dump(), R"({"Cash":5})");
            EXPECT_FALSE(s.HasKey("Name"));
            s.Save();
            EXPECT_TRUE(s.unsaved()) << "Save cannot write to a read-only file either";
            fs::permissions(file(), kWritable);
            // Save retries at once, without waiting for frames.
            s.Save();
            EXPECT_FALSE(s.unsaved());
            EXPECT_EQ(OnDisk(), R"({"Cash":5})");
        }
        fs::permissions(file(), kReadOnly);
        {
            Engine e(prefs_test::DataDirOptions(tmp.path()));
            e.GetSystem<PrefsStore>().SetString("Name", "Bo");
            // Neither a frame nor Save follows, so only the engine's shutdown at the end of this
            // scope can write the value.
            fs::permissions(file(), kWritable);
        }
        EXPECT_EQ(OnDisk(), R"({"Cash":5,"Name":"Bo"})") << "the end of the run is the last try";
    });
}

TEST_F(PrefsUnsaved, PrefsReadsAStoreInAReadOnlyDirectory)
{
    WriteStore();
    ASSERT_FALSE(fs::exists(tmp.path() / "prefs.sqlite3-wal")) << "a clean end leaves no log";
    // Without write permission on the directory no file can be created in it, so reading has to
    // manage without adding a log or other helper file beside the store.
    fs::permissions(tmp.path(), fs::perms::owner_read | fs::perms::owner_exec);
    WithPermissions([&] {
        EXPECT_EQ(OnDisk(), R"({"Level":1,"Name":"Ann","Old":7})");
        EXPECT_EQ(fs::directory_iterator(tmp.path()) == fs::directory_iterator(), false);
    });
    // Permission is restored outside the helper so that TempDir can delete the content, whether or
    // not the body ran.
    fs::permissions(tmp.path(), fs::perms::owner_all);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(tmp.path())) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{PrefsStore::kFileName});
}

}  // namespace
