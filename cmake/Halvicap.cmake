# Project-wide target settings.

# Fuzzing builds every library with libFuzzer's coverage instrumentation on top of AddressSanitizer and
# UndefinedBehaviorSanitizer; only clang has libFuzzer.
if(HALVICAP_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "HALVICAP_FUZZ needs clang (libFuzzer), but the C++ compiler is "
                            "${CMAKE_CXX_COMPILER_ID}: configure with CC=clang CXX=clang++")
    endif()
    if(NOT HALVICAP_SANITIZE)
        set(HALVICAP_SANITIZE address,undefined)
    elseif(HALVICAP_SANITIZE STREQUAL "thread")
        message(FATAL_ERROR "HALVICAP_FUZZ runs with address,undefined, not with thread")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Sanitizers apply to every target, our libraries and tests alike, so that a report points at our code.
# Any report ends the program with an error: a sanitizer finding is a failing test.
if(HALVICAP_SANITIZE)
    if(NOT HALVICAP_SANITIZE MATCHES "^(address|undefined|address,undefined|undefined,address|thread)$")
        message(FATAL_ERROR "HALVICAP_SANITIZE is '${HALVICAP_SANITIZE}'; use address,undefined or thread")
    endif()
    add_compile_options(-fsanitize=${HALVICAP_SANITIZE} -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${HALVICAP_SANITIZE})
    # Line tables are all a report needs (the file and line of each frame); full debug information makes
    # every sanitized object twice as slow to compile and about three times as large.
    add_compile_options(-g1)
    if(HALVICAP_SANITIZE MATCHES "undefined")
        add_compile_options(-fno-sanitize-recover=undefined)
    endif()
    # GCC's flow analysis sees through the sanitizers' instrumentation poorly and warns of "maybe
    # uninitialized" values inside the standard library (std::function in std::regex); the plain build keeps
    # the warning as an error.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        add_compile_options(-Wno-error=maybe-uninitialized)
    endif()
    # GCC's leak checker crashes walking the thread-local storage of GDAL (which OpenCV's image codecs pull
    # in) when GDAL arrives with a module loaded on first use. Sanitized programs load OpenCV's codecs at
    # start instead, so GDAL's storage is static; the codec modules themselves still load on first use.
    if(HALVICAP_SANITIZE MATCHES "address" AND NOT HALVICAP_FUZZ)
        link_libraries(-Wl,--push-state,--no-as-needed -lopencv_imgcodecs -Wl,--pop-state)
    endif()
endif()

# Warnings for our own targets; errors in CI.
function(halvicap_target target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
    if(HALVICAP_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    # Qt's keyword macros clash with GLib (Aravis) headers.
    target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
endfunction()

# The tests' own code: the code under test keeps the build's optimisation, while the tests' code (mostly
# GoogleTest's expanded assertions) would spend most of its compile time in -O3's inlining for nothing.
# The tests' shared precompiled header (tests/support) is built the same way, as sharing it requires. At
# -O1, GCC 12 sees out-of-bounds copies in std::string's operator+ that are not there; the sanitizer runs
# check the tests' memory accesses instead.
function(halvicap_test_code target)
    halvicap_target(${target})
    target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-O1>)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow)
    endif()
endfunction()

# A GoogleTest executable registered with CTest, run headless with private XDG folders; its tests carry the
# executable's name as their label (ctest -L zorizided_tests). Built with ThreadSanitizer, it reads the
# suppressions for the third-party libraries built without it.
function(halvicap_test target)
    add_executable(${target} ${ARGN})
    halvicap_test_code(${target})
    target_link_libraries(${target} PRIVATE halvicap_test_support Qt6::Test GTest::gtest GTest::gmock)
    target_precompile_headers(${target} REUSE_FROM halvicap_test_support)
    if(HALVICAP_SANITIZE STREQUAL "thread")
        target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/TsanSuppressions.cpp)
        target_compile_definitions(${target} PRIVATE
            "HALVICAP_TSAN_SUPPRESSIONS=\"${CMAKE_SOURCE_DIR}/tests/sanitizers/tsan.supp\"")
    endif()
    # Listing the tests starts the whole program image; under a sanitizer on a busy machine that takes far
    # longer than the default five seconds.
    gtest_discover_tests(${target}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 120
        NO_PRETTY_VALUES
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300 LABELS ${target})
endfunction()

# Adds each folder of `folders` whose module (the word before its colon) is being built:
#   halvicap_add_for_modules(kit:kit app:library)
function(halvicap_add_for_modules)
    foreach(entry ${ARGN})
        string(REPLACE ":" ";" parts ${entry})
        list(GET parts 0 module)
        list(GET parts 1 folder)
        if(module IN_LIST HALVICAP_MODULES)
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()

# A module loaded on first use (platform/PluginModule.h), built beside the executables; halvicap_install
# puts it in the module folder. Only its entry point
# is exported, and every symbol it uses must resolve at link time. The benchmark programs live in a folder
# of their own and find the modules through links made there (bench/CMakeLists.txt).
function(halvicap_module target)
    add_library(${target} MODULE ${ARGN})
    halvicap_target(${target})
    set_target_properties(${target} PROPERTIES
        LIBRARY_OUTPUT_DIRECTORY ${HALVICAP_PROGRAM_DIR}
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON
        AUTOMOC OFF)
    # A module uses only what it links: a call into the program would not resolve. Clang's sanitizer
    # runtimes live in the executable, so a fuzzing build cannot check this.
    if(NOT HALVICAP_FUZZ)
        target_link_options(${target} PRIVATE -Wl,-z,defs)
    endif()
    # A shared library names the C library it runs on, even when all its calls go through other libraries:
    # every library on its link line is kept (GCC links as needed by default here).
    target_link_options(${target} PRIVATE "LINKER:--no-as-needed")
    set_property(GLOBAL APPEND PROPERTY HALVICAP_MODULE_FILES lib${target}.so)
endfunction()

# Programs built outside the program folder find the modules (loaded from the executable's folder)
# through links to the program folder's.
function(halvicap_link_modules folder)
    get_property(module_files GLOBAL PROPERTY HALVICAP_MODULE_FILES)
    file(MAKE_DIRECTORY ${folder})
    foreach(module_file ${module_files})
        file(CREATE_LINK ${HALVICAP_PROGRAM_DIR}/${module_file} ${folder}/${module_file} SYMBOLIC)
    endforeach()
endfunction()

# A test program that compares the interface's texts speaks a fixed language (tests/support/TestLanguage.cpp).
function(halvicap_test_language target)
    target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/TestLanguage.cpp)
    target_link_libraries(${target} PRIVATE halvicap_res)
endfunction()
