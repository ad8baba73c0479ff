#include "modimp/Principal.h"

namespace modimp {

int Main(const QStringList& p_lstArgumentos)
{
    Q_UNUSED(p_lstArgumentos);
    return 0;
}

}  // namespace modimp
