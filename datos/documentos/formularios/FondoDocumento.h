#pragma once

// The background of a documents' template page, composed from its print layout as data (bands, boxes and
// texts in twips of the printable sheet) and then painted: the build draws the pictures from it, and the
// tests check that every text fits its place.

#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

namespace fondos_documentos {

// The printable area of an A4 sheet on the PDF device, in twips, and the pictures' resolution.
constexpr double kAnchoTwips = 11420;
constexpr double kAltoTwips = 16360;
constexpr double kPuntosPulgada = 120;
// The print engine's listing font (Courier New 8) advances 96 twips a character.
constexpr double kTwipsCaracter = 96;
constexpr double kPasoFila = 200;
// The section bands span the sheet between these edges; labels and headings stay inside them.
constexpr double kBordeIzquierdo = 400;
constexpr double kBordeDerecho = kAnchoTwips - 400;

struct Campo {
    double dblY = 0;
    double dblX = 0;
    int intContador = 0;
    int intLongitud = 0;
    QString strDescripcion;
    bool booTabla = false;
};

struct Pagina {
    QString strCodigo;
    QString strFichero;
    QList<Campo> lstCampos;
};

// The pages of a layout file (Windows-1252); false when it cannot be read or holds no page.
bool booLeerFormato(const QString& p_strFichero, QList<Pagina>& p_lstPaginas);

// The rows a field's box holds: a text area its lines, any other field one.
int intFilas(const Campo& p_campo);

struct Caja {
    int intContador = 0;
    QRectF rect;
    int intFilas = 1;
};

struct Texto {
    QString strTexto;
    // Where the text must stay, and how it is placed there (Qt alignment and wrap flags).
    QRectF rect;
    int intBanderas = 0;
    double dblPuntos = 0;
    bool booNegrita = false;
};

struct Fondo {
    QRectF rectTitulo;
    QList<QRectF> lstBandas;
    QList<Caja> lstCajas;
    QList<Texto> lstTextos;
    QRectF rectFirma;
};

// The labels' face at a printed size in points, measured in twips.
QFont fntTexto(double p_dblPuntos, bool p_booNegrita);

Fondo fonComponer(const Pagina& p_pagina);
QImage imgDibujar(const Fondo& p_fondo);

}  // namespace fondos_documentos
