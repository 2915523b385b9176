# Precompiled headers: the standard, Qt and test-framework headers that most
# sources include are compiled once for each kind of target instead of once for
# every source. Only outside headers go in, so a change to one of the game's
# own headers rebuilds no more than before. Targets compiled with the same flags
# share one. Where a precompiled header is found but cannot be used (its flags
# no longer fit the target's), the compiler quietly reads the plain headers
# instead; -Winvalid-pch makes it warn then, and with warnings as errors (the
# test command's builds) that warning stops the build instead of a silent
# slowdown. The rules library gets Qt Core only, so a rule that reaches for a
# widget still does not compile.
set(RW_PCH_CORE
  <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <set> <string> <vector>
  <QByteArray> <QDate> <QDir> <QFile> <QFileInfo> <QObject> <QRegularExpression> <QString> <QStringList>
  <QVariant>)
set(RW_PCH_WIDGETS ${RW_PCH_CORE}
  <QApplication> <QImage> <QKeyEvent> <QLabel> <QListWidget> <QMdiArea> <QMdiSubWindow> <QMouseEvent>
  <QPainter> <QPixmap> <QPushButton> <QTimer> <QWidget>)
set(RW_PCH_TESTS ${RW_PCH_WIDGETS} <gtest/gtest.h> <QTemporaryDir> <QTest>)

function(ringwright_precompile target)
  if(RINGWRIGHT_PCH)
    target_precompile_headers(${target} PRIVATE ${ARGN})
    target_compile_options(${target} PRIVATE -Winvalid-pch)
  endif()
endfunction()
function(ringwright_reuse_precompiled target from)
  if(RINGWRIGHT_PCH)
    set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM ${from})
    target_compile_options(${target} PRIVATE -Winvalid-pch)
  endif()
endfunction()

ringwright_precompile(ringwright_platform ${RW_PCH_CORE})
ringwright_reuse_precompiled(ringwright_rules ringwright_platform)
ringwright_precompile(ringwright_ui ${RW_PCH_WIDGETS})
ringwright_reuse_precompiled(ringwright ringwright_ui)
