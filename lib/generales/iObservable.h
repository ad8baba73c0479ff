#pragma once

#include "iObserver.h"

#include <QString>

namespace generales {

// The observed side of an observer arrangement. This class keeps nothing and notifies nobody:
// registration, the changed flag and notification belong to the classes that implement it.
class iObservable {
public:
    virtual ~iObservable() = default;
    virtual void addObserver([[maybe_unused]] iObserver* p_obs, [[maybe_unused]] const QString& p_strClave) {}
    virtual void deleteObserver([[maybe_unused]] iObserver* p_obj,
                                [[maybe_unused]] const QString& p_strClave) {}
    virtual void deleteObservers() {}
    virtual qint16 countObserver() const { return 0; }
    virtual void setChanged() {}
    virtual void clearChanged() {}
    virtual bool hasChanged() const { return false; }
    virtual void notifyObservers(
        [[maybe_unused]] const plataforma::Variante& p_varDatos = plataforma::Variante(qint16(0))) {}
};

}  // namespace generales
