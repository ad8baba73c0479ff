#pragma once

#include <QList>
#include <QString>

// A container that packs several files into one. It is a plain run of entries, each a text line
// (L as 9 digits, a blank, the descriptor "{size},{name},{description}" in Windows-1252, CR LF; L counts
// the descriptor and the CR LF) followed by the file's bytes. The container file is opened only for the
// length of each operation. Failures show an information box titled after the operation and give false.
namespace gestor_ficheros {

class clsFicheroMultiple {
public:
    // The open container's path as given; empty when none is open.
    const QString& strNombre() const { return m_strNombre; }

    // Appends the file with its description and reads the list again. The line and the data are written
    // behind the last entry; when any of it fails the container is cut back to its former length. A file
    // that is missing, whose name or description has a character Windows-1252 lacks, or that would
    // end beyond a 32-bit position, is refused before the container is touched.
    bool booAgregarFichero(QString p_strFichero, QString p_strDescripcion);
    // Closes whatever is open, then opens the container and reads its list. A container of 1 to 12
    // bytes fails without a box; a damaged one (a length field or descriptor line that does not lie
    // well within the file, a size that is no 32-bit number, bytes after the last entry) fails with a
    // box titled "Cargar". On failure the object is left closed.
    bool booAbrir(QString p_strFichero);
    // Empties the file (creating it when missing) and opens it. When the file cannot be made the object
    // stays as it was.
    bool booCrear(QString p_strFichero);
    void Cerrar();
    // Copies entry p_lngFichero (0: every entry, in order) into the folder p_strNuevaRuta (empty: the
    // container's folder, handed back in the argument), under its stored name or, for one entry, under
    // p_strNuevoNombre when given. Each target is written beside itself and put in place only when all
    // its bytes are copied, so a failure creates or empties no target. A stored name that is empty, "."
    // or "..", or holds "/", "\" or NUL is refused, so that a container cannot write outside the folder.
    bool booExtraerFichero(int& p_lngFichero, QString& p_strNuevaRuta, QString& p_strNuevoNombre);

    // Entries are numbered from 1; any other number, or a closed container, gives the empty text or 0.
    QString strItemNombre(int p_lngFichero) const;
    // The 1-based position in the container of the entry's first data byte.
    int lngItemPosicion(int p_lngFichero) const;
    int lngItemTamano(int p_lngFichero) const;
    QString strItemDescripcion(int p_lngFichero) const;
    int lngItemNumero() const { return static_cast<int>(m_lstEntradas.size()); }

private:
    struct Entrada {
        QString strNombre;
        QString strDescripcion;
        int lngTamano = 0;
        int lngPosicion = 0;
    };
    const Entrada* pEntrada(int p_lngFichero) const;
    bool booLeerLista(QList<Entrada>& p_lstEntradas) const;
    bool booExtraerEntrada(const Entrada& p_entrada, const QString& p_strDestino) const;

    QString m_strNombre;
    QList<Entrada> m_lstEntradas;
};

}  // namespace gestor_ficheros
