#include "Rutas.h"
