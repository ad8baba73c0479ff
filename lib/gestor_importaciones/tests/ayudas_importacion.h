/*
 * Stands in for the two partners of the import code, the panel it reports to and the host it asks
 * for decisions, so that a run can be checked without a window or a database. A test sets the
 * public fields first, lets the import run, and then reads what was written down as counters and
 * short text lines. The host decides by the K_1 value of the first data item or by the number of
 * the call, and checks some of its arguments with EXPECT as it goes. Fields that start at -1 leave
 * their behaviour switched off until a test gives them a number.
 */
#pragma once

// What the wizard's tests share: the fixture's entities built without a database, a recording panel,
// a scripted host, and the fixture's record lines.

#include "gestor_importaciones/IPanelImportacion.h"
#include "gestor_importaciones/clsEntidad.h"
#include "gestor_importaciones/clsFtoImportacion.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace ayudas_importacion {

using namespace gestor_importaciones;

// The fixture's three entities as the reference database holds them: DECLARANTE → PERCEPTOR → DETALLE.
ColEntidades colEntidadesFixture();
// The file is loaded with EXPECT, not ASSERT, so an object comes back even when loading fails; the
// failure is in the test's report.
std::shared_ptr<clsFtoImportacion> objFormatoFixture(const QString& p_strFichero);

// Record lines of the fixture's formats, padded to their lengths.
QString strCabecera(const QString& p_strEjercicio, const QString& p_strNif, const QString& p_strNombre);
// The default amount fills its 10 characters and the default withholding its 8, sign included, so
// neither is padded with spaces.
QString strPerceptor(const QString& p_strNif, const QString& p_strNombre, const QString& p_strImporte = QStringLiteral("0000001000"),
                     const QString& p_strRetencion = QStringLiteral("+0000150"));
QString strDetalle(const QString& p_strClave, const QString& p_strConcepto, const QString& p_strUnidades = QStringLiteral("00001"));

// Answers are fixed and immediate: nothing here waits for a user or for events, so a run over this
// panel goes straight through.
struct PanelGrabador : public IPanelImportacion {
    qint32 lngMsgBox(const QString&, qint32, const QString&) override { return 1; }
    qint32 MensajeSiNo(const QString&) override { return 6; }
    // The code comes back between angle brackets, so M_ACEPTAR gives "<M_ACEPTAR>" and a test can
    // tell which text was asked for without a catalogue.
    QString strTextoMensaje(const QString& p_strCodigo) override { return QStringLiteral("<") + p_strCodigo + QLatin1Char('>'); }
    void VaciarArbolErrores() override { ++intArbolVaciado; }
    void ReiniciarContadores() override {
        ++intReinicios;
        mapContadores.clear();
    }
    // Counts are kept per pair of counter and index; the first Sumar of a pair creates it at 0 and
    // leaves it at 1.
    void Sumar(Contador p_contador, int p_intIndice) override { ++mapContadores[{int(p_contador), p_intIndice}]; }
    void CursorEspera(bool p_boo) override { booCursorEspera = p_boo; }
    void HabilitarBoton(int p_intBoton, bool p_boo) override { booBotones[p_intBoton] = p_boo; }
    void ProgresoVisible(bool p_boo) override { booProgresoVisible = p_boo; }
    void Progreso(const QString& p_str) override { lstProgreso.append(p_str); }
    // An empty grid answers 2 and so does a grid with one row, as if the first row appended filled
    // one already there; three rows answer 4.
    int lngFilasGrid(int p_intIndice) override { return 2 + int(mapFilas[p_intIndice].size()) - (mapFilas[p_intIndice].isEmpty() ? 0 : 1); }
    void AgregarFilaGrid(int p_intIndice, const QStringList& p_lstCeldas) override { mapFilas[p_intIndice].append(p_lstCeldas); }
    void ProcesarEventos() override {}
    void AbrirAvance(const QString& p_strTitulo, qint32 p_lngMaximo, bool p_booCancelable, bool, const QString& p_strCancelar) override {
        // Opening, messages and closing go into the same list, so their order can be checked as
        // well as their texts. A cancelable window reads "abrir", title, maximum, "cancelable" and
        // the caption of its button.
        lstAvance.append(QStringLiteral("abrir ") + p_strTitulo + QLatin1Char(' ') + QString::number(p_lngMaximo) +
                         (p_booCancelable ? QStringLiteral(" cancelable ") : QStringLiteral(" fijo ")) + p_strCancelar);
    }
    // Only AvanceIncrementar moves the count this looks at. With intCancelarTrasLineas at 3 the
    // answer turns true after the third increment and stays so; at 0 it is true from the start.
    bool booAvanceCancelado() override { return intCancelarTrasLineas >= 0 && intLineasAvance >= intCancelarTrasLineas; }
    void AvanceIncrementar(qint32 p_lngValor, const QString& p_strMensaje) override {
        ++intLineasAvance;
        lstIncrementos.append(QString::number(p_lngValor) + QLatin1Char(' ') + p_strMensaje);
    }
    void AvanceAvanzar(const QString& p_strMensaje) override { lstAvance.append(p_strMensaje); }
    void CerrarAvance(bool p_booRapido) override { lstAvance.append(p_booRapido ? QStringLiteral("cerrar rapido") : QStringLiteral("cerrar")); }
    void TituloImportacion(const QString& p_str) override { lstTitulos.append(p_str); }
    void VaciarListaErrores() override { lstErrores.clear(); }
    int lngListaErrores() override { return int(lstErrores.size()); }
    void AgregarListaErrores(const QString& p_str) override {
        lstErrores.append(p_str);
        intSeleccionado = int(lstErrores.size()) - 1;
    }

    // A pair that was never counted reads as 0, since value() does not need an entry.
    int intContador(Contador p_c, int p_intIndice) const { return mapContadores.value({int(p_c), p_intIndice}); }

    int intArbolVaciado = 0;
    int intReinicios = 0;
    QMap<QPair<int, int>, int> mapContadores;
    bool booCursorEspera = false;
    bool booBotones[kNumeroBotones] = {true, true, true, true, true};
    bool booProgresoVisible = false;
    QStringList lstProgreso;
    QMap<int, QList<QStringList>> mapFilas;
    QStringList lstAvance;
    QStringList lstIncrementos;
    int intLineasAvance = 0;
    int intCancelarTrasLineas = -1;
    QStringList lstTitulos;
    QStringList lstErrores;
    int intSeleccionado = -1;
};

// A host whose answers the test scripts; it notes every call.
struct HostGuion : public IAppImportacion {
    void CargarFormato(QString& p_strFichero) override { lstLlamadas.append(QStringLiteral("CargarFormato ") + p_strFichero); }
    bool booRechazarTodo() const override { return m_booRechazarTodo; }
    void booRechazarTodo(bool p_boo) override {
        lstLlamadas.append(QStringLiteral("booRechazarTodo ") + (p_boo ? QStringLiteral("1") : QStringLiteral("0")));
        m_booRechazarTodo = p_boo;
    }
    bool booIdentificarRegistrosEspeciales(QString& p_strRegistro, QString& p_strFormato, bool p_booConstante,
                                           QString& p_strFichero) override {
        ++intIdentificaciones;
        EXPECT_FALSE(p_booConstante);
        EXPECT_FALSE(p_strFichero.isEmpty());
        // Counts calls from 1, so 2 turns the flag on during the second identification. The field
        // is set directly, and therefore this change leaves no line in lstLlamadas.
        if (intRechazarTodoEnLinea == intIdentificaciones) m_booRechazarTodo = true;
        // Old-style details, type "4", are details with their type rewritten.
        if (p_strRegistro.startsWith(QLatin1Char('4'))) {
            p_strRegistro[0] = QLatin1Char('3');
            p_strFormato = QStringLiteral("DETALLE");
            return true;
        }
        p_strFormato = QStringLiteral("BASURA");  // dropped by the wizard on false
        return false;
    }
    bool booValidar(ColDatos& p_colDatos, QString p_strEntidad, clsGesImportacion* p_objGes, QString& p_strClave,
                    QString& p_strClavePadre, bool& p_booRechazar, bool& p_booAviso, ColModificaciones& p_colMod) override {
        EXPECT_EQ(p_objGes, objGesEsperado);
        QStringList lstClaves;
        for (int i = 1; i <= p_colDatos.Count(); ++i) lstClaves.append(p_colDatos.strClave(i));
        // Written before fnCambiarClaves runs, so the line shows the keys as they came in: entity,
        // key, "<", parent key, the names of the data items and the number of modifications.
        lstValidados.append(p_strEntidad + QLatin1Char(' ') + p_strClave + QLatin1Char('<') + p_strClavePadre +
                            QLatin1Char(' ') + lstClaves.join(QLatin1Char(',')) + QLatin1Char(' ') +
                            QString::number(p_colMod.Count()));
        // The collection counts from 1 and must hold at least one item here. Where that item has
        // no K_1 the value is an empty text.
        const QString* pstrNif = (*p_colDatos.Item(1))->Item(QStringLiteral("K_1"));
        const QString strNif = pstrNif ? *pstrNif : QString();
        // The flags are only ever raised, so a value the caller left in them stays when the record
        // is in neither set.
        if (setRechazar.count(strNif)) p_booRechazar = true;
        if (setAvisar.count(strNif)) p_booAviso = true;
        if (fnCambiarClaves) fnCambiarClaves(p_strClave, p_strClavePadre);
        return !setErroneos.count(strNif);
    }
    void AntesDeImportar(IVentanaImportacion* p_frm) override {
        lstLlamadas.append(QStringLiteral("AntesDeImportar"));
        EXPECT_NE(p_frm, nullptr);
    }
    bool booImportar(ColDatos& p_colDatos, QString p_strEntidad, ColDatos& p_colDatosSig, QString& p_strEntidadSig,
                     bool& p_booSaltarSiguiente, bool& p_booSustituir, bool p_booConstante, ColTextos& p_colErrores) override {
        EXPECT_TRUE(p_booConstante);
        QStringList lstClaves;
        for (int i = 1; i <= p_colDatos.Count(); ++i) lstClaves.append(p_colDatos.strClave(i));
        // " sig=" is followed by the next record's entity and how many data items it has; "
        // sustituir" appears only when the caller asks for replacement, which lets a test count
        // those lines.
        lstImportados.append(p_strEntidad + QLatin1Char(' ') + lstClaves.join(QLatin1Char(',')) + QStringLiteral(" sig=") +
                             p_strEntidadSig + QLatin1Char('/') + QString::number(p_colDatosSig.Count()) +
                             (p_booSustituir ? QStringLiteral(" sustituir") : QString()));
        // The record has just been added, so intSaltarEn counts imported records from 1: with 2,
        // the second call asks to skip the one after it.
        if (int(lstImportados.size()) == intSaltarEn) p_booSaltarSiguiente = true;
        // Messages are numbered by record and position, as "mensaje 3.1" and "mensaje 3.2" for the
        // third record.
        for (int i = 0; i < intMensajesPorRegistro; ++i)
            p_colErrores.Add(QStringLiteral("mensaje ") + QString::number(lstImportados.size()) + QLatin1Char('.') + QString::number(i + 1));
        return true;
    }

    bool m_booRechazarTodo = true;  // the wizard must clear it
    // Compared with the caller in booValidar, so it must be set before a run; assigning a new
    // HostGuion over an old one puts it back to null.
    clsGesImportacion* objGesEsperado = nullptr;
    QStringList lstLlamadas;
    QStringList lstValidados;
    QStringList lstImportados;
    int intIdentificaciones = 0;
    int intRechazarTodoEnLinea = -1;
    std::set<QString> setRechazar;
    std::set<QString> setAvisar;
    std::set<QString> setErroneos;
    std::function<void(QString&, QString&)> fnCambiarClaves;
    int intSaltarEn = -1;
    int intMensajesPorRegistro = 0;
};

}  // namespace ayudas_importacion
