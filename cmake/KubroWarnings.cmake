# Warnings of our own code; KUBRO_WERROR (our CI) makes them errors, a user's build never fails on one.
option(KUBRO_WERROR "Treat compiler warnings as errors" OFF)
add_compile_options(-Wall -Wextra)
if(KUBRO_WERROR)
    add_compile_options(-Werror)
endif()
# GCC 12 at -O3 reports overlapping and overflowing copies inside the libstdc++ string and vector
# code that it inlines into ours (GCC bug 105329 for the first); they are not in our code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options($<$<CONFIG:Release>:-Wno-restrict$<SEMICOLON>-Wno-stringop-overflow>)
endif()
