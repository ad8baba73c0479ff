-- Fields of the objects of the master. Every property of the object definitions is copied from
-- OBJETOS, so that the two tables cannot disagree, with its ORDEN times ten; the fields that exist
-- only for an error fit between them.
INSERT INTO MAESTRO_CAMPOS (OBJETO, CAMPO, DES_CAS, DES_EUS, ORDEN)
    SELECT O.OBJETO, O.CAMPO, O.DES_CAS, O.DES_EUS, O.ORDEN * 10
    FROM OBJETOS AS O JOIN MAESTRO_OBJETOS AS M ON M.OBJETO = O.OBJETO;

-- Error 14 (the named province has another code than the filer's PRO_COD), ranked after PROVINCIA.
INSERT INTO MAESTRO_CAMPOS (OBJETO, CAMPO, DES_CAS, DES_EUS, ORDEN) VALUES
    ('DECLARANTE', 'CODIGO PROVINCIA', 'Código de la provincia', 'Probintziaren kodea', 115);
