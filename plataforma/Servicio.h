#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace plataforma {

// The one instance of an interface that the components use (message box, clock, shell, printers...):
// its default is made on first use, a program installs the real one and a test replaces it. Each
// service declares after its interface, and defines in its source, its own Defecto
//     template <>
//     std::unique_ptr<IReloj> Servicio<IReloj>::Defecto();
// and may give the point names of its own (Reloj(), InstalarReloj()). To be used from one thread at a
// time.
template <typename I>
class Servicio {
public:
    static I& EnUso() { return *ranura(); }

    // Installs p_nuevo and returns the one it replaces; nullptr puts a new default in its place.
    static std::unique_ptr<I> Instalar(std::unique_ptr<I> p_nuevo) {
        if (!p_nuevo) p_nuevo = Defecto();
        std::swap(ranura(), p_nuevo);
        return p_nuevo;
    }

private:
    static std::unique_ptr<I> Defecto();
    static std::unique_ptr<I>& ranura() {
        static std::unique_ptr<I> actual = Defecto();
        return actual;
    }
};

// Installs a new T for the life of a scope (a test) and puts the previous instance back afterwards,
// so that replacements nest.
template <typename I, typename T>
class ServicioEnUso {
    static_assert(std::is_base_of_v<I, T>);

public:
    template <typename... Args>
    explicit ServicioEnUso(Args&&... p_args) {
        auto nuevo = std::make_unique<T>(std::forward<Args>(p_args)...);
        m_pNuevo = nuevo.get();
        m_anterior = Servicio<I>::Instalar(std::move(nuevo));
    }
    ~ServicioEnUso() { Servicio<I>::Instalar(std::move(m_anterior)); }
    ServicioEnUso(const ServicioEnUso&) = delete;
    ServicioEnUso& operator=(const ServicioEnUso&) = delete;

    T& operator*() const { return *m_pNuevo; }
    T* operator->() const { return m_pNuevo; }

private:
    T* m_pNuevo;
    std::unique_ptr<I> m_anterior;
};

}  // namespace plataforma
