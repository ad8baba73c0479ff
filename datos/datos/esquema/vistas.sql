-- Views that the lists, the filing selection and the backup report read; each is one "table" of
-- its named connection or query. The period texts repeat LISTA_PERIODOS of the reference database,
-- which a view here cannot read.

-- Filer list: connection LISTA_DECLARANTES, ordered by C020_NOMBRE.
CREATE VIEW LST01 AS
SELECT P.NIF AS C010_NIF, P.NOMBRE AS C020_NOMBRE
FROM PERSONAS AS P INNER JOIN DECLARANTES AS D ON D.NIF = P.NIF;

-- A filer's returns: connection LISTA_DECLARACIONES, filtered by NIF and ordered by CONTADOR, NIF,
-- EJERCICIO and PERIODO, which therefore keep their names.
CREATE VIEW LST02 AS
SELECT R.CONTADOR AS CONTADOR, R.NIF AS NIF, R.PERIODO AS PERIODO, R.EJERCICIO AS EJERCICIO,
       CASE UPPER(R.PERIODO) WHEN '1T' THEN '1er trimestre' WHEN '2T' THEN '2º trimestre'
                             WHEN '3T' THEN '3er trimestre' WHEN '4T' THEN '4º trimestre' END AS PERIODO_CAS,
       CASE UPPER(R.PERIODO) WHEN '1T' THEN '1. hiruhilekoa' WHEN '2T' THEN '2. hiruhilekoa'
                             WHEN '3T' THEN '3. hiruhilekoa' WHEN '4T' THEN '4. hiruhilekoa' END AS PERIODO_EUS,
       R.GP10_TOTAL AS TOTAL, R.FECHA AS FECHA
FROM [DECLARACION 582] AS R;

-- Returns offered by the filing selection window (the columns table PRESENTACION_CAMPOS of the
-- reference database names these columns); the filing callback reads the identification, the name,
-- the amounts and the bank account of each selected row. EJE_DES is the year as the year filter
-- shows it: a filter's code and text come from two columns of one row.
CREATE VIEW LST03 AS
SELECT R.NIF AS NIF, R.EJERCICIO AS EJERCICIO, CAST(R.EJERCICIO AS TEXT) AS EJE_DES, R.PERIODO AS PER_COD,
       R.CONTADOR AS CONTADOR,
       P.NOMBRE AS NOMBRE,
       CASE UPPER(R.PERIODO) WHEN '1T' THEN '1er trimestre' WHEN '2T' THEN '2º trimestre'
                             WHEN '3T' THEN '3er trimestre' WHEN '4T' THEN '4º trimestre' END AS PER_DES_CAS,
       CASE UPPER(R.PERIODO) WHEN '1T' THEN '1. hiruhilekoa' WHEN '2T' THEN '2. hiruhilekoa'
                             WHEN '3T' THEN '3. hiruhilekoa' WHEN '4T' THEN '4. hiruhilekoa' END AS PER_DES_EUS,
       R.GP10_TOTAL AS GP10_TOTAL, R.GP10_RECARGO AS GP10_RECARGO, R.GP10_DEMORA AS GP10_DEMORA,
       D.ENTIDAD AS ENTIDAD, D.SUCURSAL AS SUCURSAL, D.DC AS DC, D.CUENTA AS CUENTA,
       R.FECHA AS FECHA, R.HORA AS HORA, R.DESTINO AS DESTINO,
       T.TXT_CAS AS DESTINO_CAS, T.TXT_EUS AS DESTINO_EUS
FROM [DECLARACION 582] AS R
     INNER JOIN DECLARANTES AS D ON D.NIF = R.NIF
     INNER JOIN PERSONAS AS P ON P.NIF = R.NIF
     LEFT JOIN T_DESTINOS AS T ON T.CODIGO = R.DESTINO;

-- Content report of a backup: one row per filer. Its columns are provisional until the backup
-- report's column table is authored.
CREATE VIEW RESUMEN_DECLARANTES AS
SELECT P.NIF AS NIF, P.NOMBRE AS NOMBRE, P.MUNICIPIO AS MUNICIPIO, P.PROVINCIA AS PROVINCIA,
       (SELECT COUNT(*) FROM [DECLARACION 582] AS R WHERE R.NIF = P.NIF) AS DECLARACIONES
FROM PERSONAS AS P INNER JOIN DECLARANTES AS D ON D.NIF = P.NIF;
