#include "PaginasCodigo.h"
