# The core without the windows: what a platform without our Qt can build and test. GoogleTest
# comes from its sources (Debian's googletest), built with the same compiler as the tests.
set(SUMPFQUELL_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources, for a build without an installed one")
enable_testing()
include(GoogleTest)
if(SUMPFQUELL_TESTS)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${SUMPFQUELL_GTEST_SOURCE} googletest EXCLUDE_FROM_ALL)
endif()

include(cmake/Subdirs.cmake)
add_subdirectory(src/core)
add_subdirectory(tools/sim)
if(SUMPFQUELL_TESTS)
  add_subdirectory(tests/core)
endif()
