/*
 * Exercises a keyed collection, a typed property reader laid over it, texts held by language, and
 * observer classes that do nothing. Elements go in through Add and are then reached by position,
 * counted from 1, or by key, compared without regard to case. The reader must first be handed a
 * shared collection and then looks into that same object. Looking up something absent gives an
 * empty or zero value, and an optional flag reports failures that the value alone cannot show.
 */
#include "generales/clsColPropiedades.h"
#include "generales/clsColeccion.h"
#include "generales/clsTextoIdioma.h"
#include "generales/iObservable.h"
#include "generales/iObserver.h"

#include "plataforma/Mensajes.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

using generales::clsColeccion;
using generales::clsColPropiedades;
using generales::clsTextoIdioma;
using plataforma::Moneda;
using plataforma::Variante;

namespace {

QStringList lstTextos(const clsColeccion& p_col) {
    QStringList lst;
    for (const Variante& var : p_col.NewEnum()) lst.append(var.strTexto());
    return lst;
}

}  // namespace

TEST(clsColeccion, ClavesYPosiciones) {
    clsColeccion col;
    EXPECT_EQ(col.lngCount(), 0);
    // The type of the argument decides the lookup: a qint32 is a position and a string is a key.
    EXPECT_TRUE(col.Item(qint32(1)).booVacio());
    col.Add(QStringLiteral("a"), "K1");
    // A key made of blanks counts as no key: the element is still added, and strClave gives an
    // empty text for position 2.
    col.Add(QStringLiteral("b"), "  ");
    col.Add(QStringLiteral("c"), "K3");
    EXPECT_EQ(col.lngCount(), 3);
    EXPECT_EQ(col.strClave(1), "K1");
    EXPECT_EQ(col.strClave(2), "");
    EXPECT_EQ(col.strClave(3), "K3");
    // Positions 4 and 0 fall just outside 1 to 3 and read like an element without key, so strClave
    // alone cannot tell the two apart.
    EXPECT_EQ(col.strClave(4), "");
    EXPECT_EQ(col.strClave(0), "");
    EXPECT_EQ(col.lngIndice("K3"), 3);
    EXPECT_EQ(col.lngIndice("k3"), 3);
    EXPECT_EQ(col.lngIndice("K9"), 0);
    EXPECT_EQ(col.Item(qint32(2)).strValor(), "b");
    EXPECT_EQ(col.Item(QStringLiteral("k1")).strValor(), "a");
    EXPECT_TRUE(col.Item(QStringLiteral("K9")).booVacio());
    EXPECT_TRUE(col.Item(qint32(4)).booVacio());

    col.Add(QStringLiteral("d"), "k1");  // taken: nothing is added
    EXPECT_EQ(col.lngCount(), 3);
    EXPECT_EQ(lstTextos(col), (QStringList{"a", "b", "c"}));
}

TEST(clsColeccion, QuitarMantieneLasListasAlPaso) {
    clsColeccion col;
    col.Add(QStringLiteral("a"), "K1");
    col.Add(QStringLiteral("b"));
    col.Add(QStringLiteral("c"), "K3");
    col.Add(QStringLiteral("d"), "K4");

    // Keys and elements must shift together: K3 goes from 3 to 2 and K4 from 4 to 3, and a key
    // left at its former index would name the wrong element.
    col.Remove(QStringLiteral("K1"));
    EXPECT_EQ(lstTextos(col), (QStringList{"b", "c", "d"}));
    // The later positions moved down with their elements.
    EXPECT_EQ(col.lngIndice("K3"), 2);
    EXPECT_EQ(col.lngIndice("K4"), 3);
    EXPECT_EQ(col.strClave(2), "K3");

    col.Remove(qint32(1));  // an element without key, by position
    EXPECT_EQ(lstTextos(col), (QStringList{"c", "d"}));
    col.Remove(QStringLiteral("K4"));
    EXPECT_EQ(lstTextos(col), (QStringList{"c"}));
    EXPECT_EQ(col.lngIndice("K4"), 0);
    EXPECT_EQ(col.lngIndice("K3"), 1);
    EXPECT_EQ(col.strClave(2), "");

    // An unknown key, a position past the end and an empty value match no element, so c survives
    // the three calls.
    col.Remove(QStringLiteral("K9"));
    col.Remove(qint32(5));
    col.Remove(Variante());
    EXPECT_EQ(col.lngCount(), 1);
}

TEST(clsColeccion, ClearYDeNuevo) {
    clsColeccion col;
    col.Add(QStringLiteral("a"), "K1");
    // Clear has to forget the keys as well as the elements, or the second Add under K1 would be
    // refused as a duplicate.
    col.Clear();
    EXPECT_EQ(col.lngCount(), 0);
    EXPECT_EQ(col.lngIndice("K1"), 0);
    col.Add(QStringLiteral("b"), "K1");
    EXPECT_EQ(col.lngCount(), 1);
    EXPECT_EQ(col.lngIndice("K1"), 1);
}

TEST(clsColeccion, ObjetosPorReferencia) {
    struct Objeto : plataforma::ObjetoBase {
        int intValor = 1;
    };
    auto obj = std::make_shared<Objeto>();
    clsColeccion col;
    col.Add(Variante(std::shared_ptr<plataforma::ObjetoBase>(obj)), "O");
    // Changed through the outside pointer after the Add: reading 2 and not 1 shows that the
    // collection holds the same object.
    obj->intValor = 2;
    EXPECT_EQ(col.Item(QStringLiteral("O")).objeto<Objeto>()->intValor, 2);
}

TEST(clsColPropiedades, LecturasTipadas) {
    auto col = std::make_shared<clsColPropiedades::Coleccion>();
    col->Add(QStringLiteral("Juan"), "NOMBRE");
    col->Add(Variante(2.5), "IMPORTE");
    // The comma is read as the decimal sign, so this text gives 3.5 as a double and 4, the even
    // neighbour, as an integer.
    col->Add(QStringLiteral("3,5"), "TEXTO_NUMERO");
    col->Add(Variante(), "VACIO");
    col->Add(Variante::nulo(), "NULO");
    col->Add(QStringLiteral("abc"), "LETRAS");
    col->Add(Variante(qint32(100000)), "GRANDE");

    clsColPropiedades p;
    p.colPropiedades(col);
    EXPECT_EQ(p.strPropiedad(QStringLiteral("nombre")), "Juan");
    EXPECT_EQ(p.strPropiedad(qint32(1)), "Juan");
    EXPECT_EQ(p.lngPropiedad(QStringLiteral("IMPORTE")), 2);  // halves to even
    EXPECT_EQ(p.intPropiedad(QStringLiteral("TEXTO_NUMERO")), 4);
    EXPECT_DOUBLE_EQ(p.dblPropiedad(QStringLiteral("TEXTO_NUMERO")), 3.5);
    // Moneda counts in ten-thousandths, so 2.5 is 25000.
    EXPECT_EQ(p.curPropiedad(QStringLiteral("IMPORTE")), Moneda::desdeEscalado(25000));

    struct Caso {
        const char* szClave;
        bool booCorrecto;
    };
    const Caso kCasos[] = {
        {"VACIO", true},  // no value: 0 without failure
        {"NULO", true},
        {"FALTA", true},    // an absent key too
        {"LETRAS", false},  // a text that is not a number fails
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.szClave);
        // Starts as the opposite of what is expected, so the check passes only if the call itself
        // writes the flag.
        bool booCorrecto = !c.booCorrecto;
        EXPECT_EQ(p.lngPropiedad(QString::fromUtf8(c.szClave), &booCorrecto), 0);
        EXPECT_EQ(booCorrecto, c.booCorrecto);
    }
    bool booCorrecto = true;
    EXPECT_EQ(p.intPropiedad(QStringLiteral("GRANDE"), &booCorrecto), 0);  // out of range
    EXPECT_FALSE(booCorrecto);
    EXPECT_EQ(p.lngPropiedad(QStringLiteral("GRANDE")), 100000);
}

TEST(clsColPropiedades, ExisteYTieneValor) {
    auto col = std::make_shared<clsColPropiedades::Coleccion>();
    col->Add(QStringLiteral("x"), "A");
    col->Add(Variante(), "VACIO");
    clsColPropiedades p;
    Variante var;
    EXPECT_FALSE(p.booExiste(QStringLiteral("A")));  // no collection yet
    p.colPropiedades(col);

    EXPECT_TRUE(p.booExiste(QStringLiteral("a"), &var));
    EXPECT_EQ(var.strValor(), "x");
    EXPECT_TRUE(p.booExiste(QStringLiteral("VACIO")));
    EXPECT_FALSE(p.booExiste(QStringLiteral("FALTA")));

    // A marker: a failed booTieneValor must leave the caller's variable alone. VACIO exists as a
    // key but holds no value, which is where this differs from booExiste.
    var = Variante(QStringLiteral("sin tocar"));
    EXPECT_FALSE(p.booTieneValor(QStringLiteral("VACIO"), &var));
    EXPECT_EQ(var.strValor(), "sin tocar");
    EXPECT_TRUE(p.booTieneValor(qint32(1), &var));
    EXPECT_EQ(var.strValor(), "x");

    bool booCorrecto = true;
    // Here an absent key does lower the flag, unlike in lngPropiedad, where it counts as a plain
    // 0.
    EXPECT_TRUE(p.Propiedad(QStringLiteral("FALTA"), &booCorrecto).booVacio());
    EXPECT_FALSE(booCorrecto);
    EXPECT_EQ(p.Propiedad(QStringLiteral("A"), &booCorrecto).strValor(), "x");
    EXPECT_TRUE(booCorrecto);

    // The caller's collection is read in place, not copied.
    col->Add(QStringLiteral("y"), "B");
    EXPECT_EQ(p.strPropiedad(QStringLiteral("B")), "y");
}

TEST(clsTextoIdioma, PrimerTextoDeCadaIdioma) {
    clsTextoIdioma t;
    EXPECT_EQ(t.intCount(), 0);
    EXPECT_EQ(t.strTexto("C"), "");
    t.Add("C", "  Aceptar  ");
    // The first text of a language stays, and c is the same language as C. With the blank code
    // left out as well, two languages remain.
    t.Add("c", "Otro");
    t.Add("E", "Onartu");
    t.Add(" ", "sin idioma");
    EXPECT_EQ(t.intCount(), 2);
    EXPECT_EQ(t.strTexto("c"), "Aceptar");
    EXPECT_EQ(t.strTexto("E"), "Onartu");
    EXPECT_EQ(t.strTexto("F"), "");
}

// Nothing is stored: after two addObserver calls and a setChanged, the count is still 0 and the
// changed mark is still down. The later calls only have to return.
TEST(Observadores, LosDeLaBibliotecaNoHacenNada) {
    generales::iObservable obs;
    generales::iObserver observador;
    obs.addObserver(&observador, "A");
    obs.addObserver(&observador, "B");
    obs.setChanged();
    EXPECT_EQ(obs.countObserver(), 0);
    EXPECT_FALSE(obs.hasChanged());
    obs.notifyObservers();
    obs.deleteObserver(&observador, "A");
    obs.deleteObservers();
    obs.clearChanged();
    observador.obsUpdate();
}
