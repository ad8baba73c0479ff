-- The data database: exactly the tables the system names, no helper tables (a restore between
-- versions carries rows only into a database with this same set of tables). The connections of the
-- reference database bind these columns; zero amounts and empty texts are stored as NULL.

-- A person's identification and address, keyed by NIF.
CREATE TABLE PERSONAS (
    NIF       TEXT(9)  COLLATE NOCASE NOT NULL PRIMARY KEY,
    NOMBRE    TEXT(40) COLLATE NOCASE,
    SIGLAS    TEXT(2)  COLLATE NOCASE,
    CALLE     TEXT(40) COLLATE NOCASE,
    PORTAL    TEXT(5)  COLLATE NOCASE,
    LETRA     TEXT(2)  COLLATE NOCASE,
    ESCALERA  TEXT(2)  COLLATE NOCASE,
    PISO      TEXT(2)  COLLATE NOCASE,
    MANO      TEXT(2)  COLLATE NOCASE,
    MUNICIPIO TEXT(30) COLLATE NOCASE,
    PROVINCIA TEXT(25) COLLATE NOCASE,
    PRO_COD   INTEGER,
    CP        TEXT(5)  COLLATE NOCASE,
    TELEFONO  TEXT(12) COLLATE NOCASE
);

-- The filer data of a person. A change of the person's NIF reaches the filer, and deleting the
-- person deletes the filer, which the filer object does first.
CREATE TABLE DECLARANTES (
    NIF       TEXT(9)  COLLATE NOCASE NOT NULL PRIMARY KEY
        REFERENCES PERSONAS (NIF) ON UPDATE CASCADE ON DELETE CASCADE,
    ACTIVIDAD TEXT(40) COLLATE NOCASE,
    EPIGRAFE  INTEGER,
    ENTIDAD   TEXT(4)  COLLATE NOCASE,
    SUCURSAL  TEXT(4)  COLLATE NOCASE,
    DC        TEXT(2)  COLLATE NOCASE,
    CUENTA    TEXT(10) COLLATE NOCASE
);

-- The returns. CONTADOR is unique in the whole table: two workstations that take the same next
-- number are told apart by the refused insert. FECHA (DD/MM/YYYY), HORA (HH:MM:SS) and DESTINO ("P"
-- print, "I" Internet) record the last run without serious errors. The filer's NIF changes and
-- deletions reach its returns.
CREATE TABLE [DECLARACION 582] (
    NIF                   TEXT(9) COLLATE NOCASE NOT NULL
        REFERENCES DECLARANTES (NIF) ON UPDATE CASCADE ON DELETE CASCADE,
    EJERCICIO             INTEGER NOT NULL,
    PERIODO               TEXT(2) COLLATE NOCASE NOT NULL,
    CONTADOR              INTEGER NOT NULL UNIQUE,
    COMPLEMENTARIA        TEXT(1) COLLATE NOCASE,
    GP1_RENDIMIENTO       CURRENCY,
    GP1_PORCENTAJE        CURRENCY,
    GP1_IMPORTE_PF        CURRENCY,
    GP1_RETENCION         CURRENCY,
    GP1_CUOTA             CURRENCY,
    GP5_RENDIMIENTO       CURRENCY,
    GP5_PORCENTAJE        CURRENCY,
    GP5_IMPORTE_PF        CURRENCY,
    GP5_RETENCION         CURRENCY,
    GP5_CUOTA             CURRENCY,
    GP2_RENDIMIENTO       CURRENCY,
    GP2_PORCENTAJE        CURRENCY,
    GP2_IMPORTE_PF        CURRENCY,
    GP2_RETENCION         CURRENCY,
    GP2_CUOTA             CURRENCY,
    GP4_RENDIMIENTO       CURRENCY,
    GP4_PORCENTAJE        CURRENCY,
    GP4_IMPORTE_PF        CURRENCY,
    GP7_RENDIMIENTO       CURRENCY,
    GP7_PORCENTAJE        CURRENCY,
    GP7_IMPORTE_PF        CURRENCY,
    GP7_RETENCION         CURRENCY,
    GP7_CUOTA             CURRENCY,
    GP8_RENDIMIENTO       CURRENCY,
    GP8_PORCENTAJE        CURRENCY,
    GP8_IMPORTE_PF        CURRENCY,
    GP9_IMPORTE_PF        CURRENCY,
    GP9_DEDUCCION         CURRENCY,
    GP9_DIFERENCIA        CURRENCY,
    GP10_RECARGO          CURRENCY,
    GP10_DEMORA           CURRENCY,
    GP10_TOTAL            CURRENCY,
    GP1_ANIO              INTEGER,
    GP3_ANIO              INTEGER,
    FECHA                 TEXT(10) COLLATE NOCASE,
    HORA                  TEXT(8)  COLLATE NOCASE,
    DESTINO               TEXT(1)  COLLATE NOCASE,
    PRIMARY KEY (NIF, EJERCICIO, PERIODO, CONTADOR)
);

-- Identifiers (filers' NIFs) marked by an import; no key and no index.
CREATE TABLE MARCAS_IMPORTACION (
    IDENTIFICADOR TEXT(50) COLLATE NOCASE
);

-- The design version of this database; a restore converts a backup whose version differs.
CREATE TABLE T_VERSION (
    NUMERO INTEGER NOT NULL PRIMARY KEY
);

-- Destinations of a run, as recorded in [DECLARACION 582].DESTINO.
CREATE TABLE T_DESTINOS (
    CODIGO  TEXT(1)  COLLATE NOCASE NOT NULL PRIMARY KEY,
    TXT_CAS TEXT(30) COLLATE NOCASE NOT NULL,
    TXT_EUS TEXT(30) COLLATE NOCASE NOT NULL
);
