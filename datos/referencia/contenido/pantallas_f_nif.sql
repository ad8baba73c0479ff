-- The NIF change dialog: its captions in both languages, and its box bound to the filer's NIF with the
-- input format of the filer window's NIF.
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
    ('F_NIF', 'F_NIF', -1, 'Nif del Declarante', 'Aitortzailearen IFZ', 'FORM'),
    ('F_NIF', 'Lbl', 0, 'Introduzca el nuevo Nif del declarante', 'Idatzi aitortzailearen IFZ berria', 'LABEL'),
    ('F_NIF', 'Lbl', 1, 'Nif', 'IFZ', 'LABEL'),
    ('F_NIF', 'Cmd', 0, '&Aceptar', '&Onartu', 'BOTON'),
    ('F_NIF', 'Cmd', 1, '&Cancelar', '&Utzi', 'BOTON');

INSERT INTO INTERFACES_PAN (PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE, TIPOCONTROL, FORMATO, ALINEACION) VALUES
    ('F_NIF', 'DECLARANTE', 'NIF', 'Txt', 0, 'CUSTOM_TEXTBOX', 'ALFANUMERICO', '');
