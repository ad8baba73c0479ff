#include "Impresora.h"
