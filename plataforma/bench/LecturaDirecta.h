#pragma once

// The plain side of the read benchmarks: its own read-only connection straight over SQLite, as little
// as a caller can do to have the values of a SELECT as texts. Benchmarks only.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

namespace plataforma::bench {

// The plain side of the read benchmarks.
class LecturaDirecta {
public:
    ~LecturaDirecta() { sqlite3_close(m_db); }
    bool booAbrir(const QString& p_strRuta) {
        return sqlite3_open_v2(p_strRuta.toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    }
    bool booLeer(const QByteArray& p_bytSql, QList<QStringList>* p_lstFilas) {
        p_lstFilas->clear();
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(m_db, p_bytSql.constData(), int(p_bytSql.size()), &stmt, nullptr) != SQLITE_OK)
            return false;
        const int lngColumnas = sqlite3_column_count(stmt);
        int lngRc;
        while ((lngRc = sqlite3_step(stmt)) == SQLITE_ROW) {
            QStringList lstFila;
            lstFila.reserve(lngColumnas);
            for (int i = 0; i < lngColumnas; ++i)
                lstFila.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                                                 sqlite3_column_bytes(stmt, i)));
            p_lstFilas->append(std::move(lstFila));
        }
        sqlite3_finalize(stmt);
        return lngRc == SQLITE_DONE;
    }

private:
    sqlite3* m_db = nullptr;
};

}  // namespace plataforma::bench
