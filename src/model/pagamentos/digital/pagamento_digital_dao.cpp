/*
 * Stores, finds, cancels and moves PAGAMENTODIGITAL rows. Both ways of saving a whole payment
 * share gravar, which runs generated SQL and copies the returned id into the model; the finders of
 * a single payment build a condition and go through RetornarPagamentoDigital; changes to a few
 * columns run their own UPDATE. Nothing here commits or rolls back, so the caller decides when
 * changes become permanent.
 */
#include "model/pagamentos/digital/pagamento_digital_dao.h"

#include "core/db/mapeamento.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "model/pagamentos/falha_escrita.h"
#include "model/pedidos/falha_dao.h"

namespace {
const char* const kDaoPagamentoDigital = "TPagamentoDigitalDAO";
}

TPagamentoDigitalDAO::TPagamentoDigitalDAO(TSQLConnection* Conexao_)
{
    // The generated statements and the reading of rows depend on these three members, so they are
    // set before any other method can run.
    NomeTabela = QStringLiteral("PAGAMENTODIGITAL");
    ClasseModelo = &TPagamentoDigital::staticMetaObject;
    Conexao = Conexao_;
}

void TPagamentoDigitalDAO::PreencherParametrosPagamento(TSQLQuery& Query, const TPagamentoDigital* PagamentoDigital)
{
    if (PagamentoDigital)
        PreencherParametros(Query, TObjetoRtti(PagamentoDigital));
}

bool TPagamentoDigitalDAO::gravar(const QString& Texto, const char* Acao, TPagamentoDigital& PagamentoDigital)
{
    try {
        TSQLQuery q(Conexao);
        // RETURNING makes the write give back a row, which is why the statement is opened and read
        // like a query instead of being executed.
        q.SQL() << Texto + QStringLiteral(" RETURNING ID");
        PreencherParametrosPagamento(q, &PagamentoDigital);
        q.Open();
        const bool voltou = !q.IsEmpty();
        // When no row comes back, the payment keeps the Id it had and the result is false.
        if (voltou)
            PagamentoDigital.SetId(q.FieldByName(QStringLiteral("ID")).AsInteger());
        q.Close();
        return voltou;
    } catch (const std::exception& e) {
        // Acao serves only the wording of the failure; the statement itself comes whole in Texto.
        pagamentos::FalhaDeEscrita(Acao, kDaoPagamentoDigital, e);
    }
}

bool TPagamentoDigitalDAO::InserirPagamentoDigital(TPagamentoDigital& PagamentoDigital)
{
    return gravar(MontarSQLInsert(), "inserir", PagamentoDigital);
}

bool TPagamentoDigitalDAO::GravarPagamentoDigital(TPagamentoDigital& PagamentoDigital)
{
    // ID is the column used for matching: a payment with Id 57 overwrites row 57 if it exists and
    // is inserted otherwise. The id returned is then written back into the model in either case.
    return gravar(MontarSQLUpdateOrInsert(QStringLiteral("ID")), "atualizar", PagamentoDigital);
}

std::unique_ptr<TPagamentoDigital> TPagamentoDigitalDAO::RetornarPagamentoDigital(const TCondicaoSQL& Where)
{
    return Retornar<TPagamentoDigital>(Where);
}

std::unique_ptr<TColPagamentoDigital> TPagamentoDigitalDAO::RetornarPagamentos(const TCondicaoSQL& Where)
{
    try {
        auto lidos = RetornarLista<TPagamentoDigital>(Where);
        if (!lidos)
            return nullptr;
        // The generic read gives a plain list without the payment totals, so each item is copied
        // into the specialised one. That list owns its copies and shares no pointer with the list
        // read.
        auto lista = std::make_unique<TColPagamentoDigital>();
        for (const TPagamentoDigital* p : lidos->Itens())
            lista->Adicionar(new TPagamentoDigital(*p));
        return lista;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Houve um erro ao buscar a lista de pagamentos digitais.\r") + MensagemDe(e));
    }
}

bool TPagamentoDigitalDAO::CancelarPagamentosPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                    const QString& CodPedido, bool Excluir)
{
    // A blank key gives the same false as an order without payments, so the caller cannot tell the
    // two apart. Only this test trims; the parameters are bound with the keys as received.
    if (CodEmpresa.trimmed().isEmpty() || TipoPedido.trimmed().isEmpty() || CodPedido.trimmed().isEmpty())
        return false;
    try {
        TSQLQuery q(Conexao);
        q.SQL() << (Excluir ? QStringLiteral("DELETE FROM PAGAMENTODIGITAL PG")
                            : QStringLiteral("UPDATE PAGAMENTODIGITAL PG SET PG.STATUS = 4 "))
                << QStringLiteral("WHERE PG.CODEMPRESA = :CODEMPRESA\r  AND PG.TIPOPEDIDO = :TIPOPEDIDO\r"
                                  "  AND PG.CODPEDIDO  = :CODPEDIDO");
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
        q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(TipoPedido);
        q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
        q.ExecSQL();
        // The UPDATE does not look at the current status, so cancelling an order's two payments a
        // second time still affects both and returns true. A second DELETE finds nothing and
        // returns false.
        return q.RowsAffected() > 0;
    } catch (const std::exception& e) {
        pedidos::FalhaComClasse(QStringLiteral("Houve um problema ao cancelar o pagamento digital do pedido."), e);
    }
}

std::unique_ptr<TPagamentoDigital> TPagamentoDigitalDAO::RetornarPorId(int Id)
{
    return RetornarPagamentoDigital(TCondicaoSQL(QStringLiteral("ID = :ID"), {{QStringLiteral("ID"), Id}}));
}

std::unique_ptr<TPagamentoDigital> TPagamentoDigitalDAO::RetornarDoPedido(const QString& CodEmpresa,
                                                                           const QString& TipoPedido,
                                                                           const QString& CodPedido)
{
    // The condition sets no order among an order's payments; a caller that needs all of them uses
    // RetornarPagamentos.
    return RetornarPagamentoDigital(
        TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO"),
                     {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                      {QStringLiteral("TIPOPEDIDO"), TipoPedido},
                      {QStringLiteral("CODPEDIDO"), CodPedido}}));
}

std::unique_ptr<TPagamentoDigital> TPagamentoDigitalDAO::RetornarPorEndToEnd(const QString& EndToEndID)
{
    return RetornarPagamentoDigital(
        TCondicaoSQL(QStringLiteral("ENDTOENDID = :ENDTOENDID"), {{QStringLiteral("ENDTOENDID"), EndToEndID}}));
}

void TPagamentoDigitalDAO::AlterarStatus(int Id, int Status)
{
    // Any status is written without comparing it with the current one, and no row count goes back
    // to the caller.
    db::ExecutarSql(Conexao, QStringLiteral("UPDATE PAGAMENTODIGITAL SET STATUS = :STATUS WHERE ID = :ID"),
                    {{QStringLiteral("STATUS"), Status}, {QStringLiteral("ID"), Id}});
}

void TPagamentoDigitalDAO::TransferirParaPedido(int Id, const QString& CodEmpresa, const QString& TipoPedido,
                                                const QString& CodPedido)
{
    // The three order columns change in one statement, so the payment is never filed under a mix
    // of the old order and the new one. Its other columns, ID_DAVPV and the status among them,
    // keep their values.
    db::ExecutarSql(Conexao,
                    QStringLiteral("UPDATE PAGAMENTODIGITAL SET CODEMPRESA = :CODEMPRESA, TIPOPEDIDO = :TIPOPEDIDO, "
                                   "CODPEDIDO = :CODPEDIDO WHERE ID = :ID"),
                    {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                     {QStringLiteral("TIPOPEDIDO"), TipoPedido},
                     {QStringLiteral("CODPEDIDO"), CodPedido},
                     {QStringLiteral("ID"), Id}});
}
