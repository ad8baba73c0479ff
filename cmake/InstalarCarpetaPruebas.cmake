# cmake -DARBOL=<build tree> -DCARPETA=<folder> -P InstalarCarpetaPruebas.cmake: installs the build
# tree into a new folder beside <folder> and puts it in the place of <folder>, so that the tests always
# find a complete installation of this build and never one installed over an older one.
foreach(variable ARBOL CARPETA)
  if(NOT ${variable})
    message(FATAL_ERROR "InstalarCarpetaPruebas: falta -D${variable}")
  endif()
endforeach()

set(nueva "${CARPETA}.nueva")
file(REMOVE_RECURSE "${nueva}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${ARBOL}" --prefix "${nueva}"
  RESULT_VARIABLE resultado OUTPUT_VARIABLE salida ERROR_VARIABLE salida)
if(NOT resultado EQUAL 0)
  file(REMOVE_RECURSE "${nueva}")
  message(FATAL_ERROR "No se pudo instalar en ${nueva}:\n${salida}")
endif()
file(REMOVE_RECURSE "${CARPETA}")
file(RENAME "${nueva}" "${CARPETA}")
