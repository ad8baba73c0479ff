-- Generic input formats that every screen may name in INTERFACES_PAN.FORMATO. A length or decimals
-- of 0 take the bound property's NUM and DECIMALES; an amount always has two decimals.
--   IMPORTE           amount, sign allowed, thousands separators, "." typed as the decimal comma
--   IMPORTE_POSITIVO  the same without sign
--   IMPORTE_CERO      amount that shows 0,00 instead of an empty field (lists, computed totals)
--   PORCENTAJE        number of per cent with two decimals, no sign
--   NUMERO            whole number without sign or separators
--   NUMERO_MILES      whole number with thousands separators
--   ANIO              year of four digits
--   FECHA, HORA       date DD-MM-YYYY, time HH:MM:SS
--   CODIGO            code shown as typed
--   CODIGO_CEROS      code filled with zeros on the left up to its length (bank codes)
--   TEXTO             free text
--   TEXTO_MAYUSCULAS  free text turned to upper case (names, addresses)
--   ALFANUMERICO      letters and digits in upper case (NIF, street type)
--   DIGITOS           digits only (postcode, account number)
--   TELEFONO          digits and blanks
-- "|" separates the fields of the print module's text files and is never accepted in a text.
INSERT INTO INTERFACES_PAN_FORMATOS (FORMATO, FORMATO_GENERICO, SEPARADORES_MILES, SIGNO, LONGITUD,
    DECIMALES, CEROS_IZQUIERDA, CEROS_DERECHA, MAYUSCULAS, MOSTRAR_CERO, PUNTO_COMA, CUALQUIER_CARACTER,
    ALFABETICOS, DIGITOS, ESPACIOS, OTROS_CARACTERES, PROHIBIDOS) VALUES
    ('IMPORTE',          'IMPORTE', 'S', 'S', 0, 2, 'N', 'N', 'N', 'N', 'S', 'S', 'N', 'N', 'N', '', ''),
    ('IMPORTE_POSITIVO', 'IMPORTE', 'S', 'N', 0, 2, 'N', 'N', 'N', 'N', 'S', 'S', 'N', 'N', 'N', '', ''),
    ('IMPORTE_CERO',     'IMPORTE', 'S', 'S', 0, 2, 'N', 'N', 'N', 'S', 'S', 'S', 'N', 'N', 'N', '', ''),
    ('PORCENTAJE',       'NUMERO',  'N', 'N', 0, 2, 'N', 'N', 'N', 'N', 'S', 'S', 'N', 'N', 'N', '', ''),
    ('NUMERO',           'NUMERO',  'N', 'N', 0, 0, 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', '', ''),
    ('NUMERO_MILES',     'NUMERO',  'S', 'N', 0, 0, 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', '', ''),
    ('ANIO',             'NUMERO',  'N', 'N', 4, 0, 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', '', ''),
    ('FECHA',            'FECHA',   'N', 'N', 0, 0, 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', '', ''),
    ('HORA',             'HORA',    'N', 'N', 0, 0, 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', '', ''),
    ('CODIGO',           'CODIGO',  'N', 'N', 0, 0, 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', '', ''),
    ('CODIGO_CEROS',     'CODIGO',  'N', 'N', 0, 0, 'S', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', '', ''),
    ('TEXTO',            'TEXTO',   'N', 'N', 0, 0, 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', '', '|'),
    ('TEXTO_MAYUSCULAS', 'TEXTO',   'N', 'N', 0, 0, 'N', 'N', 'S', 'N', 'N', 'S', 'N', 'N', 'N', '', '|'),
    ('ALFANUMERICO',     'TEXTO',   'N', 'N', 0, 0, 'N', 'N', 'S', 'N', 'N', 'N', 'S', 'S', 'N', '', '|'),
    ('DIGITOS',          'TEXTO',   'N', 'N', 0, 0, 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', '', '|'),
    ('TELEFONO',         'TEXTO',   'N', 'N', 0, 0, 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'S', '', '|');
