# The shuffle-pick module: its rules directly, its screens through the driver, alone and from the hub.
if(TARGET glass_smooch)
    kisshub_tests(glass_smooch_tests games/glass_smooch)
    if(TARGET glass_smooch_tests)
        target_link_libraries(glass_smooch_tests PRIVATE kit kisshub_app hub glass_smooch_rules)
        add_dependencies(glass_smooch_tests glass_smooch)
        target_compile_definitions(glass_smooch_tests PRIVATE KISSHUB_MODULES_DIR="${KISSHUB_MODULE_DIR}")
    endif()
    # The real module's folder, not the tests' fixture folder that holds a host-protocol stand-in of this name.
    add_test(NAME script.glass_smooch
             COMMAND kisshub --headless --script ${CMAKE_CURRENT_SOURCE_DIR}/scripts/glass_smooch.txt --module glass_smooch
                     --data-dir ${CMAKE_CURRENT_BINARY_DIR}/tmp/script-glass_smooch --modules-dir ${KISSHUB_MODULE_DIR})
    add_test(NAME script.glass_smooch_hub
             COMMAND kisshub --headless --script ${CMAKE_CURRENT_SOURCE_DIR}/scripts/glass_smooch_hub.txt
                     --data-dir ${CMAKE_CURRENT_BINARY_DIR}/tmp/script-glass_smooch_hub --modules-dir ${KISSHUB_MODULE_DIR})
endif()
