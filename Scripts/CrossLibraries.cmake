# The libraries of the layers below the platform, for a cross build. They are all header-only or built
# here from source, so the build needs no packages of the target architecture: the host's headers are
# offered through a folder of links of their own, because the host's /usr/include also holds its C
# library's headers, which must not stand before the toolchain's.
set(cross_include ${CMAKE_BINARY_DIR}/cross-include)
file(MAKE_DIRECTORY ${cross_include})
foreach(folder nlohmann fmt boost glm)
    if(NOT EXISTS /usr/include/${folder})
        message(FATAL_ERROR "/usr/include/${folder} is missing: install the packages of Scripts/Packages.txt")
    endif()
    file(CREATE_LINK /usr/include/${folder} ${cross_include}/${folder} SYMBOLIC)
endforeach()

add_library(cross-headers INTERFACE)
target_include_directories(cross-headers SYSTEM INTERFACE ${cross_include})
add_library(nlohmann_json::nlohmann_json ALIAS cross-headers)
add_library(Boost::headers ALIAS cross-headers)
add_library(glm::glm ALIAS cross-headers)
add_library(cross-fmt INTERFACE)
target_link_libraries(cross-fmt INTERFACE cross-headers)
target_compile_definitions(cross-fmt INTERFACE FMT_HEADER_ONLY=1)
add_library(fmt::fmt ALIAS cross-fmt)

if(KAVELO_TESTS)
    # GoogleTest from the sources that Debian ships with its headers.
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()
