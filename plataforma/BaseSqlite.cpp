#include "BaseSqlite.h"
