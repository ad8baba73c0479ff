# A link graph as CapasEnlace.cmake writes it, where gestor_ficheros reaches Qt Widgets through
# plataforma_gui and generales stays clean.
set(ZRM_CAPAS_SIN_VENTANAS "generales;gestor_ficheros")
set(ZRM_ENLACES_PROHIBIDOS "Qt6::Widgets;Qt6::PrintSupport;plataforma_gui")
set(ZRM_ENLACES_generales "plataforma;Qt6::Core")
set(ZRM_ENLACES_plataforma "Qt6::Core")
set(ZRM_ENLACES_Qt6__Core "")
set(ZRM_ENLACES_gestor_ficheros "plataforma;generales;plataforma_impresion;plataforma_gui")
set(ZRM_ENLACES_plataforma_impresion "plataforma;Qt6::Gui")
set(ZRM_ENLACES_Qt6__Gui "Qt6::Core")
set(ZRM_ENLACES_plataforma_gui "plataforma_impresion;Qt6::Widgets")
