# Prints a built DLL's size against its budget: cmake -DFILE=... -DBUDGET=... -P
file(SIZE "${FILE}" size)
get_filename_component(name "${FILE}" NAME)
math(EXPR kib "(${size} + 1023) / 1024")
math(EXPR budget_kib "${BUDGET} / 1024")
message("${name}: ${size} bytes (${kib} KiB) of a ${budget_kib} KiB budget")
