cmake_policy(SET CMP0057 NEW)
# What Brinecrest.asi may import: the Windows system DLLs every player has,
# and from ScriptHookV.dll exactly the eight host functions by their decorated
# names (the list is written out here, apart from src/host/ScriptHookV.def, so
# a slip in that file shows). No C++ runtime, no pthread library, nothing else.
# Usage: cmake -DASI=path/to/Brinecrest.asi -P check_imports.cmake
set(system_dlls kernel32.dll user32.dll msvcrt.dll)
set(host_functions
  "?scriptRegister@@YAXPEAUHINSTANCE__@@P6AXXZ@Z"
  "?scriptUnregister@@YAXPEAUHINSTANCE__@@@Z"
  "?keyboardHandlerRegister@@YAXP6AXKGEHHHH@Z@Z"
  "?keyboardHandlerUnregister@@YAXP6AXKGEHHHH@Z@Z"
  "?scriptWait@@YAXK@Z"
  "?nativeInit@@YAX_K@Z"
  "?nativePush64@@YAX_K@Z"
  "?nativeCall@@YAPEA_KXZ")

execute_process(COMMAND x86_64-w64-mingw32-objdump -p ${ASI} OUTPUT_VARIABLE dump RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "objdump failed on ${ASI}")
endif()

# Only the import tables: from their heading to the next table's heading.
string(FIND "${dump}" "The Import Tables" start)
if(start EQUAL -1)
  message(FATAL_ERROR "Brinecrest.asi has no import table")
endif()
string(SUBSTRING "${dump}" ${start} -1 imports)
string(FIND "${imports}" "\nThere is " end)
if(NOT end EQUAL -1)
  string(SUBSTRING "${imports}" 0 ${end} imports)
endif()

# Each "DLL Name:" line opens a DLL's block; its members are the lines
# "<vma> <hint> <name>" up to the next blank line.
string(REPLACE "\n" ";" lines "${imports}")
set(in_host FALSE)
set(host_imported FALSE)
set(host_members "")
foreach(line IN LISTS lines)
  if(line MATCHES "DLL Name: (.+)$")
    string(STRIP "${CMAKE_MATCH_1}" dll)
    string(TOLOWER "${dll}" lower)
    message(STATUS "imports ${dll}")
    set(in_host FALSE)
    if(lower STREQUAL "scripthookv.dll")
      set(in_host TRUE)
      set(host_imported TRUE)
    elseif(NOT lower IN_LIST system_dlls)
      message(FATAL_ERROR "Brinecrest.asi imports ${dll}, which players do not have")
    endif()
  elseif(line STREQUAL "")
    set(in_host FALSE)
  elseif(in_host AND line MATCHES "^\t[0-9a-f]+\t +[0-9]+  (.+)$")
    list(APPEND host_members "${CMAKE_MATCH_1}")
  elseif(in_host AND NOT line MATCHES "^\tvma:")
    message(FATAL_ERROR "unreadable ScriptHookV.dll import (by ordinal?): ${line}")
  endif()
endforeach()

if(NOT host_imported)
  message(FATAL_ERROR "Brinecrest.asi does not import ScriptHookV.dll: loaded first or alone it would never run")
endif()
foreach(name IN LISTS host_members)
  message(STATUS "  ScriptHookV.dll ${name}")
  if(NOT name IN_LIST host_functions)
    message(FATAL_ERROR "Brinecrest.asi imports ${name} from ScriptHookV.dll, which is not one of the host functions")
  endif()
endforeach()
foreach(name IN LISTS host_functions)
  if(NOT name IN_LIST host_members)
    message(FATAL_ERROR "Brinecrest.asi does not import ${name} from ScriptHookV.dll")
  endif()
endforeach()
list(LENGTH host_members count)
if(NOT count EQUAL 8)
  message(FATAL_ERROR "Brinecrest.asi imports ${count} names from ScriptHookV.dll, not the eight host functions")
endif()
