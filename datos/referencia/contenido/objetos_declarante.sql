-- The filer. PERSONAS holds its identification and address, DECLARANTES its activity and bank
-- account (connections DATOS_PERSONA, DATOS_DECLARANTE, DATOS_BANCARIOS). Counters 101-199.
-- "CODIGO PROVINCIA" exists only as the field of the province-code error of the validation.
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF, NUM, TAG,
    CONTADOR, PARTIDA, SUBPARTIDA, TIPO_DATO, DECIMALES, TIPO_EXT, LON_EXT, TIPO_SAL, LON_SAL,
    ADMITE_NEG, CONTADOR_ALTERNATIVO, MODALIDAD) VALUES
    ('DECLARANTE', 1, 'NIF', 'NIF', 'IFZ', 'STR', 'S', '', 9, '', 101, 0, '', 'TEXTO', 0, '', 9, '', 9, 'N', 101, ''),
    ('DECLARANTE', 2, 'NOMBRE', 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena', 'STR', 'S', '', 40, '', 102, 0, '', 'TEXTO', 0, '', 40, '', 40, 'N', 102, ''),
    ('DECLARANTE', 3, 'SIGLAS', 'Siglas de la vía pública', 'Bide publikoaren laburdura', 'STR', 'S', '', 2, '', 103, 0, '', 'TEXTO', 0, '', 2, '', 2, 'N', 103, ''),
    ('DECLARANTE', 4, 'CALLE', 'Vía pública', 'Bide publikoa', 'STR', 'S', '', 40, '', 104, 0, '', 'TEXTO', 0, '', 40, '', 40, 'N', 104, ''),
    ('DECLARANTE', 5, 'PORTAL', 'Número', 'Zenbakia', 'STR', 'N', '', 5, '', 105, 0, '', 'TEXTO', 0, '', 5, '', 5, 'N', 105, ''),
    ('DECLARANTE', 6, 'LETRA', 'Letra', 'Letra', 'STR', 'N', '', 2, '', 106, 0, '', 'TEXTO', 0, '', 2, '', 2, 'N', 106, ''),
    ('DECLARANTE', 7, 'ESCALERA', 'Escalera', 'Eskailera', 'STR', 'N', '', 2, '', 107, 0, '', 'TEXTO', 0, '', 2, '', 2, 'N', 107, ''),
    ('DECLARANTE', 8, 'PISO', 'Piso', 'Solairua', 'STR', 'N', '', 2, '', 108, 0, '', 'TEXTO', 0, '', 2, '', 2, 'N', 108, ''),
    ('DECLARANTE', 9, 'MANO', 'Mano', 'Eskua', 'STR', 'N', '', 2, '', 109, 0, '', 'TEXTO', 0, '', 2, '', 2, 'N', 109, ''),
    ('DECLARANTE', 10, 'MUNICIPIO', 'Municipio', 'Udalerria', 'STR', 'S', '', 30, '', 110, 0, '', 'TEXTO', 0, '', 30, '', 30, 'N', 110, ''),
    ('DECLARANTE', 11, 'PROVINCIA', 'Provincia', 'Probintzia', 'STR', 'S', '', 25, '', 111, 0, '', 'TEXTO', 0, '', 25, '', 25, 'N', 111, ''),
    ('DECLARANTE', 12, 'PRO_COD', 'Código de provincia', 'Probintziaren kodea', 'LNG', 'N', '', 2, '', 112, 0, '', 'CODIGO', 0, '', 2, '', 2, 'N', 112, ''),
    ('DECLARANTE', 13, 'CP', 'Código postal', 'Posta-kodea', 'STR', 'S', '', 5, '', 113, 0, '', 'TEXTO', 0, '', 5, '', 5, 'N', 113, ''),
    ('DECLARANTE', 14, 'TELEFONO', 'Teléfono', 'Telefonoa', 'STR', 'N', '', 12, '', 114, 0, '', 'TEXTO', 0, '', 12, '', 12, 'N', 114, ''),
    ('DECLARANTE', 15, 'ACTIVIDAD', 'Actividad principal', 'Jarduera nagusia', 'STR', 'N', '', 40, '', 115, 0, '', 'TEXTO', 0, '', 40, '', 40, 'N', 0, ''),
    ('DECLARANTE', 16, 'EPIGRAFE', 'Epígrafe de la actividad', 'Jardueraren epigrafea', 'LNG', 'N', '', 5, '', 116, 0, '', 'ENTERO', 0, '', 5, '', 5, 'N', 116, ''),
    ('DECLARANTE', 17, 'ENTIDAD', 'Entidad', 'Entitatea', 'STR', 'N', '', 4, '', 117, 0, '', 'TEXTO', 0, '', 4, '', 4, 'N', 117, ''),
    ('DECLARANTE', 18, 'SUCURSAL', 'Sucursal', 'Sukurtsala', 'STR', 'N', '', 4, '', 118, 0, '', 'TEXTO', 0, '', 4, '', 4, 'N', 118, ''),
    ('DECLARANTE', 19, 'DC', 'Dígitos de control', 'Kontrol-digituak', 'STR', 'N', '', 2, '', 119, 0, '', 'TEXTO', 0, '', 2, '', 2, 'N', 119, ''),
    ('DECLARANTE', 20, 'CUENTA', 'Número de cuenta', 'Kontu-zenbakia', 'STR', 'N', '', 10, '', 120, 0, '', 'TEXTO', 0, '', 10, '', 10, 'N', 120, ''),
    ('DECLARANTE', 21, 'CODIGO PROVINCIA', 'Código de la provincia', 'Probintziaren kodea', 'LNG', 'N', '', 2, '', 0, 0, '', 'ENTERO', 0, '', 2, '', 2, 'N', 0, '');
