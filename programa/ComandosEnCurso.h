#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace programa {

// The commands of one window that are running. A command lets events run (its waits, a reload, a print
// run), so another command of the window may start inside it; a close asked for meanwhile waits until
// the last running command has returned, so that no window goes away under a command of its own.
class ComandosEnCurso {
    struct Estado {
        int intEnCurso = 0;
        std::function<void()> fnPendiente;
    };

public:
    ComandosEnCurso() = default;
    // A window that goes all the same (with its parent) leaves nothing to run.
    ~ComandosEnCurso() { m_estado->fnPendiente = nullptr; }
    ComandosEnCurso(const ComandosEnCurso&) = delete;
    ComandosEnCurso& operator=(const ComandosEnCurso&) = delete;

    // One running command, for as long as it lives.
    class Comando {
    public:
        explicit Comando(const ComandosEnCurso& p_col) : m_estado(p_col.m_estado) { ++m_estado->intEnCurso; }
        ~Comando() {
            if (--m_estado->intEnCurso == 0 && m_estado->fnPendiente) std::exchange(m_estado->fnPendiente, nullptr)();
        }
        Comando(const Comando&) = delete;
        Comando& operator=(const Comando&) = delete;

    private:
        std::shared_ptr<Estado> m_estado;
    };

    bool booEnCurso() const { return m_estado->intEnCurso > 0; }
    // Runs p_fn now when no command is running, else once the last one has returned; a later request
    // replaces one still waiting.
    void AlTerminar(std::function<void()> p_fn) {
        if (m_estado->intEnCurso == 0)
            p_fn();
        else
            m_estado->fnPendiente = std::move(p_fn);
    }

private:
    std::shared_ptr<Estado> m_estado = std::make_shared<Estado>();
};

}  // namespace programa
