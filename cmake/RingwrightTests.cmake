include(GoogleTest)
# Registers every test case of a GoogleTest executable as its own CTest entry, headless.
# Test suites are named after their subsystem folder (PlatformDatabase, FrameSetup ...),
# and each folder's cases carry the folder as their CTest label.
function(ringwright_add_tests target)
  foreach(label Platform Frame Media Scheduling Fightnight Calendar Files Magazine)
    string(TOLOWER ${label} lower)
    gtest_discover_tests(${target}
      TEST_FILTER "${label}*"
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS ${lower}
      DISCOVERY_TIMEOUT 60
      DISCOVERY_MODE PRE_TEST)
  endforeach()
endfunction()
