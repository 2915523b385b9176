#include "platform/qt/AppSetup.h"

#include <gtest/gtest.h>
#include <QApplication>

int main(int argc, char** argv)
{
    // The offscreen platform must be set before QApplication is built, which is when it is chosen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
