/*
 * Reads a form's description, a UTF-8 text with one record per line and its fields parted by bars,
 * into a DescripcionFormulario. booLeerDescripcion goes through the lines and gives each to
 * booLeerRegistro, which either sets the sheet's data or adds one element to the list. The sheet's
 * record has to come before any element. The first bad record stops the reading, with an error
 * that gives file, line and reason.
 */
#include "DescripcionFormulario.h"

#include <QFile>
#include <QStringList>

namespace formularios {

namespace {

// The whole numbers of a record from position p_intDesde on, p_intCuantos of them.
bool booEnteros(const QStringList& p_lst, int p_intDesde, int p_intCuantos, QList<int>& p_lstValores) {
    p_lstValores.clear();
    for (int i = p_intDesde; i < p_intDesde + p_intCuantos; ++i) {
        bool booOk = false;
        // A position past the end of the record gives an empty text, which does not convert, so a
        // short record fails here instead of yielding zeros.
        const int intValor = p_lst.value(i).trimmed().toInt(&booOk);
        if (!booOk) return false;
        p_lstValores.append(intValor);
    }
    return true;
}

bool booLeerRegistro(const QStringList& p_lst, DescripcionFormulario& p_desc, QString& p_strMotivo) {
    const QString strTipo = p_lst.value(0).trimmed();
    // Returns false so that a caller can note the reason and leave in a single statement.
    const auto fallo = [&](const QString& p_str) {
        p_strMotivo = p_str;
        return false;
    };
    // The count includes the record's type: a TEXTO has 7 fields, its name and six more. A bar
    // inside a text would therefore make the record fail.
    const auto campos = [&](int p_intCuantos) {
        return p_lst.size() == p_intCuantos ||
               fallo(QStringLiteral("%1 lleva %2 campos, no %3").arg(strTipo).arg(p_lst.size()).arg(p_intCuantos));
    };
    QList<int> lstN;
    Elemento elem;
    if (strTipo == QLatin1String("HOJA")) {
        if (!campos(5)) return false;
        if (!booEnteros(p_lst, 2, 3, lstN)) return fallo(QStringLiteral("medidas"));
        // Sets the sheet and adds no element. A second HOJA would replace the values of the first.
        p_desc.strImagen = p_lst[1].trimmed();
        p_desc.intAncho = lstN[0];
        p_desc.intAlto = lstN[1];
        p_desc.intPuntosPulgada = lstN[2];
        return true;
    }
    // The image's name doubles as the sign that HOJA has been read, so a HOJA with a blank name
    // counts as none.
    if (p_desc.strImagen.isEmpty()) {
        return fallo(QStringLiteral("falta HOJA antes de %1").arg(strTipo));
    }
    if (strTipo == QLatin1String("BANDA") || strTipo == QLatin1String("MARCO")) {
        if (!campos(6)) return false;
        if (!booEnteros(p_lst, 1, 5, lstN)) return fallo(QStringLiteral("medidas"));
        elem.tipo = strTipo == QLatin1String("BANDA") ? Elemento::Tipo::Banda : Elemento::Tipo::Marco;
        elem.rect = QRect(lstN[0], lstN[1], lstN[2], lstN[3]);
        elem.intValor = lstN[4];
    } else if (strTipo == QLatin1String("LINEA")) {
        if (!campos(6)) return false;
        if (!booEnteros(p_lst, 1, 5, lstN)) return fallo(QStringLiteral("medidas"));
        elem.tipo = Elemento::Tipo::Linea;
        // The four numbers are the line's two ends, not a corner and a size as in the other
        // elements. Take them back with topLeft and bottomRight, since QRect's width is one more
        // than the difference.
        elem.rect = QRect(QPoint(lstN[0], lstN[1]), QPoint(lstN[2], lstN[3]));
        elem.intValor = lstN[4];
    } else if (strTipo == QLatin1String("TEXTO")) {
        if (!campos(7)) return false;
        if (!booEnteros(p_lst, 1, 4, lstN)) return fallo(QStringLiteral("medidas"));
        elem.tipo = Elemento::Tipo::Texto;
        // The record gives a position and a width but no height, which stays at 0.
        elem.rect = QRect(lstN[0], lstN[1], lstN[2], 0);
        elem.intValor = lstN[3];
        elem.strEstilo = p_lst[5].trimmed();
        // The length is tested first, so both letters exist when they are looked at. Their order
        // matters: "BC" is accepted and "CB" is not.
        if (elem.strEstilo.size() != 2 || !QStringLiteral("NBH").contains(elem.strEstilo[0]) ||
            !QStringLiteral("ICD").contains(elem.strEstilo[1])) {
            return fallo(QStringLiteral("estilo %1").arg(elem.strEstilo));
        }
        // Kept as written, without the trimming given to the other fields; only blanks at the end
        // of the line are already gone.
        elem.strTexto = p_lst[6];
    } else if (strTipo == QLatin1String("CAJA")) {
        if (!campos(7)) return false;
        if (!booEnteros(p_lst, 2, 4, lstN)) return fallo(QStringLiteral("medidas"));
        elem.tipo = Elemento::Tipo::Caja;
        elem.rect = QRect(lstN[0], lstN[1], lstN[2], lstN[3]);
        const QString strContadores = p_lst[1].trimmed();
        // A dash stands for a box without counters and leaves the list empty; "3,4" gives two.
        if (strContadores != QLatin1String("-")) {
            for (const QString& str : strContadores.split(QLatin1Char(','))) {
                bool booOk = false;
                elem.lstContadores.append(str.trimmed().toInt(&booOk));
                if (!booOk) return fallo(QStringLiteral("contador %1").arg(str));
            }
        }
        elem.strTexto = p_lst[6].trimmed();
    } else {
        return fallo(QStringLiteral("registro desconocido %1").arg(strTipo));
    }
    p_desc.lstElementos.append(elem);
    return true;
}

}  // namespace

QList<Elemento> DescripcionFormulario::lstCajas() const {
    QList<Elemento> lst;
    for (const Elemento& elem : lstElementos)
        if (elem.tipo == Elemento::Tipo::Caja) lst.append(elem);
    return lst;
}

bool booLeerDescripcion(const QString& p_strFichero, DescripcionFormulario& p_desc, QString* p_strError) {
    // Anything from an earlier reading is dropped first. After a failure the description holds
    // what was read up to that point and should not be used.
    p_desc = DescripcionFormulario();
    QFile fichero(p_strFichero);
    if (!fichero.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (p_strError) *p_strError = p_strFichero + QStringLiteral(": ") + fichero.errorString();
        return false;
    }
    const QStringList lstLineas = QString::fromUtf8(fichero.readAll()).split(QLatin1Char('\n'));
    for (int i = 0; i < lstLineas.size(); ++i) {
        const QString strLinea = lstLineas[i].trimmed();
        // Blank lines and those starting with # are skipped but still counted, so the number in an
        // error matches the one an editor shows.
        if (strLinea.isEmpty() || strLinea.startsWith(QLatin1Char('#'))) continue;
        QString strMotivo;
        if (!booLeerRegistro(strLinea.split(QLatin1Char('|')), p_desc, strMotivo)) {
            if (p_strError) *p_strError = QStringLiteral("%1:%2: %3").arg(p_strFichero).arg(i + 1).arg(strMotivo);
            return false;
        }
    }
    // Catches what no single record can: a file without HOJA, even an empty one, and sizes that
    // are whole numbers but not positive.
    if (p_desc.strImagen.isEmpty() || p_desc.intAncho <= 0 || p_desc.intAlto <= 0 || p_desc.intPuntosPulgada <= 0) {
        if (p_strError) *p_strError = p_strFichero + QStringLiteral(": falta HOJA o sus medidas");
        return false;
    }
    return true;
}

}  // namespace formularios
