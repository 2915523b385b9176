// The fighters' sprites in the game are the ones our generator draws: each is
// drawn again here and written as the generator writes it, and the bytes must
// be those of the picture the game carries.
#include "picgen/pictures.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

TEST(FightnightSprites, TheGeneratorRedrawsEveryCommittedSpriteByteForByte)
{
    const QStringList names = pg::fighterNames();
    ASSERT_EQ(names.size(), 84);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QImage drawn = pg::drawFighters(name).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(drawn.size(), QSize(160, 160));
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        ASSERT_TRUE(drawn.save(&png, "PNG", 0));
        QFile committed(QStringLiteral(":/pictures/") + name + QStringLiteral(".png"));
        ASSERT_TRUE(committed.open(QIODevice::ReadOnly));
        const QByteArray bytes = committed.readAll();
        if (bytes == png.data()) continue;
        // Which pixels differ, to say how far apart the two are.
        const QImage stored = QImage::fromData(bytes).convertToFormat(QImage::Format_ARGB32);
        int pixels = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) pixels += drawn.pixel(x, y) != stored.pixel(x, y);
        ADD_FAILURE() << pixels << " pixels differ";
    }
}

}  // namespace
