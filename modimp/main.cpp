// The print-module program XJM58205: one print run for the parameter file of its command tail.
#include "modimp/Principal.h"

#include "plataforma/Rutas.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Its own folder, whatever folder a ZRM_APPDIR inherited from the main program names.
    plataforma::FijarCarpetaPrograma(QCoreApplication::applicationDirPath());
    return modimp::Principal::Main(QCoreApplication::arguments().mid(1));
}
