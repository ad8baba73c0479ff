#include "MensajesQt.h"
