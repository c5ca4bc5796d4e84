# Runs the simulator for each case and compares the SHA-256 of its rows and of the list it saved.
# The mixed list holds lines the pond keeps as text (leading zeros), a kind it does not know,
# headings out of range, negative and nearly overflowing ages, and tombstones.
set(cases
  "--seed 1 --years 3 --step day"
  "--seed 3 --stock 5 --years 2 --step hour --observer"
  "--seed 5 --stock 5 --years 20 --step month --observer"
  "--seed 6 --stock 1 --years 1 --step minute --observer"
  "--seed 7 --stock 3 --years 1 --step minute"
  "--seed 9 --stock 5 --years 6 --step day --observer"
  "--seed 101 --load @MIXED@ --step minute --years 1 --observer"
  "--seed 102 --load @MIXED@ --step minute --years 1"
  "--seed 103 --load @MIXED@ --step day --years 4 --observer")
set(expected
  "a1ab22a70ee2039af08aac1002189a36e472733527b4c1e33e6665c79b7f9ccc d16d71fa607a3fbee6473a736dacd0b537adfda184d5fc2573faf6086b4fe387"
  "647bc780e3acceb9c7c5ca0333c11e4c0df3e2761db6fa24cf3409bb0406811e b94376dd66005bf5731f90a5d34b1cddf224896aa8b7b8383a08be6517af11ac"
  "bb718bc047328e03daafec7c6db5552646ffcd295a8ef4e2368e2308568c3581 9f67410a65e87bb0fb8f4756e42446b55813aec08210032de68813497ca79c8f"
  "b953aac6e688943114b393142f605e1ae0d011756920d4a68bf03cecb6f30632 21faa527cbcb72030e6472befc1da8551ad586cfb679f94c4049dfe7342c7125"
  "7ab75d3765c1276a6ed194dc6e4f8c9aac91e9ddb1df180530d7b5c0ee0cdbf5 280a7d13204211d0eebe15dd9821fdc938501848e68f0b3167be1cecf73190b7"
  "a2f1f3ad47c7638fba76ce37fe59a58b65b8ab2c1f3acb0fbc605f45460bec69 f490974e9ce641355e6eb0cba6073bc919ce216c9ed4162e3e546c07778d98f8"
  "8e678b9a32504a1c38a03e56bd0664159d4fa2ee4393d3a65867619a6cf74474 85c53b49b72f8dfa041342e2d1701e2c2ab9a82c0e6d412b31370adf78a599db"
  "95520e028305dd5b95c56d61cad2381f2c38e2c248412a1e9c239467c49e51c4 6fbde062f9a37f8aaaf7ef58fc6298dc4c791754a21922137cc5f9134b39f848"
  "95277573a83be0aa201c5a541098cb90f425d610177ba0c8d59bbf396e6df2a6 d706fc387286ff3cf37b077a159f72736cdb7dfd43aebc6214dd379495e63451")
list(LENGTH cases count)
math(EXPR last "${count} - 1")
set(failures 0)
foreach(i RANGE ${last})
  list(GET cases ${i} args)
  string(REPLACE "@MIXED@" "${DATA}/mixed-fish-list.txt" args "${args}")
  separate_arguments(argv UNIX_COMMAND "${args}")
  set(saved "${WORK}/same-run-${i}.txt")
  file(REMOVE "${saved}")
  execute_process(COMMAND "${SIM}" ${argv} --save "${saved}" OUTPUT_VARIABLE rows RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(SEND_ERROR "${args}: status ${status}")
    math(EXPR failures "${failures} + 1")
    continue()
  endif()
  string(SHA256 rowsHash "${rows}")
  file(SHA256 "${saved}" listHash)
  list(GET expected ${i} want)
  if(NOT "${rowsHash} ${listHash}" STREQUAL "${want}")
    message(SEND_ERROR "${args}\n  want ${want}\n  got  ${rowsHash} ${listHash}\n${rows}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} of ${count} runs differ")
endif()
