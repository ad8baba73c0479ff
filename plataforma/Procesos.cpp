#include "Procesos.h"
