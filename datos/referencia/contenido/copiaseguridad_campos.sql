-- Columns of the backup report's list, one row per column of the data database's view
-- RESUMEN_DECLARANTES, in the view's column order (ORDEN). LONGITUD is the column's width in twips;
-- a TIPO that begins with IM is an amount (two decimals, sorted as a number); ALINEACION D right,
-- C centred, any other value left.
CREATE TABLE COPIASEGURIDAD_CAMPOS (
    CAMPO      TEXT(30) COLLATE NOCASE NOT NULL PRIMARY KEY,
    ORDEN      INTEGER  NOT NULL UNIQUE,
    TIPO       TEXT(10) COLLATE NOCASE,
    LONGITUD   INTEGER,
    ALINEACION TEXT(1)  COLLATE NOCASE,
    DES_CAS    TEXT(80) COLLATE NOCASE,
    DES_EUS    TEXT(80) COLLATE NOCASE,
    TIT_CAS    TEXT(40) COLLATE NOCASE,
    TIT_EUS    TEXT(40) COLLATE NOCASE,
    VISIBLE    TEXT(1)  COLLATE NOCASE
);

INSERT INTO COPIASEGURIDAD_CAMPOS (CAMPO, ORDEN, TIPO, LONGITUD, ALINEACION, DES_CAS, DES_EUS, TIT_CAS, TIT_EUS, VISIBLE) VALUES
    ('NIF',       1, 'STR',     1200, 'I', 'NIF del declarante',               'Aitortzailearen IFZ',                  'NIF',              'IFZ',                 'S'),
    ('NOMBRE',    2, 'STR',     2700, 'I', 'Apellidos y nombre del declarante', 'Aitortzailearen abizenak eta izena',  'Nombre',           'Izena',               'S'),
    ('MUNICIPIO', 3, 'STR',     1600, 'I', 'Municipio del domicilio',          'Helbideko udalerria',                  'Municipio',        'Udalerria',           'S'),
    ('TOTAL',     4, 'IMPORTE', 1300, 'D', 'Total a ingresar de sus declaraciones', 'Aitorpenetan ordaindu beharrekoa guztira', 'Total a ingresar', 'Ordaintzeko guztira', 'S');
