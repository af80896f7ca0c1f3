// libFuzzer target over the launcher's command line: any argument must end
// in the four fields (or none), never in a crash, a hang or a sanitizer
// report. Half of the inputs get the launcher's marker in front, so the
// field reader and the unscrambling behind it are reached.
//
// Built and run as described in the README (fuzz/build.sh).
#include "access/login/parametros_menu.h"
#include "core/funcoes/excecao.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

// A program folder whose installation settings hold the key of the
// scrambled fields.
void prepararPasta()
{
    static QTemporaryDir pasta;
    static const bool pronta = [] {
        QFile ini(pasta.filePath(QStringLiteral("MovantaInstalacao.ini")));
        if (!ini.open(QIODevice::WriteOnly))
            std::abort();
        ini.write("[Instalacao]\r\nChaveCredenciais=4711\r\n");
        qputenv("MOVANTA_HOME", QFile::encodeName(pasta.path()));
        return true;
    }();
    (void)pronta;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    prepararPasta();
    if (tamanho == 0)
        return 0;
    QString argumento = QString::fromUtf8(reinterpret_cast<const char*>(dados) + 1, static_cast<qsizetype>(tamanho - 1));
    if (dados[0] & 1)
        argumento.prepend(QLatin1String(TParametrosMenu::Marcador) + QLatin1Char(' '));
    TColParametros p;
    try {
        TParametrosMenu::LeParametros(argumento, p);
    } catch (const EMovanta&) {
    }
    // Fields fill in order: none is set after an empty one.
    const QString* campos[] = {&p.Usuario, &p.Senha, &p.CodEmpresa, &p.DataMovimento};
    for (int i = 1; i < 4; ++i) {
        if (campos[i - 1]->isEmpty() && !campos[i]->isEmpty())
            std::abort();
    }
    return 0;
}
