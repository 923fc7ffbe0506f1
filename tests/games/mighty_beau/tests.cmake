# The geek-dodge module: its rules directly, its screens in this process, and the module file
# through the driver, alone and from the hub.
if(TARGET mighty_beau_core)
    kisshub_tests(mighty_beau_tests games/mighty_beau $<TARGET_OBJECTS:mighty_beau_core>)
    if(TARGET mighty_beau_tests)
        target_link_libraries(mighty_beau_tests PRIVATE kit hub kisshub_app)
        add_dependencies(mighty_beau_tests mighty_beau)
        target_compile_definitions(mighty_beau_tests PRIVATE KISSHUB_MODULES_DIR="${KISSHUB_MODULE_DIR}")
    endif()
    # Without --data-dir each run starts from a fresh temporary folder: the scripts expect a first run.
    add_test(NAME script.mighty_beau
             COMMAND kisshub --headless --script ${CMAKE_CURRENT_SOURCE_DIR}/scripts/mighty_beau.txt --module mighty_beau
                     --modules-dir ${KISSHUB_MODULE_DIR})
    add_test(NAME script.mighty_beau_hub
             COMMAND kisshub --headless --script ${CMAKE_CURRENT_SOURCE_DIR}/scripts/mighty_beau_hub.txt
                     --modules-dir ${KISSHUB_MODULE_DIR})
endif()
