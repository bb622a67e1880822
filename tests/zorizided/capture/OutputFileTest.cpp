// Atomic files: a temporary name until complete, never replacing a file, nothing left after a failure.
#include "capture/OutputFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

#include "CaptureFiles.h"
#include "capture/CaptureTestSeam.h"

namespace zorizided {
namespace {

using capturetest::FilesIn;

// The tests take an output file through opening, writing, seeking and committing in a fresh
// folder, then judge it by the folder's listing and the bytes on disk. Commit asks its callback
// for a name by attempt number, so with a0 taken the first test expects the file to land on a1.
// The last test has writes fail through the test seam, which it clears again.
TEST(OutputFileTest, CommitTakesTheFirstFreeNameAndNeverReplaces) {
    capturetest::TempFolder folder;
    std::ofstream(folder.Path() / "a0") << "keep me";
    OutputFile file;
    ASSERT_TRUE(file.Open(folder.Path()));
    ASSERT_TRUE(file.Write("new", 3));
    std::filesystem::path final;
    ASSERT_TRUE(file.Commit(
        [&](int attempt) { return folder.Path() / std::string(1, 'a').append(std::to_string(attempt)); },
        &final));
    EXPECT_EQ(final, folder.Path() / "a1");
    EXPECT_EQ(FilesIn(folder.Path()), (std::vector<std::string>{"a0", "a1"}));
    // "keep me" has 7 bytes and "new" has 3, so the sizes tell which content ended up under which
    // name.
    EXPECT_EQ(capturetest::ReadBytes(folder.Path() / "a0").size(), 7u);
    EXPECT_EQ(capturetest::ReadBytes(final).size(), 3u);
}

TEST(OutputFileTest, SeekingBackRewritesInPlace) {
    capturetest::TempFolder folder;
    OutputFile file;
    ASSERT_TRUE(file.Open(folder.Path()));
    ASSERT_TRUE(file.Write("abcdef", 6));
    ASSERT_TRUE(file.Seek(2));
    ASSERT_TRUE(file.Write("XY", 2));
    // Size means length, not position: after Seek(2) and two bytes the position is 4, but the file
    // still has 6 bytes.
    EXPECT_EQ(file.Size(), 6);
    std::filesystem::path final;
    ASSERT_TRUE(file.Commit([&](int) { return folder.Path() / "out"; }, &final));
    const auto bytes = capturetest::ReadBytes(final);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "abXYef");
}

TEST(OutputFileTest, FailedOrAbandonedFilesLeaveNothing) {
    capturetest::TempFolder folder;
    {
        OutputFile abandoned;
        ASSERT_TRUE(abandoned.Open(folder.Path()));
        ASSERT_TRUE(abandoned.Write("x", 1));
        EXPECT_EQ(FilesIn(folder.Path()).size(), 1u);
    }
    EXPECT_TRUE(FilesIn(folder.Path()).empty());

    testseam::FailWritesAfter(4, ENOSPC);
    OutputFile file;
    ASSERT_TRUE(file.Open(folder.Path()));
    EXPECT_TRUE(file.Write("1234", 4));
    EXPECT_FALSE(file.Write("5", 1));
    // With the seam cleared, a refusal of "6" can only come from the failure the file itself
    // remembers.
    testseam::ClearWriteFailure();
    EXPECT_FALSE(file.Write("6", 1)) << "a file that failed stays failed";
    EXPECT_NE(file.Error().find("No space left on device"), std::string::npos) << file.Error();
    std::filesystem::path final;
    EXPECT_FALSE(file.Commit([&](int) { return folder.Path() / "out"; }, &final));
    file.Discard();
    EXPECT_TRUE(FilesIn(folder.Path()).empty());
}

}  // namespace
}  // namespace zorizided
