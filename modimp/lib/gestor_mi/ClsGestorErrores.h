#pragma once

#include "gestor_ficheros/clsProcesadorFicheros.h"
#include "plataforma/Coleccion.h"
#include "plataforma/Variante.h"

#include <QString>
#include <QStringList>

class QIODevice;

namespace gestor_mi {

// One finding of a run: CORRELATIVO (the return's number in the run, 0 for run-level lines), CODIGO,
// TIPO ("GRV", "AVI", "MEN"), DESCRIPCION and REFERENCIA.
using ItemError = plataforma::Coleccion<plataforma::Variante>;
// The run's findings in the order added.
using ListaErrores = plataforma::Coleccion<ItemError>;

// The errors file of a run: builds the error items and appends them as records of format "ERROR" of
// F_LOG.TXT, a description longer than DESCRIPCION_ERROR cut at blanks over further records ("000",
// "-----"). Every write opens, appends and closes, so the file is complete after each call.
class ClsGestorErrores {
public:
    QString strCodigoErroresEjecucion() const { return m_strCodigoErroresEjecucion; }
    void strCodigoErroresEjecucion(const QString& p_str) { m_strCodigoErroresEjecucion = p_str; }
    QString strFicheroErrores() const { return m_strFicheroErrores; }
    void strFicheroErrores(const QString& p_str) { m_strFicheroErrores = p_str; }

    // Loads the record formats (F_LOG.TXT) into this writer's own engine.
    bool booInicializar(const QString& p_strFichero);
    bool booGrabarListaErrores(const ListaErrores& p_Errores);
    // Sequence number 0, code strCodigoErroresEjecucion, type "GRAVE".
    bool booGrabarErrorEjGrave(const QString& p_strDescripcion, const QString& p_strRef);
    bool booGrabarError(const ItemError& p_Errores);
    // The run's records at its end, item by item as booGrabarError would append them (an item that fails
    // has its box and the next one goes on), after what the file holds; the whole goes into a new file
    // that takes the file's place in one step, synced to disk: a run cut short leaves the file as it was
    // or complete. True when every item was written.
    bool booGrabarErroresFinales(const ListaErrores& p_Errores);
    bool booActualizarColeccionErrores(qint32 p_lngNumeroDeclaracion, const QString& p_strCodigo,
                                       const QString& p_strTipo, const QString& p_strDescripcion,
                                       const QString& p_strReferencia, ListaErrores& p_colErrores);

    // The engine with F_LOG.TXT, for reading the records back as the main program does.
    const gestor_ficheros::clsProcesadorFicheros& objProcesador() const { return m_objProcesador; }

private:
    bool booGrabar(const QList<const ItemError*>& p_lstItems);
    bool booEscribirError(QIODevice& p_fic, const ItemError& p_Error);
    QStringList DescomponerDescripcion(const QString& p_strDescripcion) const;
    bool booEscribirLinea(QIODevice& p_fic, const QString& p_strRegistro);

    gestor_ficheros::clsProcesadorFicheros m_objProcesador;
    QString m_strCodigoErroresEjecucion;
    QString m_strFicheroErrores;
};

}  // namespace gestor_mi
