# Runs korvan-say as a user does: cmake -DSAY=<program> -DWORK=<empty directory> -P this file.
# It prints the transcription, writes one WAVE file, fails with one line and a nonzero status,
# and leaves no private directory behind.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/tmp)
set(ENV{TMPDIR} ${WORK}/tmp)

function(run expect_status)
  execute_process(COMMAND ${SAY} ${ARGN} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL expect_status)
    message(FATAL_ERROR "korvan-say ${ARGN}: status ${status}, expected ${expect_status}: ${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

run(0 --help)
if(NOT out MATCHES "korvan-say -o hello.wav")
  message(FATAL_ERROR "--help shows no examples: ${out}")
endif()

run(0 -p "Hello, world.")
if(NOT out MATCHES "\n$")
  message(FATAL_ERROR "-p printed no line: '${out}'")
endif()

file(WRITE ${WORK}/text.txt "One sentence. And a second one.\n")
run(0 -o out.wav -f text.txt)
file(READ ${WORK}/out.wav header LIMIT 12 HEX)
if(NOT header MATCHES "^52494646........57415645$")
  message(FATAL_ERROR "out.wav is no WAVE file: ${header}")
endif()

file(WRITE ${WORK}/kept.wav "not touched")
run(1 -o kept.wav -f missing.txt)
file(READ ${WORK}/kept.wav kept)
if(NOT kept STREQUAL "not touched" OR NOT err MATCHES "^korvan-say: [^\n]*\n$")
  message(FATAL_ERROR "a failure changed kept.wav or said more than one line: '${err}'")
endif()

run(1 -o)
run(1 --no-such-option)

file(GLOB left ${WORK}/tmp/*)
if(left)
  message(FATAL_ERROR "left behind: ${left}")
endif()
