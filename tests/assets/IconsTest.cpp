/*
 * Draws the embedded SVG icons and compares them pixel by pixel: a pressed look has to differ
 * enough from its normal icon, and icons of one size from each other. Both tests get their images
 * from drawIcons and hold the share that difference returns against a threshold of their own.
 */
#include <map>

#include <gmock/gmock.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace vizlume {
namespace {

/// Every embedded icon at its own size, by file name. Qt leaves out what it cannot read and only warns, so here a
/// warning is a failure.
std::map<QString, QImage> drawIcons() {
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { ADD_FAILURE() << message.toStdString(); });
    std::map<QString, QImage> icons;
    for (const QFileInfo& file : QDir(":/assets/icons").entryInfoList()) {
        QSvgRenderer svg(file.filePath());
        QImage& image = icons[file.fileName()] = QImage(svg.defaultSize(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, so it is cleared before the painter blends onto it.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        svg.render(&painter);
    }
    qInstallMessageHandler(previous);
    return icons;
}

/// The share of pixels that differ plainly between two images of one size.
double difference(const QImage& a, const QImage& b) {
    // The largest gap among the three colour channels; alpha is left out. A transparent
    // premultiplied pixel is 0 throughout, so white against transparent is 255 apart and black
    // against transparent 0.
    const auto apart = [](QRgb p, QRgb q) {
        return std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
    };
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) count += apart(rowA[x], rowB[x]) > 40;
    }
    return static_cast<double>(count) / (a.width() * a.height());
}

TEST(Icons, APressedLookTakesThePlaceOfItsIconAndIsPlainToSee) {
    const auto icons = drawIcons();
    int pressedLooks = 0;
    for (const auto& [name, pressed] : icons) {
        if (!name.contains("_active")) continue;
        // at() throws when a pressed look has no normal icon, which fails the test.
        const QImage& normal = icons.at(QString(name).remove("_active"));
        ASSERT_EQ(pressed.size(), normal.size()) << name.toStdString();
        EXPECT_GT(difference(pressed, normal), 0.1) << name.toStdString();
        ++pressedLooks;
    }
    EXPECT_GT(pressedLooks, 0);
}

TEST(Icons, NoTwoLookAlike) {
    const auto icons = drawIcons();
    ASSERT_FALSE(icons.empty());
    for (const auto& [name, image] : icons) {
        for (const auto& [otherName, other] : icons) {
            // Takes each pair once and skips an icon against itself. Sizes must match because
            // difference walks both images by the size of the first.
            if (otherName >= name || other.size() != image.size()) continue;
            EXPECT_GT(difference(image, other), 0.015) << name.toStdString() << " and " << otherName.toStdString();
        }
    }
}

}  // namespace
}  // namespace vizlume
