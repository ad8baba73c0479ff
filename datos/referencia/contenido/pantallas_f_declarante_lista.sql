-- Captions of the filer list window, in both languages.
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
    ('F_DECLARANTE_LISTA', 'F_DECLARANTE_LISTA', -1, 'Lista de Declarantes', 'Aitortzaileen zerrenda', 'FORM'),
    ('F_DECLARANTE_LISTA', 'lblTitulo', 0, 'Lista de Declarantes', 'Aitortzaileen zerrenda', 'LABEL'),
    ('F_DECLARANTE_LISTA', 'lblDat', 0, 'Seleccione un declarante y pulse la opción deseada',
        'Aukeratu aitortzaile bat eta sakatu nahi duzun aukera', 'LABEL'),
    ('F_DECLARANTE_LISTA', 'cmd', 0, '&Nuevo', '&Berria', 'BOTON'),
    ('F_DECLARANTE_LISTA', 'cmd', 1, '&Modificar', '&Aldatu', 'BOTON'),
    ('F_DECLARANTE_LISTA', 'cmd', 2, '&Borrar', '&Ezabatu', 'BOTON'),
    ('F_DECLARANTE_LISTA', 'cmd', 3, '&Declaraciones', 'A&itorpenak', 'BOTON'),
    ('F_DECLARANTE_LISTA', 'cmd', 4, '&Salir', 'I&rten', 'BOTON'),
    ('F_DECLARANTE_LISTA', 'cmd', 5, 'Modificar &Nif', 'I&FZ aldatu', 'BOTON'),
    ('F_DECLARANTE_LISTA', 'cmd', 6, '&Otras Opciones', 'Beste a&ukerak', 'BOTON'),
    ('F_DECLARANTE_LISTA', 'mnuDAdjuntos', 1, 'Escrito de Rectificación', 'Zuzenketa-idazkia', 'MENU'),
    ('F_DECLARANTE_LISTA', 'mnuDAdjuntos', 2, 'Contestación a Requerimiento', 'Errekerimenduari erantzuna', 'MENU'),
    ('F_DECLARANTE_LISTA', 'mnuDAdjuntos', 3, 'Recurso de Reposición', 'Berraztertzeko errekurtsoa', 'MENU');
