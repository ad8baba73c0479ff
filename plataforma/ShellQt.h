#pragma once

#include "Procesos.h"

namespace plataforma {

// Opens documents and web addresses with the desktop's programs; the programs install it.
class ShellQt : public IShell {
public:
    bool booAbrir(const QString& p_strDocumentoOUrl) override;

protected:
    // The desktop's open tells only whether it started a program: kShellHecho or kShellFallo. Qt cannot
    // tell a type without a program apart from another failure, so kShellSinPrograma never comes from here.
    qint32 lngAbrirFicheroExistente(const QUrl& p_urlFichero) override;
};

}  // namespace plataforma
