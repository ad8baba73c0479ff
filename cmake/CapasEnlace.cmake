# The libraries below the screens work without a window system: none of them may reach Qt Widgets, the
# printer support or plataforma_gui, directly or through another library. Their link graph is written
# down when the build is configured, and the test capas_enlace walks it, so that a link added anywhere
# that breaks the rule fails the suite.

set(ZRM_CAPAS_SIN_VENTANAS
  plataforma plataforma_impresion generales utilidades_comun conversiones almacen gestor_objetos
  gestor_datos gestor_mensajes gestor_sql gestor_errores gestor_validacion gestor_ficheros gestor_importaciones
  gestor_ayuda servicios gestor_xml gestor_impresion)
set(ZRM_ENLACES_PROHIBIDOS Qt6::Widgets Qt6::PrintSupport plataforma_gui)

# The targets a target links, PRIVATE and PUBLIC alike. A generator expression counts with every target
# it names, so that a conditional link is checked as if its condition held.
function(zrm_enlaces_directos p_objetivo p_resultado)
  set(lstEnlaces)
  foreach(strPropiedad LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(lstValores ${p_objetivo} ${strPropiedad})
    if(NOT lstValores)
      continue()
    endif()
    foreach(strValor IN LISTS lstValores)
      string(REGEX MATCHALL "[A-Za-z0-9_.+-]+(::[A-Za-z0-9_.+-]+)*" lstNombres "${strValor}")
      foreach(strNombre IN LISTS lstNombres)
        if(TARGET ${strNombre})
          get_target_property(strReal ${strNombre} ALIASED_TARGET)
          if(strReal)
            set(strNombre ${strReal})
          endif()
          list(APPEND lstEnlaces ${strNombre})
        endif()
      endforeach()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES lstEnlaces)
  set(${p_resultado} "${lstEnlaces}" PARENT_SCOPE)
endfunction()

# Writes the graph reached from the guarded libraries: each target's direct links.
function(zrm_escribir_grafo p_strFichero)
  set(strTexto "set(ZRM_CAPAS_SIN_VENTANAS \"${ZRM_CAPAS_SIN_VENTANAS}\")\n")
  string(APPEND strTexto "set(ZRM_ENLACES_PROHIBIDOS \"${ZRM_ENLACES_PROHIBIDOS}\")\n")
  set(lstPendientes ${ZRM_CAPAS_SIN_VENTANAS})
  set(lstVistos)
  while(lstPendientes)
    list(POP_FRONT lstPendientes strObjetivo)
    if(strObjetivo IN_LIST lstVistos)
      continue()
    endif()
    list(APPEND lstVistos ${strObjetivo})
    if(NOT TARGET ${strObjetivo})
      message(FATAL_ERROR "CapasEnlace: no existe el objetivo ${strObjetivo}")
    endif()
    zrm_enlaces_directos(${strObjetivo} lstEnlaces)
    string(MAKE_C_IDENTIFIER "${strObjetivo}" strId)
    string(APPEND strTexto "set(ZRM_ENLACES_${strId} \"${lstEnlaces}\")\n")
    list(APPEND lstPendientes ${lstEnlaces})
  endwhile()
  file(WRITE ${p_strFichero} "${strTexto}")
endfunction()

set(ZRM_GRAFO_ENLACE ${CMAKE_BINARY_DIR}/capas_enlace.cmake)
zrm_escribir_grafo(${ZRM_GRAFO_ENLACE})
add_test(NAME capas_enlace
  COMMAND ${CMAKE_COMMAND} -DGRAFO=${ZRM_GRAFO_ENLACE} -P ${CMAKE_CURRENT_LIST_DIR}/ComprobarCapas.cmake)
# The check itself, on a graph where one library reaches Qt Widgets through plataforma_gui and another
# does not: it must name the first, with its path, and only it.
add_test(NAME capas_enlace_detecta
  COMMAND ${CMAKE_COMMAND} -DGRAFO=${CMAKE_CURRENT_LIST_DIR}/tests/grafo_con_ventanas.cmake
          -P ${CMAKE_CURRENT_LIST_DIR}/ComprobarCapas.cmake)
set_tests_properties(capas_enlace_detecta PROPERTIES
  PASS_REGULAR_EXPRESSION "gestor_ficheros: gestor_ficheros -> plataforma_gui"
  FAIL_REGULAR_EXPRESSION "generales:")
