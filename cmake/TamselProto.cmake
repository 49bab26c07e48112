# Generates C++ messages (and gRPC services where asked) from .proto files
# at build time into a static library. Nothing generated is committed.
find_package(Protobuf REQUIRED)
find_package(gRPC CONFIG REQUIRED)
find_program(TAMSEL_GRPC_CPP_PLUGIN grpc_cpp_plugin REQUIRED)

# tamsel_proto_library(<target> ROOT <dir> PROTOS <relative paths...> [GRPC <relative paths...>])
#
# <target> links the generated archive whole: every schema file reaches the
# descriptor pool at load, also those whose classes the binary never touches
# (a service file's own messages, types looked up by name). Link it into one
# binary per process only, or the pool sees the same file twice.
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
      list(APPEND outputs ${base}.grpc.pb.cc ${base}.grpc.pb.h)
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
  add_library(${target}_generated STATIC ${sources})
  target_include_directories(${target}_generated SYSTEM PUBLIC ${out})
  target_link_libraries(${target}_generated PUBLIC protobuf::libprotobuf gRPC::grpc++)
  set_target_properties(${target}_generated PROPERTIES POSITION_INDEPENDENT_CODE ON AUTOMOC OFF)
  add_library(${target} INTERFACE)
  target_link_libraries(${target} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}_generated>")
endfunction()
