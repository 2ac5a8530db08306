# add_layer(NAME [ON layer...] [USES library...])
#
# Makes the library NAME from the sources in the folder NAME. Its headers are reached as "NAME/Header.h"
# through a folder that holds nothing else, so a layer can include only the layers that it stands ON.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "" "ON;USES")
    set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${name})
    set(window ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${window})
    file(CREATE_LINK ${folder} ${window}/${name} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${window})
        target_link_libraries(${name} INTERFACE ${LAYER_ON})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${window})
    target_link_libraries(${name} PUBLIC ${LAYER_ON} PRIVATE ${LAYER_USES})
endfunction()

# add_program(NAME FOLDER library...)
#
# Makes the program NAME from FOLDER/main.cpp. Building it also builds the art and sound that it loads.
function(add_program name folder)
    add_executable(${name} ${folder}/main.cpp)
    target_link_libraries(${name} PRIVATE CLI11::CLI11 ${ARGN})
    add_dependencies(${name} assets)
endfunction()
