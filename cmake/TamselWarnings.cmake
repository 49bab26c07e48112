# Warnings for our own targets only; generated code gets none of these.
function(tamsel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# Shared libraries export only their C interface.
function(tamsel_hidden_visibility target)
  set_target_properties(${target} PROPERTIES
    C_VISIBILITY_PRESET hidden
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# With globbed sources, a header added later is not moc'ed by an existing
# Ninja build tree unless the autogen step depends on the source list.
function(tamsel_autogen_tracks_sources target)
  set(listFile ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  string(REPLACE ";" "\n" content "${ARGN}")
  file(CONFIGURE OUTPUT ${listFile} CONTENT "${content}\n")
  set_property(TARGET ${target} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS ${listFile})
endfunction()
