# Script: packs the files and directories PATHS, named relative to ROOT, into the Qt resource file PACK.
set(entries "")
foreach(path IN LISTS PATHS)
    set(files ${path})
    if(IS_DIRECTORY ${path})
        file(GLOB_RECURSE files ${path}/*)
    endif()
    foreach(file IN LISTS files)
        file(RELATIVE_PATH name ${ROOT} ${file})
        string(APPEND entries "<file alias=\"${name}\">${file}</file>\n")
    endforeach()
endforeach()
file(WRITE ${PACK}.qrc "<RCC><qresource prefix=\"/assets\">\n${entries}</qresource></RCC>\n")

# Format 1 holds no time stamps, so the pack is the same on every run.
execute_process(COMMAND ${RCC} --binary --no-compress --format-version 1 -o ${PACK} ${PACK}.qrc
                COMMAND_ERROR_IS_FATAL ANY)
