// Atomic files: a temporary name until complete, never a half file under a final name, the old file kept
// after a failure, and errors that name the file and the reason.
#include "platform/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/AtomicFileTestSeam.h"

namespace platform {
namespace {

// Each test works in its own temporary folder. A planned write failure outlives the file object it
// was meant for, so TearDown clears it even when an assertion ends a test early.
class AtomicFileTest : public testing::Test {
protected:
    void TearDown() override { testseam::ClearWriteFailure(); }

    // The directory iterator gives no fixed order, hence the sort. It also returns names that
    // begin with a dot, so a temporary file left behind shows up in the comparisons.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    // A missing file reads as an empty string, which the WholeFileWrites case without a folder
    // relies on.
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    QTemporaryDir dir;
    // Members are built in order of declaration, so dir must stay above folder. Its destructor
    // removes the folder and what the test left there.
    std::filesystem::path folder = dir.path().toStdString();
};

TEST_F(AtomicFileTest, CommitNewTakesTheFirstFreeNameAndNeverReplaces) {
    std::ofstream(folder / "a0") << "keep me";
    AtomicFile file;
    // OpenIn gets only a folder and a label; the final name is not decided until CommitNew.
    ASSERT_TRUE(file.OpenIn(folder, "label"));
    ASSERT_TRUE(file.Write("new", 3));
    std::filesystem::path final;
    // The callback turns an attempt number into a candidate path. Attempt 0 would be a0, which
    // exists, so a1 is the first free name.
    ASSERT_TRUE(file.CommitNew(
        [&](int attempt) { return folder / std::string(1, 'a').append(std::to_string(attempt)); }, &final));
    EXPECT_EQ(final, folder / "a1");
    EXPECT_EQ(Files(), (std::vector<std::string>{"a0", "a1"}));
    EXPECT_EQ(Read(folder / "a0"), "keep me");
    EXPECT_EQ(Read(final), "new");
}

TEST_F(AtomicFileTest, SeekingBackRewritesInPlace) {
    AtomicFile file;
    ASSERT_TRUE(file.Open(folder / "out"));
    ASSERT_TRUE(file.Write("abcdef", 6));
    // Writing two bytes at offset 2 replaces "cd" and leaves the position at 4. Size still reports
    // 6, so it follows the end of the file and not the position.
    ASSERT_TRUE(file.Seek(2));
    ASSERT_TRUE(file.Write("XY", 2));
    EXPECT_EQ(file.Size(), 6);
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(Read(folder / "out"), "abXYef");
}

TEST_F(AtomicFileTest, TheFileInTheMakingIsHiddenAndAbandonedFilesLeaveNothing) {
    {
        AtomicFile abandoned;
        ASSERT_TRUE(abandoned.OpenIn(folder, "halvicap-capture"));
        ASSERT_TRUE(abandoned.Write("x", 1));
        // The temporary file already exists under its hidden name here. Leaving the block without
        // a commit must remove it.
        ASSERT_EQ(Files().size(), 1u);
        EXPECT_EQ(Files()[0].rfind(".halvicap-capture-", 0), 0u) << Files()[0];
    }
    EXPECT_TRUE(Files().empty());
}

TEST_F(AtomicFileTest, AFullDiskFailsTheFileForGoodAndNamesIt) {
    std::ofstream(folder / "out") << "old";
    // The limit is reached exactly by the first four bytes, which still succeed; the fifth byte is
    // the first to fail.
    testseam::FailWritesAfter(4, ENOSPC);
    AtomicFile file;
    ASSERT_TRUE(file.Open(folder / "out"));
    EXPECT_TRUE(file.Write("1234", 4));
    EXPECT_FALSE(file.Write("5", 1));
    // With the disk working again, the next write can fail only because the file remembers its
    // earlier failure.
    testseam::ClearWriteFailure();
    EXPECT_FALSE(file.Write("6", 1)) << "a file that failed stays failed";
    EXPECT_NE(file.Error().find(std::strerror(ENOSPC)), std::string::npos) << file.Error();
    // The message names the path the caller asked for, not the temporary one.
    EXPECT_NE(file.Error().find((folder / "out").string()), std::string::npos) << file.Error();
    EXPECT_FALSE(file.Commit());
    // Discard comes before the folder is listed, since the object is still alive and its temporary
    // file would otherwise be counted.
    file.Discard();
    EXPECT_EQ(Files(), std::vector<std::string>{"out"});
    EXPECT_EQ(Read(folder / "out"), "old");
}

TEST_F(AtomicFileTest, ReplacingKeepsThePermissionsOfTheOldFile) {
    const std::filesystem::path path = folder / "settings.ini";
    std::ofstream(path) << "old";
    ::chmod(path.c_str(), 0640);
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(path, "new", &error)) << error;
    EXPECT_EQ(Read(path), "new");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // st_mode also holds the file type, so the mask keeps just the permission bits.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(AtomicFileTest, WholeFileWrites) {
    struct Case {
        const char* label;
        bool existing;
        AtomicWriteOptions options;
        bool written;
        const char* contents;
    };
    // Default options create missing folders and replace an existing file. The first option set to
    // false turns folder creation off.
    const Case cases[] = {
        {"new file in new folders", false, {}, true, "new"},
        {"replaces", true, {}, true, "new"},
        {"keeps an existing file when asked", true, {true, AtomicFile::Existing::Keep}, false, "old"},
        {"needs its folder when not to create it", false, {false, AtomicFile::Existing::Replace}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The label doubles as a folder name, so no case sees another's files, and a case without
        // an old file also starts without its folders.
        const std::filesystem::path path = folder / c.label / "deep" / "file.yml";
        if (c.existing) {
            std::filesystem::create_directories(path.parent_path());
            std::ofstream(path) << "old";
        }
        std::string error;
        EXPECT_EQ(WriteFileAtomically(path, "new", &error, c.options), c.written);
        EXPECT_EQ(Read(path), c.contents);
        if (!c.written) {
            // A refused replacement names the file itself; a missing folder is named as the
            // folder.
            EXPECT_NE(error.find(c.existing ? path.string() : path.parent_path().string()), std::string::npos)
                << error;
        }
    }
}

TEST_F(AtomicFileTest, AFolderThatCannotBeMadeIsAnError) {
    // A plain file where a folder is needed makes creation fail whatever rights the user has.
    std::ofstream(folder / "blocker") << "a file, not a folder";
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(folder / "blocker" / "x.ini", "x", &error));
    EXPECT_NE(error.find((folder / "blocker").string()), std::string::npos) << error;
}

}  // namespace
}  // namespace platform
