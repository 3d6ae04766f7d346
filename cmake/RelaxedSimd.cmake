# WebAssembly's relaxed multiply-add in the chain step (model/fast/
# BasisChainsRelaxed.cpp): every module that links the model gets the
# instruction's final number once it is linked (RelaxedSimdOpcodes.py), and
# the page's module a copy for browsers without it.
# Elsewhere this does nothing. Called in the folder that makes the target.
if(EMSCRIPTEN)
  find_program(INTERPOLAZIONE_LLVM_OBJDUMP NAMES llvm-objdump-14 llvm-objdump REQUIRED)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
endif()

# With BASELINE NAME, also NAME beside the module: the copy for browsers
# without relaxed SIMD.
function(interpolazione_renumber_relaxed_simd target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "BASELINE" "")
  if(NOT EMSCRIPTEN)
    return()
  endif()
  set(copy)
  if(arg_BASELINE)
    set(copy --baseline $<TARGET_FILE_DIR:${target}>/${arg_BASELINE})
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/RelaxedSimdOpcodes.py ${INTERPOLAZIONE_LLVM_OBJDUMP}
            $<TARGET_FILE_DIR:${target}>/$<TARGET_FILE_BASE_NAME:${target}>.wasm ${copy}
    VERBATIM)
endfunction()
