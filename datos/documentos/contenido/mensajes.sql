-- Messages of the documents library, by group:
--   CON  the library's own group, loaded at start-up
--   GRV  serious validation errors 1-6; AVI the warning 1; CLS 1 the duplicate document key
--   PAN  3-10 the saved documents list: the sort button's captions and the printed lists' titles
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('CON', 1, 'Documentos', 'Agiriak'),
    ('GRV', 1, 'Falta un dato obligatorio', 'Nahitezko datu bat falta da'),
    ('GRV', 2, 'El NIF no es correcto', 'IFZ ez da zuzena'),
    ('GRV', 3, 'Los datos bancarios no son correctos', 'Banku datuak ez dira zuzenak'),
    ('GRV', 4, 'Debe marcar un único tipo de acto recurrido', 'Errekurritutako egintza mota bakarra markatu behar duzu'),
    ('GRV', 5, 'Ha marcado una garantía sin indicar su importe', 'Berme bat markatu duzu zenbatekoa adierazi gabe'),
    ('GRV', 6, 'El NIF del representante no puede ser el del interesado', 'Ordezkariaren IFZ ezin da interesdunaren berdina izan'),
    ('AVI', 1, 'No ha escrito alegaciones ni documentación. ¿Desea continuar?',
               'Ez duzu alegaziorik ez agiririk idatzi. Jarraitu nahi duzu?'),
    ('CLS', 1, 'Otro puesto ha guardado un documento con este número. El documento no se ha guardado.',
               'Beste postu batek zenbaki hau duen agiri bat gorde du. Agiria ez da gorde.'),
    ('PAN', 3, 'Ordenar por NIF', 'IFZren arabera ordenatu'),
    ('PAN', 4, 'Ordenar por nombre', 'Izenaren arabera ordenatu'),
    ('PAN', 5, 'Contestaciones a requerimientos', 'Agindeien erantzunak'),
    ('PAN', 6, 'Número de contestaciones:', 'Erantzun kopurua:'),
    ('PAN', 7, 'Escritos de rectificación', 'Zuzentze idazkiak'),
    ('PAN', 8, 'Número de escritos:', 'Idazki kopurua:'),
    ('PAN', 9, 'Recursos de reposición', 'Berraztertzeko errekurtsoak'),
    ('PAN', 10, 'Número de recursos:', 'Errekurtso kopurua:');
