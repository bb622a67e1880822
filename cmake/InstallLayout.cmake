# Where an install puts each part of Halvicap (GNUInstallDirs), and the same folders relative to the bin
# folder: the program finds its modules, data and documentation from its own folder, under any prefix.
include(GNUInstallDirs)

# The program's name on the desktop: its desktop entry, metainfo and icon are named by it.
set(HALVICAP_APP_ID org.halvicap.Halvicap)

# The modules are the program's own: a folder of their own in the library folder, the multiarch one where
# the system has one (Debian), whatever the prefix.
if(CMAKE_LIBRARY_ARCHITECTURE)
    set(HALVICAP_INSTALL_MODULEDIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/halvicap)
else()
    set(HALVICAP_INSTALL_MODULEDIR ${CMAKE_INSTALL_LIBDIR}/halvicap)
endif()
set(HALVICAP_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/halvicap)
set(HALVICAP_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/halvicap)
# Anything installed without a component of its own belongs to the program's package.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME halvicap)
# `cmake --install` and the package copy what the build made; scripts/package builds only what is installed.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

foreach(part MODULEDIR DATADIR DOCDIR)
    file(RELATIVE_PATH relative ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${HALVICAP_INSTALL_${part}})
    set(HALVICAP_${part}_FROM_BIN ${relative})
endforeach()

# The programs and modules find the program's shared library beside themselves (the build folder, the
# module folder) and, from bin/, in the module folder. Built with these paths already, the same file runs
# from the build folder and installed.
function(halvicap_installed_runpath target)
    get_target_property(type ${target} TYPE)
    set(runpath "\$ORIGIN")
    if(type STREQUAL "EXECUTABLE")
        list(APPEND runpath "\$ORIGIN/${HALVICAP_MODULEDIR_FROM_BIN}")
    endif()
    set_target_properties(${target} PROPERTIES BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "${runpath}")
endfunction()

# The target is a part of the installed program: executables in bin/, libraries in the module folder.
function(halvicap_install target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "COMPONENT" "")
    if(NOT arg_COMPONENT)
        set(arg_COMPONENT halvicap)
    endif()
    halvicap_installed_runpath(${target})
    install(TARGETS ${target}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${arg_COMPONENT}
        LIBRARY DESTINATION ${HALVICAP_INSTALL_MODULEDIR} COMPONENT ${arg_COMPONENT} NAMELINK_SKIP)
    halvicap_installed_part(${target})
endfunction()

# The target makes files that are installed: scripts/package builds it (the halvicap_installed target).
function(halvicap_installed_part target)
    set_property(GLOBAL APPEND PROPERTY HALVICAP_INSTALLED_TARGETS ${target})
endfunction()
