// A library's reason for a failure in the interface language: our sentences translated with the name they
// quote put back, a third-party library's or the system's words kept as they are.
#include <gtest/gtest.h>

#include "TestLanguage.h"

#include "platform/ReasonText.h"
#include "res/Translations.h"

namespace {

struct ReasonCase {
    const char* name;
    const char* reason;
    const char* chinese;
};

class ReasonInChinese : public ::testing::TestWithParam<ReasonCase> {
protected:
    void SetUp() override { ASSERT_TRUE(res::InstallLanguage(platform::Language::Chinese)); }
    void TearDown() override { res::InstallLanguage(SuiteLanguage()); }
};

TEST_P(ReasonInChinese, TranslatesOurSentencesOnly) {
    EXPECT_EQ(platform::ReasonText(GetParam().reason), QString::fromUtf8(GetParam().chinese));
    ASSERT_TRUE(res::InstallLanguage(platform::Language::English));
    EXPECT_EQ(platform::ReasonText(GetParam().reason), QString::fromUtf8(GetParam().reason))
        << "English as it is";
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, ReasonInChinese,
    ::testing::Values(
        ReasonCase{"WholeSentence", "No save folder is set", "未设置保存文件夹"},
        // The name's own ": " is no joint between sentences; libtiff's words stay English.
        ReasonCase{"NameAndLibraryWords", "Cannot read \"/tmp/a: b.tif\": Not a TIFF file, bad magic number",
                   "无法读取 \"/tmp/a: b.tif\"：Not a TIFF file, bad magic number"},
        ReasonCase{"ThreeSentences",
                   "Cannot read \"x.tif\": The file is damaged or not in the format it claims",
                   "无法读取 \"x.tif\"：文件已损坏，或不是其声称的格式"},
        // The camera library's: numbers in a sentence of their own, a network camera's address.
        ReasonCase{"CameraReasonAndNumbers", "the region chosen is too small for a crop: 8 × 8 < 16 × 16",
                   "所选区域太小，无法裁剪：8 × 8 < 16 × 16"},
        ReasonCase{"NetworkCameraAddress",
                   "no GigE Vision camera answers at \"lab-cam\": the name has no IPv4 address: "
                   "Name or service not known",
                   "\"lab-cam\" 处没有 GigE Vision 相机应答：该名称没有 IPv4 地址：Name or service "
                   "not known"},
        ReasonCase{"SystemWordsOnly", "Permission denied", "Permission denied"},
        ReasonCase{"UnknownSentenceWithAName", "Unheard of \"x\": the file is empty",
                   "Unheard of \"x\"：文件是空的"},
        ReasonCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
