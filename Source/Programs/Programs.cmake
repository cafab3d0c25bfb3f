# The player: the solo edition in a desktop window.
find_package(CLI11 CONFIG REQUIRED)

file(GLOB player_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/Player/*.cpp)
add_executable(kavelo ${player_sources})
target_link_libraries(kavelo PRIVATE kavelo-App kavelo-Platform CLI11::CLI11)
target_compile_definitions(kavelo PRIVATE KAVELO_VERSION="${PROJECT_VERSION}")
