#pragma once

#include <QString>

#include <functional>

class QComboBox;
class QListWidget;
class QObject;

// The drive, folder and file lists of the backup's file dialogs, filled from the file system as it is
// when they are asked (hidden entries left out, names sorted).
namespace gestor_copias::listas {

// The roots the platform offers, in the drive list; the one holding p_strCarpeta selected.
void LlenarUnidades(QComboBox& p_cbo, const QString& p_strCarpeta);
// The folder list of p_strCarpeta: its ancestors from the root down, indented, then its subfolders;
// each item keeps its full path, and the folder itself is the current item.
void LlenarCarpetas(QListWidget& p_lst, const QString& p_strCarpeta);
// The files of the folder whose names match the pattern without regard to case ("*.*": every name).
void LlenarArchivos(QListWidget& p_lst, const QString& p_strCarpeta, const QString& p_strPatron);
// The full path an item of a folder list stands for.
QString strRutaElemento(const QListWidget& p_lst, int p_intFila);
// The root of a folder's drive.
QString strRaiz(const QString& p_strCarpeta);
// How a dialog's drive and folder lists move it to another folder: a drive by its root, when that
// exists; a folder item by a double click or Enter. p_contexto is the dialog, whose end ends the wiring.
void ConectarUnidadYCarpeta(QComboBox& p_cboUnidad, QListWidget& p_lstCarpeta, const QObject& p_contexto,
                            const std::function<void(const QString&)>& p_fnIrACarpeta);

}  // namespace gestor_copias::listas
