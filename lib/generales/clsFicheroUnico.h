#pragma once

#include "plataforma/BloqueoFichero.h"
#include "plataforma/Variante.h"

#include <QString>

namespace generales {

// Takes the first numbered file (prefix + zero-filled code + extension) of a folder that no other
// process holds, and holds it under an exclusive lock while the object keeps it open; the file is
// deleted when the object is released.
class clsFicheroUnico {
public:
    clsFicheroUnico() = default;
    ~clsFicheroUnico();
    clsFicheroUnico(const clsFicheroUnico&) = delete;
    clsFicheroUnico& operator=(const clsFicheroUnico&) = delete;

    QString strPrefijo() const { return m_strPrefijo; }
    void strPrefijo(const QString& p_strPrefijo) { m_strPrefijo = p_strPrefijo; }
    // Length of prefix plus code (the name without extension).
    qint16 intLongitud() const { return m_intLongitud; }
    void intLongitud(qint16 p_intLongitud) { m_intLongitud = p_intLongitud; }
    bool booAbierto() const { return m_bloqueo.booTomado(); }
    // A point is put in front when missing; a blank text, a lone point and a text that starts with a
    // point and holds another are ignored.
    void strFileExt(const QString& p_strFileExt);
    QString strFileExt() const { return m_strFileExt; }
    // A blank text is ignored; any other is stored trimmed and ending in one separator.
    void strPath(const QString& p_strPath);
    QString strPath() const { return m_strPath; }
    QString strFileName() const { return m_strFileName; }
    QString strCodigo() const { return m_strCodigo; }
    // Applies the arguments given, then takes the first free code from p_intCodigoInicio (0 by default).
    // The full name (folder + name), or empty when a file is open already or none can be taken.
    QString strCrear(const plataforma::Variante& p_strPath = {},
                     const plataforma::Variante& p_strPrefijo = {},
                     const plataforma::Variante& p_intLongitud = {},
                     const plataforma::Variante& p_strFileExt = {},
                     const plataforma::Variante& p_intCodigoInicio = {});
    // Closes the open file, which lets another process take it. True when a file was open.
    bool booCerrar();
    // Closes and deletes the file, but never one that another process has taken since it was closed.
    // True when the file was deleted.
    bool booBorrar();

private:
    QString m_strPrefijo;
    qint16 m_intLongitud = 0;
    QString m_strFileExt;
    QString m_strPath;
    plataforma::BloqueoFichero m_bloqueo;
    QString m_strCodigo;
    QString m_strFileName;
};

}  // namespace generales
