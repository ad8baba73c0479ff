#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <utility>

namespace plataforma {

// Folds a collection key so that keys compare without regard to case (every letter, not ASCII alone).
inline QString strPlegarClave(const QString& p_strClave) { return p_strClave.toCaseFolded(); }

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
        reindexar();
        auto it = m_hshIndice.constFind(strPlegarClave(p_strClave));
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
        const int i = p_lngPosicion - 1;
        if (!m_lstElementos[i].strClave.isEmpty()) m_hshIndice.remove(strPlegarClave(m_lstElementos[i].strClave));
        m_lstElementos.removeAt(i);
        if (i < Count()) m_booIndiceSucio = true;
        return true;
    }
    bool Remove(const QString& p_strClave) {
        const int lngPos = lngPosicion(p_strClave);
        return lngPos > 0 && Remove(lngPos);
    }

    void Clear() {
        m_lstElementos.clear();
        m_hshIndice.clear();
        m_booIndiceSucio = false;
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
    bool booInsertar(int p_i, T&& p_valor, const QString& p_strClave) {
        if (!p_strClave.isEmpty()) {
            reindexar();
            const QString strPlegada = strPlegarClave(p_strClave);
            if (m_hshIndice.contains(strPlegada)) return false;
            m_hshIndice.insert(strPlegada, p_i);
        }
        m_lstElementos.insert(p_i, Elemento{std::move(p_valor), p_strClave});
        if (p_i < Count() - 1) m_booIndiceSucio = true;
        return true;
    }

    // Positions move when an element is inserted or removed before the end; the index is rebuilt lazily.
    void reindexar() const {
        if (!m_booIndiceSucio) return;
        m_hshIndice.clear();
        for (qsizetype i = 0; i < m_lstElementos.size(); ++i) {
            if (!m_lstElementos[i].strClave.isEmpty())
                m_hshIndice.insert(strPlegarClave(m_lstElementos[i].strClave), i);
        }
        m_booIndiceSucio = false;
    }

    QList<Elemento> m_lstElementos;
    mutable QHash<QString, qsizetype> m_hshIndice;
    mutable bool m_booIndiceSucio = false;
};

}  // namespace plataforma
