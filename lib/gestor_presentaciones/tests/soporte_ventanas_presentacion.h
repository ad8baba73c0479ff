#pragma once

// What the tests of the options, payment and online-filing windows share: a printer list of the test's
// choosing, a Windows and a program folder of their own, and the picture of a window under a name.

#include "plataforma/Impresora.h"

#include <QDialog>
#include <QDir>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace soporte_ventanas_presentacion {

// The printers the test names, the first the default; no printer can be created.
class ProveedorPrueba : public plataforma::IProveedorImpresoras {
public:
    QStringList lstImpresoras() const override { return lst; }
    QString strPredeterminada() const override { return lst.isEmpty() ? QString() : lst.first(); }
    std::unique_ptr<plataforma::IImpresora> Crear(const QString&) override { return nullptr; }
    QString strCarpetaDocumentosPdf() const override { return strCarpeta; }
    QStringList lst{QStringLiteral("Oficina"), QStringLiteral("PDF")};
    QString strCarpeta;  // the PDF device's folder, which the lists show; none by default
};

// The picture of a window under the build folder.
inline void Fotografiar(QWidget& p_frm, const QString& p_strNombre) {
    const QString strRuta = QDir(QStringLiteral(DIR_ARTEFACTOS)).filePath(p_strNombre + QStringLiteral(".png"));
    EXPECT_TRUE(p_frm.grab().save(strRuta)) << strRuta.toStdString();
}

}  // namespace soporte_ventanas_presentacion
