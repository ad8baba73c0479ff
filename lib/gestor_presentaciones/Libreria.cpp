#include "Libreria.h"
