# Expands a layout source into the stored layout compiled into the program.
#   {@TClass path} becomes the picture data of that file: a length byte and the class name,
#   then the file's 32-bit little-endian length and its bytes, as hex in lines of 64 digits.
# Inputs: LAYOUT (source), ASSET_DIR, OUTPUT (.cpp), SYMBOL (C++ name).

file(READ "${LAYOUT}" text)

function(le32_hex value out)
  math(EXPR b0 "${value} & 255" OUTPUT_FORMAT HEXADECIMAL)
  math(EXPR b1 "(${value} >> 8) & 255" OUTPUT_FORMAT HEXADECIMAL)
  math(EXPR b2 "(${value} >> 16) & 255" OUTPUT_FORMAT HEXADECIMAL)
  math(EXPR b3 "(${value} >> 24) & 255" OUTPUT_FORMAT HEXADECIMAL)
  set(result "")
  foreach(b ${b0} ${b1} ${b2} ${b3})
    string(SUBSTRING "${b}" 2 -1 digits)
    string(LENGTH "${digits}" n)
    if(n EQUAL 1)
      set(digits "0${digits}")
    endif()
    string(APPEND result "${digits}")
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

string(REGEX MATCHALL "{@[A-Za-z0-9_]+ [^}]+}" placeholders "${text}")
foreach(placeholder ${placeholders})
  string(REGEX REPLACE "{@([A-Za-z0-9_]+) ([^}]+)}" "\\1" class "${placeholder}")
  string(REGEX REPLACE "{@([A-Za-z0-9_]+) ([^}]+)}" "\\2" path "${placeholder}")
  set(file "${ASSET_DIR}/${path}")
  file(SIZE "${file}" size)
  file(READ "${file}" data HEX)
  string(LENGTH "${class}" classLength)
  le32_hex(${classLength} classLengthHex)
  string(SUBSTRING "${classLengthHex}" 0 2 classLengthHex)
  string(HEX "${class}" classHex)
  le32_hex(${size} sizeHex)
  set(hex "${classLengthHex}${classHex}${sizeHex}${data}")
  string(TOUPPER "${hex}" hex)
  set(line "................................................................")
  string(REGEX REPLACE "(${line})" "\\1\n      " hex "${hex}")
  string(REPLACE "${placeholder}" "{\n      ${hex}}" text "${text}")
endforeach()

file(WRITE "${OUTPUT}.tmp"
  "// Generated from ${LAYOUT}; do not edit.\n"
  "extern const char ${SYMBOL}[];\n"
  "const char ${SYMBOL}[] = R\"LAYOUT(${text})LAYOUT\";\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
