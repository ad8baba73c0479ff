#include "modimp/Principal.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    return modimp::Main(QApplication::arguments().mid(1));
}
