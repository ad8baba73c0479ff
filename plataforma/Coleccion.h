#pragma once

#include <QChar>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

#include <utility>

namespace plataforma {

// Keys compare as QString::toCaseFolded compares them, every letter and not ASCII alone. A key is filed
// under its folded form with the ASCII letters put back in upper case: folded text holds no 'A'-'Z', so
// this tells apart exactly the keys that folding tells apart, and the usual key, upper-case ASCII, is its
// own form. Folding goes character by character (QString's folding is QChar's, code point by code point).
namespace detalle {

inline char32_t uArchivado(char32_t p_u) {
    if (p_u >= 0x80) p_u = QChar::toCaseFolded(p_u);  // the long s and the Kelvin sign fold onto ASCII
    return p_u >= U'a' && p_u <= U'z' ? p_u - (U'a' - U'A') : p_u;
}

// The code points of a text, a lone surrogate standing for itself as folding leaves it.
class LectorCodigos {
public:
    explicit LectorCodigos(QStringView p_str) : m_p(p_str.begin()), m_fin(p_str.end()) {}
    bool booFin() const { return m_p == m_fin; }
    char32_t uSiguiente() {
        const char16_t u = (m_p++)->unicode();
        if (QChar::isHighSurrogate(u) && m_p != m_fin && m_p->isLowSurrogate())
            return QChar::surrogateToUcs4(u, (m_p++)->unicode());
        return u;
    }
private:
    const QChar* m_p;
    const QChar* m_fin;
};

// A key of the index: hashed and compared in its filed form, worked out as it is read, so that looking
// a key up copies nothing. The index owns its keys (strPropia); a key being looked up is only viewed.
struct ClaveIndice {
    QStringView vista;
    QString strPropia;
    static ClaveIndice propia(const QString& p_str) { return ClaveIndice{p_str, p_str}; }
};

inline bool operator==(const ClaveIndice& p_a, const ClaveIndice& p_b) {
    // Keys are mostly looked up as they were written.
    if (p_a.vista == p_b.vista) return true;
    LectorCodigos a(p_a.vista), b(p_b.vista);
    while (!a.booFin() && !b.booFin()) {
        if (uArchivado(a.uSiguiente()) != uArchivado(b.uSiguiente())) return false;
    }
    return a.booFin() && b.booFin();
}

inline size_t qHash(const ClaveIndice& p_clave, size_t p_semilla = 0) {
    quint64 h = p_semilla ^ 0xcbf29ce484222325ull;
    for (LectorCodigos l(p_clave.vista); !l.booFin();) {
        h ^= uArchivado(l.uSiguiente());
        h *= 0x100000001b3ull;
    }
    // The index takes the low bits: mix the high ones in.
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    return size_t(h ^ (h >> 33));
}

}  // namespace detalle

// The filed form of a key, for callers that keep their own table of keys that a collection would take
// for one; the key itself (not a copy) when it is its own form.
inline QString strPlegarClave(const QString& p_strClave) {
    for (detalle::LectorCodigos l(p_strClave); !l.booFin();) {
        const char32_t u = l.uSiguiente();
        if (detalle::uArchivado(u) == u) continue;
        QString str;
        str.reserve(p_strClave.size());
        for (detalle::LectorCodigos t(p_strClave); !t.booFin();) {
            const char32_t v = detalle::uArchivado(t.uSiguiente());
            if (QChar::requiresSurrogates(v)) {
                str.append(QChar(QChar::highSurrogate(v)));
                str.append(QChar(QChar::lowSurrogate(v)));
            } else {
                str.append(QChar(char16_t(v)));
            }
        }
        return str;
    }
    return p_strClave;
}

// Ordered collection of values numbered from 1, each optionally under a unique key compared without
// regard to case. Reading or removing a position or key that is not there fails (nullptr / false).
template <typename T>
class Coleccion {
public:
    int Count() const { return static_cast<int>(m_lstElementos.size()); }
    bool booVacia() const { return m_lstElementos.isEmpty(); }

    // Adds at the end. An empty key means no key. False when the key is already there.
    bool Add(T p_valor, const QString& p_strClave = QString()) {
        return booInsertar(Count(), std::move(p_valor), p_strClave);
    }
    // Adds before position p_lngAntes (1 .. Count).
    bool AddAntes(T p_valor, int p_lngAntes, const QString& p_strClave = QString()) {
        if (p_lngAntes < 1 || p_lngAntes > Count()) return false;
        return booInsertar(p_lngAntes - 1, std::move(p_valor), p_strClave);
    }
    // Adds after position p_lngDespues (1 .. Count).
    bool AddDespues(T p_valor, int p_lngDespues, const QString& p_strClave = QString()) {
        if (p_lngDespues < 1 || p_lngDespues > Count()) return false;
        return booInsertar(p_lngDespues, std::move(p_valor), p_strClave);
    }

    T* Item(int p_lngPosicion) {
        if (p_lngPosicion < 1 || p_lngPosicion > Count()) return nullptr;
        return &m_lstElementos[p_lngPosicion - 1].valor;
    }
    const T* Item(int p_lngPosicion) const { return const_cast<Coleccion*>(this)->Item(p_lngPosicion); }
    T* Item(const QString& p_strClave) { return Item(lngPosicion(p_strClave)); }
    const T* Item(const QString& p_strClave) const { return const_cast<Coleccion*>(this)->Item(p_strClave); }

    // Position (1-based) of a key; 0 when it is not there.
    int lngPosicion(const QString& p_strClave) const {
        if (p_strClave.isEmpty()) return 0;
        const auto it = m_hshIndice.constFind(detalle::ClaveIndice{p_strClave, {}});
        return it == m_hshIndice.constEnd() ? 0 : static_cast<int>(it.value()) + 1;
    }
    bool booExiste(const QString& p_strClave) const { return lngPosicion(p_strClave) > 0; }

    // The key under which position p_lngPosicion was added, as written; empty when none.
    QString strClave(int p_lngPosicion) const {
        if (p_lngPosicion < 1 || p_lngPosicion > Count()) return QString();
        return m_lstElementos[p_lngPosicion - 1].strClave;
    }

    bool Remove(int p_lngPosicion) {
        if (p_lngPosicion < 1 || p_lngPosicion > Count()) return false;
        const qsizetype i = p_lngPosicion - 1;
        if (!m_lstElementos[i].strClave.isEmpty()) m_hshIndice.remove(detalle::ClaveIndice{m_lstElementos[i].strClave, {}});
        m_lstElementos.removeAt(i);
        if (i < m_lstElementos.size()) Desplazar(i + 1, -1);
        return true;
    }
    bool Remove(const QString& p_strClave) {
        const int lngPos = lngPosicion(p_strClave);
        return lngPos > 0 && Remove(lngPos);
    }

    void Clear() {
        m_lstElementos.clear();
        m_hshIndice.clear();
    }

    // Range-for over the values in order.
    struct Elemento {
        T valor;
        QString strClave;
    };
    class Iterador {
    public:
        explicit Iterador(typename QList<Elemento>::iterator p_it) : m_it(p_it) {}
        T& operator*() const { return m_it->valor; }
        T* operator->() const { return &m_it->valor; }
        Iterador& operator++() { ++m_it; return *this; }
        bool operator!=(const Iterador& p_otro) const { return m_it != p_otro.m_it; }
        bool operator==(const Iterador& p_otro) const { return m_it == p_otro.m_it; }
    private:
        typename QList<Elemento>::iterator m_it;
    };
    class IteradorConst {
    public:
        explicit IteradorConst(typename QList<Elemento>::const_iterator p_it) : m_it(p_it) {}
        const T& operator*() const { return m_it->valor; }
        const T* operator->() const { return &m_it->valor; }
        IteradorConst& operator++() { ++m_it; return *this; }
        bool operator!=(const IteradorConst& p_otro) const { return m_it != p_otro.m_it; }
        bool operator==(const IteradorConst& p_otro) const { return m_it == p_otro.m_it; }
    private:
        typename QList<Elemento>::const_iterator m_it;
    };
    Iterador begin() { return Iterador(m_lstElementos.begin()); }
    Iterador end() { return Iterador(m_lstElementos.end()); }
    IteradorConst begin() const { return IteradorConst(m_lstElementos.cbegin()); }
    IteradorConst end() const { return IteradorConst(m_lstElementos.cend()); }

private:
    bool booInsertar(qsizetype p_i, T&& p_valor, const QString& p_strClave) {
        if (!p_strClave.isEmpty() && m_hshIndice.contains(detalle::ClaveIndice{p_strClave, {}})) return false;
        if (p_i < m_lstElementos.size()) Desplazar(p_i, 1);
        if (!p_strClave.isEmpty()) m_hshIndice.insert(detalle::ClaveIndice::propia(p_strClave), p_i);
        m_lstElementos.insert(p_i, Elemento{std::move(p_valor), p_strClave});
        return true;
    }

    // The index follows every insertion and removal in place rather than being built again; at the end,
    // where values are usually added, there is nothing to move.
    void Desplazar(qsizetype p_lngDesde, qsizetype p_lngPasos) {
        for (auto it = m_hshIndice.begin(); it != m_hshIndice.end(); ++it) {
            if (it.value() >= p_lngDesde) it.value() += p_lngPasos;
        }
    }

    QList<Elemento> m_lstElementos;
    QHash<detalle::ClaveIndice, qsizetype> m_hshIndice;
};

}  // namespace plataforma
