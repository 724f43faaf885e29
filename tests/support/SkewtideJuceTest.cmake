# skewtide_use_plugin_code(<target>): links the plug-in's shared code and reuses its include
# directories and definitions, so the JUCE modules are compiled only once.
function(skewtide_use_plugin_code target)
    target_link_libraries(${target} PRIVATE TarnwickSkewtide skewtide_engine)
    target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:TarnwickSkewtide,INCLUDE_DIRECTORIES>)
    target_compile_definitions(${target} PRIVATE $<TARGET_PROPERTY:TarnwickSkewtide,COMPILE_DEFINITIONS>)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# skewtide_add_juce_test(<target> <sources...>): a GoogleTest executable on the plug-in's shared
# code whose main makes the main thread JUCE's message thread.
function(skewtide_add_juce_test target)
    add_executable(${target} ${ARGN} "${PROJECT_SOURCE_DIR}/tests/support/JuceTestMain.cpp")
    skewtide_use_plugin_code(${target})
    target_link_libraries(${target} PRIVATE GTest::gtest)
    target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/tests/support")
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS juce)
endfunction()
