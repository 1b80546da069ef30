# quorvane_wasm_node_program(<target>): links a WebAssembly program that runs
# under Node as a native program runs (`node <target>.cjs ARGUMENTS`): real
# files through Node's fs (NODERAWFS), the process's environment and umask
# (src/wasm/node_program.js), main's return as the exit status. The
# module is compiled synchronously when the program starts, from the .wasm
# file beside it.
function(quorvane_wasm_node_program target)
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=node -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0 -sEXIT_RUNTIME=1
    "-sEXPORTED_FUNCTIONS=_main,_umask"
    "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/src/wasm/node_program.js")
  # CommonJS, whatever a package.json says about the folder it lies in.
  set_target_properties(${target} PROPERTIES SUFFIX ".cjs")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    "${PROJECT_SOURCE_DIR}/src/wasm/node_program.js")
endfunction()
