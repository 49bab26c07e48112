# tamsel_lazy_library(<name> <shared library target>): a static library
# <name> defining every function the shared library exports. The first call
# of any of them loads the shared library (by its soname, as the dynamic
# loader would), after which each goes straight to the library's own
# function. A program linking <name> instead of the library does not pay for
# loading it, and for everything it depends on, until it is used.
set(TAMSEL_LAZY_STUBS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/LazyStubs.cmake)

function(tamsel_lazy_library name library)
  set(stubs ${CMAKE_CURRENT_BINARY_DIR}/${name}.S)
  add_custom_command(OUTPUT ${stubs}
    COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DLIBRARY=$<TARGET_FILE:${library}>
            -DSONAME=$<TARGET_SONAME_FILE_NAME:${library}> -DNAME=${library}
            -DOUTPUT=${stubs} -P ${TAMSEL_LAZY_STUBS_SCRIPT}
    DEPENDS ${library} ${TAMSEL_LAZY_STUBS_SCRIPT}
    COMMENT "Stubs loading ${library} on first use"
    VERBATIM)
  add_library(${name} STATIC ${stubs})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF LINKER_LANGUAGE C)
  target_include_directories(${name} INTERFACE
    $<TARGET_PROPERTY:${library},INTERFACE_INCLUDE_DIRECTORIES>)
  target_link_libraries(${name} PUBLIC tamsel_lazy_loader)
  # Built beside the program, so the loader finds it where it found it before.
  add_dependencies(${name} ${library})
endfunction()
