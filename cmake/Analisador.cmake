# One library per src/ folder: every .cpp of the folder, public headers in the folder.
# Dependants see only the folders of the libraries they link, as "<folder>/<header>.h":
# each library gets an include root of its own in the build tree holding one link to its
# folder, so including a header of a library one does not depend on fails to compile.
function(analisador_library name)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    set(include_root ${CMAKE_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${include_root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_root}/${name} SYMBOLIC)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${include_root})
        target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
    else()
        # A folder whose code has not been written yet still offers its headers.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${include_root})
        target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
    endif()
endfunction()

# One test program per tests/ folder: every .cpp of the folder plus the shared test support.
function(analisador_test folder)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    set(target test_${folder})
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE test_support ${ARG_DEPENDS} GTest::gtest_main GTest::gmock)
    gtest_discover_tests(${target}
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
        PROPERTIES ENVIRONMENT "FIREBIRD_LOCK=${ANALISADOR_FIREBIRD_LOCK}"
        DISCOVERY_TIMEOUT 60)
endfunction()
