-- Object definitions: one row per property of a memory object. The object model reads the 22
-- columns in this order; every value reaches it as text, so the whole-number columns it converts
-- (NUM, CONTADOR, LON_EXT, LON_SAL, CONTADOR_ALTERNATIVO) are never empty.
CREATE TABLE OBJETOS (
    OBJETO               TEXT(20)  COLLATE NOCASE NOT NULL,
    ORDEN                INTEGER   NOT NULL,
    CAMPO                TEXT(50)  COLLATE NOCASE NOT NULL,
    DES_CAS              TEXT(255) COLLATE NOCASE NOT NULL DEFAULT '',
    DES_EUS              TEXT(255) COLLATE NOCASE NOT NULL DEFAULT '',
    TIPO                 TEXT(3)   COLLATE NOCASE NOT NULL CHECK (TIPO IN ('LNG', 'CUR', 'BOO', 'STR')),
    OBLIGATORIO          TEXT(1)   COLLATE NOCASE NOT NULL DEFAULT 'N' CHECK (OBLIGATORIO IN ('S', 'N')),
    VAL_DEF              TEXT(255) COLLATE NOCASE NOT NULL DEFAULT '',
    NUM                  INTEGER   NOT NULL DEFAULT 0,
    TAG                  TEXT(50)  COLLATE NOCASE NOT NULL DEFAULT '',
    CONTADOR             INTEGER   NOT NULL DEFAULT 0,
    PARTIDA              INTEGER   NOT NULL DEFAULT 0,
    SUBPARTIDA           TEXT(1)   COLLATE NOCASE NOT NULL DEFAULT '',
    TIPO_DATO            TEXT(20)  COLLATE NOCASE NOT NULL CHECK (TIPO_DATO IN
        ('IMPORTE', 'ENTERO_EDIT', 'FECHA', 'REAL', 'PORCENTAJE', 'TEXTO', 'EPIGRAFE', 'MARCA', 'LOGICO',
         'CODIGO', 'ENTERO')),
    DECIMALES            INTEGER   NOT NULL DEFAULT 0 CHECK (DECIMALES BETWEEN 0 AND 4),
    TIPO_EXT             TEXT(10)  COLLATE NOCASE NOT NULL DEFAULT '',
    LON_EXT              INTEGER   NOT NULL DEFAULT 0,
    TIPO_SAL             TEXT(10)  COLLATE NOCASE NOT NULL DEFAULT '',
    LON_SAL              INTEGER   NOT NULL DEFAULT 0,
    ADMITE_NEG           TEXT(1)   COLLATE NOCASE NOT NULL DEFAULT 'N' CHECK (ADMITE_NEG IN ('S', 'N')),
    CONTADOR_ALTERNATIVO INTEGER   NOT NULL DEFAULT 0,
    MODALIDAD            TEXT(10)  COLLATE NOCASE NOT NULL DEFAULT '',
    PRIMARY KEY (OBJETO, CAMPO),
    UNIQUE (OBJETO, ORDEN)
);

-- The object model refuses two properties with one box number; the build refuses them first.
CREATE UNIQUE INDEX OBJETOS_PARTIDA ON OBJETOS (PARTIDA) WHERE PARTIDA <> 0;

-- Print, export and barcode masks join the filer, the return and the two print-time objects under
-- "K_" and the counter, so a counter may stand only once in the whole table (0 is no counter).
CREATE UNIQUE INDEX OBJETOS_CONTADOR ON OBJETOS (CONTADOR) WHERE CONTADOR <> 0;
CREATE UNIQUE INDEX OBJETOS_CONTADOR_ALTERNATIVO ON OBJETOS (CONTADOR_ALTERNATIVO)
    WHERE CONTADOR_ALTERNATIVO <> 0;

-- Objects that errors can concern, in the order in which the first error is sought.
CREATE TABLE MAESTRO_OBJETOS (
    OBJETO  TEXT(20)  COLLATE NOCASE NOT NULL PRIMARY KEY,
    DES_CAS TEXT(255) COLLATE NOCASE NOT NULL,
    DES_EUS TEXT(255) COLLATE NOCASE NOT NULL,
    ORDEN   INTEGER   NOT NULL UNIQUE
);

-- The fields that errors can name, per object of the master: the error manager checks every error
-- record's field against this table and ranks fields by ORDEN when it seeks the first error. It holds
-- the object's properties and the fields that exist only as the subject of an error, which are no
-- property, so that no memory object carries them.
CREATE TABLE MAESTRO_CAMPOS (
    OBJETO  TEXT(20)  COLLATE NOCASE NOT NULL REFERENCES MAESTRO_OBJETOS (OBJETO),
    CAMPO   TEXT(50)  COLLATE NOCASE NOT NULL,
    DES_CAS TEXT(255) COLLATE NOCASE NOT NULL,
    DES_EUS TEXT(255) COLLATE NOCASE NOT NULL,
    ORDEN   INTEGER   NOT NULL,
    PRIMARY KEY (OBJETO, CAMPO)
);
