// libFuzzer target over the reader of the event answers the signer leaves:
// for any bytes, the reader must answer or refuse without a crash, a hang or
// a sanitizer report, refuse every text the outside-XML check refuses, and
// read back the cStat of an answer built around the bytes as an element's
// text.
//
// Built and run as described in the README (fuzz/build.sh).
#include "core/rede/xml_externo.h"
#include "nfe/exchange/leitura_retorno_evento.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/evento-fuzz-home-XXXXXX"));
    qputenv("MOVANTA_HOME", pasta.path().toLocal8Bit());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const QByteArray bytes(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
    const QString grupo = QStringLiteral("infEvento");
    const auto valor = retornoEvento::lerTag(bytes, grupo, QStringLiteral("cStat"));
    if (valor && !xmlExterno::recusa(bytes).isEmpty())
        std::abort();
    (void)retornoEvento::lerTag(bytes, grupo, QStringLiteral("xMotivo"));

    // The bytes as digits of a cStat: whatever they are, escaped, they read
    // back as written.
    QString digitos;
    for (const char c : bytes)
        if (c >= '0' && c <= '9')
            digitos += QLatin1Char(c);
    const QByteArray resposta = "<retEnvEvento><retEvento><infEvento><cStat>" + digitos.toLatin1()
                                + "</cStat></infEvento></retEvento></retEnvEvento>";
    if (retornoEvento::lerTag(resposta, grupo, QStringLiteral("cStat")) != digitos)
        std::abort();
    return 0;
}
