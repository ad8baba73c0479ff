-- Named connections: which column of which table of the data database holds which property of
-- which memory object. CLAVE "S" marks the key columns of the generated WHERE clauses.
CREATE TABLE INTERFACES_BAS (
    CONEXION  TEXT(50) COLLATE NOCASE NOT NULL,
    TABLA     TEXT(50) COLLATE NOCASE NOT NULL,
    CAMPO     TEXT(50) COLLATE NOCASE NOT NULL,
    CLAVE     TEXT(1)  COLLATE NOCASE NOT NULL DEFAULT 'N' CHECK (CLAVE IN ('S', 'N')),
    OBJETO    TEXT(20) COLLATE NOCASE NOT NULL,
    PROPIEDAD TEXT(50) COLLATE NOCASE NOT NULL,
    TIPO_BAS  TEXT(3)  COLLATE NOCASE NOT NULL CHECK (TIPO_BAS IN ('NUM', 'TXT', 'FEC')),
    PRIMARY KEY (CONEXION, TABLA, CAMPO)
);
