#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <set>

#include "res/StringIds.h"
#include "res/Strings.h"

namespace {

// Numbers of the message range that the program never gives a text.
const std::set<int> kUnusedNumbers{61445, 61458, 61459, 61468, 61469, 61470, 61471, 61472, 61473, 61514};

TEST(Strings, EveryNumberOfTheMessageRangeThatTheProgramUsesHasAText) {
    EXPECT_TRUE(res::HasString(128));
    EXPECT_TRUE(res::HasString(57344));
    for (int id = 61445; id <= 61533; ++id) {
        const bool used = !kUnusedNumbers.contains(id);
        EXPECT_EQ(res::HasString(id), used) << id;
        EXPECT_EQ(res::LoadString(id).isEmpty(), !used) << id;
    }
}

struct Sample {
    int id;
    const char* text;
};

class StringText : public ::testing::TestWithParam<Sample> {};

TEST_P(StringText, IsExact) {
    EXPECT_EQ(res::LoadString(GetParam().id), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Samples, StringText,
                         ::testing::Values(Sample{res::kStrAppTitle, "Halvicap"}, Sample{61446, "拍摄"},
                                           Sample{61467, "关于 Halvicap"},
                                           Sample{61476, "Halvicap 正在运行！"},
                                           Sample{61487, "是否显示图片?"},
                                           Sample{61490, "部分区域过曝光，请重新调整后再做白平衡！"},
                                           Sample{61496, "1:1"}, Sample{61518, "RGB分离"},
                                           Sample{61522, "None"}, Sample{res::kStrCompanyName, "Halvicap"},
                                           Sample{61532, "Rename faild!"}, Sample{61533, "Open"}));

TEST(Strings, FixedEnglishMessagesCarryRealLineBreaks) {
    const QString gif = res::LoadString(res::kStrTrueColorGif);
    EXPECT_TRUE(gif.startsWith("The image will be saved as a true color GIF!\nThis is ok"));
    EXPECT_EQ(gif.count('\n'), 2);
    EXPECT_FALSE(gif.contains("\\n"));
    EXPECT_EQ(res::LoadString(res::kStrDocumentTemplate).split('\n'),
              QStringList({"Halvicap", "", "Halvicap", "", "", "Halvicap.Document", "Halvicap Document"}));
    EXPECT_EQ(res::LoadString(res::kStrTiffCannotOpen), "Cannot open file for output.\n");
    EXPECT_EQ(res::LoadString(res::kStrRegisterListenerFailed),
              "Register Camera Listen make a error, Register Fail!");
}

TEST(Strings, UnknownNumbersGiveEmptyText) {
    for (int id : {0, -1, 1, 57345, 61444, 61458, 61534, 99999}) {
        EXPECT_FALSE(res::HasString(id)) << id;
        EXPECT_TRUE(res::LoadString(id).isEmpty()) << id;
    }
}

TEST(Strings, IdsAreAscendingAndEveryTextIsNonEmpty) {
    const std::vector<int> ids = res::StringIds();
    EXPECT_TRUE(std::adjacent_find(ids.begin(), ids.end(), std::greater_equal<>()) == ids.end());
    for (int id : ids) {
        EXPECT_FALSE(res::LoadString(id).isEmpty()) << id;
    }
}

}  // namespace
