-- The network database: the locks that workstations sharing a working folder take on objects
-- (filers: OBJETO "DECLARANTE", VALOR the NIF). Locking relies on the refused second row of a pair.
CREATE TABLE BLOQUEOS (
    OBJETO  TEXT(50) COLLATE NOCASE NOT NULL,
    VALOR   TEXT(50) COLLATE NOCASE NOT NULL,
    USUARIO TEXT(50) COLLATE NOCASE NOT NULL,
    PRIMARY KEY (OBJETO, VALOR)
);
