-- Code tables. The start-up builds one code list from each, ordered by CODIGO and keyed by "K_" and
-- the code, so codes are unique without regard to case.

-- Street-type abbreviations.
CREATE TABLE LISTA_SIGLAS (
    CODIGO  TEXT(2)  COLLATE NOCASE NOT NULL PRIMARY KEY,
    TXT_CAS TEXT(30) COLLATE NOCASE NOT NULL,
    TXT_EUS TEXT(30) COLLATE NOCASE NOT NULL
);

-- Provinces by their statistical code. The code is a number so that the list sorts 1, 2 ... 52; the
-- validation walks the keys K_1, K_2 ... without gaps.
CREATE TABLE LISTA_PROVINCIAS (
    CODIGO  INTEGER  NOT NULL PRIMARY KEY CHECK (CODIGO > 0),
    TXT_CAS TEXT(30) COLLATE NOCASE NOT NULL,
    TXT_EUS TEXT(30) COLLATE NOCASE NOT NULL
);

-- Error definitions, also read as the code list "ERRORES". ORDEN ranks errors on one field.
CREATE TABLE LISTA_ERRORES (
    CODIGO  INTEGER   NOT NULL PRIMARY KEY,
    TXT_CAS TEXT(255) COLLATE NOCASE NOT NULL,
    TXT_EUS TEXT(255) COLLATE NOCASE NOT NULL,
    TIPO    TEXT(10)  NOT NULL CHECK (TIPO IN ('GRAVE', 'AVISO', 'MENSAJE')),
    ORDEN   INTEGER   NOT NULL
);

-- Periods of the return. Its text columns have no underscore in their names. The code's leading
-- number is its position in the list (a stored period n selects line n).
CREATE TABLE LISTA_PERIODOS (
    CODIGO TEXT(2)  COLLATE NOCASE NOT NULL PRIMARY KEY,
    TXTCAS TEXT(30) COLLATE NOCASE NOT NULL,
    TXTEUS TEXT(30) COLLATE NOCASE NOT NULL
);

-- Months by two-digit code, so that the code order is the calendar order.
CREATE TABLE LISTA_MESES (
    CODIGO  TEXT(2)  COLLATE NOCASE NOT NULL PRIMARY KEY,
    TXT_CAS TEXT(20) COLLATE NOCASE NOT NULL,
    TXT_EUS TEXT(20) COLLATE NOCASE NOT NULL
);
