/*
 * Replaces two services with versions held in memory: message texts come from a fixed table, and
 * progress windows only write down the calls they get. The factory owns the records, while each
 * window it hands out keeps a reference to the factory and the index of its own record. A test can
 * therefore read a record after its window is gone, but the factory must outlive its windows.
 */
#pragma once

// Stand-ins for the error tree's tests: a catalogue of the codes the tree and its window use, and a
// progress window that records what it was told.

#include "gestor_pantallas/PropiedadesControl.h"
#include "gestor_presentaciones/IAvance.h"
#include "gestor_presentaciones/IGesMSG.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Servicio.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

namespace pruebas_arbol {

// Texts by code in Castilian ("C") and Basque ("E"); a code it lacks gives the catalogue's notice.
class CatalogoPrueba : public gestor_presentaciones::IGesMSG {
public:
    CatalogoPrueba() {
        // Codes are in capitals because the lookup converts what it is asked for to capitals; an
        // entry added in lower case would not be found.
        m_hshTextos = {
            {QStringLiteral("M_LISTA_ERRORES"), {QStringLiteral("Listado de errores"), QStringLiteral("Akatsen zerrenda")}},
            {QStringLiteral("M_SALIR"), {QStringLiteral("&Salir"), QStringLiteral("&Irten")}},
            {QStringLiteral("M_CARGA_ERRORES"), {QStringLiteral("Cargando errores"), QStringLiteral("Akatsak kargatzen")}},
            {QStringLiteral("M_GENERANDO_INFORME"), {QStringLiteral("Generando informe"), QStringLiteral("Txostena sortzen")}},
            {QStringLiteral("M_CANCELAR"), {QStringLiteral("Cancelar"), QStringLiteral("Utzi")}},
            {QStringLiteral("M_ESPERE"), {QStringLiteral("Espere..."), QStringLiteral("Itxaron...")}},
        };
    }
    // Public so that a test can switch language between calls; "c" and "e" work as well.
    QString m_strIdioma = QStringLiteral("C");

    QString strIdioma() const override { return m_strIdioma; }
    QString strMensaje(const QString& p_strCodigo) const override {
        const auto it = m_hshTextos.constFind(p_strCodigo.toUpper());
        const QString strIdiomaMayus = m_strIdioma.toUpper();
        // An unknown language fails like an unknown code: a box shows both as they were given, and
        // the caller gets an empty text.
        if (it == m_hshTextos.constEnd() || (strIdiomaMayus != QLatin1String("C") && strIdiomaMayus != QLatin1String("E"))) {
            plataforma::MsgBox(QStringLiteral("No se pudo encontrar el mensaje '") + p_strCodigo +
                               QStringLiteral("' en el idioma '") + m_strIdioma + QStringLiteral("'."));
            return {};
        }
        return strIdiomaMayus == QLatin1String("C") ? it->first : it->second;
    }
    void CargarMensajes(QWidget* p_Form, const QString& p_strCodigoCaption) const override {
        if (!p_strCodigoCaption.isEmpty()) p_Form->setWindowTitle(strMensaje(p_strCodigoCaption));
        // The search goes through all levels of children, so controls inside frames or groups are
        // reached too.
        for (QObject* pControl : p_Form->findChildren<QObject*>()) {
            // A control without the property reads as an empty text and keeps its caption. A code
            // the table lacks brings up the box and then an empty caption.
            const QString strTag = pControl->property("Tag").toString();
            if (!strTag.isEmpty()) gestor_pantallas::propiedades::booEscribirCaption(pControl, strMensaje(strTag));
        }
    }

private:
    // The first text of each pair is the Castilian one, the second the Basque one.
    QHash<QString, std::pair<QString, QString>> m_hshTextos;
};

// What one progress window was told.
struct VentanaAvance {
    // These fields keep the last value set, and one still at its default cannot be told from one
    // set to that same value. The two lists below keep every call in order.
    qint32 lngMinimo = 0;
    qint32 lngMaximo = 0;
    qint32 lngIncremento = 0;
    bool booAutoReverse = false;
    QString strTitulo;
    QString strCancelar;
    bool booMostrada = false;
    QStringList lstAvances;  // the message of each step
    QList<bool> lstDescargas;  // the fast-finish flag of each unload
};

// Keeps every progress window it makes; fnAlAvanzar runs at each step.
class FabricaAvancePrueba : public gestor_presentaciones::IFabricaAvance {
public:
    // In order of creation; a record stays when its window is destroyed.
    QList<VentanaAvance> lstVentanas;
    // May be left empty, in which case a step is only recorded.
    std::function<void()> fnAlAvanzar;

    std::unique_ptr<gestor_presentaciones::IAvance> Crear() override {
        lstVentanas.append(VentanaAvance());
        // The record was appended just before, so its index is the new size less one: 0 for the
        // first window.
        return std::make_unique<Avance>(*this, lstVentanas.size() - 1);
    }

private:
    class Avance : public gestor_presentaciones::IAvance {
    public:
        Avance(FabricaAvancePrueba& p_fabrica, qsizetype p_lngIndice) : m_fabrica(p_fabrica), m_lngIndice(p_lngIndice) {}
        void lngMinimo(qint32 p_lng) override { v().lngMinimo = p_lng; }
        void lngMaximo(qint32 p_lng) override { v().lngMaximo = p_lng; }
        void lngIncremento(qint32 p_lng) override { v().lngIncremento = p_lng; }
        void booAutoReverse(bool p_boo) override { v().booAutoReverse = p_boo; }
        void strTitulo(const QString& p_str) override { v().strTitulo = p_str; }
        void strCancelar(const QString& p_str) override { v().strCancelar = p_str; }
        void Mostrar() override { v().booMostrada = true; }
        void Avanzar(const QString& p_strMensaje) override {
            // Recorded before the callback runs, so the callback already finds the current step in
            // the list.
            v().lstAvances.append(p_strMensaje);
            if (m_fabrica.fnAlAvanzar) m_fabrica.fnAlAvanzar();
        }
        // Only notes the call; unloading twice leaves two entries.
        void Descargar(bool p_booAvanceRapido) override { v().lstDescargas.append(p_booAvanceRapido); }

    private:
        // Looks the record up on each call. A reference kept from the start could dangle, because
        // appending the record of another window may move the list's elements.
        VentanaAvance& v() { return m_fabrica.lstVentanas[m_lngIndice]; }
        FabricaAvancePrueba& m_fabrica;
        qsizetype m_lngIndice;
    };
};

using AvanceEnUso = plataforma::ServicioEnUso<gestor_presentaciones::IFabricaAvance, FabricaAvancePrueba>;

}  // namespace pruebas_arbol
