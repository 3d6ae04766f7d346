# Boost's header-only libraries (Debian's libboost-dev) as an interface
# target, boost_headers, for every build: the cross builds (mingw-w64,
# emscripten) search their own roots only, and /usr/include as a whole would
# bring the host's C library headers with it, so they get a folder of the
# build's own that holds nothing but a link to /usr/include/boost.
if(TARGET boost_headers)
  return()
endif()
find_path(INTERPOLAZIONE_BOOST_INCLUDE_DIR boost/version.hpp
          PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT INTERPOLAZIONE_BOOST_INCLUDE_DIR)
  message(FATAL_ERROR "Boost's headers not found in /usr/include (Debian's libboost-dev: scripts/deps.sh)")
endif()
set(boost_only_dir ${CMAKE_BINARY_DIR}/boost-headers)
file(MAKE_DIRECTORY ${boost_only_dir})
file(CREATE_LINK ${INTERPOLAZIONE_BOOST_INCLUDE_DIR}/boost ${boost_only_dir}/boost SYMBOLIC)
add_library(boost_headers INTERFACE)
target_include_directories(boost_headers SYSTEM INTERFACE ${boost_only_dir})
# Boost.Multiprecision on its own, without Boost.Config's search for other
# libraries' autolinking (MSVC's) or their compiled parts.
target_compile_definitions(boost_headers INTERFACE BOOST_ALL_NO_LIB)
