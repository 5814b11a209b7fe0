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
foreach(target vesdoc_core vesdoc)
  target_compile_options(${target} PRIVATE ${VESDOC_WINDOWS_COMPILE_OPTIONS})
  target_compile_definitions(${target} PRIVATE ${VESDOC_WINDOWS_DEFINITIONS})
endforeach()

# Message boxes carry a context help id only in the test programs, which tell their kinds
# apart by it; F1 would send it to a host's window.
set(VESDOC_MESSAGE_BOX_SOURCE ${PROJECT_SOURCE_DIR}/src/platform/win32_message_box.cc)

set(VESDOC_DEF_FILE ${PROJECT_SOURCE_DIR}/src/exports/vesdoc.def)
target_sources(vesdoc PRIVATE ${VESDOC_DEF_FILE} ${VESDOC_MESSAGE_BOX_SOURCE})
# Hosts load "vesdoc.dll"; the import library is libvesdoc.dll.a.
set_target_properties(vesdoc PROPERTIES PREFIX "" LINK_DEPENDS ${VESDOC_DEF_FILE})
target_link_options(vesdoc PRIVATE -static)

# The DLL exports only what vesdoc.def names, so the test programs link the same objects
# statically and reach the core as well as the export entries.
add_library(vesdoc_static STATIC ${VESDOC_EXPORT_SOURCES} ${VESDOC_MESSAGE_BOX_SOURCE}
                                 $<TARGET_OBJECTS:vesdoc_core>)
target_include_directories(vesdoc_static PUBLIC ${PROJECT_SOURCE_DIR}/include
                                                ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(vesdoc_static PUBLIC VESDOC_BUILDING
                                         PRIVATE VESDOC_MESSAGE_KIND_HELP_IDS)
