# Cross build for 32-bit Windows with Debian's MinGW-w64 compilers (the POSIX
# thread model, so std::thread and std::mutex work). Programs run under wine
# through scripts/wine-run.sh, with a wine prefix kept inside the build tree.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(TETRAD_MINGW_TRIPLE i686-w64-mingw32)
set(CMAKE_C_COMPILER ${TETRAD_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TETRAD_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${TETRAD_MINGW_TRIPLE}-windres)

# Headers and libraries come from the cross toolchain's tree; programs
# (ninja, python ...) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${TETRAD_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Wine's debugger reads DWARF 4, not GCC 12's default DWARF 5: with it, the
# backtrace of a crashing program names functions and source lines.
set(CMAKE_C_FLAGS_INIT "-gdwarf-4")
set(CMAKE_CXX_FLAGS_INIT "-gdwarf-4")

# libgcc, libstdc++ and winpthread are linked into every program and DLL, so
# nothing from the toolchain has to be copied beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")

# Tests and any program the build runs go through wine, in the build tree's
# own prefix (created on first use).
get_filename_component(TETRAD_WINE_RUN ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TETRAD_WINE_RUN} ${CMAKE_BINARY_DIR}/wineprefix)
