-- Objects that validation errors concern; the first serious error is sought in this order.
INSERT INTO MAESTRO_OBJETOS (OBJETO, DES_CAS, DES_EUS, ORDEN) VALUES
    ('DECLARANTE', 'Declarante', 'Aitortzailea', 1),
    ('DEC582',     'Declaración', 'Aitorpena',   2);
