# The player: the solo edition in a desktop window.
find_package(CLI11 CONFIG REQUIRED)

file(GLOB player_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/Player/*.cpp)
add_executable(kavelo ${player_sources})
target_link_libraries(kavelo PRIVATE kavelo-App kavelo-Platform CLI11::CLI11)
target_compile_definitions(kavelo PRIVATE KAVELO_VERSION="${PROJECT_VERSION}")

# The library that a host application embeds: the multiplayer edition behind the five functions of
# kavelo.h, which are all that it exports.
file(GLOB library_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/Library/*.cpp)
add_library(kavelo-library SHARED ${library_sources})
set_target_properties(kavelo-library PROPERTIES
    OUTPUT_NAME kavelo
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    LINK_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/Library/kavelo.map)
target_include_directories(kavelo-library INTERFACE ${CMAKE_CURRENT_LIST_DIR}/Library)
target_link_libraries(kavelo-library PRIVATE kavelo-App kavelo-Platform)
target_link_options(kavelo-library PRIVATE
    -Wl,--version-script=${CMAKE_CURRENT_LIST_DIR}/Library/kavelo.map -Wl,--no-undefined)

# A host in plain C that shows how the library is loaded and spoken to.
enable_language(C)
add_subdirectory(${CMAKE_SOURCE_DIR}/Examples ${CMAKE_BINARY_DIR}/Examples)
