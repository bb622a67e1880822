# Every third-party library Halvicap builds on; scripts/install-deps installs them.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets PrintSupport Network Test LinguistTools)
# Only the OpenCV modules Halvicap uses are installed (the umbrella package drags VTK and MPI along); their
# packages ship no CMake package file, so the modules are imported here.
find_path(OPENCV_INCLUDE_DIR opencv2/core.hpp PATH_SUFFIXES opencv4 REQUIRED)
foreach(module core imgproc imgcodecs video)
    find_library(OPENCV_${module}_LIBRARY opencv_${module} REQUIRED)
    add_library(opencv_${module} UNKNOWN IMPORTED)
    set_target_properties(opencv_${module} PROPERTIES
        IMPORTED_LOCATION ${OPENCV_${module}_LIBRARY}
        INTERFACE_INCLUDE_DIRECTORIES ${OPENCV_INCLUDE_DIR})
endforeach()
set_property(TARGET opencv_imgproc PROPERTY INTERFACE_LINK_LIBRARIES opencv_core)
set_property(TARGET opencv_imgcodecs PROPERTY INTERFACE_LINK_LIBRARIES opencv_imgproc opencv_core)
set_property(TARGET opencv_video PROPERTY INTERFACE_LINK_LIBRARIES opencv_imgproc opencv_core)
find_package(TIFF REQUIRED)
find_package(GTest REQUIRED)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(MAGICKXX REQUIRED IMPORTED_TARGET Magick++)
# Magick++'s flags carry -fopenmp from ImageMagick's own build; its public headers do not depend on it, and
# it would define _OPENMP in every file of a target that uses Magick++, so that such a test executable could
# not share the tests' precompiled header. The library brings its own OpenMP runtime.
get_target_property(magick_options PkgConfig::MAGICKXX INTERFACE_COMPILE_OPTIONS)
list(REMOVE_ITEM magick_options -fopenmp)
set_target_properties(PkgConfig::MAGICKXX PROPERTIES INTERFACE_COMPILE_OPTIONS "${magick_options}")
pkg_check_modules(LIBRAW REQUIRED IMPORTED_TARGET libraw)
pkg_check_modules(EXIF REQUIRED IMPORTED_TARGET libexif)
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavcodec libavformat libavutil libswscale)
pkg_check_modules(ARAVIS IMPORTED_TARGET aravis-0.8)
pkg_check_modules(UDEV REQUIRED IMPORTED_TARGET libudev)
pkg_check_modules(V4L2 REQUIRED IMPORTED_TARGET libv4l2)
