-- The documents' own tables. Each document kind has one table whose SECUENCIA is the document's key
-- (the hub reopens a document by it); its sections are columns of that one row. Zero amounts and
-- empty texts are stored as NULL.

-- Answers to requirements.
CREATE TABLE REQUERIMIENTO (
    SECUENCIA     INTEGER NOT NULL PRIMARY KEY CHECK (SECUENCIA > 0),
    ORGANO        TEXT(60) COLLATE NOCASE,
    NUM_REQ       TEXT(20) COLLATE NOCASE,
    CONC_IMP      TEXT(60) COLLATE NOCASE,
    EJERCICIO     INTEGER,
    PERIODO       TEXT(3)  COLLATE NOCASE,
    CON_NIF       TEXT(9)  COLLATE NOCASE,
    REP_NIF       TEXT(9)  COLLATE NOCASE,
    ALEGACION     TEXT     COLLATE NOCASE,
    DOCUMENTACION TEXT     COLLATE NOCASE
);

-- Rectification letters.
CREATE TABLE RECTIFICACION (
    SECUENCIA     INTEGER NOT NULL PRIMARY KEY CHECK (SECUENCIA > 0),
    ORGANO        TEXT(60) COLLATE NOCASE,
    CONC_IMP      TEXT(60) COLLATE NOCASE,
    EJERCICIO     INTEGER,
    PERIODO       TEXT(3)  COLLATE NOCASE,
    CON_NIF       TEXT(9)  COLLATE NOCASE,
    REP_NIF       TEXT(9)  COLLATE NOCASE,
    ALEGACION     TEXT     COLLATE NOCASE,
    DOCUMENTACION TEXT     COLLATE NOCASE
);

-- Appeals for reconsideration: the appellant's bank account, the appealed act with its seven flags,
-- the request for suspension with its four guarantee flags ("S" or "N") and amount, and the texts.
CREATE TABLE RECURSO (
    SECUENCIA     INTEGER NOT NULL PRIMARY KEY CHECK (SECUENCIA > 0),
    REC_NIF       TEXT(9)  COLLATE NOCASE,
    REP_NIF       TEXT(9)  COLLATE NOCASE,
    CODENT        TEXT(4)  COLLATE NOCASE,
    CODSUC        TEXT(4)  COLLATE NOCASE,
    DIGCON        TEXT(2)  COLLATE NOCASE,
    NUMCTA        TEXT(10) COLLATE NOCASE,
    LIQ_ING_DEV   TEXT(1)  COLLATE NOCASE,
    PROV_APRE     TEXT(1)  COLLATE NOCASE,
    EMBARGOS      TEXT(1)  COLLATE NOCASE,
    VALORACION    TEXT(1)  COLLATE NOCASE,
    COMPENSA      TEXT(1)  COLLATE NOCASE,
    SANCION       TEXT(1)  COLLATE NOCASE,
    OTROS         TEXT(1)  COLLATE NOCASE,
    ORGANO        TEXT(60) COLLATE NOCASE,
    NUM_LIQ       TEXT(20) COLLATE NOCASE,
    CONC_IMP      TEXT(60) COLLATE NOCASE,
    EJERCICIO     INTEGER,
    PERIODO       TEXT(3)  COLLATE NOCASE,
    IMPORTE       CURRENCY,
    DEPOSITO      TEXT(1)  COLLATE NOCASE,
    AVAL          TEXT(1)  COLLATE NOCASE,
    FIANZA        TEXT(1)  COLLATE NOCASE,
    SEGURO        TEXT(1)  COLLATE NOCASE,
    IMP_GARAN     CURRENCY,
    ALEGACION     TEXT     COLLATE NOCASE,
    DOCUMENTACION TEXT     COLLATE NOCASE
);

-- The persons of every document (filers, appellants, representatives), keyed by NIF.
CREATE TABLE PERSONAS (
    NIF       TEXT(9)  COLLATE NOCASE NOT NULL PRIMARY KEY,
    NOMBRE    TEXT(60) COLLATE NOCASE,
    VIA       TEXT(60) COLLATE NOCASE,
    NUMERO    TEXT(5)  COLLATE NOCASE,
    PISO      TEXT(3)  COLLATE NOCASE,
    ESCALERA  TEXT(3)  COLLATE NOCASE,
    PUERTA    TEXT(3)  COLLATE NOCASE,
    CPO       INTEGER,
    MUNICIPIO TEXT(40) COLLATE NOCASE,
    PROVINCIA TEXT(30) COLLATE NOCASE,
    TELEFONO  TEXT(15) COLLATE NOCASE,
    EMAIL     TEXT(60) COLLATE NOCASE
);

-- The years of each model and the kinds of period each year has: "A" the year, "T" quarters, "M"
-- months.
CREATE TABLE MOD_EJ_PER (
    MODELO    TEXT(3) COLLATE NOCASE NOT NULL,
    EJERCICIO INTEGER NOT NULL,
    TIPO_PER  TEXT(1) COLLATE NOCASE NOT NULL CHECK (TIPO_PER IN ('A', 'T', 'M')),
    PRIMARY KEY (MODELO, EJERCICIO, TIPO_PER)
);

-- The periods a document can name. ORDEN is the stored period code and the sort key; VALOR tells the
-- kind: "0" the year, a number above 0 a quarter, a text that is no number a month.
CREATE TABLE LISTA_PERIODOS (
    ORDEN  INTEGER  NOT NULL PRIMARY KEY,
    TXTCAS TEXT(30) COLLATE NOCASE NOT NULL,
    TXTEUS TEXT(30) COLLATE NOCASE NOT NULL,
    VALOR  TEXT(3)  COLLATE NOCASE NOT NULL
);
