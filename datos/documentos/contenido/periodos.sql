-- Model 582 is filed by quarters; its years are 2004 to 2007. The year (ORDEN 0, VALOR "0") and the
-- months (VALOR the month's letters, no number) are there for the models that use them.
INSERT INTO MOD_EJ_PER (MODELO, EJERCICIO, TIPO_PER) VALUES
    ('582', 2004, 'T'),
    ('582', 2005, 'T'),
    ('582', 2006, 'T'),
    ('582', 2007, 'T');

INSERT INTO LISTA_PERIODOS (ORDEN, TXTCAS, TXTEUS, VALOR) VALUES
    (0,  'Anual',         'Urtekoa',        '0'),
    (1,  '1er trimestre', '1. hiruhilekoa', '1'),
    (2,  '2º trimestre',  '2. hiruhilekoa', '2'),
    (3,  '3er trimestre', '3. hiruhilekoa', '3'),
    (4,  '4º trimestre',  '4. hiruhilekoa', '4'),
    (11, 'Enero',         'Urtarrila',      'ENE'),
    (12, 'Febrero',       'Otsaila',        'FEB'),
    (13, 'Marzo',         'Martxoa',        'MAR'),
    (14, 'Abril',         'Apirila',        'ABR'),
    (15, 'Mayo',          'Maiatza',        'MAY'),
    (16, 'Junio',         'Ekaina',         'JUN'),
    (17, 'Julio',         'Uztaila',        'JUL'),
    (18, 'Agosto',        'Abuztua',        'AGO'),
    (19, 'Septiembre',    'Iraila',         'SEP'),
    (20, 'Octubre',       'Urria',          'OCT'),
    (21, 'Noviembre',     'Azaroa',         'NOV'),
    (22, 'Diciembre',     'Abendua',        'DIC');
