#include "Textos.h"
