-- Messages of the main program's shell, filers and returns. Groups:
--   CON  preloaded by the message manager at start-up
--   CLS  the filer and return objects and their dialogs
--   PAN  the main window and the list windows
--   VAL  checks of a filing selection and of a new NIF
--   IMP  texts of the printed form
-- Texts that the program completes (PAN 15 and 17 with a blank and a path) end where it appends.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('CON', 1, 'Pago Fraccionado', 'Zatikako Ordainketa'),

    ('CLS', 2, 'Otro puesto ha grabado al mismo tiempo una declaración con el mismo número de secuencia. Vuelva a aceptar para grabarla con un número nuevo.',
               'Beste postu batek sekuentzia-zenbaki bera duen aitorpen bat gorde du aldi berean. Onartu berriro, zenbaki berri batekin gordetzeko.'),
    ('CLS', 3, 'Ya existe un declarante con ese NIF.',
               'Badago IFZ hori duen aitortzaile bat.'),
    ('CLS', 4, 'La declaración ya corresponde a ese ejercicio y periodo.',
               'Aitorpena ekitaldi eta aldi horri dagokio dagoeneko.'),

    ('PAN', 1, '¿Desea borrar la declaración seleccionada?',
               'Hautatutako aitorpena ezabatu nahi duzu?'),
    ('PAN', 2, '¿Desea borrar el declarante seleccionado? Se borrarán también todas sus declaraciones.',
               'Hautatutako aitortzailea ezabatu nahi duzu? Haren aitorpen guztiak ere ezabatuko dira.'),
    ('PAN', 6, 'No se puede realizar esta operación mientras otros puestos estén utilizando el programa.',
               'Ezin da eragiketa hau egin beste postu batzuk programa erabiltzen ari diren bitartean.'),
    ('PAN', 10, 'Borrar declarante', 'Aitortzailea ezabatu'),
    ('PAN', 11, 'Borrar declaración', 'Aitorpena ezabatu'),
    ('PAN', 15, 'La copia de seguridad se ha realizado correctamente en el fichero:',
                'Segurtasun-kopia behar bezala egin da fitxategi honetan:'),
    ('PAN', 16, 'La copia de seguridad se ha recuperado correctamente.',
                'Segurtasun-kopia behar bezala berreskuratu da.'),
    ('PAN', 17, 'No se ha podido realizar la copia de seguridad en el fichero:',
                'Ezin izan da segurtasun-kopia egin fitxategi honetan:'),
    ('PAN', 18, 'No se ha podido recuperar la copia de seguridad.',
                'Ezin izan da segurtasun-kopia berreskuratu.'),
    ('PAN', 19, 'Otro puesto está utilizando este declarante. Inténtelo más tarde.',
                'Beste postu bat aitortzaile hau erabiltzen ari da. Saiatu geroago.'),
    ('PAN', 20, 'Impresión y presentación por Internet de declaraciones',
                'Aitorpenak inprimatzea eta Interneten bidez aurkeztea'),

    ('VAL', 7, 'El NIF no es correcto.',
               'IFZ ez da zuzena.'),
    ('VAL', 8, 'El NIF debe ser el de una persona física.',
               'IFZak pertsona fisiko batena izan behar du.'),
    ('VAL', 9, 'Para presentar por Internet, todas las declaraciones seleccionadas deben ser del mismo ejercicio y del mismo periodo.',
               'Interneten bidez aurkezteko, hautatutako aitorpen guztiek ekitaldi eta aldi berekoak izan behar dute.'),
    ('VAL', 10, 'No ha seleccionado ninguna declaración.',
                'Ez duzu aitorpenik hautatu.'),
    ('VAL', 11, 'No se pueden presentar por Internet más de 100 declaraciones en un mismo envío.',
                'Ezin dira 100 aitorpen baino gehiago aurkeztu Interneten bidez bidalketa bakar batean.'),
    ('VAL', 12, 'No se puede presentar por Internet una declaración con recargo o intereses de demora.',
                'Ezin da Interneten bidez aurkeztu errekargua edo berandutze-interesak dituen aitorpenik.'),
    ('VAL', 16, 'Hay varias declaraciones seleccionadas de un mismo declarante. Cada envío por Internet puede llevar una sola declaración de cada declarante.',
                'Aitortzaile beraren hainbat aitorpen hautatu dira. Interneteko bidalketa bakoitzean aitortzaile bakoitzaren aitorpen bakarra joan daiteke.'),
    ('VAL', 18, 'No se puede presentar por Internet una declaración con solicitud de aplazamiento o reconocimiento de deuda.',
                'Ezin da Interneten bidez aurkeztu gerorapen-eskaera edo zor-aitorpena duen aitorpenik.'),

    ('IMP', 1, 'Domiciliación bancaria en la cuenta:',
               'Banku-helbideratzea kontu honetan:');
