#pragma once

// A desktop without a web browser, for the tests of what the program says when it cannot open a page:
// for the life of the scope the search path holds one empty folder and no browser is named, so that the
// desktop's open (plataforma::ShellQt over QDesktopServices) finds no program and fails as it does on a
// machine without a browser, on an X display too, where it would otherwise start the test machine's
// browser. The offscreen platform opens nothing at all, and fails the same way.

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

namespace soporte_pruebas {

class SinNavegador {
public:
    SinNavegador()
        : m_bytPath(qgetenv("PATH")),
          m_bytBrowser(qgetenv("BROWSER")),
          m_booBrowser(qEnvironmentVariableIsSet("BROWSER")) {
        EXPECT_TRUE(m_dirVacia.isValid());
        qputenv("PATH", m_dirVacia.path().toLocal8Bit());
        qunsetenv("BROWSER");
    }
    ~SinNavegador() {
        qputenv("PATH", m_bytPath);
        if (m_booBrowser) qputenv("BROWSER", m_bytBrowser);
    }
    SinNavegador(const SinNavegador&) = delete;
    SinNavegador& operator=(const SinNavegador&) = delete;

private:
    QTemporaryDir m_dirVacia;
    QByteArray m_bytPath;
    QByteArray m_bytBrowser;
    bool m_booBrowser;
};

}  // namespace soporte_pruebas
