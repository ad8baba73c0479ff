-- The four quarters of the tax year. A code's leading number is its position in the list and its
-- last letter the periodicity (T, quarterly) that names the electronic-filing file.
INSERT INTO LISTA_PERIODOS (CODIGO, TXTCAS, TXTEUS) VALUES
    ('1T', '1er trimestre', '1. hiruhilekoa'),
    ('2T', '2º trimestre',  '2. hiruhilekoa'),
    ('3T', '3er trimestre', '3. hiruhilekoa'),
    ('4T', '4º trimestre',  '4. hiruhilekoa');
