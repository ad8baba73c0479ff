-- The saved documents list F_LISTA: its captions (the sort button's is replaced by PAN 3 or 4), and
-- the screens of its three row objects, one binding per grid column in the properties' order. No
-- window carries the row controls.
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
    ('F_LISTA', 'F_LISTA', -1, 'Documentos guardados', 'Gordetako agiriak', 'FORM'),
    ('F_LISTA', 'cmd', 0, 'Imprimir lista', 'Zerrenda inprimatu', 'BOTON'),
    ('F_LISTA', 'cmd', 1, 'Ordenar', 'Ordenatu', 'BOTON'),
    ('F_LISTA', 'cmd', 2, 'Abrir', 'Ireki', 'BOTON'),
    ('F_LISTA', 'cmd', 3, 'Salir', 'Irten', 'BOTON');

INSERT INTO INTERFACES_PAN (PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE, TIPOCONTROL, FORMATO, ALINEACION) VALUES
    ('LST_REQ',  'LST_REQ',  'NIF',         'col', 1, 'LABEL', 'TEXTO',  ''),
    ('LST_REQ',  'LST_REQ',  'NOMBRE',      'col', 2, 'LABEL', 'TEXTO',  ''),
    ('LST_REQ',  'LST_REQ',  'ORGANO',      'col', 3, 'LABEL', 'TEXTO',  ''),
    ('LST_REQ',  'LST_REQ',  'EJERCICIO',   'col', 4, 'LABEL', 'ANIO',   ''),
    ('LST_REQ',  'LST_REQ',  'PERIODO_CAS', 'col', 5, 'LABEL', 'TEXTO',  ''),
    ('LST_REQ',  'LST_REQ',  'PERIODO_EUS', 'col', 6, 'LABEL', 'TEXTO',  ''),
    ('LST_REQ',  'LST_REQ',  'SECUENCIA',   'col', 7, 'LABEL', 'NUMERO', 'DER'),
    ('LST_REQ',  'LST_REQ',  'PERIODO',     'col', 8, 'LABEL', 'TEXTO',  ''),
    ('LST_RECT', 'LST_RECT', 'NIF',         'col', 1, 'LABEL', 'TEXTO',  ''),
    ('LST_RECT', 'LST_RECT', 'NOMBRE',      'col', 2, 'LABEL', 'TEXTO',  ''),
    ('LST_RECT', 'LST_RECT', 'ORGANO',      'col', 3, 'LABEL', 'TEXTO',  ''),
    ('LST_RECT', 'LST_RECT', 'EJERCICIO',   'col', 4, 'LABEL', 'ANIO',   ''),
    ('LST_RECT', 'LST_RECT', 'PERIODO_CAS', 'col', 5, 'LABEL', 'TEXTO',  ''),
    ('LST_RECT', 'LST_RECT', 'PERIODO_EUS', 'col', 6, 'LABEL', 'TEXTO',  ''),
    ('LST_RECT', 'LST_RECT', 'SECUENCIA',   'col', 7, 'LABEL', 'NUMERO', 'DER'),
    ('LST_RECT', 'LST_RECT', 'PERIODO',     'col', 8, 'LABEL', 'TEXTO',  ''),
    ('LST_RECU', 'LST_RECU', 'NIF',         'col', 1, 'LABEL', 'TEXTO',  ''),
    ('LST_RECU', 'LST_RECU', 'NOMBRE',      'col', 2, 'LABEL', 'TEXTO',  ''),
    ('LST_RECU', 'LST_RECU', 'ORGANO',      'col', 3, 'LABEL', 'TEXTO',  ''),
    ('LST_RECU', 'LST_RECU', 'EJERCICIO',   'col', 4, 'LABEL', 'ANIO',   ''),
    ('LST_RECU', 'LST_RECU', 'PERIODO_CAS', 'col', 5, 'LABEL', 'TEXTO',  ''),
    ('LST_RECU', 'LST_RECU', 'PERIODO_EUS', 'col', 6, 'LABEL', 'TEXTO',  ''),
    ('LST_RECU', 'LST_RECU', 'SECUENCIA',   'col', 7, 'LABEL', 'NUMERO', 'DER'),
    ('LST_RECU', 'LST_RECU', 'PERIODO',     'col', 8, 'LABEL', 'TEXTO',  '');
