INSERT INTO T_DESTINOS (CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('P', 'Impresión', 'Inprimatzea'),
    ('I', 'Internet',  'Internet');
