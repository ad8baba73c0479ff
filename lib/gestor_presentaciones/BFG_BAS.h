#pragma once

#include "gestor_pantallas/clsManejadorControles.h"
#include "plataforma/Coleccion.h"

#include <QWidget>

// The form-state routines: a window records the Enabled state of every control and menu entry it has,
// freezes them all while a piece of work runs, and puts each back as it was afterwards. They walk and
// record the controls as the screen manager's form control manager does, but keep the states in a list
// that the caller owns.
namespace gestor_presentaciones::BFG_BAS {

// One entry per recorded control, in the window's control order: "NAME", "INDEX" (empty outside a
// control array) and "ENABLED"; a custom text box also keeps its colour.
using ListaEstadosControles = plataforma::Coleccion<gestor_pantallas::EstadoControl>;

// What CambiarEstadoControles does to every recorded control; any other value changes nothing.
inline constexpr qint32 kModoHabilitar = 1;
inline constexpr qint32 kModoDeshabilitar = 2;
inline constexpr qint32 kModoRestaurar = 3;

// Empties the list and records every control that has an Enabled state; with p_booDeshabilitar then
// disables every recorded control.
void GuardarEstadoControles(QWidget* p_frmForm, ListaEstadosControles& p_colEstados, bool p_booDeshabilitar);
// Gives every recorded control the state recorded for it.
void RestaurarEstadoControles(QWidget* p_frmForm, const ListaEstadosControles& p_colEstados);
// Enables, disables or restores every recorded control, found again by name and index. An entry whose
// control is gone or takes no Enabled is passed over; nothing is reported.
void CambiarEstadoControles(QWidget* p_frmForm, const ListaEstadosControles& p_colEstados, qint32 p_lngModo);

}  // namespace gestor_presentaciones::BFG_BAS
