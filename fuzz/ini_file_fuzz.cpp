// libFuzzer target over the INI reader: any file must read without a crash,
// a hang or a sanitizer report, every section named in it must list its
// keys and values, and a value written must read back as written, whatever
// the file held before.
//
// Built and run as described in the README (fuzz/build.sh).
#include "platform/ini_file.h"
#include "platform/win1252.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

QString arquivoDeTrabalho()
{
    // Memory-backed when the machine has it: every run rewrites the file.
    static QTemporaryDir pasta(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/ini-fuzz-XXXXXX")
                                                                          : QDir::tempPath() + QStringLiteral("/ini-fuzz-XXXXXX"));
    return pasta.filePath(QStringLiteral("fuzz.ini"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const QByteArray bytes(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
    const QString caminho = arquivoDeTrabalho();
    {
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(bytes);
    }

    TIniFile ini(caminho);
    // Every name between brackets in the text, as a section to look into.
    static const QRegularExpression cabecalho(QStringLiteral("\\[([^\\]\\r\\n]*)\\]"));
    auto it = cabecalho.globalMatch(plataforma::win1252::decodificar(bytes));
    for (int n = 0; it.hasNext() && n < 16; ++n) {
        const QString secao = it.next().captured(1).trimmed();
        ini.SectionExists(secao);
        const QStringList chaves = ini.ReadSection(secao);
        const QStringList valores = ini.ReadSectionValues(secao);
        if (chaves.size() != valores.size())
            std::abort();
        for (const QString& chave : chaves) {
            if (!ini.ValueExists(secao, chave))
                std::abort();
            ini.ReadString(secao, chave);
            ini.ReadInteger(secao, chave, 7);
            ini.ReadBool(secao, chave, false);
        }
    }

    ini.WriteString(QStringLiteral("Fuzz"), QStringLiteral("Chave"), QStringLiteral("valor 1"));
    if (TIniFile(caminho).ReadString(QStringLiteral("fuzz"), QStringLiteral("CHAVE")) != QLatin1String("valor 1"))
        std::abort();  // a write that does not read back
    return 0;
}
