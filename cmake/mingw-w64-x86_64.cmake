# Cross build for 64-bit Windows with MinGW-w64 (Debian: g++-mingw-w64-x86-64-posix). The posix
# flavour brings std::thread and friends; everything is linked statically, so an .exe runs on a
# bare Windows (and under Wine) without DLLs of ours beside it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(SUMPFQUELL_MINGW_TRIPLE x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${SUMPFQUELL_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${SUMPFQUELL_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${SUMPFQUELL_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${SUMPFQUELL_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Tests and test discovery run the .exe files under Wine, in a Wine prefix inside the build folder.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run)
