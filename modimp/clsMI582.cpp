#include "modimp/clsMI582.h"

#include "modimp/clsDeclaracion582.h"

namespace modimp {

void clsMI582::intNumeroDeclaracionProceso(qint16 p_intNumero)
{
    m_intNumeroDeclaracionProceso = p_intNumero;
}

}  // namespace modimp
