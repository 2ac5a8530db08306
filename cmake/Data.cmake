# The programs find their data in ../share/snackvolt, in the build tree as in an installation.
set(SNACKVOLT_DATA_DIR ${PROJECT_BINARY_DIR}/share/snackvolt)
file(MAKE_DIRECTORY ${SNACKVOLT_DATA_DIR})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/resources ${SNACKVOLT_DATA_DIR}/resources SYMBOLIC)
