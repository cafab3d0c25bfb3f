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
