# cmake -DVERSION=3.0 -DDATE=2026-12-17 -DMAINTAINER="Name <address>" -DOUTPUT=changelog -P Changelog.cmake
# The package's changelog entry for this version, dated with the release date.
execute_process(COMMAND date -u -R -d "${DATE} 12:00" OUTPUT_VARIABLE when OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the release date '${DATE}' is not a date")
endif()
file(WRITE ${OUTPUT} "halvicap (${VERSION}) unstable; urgency=medium

  * Halvicap ${VERSION}.

 -- ${MAINTAINER}  ${when}
")
