#pragma once

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

namespace gestor_presentaciones {

// The hourglass for the life of a scope, put back whatever happens; nothing without a graphical
// application.
class CursorEsperaArbol {
public:
    CursorEsperaArbol() : m_booPuesto(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        if (m_booPuesto) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~CursorEsperaArbol() {
        if (m_booPuesto) QGuiApplication::restoreOverrideCursor();
    }
    CursorEsperaArbol(const CursorEsperaArbol&) = delete;
    CursorEsperaArbol& operator=(const CursorEsperaArbol&) = delete;

private:
    bool m_booPuesto;
};

}  // namespace gestor_presentaciones
