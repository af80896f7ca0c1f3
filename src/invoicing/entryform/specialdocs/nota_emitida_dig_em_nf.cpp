/*
 * Builds a document from an invoice already issued: the clerk picks the origin, its data fills the
 * header fields, and header, items and reversal link are then written in one transaction. A future
 * delivery builds its items from the related lines and gets no reversal link, while the other
 * documents build theirs from the returned lines. The "CodPedido" field carries the order number
 * between the steps, so the header must be written before the items and the link read it. Serials
 * and temporary lots are engine state, prepared for an item just before it is written. Only after
 * the transaction is the screen reloaded and, for some operations, billing started.
 */
#include "invoicing/entryform/specialdocs/nota_emitida_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/commands/faturamento_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/itementry/gravacao_item_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/checagens_devolucao_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/documentos_origem_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/entrega_futura_dig_em_nf.h"
#include "invoicing/entryform/items/escolha_lotes_dig_em_nf.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "core/funcoes/funcoes.h"
#include "model/fiscal/complementos/complnfce_dao.h"
#include "model/fiscal/complementos/complnfe_dao.h"
#include "model/impostos/tributos/imposto.h"
#include "model/pedidos/itens/relacionados/pedidoirelacionado.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include <QTime>
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/devolucoes/pedidoestorno.h"
#include "model/pedidos/devolucoes/pedidoestorno_dao.h"
#include "model/pedidos/devolucoes/pedidoidevolucao.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "params/faturamento/cdoperc.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"

namespace notaEmitidaDetalhe {

// A failed item was already shown by the item writer.
struct TItemRecusado : std::exception {};

}  // namespace notaEmitidaDetalhe

// Null when no operation is loaded, so the result has to be tested before use. The object stays
// the engine's.
const TCdoperc* TNotaEmitidaDigEmNf::operacao() const { return m_.CdOperc() ? &*m_.CdOperc() : nullptr; }

bool TNotaEmitidaDigEmNf::FSelecionaNotaEmitida()
{
    IVisaoDigEmNf& v = m_.Visao();
    const TCdoperc* op = operacao();
    // Without an operation there is no origin to ask for, and the document goes on.
    if (!op)
        return true;
    IDialogosDigEmNf::TAberturaNotaEmitida abertura;
    abertura.CodOper = v.Texto(QStringLiteral("CodOper")).trimmed();
    abertura.CodPedido = v.Texto(QStringLiteral("CodPedido")).trimmed();
    // The type goes along only with a number, so a document not yet numbered opens the selection
    // with both blank.
    abertura.TipoPedido = abertura.CodPedido.isEmpty() ? QString() : QStringLiteral("51");
    const QString cfop = v.Texto(QStringLiteral("CFOPCabec")), cfop2 = v.Texto(QStringLiteral("CFOPCabec2"));
    // Each field holds two four-character codes with one separator between them: "5102/6102" gives
    // "5102" from position 0 and "6102" from position 5.
    abertura.Cfop1 = cfop.mid(0, 4).trimmed();
    abertura.Cfop2 = cfop.mid(5, 4).trimmed();
    abertura.Cfop3 = cfop2.mid(0, 4).trimmed();
    abertura.Cfop4 = cfop2.mid(5, 4).trimmed();
    abertura.PedidoComItens = !m_.PedidoI().isEmpty();

    IDialogosDigEmNf::TNotaEmitidaEscolhida escolha;
    // Leaving the selection without a choice stops only a DIFAL complement, which cannot exist
    // without its origin. Other documents may go on without one.
    if (!TMotorDigEmNf::Dialogos().SelecionaNotaEmitida(abertura, escolha)) {
        if (op->GetNotacomplementodifal()) {
            TMessageUtil::MostrarAlerta(QStringLiteral(
                "É necessário que seja informada uma nota fiscal de origem para a complementação do DIFAL."));
            v.Focar(QStringLiteral("CodOper"));
            return false;
        }
        // Called for its message and focus; its answer does not change the result here.
        TEntregaFuturaDigEmNf(m_).FValidaEntregaFutura();
        return true;
    }
    TDocumentosOrigemDigEmNf(m_).PExibeDocumentoOrigemPorItem(true);
    m_.GravacaoCab().DefinirItensDaOrigem(true);
    // Serials from an earlier selection must not mix with those of the new one. A delivery skips
    // this because gravaItensEntrega resets them for each item.
    if (!entregaFutura() && !escolha.Seriais.isEmpty())
        m_.SeriaisSel().reset();
    if (!PCopiaCabecalhoNotaOrigem(escolha))
        return false;
    // Reached only when the copy succeeded, so the DIFAL amounts kept always belong to an origin
    // that was really used.
    if (!entregaFutura())
        m_.Devolucao().DefinirDifalComplemento(
            {escolha.ValorFCPUFDestino, escolha.ValorICMSUFDestino, escolha.ValorICMSUFOrigem});
    TEntregaFuturaDigEmNf(m_).FValidaEntregaFutura();
    return true;
}

bool TNotaEmitidaDigEmNf::entregaFutura() const
{
    const TCdoperc* op = operacao();
    // The same type and future-delivery values that FValidaEntregaFutura tests, so the two
    // conditions have to change together.
    return op && (op->GetTpoperacao() == QLatin1String("2") || op->GetTpoperacao() == QLatin1String("3"))
           && op->GetFaturamentoEntregaFutura() == 2;
}

// Fills screen fields only and saves nothing. The customer comes from the chosen invoice, the rest
// mostly from its origin order, so how much is filled depends on whether that order is known and
// found.
void TNotaEmitidaDigEmNf::preencheCabecalho(const IDialogosDigEmNf::TNotaEmitidaEscolhida& Escolha)
{
    IVisaoDigEmNf& v = m_.Visao();
    const TCdoperc* op = operacao();
    v.DefinirTexto(QStringLiteral("CodCliente"), Escolha.CodCliente);
    // Both type and number are needed to find the order. With either one blank, only the customer
    // and the payment term "000" are set.
    const bool comOrigem = !Escolha.TipoPedidoOrigem.trimmed().isEmpty() && !Escolha.CodPedidoOrigem.trimmed().isEmpty();
    if (!comOrigem) {
        v.DefinirTexto(QStringLiteral("CodPrazo"), QStringLiteral("000"));
        return;
    }
    const auto origem = TPedidocDaoImpl(m_.Conexao())
                            .RetornaPedido(sessaoAtual::codigoFilial(), Escolha.TipoPedidoOrigem, Escolha.CodPedidoOrigem);
    // When the order is not found, the fields other than the customer stay as they were.
    if (!origem)
        return;
    v.DefinirTexto(QStringLiteral("CodVendedor"), Escolha.CodVendedor);
    // A DIFAL complement takes the seller from the origin, but not its payment term, commissions
    // or carrier.
    if (!(op && op->GetNotacomplementodifal())) {
        v.DefinirTexto(QStringLiteral("CodPrazo"), origem->GetCodprazo());
        v.DefinirTexto(QStringLiteral("Comissao"), formatoBR::numero(origem->GetComissao(), 2));
        v.DefinirTexto(QStringLiteral("CodTranspt"), origem->GetCodtranspt());
        v.DefinirTexto(QStringLiteral("Comissao2"), formatoBR::numero(origem->GetComissao2(), 2));
    }
    // A blank second seller in the origin leaves the field alone instead of wiping it. The sale
    // type below follows the same rule.
    if (!origem->GetCodvendedor2().trimmed().isEmpty())
        v.DefinirTexto(QStringLiteral("CodVendedor2"), origem->GetCodvendedor2());
    // For a delivery the note names the billing invoice: number 00001234 and series 01 end as
    // "00001234/01 de faturamento."
    v.DefinirTexto(QStringLiteral("Observacao"),
                   entregaFutura() ? QStringLiteral("NF-e de entrega futura referente a NF-e: ") + Escolha.NumNF
                                         + QLatin1Char('/') + Escolha.Serie + QStringLiteral(" de faturamento.")
                                   : origem->GetObservacao1());
    if (!origem->GetCodtvenda().trimmed().isEmpty())
        v.DefinirTexto(QStringLiteral("TipoVenda"), origem->GetCodtvenda());
    v.DefinirTexto(QStringLiteral("edtCodCNAE"), origem->GetCodCNAE());
}

// The delivery's items, one per product, grade and price of the related
// lines (their quantities summed), each with the serials and lots chosen for
// its product, written with their links to the billed lines.
void TNotaEmitidaDigEmNf::gravaItensEntrega(const IDialogosDigEmNf::TNotaEmitidaEscolhida& Escolha)
{
    // Nothing is written without related lines or when the header option is "E".
    if (!Escolha.Relacionados || Escolha.Relacionados->Count() == 0 || m_.Quadro().OpcaoCab() == QLatin1String("E"))
        return;
    const TCdoperc* op = operacao();
    TDocumentosOrigemDigEmNf origens(m_, op);
    const bool semIcms = op && op->GetIcms().trimmed() != QLatin1String("S");
    const QString empresa = sessaoAtual::codigoFilial();
    // Read here and not earlier because the header has been written by now, and the field holds
    // the number the items must carry.
    const QString pedido = m_.Visao().Texto(QStringLiteral("CodPedido")).trimmed();
    const QString hora = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
    QHash<QString, std::shared_ptr<TItem>> porChave;
    QList<std::shared_ptr<TItem>> itens;
    QHash<QString, std::shared_ptr<TProduto>> produtos;
    for (const std::shared_ptr<TPedidoIRelacionado>& linha : Escolha.Relacionados->Itens()) {
        // The chosen lines are stamped with the key of the new document, since they will be saved
        // as its links.
        linha->SetCodempresa(empresa);
        linha->SetTipopedido(QStringLiteral("51"));
        linha->SetCodpedido(pedido);
        // The ICMS is zeroed on the line before its taxes are cloned below, so the new item
        // inherits the zeros.
        if (semIcms)
            if (TICMS* icms = linha->GetImpostos() ? linha->GetImpostos()->GetICMS() : nullptr) {
                icms->SetAliquota(0);
                icms->SetBasePerc(0);
            }
        // The 0x1f separator keeps neighbouring codes apart: product "12" with grade "3" differs
        // from "1" with "23". The price enters with six decimals, so 10.5 and 10.50 share an item
        // while 10.51 opens another.
        const QString chave = linha->GetCodprod() + QChar(0x1f) + linha->GetCodgrade() + QChar(0x1f)
                              + QString::number(linha->GetPreco(), 'f', 6);
        // The lookup creates an empty slot for a new key, so a null pointer marks its first line.
        // As item is a reference, assigning to it below also fills the slot.
        std::shared_ptr<TItem>& item = porChave[chave];
        if (item) {
            // Two lines of 3 and 2 with the same key give one item of 5. Discount, unit and taxes
            // stay those of the first line.
            item->SetQuantidade(item->GetQuantidade() + linha->GetQuantidade());
        } else {
            auto p = produtos.constFind(linha->GetCodprod());
            // Each product is loaded once, even when several items at different prices share it.
            if (p == produtos.cend())
                p = produtos.insert(linha->GetCodprod(), origens.produtoDevolvido(linha->GetCodprod()));
            item = std::make_shared<TItem>();
            // Numbers run from 1 in the order in which the keys first appear, and serve as both id
            // and sequence.
            const int id = itens.size() + 1;
            item->SetIdItem(id);
            item->SetSequencial(id);
            item->SetProduto(*p);
            item->SetCodGrade(linha->GetCodgrade());
            item->SetPrecoVenda(linha->GetPreco());
            item->SetQuantidade(linha->GetQuantidade());
            item->SetDesconto(linha->GetDesconto());
            item->SetUnidade(linha->GetUnidade());
            item->SetHoraInclusao(hora);
            item->SetVenda(m_.VendaNF().VendaAtual().get());
            // The item gets its own copy of the taxes, so later changes to it do not reach the
            // related line.
            if (linha->GetImpostos())
                item->SetImpostos(std::shared_ptr<TImposto>(TFuncoes::ClonarObjeto(linha->GetImpostos())));
            // The collection has to exist before the Add below, which also runs for later lines
            // merged into this item.
            item->SetItensRelacionados(std::make_shared<TColPedidoIRelacionado>());
            itens.append(item);
        }
        // The link names the delivery item it belongs to.
        linha->SetId_item(item->GetIdItem());
        linha->SetSequencia(item->GetSequencial());
        item->GetItensRelacionados()->Add(linha);
    }

    const auto parafat = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
    // Serials and lots are each controlled at two levels: the general parameter and the product
    // must both say "S".
    const bool controlaSerie = parafat && parafat->GetControleserie() == QLatin1String("S");
    const bool controlaLote = parafat && parafat->GetControlelote() == QLatin1String("S");
    const QString tpOperacao = op ? op->GetTpoperacao() : QString();
    for (const std::shared_ptr<TItem>& item : itens) {
        const TProduto* produto = item->GetProduto().get();
        const QString codProd = produto ? produto->GetCodprod() : QString();
        // Serials and lots belong to the engine and not to the item, so those of the previous item
        // would still be there when this one is written.
        m_.SeriaisSel().reset();
        m_.MvLotesTmp().Close();
        m_.MvLotesTmp().CreateDataSet();
        if (controlaSerie && produto && produto->GetControleserie() == QLatin1String("S")) {
            QList<TSerialSelecionado> seriais;
            // Serials are matched by product and tagged with the id of the item about to be
            // written.
            for (const auto& [prod, serie] : Escolha.Seriais)
                if (prod.trimmed() == codProd)
                    seriais.append(TSerialSelecionado{serie, {}, item->GetIdItem()});
            m_.SeriaisSel() = seriais;
        }
        if (controlaLote && produto && produto->GetControlelote() == QLatin1String("S"))
            for (const auto& lote : Escolha.Lotes)
                if (lote.CodProd.trimmed() == codProd && !lote.CodLote.trimmed().isEmpty())
                    m_.RegrasItem().EscolhaLotes().PIncluiLoteTmp(
                        empresa, QStringLiteral("51"), tpOperacao, lote.Documento, codProd, lote.CodLote,
                        lote.Fabricacao.toString(QStringLiteral("dd/MM/yyyy")),
                        lote.Validade.toString(QStringLiteral("dd/MM/yyyy")), lote.Documento, lote.CodFornec,
                        lote.Quantidade, item->GetIdItem(), 0);
        // The item goes first because its links refer to it. Throwing, instead of returning, is
        // what makes the surrounding transaction give up the header and the earlier items too.
        if (!m_.GravacaoItem().PGravaItemObjeto(item))
            throw notaEmitidaDetalhe::TItemRecusado();
        // Unlike a refused item, this failure carries a text, which PCopiaCabecalhoNotaOrigem
        // shows.
        if (!TMotorDigEmNf::Dialogos().GravaItensRelacionados(*item->GetItensRelacionados()))
            throw Exception(QStringLiteral("Falha ao gravar os itens relacionados."));
    }
    // The serials of the last item must not remain for whatever is entered next.
    m_.SeriaisSel().reset();
}

// Chooses the source of the items: related lines for a future delivery, returned lines for
// everything else. It runs inside the transaction of PCopiaCabecalhoNotaOrigem, so a failure
// leaves by exception.
void TNotaEmitidaDigEmNf::gravaItens(const IDialogosDigEmNf::TNotaEmitidaEscolhida& Escolha)
{
    if (entregaFutura()) {
        gravaItensEntrega(Escolha);
        return;
    }
    if (!Escolha.Devolvidos || Escolha.Devolvidos->Count() == 0 || m_.Quadro().OpcaoCab() == QLatin1String("E"))
        return;
    const TCdoperc* op = operacao();
    TDocumentosOrigemDigEmNf origens(m_, op);
    const bool semIcms = op && op->GetIcms().trimmed() != QLatin1String("S");
    for (const std::shared_ptr<TItem>& item : origens.FMontaItensDevolucao(*Escolha.Devolvidos, semIcms)) {
        // Lots and serials are prepared right before their own item is written, the same order the
        // delivery follows.
        origens.PPreencheLotesSeriaisDevolucao(*item);
        if (!m_.GravacaoItem().PGravaItemObjeto(item))
            throw notaEmitidaDetalhe::TItemRecusado();
    }
}

bool TNotaEmitidaDigEmNf::iniciaFaturamento() const
{
    const TCdoperc* op = operacao();
    if (!op)
        return false;
    const QString tp = m_.Cabecalho().TpOperacaoAtual();
    const bool c = tp == QLatin1String("C"), d = tp == QLatin1String("D");
    // For type "C" a value complement of 0 or the absence of FCP is enough; with value 1 and FCP
    // set, only an ICMS-ST adjustment above 3 still starts billing. Type "D" needs import
    // complement 0 or that same adjustment, and type "A" needs adjustment "3".
    return (c && op->GetNotacomplementovalor() == 0) || (c && !op->GetNotaComplementoFCP())
           || (d && op->GetNotaComplementoImportacao() == 0)
           || (tp == QLatin1String("A") && op->GetNfeajuste().trimmed() == QLatin1String("3"))
           || ((c || d) && op->GetNfajusteicmsst() > 3);
}

bool TNotaEmitidaDigEmNf::PCopiaCabecalhoNotaOrigem(const IDialogosDigEmNf::TNotaEmitidaEscolhida& Escolha)
{
    IVisaoDigEmNf& v = m_.Visao();
    // The fields are filled before the transaction and are not rolled back with it; on failure
    // only the order number is put back.
    preencheCabecalho(Escolha);
    // Kept in a variable because the screen goes back to consultation further down, while the
    // billing test after it still needs to know how the document began.
    const bool inclusao = m_.Quadro().OpcaoCab() == QLatin1String("I");
    // Restored when the run fails, so the field does not show a number whose order was undone.
    const QString numeroDigitado = v.Texto(QStringLiteral("CodPedido"));
    try {
        m_.Conexao()->ExecutarEmTransacao([&] {
            // Outside inclusion the header already exists, and just the items and the link are
            // written.
            if (inclusao) {
                try {
                    m_.GravacaoCab().PGravaCamposPedidoC(QStringLiteral("I"));
                    m_.Devolucao().PCopiaProfissionalDevolucao();
                } catch (const std::exception& e) {
                    // The prefix tells a header failure from one in the items or the link, which
                    // reach the outer handler with their own text.
                    throw Exception(QStringLiteral("Ocorreu um erro durante a gravação do cabeçalho:\r")
                                    + MensagemDe(e));
                }
            }
            gravaItens(Escolha);
            // A delivery reverses nothing; its tie to the billing invoice is in the related lines.
            if (!entregaFutura())
                PGravaNotasEstorno(Escolha.NumNF, Escolha.Serie, Escolha.Justificativa, Escolha.CodPedidoOrigem,
                                   Escolha.TipoPedidoOrigem);
        });
    } catch (const notaEmitidaDetalhe::TItemRecusado&) {
        // This handler must stand before the general one, since the marker also derives from
        // std::exception. It shows no message because the clerk has already seen one.
        v.DefinirTexto(QStringLiteral("CodPedido"), numeroDigitado);
        return false;
    } catch (const std::exception& e) {
        v.DefinirTexto(QStringLiteral("CodPedido"), numeroDigitado);
        TMessageUtil::MostrarErro(MensagemDe(e));
        return false;
    }

    // Kept: a new document is shown in consultation, its items locked.
    if (inclusao) {
        m_.GravacaoCab().FMontaSqlPedidoC(sessaoAtual::codigoFilial(), QStringLiteral("51"),
                                          digEmNf::CodPedido(v.Texto(QStringLiteral("CodPedido"))));
        TDocumentosOrigemDigEmNf(m_).PAvisaClienteDevolucaoFilial();
        m_.Quadro().VoltaConsCab();
    }
    // The items are read again from the database, so the grid shows what was saved.
    m_.GravacaoCab().FMontaSqlPedidoI(sessaoAtual::codigoFilial(), QStringLiteral("51"),
                                      digEmNf::CodPedido(v.Texto(QStringLiteral("CodPedido")).trimmed()),
                                      digEmNf::CodCliente(v.Texto(QStringLiteral("CodCliente")).trimmed()), {}, {});
    m_.Quadro().DefinirOpcaoItem({});
    // A delivery keeps this button enabled; the other documents lose it.
    if (!entregaFutura())
        v.Habilitar(QStringLiteral("BtDown"), false);
    // Comes last, after the commit and the reload, so billing works on a saved and displayed
    // document.
    if (inclusao && iniciaFaturamento())
        m_.Faturamento().BtFatCabClick();
    return true;
}

void TNotaEmitidaDigEmNf::PGravaNotasEstorno(const QString& NumNf, const QString& Serie, const QString& Justificativa,
                                             const QString& CodPedidoOrigem, const QString& TipoPedidoOrigem)
{
    TSQLConnection* cn = m_.Conexao();
    const QString empresa = sessaoAtual::codigoFilial();
    try {
        cn->ExecutarEmTransacao([&] {
            TPedidoestorno linha;
            linha.SetCodempresa(empresa);
            linha.SetNumnf(NumNf);
            linha.SetSerie(Serie);
            linha.SetTipopedido(QStringLiteral("51"));
            // Taken from the screen, so the header must have been saved before this method is
            // called.
            linha.SetCodpedido(m_.Visao().Texto(QStringLiteral("CodPedido")).trimmed());
            linha.SetJustificativa(Justificativa);
            {
                // Type "56" marks a coupon, whose access key is looked up through a different
                // table class than that of an NF-e. A null key leaves the field unset and the link
                // is still inserted.
                const bool cupom = TipoPedidoOrigem == QLatin1String("56");
                const QString chave = cupom ? TComplnfceDao(cn).ChaveAcessoCupom(empresa, NumNf, Serie).toString()
                                            : TComplnfeDao(cn).RetornaChaveAcesso(empresa, NumNf, Serie);
                if (!chave.isNull())
                    linha.SetChaveacesso(chave.trimmed());
            }
            TPedidoestornoDAO(cn).Insere(linha);
            // An origin order under an operation that does not move stock
            // can be imported again.
            const TCdoperc* op = operacao();
            // Done in the same transaction as the insert, so the origin order is not released when
            // the link fails.
            if (op && op->GetAtualest().trimmed() == QLatin1String("N") && !CodPedidoOrigem.trimmed().isEmpty()) {
                TPedidocDaoImpl(cn).LimpaPedidoImportado(empresa, TipoPedidoOrigem, CodPedidoOrigem);
            }
        });
    } catch (const std::exception& e) {
        // The fixed prefix is followed by the original reason, so the message shown at the end
        // keeps both.
        throw Exception(QStringLiteral("Falha ao gravar notas fiscais de estorno. \r") + MensagemDe(e));
    }
}
