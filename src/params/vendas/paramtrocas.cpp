/*
 * Reads and writes the exchange settings and lists the operation types an exchange may use. The
 * settings go through the shared parameter DAO base, while the operation types come from a second
 * DAO on the same connection. Write failures are caught and handed to one common function together
 * with the name of the attempted action.
 */
#include "params/vendas/paramtrocas.h"

#include "core/db/sql_connection.h"
#include "params/faturamento/cdoperc.h"

#include <algorithm>

TParamtrocasDao::TParamtrocasDao(TSQLConnection* Conexao) : TDaoParametros(Conexao, QStringLiteral("PARAMTROCAS")) {}

std::unique_ptr<TParamtrocas> TParamtrocasDao::Busca()
{
    return Primeiro();
}

bool TParamtrocasDao::Grava(const TParamtrocas& Paramtrocas)
{
    try {
        // Every row: the table has a single one.
        AtualizarCompleto(Paramtrocas);
    } catch (const std::exception& e) {
        parametros::FalhaDeGravacao(QStringLiteral("atualizar"), QStringLiteral("TParamtrocasDao"), e);
    }
    return true;
}

void TParamtrocasDao::GravaConfiguracao(const TParamtrocas& Paramtrocas)
{
    // Read outside the try, so a failure here keeps its own error; the result also picks the verb
    // of the write error.
    const bool existe = Busca() != nullptr;
    try {
        // The row has to exist before the three screen columns are set, because an update on an
        // empty table changes nothing.
        if (existe)
            AtualizarCompleto(Paramtrocas);
        else
            InserirCompleto(Paramtrocas);
        // The columns only this screen writes.
        AtualizarColunas({{QStringLiteral("MASCARAQUANT"), Paramtrocas.GetMascaraQuant()},
                          {QStringLiteral("MASCARAVALOR"), Paramtrocas.GetMascaraValor()},
                          {QStringLiteral("INFORMARVENDEDOR"), Paramtrocas.GetInformarVendedor()}});
    } catch (const std::exception& e) {
        parametros::FalhaDeGravacao(existe ? QStringLiteral("atualizar") : QStringLiteral("inserir"),
                                    QStringLiteral("TParamtrocasDao"), e);
    }
}

QList<QPair<QString, QString>> TParamtrocasDao::OperacoesDeTroca(bool DevolucaoVenda, bool AtualizaEstoque)
{
    // COALESCE lets a null GRAVACUSTO count as "N"; empty text passes as well.
    const TCondicaoSQL onde(
        QStringLiteral("TPOPERACAO = 'A' AND COALESCE(GRAVACUSTO, 'N') IN ('N', '') AND ATIVO = 'S' "
                       "AND COMISSAO = 'N' AND ATUALEST = :ATUALEST AND DEVVENDA = :DEVVENDA"),
        {{QStringLiteral("ATUALEST"), AtualizaEstoque ? QStringLiteral("S") : QStringLiteral("N")},
         {QStringLiteral("DEVVENDA"), DevolucaoVenda ? QStringLiteral("S") : QStringLiteral("N")}});
    QList<QPair<QString, QString>> operacoes;
    // A null list leaves the result empty.
    if (auto lista = TCdopercDaoImpl(static_cast<TSQLConnection*>(Conexao())).Lista(onde))
        for (const TCdoperc* o : lista->Itens())
            operacoes.append({o->GetCodoper(), o->GetDescricao()});
    // Equal descriptions keep the order of the query. QString compares by character code, so an
    // initial "É" sorts after "Z".
    std::stable_sort(operacoes.begin(), operacoes.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    return operacoes;
}
