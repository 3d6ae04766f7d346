# Copies a script of the page into the site with the sizes of the site's
# files named in FILES written into its `const FileSizes = {};`, so that the
# page knows how many bytes each will have once decoded.
#   cmake -DSOURCE=<script> -DOUTPUT=<file> -DSITE=<folder> "-DFILES=a;b" -P FileSizes.cmake
file(READ ${SOURCE} text)
set(sizes "")
foreach(name ${FILES})
  file(SIZE ${SITE}/${name} size)
  if(sizes)
    string(APPEND sizes ", ")
  endif()
  string(APPEND sizes "'${name}': ${size}")
endforeach()
string(FIND "${text}" "const FileSizes = {};" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${SOURCE} has no 'const FileSizes = {};' to write the sizes into")
endif()
string(REPLACE "const FileSizes = {};" "const FileSizes = { ${sizes} };" text "${text}")
file(WRITE ${OUTPUT}.new "${text}")
file(RENAME ${OUTPUT}.new ${OUTPUT})
