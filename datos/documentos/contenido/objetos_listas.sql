-- Rows of the saved documents lists (one per kind): eight properties, the grid's columns in
-- order; SECUENCIA, the seventh, identifies the row to select again.
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF, NUM, TAG,
    CONTADOR, PARTIDA, SUBPARTIDA, TIPO_DATO, DECIMALES, TIPO_EXT, LON_EXT, TIPO_SAL, LON_SAL,
    ADMITE_NEG, CONTADOR_ALTERNATIVO, MODALIDAD) VALUES
    ('LST_REQ', 1, 'NIF', 'NIF', 'IFZ', 'STR', 'N', '', 9, '', 0, 0, '', 'TEXTO', 0, '', 9, '', 9, 'N', 0, ''),
    ('LST_REQ', 2, 'NOMBRE', 'Apellidos y nombre', 'Abizenak eta izena', 'STR', 'N', '', 60, '', 0, 0, '', 'TEXTO', 0, '', 60, '', 60, 'N', 0, ''),
    ('LST_REQ', 3, 'ORGANO', 'Órgano', 'Organoa', 'STR', 'N', '', 60, '', 0, 0, '', 'TEXTO', 0, '', 60, '', 60, 'N', 0, ''),
    ('LST_REQ', 4, 'EJERCICIO', 'Ejercicio', 'Ekitaldia', 'LNG', 'N', '', 4, '', 0, 0, '', 'ENTERO', 0, '', 4, '', 4, 'N', 0, ''),
    ('LST_REQ', 5, 'PERIODO_CAS', 'Período', 'Aldia', 'STR', 'N', '', 30, '', 0, 0, '', 'TEXTO', 0, '', 30, '', 30, 'N', 0, ''),
    ('LST_REQ', 6, 'PERIODO_EUS', 'Período', 'Aldia', 'STR', 'N', '', 30, '', 0, 0, '', 'TEXTO', 0, '', 30, '', 30, 'N', 0, ''),
    ('LST_REQ', 7, 'SECUENCIA', 'Número', 'Zenbakia', 'LNG', 'N', '', 9, '', 0, 0, '', 'ENTERO', 0, '', 9, '', 9, 'N', 0, ''),
    ('LST_REQ', 8, 'PERIODO', 'Código del período', 'Aldiaren kodea', 'STR', 'N', '', 3, '', 0, 0, '', 'TEXTO', 0, '', 3, '', 3, 'N', 0, '');
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF, NUM, TAG,
    CONTADOR, PARTIDA, SUBPARTIDA, TIPO_DATO, DECIMALES, TIPO_EXT, LON_EXT, TIPO_SAL, LON_SAL,
    ADMITE_NEG, CONTADOR_ALTERNATIVO, MODALIDAD) VALUES
    ('LST_RECT', 1, 'NIF', 'NIF', 'IFZ', 'STR', 'N', '', 9, '', 0, 0, '', 'TEXTO', 0, '', 9, '', 9, 'N', 0, ''),
    ('LST_RECT', 2, 'NOMBRE', 'Apellidos y nombre', 'Abizenak eta izena', 'STR', 'N', '', 60, '', 0, 0, '', 'TEXTO', 0, '', 60, '', 60, 'N', 0, ''),
    ('LST_RECT', 3, 'ORGANO', 'Órgano', 'Organoa', 'STR', 'N', '', 60, '', 0, 0, '', 'TEXTO', 0, '', 60, '', 60, 'N', 0, ''),
    ('LST_RECT', 4, 'EJERCICIO', 'Ejercicio', 'Ekitaldia', 'LNG', 'N', '', 4, '', 0, 0, '', 'ENTERO', 0, '', 4, '', 4, 'N', 0, ''),
    ('LST_RECT', 5, 'PERIODO_CAS', 'Período', 'Aldia', 'STR', 'N', '', 30, '', 0, 0, '', 'TEXTO', 0, '', 30, '', 30, 'N', 0, ''),
    ('LST_RECT', 6, 'PERIODO_EUS', 'Período', 'Aldia', 'STR', 'N', '', 30, '', 0, 0, '', 'TEXTO', 0, '', 30, '', 30, 'N', 0, ''),
    ('LST_RECT', 7, 'SECUENCIA', 'Número', 'Zenbakia', 'LNG', 'N', '', 9, '', 0, 0, '', 'ENTERO', 0, '', 9, '', 9, 'N', 0, ''),
    ('LST_RECT', 8, 'PERIODO', 'Código del período', 'Aldiaren kodea', 'STR', 'N', '', 3, '', 0, 0, '', 'TEXTO', 0, '', 3, '', 3, 'N', 0, '');
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF, NUM, TAG,
    CONTADOR, PARTIDA, SUBPARTIDA, TIPO_DATO, DECIMALES, TIPO_EXT, LON_EXT, TIPO_SAL, LON_SAL,
    ADMITE_NEG, CONTADOR_ALTERNATIVO, MODALIDAD) VALUES
    ('LST_RECU', 1, 'NIF', 'NIF', 'IFZ', 'STR', 'N', '', 9, '', 0, 0, '', 'TEXTO', 0, '', 9, '', 9, 'N', 0, ''),
    ('LST_RECU', 2, 'NOMBRE', 'Apellidos y nombre', 'Abizenak eta izena', 'STR', 'N', '', 60, '', 0, 0, '', 'TEXTO', 0, '', 60, '', 60, 'N', 0, ''),
    ('LST_RECU', 3, 'ORGANO', 'Órgano', 'Organoa', 'STR', 'N', '', 60, '', 0, 0, '', 'TEXTO', 0, '', 60, '', 60, 'N', 0, ''),
    ('LST_RECU', 4, 'EJERCICIO', 'Ejercicio', 'Ekitaldia', 'LNG', 'N', '', 4, '', 0, 0, '', 'ENTERO', 0, '', 4, '', 4, 'N', 0, ''),
    ('LST_RECU', 5, 'PERIODO_CAS', 'Período', 'Aldia', 'STR', 'N', '', 30, '', 0, 0, '', 'TEXTO', 0, '', 30, '', 30, 'N', 0, ''),
    ('LST_RECU', 6, 'PERIODO_EUS', 'Período', 'Aldia', 'STR', 'N', '', 30, '', 0, 0, '', 'TEXTO', 0, '', 30, '', 30, 'N', 0, ''),
    ('LST_RECU', 7, 'SECUENCIA', 'Número', 'Zenbakia', 'LNG', 'N', '', 9, '', 0, 0, '', 'ENTERO', 0, '', 9, '', 9, 'N', 0, ''),
    ('LST_RECU', 8, 'PERIODO', 'Código del período', 'Aldiaren kodea', 'STR', 'N', '', 3, '', 0, 0, '', 'TEXTO', 0, '', 3, '', 3, 'N', 0, '');
