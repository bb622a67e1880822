// The INI core under the profile files and the camera library's settings: values round-trip whatever they
// hold, hand-written files keep their comments and spelling, and a file that cannot be read is an error.
#include "platform/IniFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <fstream>
#include <iterator>

namespace platform {
namespace {

// The path lies in a config folder that does not exist yet, so a test starts without a file and
// without its parent folder.
class IniFileTest : public testing::Test {
protected:
    // Binary mode keeps line ends as they are on disk, so the comparison is byte for byte.
    std::string Contents() const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Declared before path, whose initialiser uses it; members are built in this order.
    QTemporaryDir dir;
    std::filesystem::path path = dir.filePath("config/camera.ini").toStdString();
};

TEST_F(IniFileTest, ValuesRoundTripExactly) {
    // Written plainly, these would not survive: outer spaces could be trimmed, a line break would
    // end the entry, and the backslash followed by n must not come back as a line break. The last
    // holds an equals sign and non-ASCII text.
    const std::string values[] = {"", " leading and trailing ", "two\nlines\r\n", "back\\slash\\n",
                                  "细胞 = x"};
    IniFile file;
    for (size_t i = 0; i < std::size(values); ++i) {
        ASSERT_TRUE(file.Set("values", std::to_string(i), values[i]));
    }
    // Nothing has made the config folder by now, so Save has to create it.
    ASSERT_TRUE(file.Save(path));
    IniFile read;
    ASSERT_TRUE(read.Load(path));
    for (size_t i = 0; i < std::size(values); ++i) {
        EXPECT_EQ(read.Get("values", std::to_string(i), "missing"), values[i]);
    }
    // Key 0 holds an empty string and came back as one above; the default stands in only for a key
    // that is absent.
    EXPECT_EQ(read.Get("values", "absent", "missing"), "missing");
}

TEST_F(IniFileTest, AHandWrittenFileKeepsItsCommentsAndSpelling) {
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before Load reads it.
    std::ofstream(path)
        << "\xEF\xBB\xBF; made by hand\r\n[ Capture ]\r\n  FileName = Cells  \r\nfilename=second\r\n"
           "# note\r\n[group.0]\r\nid=1\r\n[group.0.capture]\r\nfileType=2\r\n";
    IniFile file;
    ASSERT_TRUE(file.Load(path));
    // The byte order mark does not hide the first line, and the spaces inside "[ Capture ]" are
    // not part of the name.
    EXPECT_EQ(file.Sections(), (std::vector<std::string>{"Capture", "group.0", "group.0.capture"}));
    // Stored gives the text after the equals sign with its spaces, without the carriage return.
    EXPECT_EQ(file.Stored("capture", "FILENAME"), " Cells  ") << "the first of equal keys";
    EXPECT_EQ(file.GetInt("GROUP.0", "id", -1), 1);
    EXPECT_EQ(file.GetInt("capture", "fileName", -1), -1) << "not a number";
    // This changes the first of the two equal keys and keeps the file's spelling, FileName; the
    // line "filename=second" stays.
    ASSERT_TRUE(file.Set("capture", "FILENAME", "Tissue"));
    ASSERT_TRUE(file.SetInt("capture", "fileType", 8));
    // The name is matched whole, so group.0.capture survives although it starts the same.
    EXPECT_TRUE(file.RemoveSection("group.0"));
    EXPECT_FALSE(file.RemoveKey("group.0", "id"));
    ASSERT_TRUE(file.Save(path));
    // Saving drops the byte order mark, the carriage returns and the changed line's indent. The
    // new fileType=8 goes to the end of its section, after the comment, and not into the later
    // section that has a key of that name.
    EXPECT_EQ(Contents(),
              "; made by hand\n[ Capture ]\nFileName=Tissue\nfilename=second\n"
              "# note\nfileType=8\n[group.0.capture]\nfileType=2\n");
}

TEST_F(IniFileTest, NamesThatWouldBreakTheFileAreRefused) {
    IniFile file;
    // As a line in the file, "a=b" would split at its first equals sign, "[k" would look like a
    // section and ";k" like a comment.
    for (const auto& [section, key] :
         std::initializer_list<std::pair<const char*, const char*>>{{"", "k"},
                                                                    {" ", "k"},
                                                                    {"a\nb", "k"},
                                                                    {"s", ""},
                                                                    {"s", "a=b"},
                                                                    {"s", "[k"},
                                                                    {"s", ";k"},
                                                                    {"s", "a\rb"}}) {
        EXPECT_FALSE(file.Set(section, key, "v")) << section << " / " << key;
    }
    // A refused Set leaves no trace, not even the valid section "s".
    EXPECT_TRUE(file.Sections().empty());
}

TEST_F(IniFileTest, AFileThatCannotBeReadIsAnErrorAndAMissingOneIsEmpty) {
    IniFile file;
    std::string error;
    // A missing file counts as success with no sections, so a first start needs no special case.
    EXPECT_TRUE(file.Load(path, &error));
    EXPECT_TRUE(file.Sections().empty());
    std::filesystem::create_directories(path);  // a folder where the file should be
    EXPECT_FALSE(file.Load(path, &error));
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
}

}  // namespace
}  // namespace platform
