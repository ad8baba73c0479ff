#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace gestor_copias {

// The busy pointer while a piece of work runs, the previous pointer back at the end of the scope;
// nothing without a window system.
class CursorEspera {
public:
    CursorEspera() : m_booActivo(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        if (m_booActivo) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~CursorEspera() {
        if (m_booActivo) QGuiApplication::restoreOverrideCursor();
    }
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;

private:
    bool m_booActivo;
};

}  // namespace gestor_copias
