# The bubble-pop module: its rules directly, its screens through the driver, alone and from the hub.
if(TARGET smooch_odyssey)
    kisshub_tests(smooch_odyssey_tests games/smooch_odyssey)
    if(TARGET smooch_odyssey_tests)
        target_link_libraries(smooch_odyssey_tests PRIVATE kit kisshub_app hub smooch_odyssey_rules)
        add_dependencies(smooch_odyssey_tests smooch_odyssey)
        target_compile_definitions(smooch_odyssey_tests PRIVATE KISSHUB_MODULES_DIR="${KISSHUB_MODULE_DIR}")
    endif()
    add_test(NAME script.smooch_odyssey
             COMMAND kisshub --headless --script ${CMAKE_CURRENT_SOURCE_DIR}/scripts/smooch_odyssey.txt
                     --data-dir ${CMAKE_CURRENT_BINARY_DIR}/tmp/script-smooch_odyssey --module smooch_odyssey
                     --modules-dir ${KISSHUB_MODULE_DIR})
    add_test(NAME script.smooch_odyssey_hub
             COMMAND kisshub --headless --script ${CMAKE_CURRENT_SOURCE_DIR}/scripts/smooch_odyssey_hub.txt
                     --data-dir ${CMAKE_CURRENT_BINARY_DIR}/tmp/script-smooch_odyssey_hub --modules-dir ${KISSHUB_MODULE_DIR})
endif()
