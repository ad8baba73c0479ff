#pragma once

// The documents' hub windows recorded in place of the real ones: each records what its controller
// handed it and what the controller holds when the window is shown, then closes at once.

#include "documentos/FabricaVentanas.h"
#include "documentos/ImpresoraActual.h"
#include "documentos/VarGlobal.h"
#include "documentos/clsRectificacion.h"
#include "documentos/clsRecurso.h"
#include "documentos/clsRequerimiento.h"
#include "modimp/lib/gestor_impresion/ClsProcesadorImpresion.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

struct DocumentoMostrado {
    QString strVentana;  // F_REQUER, F_RECTIF or F_RECURSO
    QString strIdioma;
    QString strModelo;
    QStringList lstConceptos;
    QString strOrgano;
    // The filer (appellant) as handed, "KEY=value" in the order of the record; empty when none was.
    QStringList lstPrimero;
    bool booPrimero = false;
    // The test flag as it reached the run's print processor: the watermark picture is set.
    bool booMarcaAgua = false;
    documentos::ImpresoraActual* pImpresora = nullptr;
};

class FabricaDocumentosRegistro : public documentos::IFabricaVentanasDocumentos {
public:
    QList<DocumentoMostrado> lstMostrados;
    // Runs while the window is on screen, on the printer the controller was given.
    std::function<void(documentos::ImpresoraActual*)> fnAlMostrar;

    std::unique_ptr<documentos::IVentanaRequerimiento> F_REQUER() override {
        return std::make_unique<Ventana<documentos::IVentanaRequerimiento, documentos::clsRequerimiento>>(this, "F_REQUER");
    }
    std::unique_ptr<documentos::IVentanaRectificacion> F_RECTIF() override {
        return std::make_unique<Ventana<documentos::IVentanaRectificacion, documentos::clsRectificacion>>(this, "F_RECTIF");
    }
    std::unique_ptr<documentos::IVentanaRecurso> F_RECURSO() override {
        return std::make_unique<VentanaRecurso>(this);
    }

private:
    template <typename Interfaz, typename Clase>
    class VentanaBase : public Interfaz {
    public:
        VentanaBase(FabricaDocumentosRegistro* p_fab, const char* p_szNombre) : m_fab(p_fab) {
            m_doc.strVentana = QString::fromLatin1(p_szNombre);
        }
        void strIdioma(const QString& p_str) override { m_doc.strIdioma = p_str; }
        void strModelo(const QString& p_str) override { m_doc.strModelo = p_str; }
        void PasarRepresentante(documentos::RegistroPersona&) override {}
        void PasarClase(Clase& p_obj) override { m_pClase = &p_obj; }
        void MostrarModal() override {
            if (m_pClase) {
                for (int i = 1; i <= m_pClase->colConceptos().Count(); ++i) m_doc.lstConceptos << *m_pClase->colConceptos().Item(i);
                m_doc.strOrgano = m_pClase->strOrgano();
                documentos::VarGlobal& v = m_pClase->Var();
                m_doc.booMarcaAgua = v.objProcesadorImpresion && !v.objProcesadorImpresion->strBorradorWMF().isEmpty();
                m_doc.pImpresora = v.pImpresoraActual;
            }
            if (m_fab->fnAlMostrar) m_fab->fnAlMostrar(m_doc.pImpresora);
            m_fab->lstMostrados << m_doc;
        }

    protected:
        void Primero(documentos::RegistroPersona& p_col) {
            m_doc.booPrimero = true;
            for (int i = 1; i <= p_col.Count(); ++i) m_doc.lstPrimero << p_col.strClave(i) + u'=' + *p_col.Item(i);
        }

    private:
        FabricaDocumentosRegistro* m_fab;
        Clase* m_pClase = nullptr;
        DocumentoMostrado m_doc;
    };
    template <typename Interfaz, typename Clase>
    class Ventana : public VentanaBase<Interfaz, Clase> {
    public:
        using VentanaBase<Interfaz, Clase>::VentanaBase;
        void PasarContribuyente(documentos::RegistroPersona& p_col) override { this->Primero(p_col); }
    };
    class VentanaRecurso : public VentanaBase<documentos::IVentanaRecurso, documentos::clsRecurso> {
    public:
        explicit VentanaRecurso(FabricaDocumentosRegistro* p_fab) : VentanaBase(p_fab, "F_RECURSO") {}
        void PasarRecurrente(documentos::RegistroPersona& p_col) override { Primero(p_col); }
    };
};
