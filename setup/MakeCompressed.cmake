# Puts one file of the installation set into OUT_DIR: SRC compressed with mscompress, named
# NAME with its last character replaced by "_".
#   cmake -DMSCOMPRESS=... -DSRC=... -DNAME=... -DSTAGE_DIR=... -DOUT_DIR=... -P MakeCompressed.cmake
foreach(var MSCOMPRESS SRC NAME STAGE_DIR OUT_DIR)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "MakeCompressed.cmake: ${var} is not set")
    endif()
endforeach()

# mscompress (0.4) writes wrong data for inputs shorter than 16 bytes.
file(SIZE "${SRC}" size)
if(size LESS 16)
    message(FATAL_ERROR "${SRC} is shorter than 16 bytes, which mscompress does not compress correctly")
endif()

# mscompress writes NAME_ beside its input and refuses to replace an existing one, so it works
# on a fresh copy in a folder of its own.
set(work "${STAGE_DIR}/${NAME}.d")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}" "${OUT_DIR}")
file(COPY_FILE "${SRC}" "${work}/${NAME}")
execute_process(COMMAND "${MSCOMPRESS}" "${NAME}" WORKING_DIRECTORY "${work}"
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT EXISTS "${work}/${NAME}_")
    message(FATAL_ERROR "mscompress failed on ${SRC} (${rc})")
endif()

string(LENGTH "${NAME}" len)
math(EXPR keep "${len} - 1")
string(SUBSTRING "${NAME}" 0 ${keep} stem)
file(RENAME "${work}/${NAME}_" "${OUT_DIR}/${stem}_")
file(REMOVE_RECURSE "${work}")
