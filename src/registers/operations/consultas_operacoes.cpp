#include "registers/operations/consultas_operacoes.h"

#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "params/faturamento/cdoperc.h"

namespace operacoes {

namespace {

// The four places of a document's CFOPs, written as the indexes on them
// are, so that each test is answered by its index.
const QString kCfopNasQuatroPosicoes = QStringLiteral(
    "SUBSTRING(NOP FROM 1 FOR 4) = :CFOP OR SUBSTRING(NOP FROM 6 FOR 4) = :CFOP OR "
    "SUBSTRING(NOP2 FROM 1 FOR 4) = :CFOP OR SUBSTRING(NOP2 FROM 6 FOR 4) = :CFOP");

// The tables whose rows name the operation type they were made under.
const char* const kTabelasComOperacao[] = {"NFSAIDC", "PEDIDOC", "NFENTRC", "MOVIREC", "MOVIPAG", "CFESATC"};

}  // namespace

bool TConsultasOperacoes::CfopEmUso(const QString& Cfop)
{
    const db::ValoresSql valores{{QStringLiteral("CFOP"), Cfop}};
    if (db::ExisteLinha(conexao_, QStringLiteral("SELECT FIRST 1 1 FROM NFSAIDC WHERE ") + kCfopNasQuatroPosicoes,
                        valores))
        return true;
    if (db::ExisteLinha(conexao_, QStringLiteral("SELECT FIRST 1 1 FROM NFENTRC WHERE ") + kCfopNasQuatroPosicoes,
                        valores))
        return true;
    return !TCdopercDaoImpl(conexao_).Codigos(TCondicaoSQL(kCfopNasQuatroPosicoes, valores)).isEmpty();
}

bool TConsultasOperacoes::OperacaoEmUso(const QString& CodOper)
{
    const db::ValoresSql valores{{QStringLiteral("PCODOPER"), CodOper}};
    if (TCdopercDaoImpl(conexao_).Codigos(TCondicaoSQL(QStringLiteral("CODOPER = :PCODOPER"), valores)).isEmpty())
        return false;
    for (const char* tabela : kTabelasComOperacao) {
        if (db::ExisteLinha(conexao_,
                            QStringLiteral("SELECT FIRST 1 1 FROM %1 WHERE CODOPER = :PCODOPER")
                                .arg(QLatin1String(tabela)),
                            valores))
            return true;
    }
    return false;
}

}  // namespace operacoes
