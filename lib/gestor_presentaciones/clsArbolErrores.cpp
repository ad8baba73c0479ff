/*
 * Builds a tree of error groups as one collection, where the links are keys: a group holds its
 * parent's key, and the parent lists the keys of its children. Groups go in first, parents before
 * children, and then the errors, which are attached to a group already present. MostrarVentana
 * prunes the empty groups when asked and opens the window on the same shared collection. Misuse by
 * the caller, such as a repeated or unknown key, is told in a box and does not throw.
 */
#include "clsArbolErrores.h"

#include "CursorEsperaArbol.h"
#include "F_ARBOL_ERRORES.h"
#include "IAvance.h"
#include "IGesMSG.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Textos.h"

#include <QCoreApplication>

#include <utility>

using plataforma::strMayusculas;
using plataforma::strRecortar;

namespace gestor_presentaciones {

clsArbolErrores::clsArbolErrores(const QString& p_strLibreria) : m_strLibreria(p_strLibreria) { Inicializar(); }

// A null pointer is replaced with an empty collection, so the other methods can use m_colErrores
// without a check. The error count and the overflow flag are left as they were.
void clsArbolErrores::colErrores(std::shared_ptr<ColeccionGrupos> p_col) {
    m_colErrores = p_col ? std::move(p_col) : std::make_shared<ColeccionGrupos>();
}

void clsArbolErrores::Inicializar() {
    // A window still holding the old groups keeps them; the tree starts on new ones.
    m_colErrores = std::make_shared<ColeccionGrupos>();
    m_lngNumErrores = 0;
    m_booDemasiadosErrores = false;
}

// Both keys are trimmed and put in upper case before they are stored or compared, so " g1 "
// becomes "G1". The group is added before its parent is looked up: with an unknown parent it stays
// in the collection and keeps the parent's key, though no group lists it as a child.
void clsArbolErrores::AgregarGrupo(const QString& p_strTexto, const QString& p_strClave, const QString& p_strClavePadre,
                                   bool p_booDesplegado, const QString& p_strTipoGrupo) {
    auto objGrupo = std::make_shared<clsGrupoErrores>();
    const QString strClave = strMayusculas(strRecortar(p_strClave));
    const QString strClavePadre = strMayusculas(strRecortar(p_strClavePadre));
    objGrupo->strClave(strClave);
    objGrupo->strClavePadre(strClavePadre);
    objGrupo->booDesplegado(p_booDesplegado);
    objGrupo->strDescripcion(p_strTexto);
    objGrupo->strTipoGrupo(p_strTipoGrupo);
    // An empty key is refused before it reaches Add, with the same box as a repeated one.
    if (strClave.isEmpty() || !m_colErrores->Add(objGrupo, strClave)) {
        plataforma::MsgBox(QStringLiteral("Ya existe un grupo de errores con la clave '") + strClave + QLatin1Char('\''),
                           plataforma::Icono::Ninguno, m_strLibreria);
        return;
    }
    if (strClavePadre.isEmpty()) return;
    // A group is never its own parent: a parent stands before its children.
    const std::shared_ptr<clsGrupoErrores>* pPadre =
        strClavePadre == strClave ? nullptr : m_colErrores->Item(strClavePadre);
    if (!pPadre || !*pPadre) {
        plataforma::MsgBox(QStringLiteral("No se encuentra el grupo padre '") + strClavePadre + QStringLiteral("'."),
                           plataforma::Icono::Informacion, m_strLibreria);
        return;
    }
    (*pPadre)->colHijos().Add(strClave, strClave);
}

void clsArbolErrores::AgregarColeccionErrores(const QString& p_strClaveGrupo, ListaErrores& p_colErrores) {
    for (QStringList& lstError : p_colErrores) {
        while (lstError.size() < 3) lstError.append(QString());
        // Every item goes to the same group, so stopping at the first refusal shows one box for a
        // missing group instead of one per error.
        if (!booAgregarError(p_strClaveGrupo, lstError[0], lstError[1], lstError[2])) return;
    }
}

bool clsArbolErrores::booAgregarError(const QString& p_strClaveGrupo, const QString& p_strDescripcion,
                                      const QString& p_strCampo, const QString& p_strValor) {
    // The maximum is tested before the group is looked up, so once the tree is full even an
    // unknown group gives true and no box. With the initial maximum of 500, the 501st error is
    // dropped and sets the flag.
    if (m_lngNumErrores >= m_lngNumeroMaximoErrores) {
        m_booDemasiadosErrores = true;
        return true;
    }
    const std::shared_ptr<clsGrupoErrores>* pGrupo = m_colErrores->Item(p_strClaveGrupo);
    if (!pGrupo || !*pGrupo) {
        plataforma::MsgBox(QStringLiteral("No existe el grupo de errores '") + p_strClaveGrupo + QLatin1Char('\''),
                           plataforma::Icono::Ninguno, m_strLibreria);
        return false;
    }
    (*pGrupo)->AgregarError(p_strDescripcion, p_strCampo, p_strValor);
    ++m_lngNumErrores;
    return true;
}

// Removing a group can leave its parent empty, so passes repeat until one finds nothing. In a
// chain A, B, C without errors, C goes in the first pass, B in the second, A in the third, and the
// fourth ends the loop. The error count needs no change, since a removed group holds no errors.
void clsArbolErrores::EliminarNodosVacios(IGesMSG* p_objGesMensajes) {
    const QString strTitulo = QStringLiteral("Eliminar Nodos Vacios");
    bool booFallo = false;
    // The flag is read at the head of the outer loop, so the pass under way still runs to its end.
    // Without it, an empty group that could not be removed would be found again in every pass,
    // endlessly.
    const auto Fallar = [&](qint16 p_intFallo) {
        plataforma::Avisar(plataforma::strFallo(p_intFallo), strTitulo);
        booFallo = true;
    };
    std::unique_ptr<IAvance> frmAvance = FabricaAvance().Crear();
    if (!p_objGesMensajes) {
        // Without a catalogue the flag keeps the loop from starting, so Avanzar is not called with
        // a null pointer and no group is removed.
        Fallar(plataforma::fallo::kObjetoNoEstablecido);
    } else {
        frmAvance->strCancelar(p_objGesMensajes->strMensaje(QStringLiteral("M_CANCELAR")));
        frmAvance->strTitulo(p_objGesMensajes->strMensaje(QStringLiteral("M_GENERANDO_INFORME")));
        frmAvance->lngIncremento(1);
        frmAvance->lngMaximo(100000);
        // The number of steps is open: a full bar starts again.
        frmAvance->lngMinimo(1);
        frmAvance->booAutoReverse(true);
        frmAvance->Mostrar();
    }
    const auto Avanzar = [&] {
        frmAvance->Avanzar(p_objGesMensajes->strMensaje(QStringLiteral("M_ESPERE")));
        QCoreApplication::processEvents();
    };

    // The owner's windows run between steps, so the tree is walked by position, never by an iterator.
    while (!booFallo) {
        // Keys are copied first and removed later: a removal during the walk would shift the
        // positions still to be visited.
        QList<std::pair<QString, QString>> lstVacios;
        for (int i = 1; i <= m_colErrores->Count(); ++i) {
            // This reference points into the collection, so it is not used after Avanzar, whose
            // event handling may run other code.
            const std::shared_ptr<clsGrupoErrores>& objGrupo = *m_colErrores->Item(i);
            if (objGrupo->colHijos().booVacia() && objGrupo->colErrores().isEmpty())
                lstVacios.append({objGrupo->strClave(), objGrupo->strClavePadre()});
            Avanzar();
        }
        if (lstVacios.isEmpty()) break;
        // Each empty group is first taken out of its parent's list; this is what lets the next
        // pass find the parent empty.
        for (const auto& [strClave, strClavePadre] : lstVacios) {
            if (!strClavePadre.isEmpty()) {
                // A group whose parent was missing when it was added is in no parent's list.
                const std::shared_ptr<clsGrupoErrores>* pPadre = m_colErrores->Item(strClavePadre);
                if (pPadre && *pPadre)
                    (*pPadre)->EliminarHijo(strClave);
                else
                    Fallar(plataforma::fallo::kArgumento);
            }
            Avanzar();
        }
        while (!lstVacios.isEmpty()) {
            if (!m_colErrores->Remove(lstVacios.first().first)) Fallar(plataforma::fallo::kArgumento);
            lstVacios.removeFirst();
            Avanzar();
        }
    }
    frmAvance->Descargar(false);
}

void clsArbolErrores::MostrarVentana(IGesMSG* p_objGesMensajes, bool p_booEliminarNodosVacios) {
    if (m_colErrores->booVacia()) return;
    if (p_booEliminarNodosVacios) {
        // The block ends the cursor object's life before the modal window opens.
        const CursorEsperaArbol cursor;
        EliminarNodosVacios(p_objGesMensajes);
    }
    F_ARBOL_ERRORES frmArbol(nullptr, m_strLibreria);
    frmArbol.objGestorMensajes(p_objGesMensajes);
    frmArbol.colErrores(m_colErrores);
    frmArbol.strModelo(m_strModelo);
    frmArbol.MostrarModal();
}

}  // namespace gestor_presentaciones
