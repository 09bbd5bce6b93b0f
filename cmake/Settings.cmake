# Compiler settings and small helpers shared by every target.

option(QUILLORA_SANITIZE "Build with AddressSanitizer and UBSan" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wold-style-cast -Wno-missing-field-initializers -Werror)
if(QUILLORA_SANITIZE)
    add_compile_options(-Og -g1 -fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
    # Mesa unloads its GL driver at exit, and the leak checker can then neither name nor forgive what the
    # driver kept. Loaded before the test starts, the driver stays, and tests/leaks.supp covers it. The
    # runtime then does not come first, which ASAN_OPTIONS=verify_asan_link_order=0 allows.
    find_file(MESA_EGL libEGL_mesa.so.0 PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE})
    find_file(MESA_DRIVER swrast_dri.so PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri)
    if(MESA_EGL AND MESA_DRIVER)
        set(QUILLORA_TEST_ENVIRONMENT "LD_PRELOAD=${MESA_EGL}:${MESA_DRIVER}")
    endif()
else()
    add_compile_options(-O2 -g1 -fno-semantic-interposition)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_package(PkgConfig REQUIRED)

# Sets `variable` to the C++ sources under the given folders.
function(quillora_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${found} PARENT_SCOPE)
endfunction()
