# What `cmake --install` adds beside the library, the header and korvan-say: a pkg-config file
# and a CMake package, so that a host finds the engine with either
#
#   cc host.c $(pkg-config --cflags --libs korvan16)
#   find_package(Korvan16 REQUIRED) ... target_link_libraries(host PRIVATE Korvan16::korvan16)
#
# Both are relocatable: they find the prefix from where they are installed, so an install with
# `cmake --install build --prefix P` works wherever P is and wherever it moves. Both also name the
# installed dictionary file, which a host must place in the directory it runs the engine in.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(KORVAN_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Korvan16)
set(KORVAN_DATA_DIR ${CMAKE_INSTALL_DATADIR}/korvan16)
set(KORVAN_PACKAGE_OUT ${PROJECT_BINARY_DIR}/package)

# pkg-config: the prefix seen from lib/pkgconfig (or lib/<triplet>/pkgconfig).
file(RELATIVE_PATH KORVAN_PC_TO_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" KORVAN_PC_TO_PREFIX "${KORVAN_PC_TO_PREFIX}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/korvan16.pc.in ${KORVAN_PACKAGE_OUT}/korvan16.pc @ONLY)
install(FILES ${KORVAN_PACKAGE_OUT}/korvan16.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# CMake: the exported target and a config file that adds the dictionary's path.
install(EXPORT Korvan16Targets NAMESPACE Korvan16:: DESTINATION ${KORVAN_PACKAGE_DIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/Korvan16Config.cmake.in
  ${KORVAN_PACKAGE_OUT}/Korvan16Config.cmake
  INSTALL_DESTINATION ${KORVAN_PACKAGE_DIR}
  PATH_VARS KORVAN_DATA_DIR CMAKE_INSTALL_INCLUDEDIR)
# The shared library's soname changes with the major version only.
write_basic_package_version_file(${KORVAN_PACKAGE_OUT}/Korvan16ConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${KORVAN_PACKAGE_OUT}/Korvan16Config.cmake
              ${KORVAN_PACKAGE_OUT}/Korvan16ConfigVersion.cmake
        DESTINATION ${KORVAN_PACKAGE_DIR})
