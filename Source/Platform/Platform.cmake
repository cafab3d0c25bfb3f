# The libraries that only the platform layer may use.
find_package(SDL2 REQUIRED)
find_package(SDL2_image REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(SDL2_mixer REQUIRED)
find_package(CURL REQUIRED)
find_package(SQLite3 REQUIRED)

if(TARGET kavelo-Platform)
    get_target_property(platform_type kavelo-Platform TYPE)
    if(platform_type STREQUAL "INTERFACE_LIBRARY")
        set(platform_scope INTERFACE)
    else()
        set(platform_scope PUBLIC)
    endif()
    target_link_libraries(kavelo-Platform ${platform_scope}
        SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer
        CURL::libcurl SQLite::SQLite3)
endif()

# The font and the art are compiled into the program, so that it runs from any directory. Each file is
# known by its name below Assets/ (the fonts come from the system's Lato and are named "Fonts/...").
find_path(KAVELO_FONT_DIR Lato-Bold.ttf
    PATHS ENV CMAKE_PREFIX_PATH /usr PATH_SUFFIXES share/fonts/truetype/lato NO_DEFAULT_PATH
    DOC "Folder of Lato-Black.ttf and Lato-Bold.ttf")
foreach(face Black Bold)
    if(NOT EXISTS ${KAVELO_FONT_DIR}/Lato-${face}.ttf)
        message(FATAL_ERROR "Lato-${face}.ttf is not in ${KAVELO_FONT_DIR}: install fonts-lato or set KAVELO_FONT_DIR")
    endif()
endforeach()
if(TARGET kavelo-Platform)
    set(embedded_entries
        "Fonts/Lato-Black.ttf|${KAVELO_FONT_DIR}/Lato-Black.ttf"
        "Fonts/Lato-Bold.ttf|${KAVELO_FONT_DIR}/Lato-Bold.ttf")
    set(embedded_paths ${KAVELO_FONT_DIR}/Lato-Black.ttf ${KAVELO_FONT_DIR}/Lato-Bold.ttf)
    file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS
        ${CMAKE_SOURCE_DIR}/Assets/Art/*.svg ${CMAKE_SOURCE_DIR}/Assets/Sounds/*.wav)
    list(SORT asset_files)
    foreach(asset IN LISTS asset_files)
        file(RELATIVE_PATH asset_name ${CMAKE_SOURCE_DIR}/Assets ${asset})
        list(APPEND embedded_entries "${asset_name}|${asset}")
        list(APPEND embedded_paths ${asset})
    endforeach()
    list(JOIN embedded_entries "\n" embedded_manifest)
    set(embedded_manifest_file ${CMAKE_BINARY_DIR}/Generated/EmbeddedFiles.txt)
    set(embedded_source ${CMAKE_BINARY_DIR}/Generated/EmbeddedFiles.cpp)
    file(CONFIGURE OUTPUT ${embedded_manifest_file} CONTENT "${embedded_manifest}\n" @ONLY)
    add_custom_command(OUTPUT ${embedded_source}
        COMMAND ${CMAKE_COMMAND} -DMANIFEST=${embedded_manifest_file} -DOUTPUT=${embedded_source}
            -P ${CMAKE_CURRENT_LIST_DIR}/Assets/EmbedFiles.cmake
        DEPENDS ${CMAKE_CURRENT_LIST_DIR}/Assets/EmbedFiles.cmake ${embedded_manifest_file} ${embedded_paths}
        COMMENT "Embedding the font and the art"
        VERBATIM)
    target_sources(kavelo-Platform PRIVATE ${embedded_source})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        # Each embedded file is one string, longer than the least that the language promises to take.
        set_source_files_properties(${embedded_source} PROPERTIES COMPILE_OPTIONS -Wno-overlength-strings)
    endif()
endif()
