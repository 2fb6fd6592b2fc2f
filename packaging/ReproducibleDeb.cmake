# Run by CPack after it has made the Debian package (CPACK_POST_BUILD_SCRIPTS): makes each
# package again with dpkg-deb from its own contents, so that two packings of the same files
# are the same bytes. CPack stamps the archive members with the time of packing; here every
# time is SOURCE_DATE_EPOCH, the last commit's time when it is unset (the newest release's
# date outside a git work tree), and dpkg-deb lays the members out in a fixed order.

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoch $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(COMMAND git -C ${CPACK_SETTINGS_SOURCE_DIR} log -1 --format=%ct
                  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE result ERROR_QUIET)
  if(NOT result EQUAL 0 OR NOT epoch MATCHES "^[0-9]+$")
    set(epoch ${CPACK_SETTINGS_RELEASE_EPOCH})
  endif()
endif()

foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  set(tree ${deb}.tree)
  file(REMOVE_RECURSE ${tree})
  execute_process(COMMAND dpkg-deb --raw-extract ${deb} ${tree} COMMAND_ERROR_IS_FATAL ANY)
  # Modes as the package holds them whatever the umask of the extraction.
  execute_process(COMMAND chmod -R u+rwX,go+rX,go-w ${tree} COMMAND_ERROR_IS_FATAL ANY)
  # A file's time in the package is when it was checked out or built, not what it holds.
  execute_process(COMMAND find ${tree} -exec touch --no-dereference --date=@${epoch} {} +
                  COMMAND_ERROR_IS_FATAL ANY)
  # One compressor thread: xz splits its output in blocks when it has more.
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${epoch}
            dpkg-deb --root-owner-group -Zxz --threads-max=1 --build ${tree} ${deb}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${tree})
  message(STATUS "Package made again with times at ${epoch}: ${deb}")
endforeach()
