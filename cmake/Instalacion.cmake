# The installation folder: what `cmake --install` lays out, the files kept on a second install, and
# the fresh copy of it that the build makes for the tests.
#
# Two kinds of installed files:
# - files the programs only read (reference database, layouts, pictures, programs, templates): plain
#   install() (or zrm_fichero_datos / zrm_base_datos); installing again replaces them;
# - files the programs write (data, network and documents databases, INI files): zrm_instalar_si_falta,
#   or SI_FALTA of zrm_fichero_datos / zrm_base_datos; installing again keeps the user's copy and
#   installs the file only where it is missing.
#
# Every target whose files or program are installed is named to zrm_objetivo_instalado, so that the
# tests' copy of the installation is laid out only after it is built (the data helpers do it themselves;
# an executable does it after its install(TARGETS)).

# zrm_objetivo_instalado(<target>...): the targets that install() needs built.
function(zrm_objetivo_instalado)
  set_property(GLOBAL APPEND PROPERTY ZRM_OBJETIVOS_INSTALADOS ${ARGN})
endfunction()

# zrm_instalar_si_falta(<file> DESTINO <folder> [NOMBRE <name>] [PRIVADO]): installs <file> (an absolute
# path, or one relative to the current source folder) into <folder> of the installation, under <name> (by
# default its own), only when that folder holds no file of that name. The name is compared without
# regard to case, as the programs find files: a QH582_2005.INI that a program wrote keeps a shipped
# QH582_2005.ini out. PRIVADO: readable and writable by the owner alone (mode 0600), for a file that
# holds a secret.
function(zrm_instalar_si_falta fichero)
  cmake_parse_arguments(ARG "PRIVADO" "DESTINO;NOMBRE" "" ${ARGN})
  if(NOT ARG_DESTINO)
    message(FATAL_ERROR "zrm_instalar_si_falta(${fichero}): falta DESTINO")
  endif()
  get_filename_component(origen "${fichero}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  if(NOT ARG_NOMBRE)
    get_filename_component(ARG_NOMBRE "${origen}" NAME)
  endif()
  set(permisos)
  if(ARG_PRIVADO)
    set(permisos "OWNER_READ OWNER_WRITE")
  endif()
  install(CODE "zrm_instalar_si_falta_ahora(\"${origen}\" \"${ARG_DESTINO}\" \"${ARG_NOMBRE}\" \"${permisos}\")")
endfunction()

# The install-time half, defined once at the head of the install script.
install(CODE [==[
function(zrm_instalar_si_falta_ahora origen carpeta nombre permisos)
  set(destino "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${carpeta}")
  string(TOLOWER "${nombre}" buscado)
  file(GLOB presentes LIST_DIRECTORIES true RELATIVE "${destino}" "${destino}/*")
  foreach(presente IN LISTS presentes)
    string(TOLOWER "${presente}" presente_min)
    if(presente_min STREQUAL buscado)
      message(STATUS "Se conserva: ${destino}/${presente}")
      return()
    endif()
  endforeach()
  if(permisos)
    separate_arguments(permisos)
    file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${carpeta}" TYPE FILE RENAME "${nombre}" FILES "${origen}"
         PERMISSIONS ${permisos})
  else()
    file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${carpeta}" TYPE FILE RENAME "${nombre}" FILES "${origen}")
  endif()
endfunction()
]==])

# Called once at the end of the root CMakeLists.txt: with the tests on, every build lays out a fresh
# installation folder at ZRM_CARPETA_INSTALACION_PRUEBAS, after every target named to
# zrm_objetivo_instalado. Fresh, not installed over the last one: the files kept on a second install
# would otherwise be those of an older build (a database of an older schema). Tests copy it to a
# temporary folder before they use it.
function(zrm_crear_instalacion_pruebas)
  get_property(objetivos GLOBAL PROPERTY ZRM_OBJETIVOS_INSTALADOS)
  add_custom_target(instalacion_pruebas ALL
    COMMAND ${CMAKE_COMMAND} -DARBOL=${CMAKE_BINARY_DIR} -DCARPETA=${ZRM_CARPETA_INSTALACION_PRUEBAS}
            -P ${PROJECT_SOURCE_DIR}/cmake/InstalarCarpetaPruebas.cmake
    COMMENT "Instalando la carpeta de pruebas ${ZRM_CARPETA_INSTALACION_PRUEBAS}"
    VERBATIM)
  if(objetivos)
    add_dependencies(instalacion_pruebas ${objetivos})
  endif()
endfunction()
