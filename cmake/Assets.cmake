# Assets come in groups. A program that links assets_<group> has the group's files embedded, and reads them with
# readAsset() by their path below build/assets/. assets_app holds every group that the app uses.

set(VIZLUME_ASSET_DIR ${PROJECT_BINARY_DIR}/assets)
if(VIZLUME_PREBUILT_ASSETS)
    set(VIZLUME_PACK_DIR ${VIZLUME_PREBUILT_ASSETS}/packs)
else()
    set(VIZLUME_PACK_DIR ${PROJECT_BINARY_DIR}/packs)
endif()
add_library(assets_app INTERFACE)

# vizlume_assets(<group> [OUTPUTS <paths>...] [INPUTS <globs>...] [USES <libraries and assets>...] [SERVICE_ONLY])
#
# The .cpp files of the current directory make the generator, which is run as `gen-<group> <assets/> <build/assets/>`
# and writes OUTPUTS: files or directories, by default the directory <group>. INPUTS, below assets/, make it run
# again when they change. Without .cpp files, the directory assets/<group> is embedded as it is.
function(vizlume_assets group)
    cmake_parse_arguments(arg "SERVICE_ONLY" "" "OUTPUTS;INPUTS;USES" ${ARGN})
    set(pack ${VIZLUME_PACK_DIR}/${group}.rcc)
    if(NOT VIZLUME_PREBUILT_ASSETS)
        _vizlume_pack_assets()
    endif()

    configure_file(${PROJECT_SOURCE_DIR}/cmake/EmbeddedPack.cpp.in ${group}_pack.cpp @ONLY)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${group}_pack.cpp)
    set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS ${pack})
    add_library(${group}_pack OBJECT ${source})
    set_target_properties(${group}_pack PROPERTIES CXX_COMPILER_LAUNCHER "") # ccache cannot see the embedded file.
    target_link_libraries(${group}_pack PRIVATE Qt6::Core)

    add_library(assets_${group} INTERFACE)
    target_sources(assets_${group} INTERFACE $<TARGET_OBJECTS:${group}_pack>)
    target_link_libraries(assets_${group} INTERFACE Qt6::Core)
    if(NOT arg_SERVICE_ONLY)
        target_link_libraries(assets_app INTERFACE assets_${group})
    endif()
endfunction()

macro(_vizlume_pack_assets)
    if(NOT arg_OUTPUTS)
        set(arg_OUTPUTS ${group})
    endif()
    list(TRANSFORM arg_OUTPUTS PREPEND ${VIZLUME_ASSET_DIR}/ OUTPUT_VARIABLE outputs)
    set(inputs)
    foreach(glob IN LISTS arg_INPUTS)
        file(GLOB_RECURSE matches CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/${glob})
        list(APPEND inputs ${matches})
    endforeach()

    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    if(sources)
        add_executable(gen-${group} ${sources})
        set_target_properties(gen-${group} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/generators)
        target_link_libraries(gen-${group} PRIVATE assetgen ${arg_USES})
        set(generate $<TARGET_FILE:gen-${group}> ${PROJECT_SOURCE_DIR}/assets ${VIZLUME_ASSET_DIR})
        list(APPEND inputs gen-${group})
    else()
        set(generate ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets/${group} ${outputs})
    endif()

    add_custom_command(
        OUTPUT ${pack}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${outputs}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${VIZLUME_ASSET_DIR} ${VIZLUME_PACK_DIR}
        COMMAND ${generate}
        COMMAND ${CMAKE_COMMAND} -DRCC=$<TARGET_FILE:Qt6::rcc> -DROOT=${VIZLUME_ASSET_DIR} -DPACK=${pack}
                "-DPATHS=${outputs}" -P ${PROJECT_SOURCE_DIR}/cmake/PackAssets.cmake
        DEPENDS ${inputs} ${PROJECT_SOURCE_DIR}/cmake/PackAssets.cmake
        COMMENT "Generating the ${group} assets"
        VERBATIM)
endmacro()
