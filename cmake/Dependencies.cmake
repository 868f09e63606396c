# Everything comes from Debian's packages; scripts/setup installs them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED COMPONENTS json)
find_package(fmt REQUIRED)
find_package(ZLIB REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(Freetype REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(Desktop REQUIRED IMPORTED_TARGET sdl2 glesv2 stb x11)
pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(ENet REQUIRED IMPORTED_TARGET libenet)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Rsvg REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(Icu REQUIRED IMPORTED_TARGET icu-uc)

# These pass on flags of their own dependencies (-pthread, _XOPEN_SOURCE). We need none of them,
# and they clash with the precompiled header.
set_target_properties(PkgConfig::Desktop PkgConfig::Rsvg PROPERTIES INTERFACE_COMPILE_OPTIONS "")

# Dear ImGui's packaged backend is for desktop GL, so its source is compiled again for GLES.
pkg_check_modules(ImGui REQUIRED IMPORTED_TARGET imgui)
find_file(IMGUI_BACKEND imgui_impl_opengl3.cpp
    PATHS /usr/share/doc/libimgui-dev/examples/backends REQUIRED)
add_library(imgui_gles STATIC ${IMGUI_BACKEND})
target_compile_definitions(imgui_gles PRIVATE IMGUI_IMPL_OPENGL_ES3)
target_compile_options(imgui_gles PRIVATE -w)
target_include_directories(imgui_gles SYSTEM PRIVATE ${ImGui_INCLUDEDIR}/backends)
target_link_libraries(imgui_gles PUBLIC PkgConfig::ImGui PkgConfig::Desktop)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
