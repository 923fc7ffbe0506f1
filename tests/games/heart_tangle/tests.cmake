# The park-couples game: its rules and screens built in, and its module file for the driver tests.
if(TARGET heart_tangle_core)
    kisshub_tests(heart_tangle_tests games/heart_tangle $<TARGET_OBJECTS:heart_tangle_core>)
    if(TARGET heart_tangle_tests)
        target_link_libraries(heart_tangle_tests PRIVATE kit hub kisshub_app)
        add_dependencies(heart_tangle_tests heart_tangle)
        target_compile_definitions(heart_tangle_tests PRIVATE KISSHUB_MODULES_DIR="${KISSHUB_MODULE_DIR}")
    endif()
    # Without --data-dir each run starts from a fresh temporary folder: the scripts expect a first run.
    add_test(NAME script.heart_tangle
             COMMAND kisshub --headless --script ${CMAKE_CURRENT_SOURCE_DIR}/scripts/heart_tangle.txt --module heart_tangle
                     --modules-dir ${KISSHUB_MODULE_DIR})
    add_test(NAME script.heart_tangle_hub
             COMMAND kisshub --headless --script ${CMAKE_CURRENT_SOURCE_DIR}/scripts/heart_tangle_hub.txt
                     --modules-dir ${KISSHUB_MODULE_DIR})
endif()
