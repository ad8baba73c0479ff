-- The filing manager's configuration "PRESENTACION": its coded texts, the columns of the
-- return-selection list over the view LST03 of the data database, and its filter combos.

-- The error tree and its window, as every program's.
INSERT INTO PRESENTACION_MENSAJES (CODIGO, DES_CAS, DES_EUS) SELECT CODIGO, DES_CAS, DES_EUS FROM MENSAJES_INFORMES;

INSERT INTO PRESENTACION_MENSAJES (CODIGO, DES_CAS, DES_EUS) VALUES
    -- Services of a filing run.
    ('M_TRANSMISION', 'Preparando las declaraciones', 'Aitorpenak prestatzen'),
    ('M_MENTITULO', 'Forma de pago de las declaraciones', 'Aitorpenen ordainketa-modua'),
    ('M_MENSAJE1', 'Declaraciones con domiciliación bancaria: ', 'Banku-helbideratzea duten aitorpenak: '),
    ('M_MENSAJE2', 'Declaraciones con carta de pago: ', 'Ordainketa-gutuna duten aitorpenak: '),
    ('M_MENTITULO2', 'Cambiar forma de pago', 'Aldatu ordainketa-modua'),
    ('M_MENSAJE3', 'La declaración no tiene importe a ingresar: no se puede cambiar su forma de pago.',
                   'Aitorpenak ez du ordaindu beharreko zenbatekorik: ezin da haren ordainketa-modua aldatu.'),
    -- Online-filing prompt.
    ('M_ZARVINET_PREGUNTA', '¿Desea acceder ahora a la página de Zarvinet para transmitir la declaración?',
                            'Zarvineteko orrira sartu nahi duzu orain aitorpena bidaltzeko?'),
    ('M_ZARVINET_CHECK', 'No volver a preguntar.', 'Ez galdetu berriro.'),
    ('M_ZARVINET_AVISO', 'Para transmitir por Internet debe estar dado de alta en el sistema Zarvinet.',
                         'Interneten bidez bidaltzeko, Zarvinet sisteman alta emanda egon behar duzu.'),
    -- Return selection window.
    ('(TODOS)', '(Todos)', '(Guztiak)'),
    ('M_SEL_TODAS', 'Seleccionar todas', 'Hautatu guztiak'),
    ('M_LISTA', 'Imprimir lista', 'Inprimatu zerrenda'),
    ('M_TECLAS', 'Para seleccionar varias declaraciones, pulse sobre ellas manteniendo pulsada la tecla Ctrl o la tecla Mayús.',
                 'Hainbat aitorpen hautatzeko, egin klik haien gainean Ktrl edo Maius tekla sakatuta duzula.'),
    ('M_ORDENAR', '&Ordenar por...', '&Ordenatu...'),
    ('M_FORMA_PAGO', 'Modificar forma de pago', 'Aldatu ordainketa-modua'),
    ('M_IMPRIMIR', 'IMPRIMIR declaraciones', 'INPRIMATU aitorpenak'),
    ('M_INTERNET', 'Obtener fichero para presentar por INTERNET', 'Lortu INTERNETEN bidez aurkezteko fitxategia'),
    ('M_IMPRIMIR_LISTA', 'Imprime la lista de declaraciones', 'Aitorpenen zerrenda inprimatzen du'),
    ('M_SELECCIONAR_TODAS', 'Selecciona todas las declaraciones de la lista', 'Zerrendako aitorpen guztiak hautatzen ditu'),
    ('M_FP_SELUNA', 'Seleccione una sola declaración para cambiar su forma de pago.',
                    'Hautatu aitorpen bakar bat haren ordainketa-modua aldatzeko.'),
    ('M_IMPRESO_TITULO', 'LISTA DE DECLARACIONES', 'AITORPENEN ZERRENDA'),
    ('M_IMPRESO_NUMERO', 'Número de declaraciones', 'Aitorpen kopurua'),
    -- Sort-order dialog.
    ('M_FORM_ORDEN', 'Ordenar la lista', 'Ordenatu zerrenda'),
    ('M_LISTA_DISP', 'Campos disponibles', 'Eremu erabilgarriak'),
    ('M_LISTA_ORDEN', 'Campos por los que se ordenará la lista', 'Zerrenda ordenatzeko eremuak');

-- The columns of the selection query, in the order of the list. The hidden ones are read by the
-- filing callback under the same column in both languages; the amounts come in screen form. A printed
-- column is as wide as its longest value and its header in either language.
INSERT INTO PRESENTACION_CAMPOS (ORDEN, CAMPO, TIPO, LONGITUD, ALINEACION, DES_CAS, DES_EUS, VISIBLE, ORDENABLE,
                                 ORDEN_INICIAL, CAMPO_TABLA_CAS, CAMPO_TABLA_EUS, TIT_CAS, TIT_EUS, FORMATEO) VALUES
    (1, 'NIF', 'STR', 9, 'I', 'NIF', 'IFZ', 'S', 'S', 0, '', '', 'NIF', 'IFZ', ''),
    (2, 'NOMBRE', 'STR', 40, 'I', 'Nombre', 'Izena', 'S', 'S', 3, '', '', 'Nombre', 'Izena', ''),
    (3, 'EJERCICIO', 'NUM', 9, 'C', 'Ejercicio', 'Ekitaldia', 'S', 'S', 1, '', '', 'Ejercicio', 'Ekitaldia', ''),
    (4, 'PER_COD', 'STR', 2, 'C', 'Código de periodo', 'Aldiaren kodea', 'N', 'N', 2, '', '', 'Cód.', 'Kod.', ''),
    (5, 'PERIODO', 'STR', 15, 'I', 'Periodo', 'Aldia', 'S', 'N', 0, 'PER_DES_CAS', 'PER_DES_EUS', 'Periodo', 'Aldia', ''),
    (6, 'GP10_TOTAL', 'NUM', 17, 'D', 'Total a ingresar', 'Ordaintzeko guztira', 'S', 'S', 0, '', '',
        'Total a ingresar', 'Guztira', 'IMPORTE'),
    (7, 'FECHA', 'STR', 10, 'C', 'Fecha de presentación', 'Aurkezpen-data', 'S', 'S', 0, '', '',
        'Presentada', 'Aurkeztua', ''),
    (8, 'DESTINO', 'STR', 11, 'I', 'Forma de presentación', 'Aurkezteko modua', 'S', 'N', 0, 'DESTINO_CAS',
        'DESTINO_EUS', 'Por', 'Nola', ''),
    (9, 'GP10_RECARGO', 'NUM', 14, 'D', 'Recargo', 'Errekargua', 'N', 'N', 0, '', '', 'Recargo', 'Errekargua', 'IMPORTE'),
    (10, 'GP10_DEMORA', 'NUM', 14, 'D', 'Intereses de demora', 'Berandutze-interesak', 'N', 'N', 0, '', '',
         'Demora', 'Berandutzea', 'IMPORTE'),
    (11, 'CONTADOR', 'NUM', 6, 'D', 'Contador', 'Kontagailua', 'N', 'N', 0, '', '', 'Contador', 'Kontagailua', ''),
    (12, 'ENTIDAD', 'STR', 4, 'I', 'Entidad', 'Erakundea', 'N', 'N', 0, '', '', 'Entidad', 'Erakundea', ''),
    (13, 'SUCURSAL', 'STR', 4, 'I', 'Sucursal', 'Sukurtsala', 'N', 'N', 0, '', '', 'Sucursal', 'Sukurtsala', ''),
    (14, 'DC', 'STR', 2, 'I', 'Dígitos de control', 'Kontrol-digituak', 'N', 'N', 0, '', '', 'DC', 'KD', ''),
    (15, 'CUENTA', 'STR', 10, 'I', 'Número de cuenta', 'Kontu-zenbakia', 'N', 'N', 0, '', '', 'Cuenta', 'Kontua', ''),
    (16, 'EJE_DES', 'STR', 4, 'I', 'Ejercicio', 'Ekitaldia', 'N', 'N', 0, '', '', 'Ejercicio', 'Ekitaldia', '');

-- The filters of the selection window, each offering every value of the query.
INSERT INTO PRESENTACION_COMBOS (ORDEN, NOMBRE, DES_CAS, DES_EUS, CAMPO_CODIGO, CAMPO_DESCRIPCION, OPCION_TODOS,
                                 ANCHURA) VALUES
    (1, 'EJERCICIO', 'Ejercicio', 'Ekitaldia', 'EJERCICIO', 'EJE_DES', 'S', 1350),
    (2, 'PERIODO', 'Periodo', 'Aldia', 'PER_COD', 'PERIODO', 'S', 1800),
    (3, 'DECLARANTE', 'Declarante', 'Aitortzailea', 'NIF', 'NOMBRE', 'S', 3600);
