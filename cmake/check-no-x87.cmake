# Fails when the disassembly of LIBRARY holds x87 arithmetic. Only exact
# moves of a double between memory and the x87 stack are allowed: the calling
# convention returns a double in st(0).
#   cmake -DOBJDUMP=<objdump> -DLIBRARY=<file> -P check-no-x87.cmake
execute_process(COMMAND ${OBJDUMP} -d --no-show-raw-insn ${LIBRARY}
                OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^\n]*\tf[a-z0-9]+[^\n]*" x87 "${listing}")
list(FILTER x87 EXCLUDE REGEX "\t(fldl|fstpl) +[^%]")
list(FILTER x87 EXCLUDE REGEX "\tfstp +%st(\\(0\\))?$")
if(x87)
  list(JOIN x87 "\n" lines)
  message(FATAL_ERROR "x87 arithmetic in ${LIBRARY}; build with -msse2 -mfpmath=sse:\n${lines}")
endif()
