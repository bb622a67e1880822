# Project-wide target settings.

# Warnings for our own targets; errors in CI.
function(halvicap_target target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
    if(HALVICAP_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    # Qt's keyword macros clash with GLib (Aravis) headers.
    target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
endfunction()

# A GoogleTest executable registered with CTest, run headless with private XDG folders. Built with
# ThreadSanitizer, it reads the suppressions for the third-party libraries built without it.
function(halvicap_test target)
    add_executable(${target} ${ARGN})
    halvicap_target(${target})
    target_link_libraries(${target} PRIVATE halvicap_test_support GTest::gtest GTest::gmock)
    if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=thread")
        target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/TsanSuppressions.cpp)
        target_compile_definitions(${target} PRIVATE
            "HALVICAP_TSAN_SUPPRESSIONS=\"${CMAKE_SOURCE_DIR}/tests/tsan.supp\"")
    endif()
    gtest_discover_tests(${target}
        DISCOVERY_MODE PRE_TEST
        NO_PRETTY_VALUES
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()
