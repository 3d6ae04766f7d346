# Run as a script by embed_text(): writes OUTPUT, a C++ source holding the
# bytes of INPUT as the array SYMBOL.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
# Every byte as a hexadecimal escape, sixteen a line, so that no byte of the
# text can end the literal or be read as anything but itself.
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${hex}")
string(REPEAT "\\\\x[0-9a-f][0-9a-f]" 16 line)
string(REGEX REPLACE "(${line})" "\\1\"\n    \"" escaped "${escaped}")
get_filename_component(name ${INPUT} NAME)
file(WRITE ${OUTPUT}
"// Generated at build time from ${name}; edit that file, not this one.
#include <cstddef>

extern const char ${SYMBOL}[];
extern const std::size_t ${SYMBOL}Size;

const char ${SYMBOL}[] =
    \"${escaped}\";
const std::size_t ${SYMBOL}Size = ${size};
")
