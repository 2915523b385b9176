// The fighters' sprites in the game are the ones our generator draws: each is
// drawn again here and must be the picture the game carries. Qt's painter
// blends with whichever vector instructions the processor has, and the last
// bit of a blended channel can come out differently from one machine to the
// next, so a channel may differ by a rounding step; any real change to a
// figure moves channels by far more.
#include "picgen/pictures.h"

#include <QFile>
#include <QImage>

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

namespace {

// How far apart two channels of a pixel may be and still be the same drawing.
constexpr int kRounding = 2;

int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

TEST(FightnightSprites, TheGeneratorRedrawsEveryCommittedSprite)
{
    const QStringList names = pg::fighterNames();
    ASSERT_EQ(names.size(), 84);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QImage drawn = pg::drawFighters(name).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(drawn.size(), QSize(160, 160));
        QFile committed(QStringLiteral(":/pictures/") + name + QStringLiteral(".png"));
        ASSERT_TRUE(committed.open(QIODevice::ReadOnly));
        const QImage stored = QImage::fromData(committed.readAll()).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(stored.size(), drawn.size());
        int pixels = 0;
        int farthest = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const int distance = channelDistance(drawn.pixel(x, y), stored.pixel(x, y));
                pixels += distance > kRounding;
                farthest = std::max(farthest, distance);
            }
        EXPECT_EQ(pixels, 0) << "pixels differ by more than a rounding step, the farthest by " << farthest;
    }
}

}  // namespace
