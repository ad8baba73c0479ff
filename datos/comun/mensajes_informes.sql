-- The texts that the shared reporting windows ask of the catalogue they are opened over (the error tree,
-- its window and their progress windows), one source for every program's message table: the scripts of
-- each database copy them into their own table. A temporary table, so the built file keeps nothing of it.
CREATE TEMP TABLE MENSAJES_INFORMES (
    CODIGO  TEXT NOT NULL PRIMARY KEY,
    DES_CAS TEXT NOT NULL,
    DES_EUS TEXT NOT NULL
);

INSERT INTO MENSAJES_INFORMES (CODIGO, DES_CAS, DES_EUS) VALUES
    ('M_LISTA_ERRORES', 'Lista de errores', 'Akatsen zerrenda'),
    ('M_SALIR', '&Salir', '&Irten'),
    ('M_CARGA_ERRORES', 'Cargando la lista de errores...', 'Akatsen zerrenda kargatzen...'),
    ('M_GENERANDO_INFORME', 'Generando el informe de errores...', 'Akatsen txostena sortzen...'),
    ('M_CANCELAR', '&Cancelar', '&Utzi'),
    ('M_ESPERE', 'Espere, por favor...', 'Itxaron, mesedez...');
