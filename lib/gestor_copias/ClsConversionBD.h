#pragma once

#include "plataforma/Coleccion.h"

#include <QString>

namespace gestor_copias {

// Carries the rows of a restored data database into the program's current database when their design
// versions (MAX(NUMERO) of T_VERSION) differ; at equal versions the restored file replaces the current
// one. Every table of the current database must be registered, each with or without its rows.
class ClsConversionBD {
public:
    bool booTransferirTodas() const { return m_booTransferirTodas; }
    void booTransferirTodas(bool p_booValor) { m_booTransferirTodas = p_booValor; }
    bool booAgregarTabla(const QString& p_strTabla, bool p_booTraspasarDatos);
    // The version of a database; 0, with a box, when it cannot be read.
    qint32 lngVersionBD(const QString& p_strBD);
    bool booTranspasarDatos(const QString& p_strBD_Origen, const QString& p_strBD_Destino);

    // The registered tables in order: name in upper case and whether its rows are carried.
    struct Tabla {
        QString strTabla;
        bool booDatos = false;
    };
    const plataforma::Coleccion<Tabla>& colTablas() const { return m_colTablas; }

private:
    bool booComprobarTablas(const QString& p_strBD);
    bool booCopiarRegistrosTablas(const QString& p_strBD_Origen, const QString& p_strCopia);
    bool booTablaConsignada(const QString& p_strTabla) const;
    void BorrarFichero(const QString& p_strRuta);

    bool m_booTransferirTodas = false;
    plataforma::Coleccion<Tabla> m_colTablas;
};

}  // namespace gestor_copias
