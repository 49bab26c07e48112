# Generates C++ messages (and gRPC services where asked) from .proto files
# at build time into a shared library. Nothing generated is committed.
find_package(Protobuf REQUIRED)
find_package(gRPC CONFIG REQUIRED)
find_program(TAMSEL_GRPC_CPP_PLUGIN grpc_cpp_plugin REQUIRED)

# tamsel_proto_library(<target> ROOT <dir> PROTOS <relative paths...> [GRPC <relative paths...>])
#
# <target> is a shared library: generated code registers its schema files in
# the protocol runtime's one global pool, which refuses a second copy, so every
# binary of a process that uses the protocol links this one library. Its
# exports are the generated classes.
function(tamsel_proto_library target)
  cmake_parse_arguments(ARG "" "ROOT" "PROTOS;GRPC" ${ARGN})
  foreach(rel ${ARG_GRPC})
    if(NOT rel IN_LIST ARG_PROTOS)
      message(FATAL_ERROR "tamsel_proto_library(${target}): GRPC file ${rel} is not in PROTOS")
    endif()
  endforeach()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/gen)
  file(MAKE_DIRECTORY ${out})
  set(sources)
  foreach(rel ${ARG_PROTOS})
    get_filename_component(dir ${rel} DIRECTORY)
    get_filename_component(stem ${rel} NAME_WE)
    set(base ${out}/${dir}/${stem})
    set(outputs ${base}.pb.cc ${base}.pb.h)
    set(cmd --cpp_out=${out})
    if(rel IN_LIST ARG_GRPC)
      # protoc's depfile names the plugin's files first, and Ninja takes a
      # depfile whose first target is not the rule's first output as stale.
      list(PREPEND outputs ${base}.grpc.pb.cc ${base}.grpc.pb.h)
      list(APPEND cmd --grpc_out=${out} --plugin=protoc-gen-grpc=${TAMSEL_GRPC_CPP_PLUGIN})
    endif()
    # The depfile lists the imported .proto files, so that editing an
    # import regenerates every file that uses it.
    add_custom_command(
      OUTPUT ${outputs}
      COMMAND protobuf::protoc -I ${ARG_ROOT} ${cmd} --dependency_out=${base}.proto.d
              ${ARG_ROOT}/${rel}
      DEPENDS ${ARG_ROOT}/${rel} protobuf::protoc
      DEPFILE ${base}.proto.d
      COMMENT "protoc ${rel}"
      VERBATIM)
    list(APPEND sources ${outputs})
  endforeach()
  add_library(${target} SHARED ${sources})
  target_include_directories(${target} SYSTEM PUBLIC ${out})
  target_link_libraries(${target} PUBLIC protobuf::libprotobuf gRPC::grpc++)
  target_link_options(${target} PRIVATE -Wl,--no-undefined)
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()
