/*
 * Reads lots and writes their reservation and write-off rows through two data access objects made
 * for each call on the connection in use. The simple methods pass the work on and differ mainly in
 * how a failure is worded. Reservar and Baixar carry the real rules: each locks the lot, measures
 * what is left and only then inserts, all inside one transaction. That order matters, since a
 * quantity measured before the lock could be taken by another station before the insert.
 */
#include "model/estoque/reservas/reserva_lote_bo.h"

#include "core/conexao/conexao.h"
#include "core/db/custom_connection.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "model/estoque/movimento/estoque_lote.h"
#include "model/estoque/lotes/lotemovbaixa_dao.h"
#include "model/estoque/lotes/lotes_dao.h"
#include "model/pedidos/falha_dao.h"
#include "model/produto/cadastro/produto.h"

#include <cmath>

namespace {

// Quantities are doubles, so sums of fractions may miss the exact value by a little. TemSaldoLote
// and Reservar accept a shortage up to this size; Baixar does not use it.
constexpr double kToleranciaLote = 0.0001;

// Any failure raised again as a plain failure with its own text.
[[noreturn]] void relancarSimples(const std::exception& e)
{
    db::RelancarComMensagem(MensagemDe(e), e);
}

}  // namespace

TReservaLoteBO::TReservaLoteBO(TCustomConnection* Conexao) : conexao_(Conexao) {}

TReservaLoteBO* TReservaLoteBO::getInstancia()
{
    // Built with a null connection, which makes conexao() ask TConexao again at each call instead
    // of keeping a pointer that could go stale.
    static TReservaLoteBO instancia(nullptr);
    return &instancia;
}

TCustomConnection* TReservaLoteBO::conexao() const
{
    return conexao_ ? conexao_ : TConexao::getInstancia()->GetConexao();
}

std::shared_ptr<TEstoqueLote> TReservaLoteBO::RetornaEstoqueLote(const TProduto& Produto, const QString& CodEmpresa)
{
    try {
        TLotesDaoImpl dao(conexao());
        std::shared_ptr<const TColLotes> lotes = dao.RetornarLista(
            TCondicaoSQL(QStringLiteral("WHERE CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA AND "
                                        "(COALESCE(QUANTIDADE, 0) - COALESCE(QTDEBAIXADA, 0)) > 0"),
                         {{QStringLiteral("CODPROD"), Produto.GetCodprod()},
                          {QStringLiteral("CODEMPRESA"), CodEmpresa}}));
        // No list means no lot with stock, so callers must test the result for null before using
        // it.
        if (!lotes)
            return nullptr;
        return std::make_shared<TEstoqueLote>(std::move(lotes));
    } catch (const std::exception& e) {
        db::RelancarComMensagem(QStringLiteral("Erro ao obter estoque de lotes.\r") + MensagemDe(e), e);
    }
}

std::unique_ptr<TLotes> TReservaLoteBO::RetornaLote(const QString& CodEmpresa, const QString& TipoMov,
                                                    const QString& CodFornec, const QString& Documento,
                                                    const QString& CodProd, const QString& CodLote,
                                                    const QString& NumDocOrig, const QDateTime& DtFabricacao,
                                                    const QDateTime& DtValidade)
{
    try {
        TLotesDaoImpl dao(conexao());
        // Only branch, product, lot code and the two dates reach the search; the other arguments
        // do not narrow it.
        return dao.RetornaLoteAgrupado(CodEmpresa, CodProd, CodLote, DtFabricacao, DtValidade);
    } catch (const std::exception& e) {
        relancarSimples(e);
    }
}

bool TReservaLoteBO::TemSaldoLote(const TLotes& Lote, double QuantidadeLivre, double QuantidadeReservar)
{
    try {
        // Reads the lot again rather than relying on the figures in Lote, from which only branch,
        // product and lot code are taken. The empty dates leave the search open to entries of any
        // date.
        auto lote = RetornaLote(Lote.GetCodEmpresa(), {}, {}, {}, Lote.GetCodProd(), Lote.GetCodlote(), {}, {}, {});
        if (!lote)
            return false;
        // QuantidadeLivre is what the caller counts as free on top of the stored figure. With 5
        // free in the lot and 2 added, a request for 7 passes, and so does 7.00005, which lies
        // within the tolerance; 7.001 is refused.
        const double livre = lote->QuantidadeLivre() + QuantidadeLivre;
        return livre > QuantidadeReservar || std::fabs(livre - QuantidadeReservar) <= kToleranciaLote;
    } catch (const std::exception& e) {
        relancarSimples(e);
    }
}

std::unique_ptr<TLotemovbaixa> TReservaLoteBO::RetornaMovimento(const QString& CodEmpresa, const QString& TipoMov,
                                                                const QString& Documento, const QString& CodProd,
                                                                const QString& CodLote, int IdItem)
{
    try {
        TLotemovbaixaDaoImpl dao(conexao());
        return dao.RetornaMovimento(CodEmpresa, TipoMov, Documento, CodProd, CodLote, IdItem);
    } catch (const std::exception& e) {
        relancarSimples(e);
    }
}

bool TReservaLoteBO::ExisteMovimento(const TLotemovbaixa& Mov)
{
    try {
        const QString codlote = Mov.GetLote() ? Mov.GetLote()->GetCodlote() : Mov.GetCodlote();
        return TLotemovbaixaDaoImpl(conexao()).ExisteMovimento(Mov.GetCodEmpresa(), Mov.GetTipomov(),
                                                               Mov.GetDocumento(), Mov.GetCodProd(),
                                                               Mov.GetId_item(), codlote);
    } catch (const std::exception& e) {
        relancarSimples(e);
    }
}

void TReservaLoteBO::Inserir(const TLotemovbaixa& Mov)
{
    try {
        TLotemovbaixaDaoImpl dao(conexao());
        dao.Inserir(Mov);
    } catch (const std::exception& e) {
        relancarSimples(e);
    }
}

void TReservaLoteBO::Excluir(const TLotemovbaixa& Mov, bool TodoItem)
{
    try {
        TLotemovbaixaDaoImpl dao(conexao());
        // ExcluirItem takes no lot code, so this branch clears the document line across its lots,
        // while the other removes the row for one lot.
        if (TodoItem)
            dao.ExcluirItem(Mov.GetCodEmpresa(), Mov.GetTipomov(), Mov.GetDocumento(), Mov.GetCodProd(),
                            Mov.GetId_item());
        else
            dao.Excluir(Mov);
    } catch (const std::exception& e) {
        relancarSimples(e);
    }
}

void TReservaLoteBO::ExcluirItem(const QString& CodEmpresa, const QString& TipoMov, const QString& Documento,
                                 const QString& CodProd, int IdItem)
{
    try {
        TLotemovbaixaDaoImpl dao(conexao());
        dao.ExcluirItem(CodEmpresa, TipoMov, Documento, CodProd, IdItem);
    } catch (const std::exception& e) {
        relancarSimples(e);
    }
}

void TReservaLoteBO::Reservar(const TLotemovbaixa& Mov)
{
    // Taken once so that the transaction, the lock and the writes below share one connection.
    TCustomConnection* cn = conexao();
    cn->ExecutarEmTransacao([&] {
        try {
            // The lot's entries stay locked until the transaction ends: a
            // second station reserving or writing off the same lot waits
            // here, and then fails, instead of counting on a free quantity
            // this one takes.
            TLotesDaoImpl lotes(cn);
            lotes.TravarLote(Mov.GetCodEmpresa(), Mov.GetCodProd(), Mov.GetCodlote());
            TLotemovbaixaDaoImpl dao(cn);
            // The old row must go before the free quantity is measured, or the line would compete
            // with its own earlier reservation. In a lot of 10 where this line holds 4, only 6 are
            // free; raising the line to 8 works because deleting the old row first brings the free
            // quantity back to 10.
            if (ExisteMovimento(Mov))
                dao.Excluir(Mov);
            // A row that reserves nothing skips the stock check but is still inserted.
            if (Mov.GetQuantreservada() > 0) {
                const double disponivel =
                    lotes.SomaLote(Mov.GetCodEmpresa(), Mov.GetCodProd(), Mov.GetCodlote(), true);
                // The tolerance is added to the free side: 2.99995 free covers a reservation of 3,
                // while 2.999 does not. The exception is caught just below and leaves with the
                // reservation prefix before its text.
                if (disponivel + kToleranciaLote < Mov.GetQuantreservada())
                    throw Exception(QStringLiteral("Não há estoque suficiente para reservar o produto %1 / Lote: %2.")
                                        .arg(Mov.GetCodProd(), Mov.GetCodlote()));
            }
            dao.Inserir(Mov);
        } catch (const std::exception& e) {
            db::RelancarComMensagem(QStringLiteral("Erro ao reservar lote.\r") + MensagemDe(e), e);
        }
    });
}

bool TReservaLoteBO::Baixar(const TLotemovbaixa& Mov)
{
    TCustomConnection* cn = conexao();
    // Set inside the lambda, whose own return only ends the transaction body; this flag carries
    // the outcome to the caller.
    bool baixou = false;
    cn->ExecutarEmTransacao([&] {
        TLotesDaoImpl lotes(cn);
        lotes.TravarLote(Mov.GetCodEmpresa(), Mov.GetCodProd(), Mov.GetCodlote());
        // The false argument leaves reserved units in the sum, unlike the true in Reservar, so
        // stock held by reservations can be written off here. The comparison is exact: 4.9999 left
        // does not cover 5. This return leaves the transaction body normally, without an
        // exception, so too little stock is an ordinary false.
        if (lotes.SomaLote(Mov.GetCodEmpresa(), Mov.GetCodProd(), Mov.GetCodlote(), false) < Mov.GetQuantidade())
            return;
        TLotemovbaixaDaoImpl(cn).Inserir(Mov);
        baixou = true;
    });
    return baixou;
}

std::unique_ptr<TColLotemovbaixa> TReservaLoteBO::RetornaReservas(const TCondicaoSQL& Filtro)
{
    try {
        TLotemovbaixaDaoImpl dao(conexao());
        return dao.RetornarLista(Filtro);
    } catch (const std::exception& e) {
        pedidos::FalhaComClasse(QStringLiteral("Houve um problema ao consultar as reservas do lote."), e);
    }
}
