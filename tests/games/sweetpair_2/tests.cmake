# The match-three game: its rules and screens built in, and its module file for the driver tests.
if(TARGET sweetpair_2_core)
    kisshub_tests(sweetpair_2_tests games/sweetpair_2 $<TARGET_OBJECTS:sweetpair_2_core>)
    if(TARGET sweetpair_2_tests)
        target_link_libraries(sweetpair_2_tests PRIVATE kit hub kisshub_app)
        add_dependencies(sweetpair_2_tests sweetpair_2)
        target_compile_definitions(sweetpair_2_tests PRIVATE KISSHUB_MODULES_DIR="${KISSHUB_MODULE_DIR}")
    endif()
    add_test(NAME script.sweetpair_2
             COMMAND kisshub --headless --script ${CMAKE_CURRENT_SOURCE_DIR}/scripts/sweetpair_2.txt --module sweetpair_2
                     --data-dir ${CMAKE_CURRENT_BINARY_DIR}/tmp/script-sweetpair_2 --modules-dir ${KISSHUB_MODULE_DIR})
endif()
if(TARGET sweetpair_2)
    add_test(NAME script.sweetpair_2_hub
             COMMAND kisshub --headless --script ${CMAKE_CURRENT_SOURCE_DIR}/scripts/sweetpair_2_hub.txt
                     --data-dir ${CMAKE_CURRENT_BINARY_DIR}/tmp/script-sweetpair_2_hub --modules-dir ${KISSHUB_MODULE_DIR})
endif()
