/*
 * Looks up in CFOP_OPERACAO which CFOPs go with a value of a table's field, and answers both lists
 * and yes/no questions from it. The query methods build a condition and pass it to Listar,
 * Retornar or the base class's Acrescentar; the yes/no ones just test whether Retornar brought a
 * row.
 */
#include "model/fiscal/devolucoes/cfop_operacao_dao.h"

namespace {

// Shared by CfopsEstorno and EhCfopEstorno, so that the list and the membership test keep the same
// idea of a reversal CFOP.
const QString kCondicaoEstorno =
    QStringLiteral("TABELA = 'PEDIDOESTORNO' AND CAMPO = 'NFESTORNO' AND VALOR = '1'");

}  // namespace

TCfop_operacaoDAO::TCfop_operacaoDAO(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CFOP_OPERACAO"), {QStringLiteral("ID")})
{
}

std::unique_ptr<TColCfop_operacao> TCfop_operacaoDAO::Listar(const TCondicaoSQL& Onde)
{
    auto lista = std::make_unique<TColCfop_operacao>();
    if (Acrescentar(*lista, Onde) == 0)
        return nullptr;
    return lista;
}

std::unique_ptr<TCfop_operacao> TCfop_operacaoDAO::Retornar(const TCondicaoSQL& Onde, const QString& Ordem)
{
    return Primeiro(Onde, Ordem);
}

std::unique_ptr<TColCfop_operacao> TCfop_operacaoDAO::CfopsEstorno() { return Listar(TCondicaoSQL(kCondicaoEstorno)); }

bool TCfop_operacaoDAO::EhCfopEstorno(const QString& Cfop)
{
    return static_cast<bool>(Retornar(TCondicaoSQL(kCondicaoEstorno + QStringLiteral(" AND CFOP = :CFOP"),
                                                   {{QStringLiteral("CFOP"), Cfop}})));
}

bool TCfop_operacaoDAO::TemCfopsDaTabela(const QString& Tabela)
{
    return static_cast<bool>(
        Retornar(TCondicaoSQL(QStringLiteral("TABELA = :TABELA"), {{QStringLiteral("TABELA"), Tabela}})));
}

QStringList TCfop_operacaoDAO::CfopsDoValor(const QString& Tabela, const QString& Campo, const QString& Valor)
{
    TColCfop_operacao lista;
    Acrescentar(lista,
                TCondicaoSQL(QStringLiteral("TABELA = :TABELA AND CAMPO = :CAMPO AND VALOR = :VALOR"),
                             {{QStringLiteral("TABELA"), Tabela},
                              {QStringLiteral("CAMPO"), Campo},
                              {QStringLiteral("VALOR"), Valor}}),
                QStringLiteral("ID"));
    QStringList cfops;
    // Codes are trimmed so that padding in the column does not reach the caller; with no matching
    // row the list is empty, where Listar would give null.
    for (int i = 0; i < lista.Count(); ++i)
        cfops << lista.GetItem(i)->GetCfop().trimmed();
    return cfops;
}
