-- Filing-file data of one return, computed by the print module: the sender block of the file, the
-- cover sheet and the listing of the filed returns. Counters 401-499.
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF, NUM, TAG,
    CONTADOR, PARTIDA, SUBPARTIDA, TIPO_DATO, DECIMALES, TIPO_EXT, LON_EXT, TIPO_SAL, LON_SAL,
    ADMITE_NEG, CONTADOR_ALTERNATIVO, MODALIDAD) VALUES
    ('XMLIMP', 1, 'XML_MODELO', 'Modelo', 'Eredua', 'STR', 'N', '', 3, '', 401, 0, '', 'TEXTO', 0, '', 3, '', 3, 'N', 0, ''),
    ('XMLIMP', 2, 'XML_EJERCICIO', 'Ejercicio', 'Ekitaldia', 'LNG', 'N', '', 4, '', 402, 0, '', 'ENTERO', 0, '', 4, '', 4, 'N', 0, ''),
    ('XMLIMP', 3, 'XML_PERIODO', 'Periodo', 'Aldia', 'STR', 'N', '', 30, '', 403, 0, '', 'TEXTO', 0, '', 30, '', 30, 'N', 0, ''),
    ('XMLIMP', 4, 'XML_COD_PERIODO', 'Código del periodo', 'Aldiaren kodea', 'STR', 'N', '', 1, '', 404, 0, '', 'TEXTO', 0, '', 1, '', 1, 'N', 0, ''),
    ('XMLIMP', 5, 'XML_ORIGEN', 'Origen', 'Jatorria', 'STR', 'N', '', 8, '', 405, 0, '', 'TEXTO', 0, '', 8, '', 8, 'N', 0, ''),
    ('XMLIMP', 6, 'XML_NIF', 'NIF', 'IFZ', 'STR', 'N', '', 9, '', 406, 0, '', 'TEXTO', 0, '', 9, '', 9, 'N', 0, ''),
    ('XMLIMP', 7, 'XML_NOMBRE', 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena', 'STR', 'N', '', 40, '', 407, 0, '', 'TEXTO', 0, '', 40, '', 40, 'N', 0, ''),
    ('XMLIMP', 8, 'XML_FORMA_PAGO', 'Forma de pago', 'Ordainketa modua', 'STR', 'N', '', 35, '', 408, 0, '', 'TEXTO', 0, '', 35, '', 35, 'N', 0, ''),
    ('XMLIMP', 9, 'XML_RESULTADO', 'Resultado', 'Emaitza', 'STR', 'N', '', 17, '', 409, 0, '', 'TEXTO', 0, '', 17, '', 17, 'N', 0, ''),
    ('XMLIMP', 10, 'XML_TIPO_RESULTADO', 'Tipo de resultado', 'Emaitza mota', 'STR', 'N', '', 1, '', 410, 0, '', 'TEXTO', 0, '', 1, '', 1, 'N', 0, ''),
    ('XMLIMP', 11, 'XML_NUMERACION', 'Número de orden', 'Hurrenkera-zenbakia', 'LNG', 'N', '', 3, '', 411, 0, '', 'ENTERO', 0, '', 3, '', 3, 'N', 0, ''),
    ('XMLIMP', 12, 'XML_FIC_NOM', 'Fichero', 'Fitxategia', 'STR', 'N', '', 255, '', 412, 0, '', 'TEXTO', 0, '', 255, '', 255, 'N', 0, ''),
    ('XMLIMP', 13, 'XML_NOM_FIC_AJUSTADO', 'Fichero (nombre abreviado)', 'Fitxategia (izen laburtua)', 'STR', 'N', '', 60, '', 413, 0, '', 'TEXTO', 0, '', 60, '', 60, 'N', 0, ''),
    ('XMLIMP', 14, 'XML_FIC_FECHA', 'Fecha del fichero', 'Fitxategiaren data', 'STR', 'N', '', 10, '', 414, 0, '', 'TEXTO', 0, '', 10, '', 10, 'N', 0, ''),
    ('XMLIMP', 15, 'XML_FIC_TAM', 'Tamaño del fichero', 'Fitxategiaren tamaina', 'STR', 'N', '', 11, '', 415, 0, '', 'TEXTO', 0, '', 11, '', 11, 'N', 0, ''),
    ('XMLIMP', 16, 'XML_NUM_DEC', 'Número de declaraciones', 'Aitorpen kopurua', 'LNG', 'N', '', 3, '', 416, 0, '', 'ENTERO', 0, '', 3, '', 3, 'N', 0, ''),
    ('XMLIMP', 17, 'VERSION', 'Versión del programa', 'Programaren bertsioa', 'STR', 'N', '', 20, '', 417, 0, '', 'TEXTO', 0, '', 20, '', 20, 'N', 0, '');
