#include "ConversionRegional.h"
