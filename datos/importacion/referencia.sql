-- Reference database of the import host: the entities the wizard imports and its bilingual messages.
-- Three entities in a chain (declarant, recipient, detail of a recipient); the declarant is the file's
-- header, which the host never holds already, so it asks no add-or-replace question (FRASE1 "-").
CREATE TABLE IMPORTACION_ENTIDADES (
    ORDEN            INTEGER   NOT NULL PRIMARY KEY,
    ENTIDAD          TEXT(30)  COLLATE NOCASE NOT NULL,
    DES_CAS          TEXT(80)  NOT NULL DEFAULT '',
    DES_EUS          TEXT(80)  NOT NULL DEFAULT '',
    DES_PLURAL_CAS   TEXT(80)  NOT NULL DEFAULT '',
    DES_PLURAL_EUS   TEXT(80)  NOT NULL DEFAULT '',
    PADRE            TEXT(30)  COLLATE NOCASE NOT NULL,
    LISTA_MSG_CAS    TEXT(255) NOT NULL DEFAULT '',
    LISTA_MSG_EUS    TEXT(255) NOT NULL DEFAULT '',
    LISTA_CODIGO     TEXT(30)  NOT NULL DEFAULT '',
    LISTA_CAMPO      TEXT(30)  NOT NULL DEFAULT '',
    TIPO_REGISTRO    TEXT(30)  NOT NULL,
    RECHAZO_CAS      TEXT(255) NOT NULL DEFAULT '',
    RECHAZO_EUS      TEXT(255) NOT NULL DEFAULT '',
    FRASE1_CAS       TEXT(255) NOT NULL DEFAULT '',
    FRASE2_CAS       TEXT(255) NOT NULL DEFAULT '',
    FRASE3_CAS       TEXT(255) NOT NULL DEFAULT '',
    FRASE4_CAS       TEXT(255) NOT NULL DEFAULT '',
    FRASE1_EUS       TEXT(255) NOT NULL DEFAULT '',
    FRASE2_EUS       TEXT(255) NOT NULL DEFAULT '',
    FRASE3_EUS       TEXT(255) NOT NULL DEFAULT '',
    FRASE4_EUS       TEXT(255) NOT NULL DEFAULT '',
    ENTIDAD_ASOCIADA TEXT(255) NOT NULL DEFAULT ''
);

INSERT INTO IMPORTACION_ENTIDADES VALUES
 (1, 'DECLARANTE', 'Declarante', 'Aitorlea', 'Declarantes', 'Aitorleak', 'DECLARANTE',
  '', '', '', '', 'CABECERA',
  'Declarante rechazado por el programa.', 'Programak aitorlea baztertu du.',
  '-', '', '', '', '-', '', '', '', ''),
 (2, 'PERCEPTOR', 'Perceptor', 'Hartzailea', 'Perceptores', 'Hartzaileak', 'DECLARANTE',
  'Provincia del perceptor', 'Hartzailearen probintzia', 'PROVINCIAS', 'PROVINCIA', 'PERCEPTOR',
  'Perceptor rechazado por el programa.', 'Programak hartzailea baztertu du.',
  'Algunos perceptores del fichero ya existen en el programa.', '¿Qué desea hacer con ellos?',
  'Añadir los datos del fichero', 'Sustituir los datos existentes',
  'Fitxategiko hartzaile batzuk programan daude jada.', 'Zer egin nahi duzu haiekin?',
  'Fitxategiko datuak gehitu', 'Dauden datuak ordeztu', 'DETALLE'),
 (3, 'DETALLE', 'Detalle', 'Xehetasuna', 'Detalles de perceptor', 'Hartzaile-xehetasunak', 'PERCEPTOR',
  '', '', '', '', 'DETALLE',
  'Detalle rechazado por el programa.', 'Programak xehetasuna baztertu du.',
  'Algunos detalles del fichero ya existen en el programa.', '¿Qué desea hacer con ellos?',
  'Añadir los datos del fichero', 'Sustituir los datos existentes',
  'Fitxategiko xehetasun batzuk programan daude jada.', 'Zer egin nahi duzu haiekin?',
  'Fitxategiko datuak gehitu', 'Dauden datuak ordeztu', '');

CREATE TABLE IMPORTACION_MENSAJES (
    CODIGO  TEXT(50)  COLLATE NOCASE NOT NULL PRIMARY KEY,
    DES_CAS TEXT(255) NOT NULL DEFAULT '',
    DES_EUS TEXT(255) NOT NULL DEFAULT ''
);

-- The error tree and its window, as every program's; the wizard's exit and cancel buttons take their
-- texts from there too.
INSERT INTO IMPORTACION_MENSAJES (CODIGO, DES_CAS, DES_EUS) SELECT CODIGO, DES_CAS, DES_EUS FROM MENSAJES_INFORMES;

-- Each step's buttons and captions take distinct access keys in either language.

INSERT INTO IMPORTACION_MENSAJES VALUES
 ('M_CAPTION', 'Importación de datos', 'Datuen inportazioa'),
 ('M_MSG_PASO_0_TITULO', 'Fichero a importar', 'Inportatu beharreko fitxategia'),
 ('M_MSG_PASO_0_EXPLICACION', 'Elija el fichero de datos, su formato y su juego de caracteres.', 'Aukeratu datu-fitxategia, haren formatua eta karaktere-jokoa.'),
 ('M_MSG_PASO_1_TITULO', 'Proceso del fichero', 'Fitxategiaren prozesua'),
 ('M_MSG_PASO_1_EXPLICACION', 'Registros leídos por entidad. Pulse Siguiente para continuar.', 'Entitate bakoitzeko irakurritako erregistroak. Sakatu Hurrengoa jarraitzeko.'),
 ('M_MSG_PASO_2_TITULO', 'Datos existentes', 'Dauden datuak'),
 ('M_MSG_PASO_2_EXPLICACION', 'Indique qué hacer con los datos que ya existen y pulse Importar para llevar los datos al programa.', 'Adierazi zer egin dauden datuekin eta sakatu Inportatu datuak programara eramateko.'),
 ('M_MSG_PASO_3_TITULO', 'Importación', 'Inportazioa'),
 ('M_MSG_PASO_3_EXPLICACION', 'Abajo, lo que se ha llevado al programa y lo que ha dicho el programa.', 'Behean, programara eraman dena eta programak esan duena.'),
 ('M_FICH', '&Fichero:', '&Fitxategia:'),
 ('M_FTO', 'F&ormato:', 'F&ormatua:'),
 ('M_JUEGO', '&Juego de caracteres:', '&Karaktere-jokoa:'),
 ('M_BUSCAR', '&Buscar...', '&Bilatu...'),
 ('M_FICHERO_DATOS', 'Fichero de datos', 'Datu-fitxategia'),
 ('M_PROCESADOS', 'Procesados', 'Prozesatuak'),
 ('M_CORRECTOS', 'Correctos', 'Zuzenak'),
 ('M_ERRONEOS', 'Erróneos', 'Okerrak'),
 ('M_RECHAZADOS', 'Rechazados', 'Baztertuak'),
 ('M_OTROS', 'Otros registros', 'Beste erregistro batzuk'),
 ('M_ANTERIOR', '< &Anterior', '< &Aurrekoa'),
 ('M_SIGUIENTE', 'Si&guiente >', '&Hurrengoa >'),
 ('M_LST_ERRORES', '&Errores', '&Erroreak'),
 ('M_LST_RECHAZADOS', '&Rechazados', '&Baztertuak'),
 ('M_IMPORTAR', '&Importar', 'I&nportatu'),
 ('M_REGISTROS_RECHAZADOS', '&Registros rechazados', '&Baztertutako erregistroak'),
 ('M_BYTES', 'Bytes', 'Byte'),
 ('M_TODOS', 'Todos los ficheros', 'Fitxategi guztiak'),
 ('M_TEXTO', 'Ficheros de texto', 'Testu-fitxategiak'),
 ('M_ERROR_FALTA_FICHERO', 'Debe indicar el fichero de datos.', 'Datu-fitxategia adierazi behar duzu.'),
 ('M_ERROR_FICHERO_NO_ENCONTRADO', 'No se encuentra el fichero de datos.', 'Ez da datu-fitxategia aurkitu.'),
 ('M_SELECCIONAR_FORMATO', 'Debe elegir un formato de importación.', 'Inportazio-formatu bat aukeratu behar duzu.'),
 ('M_ERROR_SELECCION', 'Debe elegir una de las opciones.', 'Aukeretako bat hautatu behar duzu.'),
 ('M_CONFIRMAR', '¿Desea salir de la importación?', 'Inportaziotik irten nahi duzu?'),
 ('M_DESCARGA', 'Liberando los datos de la importación', 'Inportazioaren datuak askatzen'),
 ('M_ERROR_ASOCIAR', 'El registro no se puede asociar a su registro padre.', 'Erregistroa ezin da bere erregistro gurasoarekin lotu.'),
 ('M_FORMATO_NO_TRATABLE', 'Registro con un formato que no se puede tratar.', 'Tratatu ezin den formatuko erregistroa.'),
 ('M_IMPORTANDO', 'Importando los datos...', 'Datuak inportatzen...'),
 ('M_FINAL_IMPORTACION', 'La importación ha terminado.', 'Inportazioa amaitu da.'),
 -- The wizard's summary below the program's messages once the import has ended: %1 an entity's plural
 -- name, %2 its records handed to the program; then the records of the file that were rejected.
 ('M_RESUMEN_ENTIDAD', '%1, registros entregados al programa: %2.', '%1, programari emandako erregistroak: %2.'),
 ('M_RESUMEN_RECHAZADOS', 'Registros del fichero rechazados: %1.', 'Fitxategiko erregistro baztertuak: %1.'),
 ('M_REGISTRO', 'Registro', 'Erregistroa'),
 ('M_CAMPO', 'Campo', 'Eremua'),
 ('M_POSICION_INICIAL', 'Posición inicial', 'Hasierako posizioa'),
 ('M_AVISO_POSICION', 'La posición inicial debe ser un número.', 'Hasierako posizioak zenbakia izan behar du.'),
 ('M_LONGITUD', 'Longitud', 'Luzera'),
 ('M_LONGITUD_MAXIMA', 'Longitud máxima', 'Gehieneko luzera'),
 ('M_AVISO_LONGITUD', 'La longitud debe ser un número.', 'Luzerak zenbakia izan behar du.'),
 ('M_ACEPTAR', '&Aceptar', '&Onartu');
