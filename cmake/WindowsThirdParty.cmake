# Third-party libraries of the Windows cross build, compiled from source with
# the cross compiler. They get the same target names the Linux build finds
# installed, so the folders link them without knowing which build they are in.

# GoogleTest and GoogleMock from Debian's source package (libgtest-dev),
# linked statically. On Windows GoogleTest uses the Win32 threading calls,
# not pthreads.
set(TETRAD_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest's source tree")
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
if(TETRAD_BUILD_TESTS)
    add_subdirectory(${TETRAD_GOOGLETEST_SOURCE_DIR} ${PROJECT_BINARY_DIR}/third_party/googletest
        EXCLUDE_FROM_ALL SYSTEM)
    # GoogleTest names its targets GTest::gtest, GTest::gmock ... itself.
    foreach(library gtest gtest_main gmock gmock_main)
        if(NOT TARGET GTest::${library})
            add_library(GTest::${library} ALIAS ${library})
        endif()
    endforeach()
endif()

# TinyXML from Debian's source with Debian's patches applied, unpacked into
# third_party/tinyxml by scripts/install-windows-deps.sh. Debian builds it
# with TIXML_USE_STL and from these three sources only (debian/rules).
set(TINYXML_SOURCE_DIR ${PROJECT_SOURCE_DIR}/third_party/tinyxml)
if(NOT EXISTS ${TINYXML_SOURCE_DIR}/tinyxml.h)
    message(FATAL_ERROR "TinyXML's source is missing from ${TINYXML_SOURCE_DIR}: "
        "run scripts/install-windows-deps.sh")
endif()
# Built only when a folder of the build links it.
add_library(tinyxml STATIC EXCLUDE_FROM_ALL
    ${TINYXML_SOURCE_DIR}/tinyxml.cpp
    ${TINYXML_SOURCE_DIR}/tinyxmlparser.cpp
    ${TINYXML_SOURCE_DIR}/tinyxmlerror.cpp)
target_include_directories(tinyxml SYSTEM PUBLIC ${TINYXML_SOURCE_DIR})
target_compile_definitions(tinyxml PUBLIC TIXML_USE_STL)
# Not our code: its warnings are not ours to fix.
target_compile_options(tinyxml PRIVATE -w)
add_library(TinyXML::TinyXML ALIAS tinyxml)
set(TINYXML_INCLUDE_DIR ${TINYXML_SOURCE_DIR})
set(TINYXML_LIBRARY tinyxml)
