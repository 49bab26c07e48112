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
