# The sneak-kiss module: its rules directly, its screens through the driver, alone and from the hub.
if(TARGET BistroBuss)
    kisshub_tests(bistrobuss_tests games/BistroBuss)
    if(TARGET bistrobuss_tests)
        target_link_libraries(bistrobuss_tests PRIVATE kit kisshub_app hub bistrobuss_rules)
        add_dependencies(bistrobuss_tests BistroBuss)
        target_compile_definitions(bistrobuss_tests PRIVATE KISSHUB_MODULES_DIR="${KISSHUB_MODULE_DIR}")
    endif()
    add_test(NAME script.bistrobuss
             COMMAND kisshub --headless --script ${CMAKE_CURRENT_SOURCE_DIR}/scripts/bistrobuss.txt
                     --data-dir ${CMAKE_CURRENT_BINARY_DIR}/tmp/script-bistrobuss --module BistroBuss
                     --modules-dir ${KISSHUB_MODULE_DIR})
endif()
