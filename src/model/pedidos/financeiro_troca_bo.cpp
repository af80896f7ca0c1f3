/*
 * Decides whether an exchange may end in cash or credit, and writes the cash refund. The refund
 * gathers the account and the history text first, then writes the cash movement and, if that
 * succeeds, the change withdrawal, both under one savepoint.
 */
#include "model/pedidos/financeiro_troca_bo.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "model/pagamentos/caixa/movimen_dao.h"
#include "model/pagamentos/caixa/sangria_dao.h"
#include "model/pedidos/parceiros/clientes/cliente_bo.h"
#include "params/parametros_bo.h"
#include "params/vendas/paramtrocas.h"

#include <QVariant>

TFinanceiroTrocaBO::TFinanceiroTrocaBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

bool TFinanceiroTrocaBO::PermiteDevolucao(double TotalAberto)
{
    // An open balance of 0.01 already refuses the refund; zero or a negative balance allows it.
    return TotalAberto <= 0;
}

bool TFinanceiroTrocaBO::PermiteCredito(const TParamtrocas* Parametros)
{
    return Parametros && Parametros->GetGeracreditofinaltroca() == 2;
}

QString TFinanceiroTrocaBO::NomeCliente(const QString& CodCliente)
{
    QVariant nome;
    // For a customer that is not found the variant stays null and becomes an empty name.
    TClienteBO::getInstancia()->RetornaCampo(CodCliente, QStringLiteral("NOME"), nome);
    return nome.toString();
}

void TFinanceiroTrocaBO::DevolveEmCaixa(const QString& Filial, const QString& TipoPedido, const QString& CodPedido,
                                        const QString& CodCliente, const QString& IdTroca, double Valor)
{
    const auto parametros = TParametrosBO::getInstancia(conexao_)->RetornaParamtrocas();
    // Without exchange parameters the movement is sent with an empty account.
    const QString conta = parametros ? parametros->GetABATERFINANCEIROCONTACXDEV() : QString();
    const QString historico = TMovimenDao::HistoricoDevolucaoTroca(IdTroca) + TipoPedido + QStringLiteral(" - ")
                              + CodPedido + QStringLiteral(" de ") + NomeCliente(CodCliente) + QLatin1Char(';');
    // A movement left behind by a failed withdrawal would be paid twice when
    // the clerk refunds the sale again.
    conexao_->ExecutarEmTransacao([&] {
        // The savepoint must precede both writes, since the rollback below goes back to exactly
        // this point.
        TSQLQuery ponto(conexao_);
        ponto.SQL() << QStringLiteral("SAVEPOINT DEVOLUCAO_CAIXA_TROCA");
        ponto.ExecSQL();
        try {
            // The movement takes type and number joined, "51" and "123" as "51123"; the withdrawal
            // takes the number alone.
            if (TMovimenDao(conexao_).InserirDevolucao(Filial, conta, historico, TipoPedido + CodPedido,
                                                       QStringLiteral("D"), Valor))
                TSangriaDao(conexao_).InserirTrocoTroca(Filial, CodPedido, IdTroca, Valor);
        } catch (...) {
            TSQLQuery volta(conexao_);
            volta.SQL() << QStringLiteral("ROLLBACK TO SAVEPOINT DEVOLUCAO_CAIXA_TROCA");
            volta.ExecSQL();
            throw;
        }
    });
}
