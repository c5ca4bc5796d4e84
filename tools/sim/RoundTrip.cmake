# sumpfquell-sim saves a seeded pond, loads it again and saves it once more: the first file must be
# the stored one byte for byte (CR LF, Windows-1252) on every platform, the second the same as the
# first, and the years run from the loaded pond the stored ones. Names with umlauts on purpose.
# cmake -DSIM=<exe> -DEMULATOR=<runner or empty> -DEXPECTED=<folder> -DWORK=<folder> -P RoundTrip.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run_sim out)
  execute_process(COMMAND ${EMULATOR} ${SIM} ${ARGN} WORKING_DIRECTORY ${WORK}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "sumpfquell-sim ${ARGN} ended with ${status}:\n${output}${errors}")
  endif()
  string(REPLACE "\r\n" "\n" output "${output}") # a console's line ends are no part of the rows
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

function(expect_same_bytes actual expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${actual} ${expected} RESULT_VARIABLE differ)
  if(differ)
    file(READ ${actual} bytes HEX)
    string(SUBSTRING "${bytes}" 0 120 start)
    message(FATAL_ERROR "${actual} differs from ${expected}; it begins with ${start}")
  endif()
endfunction()

run_sim(first --seed 3 --stock 2 --years 3 --save "Teich-ä.sav")
expect_same_bytes(${WORK}/Teich-ä.sav ${EXPECTED}/sim-seed3.sav)

run_sim(rows --load "Teich-ä.sav" --years 0 --save "Weiher-ö.sav")
expect_same_bytes(${WORK}/Weiher-ö.sav ${EXPECTED}/sim-seed3.sav)

run_sim(rows --seed 5 --load "Weiher-ö.sav" --years 2)
file(READ ${EXPECTED}/sim-seed3-load-seed5.csv expected_rows)
if(NOT rows STREQUAL expected_rows)
  message(FATAL_ERROR "the years from the loaded pond differ:\n${rows}\nexpected:\n${expected_rows}")
endif()
