# The shuffle-pick module: its rules directly, its screens through the driver, alone and from the hub.
if(TARGET glass_smooch)
    kisshub_tests(glass_smooch_tests games/glass_smooch)
    if(TARGET glass_smooch_tests)
        target_link_libraries(glass_smooch_tests PRIVATE kit kisshub_app hub glass_smooch_rules)
        add_dependencies(glass_smooch_tests glass_smooch)
        target_compile_definitions(glass_smooch_tests PRIVATE KISSHUB_MODULES_DIR="${KISSHUB_MODULE_DIR}")
    endif()
    # The real module's folder, not the tests' fixture folder that holds a host-protocol stand-in of this name;
    # each run starts from a fresh data folder, so the store's writes are those of a first run.
    foreach(script glass_smooch glass_smooch_hub)
        set(data ${CMAKE_CURRENT_BINARY_DIR}/tmp/script-${script})
        set(args --modules-dir ${KISSHUB_MODULE_DIR})
        if(script STREQUAL "glass_smooch")
            list(APPEND args --module glass_smooch)
        endif()
        add_test(NAME script.${script}.fresh COMMAND ${CMAKE_COMMAND} -E rm -rf ${data})
        set_tests_properties(script.${script}.fresh PROPERTIES FIXTURES_SETUP ${script}_data)
        add_test(NAME script.${script}
                 COMMAND kisshub --headless --script ${CMAKE_CURRENT_SOURCE_DIR}/scripts/${script}.txt --data-dir ${data} ${args})
        set_tests_properties(script.${script} PROPERTIES FIXTURES_REQUIRED ${script}_data)
    endforeach()
endif()
