# cmake -DRENDER=<stowlet-render> -DSKIN=<skin.xml> -DOUT=<folder> -P render_twice.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
# The demo content seeds its random icons with the time in seconds, so the second run starts in
# a later second than the first: only the tool's own seeding can make the pictures equal.
string(TIMESTAMP started "%s")
foreach(run first second)
  if(run STREQUAL second)
    foreach(poll RANGE 40)
      string(TIMESTAMP now "%s")
      if(NOT now STREQUAL started)
        break()
      endif()
      execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.05)
    endforeach()
  endif()
  execute_process(COMMAND ${RENDER} ${SKIN} ${OUT}/${run}.png RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR NOT EXISTS ${OUT}/${run}.png)
    message(FATAL_ERROR "stowlet-render failed (${result}) on ${SKIN}")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/first.png ${OUT}/second.png
  RESULT_VARIABLE different)
if(different)
  message(FATAL_ERROR "two renderings of ${SKIN} differ")
endif()

execute_process(COMMAND ${RENDER} ${OUT}/missing.xml ${OUT}/missing.png RESULT_VARIABLE result
  ERROR_VARIABLE message)
if(result EQUAL 0 OR EXISTS ${OUT}/missing.png OR NOT message MATCHES "no skin file")
  message(FATAL_ERROR "a missing skin was not refused: ${result} ${message}")
endif()
