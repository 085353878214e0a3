# Run by CPack on the staging folder of the Debian package, after the install rules and before
# the archive is made: Debian's documents, compressed manual pages, binaries without the
# sections Debian drops, and lintian's notes on what is meant to be so.
set(stage "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
set(usr "${stage}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT IS_DIRECTORY "${usr}")
  message(FATAL_ERROR "DebianStage: no staging folder ${usr}")
endif()
set(doc "${usr}/share/doc/${CPACK_PACKAGE_NAME}")

# gzip -n: no name or time stamp in the header, so the same input gives the same package.
function(compress file)
  execute_process(COMMAND "${CPACK_ORVALIS_GZIP}" -n -9 -f "${file}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "DebianStage: gzip failed on ${file}")
  endif()
endfunction()

file(MAKE_DIRECTORY "${doc}")
file(COPY "${CPACK_ORVALIS_SOURCE_DIR}/resources/debian/copyright"
          "${CPACK_ORVALIS_SOURCE_DIR}/resources/debian/changelog" DESTINATION "${doc}")
compress("${doc}/changelog")

file(GLOB_RECURSE pages "${usr}/share/man/*")
foreach(page ${pages})
  if(NOT page MATCHES "\\.gz$")
    compress("${page}")
  endif()
endforeach()

# The .comment and .note sections say how the files were built, which nobody running them needs.
file(GLOB binaries "${usr}/${CPACK_ORVALIS_INSTALL_DIR}/*")
foreach(binary ${binaries})
  if(IS_SYMLINK "${binary}" OR IS_DIRECTORY "${binary}")
    continue()
  endif()
  file(READ "${binary}" magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    execute_process(COMMAND "${CPACK_ORVALIS_STRIP}" --remove-section=.comment
                            --remove-section=.note "${binary}" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "DebianStage: strip failed on ${binary}")
    endif()
  endif()
endforeach()

# The help pages are the program's own: it shows them from its directory, so they stay there.
file(MAKE_DIRECTORY "${usr}/share/lintian/overrides")
file(WRITE "${usr}/share/lintian/overrides/${CPACK_PACKAGE_NAME}"
     "${CPACK_PACKAGE_NAME}: package-contains-documentation-outside-usr-share-doc "
     "[usr/${CPACK_ORVALIS_INSTALL_DIR}/help/*]\n")
