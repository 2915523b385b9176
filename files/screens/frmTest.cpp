#include "files/screens/frmTest.h"

frmTest::frmTest()
{
    setObjectName(QStringLiteral("frmTest"));
    setWindowTitle(QStringLiteral("Developer Panel"));
    setTwipsSize(9000, 6000);
}
