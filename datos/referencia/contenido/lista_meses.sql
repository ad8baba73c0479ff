-- Month names for the place and date of the printed form; the filing run takes the item at the
-- month's position.
INSERT INTO LISTA_MESES (CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('01', 'enero',      'urtarrila'),
    ('02', 'febrero',    'otsaila'),
    ('03', 'marzo',      'martxoa'),
    ('04', 'abril',      'apirila'),
    ('05', 'mayo',       'maiatza'),
    ('06', 'junio',      'ekaina'),
    ('07', 'julio',      'uztaila'),
    ('08', 'agosto',     'abuztua'),
    ('09', 'septiembre', 'iraila'),
    ('10', 'octubre',    'urria'),
    ('11', 'noviembre',  'azaroa'),
    ('12', 'diciembre',  'abendua');
