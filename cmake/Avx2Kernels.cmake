# Kernels built a second time for the AVX2 and FMA units of x86 processors
# (64-bit and 32-bit builds alike), chosen at run time
# (runtime/CpuFeatures.h). Elsewhere only their baseline build exists.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i686)$" AND NOT EMSCRIPTEN)
  set(INTERPOLAZIONE_AVX2_KERNELS ON)
else()
  set(INTERPOLAZIONE_AVX2_KERNELS OFF)
endif()

# interpolazione_avx2_sources(TARGET SOURCES...): the sources join TARGET,
# built for AVX2 and FMA. They are built once more unoptimised, as a debug
# build makes them (the object library TARGET_avx2_unoptimised), so that the
# test that no AVX2 object defines a symbol other objects could share (and
# the linker could then pick for a processor without AVX) sees both kinds in
# every build (tests/scripts/check_avx2_objects.sh).
function(interpolazione_avx2_sources target)
  if(NOT INTERPOLAZIONE_AVX2_KERNELS)
    return()
  endif()
  target_sources(${target} PRIVATE ${ARGN})
  set_source_files_properties(${ARGN} TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS "-mavx2;-mfma")
  add_library(${target}_avx2_unoptimised OBJECT ${ARGN})
  target_compile_options(${target}_avx2_unoptimised PRIVATE -O0)
  # Only for the include folders and definitions the sources see in TARGET.
  target_link_libraries(${target}_avx2_unoptimised PRIVATE ${target})
  set_property(GLOBAL APPEND PROPERTY INTERPOLAZIONE_AVX2_OBJECTS
               "$<FILTER:$<TARGET_OBJECTS:${target}>,INCLUDE,Avx2>" "$<TARGET_OBJECTS:${target}_avx2_unoptimised>")
endfunction()
