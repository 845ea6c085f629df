set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow
    -Wno-missing-field-initializers # Designated initialisers leave the rest at their defaults.
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict> # GCC 12 sees overlaps in plain string concatenation.
    # Clang sees the standard library's own stable sort use a call that C++17 deprecated; GCC still checks ours.
    $<$<CXX_COMPILER_ID:Clang>:-Wno-deprecated-declarations>)

# The developers' builds and the checks fail on any warning; a player's build only shows them, since a newer compiler
# may warn of more.
option(RUMBLY_WERROR "Fail on compiler warnings" OFF)
if(RUMBLY_WERROR)
    add_compile_options(-Werror)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

option(RUMBLY_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(RUMBLY_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
        -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
    add_link_options(-fsanitize=address,undefined -rdynamic)
    add_library(leak_checker OBJECT cmake/LeakChecker.cpp)
    link_libraries(leak_checker)
endif()

option(RUMBLY_THREAD_SANITIZE "Build with the thread sanitizer" OFF)
if(RUMBLY_THREAD_SANITIZE)
    if(RUMBLY_SANITIZE)
        message(FATAL_ERROR "The thread sanitizer cannot be combined with the address sanitizer.")
    endif()
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
    add_library(race_checker OBJECT cmake/RaceChecker.cpp)
    target_compile_definitions(race_checker PRIVATE
        RUMBLY_RACE_SUPPRESSIONS="${CMAKE_CURRENT_SOURCE_DIR}/cmake/ThreadSanitizer.supp")
    link_libraries(race_checker)
endif()

# The sources below the current folder's sub-folder.
function(sources_in variable folder)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

# A library made of one folder. Its headers can be included only by what links to it.
function(add_folder_library name)
    sources_in(sources ${name})
    add_library(${name} STATIC ${sources})
    set(include_root ${CMAKE_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${include_root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${name} ${include_root}/${name} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${include_root})
endfunction()
