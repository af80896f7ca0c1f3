/*
 * Sends the version report through servicoVersoes::iniciar, guarded by its own flag, so sending it
 * does not hold back the database-identity report.
 */
#include "rotinas/fabricante/transmite_versao_cliente.h"

#include "core/instalacao/info_maquina.h"
#include "rotinas/fabricante/servico_versoes.h"

namespace {
std::atomic<bool> g_versaoEnviada{false};
}

void TTransmiteVersaoCliente::Transmitir(TSQLConnection* Conexao, const QString& CodCliente, const QString& Versao,
                                         const QString& Sistema)
{
    // The arguments are built before iniciar checks anything, so the machine name is read even
    // when nothing is sent.
    servicoVersoes::iniciar(g_versaoEnviada, Conexao, QStringLiteral("SincronizaVersao"),
                            {{QStringLiteral("pCodCliente"), CodCliente},
                             {QStringLiteral("pModulo"), Sistema.toUpper()},
                             {QStringLiteral("pVersao"), Versao.toUpper()},
                             {QStringLiteral("pMaquina"), NomeMaquina()}},
                            NomeClasse());
}

void TTransmiteVersaoCliente::destruirInstancia()
{
    g_versaoEnviada = false;
}

QString TTransmiteVersaoCliente::NomeMaquina()
{
    // Trimmed before it is measured: 30 characters pass, while 31 or none give the fixed text, so
    // pMaquina never goes out empty.
    const QString nome = TInfoMaquina::get()->NomeComputador().trimmed();
    if (nome.isEmpty() || nome.size() > 30)
        return QStringLiteral("ERRO NA CAPTURA DA MAQUINA");
    return nome.toUpper();
}
