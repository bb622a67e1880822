# The Debian packages, made by CPack from the install rules (bash scripts/package): halvicap, with
# everything but the GenICam back end, and halvicap-aravis, the back end with Aravis's libraries as its
# dependencies. halvicap recommends halvicap-aravis: a machine without Aravis installs and runs the rest.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME halvicap)
set(CPACK_PACKAGE_VENDOR "The Halvicap developers")
set(CPACK_PACKAGE_CONTACT "${HALVICAP_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL halvicap)
if(TARGET halvicap_aravis)
    list(APPEND CPACK_COMPONENTS_ALL aravis)
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE halvicap)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://halvicap.org/)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Each program file's libraries, found by dpkg-shlibdeps; the program's own library is in the package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_DEBIAN_HALVICAP_PACKAGE_NAME halvicap)
# What the programs load at run time rather than link: Qt's window-system and picture-format plugins, the
# fonts of the Chinese texts, and the desktop's opener for the help file.
set(CPACK_DEBIAN_HALVICAP_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-image-formats-plugins, fonts-wqy-microhei")
set(CPACK_DEBIAN_HALVICAP_PACKAGE_RECOMMENDS "halvicap-aravis, xdg-utils")
# Each description's first line is its summary; CPack indents the rest as Debian asks.
set(CPACK_DEBIAN_HALVICAP_DESCRIPTION "capture and imaging for scientific USB cameras
Halvicap shows the live image of a scientific USB camera, monochrome or colour,
and controls it: exposure, gain, colour, white and black balance, flat-field
correction and named parameter groups. It saves stills and AVI videos, keeps a
picture library with notes, adjusts, merges and stamps pictures and measures
lengths, areas, angles and counts with named calibrations.

halvicap-cli does the same capture, processing and measurement from scripts.
UVC cameras are used through Video4Linux; GenICam cameras need the
halvicap-aravis package.")

set(CPACK_DEBIAN_ARAVIS_PACKAGE_NAME halvicap-aravis)
set(CPACK_DEBIAN_ARAVIS_PACKAGE_SECTION science)
set(CPACK_COMPONENT_ARAVIS_DEPENDS halvicap)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_ARAVIS_DESCRIPTION "GenICam camera support for Halvicap
The back end through which Halvicap and halvicap-cli drive GenICam cameras
(GigE Vision and USB3 Vision) with the Aravis library.")

include(CPack)
