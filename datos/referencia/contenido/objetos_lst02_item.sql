-- Row of a filer's return list (connection LISTA_DECLARACIONES, view LST02). The first property,
-- CONTADOR, identifies the row to select again; the eight properties are the grid's columns, the
-- fifth and sixth the period in Castilian and in Basque, one of them hidden by language.
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF, NUM, TAG,
    CONTADOR, PARTIDA, SUBPARTIDA, TIPO_DATO, DECIMALES, TIPO_EXT, LON_EXT, TIPO_SAL, LON_SAL,
    ADMITE_NEG, CONTADOR_ALTERNATIVO, MODALIDAD) VALUES
    ('LST02_ITEM', 1, 'CONTADOR', 'Número', 'Zenbakia', 'LNG', 'N', '', 9, '', 0, 0, '', 'ENTERO', 0, '', 9, '', 9, 'N', 0, ''),
    ('LST02_ITEM', 2, 'NIF', 'NIF', 'IFZ', 'STR', 'N', '', 9, '', 0, 0, '', 'TEXTO', 0, '', 9, '', 9, 'N', 0, ''),
    ('LST02_ITEM', 3, 'PERIODO', 'Periodo', 'Aldia', 'STR', 'N', '', 2, '', 0, 0, '', 'TEXTO', 0, '', 2, '', 2, 'N', 0, ''),
    ('LST02_ITEM', 4, 'EJERCICIO', 'Ejercicio', 'Ekitaldia', 'LNG', 'N', '', 4, '', 0, 0, '', 'ENTERO', 0, '', 4, '', 4, 'N', 0, ''),
    ('LST02_ITEM', 5, 'DES_PERIODO_CAS', 'Periodo', 'Aldia', 'STR', 'N', '', 30, '', 0, 0, '', 'TEXTO', 0, '', 30, '', 30, 'N', 0, ''),
    ('LST02_ITEM', 6, 'DES_PERIODO_EUS', 'Periodo', 'Aldia', 'STR', 'N', '', 30, '', 0, 0, '', 'TEXTO', 0, '', 30, '', 30, 'N', 0, ''),
    ('LST02_ITEM', 7, 'GP10_TOTAL', 'Total deuda', 'Zorra guztira', 'CUR', 'N', '', 13, '', 0, 0, '', 'IMPORTE', 2, '', 13, '', 17, 'N', 0, ''),
    ('LST02_ITEM', 8, 'FECHA', 'Impresa o enviada', 'Inprimatua edo bidalia', 'STR', 'N', '', 10, '', 0, 0, '', 'TEXTO', 0, '', 10, '', 10, 'N', 0, '');
