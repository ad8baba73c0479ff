#include "Variante.h"
