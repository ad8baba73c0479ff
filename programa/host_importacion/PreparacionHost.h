#pragma once

#include "clsHostImportacion.h"

#include "plataforma/Impresora.h"

#include <QString>

#include <memory>

namespace host_importacion {

// The host's set-up, which its main and its tests share.

// The error list and the rejected-records viewer print on the system's printers and on the PDF device,
// whose files go to the folder PDF beside the host's store p_strDatos. Returns the provider it replaces.
std::unique_ptr<plataforma::IProveedorImpresoras> InstalarImpresoras(const QString& p_strDatos);

// The description of the one format the host offers, in the language the host runs in ("E" Basque,
// otherwise Castilian), as the wizard lists it.
QString strDescripcionFormato(const QString& p_strIdioma);

// The manager set up in the order it reads its fields: language, model and host, then the catalogue
// and the entities of the reference database p_strBase, then the format file p_strFormatos. False when
// a step failed; the later steps are still taken.
bool booPrepararGestor(clsGesImportacion& p_objGestor, const QString& p_strBase, const QString& p_strFormatos,
                       const QString& p_strIdioma, std::shared_ptr<clsHostImportacion> p_objHost);

}  // namespace host_importacion
