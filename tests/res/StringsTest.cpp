/*
 * Checks the numbered texts of the program in English and Chinese. LoadString answers in the
 * language last installed, which is state shared by the whole process. Tests that switch it
 * therefore leave Chinese behind for the next one. The others either do not depend on the language
 * or must hold in any.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <set>

#include "res/StringIds.h"
#include "res/Strings.h"
#include "res/Translations.h"

namespace {

// Numbers of the message range that the program never gives a text.
const std::set<int> kUnusedNumbers{61445, 61458, 61459, 61468, 61469, 61470, 61471, 61472, 61473, 61514};

TEST(Strings, EveryNumberOfTheMessageRangeThatTheProgramUsesHasAText) {
    EXPECT_TRUE(res::HasString(128));
    EXPECT_TRUE(res::HasString(57344));
    for (int id = 61445; id <= 61533; ++id) {
        // Gaps are checked too: 61446 must have a text and 61458 must not, so a text added for an
        // unused number fails until the set above is changed.
        const bool used = !kUnusedNumbers.contains(id);
        EXPECT_EQ(res::HasString(id), used) << id;
        EXPECT_EQ(res::LoadString(id).isEmpty(), !used) << id;
    }
}

// Each text in both languages: the Chinese ones are the program's own words exactly, the names of the program
// and its files are the same in both.
struct Sample {
    int id;
    const char* english;
    const char* chinese;
};

class StringText : public ::testing::TestWithParam<Sample> {
protected:
    // Runs even when an assertion ends the test early, so a failure in the English half does not
    // leave English installed.
    void TearDown() override { res::InstallLanguage(platform::Language::Chinese); }
};

TEST_P(StringText, IsExactInEachLanguage) {
    ASSERT_TRUE(res::InstallLanguage(platform::Language::English));
    EXPECT_EQ(res::LoadString(GetParam().id), QString::fromUtf8(GetParam().english));
    // The same number is loaded again after the switch, so a text kept from the first language
    // would fail here.
    ASSERT_TRUE(res::InstallLanguage(platform::Language::Chinese));
    EXPECT_EQ(res::LoadString(GetParam().id), QString::fromUtf8(GetParam().chinese));
}

// Some samples read the same in both languages on purpose: names and "1:1" must come through
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Samples, StringText,
    ::testing::Values(Sample{res::kStrAppTitle, "Halvicap", "Halvicap"}, Sample{61446, "Capture", "拍摄"},
                      Sample{61467, "About Halvicap", "关于 Halvicap"},
                      Sample{61476, "Halvicap is already running!", "Halvicap 正在运行！"},
                      Sample{61487, "Show the picture?", "是否显示图片?"},
                      Sample{61490,
                             "Parts of the picture are overexposed: adjust the exposure, then set the white "
                             "balance again!",
                             "部分区域过曝光，请重新调整后再做白平衡！"},
                      Sample{61496, "1:1", "1:1"}, Sample{61518, "Split RGB", "RGB分离"},
                      Sample{61522, "None", "无"}, Sample{res::kStrCompanyName, "Halvicap", "Halvicap"},
                      Sample{61532, "The file could not be renamed!", "重命名失败！"},
                      Sample{61533, "Open", "打开"},
                      Sample{res::kStrHelpFileName, "Halvicap3.0_En.pdf", "Halvicap3.0_En.pdf"}));

// The table keeps its real line breaks through the catalogue in both languages.
TEST(Strings, MessagesCarryRealLineBreaks) {
    // Chinese comes last, so the document template below is read in Chinese.
    for (platform::Language language : {platform::Language::English, platform::Language::Chinese}) {
        ASSERT_TRUE(res::InstallLanguage(language));
        const QString gif = res::LoadString(res::kStrTrueColorGif);
        EXPECT_EQ(gif.count('\n'), 2);
        // Looks for a backslash followed by an n, which would mean an escape was stored as two
        // characters.
        EXPECT_FALSE(gif.contains("\\n"));
        EXPECT_TRUE(res::LoadString(res::kStrTiffCannotOpen).endsWith('\n'));
    }
    // Splitting keeps empty parts, so the seven fields are compared by position, with the second,
    // fourth and fifth empty.
    EXPECT_EQ(res::LoadString(res::kStrDocumentTemplate).split('\n'),
              QStringList({"Halvicap", "", "Halvicap", "", "", "Halvicap.Document", "Halvicap Document"}));
    ASSERT_TRUE(res::InstallLanguage(platform::Language::English));
    EXPECT_TRUE(
        res::LoadString(res::kStrTrueColorGif).startsWith("The image will be saved as a true color GIF!\n"));
    EXPECT_EQ(res::LoadString(res::kStrTiffCannotOpen), "Cannot open file for output.\n");
    // No fixture restores the language here, so the test does it itself.
    res::InstallLanguage(platform::Language::Chinese);
}

// In English no text of the table has a Chinese character; in Chinese every text the table translates does.
TEST(Strings, EachLanguageSpeaksOnlyItself) {
    // Chinese characters and full-width marks such as "！" lie above this limit, Latin letters and
    // ordinary punctuation far below it.
    const auto hasChinese = [](const QString& text) {
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x3000; });
    };
    ASSERT_TRUE(res::InstallLanguage(platform::Language::English));
    for (int id : res::StringIds()) {
        EXPECT_FALSE(hasChinese(res::LoadString(id))) << id;
    }
    ASSERT_TRUE(res::InstallLanguage(platform::Language::Chinese));
    // Texts that are the same in both languages. The comparison below works both ways: a text
    // missing from this set must contain Chinese, and one in it must not.
    const std::set<int> sameInBoth{res::kStrDocumentTemplate, res::kStrAppTitle, res::kStrCompanyName,
                                   res::kStrHelpFileName, res::kStrTipZoomActual};
    for (int id : res::StringIds()) {
        EXPECT_EQ(hasChinese(res::LoadString(id)), !sameInBoth.contains(id)) << id;
    }
}

TEST(Strings, UnknownNumbersGiveEmptyText) {
    // Includes the neighbours of valid numbers: 57345 follows 57344, while 61444 and 61534 lie
    // just outside the message range. 61458 is a gap within it.
    for (int id : {0, -1, 1, 57345, 61444, 61458, 61534, 99999}) {
        EXPECT_FALSE(res::HasString(id)) << id;
        EXPECT_TRUE(res::LoadString(id).isEmpty()) << id;
    }
}

TEST(Strings, IdsAreAscendingAndEveryTextIsNonEmpty) {
    const std::vector<int> ids = res::StringIds();
    // Searches for a neighbour pair whose left number is greater than or equal to the right one.
    // Finding none means strictly ascending, so a duplicate such as 128, 128 fails as well.
    EXPECT_TRUE(std::adjacent_find(ids.begin(), ids.end(), std::greater_equal<>()) == ids.end());
    for (int id : ids) {
        EXPECT_FALSE(res::LoadString(id).isEmpty()) << id;
    }
}

}  // namespace
