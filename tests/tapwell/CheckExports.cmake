# Fails unless the defined dynamic symbols of LIBRARY are exactly the
# library's fifteen functions.
set(expected
  tapwell_close_endpoint tapwell_config_get_default tapwell_discard_endpoints
  tapwell_get_endpoints tapwell_get_endpoints_info tapwell_get_endpoints_size tapwell_get_port
  tapwell_initialize tapwell_open_endpoint tapwell_open_quarnserver tapwell_register_callback
  tapwell_set_logger tapwell_terminate tapwell_unregister_callback tapwell_version)
execute_process(COMMAND nm -D --defined-only ${LIBRARY} OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${symbols}")
set(names)
foreach(line ${lines})
  string(REGEX REPLACE "^[0-9a-fA-F]* *[A-Za-z] +" "" name "${line}")
  if(NOT name STREQUAL "")
    list(APPEND names ${name})
  endif()
endforeach()
list(SORT names)
if(NOT names STREQUAL expected)
  message(FATAL_ERROR "exports differ:\n  found:    ${names}\n  expected: ${expected}")
endif()
