#include "F_IMPRESORA.h"

#include "ui_F_IMPRESORA.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace gestor_presentaciones {

const QStringList& F_IMPRESORA::lstClaves() {
    static const QStringList lst{QStringLiteral("LOC"), QStringLiteral("FEC"), QStringLiteral("IMP"),
                                 QStringLiteral("INT"), QStringLiteral("ADM"), QStringLiteral("FIN"),
                                 QStringLiteral("APL"), QStringLiteral("DEU"), QStringLiteral("SUS"),
                                 QStringLiteral("COM")};
    return lst;
}

F_IMPRESORA::F_IMPRESORA(QWidget* p_padre) : QDialog(p_padre), m_ui(std::make_unique<Ui::F_IMPRESORA>()) {
    m_ui->setupUi(this);
}

F_IMPRESORA::~F_IMPRESORA() = default;

QString F_IMPRESORA::strValorParametro(const QString& p_strParametro) const { return m_colParametros.value(p_strParametro); }
void F_IMPRESORA::strValorParametro(const QString& p_strParametro, const QString& p_strValor) {
    m_colParametros.insert(p_strParametro, p_strValor);
}
void F_IMPRESORA::MostrarModal() {}
void F_IMPRESORA::setVisible(bool p_booVisible) { QDialog::setVisible(p_booVisible); }
void F_IMPRESORA::keyPressEvent(QKeyEvent* p_evento) { QDialog::keyPressEvent(p_evento); }
void F_IMPRESORA::closeEvent(QCloseEvent* p_evento) { QDialog::closeEvent(p_evento); }
bool F_IMPRESORA::eventFilter(QObject* p_objeto, QEvent* p_evento) { return QDialog::eventFilter(p_objeto, p_evento); }
void F_IMPRESORA::Cargar() {}
void F_IMPRESORA::LeerINI() {}
void F_IMPRESORA::EscribirINI() {}
void F_IMPRESORA::MEM_PAN() {}
void F_IMPRESORA::PAN_MEM() {}
bool F_IMPRESORA::booValidarOpciones() { return false; }
bool F_IMPRESORA::booDatoObligatorio(const QString&, QWidget*) { return false; }
QString F_IMPRESORA::strMensaje(int) const { return {}; }
void F_IMPRESORA::chk_Click(int) {}
void F_IMPRESORA::cmd_Click(int) {}
QLineEdit* F_IMPRESORA::Txt(int) const { return nullptr; }
QCheckBox* F_IMPRESORA::chk(int) const { return nullptr; }

}  // namespace gestor_presentaciones
