# skewtide_add_juce_test(<target> <sources...>): a GoogleTest executable that links the
# plug-in's shared code and reuses its include directories and definitions, so the JUCE
# modules are compiled only once.
function(skewtide_add_juce_test target)
    add_executable(${target} ${ARGN} "${PROJECT_SOURCE_DIR}/tests/support/JuceTestMain.cpp")
    target_link_libraries(${target} PRIVATE TarnwickSkewtide skewtide_engine GTest::gtest)
    target_include_directories(${target} PRIVATE
        $<TARGET_PROPERTY:TarnwickSkewtide,INCLUDE_DIRECTORIES>
        "${PROJECT_SOURCE_DIR}/tests/support")
    target_compile_definitions(${target} PRIVATE
        $<TARGET_PROPERTY:TarnwickSkewtide,COMPILE_DEFINITIONS>)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS juce)
endfunction()
