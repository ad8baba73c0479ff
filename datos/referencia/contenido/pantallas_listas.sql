-- Screens of the two list row objects. The grid controller renders a row through the bindings of
-- the screen named after the row object, in binding order (CONTROL, then INDICE), which must be the
-- order of the object's properties: one binding per grid column. No window carries these controls.
INSERT INTO INTERFACES_PAN (PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE, TIPOCONTROL, FORMATO, ALINEACION) VALUES
    ('LST01_ITEM', 'LST01_ITEM', 'NIF',             'col', 1, 'LABEL', 'TEXTO',        'CEN'),
    ('LST01_ITEM', 'LST01_ITEM', 'NOMBRE',          'col', 2, 'LABEL', 'TEXTO',        ''),
    ('LST02_ITEM', 'LST02_ITEM', 'CONTADOR',        'col', 1, 'LABEL', 'NUMERO',       'CEN'),
    ('LST02_ITEM', 'LST02_ITEM', 'NIF',             'col', 2, 'LABEL', 'TEXTO',        ''),
    ('LST02_ITEM', 'LST02_ITEM', 'PERIODO',         'col', 3, 'LABEL', 'TEXTO',        ''),
    ('LST02_ITEM', 'LST02_ITEM', 'EJERCICIO',       'col', 4, 'LABEL', 'ANIO',         'CEN'),
    ('LST02_ITEM', 'LST02_ITEM', 'DES_PERIODO_CAS', 'col', 5, 'LABEL', 'TEXTO',        ''),
    ('LST02_ITEM', 'LST02_ITEM', 'DES_PERIODO_EUS', 'col', 6, 'LABEL', 'TEXTO',        ''),
    ('LST02_ITEM', 'LST02_ITEM', 'GP10_TOTAL',      'col', 7, 'LABEL', 'IMPORTE_CERO', 'DER'),
    ('LST02_ITEM', 'LST02_ITEM', 'FECHA',           'col', 8, 'LABEL', 'TEXTO',        'CEN');
