#include "ShellQt.h"
