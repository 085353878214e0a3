# Plays one game for each way an engine behind the bridge can fail and checks that the game's
# line gives the routine's reason, not only the square (-1, -1).
#   cmake -DMATCH=<orvalis-match> -DBRIDGE=<Bridge.rvs> -DFAKE=<fake_gtp_engine> -DDIR=<scratch>
#         -P CheckBridgeFailures.cmake
# Each case is a copy of the bridge under its own name, so that it keeps settings of its own;
# the settings store is a fresh one under DIR.
file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${DIR}/config/Tindwell")
set(cases
  "Hang|${FAKE} --script hang|Fake: genmove black: 1手の制限時間 1 秒以内に応答がありません"
  "Exit|${FAKE} --script die|Fake: genmove black: エンジンが終了しました"
  "Garbage|${FAKE} --script garbage|Fake: 手として読めない応答です「xyzzy」"
  "Missing|${DIR}/no-such-engine|Missing: エンジンを起動できません: ${DIR}/no-such-engine: No such file or directory")
set(settings "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 command)
  file(COPY_FILE "${BRIDGE}" "${DIR}/${name}.rvs")
  string(APPEND settings "[${name}]\nCommand=${command}\nProtocol=0\nTimeout=1\n\n")
endforeach()
file(WRITE "${DIR}/config/Tindwell/RVS.conf" "${settings}")
set(ENV{XDG_CONFIG_HOME} "${DIR}/config")

set(failures)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 2 reason)
  execute_process(COMMAND "${MATCH}" "${DIR}/${name}.rvs" standard --games 1 --quiet
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(line "      A ${name} (black) played [-1, -1], not a legal move: ${reason}\n")
  message(STATUS "${name}: ${out}")
  string(FIND "${out}" "${line}" at)
  if(NOT status STREQUAL "3" OR at EQUAL -1)
    list(APPEND failures "${name}: exit status ${status}, expected 3 and the line\n${line}in\n${out}${err}")
  endif()
endforeach()
if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
