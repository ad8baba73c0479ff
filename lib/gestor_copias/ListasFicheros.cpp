/*
 * Fills a dialog's drive, folder and file lists from the disk and turns the user's choice of drive
 * or folder into a callback with its path. The functions keep no state: the path of an entry
 * travels in the item's data, where strRutaElemento and the wiring read it back. Nothing here
 * refills a list after a choice; that is up to the callback.
 */
#include "ListasFicheros.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QRegularExpression>

namespace gestor_copias::listas {

namespace {

// The visible text of a folder is indented and holds only its last name, so the full path is kept
// under this role.
constexpr int kRolRuta = Qt::UserRole;

}  // namespace

// Compares beginnings without regard to case, so "c:/datos" finds "C:/". A folder under none of
// the drives gets the system's root.
QString strRaiz(const QString& p_strCarpeta) {
    const QString strAbsoluta = QDir(p_strCarpeta).absolutePath();
    for (const QFileInfo& inf : QDir::drives()) {
        if (strAbsoluta.startsWith(inf.absolutePath(), Qt::CaseInsensitive)) return inf.absolutePath();
    }
    return QDir::rootPath();
}

void LlenarUnidades(QComboBox& p_cbo, const QString& p_strCarpeta) {
    // Clearing and selecting would otherwise emit change signals as if the user had chosen.
    const QSignalBlocker bloqueo(&p_cbo);
    p_cbo.clear();
    const QString strRaizActual = strRaiz(p_strCarpeta);
    for (const QFileInfo& inf : QDir::drives()) {
        p_cbo.addItem(inf.absolutePath(), inf.absolutePath());
        if (inf.absolutePath() == strRaizActual) p_cbo.setCurrentIndex(p_cbo.count() - 1);
    }
}

void LlenarCarpetas(QListWidget& p_lst, const QString& p_strCarpeta) {
    const QSignalBlocker bloqueo(&p_lst);
    p_lst.clear();
    QDir dir(p_strCarpeta);
    QStringList lstAscendientes;
    // Climbs from the folder to the root, or as far as cdUp succeeds, prepending so that the root
    // ends up first.
    for (QDir d = dir;; ) {
        lstAscendientes.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp()) break;
    }
    int intNivel = 0;
    for (const QString& strRuta : lstAscendientes) {
        // A root has no file name, so its whole path is shown.
        const QString strNombre = QDir(strRuta).isRoot() ? strRuta : QFileInfo(strRuta).fileName();
        // Two spaces per level: /datos/copias gives "/", "  datos" and "    copias", and its
        // subfolders get six.
        auto* pItem = new QListWidgetItem(QString(intNivel * 2, u' ') + strNombre, &p_lst);
        pItem->setData(kRolRuta, strRuta);
        ++intNivel;
    }
    // Has to come before the subfolders are added, while the last row is still the folder itself.
    p_lst.setCurrentRow(p_lst.count() - 1);
    const QStringList lstSub = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& strSub : lstSub) {
        auto* pItem = new QListWidgetItem(QString(intNivel * 2, u' ') + strSub, &p_lst);
        pItem->setData(kRolRuta, dir.absoluteFilePath(strSub));
    }
}

void LlenarArchivos(QListWidget& p_lst, const QString& p_strCarpeta, const QString& p_strPatron) {
    const QSignalBlocker bloqueo(&p_lst);
    p_lst.clear();
    QString strPatron = p_strPatron.trimmed();
    // Taken literally, "*.*" would leave out names without a point.
    if (strPatron.isEmpty() || strPatron == QStringLiteral("*.*")) strPatron = QStringLiteral("*");
    // The expression must match the whole name: "*.ZRM" takes "copia.zrm" but not "copia.zrm.bak".
    const QRegularExpression rex(QRegularExpression::wildcardToRegularExpression(strPatron),
                                 QRegularExpression::CaseInsensitiveOption);
    const QStringList lstFicheros = QDir(p_strCarpeta).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& strNombre : lstFicheros) {
        if (rex.match(strNombre).hasMatch()) p_lst.addItem(strNombre);
    }
}

// A row out of range gives an empty string.
QString strRutaElemento(const QListWidget& p_lst, int p_intFila) {
    const QListWidgetItem* pItem = p_lst.item(p_intFila);
    return pItem ? pItem->data(kRolRuta).toString() : QString();
}

void ConectarUnidadYCarpeta(QComboBox& p_cboUnidad, QListWidget& p_lstCarpeta, const QObject& p_contexto,
                            const std::function<void(const QString&)>& p_fnIrACarpeta) {
    // activated is emitted only by the user's choice, so refilling the list does not call back.
    QObject::connect(&p_cboUnidad, &QComboBox::activated, &p_contexto, [&p_cboUnidad, p_fnIrACarpeta](int p_intIndice) {
        const QString strRaizUnidad = p_cboUnidad.itemData(p_intIndice).toString();
        if (QDir(strRaizUnidad).exists()) p_fnIrACarpeta(strRaizUnidad);
    });
    QObject::connect(&p_lstCarpeta, &QListWidget::itemActivated, &p_contexto,
                     [&p_lstCarpeta, p_fnIrACarpeta](QListWidgetItem* p_item) {
                         p_fnIrACarpeta(strRutaElemento(p_lstCarpeta, p_lstCarpeta.row(p_item)));
                     });
}

}  // namespace gestor_copias::listas
