-- Captions of the return list window, in both languages. The filer's name in lblDat(0) is set at run
-- time; the grid is bound through LST02_ITEM.
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
    ('F_DECLARACION_LISTA', 'F_DECLARACION_LISTA', -1, 'Lista de Declaraciones', 'Aitorpenen zerrenda', 'FORM'),
    ('F_DECLARACION_LISTA', 'lblTitulo', 0, 'Lista de Declaraciones', 'Aitorpenen zerrenda', 'LABEL'),
    ('F_DECLARACION_LISTA', 'cmd', 0, '&Nueva', '&Berria', 'BOTON'),
    ('F_DECLARACION_LISTA', 'cmd', 1, '&Modificar', '&Aldatu', 'BOTON'),
    ('F_DECLARACION_LISTA', 'cmd', 2, '&Borrar', '&Ezabatu', 'BOTON'),
    ('F_DECLARACION_LISTA', 'cmd', 3, 'Modificar &Periodo', 'A&ldia aldatu', 'BOTON'),
    ('F_DECLARACION_LISTA', 'cmd', 4, '&Salir', 'I&rten', 'BOTON');
