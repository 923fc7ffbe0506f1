# The bubble-pop module: its rules directly, its screens through the driver, alone and from the hub.
if(TARGET smooch_odyssey)
    kisshub_tests(smooch_odyssey_tests games/smooch_odyssey)
    if(TARGET smooch_odyssey_tests)
        target_link_libraries(smooch_odyssey_tests PRIVATE kit kisshub_app hub smooch_odyssey_rules)
        add_dependencies(smooch_odyssey_tests smooch_odyssey)
        target_compile_definitions(smooch_odyssey_tests PRIVATE KISSHUB_MODULES_DIR="${KISSHUB_MODULE_DIR}")
    endif()
    # Each script plays from a first run, so its data folder is emptied before it.
    foreach(script smooch_odyssey smooch_odyssey_hub)
        set(data ${CMAKE_CURRENT_BINARY_DIR}/tmp/script-${script})
        add_test(NAME script.${script}.fresh COMMAND ${CMAKE_COMMAND} -E rm -rf ${data})
        set_tests_properties(script.${script}.fresh PROPERTIES FIXTURES_SETUP ${script}_data)
        set(alone)
        if(script STREQUAL "smooch_odyssey")
            set(alone --module smooch_odyssey)
        endif()
        add_test(NAME script.${script}
                 COMMAND kisshub --headless --script ${CMAKE_CURRENT_SOURCE_DIR}/scripts/${script}.txt
                         --data-dir ${data} ${alone} --modules-dir ${KISSHUB_MODULE_DIR})
        set_tests_properties(script.${script} PROPERTIES FIXTURES_REQUIRED ${script}_data)
    endforeach()
endif()
