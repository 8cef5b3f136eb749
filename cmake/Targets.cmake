# The sources of a target are the .cpp files of its directory.

# vizlume_library(<name> [USES <libraries>...]): everything in and below the current directory.
function(vizlume_library name)
    cmake_parse_arguments(arg "" "" "USES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()

# vizlume_tests(<name> [USES <libraries and assets>...] [NEEDS <programs>...]): the program <name>-tests.
function(vizlume_tests name)
    cmake_parse_arguments(arg "" "" "USES;NEEDS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name}-tests ${sources})
    target_link_libraries(${name}-tests PRIVATE test_support ${arg_USES})
    if(arg_NEEDS)
        add_dependencies(${name}-tests ${arg_NEEDS})
    endif()
    gtest_discover_tests(${name}-tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES PROPERTIES TIMEOUT 400)
endfunction()

# Adds every directory below the current one that has a CMakeLists.txt.
function(vizlume_subdirectories)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        get_filename_component(directory ${list} DIRECTORY)
        add_subdirectory(${directory})
    endforeach()
endfunction()
