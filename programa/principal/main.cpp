// The main program: installs the platform's windowed services, runs the start-up and keeps the main
// window until it closes. A run without a user (the offscreen platform) answers every box and modal
// window by itself and writes each to standard error; SIGTERM asks the main window to close.

#include "programa/ArranqueProceso.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return programa::intEjecutarPrograma(app);
}
