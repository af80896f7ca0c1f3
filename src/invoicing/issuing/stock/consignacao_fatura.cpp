/*
 * Records what an invoice does to consigned stock, item by item, according to the flags of its
 * operation. Each item first changes the product's balance in COMPPROD, then either opens a new
 * consignment or writes movements against existing ones, with their lots where lots are
 * controlled. Lot returns go back to the document they were shipped with; other settlements use up
 * the agent's consignments one after another. The steps build on each other, because a movement
 * needs its consignment's id and a lot row needs its movement's id. Errors are raised again with
 * the product's code, which ends the run.
 */
#include "invoicing/issuing/stock/consignacao_fatura.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/stock/consultas_estoque_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "model/estoque/lotes/mvlotes_dao.h"
#include "model/estoque/movimento/consignacao_dao.h"
#include "model/estoque/movimento/consignacaolote_dao.h"
#include "model/estoque/movimento/mvconsignacao_dao.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"

#include <QDateTime>
#include <QMap>
#include <optional>

namespace {

bool sim(const QString& Valor) { return Valor == QLatin1String("S"); }

}  // namespace

// What one item moves: the movement type, the COMPPROD balance column and
// its sign, and the agent whose consignments are searched.
struct TConsignacaoFatura::TMovimento {
    QString Tipo;
    TCompprodDaoImpl::SaldoConsignacao Saldo{};
    // Multiplies the quantity added to the balance: 1 for goods going out on consignment, -1 for
    // the movements that reduce it.
    double Sinal = 1;
    // "C" takes the agent from the item's customer, "F" from the supplier code kept in the
    // customer's record.
    QString TipoAgente = QStringLiteral("C");
    QString Agente = {};
    // Set from the operation's flag and not from Tipo, so it stays true even when a later flag has
    // replaced the movement type.
    bool Faturamento = false;
};

// False without an operation; otherwise one of the four flags is enough. It must cover each flag
// PGravaConsignacao acts on, or items of that kind would be skipped.
bool TConsignacaoFatura::FOperacaoConsignacao() const
{
    const TCdoperc* op = m_.CdOperc();
    return op
           && (sim(op->GetSaidconsig()) || sim(op->GetDevconsig()) || sim(op->GetFaturamentoconsignacao())
               || sim(op->GetDevconsignaovend()));
}

void TConsignacaoFatura::PGravaConsignacaoItens()
{
    if (!FOperacaoConsignacao())
        return;
    // Cancelled items move nothing. An exception from one item leaves the loop, so the items after
    // it are not handled.
    for (const TPedidoi& item : m_.Entrada().PedidoI())
        if (item.GetCancelado() != QLatin1String("S"))
            PGravaConsignacao(item);
}

// Turns the operation's flags into one movement and passes it on. A shipment ends early with its
// own path; the other kinds share the balance step and then part on lot control.
void TConsignacaoFatura::PGravaConsignacao(const TPedidoi& Item)
{
    const TCdoperc* op = m_.CdOperc();
    if (!op)
        return;
    try {
        const double quantidade = Item.GetQtdeunidpadrao();
        // Tested first and left with a return, so this flag outranks the other three when several
        // are on.
        if (sim(op->GetSaidconsig())) {
            gravaSaldoProduto(Item, {QStringLiteral("01"), TCompprodDaoImpl::SaldoConsignacao::EmConsignacao, 1},
                              quantidade);
            gravaSaida(Item, quantidade);
            return;
        }
        // A later flag that is on replaces an earlier one.
        std::optional<TMovimento> mov;
        if (sim(op->GetDevconsig()))
            mov = TMovimento{QStringLiteral("03"), TCompprodDaoImpl::SaldoConsignacao::EmConsignacao, -1};
        if (sim(op->GetFaturamentoconsignacao()))
            mov = TMovimento{QStringLiteral("04"), TCompprodDaoImpl::SaldoConsignacao::EmConsignacao, -1};
        if (sim(op->GetDevconsignaovend())) {
            // Type "06" or "07" depends only on the form's CheckImprimir box. This kind works on
            // the Consignado balance, unlike the others, which use EmConsignacao.
            mov = TMovimento{m_.Marcado(QStringLiteral("CheckImprimir")) ? QStringLiteral("06") : QStringLiteral("07"),
                             TCompprodDaoImpl::SaldoConsignacao::Consignado, -1, QStringLiteral("F")};
            const TCliente* cliente = m_.Entrada().Cliente();
            mov->Agente = cliente ? cliente->GetCodfornec() : QString();
        }
        if (!mov)
            return;
        if (mov->TipoAgente == QLatin1String("C"))
            mov->Agente = Item.GetCodcliente();
        mov->Faturamento = sim(op->GetFaturamentoconsignacao());
        gravaSaldoProduto(Item, *mov, quantidade);
        const auto parafat = m_.Parametros()->RetornaParafat();
        // Lots count only if both the general parameter and the product itself ask for them; the
        // product is not queried when the parameter is off.
        const bool lotes =
            parafat && sim(parafat->GetControlelote())
            && sim(TProdutoDaoImpl(m_.Conexao()).ControleLote(Item.GetCodprod()).toString().trimmed());
        // Only a return with lots knows its shipping documents. Billing, even with lots, and
        // products without lots draw on the agent's open consignments instead.
        if (lotes && !mov->Faturamento)
            gravaDevolucaoLotes(Item, *mov);
        else
            baixaConsignacoes(Item, *mov, quantidade, lotes);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Não foi possível gravar a Consignação do Produto \"") + Item.GetCodprod()
                        + QStringLiteral("\" devido ao seguinte erro:\r") + MensagemDe(e));
    }
}

// Tries to add to an existing balance row and inserts one when no row was updated. The signed
// quantity is used in both writes, so the first movement of a product may create a negative
// balance: a return of 5 inserts -5.
void TConsignacaoFatura::gravaSaldoProduto(const TPedidoi& Item, const TMovimento& Mov, double Quantidade)
{
    TCompprodDaoImpl saldos(m_.Conexao());
    const auto saldo = Mov.Saldo;
    // A refused write of the product's balances is shown as the table's
    // error and still ends the step.
    const auto gravando = [](const auto& Gravacao) {
        try {
            return Gravacao();
        } catch (const std::exception&) {
            TMessageUtil::MostrarInformacao(QStringLiteral("Erro na tabela \"CompProd\"."));
            throw;
        }
    };
    // The number of rows updated decides: above zero, the balance exists and the work is done.
    if (gravando([&] {
            return saldos.SomaSaldoConsignacao(saldo, Item.GetCodempresa(), Item.GetCodprod(), Item.GetCodgrade(),
                                               Mov.Sinal * Quantidade);
        }) > 0)
        return;
    // A missing row is expected on a first shipment, so the user is told only when the balance was
    // to be reduced; the row is inserted either way.
    if (Mov.Sinal < 0)
        TMessageUtil::MostrarInformacao(QStringLiteral("Atenção. Não localizou o registro do produto \"")
                                        + Item.GetCodprod() + QStringLiteral("\" no arquivo CompProd."));
    gravando([&] {
        saldos.InsereSaldoConsignacao(saldo, Item.GetCodempresa(), Item.GetCodprod(), Item.GetCodgrade(),
                                      Mov.Sinal * Quantidade);
    });
}

// A shipment opens one consignment per item, with situation "0", and a first movement "01" of the
// same quantity. The lots are written twice, under the consignment and under the movement, so both
// levels can be balanced.
void TConsignacaoFatura::gravaSaida(const TPedidoi& Item, double Quantidade)
{
    const int id = FInsereConsignacao(Item.GetCodempresa(), QStringLiteral("C"), Item.GetCodcliente(), Quantidade,
                                      QStringLiteral("0"), Item.GetCodgrade(), Item.GetCodprod(), Item.GetCodpedido());
    const int idMv = FInsereMvConsignacao(id, QStringLiteral("01"), Quantidade, Item.GetCodcliente(),
                                          QStringLiteral("C"), Item.GetCodpedido());
    TSQLQuery q(m_.Conexao());
    // One lot row per lot of the consignment, however many items moved it.
    TMvlotesDao(m_.Conexao()).AbreLotesDoDocumento(q, Item.GetCodempresa(), Item.GetCodpedido(), Item.GetCodprod());
    for (; !q.Eof(); q.Next()) {
        const QString lote = q.FieldByName(QStringLiteral("CODLOTE")).AsString();
        const double qtd = q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
        PInsereConsignacaoLote(id, lote, qtd);
        PInsereMvConsignacaoLote(idMv, lote, qtd);
    }
}

// Groups the item's lots by shipping document and writes one movement per document. Lots of 3 and
// 2 from the same document give a movement of 5 with two lot rows.
void TConsignacaoFatura::gravaDevolucaoLotes(const TPedidoi& Item, const TMovimento& Mov)
{
    // The lots this item returns, per shipping document and lot.
    QMap<QString, QList<QPair<QString, double>>> porOrigem;
    {
        TSQLQuery q(m_.Conexao());
        TMvlotesDao(m_.Conexao())
            .AbreLotesDoItemPorOrigem(q, Item.GetCodempresa(), Item.GetCodpedido(), Item.GetCodprod(),
                                      Item.GetId_Item());
        for (; !q.Eof(); q.Next())
            porOrigem[q.FieldByName(QStringLiteral("DOCTOORIG")).AsString()].append(
                {q.FieldByName(QStringLiteral("CODLOTE")).AsString(), q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat()});
    }
    for (auto it = porOrigem.cbegin(); it != porOrigem.cend(); ++it) {
        // Searched by the movement's agent, whereas the movement below is recorded under the
        // item's customer with type "C"; for agent type "F" the two differ.
        const QVariant id = TConsignacaoDao(m_.Conexao())
                                .IdDoDocumento(Item.GetCodempresa(), Mov.TipoAgente, Mov.Agente, it.key(),
                                               Item.GetCodprod(), Item.GetCodgrade());
        // A return must go back to the consignment it left with.
        if (id.isNull())
            throw Exception(QStringLiteral("A consignação do documento ") + it.key().trimmed()
                            + QStringLiteral(" não foi localizada."));
        double soma = 0;
        for (const auto& l : it.value())
            soma += l.second;
        const int idMv = FInsereMvConsignacao(id.toInt(), Mov.Tipo, soma, Item.GetCodcliente(), QStringLiteral("C"),
                                              Item.GetCodpedido());
        // Read after the movement is inserted, so that this return counts: a balance still above
        // zero gives "1", none left gives "2".
        situacao(id.toInt(), FSaldoConsignacao(id.toInt()) > 0 ? QStringLiteral("1") : QStringLiteral("2"));
        for (const auto& l : it.value())
            PInsereMvConsignacaoLote(idMv, l.first, l.second);
    }
}

// Uses up the agent's consignments in the order the query returns them until the quantity is
// covered. With 10 to settle and balances of 4 and 8, the first gives 4 and becomes "2", the
// second gives 6 and becomes "1" with 2 left.
void TConsignacaoFatura::baixaConsignacoes(const TPedidoi& Item, const TMovimento& Mov, double Quantidade, bool Lotes)
{
    const QList<QPair<int, QString>> consignacoes =
        TConsignacaoDao(m_.Conexao())
            .ConsignacoesDoAgente(Item.GetCodempresa(), Mov.TipoAgente, Mov.Agente, Item.GetCodprod(),
                                  Item.GetCodgrade(), Lotes);
    double resta = Quantidade;
    for (const auto& [id, documento] : consignacoes) {
        if (resta <= 0)
            break;
        // Read before this step's movement is inserted, unlike in gravaDevolucaoLotes, because it
        // sets how much may be taken.
        const double saldo = FSaldoConsignacao(id);
        double tomada = 0;
        // An equal quantity belongs here too: it empties the consignment, which must then be
        // closed with "2".
        if (resta >= saldo) {
            tomada = saldo;
            resta -= saldo;
            situacao(id, QStringLiteral("2"));
        } else {
            tomada = resta;
            resta = 0;
            situacao(id, QStringLiteral("1"));
        }
        const int idMv = FInsereMvConsignacao(id, Mov.Tipo, tomada, Item.GetCodcliente(), QStringLiteral("C"),
                                              Item.GetCodpedido());
        if (!Lotes)
            continue;
        TSQLQuery q(m_.Conexao());
        TMvlotesDao(m_.Conexao())
            .AbreLotesDaOrigem(q, Item.GetCodempresa(), Item.GetTipopedido(), documento, Item.GetCodprod());
        // Spreads the quantity taken over the lots of the shipping document, skipping those with
        // no balance. Taking 6 from lots with 0, 4 and 5 left writes 4 and 2.
        double lote = tomada;
        for (; !q.Eof() && lote > 0; q.Next()) {
            const QString codLote = q.FieldByName(QStringLiteral("CODLOTE")).AsString();
            const double saldoLote = FSaldoConsignacaoLote(id, Item.GetCodprod(), codLote);
            if (saldoLote <= 0)
                continue;
            const double parte = qMin(saldoLote, lote);
            PInsereMvConsignacaoLote(idMv, codLote, parte);
            lote -= parte;
        }
    }
}

// The codes used here are "1" for a consignment with a balance left and "2" for one used up; "0"
// is set only on insertion, by gravaSaida.
void TConsignacaoFatura::situacao(int IdConsignacao, const QString& Situacao)
{
    TConsignacaoDao(m_.Conexao()).AtualizaSituacao(IdConsignacao, Situacao);
}

double TConsignacaoFatura::FSaldoConsignacao(int IdConsignacao)
{
    return TMvconsignacaoDao(m_.Conexao()).Saldo(IdConsignacao);
}

double TConsignacaoFatura::FSaldoConsignacaoLote(int IdConsignacao, const QString& CodProd, const QString& CodLote)
{
    return TConsultasEstoqueFatura(m_.Conexao()).SaldoConsignacaoLote(IdConsignacao, CodProd, CodLote);
}

// The id is drawn before the insert and returned, because the movement and the lot rows refer to
// it.
int TConsignacaoFatura::FInsereConsignacao(const QString& CodEmpresa, const QString& TipoAgente,
                                           const QString& CodigoAgente, double Quantidade, const QString& Situacao,
                                           const QString& CodGrade, const QString& CodProd, const QString& Documento)
{
    TConsignacaoDao consignacoes(m_.Conexao());
    const int id = consignacoes.ProximoId();
    consignacoes.Insere(id, CodEmpresa, TipoAgente, CodigoAgente, CodProd, CodGrade, Documento, Quantidade, Situacao);
    return id;
}

// The date is the system's movement date at midnight, not the clock time, so movements of one day
// can't be ordered by it.
int TConsignacaoFatura::FInsereMvConsignacao(int IdConsignacao, const QString& TipoMov, double Quantidade,
                                             const QString& CodigoAgente, const QString& TipoAgente,
                                             const QString& Documento)
{
    TMvconsignacaoDao movimentos(m_.Conexao());
    const int id = movimentos.ProximoId();
    movimentos.Insere(id, IdConsignacao, TipoMov, QDateTime(TMotorFatura::DataMovimento(), QTime(0, 0)), Quantidade,
                      CodigoAgente, TipoAgente, Documento);
    return id;
}

// Takes the consignment's id, while PInsereMvConsignacaoLote takes the movement's. Both are plain
// integers, so a mix-up would compile and attach the lot to the wrong record.
void TConsignacaoFatura::PInsereConsignacaoLote(int IdConsignacao, const QString& CodLote, double Quantidade)
{
    TConsignacaoloteDao(m_.Conexao()).Insere(IdConsignacao, CodLote, Quantidade);
}

void TConsignacaoFatura::PInsereMvConsignacaoLote(int IdMvConsignacao, const QString& CodLote, double Quantidade)
{
    TMvconsignacaoloteDao(m_.Conexao()).Insere(IdMvConsignacao, CodLote, Quantidade);
}
