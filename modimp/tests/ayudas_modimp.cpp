/*
 * Builds a temporary copy of the print module's installation, writes its input, runs the program
 * as a separate process and reads back the errors file and the PDFs. A test turns Declaracion
 * values into record lines with lstRegistros, stores them with booEscribirDatos, writes the INI
 * with booEscribirParametros and then calls booEjecutar. The paths used hang from the one
 * temporary folder that InstalacionPrueba owns, so two instances do not share input or output
 * files. The constructor reports a failed copy only through booValida, which has to be checked
 * before the rest is used.
 */
#include "ayudas_modimp.h"

#include "gestor_ficheros/clsProcesadorFicheros.h"
#include "plataforma/PaginasCodigo.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>

#include <unistd.h>

namespace ayudas_modimp {

using soporte_pruebas::strU;

// The keys are the field counters that lstRegistros looks up. Counters 106 to 109 are left out on
// purpose of the map and reach the record as null strings; 117 to 120 belong to R03, which is off
// by default. Amounts are written as a sign and cents, so "+100000" is 1000.00, while the
// percentage carries its decimal point.
Declaracion decEjemplo(const QString& p_strNIF) {
    Declaracion dec;
    dec.mapValores = {
        {101, p_strNIF}, {102, strU("GARCIA LOPEZ JUAN")}, {103, strU("CL")}, {104, strU("CALLE MAYOR")}, {105, strU("7")},
        {110, strU("BILBAO")}, {111, strU("BIZKAIA")}, {112, strU("48")}, {113, strU("48001")},
        {114, strU("944000000")}, {302, strU("BILBAO")}, {303, strU("20")}, {304, strU("ENERO")}, {305, strU("2007")},
        {307, strU("")}, {306, strU("")}, {251, strU("2006")}, {252, strU("1")}, {253, strU("1")},
        {254, strU("PRIMER TRIMESTRE")}, {255, strU("C")}, {256, strU("582")}, {257, strU("")}, {258, strU("N")},
        {259, strU("N")}, {115, strU("COMERCIO")}, {116, strU("16500")}, {301, strU("582")},
    };
    // 1000.00 at 5 % gives 50.00, which carries through the cuota, the totals and the result.
    dec.lstCasillas = {{strU("P00IM"), 1, strU("+100000")}, {strU("P00P2"), 29, strU("5.00")},
                       {strU("P00IM"), 2, strU("+5000")},   {strU("P00IM"), 4, strU("+5000")},
                       {strU("P00IM"), 23, strU("+5000")},  {strU("P00IM"), 25, strU("+5000")},
                       {strU("P00IM"), 28, strU("+5000")}};
    return dec;
}

namespace {

// The print module's folder of the test installation, its program linked rather than copied (it is
// large, and a run is one of many).
bool booCopiarModImp(const QString& p_strDestino) {
    const QString strOrigen = QStringLiteral(CARPETA_INSTALACION "/ModImp");
    // The subfolders go first: nothing here creates the destination folder itself, and QFile::copy
    // does not create missing folders, so the loose files below rely on it existing by then. Other
    // subfolders of the installation are not copied.
    for (const char* sz : {"_PRN", "_WMF"})
        if (!soporte_pruebas::booCopiarCarpeta(strOrigen + u'/' + QString::fromLatin1(sz), p_strDestino + u'/' + QString::fromLatin1(sz)))
            return false;
    for (const QFileInfo& fi : QDir(strOrigen).entryInfoList(QDir::Files)) {
        // A hard link keeps the program's path inside the copy. With a symbolic link
        // applicationDirPath would resolve to the installed folder, and the run would take its
        // formats from there. The link shares its contents with the installed program, so a test
        // may change the other copied files but must not write to XJM58205.
        const QString strDestino = p_strDestino + u'/' + fi.fileName();
        if (fi.fileName() == QStringLiteral("XJM58205")) {
            // A temporary folder on another file system cannot hold a link: then it is copied.
            if (::link(QFile::encodeName(fi.absoluteFilePath()).constData(), QFile::encodeName(strDestino).constData()) != 0 &&
                !QFile::copy(fi.absoluteFilePath(), strDestino))
                return false;
        } else if (!QFile::copy(fi.absoluteFilePath(), strDestino)) {
            return false;
        }
    }
    return true;
}

}  // namespace

InstalacionPrueba::InstalacionPrueba() {
    // The chain stops at the first failure, so the folders are made only after a complete copy.
    // The tmp, windows and system folders must exist because entEjecucion points the run at them.
    m_booValida = m_dir.isValid() && booCopiarModImp(strModImp()) &&
                  QDir().mkpath(strTemporal()) && QDir().mkpath(m_dir.path() + QStringLiteral("/windows")) &&
                  QDir().mkpath(m_dir.path() + QStringLiteral("/system"));
}

// For each return this gives the R records in table order, then one record per box in list order.
// decEjemplo yields 12 lines: five R records, as R03 is off, and seven boxes. Formats come from
// the copied F_ENT.TXT; if it does not load, the list is empty.
QStringList InstalacionPrueba::lstRegistros(const QList<Declaracion>& p_lstDeclaraciones) const {
    gestor_ficheros::clsProcesadorFicheros objFicheros;
    QStringList lst;
    if (!objFicheros.booFormatos_Cargar(strPRN(QStringLiteral("F_ENT.TXT")))) return lst;
    const struct {
        const char* szTipo;
        std::initializer_list<int> lstContadores;
    } kRegistros[] = {
        {"R01", {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114}},
        {"R02", {302, 303, 304, 305}},
        {"R03", {117, 118, 119, 120}},
        {"R04", {307, 306}},
        {"R05", {251, 252, 253, 254, 255, 256, 257, 258, 259}},
        {"R06", {115, 116, 301}},
    };
    for (const Declaracion& dec : p_lstDeclaraciones) {
        for (const auto& reg : kRegistros) {
            const QString strTipo = QString::fromLatin1(reg.szTipo);
            if ((strTipo == QStringLiteral("R02") && !dec.booR02) || (strTipo == QStringLiteral("R03") && !dec.booR03))
                continue;
            gestor_ficheros::Mascara mascara;
            // A counter without a value still gets its entry, as a null string, so an R01 mask has
            // 14 entries whatever the return holds.
            for (int lng : reg.lstContadores) mascara.Add(dec.mapValores.value(lng), QStringLiteral("K_") + QString::number(lng));
            lst << objFicheros.strMAC_FTO(strTipo, mascara);
        }
        for (const Casilla& c : dec.lstCasillas) {
            // Box masks carry no keys: entries are matched by position, so type, number and value
            // parts must be added in this order.
            gestor_ficheros::Mascara lista;
            lista.Add(c.strTipo);
            lista.Add(QString::number(c.intPartida));
            // Sign and digits are separate fields: "+5000" becomes "+" and "5000". A value without
            // a sign would lose its first digit to the sign field.
            if (c.strTipo == QStringLiteral("P00IM")) {
                lista.Add(c.strValor.left(1));
                lista.Add(c.strValor.mid(1));
            } else if (c.strTipo == QStringLiteral("P00P2")) {
                // The percentage takes three fields: "5.00" becomes "5", "." and "00". Without a
                // point in the value the last one is empty.
                lista.Add(c.strValor.section(u'.', 0, 0));
                lista.Add(QStringLiteral("."));
                lista.Add(c.strValor.section(u'.', 1, 1));
            } else {
                lista.Add(c.strValor);
            }
            lst << objFicheros.strCOL_FTO(c.strTipo, lista);
        }
    }
    return lst;
}

// Lines are written as given, with no check, so a test can alter or drop records first. The last
// line also ends in CR LF, and an empty list gives an empty file.
bool InstalacionPrueba::booEscribirDatos(const QStringList& p_lstLineas) const {
    QByteArray byt;
    for (const QString& str : p_lstLineas) byt += plataforma::bytA1252(str) + "\r\n";
    return soporte_pruebas::booEscribirFichero(strDatos(), byt);
}

bool InstalacionPrueba::booEscribirParametros(const QMap<QString, QString>& p_mapClaves) const {
    QMap<QString, QString> map = {
        {QStringLiteral("FICHERODATOS"), strDatos()},   {QStringLiteral("FICHEROERRORES"), strErrores()},
        {QStringLiteral("IDIOMA"), QStringLiteral("C")}, {QStringLiteral("IMPRESORA"), QStringLiteral("PDF")},
        {QStringLiteral("COPIASINTERESADO"), QStringLiteral("1")},
        {QStringLiteral("COPIASADMINISTRACION"), QStringLiteral("1")}, {QStringLiteral("ZRM"), QStringLiteral("S")},
        {QStringLiteral("TIPO_ORIGEN"), QStringLiteral("I")},
    };
    for (auto it = p_mapClaves.cbegin(); it != p_mapClaves.cend(); ++it) {
        // Only a null QString removes the key. A value that is empty but not null stays in the
        // file as "KEY=".
        if (it.value().isNull())
            map.remove(it.key());
        else
            map[it.key()] = it.value();
    }
    QByteArray byt = "[Parametros]\r\n";
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        byt += plataforma::bytA1252(it.key() + u'=' + it.value()) + "\r\n";
    return soporte_pruebas::booEscribirFichero(strParametros(), byt);
}

// Starts from the test process's own environment, so variables such as PATH pass through and only
// the ones inserted here are replaced.
QProcessEnvironment InstalacionPrueba::entEjecucion() const {
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    entorno.insert(QStringLiteral("ZRM_WINDIR"), m_dir.path() + QStringLiteral("/windows"));
    entorno.insert(QStringLiteral("ZRM_SYSDIR"), m_dir.path() + QStringLiteral("/system"));
    entorno.insert(QStringLiteral("TMPDIR"), strTemporal());
    // The main program's folder must not redirect the print module's.
    entorno.insert(QStringLiteral("ZRM_APPDIR"), m_dir.path());
    return entorno;
}

// The start is asynchronous, so a program that cannot be started shows up only when the caller
// waits or asks for the error. The caller owns the process, and destroying it while it still runs
// kills it.
std::unique_ptr<QProcess> InstalacionPrueba::procIniciar(const QStringList& p_lstArgumentos) const {
    auto proceso = std::make_unique<QProcess>();
    proceso->setProcessEnvironment(entEjecucion());
    proceso->setWorkingDirectory(m_dir.path());
    proceso->start(strModImp() + QStringLiteral("/XJM58205"), p_lstArgumentos);
    return proceso;
}

bool InstalacionPrueba::booEjecutar(const QStringList& p_lstArgumentos, QString* p_strSalidaError) const {
    const std::unique_ptr<QProcess> proceso = procIniciar(p_lstArgumentos);
    // The limit is five minutes. The wait also fails when the program could not be started. After
    // kill a second wait collects the process, and p_strSalidaError is left untouched on this
    // path.
    if (!proceso->waitForFinished(300000)) {
        proceso->kill();
        proceso->waitForFinished();
        return false;
    }
    if (p_strSalidaError) *p_strSalidaError = QString::fromUtf8(proceso->readAllStandardError());
    // Both are tested because the exit code means nothing after a crash.
    return proceso->exitStatus() == QProcess::NormalExit && proceso->exitCode() == 0;
}

QList<RegistroError> InstalacionPrueba::lstErrores() const {
    QList<RegistroError> lst;
    QFile fic(strErrores());
    if (!fic.open(QIODevice::ReadOnly)) return lst;
    const QStringList lstLineas = plataforma::strDe1252(fic.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (const QString& str : lstLineas) {
        // A long description goes on in records of code 000.
        if (str.mid(20, 3) == QStringLiteral("000") && !lst.isEmpty()) {
            // The continuation is joined to the previous record with a single blank. A 000 record
            // with nothing before it is kept as an entry of its own.
            lst.last().strDescripcion += u' ' + str.mid(30).trimmed();
            continue;
        }
        RegistroError reg;
        // The columns are fixed, with one separator column between fields: number 0-6, reference
        // 8-18, code 20-22, type 24-28, description from 30. A short line gives empty fields, and
        // a number that cannot be read gives 0.
        reg.lngCorrelativo = str.mid(0, 7).toInt();
        reg.strReferencia = str.mid(8, 11).trimmed();
        reg.strCodigo = str.mid(20, 3);
        reg.strTipo = str.mid(24, 5).trimmed();
        reg.strDescripcion = str.mid(30).trimmed();
        lst << reg;
    }
    return lst;
}

QStringList InstalacionPrueba::lstPdf() const {
    QFileInfoList lst = QDir(strCarpetaPdf()).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files);
    // Files with the same creation time are ordered by name, which keeps the result stable when
    // the clock is too coarse to tell them apart. A missing PDF folder gives an empty list.
    std::sort(lst.begin(), lst.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.birthTime() != b.birthTime() ? a.birthTime() < b.birthTime() : a.fileName() < b.fileName();
    });
    QStringList lstRutas;
    for (const QFileInfo& fi : lst) lstRutas << fi.absoluteFilePath();
    return lstRutas;
}

// Continuation records are already folded in by lstErrores, so an error with a long description
// counts once here.
QStringList lstCodigos(const QList<RegistroError>& p_lstErrores) {
    QStringList lst;
    for (const RegistroError& reg : p_lstErrores)
        lst << reg.strCodigo + u' ' + reg.strTipo;
    return lst;
}

// Needs the pdfinfo tool on the PATH. A null string comes back when the tool does not finish in
// time or cannot start, and also when the PDF has no title, so a caller cannot tell these apart.
QString strTituloPdf(const QString& p_strPdf) {
    QProcess proceso;
    proceso.start(QStringLiteral("pdfinfo"), {p_strPdf});
    if (!proceso.waitForFinished(soporte_pruebas::kMsGuardaCuelgue)) return QString();
    for (const QString& str : QString::fromUtf8(proceso.readAllStandardOutput()).split(u'\n'))
        if (str.startsWith(QStringLiteral("Title:"))) {
            // The title's own trailing blank stays: only the padding before it goes.
            qsizetype i = 6;
            while (i < str.size() && str.at(i).isSpace()) ++i;
            return str.mid(i);
        }
    return QString();
}

}  // namespace ayudas_modimp
