-- The hub windows F_REQUER, F_RECTIF and F_RECURSO: their captions, section labels and exit button in
-- both languages. The hubs bind no property, so they have no INTERFACES_PAN rows.
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
    ('F_REQUER', 'F_REQUER', -1, 'Contestación a Requerimiento', 'Agindei erantzuna', 'FORM'),
    ('F_REQUER', 'lbl', 0, 'Datos del requerimiento', 'Agindeiaren datuak', 'LABEL'),
    ('F_REQUER', 'lbl', 1, 'Contribuyente', 'Zergaduna', 'LABEL'),
    ('F_REQUER', 'lbl', 2, 'Alegaciones', 'Alegazioak', 'LABEL'),
    ('F_REQUER', 'lbl', 3, 'Documentación', 'Agiria', 'LABEL'),
    ('F_REQUER', 'cmd', 5, 'Salir', 'Irten', 'BOTON'),
    ('F_RECTIF', 'F_RECTIF', -1, 'Escrito de Rectificación', 'Zuzentze idazkia', 'FORM'),
    ('F_RECTIF', 'lbl', 0, 'Datos de la rectificación', 'Zuzenketaren datuak', 'LABEL'),
    ('F_RECTIF', 'lbl', 1, 'Contribuyente', 'Zergaduna', 'LABEL'),
    ('F_RECTIF', 'lbl', 2, 'Alegaciones', 'Alegazioak', 'LABEL'),
    ('F_RECTIF', 'lbl', 3, 'Documentación', 'Agiria', 'LABEL'),
    ('F_RECTIF', 'cmd', 5, 'Salir', 'Irten', 'BOTON'),
    ('F_RECURSO', 'F_RECURSO', -1, 'Recurso de Reposición', 'Berraztertzeko errekurtsoa', 'FORM'),
    ('F_RECURSO', 'lbl', 0, 'Recurrente', 'Errekurtsogilea', 'LABEL'),
    ('F_RECURSO', 'lbl', 1, 'Acto recurrido', 'Errekurritutako egintza', 'LABEL'),
    ('F_RECURSO', 'lbl', 2, 'Alegaciones', 'Alegazioak', 'LABEL'),
    ('F_RECURSO', 'lbl', 3, 'Documentación', 'Agiria', 'LABEL'),
    ('F_RECURSO', 'lbl', 4, 'Solicitud de suspensión', 'Etetea eskatzea', 'LABEL'),
    ('F_RECURSO', 'cmd', 6, 'Salir', 'Irten', 'BOTON');
