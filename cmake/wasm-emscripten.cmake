# Building for WebAssembly with Debian's Emscripten (scripts/build-wasm, the
# CMake preset "wasm"). The programs and tests run under Node.
# QUORVANE_WASM_PREFIX: where the target's GoogleTest and the copied
# header-only libraries (CLI11, nlohmann-json, {fmt}) are installed.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

list(APPEND CMAKE_FIND_ROOT_PATH ${QUORVANE_WASM_PREFIX})

# Exceptions are WebAssembly's own (Node 17 and later, every current
# browser): an error ends an action by unwinding, as on every other build.
set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1")


# Emscripten's optimiser, run at every link, needs Debian's acorn, which a
# Node that is not Debian's (a newer one installed beside it) finds only
# through NODE_PATH.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
