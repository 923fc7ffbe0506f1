# The lane-running game: its rules and screens built in, and its module file for the driver tests.
if(TARGET perky_pemma_core)
    kisshub_tests(perky_pemma_tests games/Perky_Pemma $<TARGET_OBJECTS:perky_pemma_core>)
    if(TARGET perky_pemma_tests)
        target_link_libraries(perky_pemma_tests PRIVATE kit hub kisshub_app)
        add_dependencies(perky_pemma_tests Perky_Pemma)
        target_compile_definitions(perky_pemma_tests PRIVATE KISSHUB_MODULES_DIR="${KISSHUB_MODULE_DIR}")
    endif()
    add_test(NAME script.perky_pemma
             COMMAND kisshub --headless --script ${CMAKE_CURRENT_SOURCE_DIR}/scripts/perky_pemma.txt --module Perky_Pemma
                     --data-dir ${CMAKE_CURRENT_BINARY_DIR}/tmp/script-perky_pemma --modules-dir ${KISSHUB_MODULE_DIR})
endif()
