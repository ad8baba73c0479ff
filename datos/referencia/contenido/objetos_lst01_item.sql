-- Row of the filer list (connection LISTA_DECLARANTES, view LST01). The first property identifies
-- the row to select again after a reload. The descriptions are the column headers.
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF, NUM, TAG,
    CONTADOR, PARTIDA, SUBPARTIDA, TIPO_DATO, DECIMALES, TIPO_EXT, LON_EXT, TIPO_SAL, LON_SAL,
    ADMITE_NEG, CONTADOR_ALTERNATIVO, MODALIDAD) VALUES
    ('LST01_ITEM', 1, 'NIF', 'NIF', 'IFZ', 'STR', 'N', '', 9, '', 0, 0, '', 'TEXTO', 0, '', 9, '', 9, 'N', 0, ''),
    ('LST01_ITEM', 2, 'NOMBRE', 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena', 'STR', 'N', '', 40, '', 0, 0, '', 'TEXTO', 0, '', 40, '', 40, 'N', 0, '');
