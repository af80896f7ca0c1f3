/*
 * Undoes what a billing did to lots, serial numbers, consignments and fuel pump supplies. Each
 * public method is a separate step working on the order, operation and invoice held in the shared
 * context, or on the keys it is given. Reads go through two query objects, one per connection,
 * while the writes shown here use DAOs on the main connection. Failures differ by step: serial
 * release turns them into a warning, the others let them reach the caller.
 */
#include "sales/billingcancel/lotes_cancela_fatur.h"

#include "sales/billingcancel/consultas_cancelamento_lotes.h"
#include "sales/billingcancel/contexto_cancela_fatur.h"
#include "sales/billingcancel/estoque_cancela_fatur.h"
#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/texto/arredondamento.h"
#include "model/estoque/lotes/lotemovbaixa_dao.h"
#include "model/estoque/lotes/lotes_dao.h"
#include "model/estoque/lotes/mvlotes_dao.h"
#include "model/estoque/movimento/consignacao_dao.h"
#include "model/estoque/movimento/consignacaolote_dao.h"
#include "model/estoque/movimento/mvabast_dao.h"
#include "model/estoque/movimento/mvconsignacao_dao.h"
#include "model/estoque/series/contser_dao.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/dav/paramdav.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/pdv/paramecf.h"

namespace {
const QString kLotesCancelaSim = QStringLiteral("S");
}  // namespace

TLotesCancelaFatur::TLotesCancelaFatur(TContextoCancelaFatur& Contexto) : c_(Contexto) {}

TLotesCancelaFatur::~TLotesCancelaFatur() = default;

TConsultasCancelamentoLotes& TLotesCancelaFatur::consultas()
{
    // Built on first use and kept, so the returned reference stays valid as long as this object
    // lives.
    if (!consultas_)
        consultas_ = std::make_unique<TConsultasCancelamentoLotes>(c_.Conexao);
    return *consultas_;
}

TConsultasCancelamentoLotes& TLotesCancelaFatur::consultasNF()
{
    // Same lazy creation, but bound to the invoice connection. Invoice items and imported orders
    // are read through this one, so the two accessors are not interchangeable.
    if (!consultasNF_)
        consultasNF_ = std::make_unique<TConsultasCancelamentoLotes>(c_.ConexaoNF);
    return *consultasNF_;
}

// --- lots ---------------------------------------------------------------------------------

void TLotesCancelaFatur::PExcluiLotesFornecedor(const QString& CodEmpresa, const QString& CodFornec,
                                                const QString& CodProd, const QString& Documento)
{
    TLotesDaoImpl(c_.Conexao).ExcluiLotesDoFornecedor(CodEmpresa, CodFornec, CodProd, Documento);
}

void TLotesCancelaFatur::PExcluiLoteMovBaixa(const QString& CodEmpresa, const QString& TipoMov,
                                             const QString& CodProd, const QString& Documento)
{
    // The DAO takes the document before the product, the reverse of this method's own order. Both
    // are strings, so a swap would compile unnoticed.
    TLotemovbaixaDaoImpl(c_.Conexao).ExcluiDoDocumentoProduto(CodEmpresa, TipoMov, Documento, CodProd);
}

void TLotesCancelaFatur::PExcluiMvLotes(const QString& CodEmpresa, const QString& TipoMov, const QString& CodProd,
                                        const QString& Documento)
{
    TMvlotesDao(c_.Conexao).ExcluiDoDocumentoProduto(CodEmpresa, TipoMov, Documento, CodProd);
}

// --- serial numbers -----------------------------------------------------------------------

void TLotesCancelaFatur::PLiberaSeriais(const QString& TipoMov, const QString& CodProd, const QString& CodEmpresa,
                                        const QString& Documento)
{
    try {
        // The work sits in its own method so that its throws and its early returns all end here.
        // Changes made before a throw are not undone at this point.
        liberaSeriais(TipoMov, CodProd, CodEmpresa, Documento);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Erro ao liberar seriais. Motivo: \r") + MensagemDe(e));
    }
}

void TLotesCancelaFatur::liberaSeriais(const QString& TipoMov, const QString& CodProd, const QString& CodEmpresa,
                                       const QString& Documento)
{
    // Operations marked as sales returns, or of type "A", keep their serials untouched. A missing
    // operation does not stop the release.
    if (c_.Operacao
        && (c_.Operacao->GetDevvenda() == kLotesCancelaSim || c_.Operacao->GetTpoperacao() == QStringLiteral("A")))
        return;
    // Holds when UTILIZADAV is 1 and the checkout parameter is anything but "S". Both are read for
    // the context's branch, while the reservation parameter below uses the branch passed in.
    const bool preVenda =
        TParametrosBO::getInstancia(c_.Conexao)->RetornaParaDivEmp(c_.CodEmpresa, QStringLiteral("UTILIZADAV"))
                ->GetCampoInteger() == 1
        && TParamecf::GetUtilizapafecf(TParamecfDao(c_.Conexao).Busca(c_.CodEmpresa).get()).trimmed()
               != kLotesCancelaSim;
    const auto paramdav = TParametrosBO::get(c_.Conexao)->RetornaParamdav(CodEmpresa);
    // Missing parameters count as reserving; only the value 2 turns it off. So with UTILIZADAV at
    // 1 and a reservation value of 2, preVenda is true and reserva false, and the two must be
    // tested separately below.
    const bool reserva = preVenda && (!paramdav || paramdav->GetEfetuarreserva() != 2);

    // One serial stands for the whole document and product: its fields supply the keys for the
    // steps that follow. Without one there is nothing to release.
    const auto serie = consultas().PrimeiraSerieDoDocumento(CodProd, CodEmpresa, Documento, reserva);
    if (!serie)
        return;
    // Checked before the first delete, so a refusal leaves the serial rows as they were. The
    // exception reaches the user as the warning of PLiberaSeriais.
    if (serie->MovAtual == QStringLiteral("N"))
        throw Exception(QStringLiteral("Não foi possível excluir a série ") + serie->NumSerie
                        + QStringLiteral(" do produto ") + serie->CodProd
                        + QStringLiteral(" pois o mesmo já foi movimentado."));

    TContserDaoImpl contser(c_.Conexao);
    // The movement removed is the reservation's only if reserving is on and both its type and
    // number are filled; otherwise it is the one of the serial's own document.
    if (reserva && !serie->TipoDocReserva.isEmpty() && !serie->DoctoReserva.isEmpty())
        contser.ExcluiMovimentoDoProduto(serie->CodEmpresa, serie->CodProd, serie->TipoDocReserva,
                                         serie->DoctoReserva);
    else
        contser.ExcluiMovimentoDoProduto(serie->CodEmpresa, serie->CodProd, serie->TipoMov, serie->Documento);

    // The serials go back to the order the document came from.
    const bool davPreVenda = preVenda && TipoMov == QStringLiteral("55");
    // For a "55" document under preVenda the used serials and the imported order are looked up by
    // the reservation's number, not by the document's.
    const QString documento = davPreVenda ? serie->DoctoReserva : serie->Documento;
    const QStringList usadas = consultas().SeriesUsadas(serie->CodProd, serie->CodEmpresa, serie->TipoMov, documento);
    const auto origem = consultasNF().PedidoImportado(serie->CodEmpresa, serie->TipoMov, documento);
    const bool de55 = origem && origem->first == QStringLiteral("55");
    // A document imported from a "55" order goes on only if the serial's movement is "51" and that
    // order came from "TW". In the other imported cases the method ends here, with the movement
    // deleted and nothing reserved. Documents not imported from a "55" order pass through.
    if (de55 && !(serie->TipoMov == QStringLiteral("51")
                  && FPedidoSistemaOrigemTW(serie->CodEmpresa, QStringLiteral("55"), origem->second)))
        return;
    // Chooses who gets the serials. If a "51" came from order 000123 of type "55", they are
    // reserved for "55" and 000123; otherwise they go back to the serial's own type and document.
    const bool paraOrigem = de55 && TipoMov == QStringLiteral("51");
    for (const QString& numSerie : usadas)
        contser.ReservaSerieEmEstoque(paraOrigem ? origem->second : serie->Documento,
                                      paraOrigem ? QStringLiteral("55") : serie->TipoMov, serie->CodEmpresa,
                                      serie->CodProd, numSerie);
    // Comes after the loop, which may just have reserved this same serial; run earlier, the
    // release would be overridden by it.
    if (davPreVenda)
        contser.LiberaReservaEmEstoque(serie->CodEmpresa, serie->CodProd, serie->NumSerie);
}

bool TLotesCancelaFatur::FPedidoSistemaOrigemTW(const QString& CodEmpresa, const QString& TipoPedido,
                                                const QString& CodPedido)
{
    return consultasNF().SistemaOrigem(CodEmpresa, TipoPedido, CodPedido) == QStringLiteral("TW");
}

// --- consignments -------------------------------------------------------------------------

double TLotesCancelaFatur::FSaldoConsignacao(int IdConsignacao)
{
    return TMvconsignacaoDao(c_.Conexao).Saldo(IdConsignacao);
}

void TLotesCancelaFatur::PChecaConsignacaoItem(const TPedidoi& Item)
{
    // Looks for the consignment of type "C" opened by this item. No id means the item opened none,
    // and the check passes.
    const QVariant id = TConsignacaoDao(c_.Conexao).IdDoDocumento(Item.GetCodempresa(), QStringLiteral("C"),
                                                                  Item.GetCodcliente(), Item.GetCodpedido(),
                                                                  Item.GetCodprod(), Item.GetCodgrade());
    if (!id.isValid() || id.isNull())
        return;
    // The open balance must still equal the item's full quantity. With 10 sent and 3 returned the
    // balance is 7, so the item is refused.
    if (FSaldoConsignacao(id.toInt()) != Item.GetQuantidade())
        throw Exception(QStringLiteral("Impossível excluír esta entrada de Consignação pois existem Devoluções ou "
                                       "Faturamentos para a mesma."));
}

void TLotesCancelaFatur::PEstornaConsignacao()
{
    // Without an operation or a loaded order the step ends quietly.
    const TCdoperc* op = c_.Operacao.get();
    if (!op || !c_.Pedido)
        return;
    const bool saida = op->GetSaidconsig() == kLotesCancelaSim;
    const bool naoVendida = op->GetDevconsignaovend() == kLotesCancelaSim;
    // At least one of the four consignment flags must be "S" for anything to be reversed.
    if (!saida && !naoVendida && op->GetDevconsig() != kLotesCancelaSim
        && op->GetFaturamentoconsignacao() != kLotesCancelaSim)
        return;
    // Picks which of the product's two consignment balances is corrected; only DEVCONSIGNAOVEND
    // selects the first one.
    const auto saldo = naoVendida ? TCompprodDaoImpl::SaldoConsignacao::Consignado
                                  : TCompprodDaoImpl::SaldoConsignacao::EmConsignacao;
    const QString empresa = c_.Pedido->GetCodempresa();
    TMvconsignacaoDao movimentos(c_.Conexao);
    TMvconsignacaoloteDao lotesMovimento(c_.Conexao);
    TConsignacaoDao consignacoes(c_.Conexao);
    TConsignacaoloteDao lotesConsignacao(c_.Conexao);
    TCompprodDaoImpl compprod(c_.Conexao);
    for (const auto& m :
         consultas().MovimentosConsignacao(empresa, c_.Pedido->GetCodpedido(), c_.Pedido->GetCodcliente())) {
        // The movement is deleted before the balance is read below, so the new status is worked
        // out without it.
        movimentos.Exclui(m.IdMvConsignacao);
        lotesMovimento.ExcluiDoMovimento(m.IdMvConsignacao);
        // The exit flag alone decides the branch, even if other flags are set too. Undoing a
        // return or a billing keeps the consignment and adds the quantity back.
        if (!saida) {
            // Both sides are rounded to three decimals, so floating point residue does not count
            // as a difference. A total of 10 against a balance of 10 gives status "0"; against 7
            // it gives "1".
            const bool aberta =
                FArredondaFormato(3, m.Total) != FArredondaFormato(3, FSaldoConsignacao(m.IdConsignacao));
            consignacoes.AtualizaSituacao(m.IdConsignacao, aberta ? QStringLiteral("1") : QStringLiteral("0"));
            compprod.SomaSaldoConsignacao(saldo, empresa, m.CodProd, m.CodGrade, m.Quantidade);
        } else {
            // Undoing an exit removes the consignment itself with its lots, and the quantity is
            // taken off the product's balance.
            consignacoes.Exclui(m.IdConsignacao);
            lotesConsignacao.ExcluiDaConsignacao(m.IdConsignacao);
            compprod.SomaSaldoConsignacao(saldo, empresa, m.CodProd, m.CodGrade, -m.Quantidade);
        }
    }
}

// --- "CE" invoices --------------------------------------------------------------------------

void TLotesCancelaFatur::PEstornaLotesNFCE()
{
    // Errors leave as Exception with a class name on a second line: the original one for EMovanta,
    // the fixed word "Exception" for the rest.
    try {
        if (consultas().TipoPedidoDaNota(c_.CodEmpresa, c_.Serie, c_.NumNF) != QStringLiteral("CE"))
            return;
        const auto itens = consultasNF().ItensDaNota(c_.CodEmpresa, c_.Serie, c_.NumNF);
        // These movements are filed under the invoice number followed by "CE", with type "51":
        // invoice 001234 is looked for as "001234CE". The stock and lot steps below must use the
        // same key.
        const QString documento = c_.NumNF + QStringLiteral("CE");
        const QString tipo = QStringLiteral("51");
        if (c_.Operacao && c_.Operacao->GetAtualest() == kLotesCancelaSim)
            for (const auto& [produto, lote] : itens)
                c_.Estoque().PEstornaMvGeral(c_.CodEmpresa, tipo, c_.CodCliente, documento, produto,
                                             QStringLiteral("0000"));
        const auto parafat = TParametrosBO::get(c_.Conexao)->RetornaParafat();
        // Lots are handled only when lot control is on. Write-offs are deleted just for items
        // flagged "S", lot movements for each item.
        if (parafat && parafat->GetControlelote().trimmed() == kLotesCancelaSim)
            for (const auto& [produto, lote] : itens) {
                if (lote == kLotesCancelaSim)
                    PExcluiLoteMovBaixa(c_.CodEmpresa, tipo, produto, documento);
                PExcluiMvLotes(c_.CodEmpresa, tipo, produto, documento);
            }
    } catch (const EMovanta& e) {
        throw Exception(e.Message() + QStringLiteral("\r") + QString::fromLatin1(e.ClassName()));
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e) + QStringLiteral("\r") + QStringLiteral("Exception"));
    }
}

// --- pump supplies --------------------------------------------------------------------------

void TLotesCancelaFatur::PEstornaAbastecimentos()
{
    TParamecfDao paramecf(c_.Conexao);
    if (!paramecf.UsaPosto(c_.CodEmpresa))
        return;
    // The context's number wins; an order cancelled without one has it looked up. If that finds
    // none either, there is no invoice whose supplies could be freed.
    QString numNF = c_.NumNF;
    if (numNF.isEmpty())
        numNF = consultasNF().NumNFDoPedido(c_.CodEmpresa, c_.TipoPedido, c_.CodPedido);
    if (numNF.isEmpty())
        return;
    // The supplies carry no branch: those of this branch's invoice are told
    // by the fuel items it billed.
    const auto itens = consultasNF().ItensDosGrupos(c_.CodEmpresa, numNF, c_.Serie, paramecf.GruposCombustivel());
    // Without fuel items nothing would tell this branch's supplies from another's, so the release
    // must not be called with an empty list.
    if (itens.isEmpty())
        return;
    try {
        TMvabastDao(c_.Conexao).LiberaDaNota(numNF, c_.Serie, itens);
    } catch (const std::exception& e) {
        // Only the message text is kept. Unlike the serial release, a failure here goes on to the
        // caller.
        throw Exception(MensagemDe(e));
    }
}
