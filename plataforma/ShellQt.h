#pragma once

#include "Procesos.h"

namespace plataforma {

// Opens documents and web addresses with the desktop's programs; the programs install it.
class ShellQt : public IShell {
public:
    bool booAbrir(const QString& p_strDocumentoOUrl) override;
};

}  // namespace plataforma
