# Splits an "alias=path" pair.
function(tamsel_split_pair pair aliasVar pathVar)
  string(FIND "${pair}" "=" eq)
  string(SUBSTRING "${pair}" 0 ${eq} alias)
  math(EXPR start "${eq} + 1")
  string(SUBSTRING "${pair}" ${start} -1 path)
  set(${aliasVar} ${alias} PARENT_SCOPE)
  set(${pathVar} ${path} PARENT_SCOPE)
endfunction()

# Compiles alias=path pairs into the target's own resources.
function(tamsel_compiled_resources target name)
  set(paths)
  foreach(pair ${ARGN})
    tamsel_split_pair("${pair}" alias path)
    set_source_files_properties(${path} PROPERTIES QT_RESOURCE_ALIAS ${alias})
    list(APPEND paths ${path})
  endforeach()
  if(paths)
    qt_add_resources(${target} ${name} PREFIX / FILES ${paths})
  endif()
endfunction()

# Writes a .qrc for the given alias=path pairs and builds it into a binary
# resource file next to the program. Pairs whose file is missing are skipped.
function(tamsel_external_rcc target rccName)
  set(out ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${rccName})
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${rccName}.qrc)
  set(content "<RCC>\n  <qresource prefix=\"/\">\n")
  set(deps)
  foreach(pair ${ARGN})
    tamsel_split_pair("${pair}" alias path)
    if(EXISTS "${path}")
      string(APPEND content "    <file alias=\"${alias}\">${path}</file>\n")
      list(APPEND deps "${path}")
    endif()
  endforeach()
  string(APPEND content "  </qresource>\n</RCC>\n")
  # Written only when it changes, or every configure would rebuild the file.
  file(CONFIGURE OUTPUT ${qrc} CONTENT "${content}" @ONLY)
  add_custom_command(OUTPUT ${out}
    COMMAND Qt6::rcc --binary --no-compress -o ${out} ${qrc}
    DEPENDS ${qrc} ${deps}
    COMMENT "rcc ${rccName}" VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${out})
endfunction()

# alias=path pairs for every font file of a system font folder, under a prefix.
function(tamsel_font_pairs outVar prefix folder)
  file(GLOB fonts ${folder}/*.ttf ${folder}/*.otf)
  set(pairs)
  foreach(f ${fonts})
    get_filename_component(n ${f} NAME)
    list(APPEND pairs "${prefix}/${n}=${f}")
  endforeach()
  set(${outVar} ${pairs} PARENT_SCOPE)
endfunction()
