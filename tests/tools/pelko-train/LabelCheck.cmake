# Plays a few games, relabels their positions three ways and checks the files record by record
# (64 cells and a label, one byte each):
#   - every position of 14 empty squares or fewer keeps the game's label (perfect play there);
#   - positions of 15 and 16 empty squares get the same exact value whatever the search depth;
#   - the searched labels do depend on the depth, and one thread gives the file three give.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed: ${errors}")
  endif()
endfunction()

run("${TRAIN}" games --games 6 --threads 2 --seed 3 --depth 2 --opponents sr
    --data "${WORK}/games.dat")
run("${TRAIN}" label --data "${WORK}/games.dat" --out "${WORK}/d2.dat" --depth 2 --solve-to 16
    --threads 3)
run("${TRAIN}" label --data "${WORK}/games.dat" --out "${WORK}/d4.dat" --depth 4 --solve-to 16
    --threads 1)
run("${TRAIN}" label --data "${WORK}/games.dat" --out "${WORK}/d4t3.dat" --depth 4
    --solve-to 16 --threads 3)

execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/d4.dat" "${WORK}/d4t3.dat"
                RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "label gives another file on three threads than on one")
endif()

file(READ "${WORK}/games.dat" games HEX)
file(READ "${WORK}/d2.dat" d2 HEX)
file(READ "${WORK}/d4.dat" d4 HEX)
string(LENGTH "${games}" size)
string(LENGTH "${d4}" size4)
math(EXPR records "${size} / 130")
math(EXPR whole "${records} * 130")
if(NOT size EQUAL size4 OR records LESS 100 OR NOT size EQUAL whole)
  message(FATAL_ERROR "${records} records in, ${size4} hex digits out")
endif()

set(kept 0)
set(solved 0)
set(searched 0)
set(depthDiffers 0)
math(EXPR last "${records} - 1")
foreach(r RANGE ${last})
  math(EXPR start "${r} * 130")
  string(SUBSTRING "${games}" ${start} 128 cells)
  string(REGEX MATCHALL "(..)" pairs "${cells}")
  set(empties 0)
  foreach(pair ${pairs})
    if(pair STREQUAL "00")
      math(EXPR empties "${empties} + 1")
    endif()
  endforeach()
  math(EXPR at "${start} + 128")
  string(SUBSTRING "${games}" ${at} 2 before)
  string(SUBSTRING "${d2}" ${at} 2 shallow)
  string(SUBSTRING "${d4}" ${at} 2 deep)
  if(empties LESS_EQUAL 14)
    if(NOT deep STREQUAL before OR NOT shallow STREQUAL before)
      message(FATAL_ERROR "record ${r} (${empties} empty) relabelled: ${before} ${shallow} ${deep}")
    endif()
    math(EXPR kept "${kept} + 1")
  elseif(empties LESS_EQUAL 16)
    if(NOT deep STREQUAL shallow)
      message(FATAL_ERROR "record ${r} (${empties} empty): exact values ${shallow} and ${deep}")
    endif()
    math(EXPR solved "${solved} + 1")
  else()
    math(EXPR searched "${searched} + 1")
    if(NOT deep STREQUAL shallow)
      math(EXPR depthDiffers "${depthDiffers} + 1")
    endif()
  endif()
endforeach()
if(kept EQUAL 0 OR solved EQUAL 0 OR searched EQUAL 0 OR depthDiffers EQUAL 0)
  message(FATAL_ERROR
          "kept ${kept}, solved ${solved}, searched ${searched} (${depthDiffers} by depth)")
endif()
