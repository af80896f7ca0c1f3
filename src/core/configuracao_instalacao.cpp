/*
 * Reads one installation's settings, each function opening the file at arquivo() for its own read
 * so that nothing is cached. The two numeric settings are checked here before callers see them.
 */
#include "core/configuracao_instalacao.h"

#include "platform/ini_file.h"
#include "platform/pasta_programa.h"

namespace instalacao {

namespace {
const QString kSecao = QStringLiteral("Instalacao");
}

QString arquivo()
{
    return plataforma::arquivoNaPasta(QStringLiteral("MovantaInstalacao.ini"));
}

QString SenhaPadraoAdministrador()
{
    return TIniFile(arquivo()).ReadString(kSecao, QStringLiteral("SenhaPadraoAdministrador"));
}

std::optional<quint16> ChaveCredenciais()
{
    bool ok = false;
    // Read as text so that ok can tell a missing or malformed entry from a real 0. 65535 passes;
    // 65536 gives nullopt.
    const int chave = TIniFile(arquivo()).ReadString(kSecao, QStringLiteral("ChaveCredenciais")).toInt(&ok);
    if (!ok || chave < 0 || chave > 0xFFFF)
        return std::nullopt;
    return static_cast<quint16>(chave);
}

int TempoEsperaBloqueio()
{
    // The default covers a missing entry; the test below turns 0 and negatives into 60.
    const int segundos = TIniFile(arquivo()).ReadInteger(kSecao, QStringLiteral("TempoEsperaBloqueio"), 60);
    return segundos > 0 ? segundos : 60;
}

QString SenhaInicialAdministrador()
{
    return TIniFile(arquivo()).ReadString(kSecao, QStringLiteral("SenhaInicialAdministrador"));
}

QString PrefixoMotorRecusado()
{
    return TIniFile(arquivo()).ReadString(kSecao, QStringLiteral("PrefixoMotorRecusado")).trimmed();
}

}  // namespace instalacao
