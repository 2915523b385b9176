include(GoogleTest)
# One test executable per folder of the game: ringwright_tests_<folder>, built
# from the given sources with the shared support. Every case it holds is its
# own CTest entry, labelled with the folder, whatever its suite is called, and
# runs headless. ringwright_all_tests builds every one of them.
function(ringwright_add_test_folder folder)
  set(target ringwright_tests_${folder})
  add_executable(${target} ${CMAKE_CURRENT_SOURCE_DIR}/support/test_main.cpp ${ARGN})
  target_link_libraries(${target} PRIVATE ringwright_test_support)
  ringwright_reuse_precompiled(${target} ringwright_test_support)
  if(NOT TARGET ringwright_all_tests)
    add_custom_target(ringwright_all_tests)
  endif()
  add_dependencies(ringwright_all_tests ${target})
  gtest_discover_tests(${target}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS ${folder}
    DISCOVERY_TIMEOUT 60
    DISCOVERY_MODE PRE_TEST)
endfunction()
