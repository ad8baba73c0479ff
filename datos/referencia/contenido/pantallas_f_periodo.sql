-- Captions of the period dialog, in both languages; its lines come from the code list PERIODOS.
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
    ('F_PERIODO', 'F_PERIODO', -1, 'PERIODO DE LA DECLARACIÓN', 'AITORPENAREN ALDIA', 'FORM'),
    ('F_PERIODO', 'lbl', 0, 'Ejercicio', 'Ekitaldia', 'LABEL'),
    ('F_PERIODO', 'lbl', 1, 'Periodo', 'Aldia', 'LABEL'),
    ('F_PERIODO', 'Cmd', 0, '&Aceptar', '&Onartu', 'BOTON'),
    ('F_PERIODO', 'Cmd', 1, '&Cancelar', '&Utzi', 'BOTON');
