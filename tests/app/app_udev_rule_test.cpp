// The udev rule installed with the package opens every camera of the fixed camera table to the user at the
// seat and the video group: the rule and the table are kept apart, so this test keeps them in step.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <set>

#include "app/CameraListener.h"

namespace {

TEST(UdevRule, CoversEveryCameraOfTheFixedTableAndNothingElse) {
    QFile rule(QStringLiteral(HALVICAP_UDEV_RULE));
    ASSERT_TRUE(rule.open(QIODevice::ReadOnly)) << HALVICAP_UDEV_RULE;
    const QString text = QString::fromUtf8(rule.readAll());
    std::set<std::pair<QString, QString>> opened;
    const QRegularExpression pair(
        QString::fromLatin1(R"re(ATTR\{idVendor\}=="([0-9a-f]{4})", ATTR\{idProduct\}=="([0-9a-f]{4})")re"));
    for (auto match = pair.globalMatch(text); match.hasNext();) {
        const auto found = match.next();
        opened.emplace(found.captured(1), found.captured(2));
        EXPECT_NE(app::FixedModelCode(QStringLiteral("usb#VID_%1&PID_%2#1")
                                          .arg(found.captured(1), found.captured(2))
                                          .toStdString()),
                  -1)
            << "the rule opens " << found.captured(0).toStdString() << ", which is no camera of the table";
    }
    // Every product id of the table's maker that the table knows must be opened by the rule.
    for (unsigned product = 0; product <= 0xFFFF; ++product) {
        const QString id = QStringLiteral("%1").arg(product, 4, 16, QLatin1Char('0'));
        if (app::FixedModelCode("usb#VID_0547&PID_" + id.toStdString() + "#1") != -1) {
            EXPECT_TRUE(opened.count({QStringLiteral("0547"), id}) == 1)
                << "the rule misses 0547:" << id.toStdString();
        }
    }
    EXPECT_TRUE(text.contains(QString::fromLatin1(R"(ENV{ID_USB_INTERFACES}=="*:ef0500:*")")))
        << "USB3 Vision";
    EXPECT_TRUE(text.contains(QString::fromLatin1(R"(MODE="0660", GROUP="video", TAG+="uaccess")")));
}

}  // namespace
