# The programs find their data in ../share/snackvolt, in the build tree as in an installation.
set(SNACKVOLT_DATA_DIR ${PROJECT_BINARY_DIR}/share/snackvolt)
file(MAKE_DIRECTORY ${SNACKVOLT_DATA_DIR})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/resources ${SNACKVOLT_DATA_DIR}/resources SYMBOLIC)

# The target `assets` turns the sources in assets/ into atlases and clips. Each step lists what it read in a
# dependency file, so it runs only after a change; what it then finds in its cache, it does not make again.
find_package(Python3 3.11 REQUIRED COMPONENTS Interpreter)

function(add_asset_step kind output)
    set(stamp ${PROJECT_BINARY_DIR}/assets-${kind}.stamp)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/tools/assets/build.py
                ${kind} ${PROJECT_SOURCE_DIR}/assets/${kind} ${output} --stamp ${stamp}
        DEPFILE ${PROJECT_BINARY_DIR}/assets-${kind}.d
        COMMENT "Building the ${kind}"
        VERBATIM)
    target_sources(assets PRIVATE ${stamp})
endfunction()

add_custom_target(assets ALL)
add_asset_step(art ${SNACKVOLT_DATA_DIR}/assets)
add_asset_step(sound ${SNACKVOLT_DATA_DIR}/assets/sounds)
