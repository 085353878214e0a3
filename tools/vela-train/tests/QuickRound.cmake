# Two tiny training rounds end to end: games with the simple evaluation, labels, a fit, then
# games whose search loads the fitted weights, and a second fit over both rounds.
#   cmake -DTOOL=<vela-train> -DDIR=<scratch folder> -P QuickRound.cmake
file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${DIR}")

function(step expect)
  execute_process(COMMAND ${TOOL} ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "vela-train ${ARGN}: exit status ${status}\n${out}${err}")
  endif()
  if(NOT out MATCHES "${expect}")
    message(FATAL_ERROR "vela-train ${ARGN}: output does not match ${expect}\n${out}${err}")
  endif()
endfunction()

step("selfplay: 6 games" selfplay --seed 3 --games 6 --threads 2 --depth 2 --out ${DIR}/g1.txt)
step("label: 6 games, [0-9]+ positions" label ${DIR}/g1.txt --exact 12 --threads 2
     --out ${DIR}/l1.bin)
step("phase  empties  positions  MAE.*at 30 empties.*weights written" fit ${DIR}/l1.bin
     --epochs 5 --threads 2 --holdout 0.3 --out ${DIR}/w1.bin)
step("selfplay: 6 games" selfplay --seed 4 --games 6 --threads 2 --depth 2 --weights ${DIR}/w1.bin
     --out ${DIR}/g2.txt)
step("label: 6 games" label ${DIR}/g2.txt --exact 12 --threads 2 --out ${DIR}/l2.bin)
step("fit: [0-9]+ positions .*weights written" fit ${DIR}/l1.bin ${DIR}/l2.bin --epochs 5
     --threads 2 --out ${DIR}/w2.bin)

# The same seed plays the same games, whatever the threads.
execute_process(COMMAND ${TOOL} selfplay --seed 3 --games 6 --threads 1 --depth 2
                --out ${DIR}/g1-again.txt OUTPUT_QUIET)
file(READ ${DIR}/g1.txt first)
file(READ ${DIR}/g1-again.txt again)
if(NOT first STREQUAL again)
  message(FATAL_ERROR "selfplay with one seed played other games")
endif()

# A damaged weights file is refused by name.
file(WRITE ${DIR}/bad.bin "VELAWGT")
execute_process(COMMAND ${TOOL} selfplay --games 1 --weights ${DIR}/bad.bin --out ${DIR}/g3.txt
                RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 2 OR NOT err MATCHES "bad.bin: not a Vela weights file")
  message(FATAL_ERROR "a damaged weights file: status ${status}, ${err}")
endif()

step("match: .*w2.bin against .*w1.bin, 4 games at depth 2: [0-9]+ wins" match --weights ${DIR}/w2.bin
     --against ${DIR}/w1.bin --games 2 --depth 2 --threads 2)
