/*
 * Answers storage requests from tables held in memory, and full SQL texts from answers registered
 * beforehand. Tables are created first and then filled row by row; a request resolves its names
 * against them, filters their cross product, sorts it and drops repeated rows. Each request is
 * recorded before it is checked, so refused ones can be inspected too. A shared countdown can make
 * a later request fail on purpose. When a request fails, the user has been told why before false
 * comes back.
 */
#include "clsInterfazAlmacMemoria.h"

#include "plataforma/Mensajes.h"
#include "plataforma/Textos.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace almacen {

namespace {

const QString kTitulo = QStringLiteral("Recuperar Datos");

void Avisar(const QString& p_strTexto, const QString& p_strTitulo = kTitulo) {
    plataforma::MsgBox(p_strTexto, plataforma::Icono::Informacion, p_strTitulo);
}

// Names may come bracketed, as in SQL texts.
QString strNombre(const QString& p_strNombre) {
    QString str = plataforma::strRecortar(p_strNombre);
    if (str.startsWith(QLatin1Char('[')) && str.endsWith(QLatin1Char(']'))) str = str.mid(1, str.size() - 2);
    return str;
}

// Tables and columns are matched through this key, so case, outer spaces and brackets make no
// difference.
QString strClaveNombre(const QString& p_strNombre) { return strNombre(p_strNombre).toCaseFolded(); }

// Accepts "-3", "5." and ".5"; refuses an empty text, "1,5" and "1e3".
bool booNumeroSimple(const QString& p_str) {
    static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    return re.match(plataforma::strRecortar(p_str)).hasMatch();
}

double dblNumero(const QString& p_str) { return plataforma::dblVal(p_str); }

// NULL first, then numbers by value or texts without regard to case.
int intComparar(const QString& a, const QString& b, bool p_booNumerica) {
    // A null text stands for NULL, which is distinct from an empty text; two NULLs compare equal.
    if (a.isNull() || b.isNull()) return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    if (p_booNumerica) {
        const double x = dblNumero(a), y = dblNumero(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return QString::compare(a, b, Qt::CaseInsensitive);
}

QStringList lstDe(const ListaTextos& p_col) {
    QStringList lst;
    for (const QString& str : p_col) lst.append(str);
    return lst;
}

}  // namespace

// lstColumnas and lstNumericas grow in step, since a column's position indexes both. A name in
// p_lstNumericas that matches no column is ignored.
bool clsInterfazAlmacMemoria::booCrearTabla(const QString& p_strTabla, const QStringList& p_lstColumnas,
                                            const QStringList& p_lstNumericas) {
    if (strNombre(p_strTabla).isEmpty() || p_lstColumnas.isEmpty()) return false;
    Tabla tabla;
    tabla.strNombre = strNombre(p_strTabla);
    for (const QString& strColumna : p_lstColumnas) {
        tabla.lstColumnas.append(strNombre(strColumna));
        tabla.lstNumericas.append(std::any_of(p_lstNumericas.begin(), p_lstNumericas.end(), [&](const QString& s) {
            return strClaveNombre(s) == strClaveNombre(strColumna);
        }));
    }
    m_hshTablas.insert(strClaveNombre(p_strTabla), tabla);
    return true;
}

// Values are taken by position. A row longer than the table is refused, and a shorter one is
// completed with null texts, which later count as NULL, so each stored row can be indexed by any
// column of its table.
bool clsInterfazAlmacMemoria::booAgregarFila(const QString& p_strTabla, const QStringList& p_lstValores) {
    auto it = m_hshTablas.find(strClaveNombre(p_strTabla));
    if (it == m_hshTablas.end() || p_lstValores.size() > it->lstColumnas.size()) return false;
    QStringList lstFila = p_lstValores;
    while (lstFila.size() < it->lstColumnas.size()) lstFila.append(QString());
    it->lstFilas.append(lstFila);
    return true;
}

// The first registered answer also changes how booRecuperarDatosSQL behaves: from then on it looks
// texts up instead of declining SQL altogether.
void clsInterfazAlmacMemoria::FijarRespuestaSQL(const QString& p_strSQL, const QStringList& p_lstColumnas,
                                                const QList<QStringList>& p_lstFilas) {
    m_hshRespuestas.insert(p_strSQL, Respuesta{p_lstColumnas, p_lstFilas});
}

// Below zero the countdown is off. With 2, two requests get through, the third fails and the
// countdown switches itself off, so the fourth is served again.
bool clsInterfazAlmacMemoria::booFalloSimulado() {
    if (m_lngFallarTras < 0) return false;
    if (m_lngFallarTras > 0) {
        --m_lngFallarTras;
        return false;
    }
    m_lngFallarTras = -1;
    Avisar(QStringLiteral("El almacenamiento no ha podido atender la petición."));
    return true;
}

// Finds the one column that a plain or "table.column" name refers to among the requested tables.
// No match, or more than one, warns the user and leaves p_col untouched. A table requested twice
// makes even its qualified columns ambiguous.
bool clsInterfazAlmacMemoria::booResolverColumna(const QList<const Tabla*>& p_lstTablas, const QString& p_strNombre,
                                                 Columna* p_col) const {
    QString strTabla;
    QString strColumna = strNombre(p_strNombre);
    const qsizetype lngPunto = strColumna.indexOf(QLatin1Char('.'));
    if (lngPunto > 0) {
        strTabla = strClaveNombre(strColumna.left(lngPunto));
        strColumna = strNombre(strColumna.mid(lngPunto + 1));
    }
    Columna col;
    int intEncontradas = 0;
    for (int t = 0; t < p_lstTablas.size(); ++t) {
        if (!strTabla.isEmpty() && strClaveNombre(p_lstTablas[t]->strNombre) != strTabla) continue;
        for (int c = 0; c < p_lstTablas[t]->lstColumnas.size(); ++c) {
            if (strClaveNombre(p_lstTablas[t]->lstColumnas[c]) != strClaveNombre(strColumna)) continue;
            col = Columna{t, c, p_lstTablas[t]->lstNumericas[c]};
            ++intEncontradas;
        }
    }
    if (intEncontradas == 1) {
        *p_col = col;
        return true;
    }
    Avisar(intEncontradas == 0 ? QStringLiteral("No existe la columna '") + p_strNombre + QStringLiteral("'.")
                               : QStringLiteral("La columna '") + p_strNombre + QStringLiteral("' es ambigua."));
    return false;
}

bool clsInterfazAlmacMemoria::booRecuperarDatos(const ListaTextos& p_Campos, const ListaTextos& p_Tablas,
                                                const ListaOpciones& p_Opciones, const ListaTextos& p_CamposOrdenacion,
                                                ListaFilas& p_Datos) {
    p_Datos.Clear();
    Peticion peticion{lstDe(p_Campos), lstDe(p_Tablas), {}, lstDe(p_CamposOrdenacion), {}};
    for (const OpcionConsulta& objOpcion : p_Opciones) peticion.lstOpciones.append(lstDe(objOpcion));
    m_lstPeticiones.append(peticion);
    if (booFalloSimulado()) return false;
    if (p_Campos.Count() == 0 || p_Tablas.Count() == 0) {
        Avisar(QStringLiteral("La petición no nombra columnas o tablas."));
        return false;
    }

    QList<const Tabla*> lstTablas;
    for (const QString& strTabla : p_Tablas) {
        auto it = m_hshTablas.constFind(strClaveNombre(strTabla));
        if (it == m_hshTablas.constEnd()) {
            Avisar(QStringLiteral("No existe la tabla '") + strTabla + QStringLiteral("'."));
            return false;
        }
        // These pointers stay valid because nothing below changes the stored tables.
        lstTablas.append(&*it);
    }
    auto resolver = [&](const ListaTextos& p_col, QList<Columna>* p_lst) {
        for (const QString& str : p_col) {
            Columna col;
            if (!booResolverColumna(lstTablas, str, &col)) return false;
            p_lst->append(col);
        }
        return true;
    };
    QList<Columna> lstCampos, lstOrden;
    if (!resolver(p_Campos, &lstCampos) || !resolver(p_CamposOrdenacion, &lstOrden)) return false;

    struct Condicion { Columna col; bool booNumerica; QString strValor; };
    QList<Condicion> lstCondiciones;
    for (const OpcionConsulta& objOpcion : p_Opciones) {
        const QString* pCampo = objOpcion.Item(QStringLiteral("CAMPO"));
        const QString* pTipo = objOpcion.Item(QStringLiteral("TIPO"));
        const QString* pValor = objOpcion.Item(QStringLiteral("VALOR"));
        if (!pCampo || !pTipo || !pValor) {
            Avisar(QStringLiteral("Una condición no tiene CAMPO, TIPO y VALOR."));
            return false;
        }
        // TIPO decides how the condition compares, whatever the column was declared as; the
        // column's own type only matters for text conditions.
        Condicion cond{{}, *pTipo == QLatin1String("NUMERICO"), *pValor};
        if (!booResolverColumna(lstTablas, *pCampo, &cond.col)) return false;
        // A number condition takes a number and nothing else, as the database storage requires.
        if (cond.booNumerica && !booNumeroSimple(cond.strValor)) {
            Avisar(QStringLiteral("El valor '") + cond.strValor + QStringLiteral("' de la condición sobre '") + *pCampo +
                   QStringLiteral("' no es un número."));
            return false;
        }
        lstCondiciones.append(cond);
    }

    // Cross product of the tables, filtered by the conditions.
    QList<QList<const QStringList*>> lstCombinadas;
    QList<int> lstIndices(lstTablas.size(), 0);
    // An empty table leaves the product empty, and its row 0 must not be read.
    const bool booAlgunaVacia = std::any_of(lstTablas.begin(), lstTablas.end(), [](const Tabla* t) { return t->lstFilas.isEmpty(); });
    auto valor = [](const QList<const QStringList*>& p_fila, const Columna& p_col) { return (*p_fila[p_col.intTabla])[p_col.intColumna]; };
    while (!booAlgunaVacia) {
        QList<const QStringList*> fila;
        for (int t = 0; t < lstTablas.size(); ++t) fila.append(&lstTablas[t]->lstFilas[lstIndices[t]]);
        const bool booCumple = std::all_of(lstCondiciones.begin(), lstCondiciones.end(), [&](const Condicion& c) {
            const QString strValor = valor(fila, c.col);
            // NULL meets no condition, not even one with an empty value.
            if (strValor.isNull()) return false;
            // By value, "007" meets a condition on 7; a stored text that is no number simply does
            // not match.
            if (c.booNumerica) return booNumeroSimple(strValor) && dblNumero(strValor) == dblNumero(c.strValor);
            return intComparar(strValor, c.strValor, c.col.booNumerica) == 0;
        });
        if (booCumple) lstCombinadas.append(fila);
        // The indices turn like an odometer, the last table fastest: with 2 and 3 rows they go
        // 0-0, 0-1, 0-2, 1-0, 1-1, 1-2. When the first one wraps too, t drops below zero and the
        // product is finished.
        int t = lstTablas.size() - 1;
        while (t >= 0 && ++lstIndices[t] == lstTablas[t]->lstFilas.size()) lstIndices[t--] = 0;
        if (t < 0) break;
    }

    // Stable, so ties, and requests without order columns, keep the order in which rows were
    // added.
    std::stable_sort(lstCombinadas.begin(), lstCombinadas.end(), [&](const auto& a, const auto& b) {
        for (const Columna& col : lstOrden) {
            const int i = intComparar(valor(a, col), valor(b, col), col.booNumerica);
            if (i != 0) return i < 0;
        }
        return false;
    });

    // Repeats are dropped after sorting, so the first row in order survives with its own spelling.
    // Only the requested columns count: rows that differ just in an order column become one.
    QSet<QString> setVistas;
    for (const auto& fila : lstCombinadas) {
        QString strClave;
        FilaDatos objFila;
        for (const Columna& col : lstCampos) {
            const QString strValor = valor(fila, col);
            // NULL gets a mark of its own to keep it apart from an empty text, and numbers are
            // written by value, so "1" and "1.0" are repeats.
            strClave += strValor.isNull() ? QStringLiteral("\x1E")
                        : col.booNumerica ? QString::number(dblNumero(strValor), 'g', 17)
                                          : strValor.toCaseFolded();
            // The separator keeps "ab","c" distinct from "a","bc".
            strClave += QLatin1Char('\x1F');
            objFila.Add(plataforma::strRecortar(strValor));
        }
        if (setVistas.contains(strClave)) continue;
        setVistas.insert(strClave);
        p_Datos.Add(std::move(objFila));
    }
    return true;
}

bool clsInterfazAlmacMemoria::booRecuperarDatosSQL(const QString& p_strSQL, ListaFilas& p_Datos, bool p_booIndexar) {
    p_Datos.Clear();
    m_lstPeticiones.append(Peticion{{}, {}, {}, {}, p_strSQL});
    // With no answers registered this storage acts as one without SQL, and the failure countdown
    // is not touched.
    if (m_hshRespuestas.isEmpty()) return IInterfazAlmac::booRecuperarDatosSQL(p_strSQL, p_Datos, p_booIndexar);
    if (booFalloSimulado()) return false;
    // The SQL must match the registered text character by character, spaces and case included.
    auto it = m_hshRespuestas.constFind(p_strSQL);
    if (it == m_hshRespuestas.constEnd()) {
        Avisar(QStringLiteral("No se esperaba la consulta: ") + p_strSQL, QStringLiteral("Recuperar Datos SQL"));
        return false;
    }
    for (const QStringList& lstFila : it->lstFilas) {
        FilaDatos objFila;
        // value(i) yields an empty name, not an out-of-range read, when a row has more values than
        // named columns.
        for (int i = 0; i < lstFila.size(); ++i)
            objFila.Add(plataforma::strRecortar(lstFila[i]), p_booIndexar ? it->lstColumnas.value(i) : QString());
        p_Datos.Add(std::move(objFila));
    }
    return true;
}

}  // namespace almacen
