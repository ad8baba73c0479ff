-- The filer entry window F_DECLARANTE: its captions in both languages and the binding of each of its
-- fields txt(0)..txt(17) to a property of the filer object, with the generic input formats. Names and
-- addresses are typed in capitals, as the validation and the province list compare them; the postcode
-- and the bank account take digits only, the telephone digits and blanks.
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
    ('F_DECLARANTE', 'F_DECLARANTE', -1, 'Datos del Declarante', 'Aitortzailearen datuak', 'FORM'),
    ('F_DECLARANTE', 'lbl', 0,  'Nif', 'IFZ', 'LABEL'),
    ('F_DECLARANTE', 'lbl', 1,  'Apellidos y Nombre o Razón Social', 'Abizenak eta Izena edo Izen Soziala', 'LABEL'),
    ('F_DECLARANTE', 'lbl', 2,  'Siglas', 'Laburdura', 'LABEL'),
    ('F_DECLARANTE', 'lbl', 3,  'Vía Pública', 'Bide Publikoa', 'LABEL'),
    ('F_DECLARANTE', 'lbl', 4,  'Número', 'Zenbakia', 'LABEL'),
    ('F_DECLARANTE', 'lbl', 5,  'Letra', 'Letra', 'LABEL'),
    ('F_DECLARANTE', 'lbl', 6,  'Escalera', 'Eskailera', 'LABEL'),
    ('F_DECLARANTE', 'lbl', 7,  'Piso', 'Solairua', 'LABEL'),
    ('F_DECLARANTE', 'lbl', 8,  'Mano', 'Eskua', 'LABEL'),
    ('F_DECLARANTE', 'lbl', 9,  'Provincia', 'Probintzia', 'LABEL'),
    ('F_DECLARANTE', 'lbl', 10, 'Municipio', 'Udalerria', 'LABEL'),
    ('F_DECLARANTE', 'lbl', 11, 'Código Postal', 'Posta-kodea', 'LABEL'),
    ('F_DECLARANTE', 'lbl', 12, 'Teléfono', 'Telefonoa', 'LABEL'),
    ('F_DECLARANTE', 'lbl', 13, 'Actividad Principal', 'Jarduera Nagusia', 'LABEL'),
    ('F_DECLARANTE', 'lbl', 14, 'Solo se podrán domiciliar las declaraciones presentadas a través de internet',
                                'Interneten bidez aurkeztutako aitorpenak bakarrik helbideratu ahal izango dira', 'LABEL'),
    ('F_DECLARANTE', 'lbl', 15, 'Entidad', 'Entitatea', 'LABEL'),
    ('F_DECLARANTE', 'lbl', 16, 'Sucursal', 'Sukurtsala', 'LABEL'),
    ('F_DECLARANTE', 'lbl', 17, 'D.C.', 'K.D.', 'LABEL'),
    ('F_DECLARANTE', 'lbl', 18, 'Número de cuenta', 'Kontu-zenbakia', 'LABEL'),
    ('F_DECLARANTE', 'cmd', 0,  '&Aceptar', '&Onartu', 'BOTON'),
    ('F_DECLARANTE', 'cmd', 1,  '&Cancelar', '&Utzi', 'BOTON');

INSERT INTO INTERFACES_PAN (PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE, TIPOCONTROL, FORMATO, ALINEACION) VALUES
    ('F_DECLARANTE', 'DECLARANTE', 'NIF',       'txt', 0,  'CUSTOM_TEXTBOX', 'ALFANUMERICO',     ''),
    ('F_DECLARANTE', 'DECLARANTE', 'NOMBRE',    'txt', 1,  'CUSTOM_TEXTBOX', 'TEXTO_MAYUSCULAS', ''),
    ('F_DECLARANTE', 'DECLARANTE', 'SIGLAS',    'txt', 2,  'CUSTOM_TEXTBOX', 'ALFANUMERICO',     ''),
    ('F_DECLARANTE', 'DECLARANTE', 'CALLE',     'txt', 3,  'CUSTOM_TEXTBOX', 'TEXTO_MAYUSCULAS', ''),
    ('F_DECLARANTE', 'DECLARANTE', 'PORTAL',    'txt', 4,  'CUSTOM_TEXTBOX', 'TEXTO_MAYUSCULAS', ''),
    ('F_DECLARANTE', 'DECLARANTE', 'LETRA',     'txt', 5,  'CUSTOM_TEXTBOX', 'TEXTO_MAYUSCULAS', ''),
    ('F_DECLARANTE', 'DECLARANTE', 'ESCALERA',  'txt', 6,  'CUSTOM_TEXTBOX', 'TEXTO_MAYUSCULAS', ''),
    ('F_DECLARANTE', 'DECLARANTE', 'PISO',      'txt', 7,  'CUSTOM_TEXTBOX', 'TEXTO_MAYUSCULAS', ''),
    ('F_DECLARANTE', 'DECLARANTE', 'MANO',      'txt', 8,  'CUSTOM_TEXTBOX', 'TEXTO_MAYUSCULAS', ''),
    ('F_DECLARANTE', 'DECLARANTE', 'PROVINCIA', 'txt', 9,  'CUSTOM_TEXTBOX', 'TEXTO_MAYUSCULAS', ''),
    ('F_DECLARANTE', 'DECLARANTE', 'MUNICIPIO', 'txt', 10, 'CUSTOM_TEXTBOX', 'TEXTO_MAYUSCULAS', ''),
    ('F_DECLARANTE', 'DECLARANTE', 'CP',        'txt', 11, 'CUSTOM_TEXTBOX', 'DIGITOS',          ''),
    ('F_DECLARANTE', 'DECLARANTE', 'TELEFONO',  'txt', 12, 'CUSTOM_TEXTBOX', 'TELEFONO',         ''),
    ('F_DECLARANTE', 'DECLARANTE', 'ACTIVIDAD', 'txt', 13, 'CUSTOM_TEXTBOX', 'TEXTO_MAYUSCULAS', ''),
    ('F_DECLARANTE', 'DECLARANTE', 'ENTIDAD',   'txt', 14, 'CUSTOM_TEXTBOX', 'DIGITOS',          ''),
    ('F_DECLARANTE', 'DECLARANTE', 'SUCURSAL',  'txt', 15, 'CUSTOM_TEXTBOX', 'DIGITOS',          ''),
    ('F_DECLARANTE', 'DECLARANTE', 'DC',        'txt', 16, 'CUSTOM_TEXTBOX', 'DIGITOS',          ''),
    ('F_DECLARANTE', 'DECLARANTE', 'CUENTA',    'txt', 17, 'CUSTOM_TEXTBOX', 'DIGITOS',          '');
