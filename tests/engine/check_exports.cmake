# Checks that the library exports exactly the engine's functions, its exit routine and the
# message queue: cmake -DLIBRARY=<path> -DNM=<nm> -P check_exports.cmake
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY} OUTPUT_VARIABLE symbols
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^ \n]+\n" lines "${symbols}")
set(found "")
foreach(line IN LISTS lines)
  string(STRIP "${line}" name)
  list(APPEND found ${name})
endforeach()
list(SORT found)
set(expected KORVANCLOSE KORVANEND KORVANFLUSH KORVANGETINPUTCHARCOUNT KORVANGETLASTERROR
    KORVANOUTPUTPLAYING KORVANPAUSE KORVANPROCESSONESENTENCE KORVANPROCESSREMAINING
    KORVANPROCESSSENTENCES KORVANREADPHONEMES KORVANRESTART KORVANSETABORT KORVANSTART WEP
    korvan_dispatch_messages korvan_post_message)
list(SORT expected)
if(NOT found STREQUAL expected)
  message(FATAL_ERROR "exported: ${found}\nexpected: ${expected}")
endif()
