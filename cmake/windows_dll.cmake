# The Windows build: vesdoc.dll with exactly the exports of vesdoc.def, importing system DLLs
# only, and the same numbers and texts as the Linux build.

# Float rounding as the rules demand (no 80-bit x87 intermediates) and C99 printf formats
# instead of msvcrt's, for everything built from here on and for the core built before.
set(VESDOC_WINDOWS_COMPILE_OPTIONS -msse2 -mfpmath=sse)
set(VESDOC_WINDOWS_DEFINITIONS __USE_MINGW_ANSI_STDIO=1)
add_compile_options(${VESDOC_WINDOWS_COMPILE_OPTIONS})
add_compile_definitions(${VESDOC_WINDOWS_DEFINITIONS})
# No runtime DLLs beside the library or the test programs.
add_link_options(-static)
foreach(target ${VESDOC_ROOMS} vesdoc)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    continue()
  endif()
  target_compile_options(${target} PRIVATE ${VESDOC_WINDOWS_COMPILE_OPTIONS})
  target_compile_definitions(${target} PRIVATE ${VESDOC_WINDOWS_DEFINITIONS})
endforeach()

# Message boxes carry a context help id only in the test programs, which tell their kinds
# apart by it; F1 would send it to a host's window.
set(VESDOC_MESSAGE_BOX_SOURCE ${PROJECT_SOURCE_DIR}/src/platform/win32_message_box.cc)

set(VESDOC_DEF_FILE ${PROJECT_SOURCE_DIR}/src/exports/vesdoc.def)
target_sources(vesdoc PRIVATE ${VESDOC_DEF_FILE} ${VESDOC_MESSAGE_BOX_SOURCE})
target_include_directories(vesdoc PRIVATE ${CMAKE_BINARY_DIR}/layers/platform)
# Hosts load "vesdoc.dll"; the import library is libvesdoc.dll.a.
set_target_properties(vesdoc PROPERTIES PREFIX "" LINK_DEPENDS ${VESDOC_DEF_FILE})
target_link_options(vesdoc PRIVATE -static)

# The DLL exports only what vesdoc.def names, so the test programs link the same objects
# statically and reach the core as well as the export entries.
add_library(vesdoc_static STATIC ${VESDOC_OBJECTS} ${VESDOC_MESSAGE_BOX_SOURCE})
target_include_directories(vesdoc_static PUBLIC ${PROJECT_SOURCE_DIR}/include
                                         PRIVATE ${CMAKE_BINARY_DIR}/layers/platform)
target_compile_definitions(vesdoc_static PUBLIC VESDOC_BUILDING
                                         PRIVATE VESDOC_MESSAGE_KIND_HELP_IDS)
set_target_properties(vesdoc_static PROPERTIES LINKER_LANGUAGE CXX)

# The import library for hosts that include vesdoc.h: it binds the header's C names
# (LocateExe, m71_mat) to the export names of vesdoc.def (_LocateExe, @m71@mat$qpct1sst1t1).
# The one that the linker writes beside the DLL binds the export names themselves.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VESDOC_DEF_FILE})
file(STRINGS ${VESDOC_DEF_FILE} VESDOC_DEF_LINES)
set(VESDOC_IMPORT_DEF "LIBRARY vesdoc.dll\nEXPORTS\n")
foreach(line IN LISTS VESDOC_DEF_LINES)
  if(line MATCHES "^[ \t]*(\"[^\"]*\"|[^ \t;=\"]+)=([A-Za-z_][A-Za-z_0-9]*)([ \t]+DATA)?")
    if(CMAKE_MATCH_3)
      string(APPEND VESDOC_IMPORT_DEF "  ${CMAKE_MATCH_2} DATA == ${CMAKE_MATCH_1}\n")
    else()
      string(APPEND VESDOC_IMPORT_DEF "  ${CMAKE_MATCH_2} == ${CMAKE_MATCH_1}\n")
    endif()
  endif()
endforeach()
set(VESDOC_IMPORT_DEF_FILE ${CMAKE_BINARY_DIR}/import/vesdoc-import.def)
# Written only when it changes, so that the import library is not made again for nothing
# (file(CONFIGURE) would take "@m71@" for a variable).
set(VESDOC_IMPORT_DEF_OLD "")
if(EXISTS ${VESDOC_IMPORT_DEF_FILE})
  file(READ ${VESDOC_IMPORT_DEF_FILE} VESDOC_IMPORT_DEF_OLD)
endif()
if(NOT VESDOC_IMPORT_DEF_OLD STREQUAL VESDOC_IMPORT_DEF)
  file(WRITE ${VESDOC_IMPORT_DEF_FILE} "${VESDOC_IMPORT_DEF}")
endif()
set(VESDOC_IMPORT_LIBRARY ${CMAKE_BINARY_DIR}/import/libvesdoc.dll.a)
add_custom_command(
  OUTPUT ${VESDOC_IMPORT_LIBRARY}
  COMMAND ${CMAKE_DLLTOOL} --def ${VESDOC_IMPORT_DEF_FILE} --dllname vesdoc.dll
          --output-lib ${VESDOC_IMPORT_LIBRARY}
  DEPENDS ${VESDOC_IMPORT_DEF_FILE}
  COMMENT "Import library of vesdoc.dll for hosts of vesdoc.h")
add_custom_target(vesdoc_import_library ALL DEPENDS ${VESDOC_IMPORT_LIBRARY})

# What a host needs, in one folder: cmake --install build/mingw-i686 --strip puts the DLL, the
# import library and the header into the preset's install folder (build/vesdoc-win32).
install(TARGETS vesdoc RUNTIME DESTINATION .)
install(FILES ${VESDOC_IMPORT_LIBRARY} ${PROJECT_SOURCE_DIR}/include/vesdoc/vesdoc.h DESTINATION .)
