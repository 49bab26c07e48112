# Script mode: writes the assembler stubs of one shared library's exported
# functions (see TamselLazyLibrary.cmake). Arguments: NM, LIBRARY (the built
# library), SONAME, NAME (symbol-safe), OUTPUT.
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY}
  OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${NM} could not list ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(names)
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9a-fA-F]+ [TW] ([A-Za-z_][A-Za-z0-9_]*)$")
    list(APPEND names ${CMAKE_MATCH_1})
  elseif(line MATCHES "^[0-9a-fA-F]+ [A-Za-z] ")
    message(FATAL_ERROR "${LIBRARY} exports something other than a function: ${line}")
  endif()
endforeach()
list(SORT names)
list(LENGTH names count)
if(count EQUAL 0)
  message(FATAL_ERROR "${LIBRARY} exports no function")
endif()

set(prefix "tamsel_lazy_${NAME}")
set(text "/* Generated from the exports of ${SONAME}: each function jumps through
   a table that first points at the loader and, once the library is loaded,
   at the library's own function. */
    .text
")
set(table "")
set(strings "")
set(pointers "")
set(index 0)
foreach(name IN LISTS names)
  string(APPEND text "    .globl ${name}
    .type ${name}, @function
${name}:
    jmp *${prefix}_table+${index}*8(%rip)
    .size ${name}, .-${name}
.Lload_${index}:
    movl $${index}, %r11d
    jmp .Lload
")
  string(APPEND table "    .quad .Lload_${index}\n")
  string(APPEND pointers "    .quad .Lname_${index}\n")
  string(APPEND strings ".Lname_${index}: .asciz \"${name}\"\n")
  math(EXPR index "${index} + 1")
endforeach()
# Every argument register is kept across the load; the stack is aligned to
# 16 bytes at the call, as the ABI asks.
string(APPEND text ".Lload:
    pushq %rbp
    movq %rsp, %rbp
    pushq %rdi
    pushq %rsi
    pushq %rdx
    pushq %rcx
    pushq %r8
    pushq %r9
    pushq %rax
    pushq %r10
    subq $128, %rsp
    movdqu %xmm0, 0(%rsp)
    movdqu %xmm1, 16(%rsp)
    movdqu %xmm2, 32(%rsp)
    movdqu %xmm3, 48(%rsp)
    movdqu %xmm4, 64(%rsp)
    movdqu %xmm5, 80(%rsp)
    movdqu %xmm6, 96(%rsp)
    movdqu %xmm7, 112(%rsp)
    leaq ${prefix}(%rip), %rdi
    movl %r11d, %esi
    call tamsel_lazy_resolve@PLT
    movq %rax, %r11
    movdqu 0(%rsp), %xmm0
    movdqu 16(%rsp), %xmm1
    movdqu 32(%rsp), %xmm2
    movdqu 48(%rsp), %xmm3
    movdqu 64(%rsp), %xmm4
    movdqu 80(%rsp), %xmm5
    movdqu 96(%rsp), %xmm6
    movdqu 112(%rsp), %xmm7
    addq $128, %rsp
    popq %r10
    popq %rax
    popq %r9
    popq %r8
    popq %rcx
    popq %rdx
    popq %rsi
    popq %rdi
    popq %rbp
    jmp *%r11

    .data
    .balign 8
${prefix}_table:
${table}
    .globl ${prefix}
    .type ${prefix}, @object
${prefix}:
    .quad .Lsoname
    .quad .Lnames
    .quad ${prefix}_table
    .quad ${count}
    .quad 0
    .size ${prefix}, .-${prefix}

    .section .data.rel.ro,\"aw\"
    .balign 8
.Lnames:
${pointers}
    .section .rodata.str1.1,\"aMS\",@progbits,1
.Lsoname: .asciz \"${SONAME}\"
${strings}
    .section .note.GNU-stack,\"\",@progbits
")
set(temporary ${OUTPUT}.new)
file(WRITE ${temporary} "${text}")
file(COPY_FILE ${temporary} ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${temporary})
