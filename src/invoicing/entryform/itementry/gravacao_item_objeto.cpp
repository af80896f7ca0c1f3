// Items the form builds itself as sale item objects (from the origin rows
// of a return): their PEDIDOI rows come from the object, not the panel.

#include "invoicing/entryform/itementry/gravacao_item_dig_em_nf.h"

#include "core/conexao/transacao_cadastro.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/db/stored_proc.h"
#include "core/funcoes/message_util.h"
#include "core/negocio/rotinas_estoque.h"
#include "core/sessao/valores_login.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "invoicing/entryform/itementry/gravacao_item_contexto.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/documentos_origem_dig_em_nf.h"
#include "invoicing/entryform/engine/valor_documento_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/impostos/tributos/imposto.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "rotinas/diarios/rotinas_diarios.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/taxes/impostos_item_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/imports/importacao_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"

namespace {

// One document type serves the row key, the lookup in mode "A", the quantity conversion, the log
// key, the serials and the total. They must agree, or the total would be computed for a type other
// than the one the rows were written under. The "51" compared with the CST further down is
// unrelated to it.
const QString kTipoPedidoObjeto = QStringLiteral("51");

}  // namespace

// Finds or creates the row, overwrites its columns from the object and hands it to
// gravaLinhaPedidoI. It opens no transaction of its own, so a caller that needs the row undone
// together with other writes must already have one open.
void TGravacaoItemDigEmNf::PGravaPedidoIDoItem(const TItem& Item, const QString& CodEmpresa, double QtdeUnidPadrao,
                                               const QString& CodProdAgrupado, double LinhaPedidoCompra,
                                               const QString& Modo, const QString& CodCFPS,
                                               const QString& CodCliente, const QString& CodPedido)
{
    Contexto c(*this);
    const TProduto* produto = Item.GetProduto().get();
    const QString codProd = produto ? produto->GetCodprod() : QString();
    // The grade is part of the row key, so it is brought to four digits before both the lookup and
    // the write: an empty grade becomes "0000" and "12" becomes "0012". PGravaItensObjeto pads it
    // the same way for the log key.
    const QString codGrade = FStrZero(Item.GetCodGrade().isEmpty() ? QStringLiteral("0") : Item.GetCodGrade(), 4);
    // An object without an id of its own (below 1) takes the form's current item id, which
    // PGravaItensObjeto sets just before calling here.
    const int idItem = Item.GetIdItem() < 1 ? m_.Itens().IdItemAtual() : Item.GetIdItem();
    TPedidoiDaoImpl dao(m_.Conexao());
    std::unique_ptr<TPedidoi> linha;
    // Only mode "A" looks for an existing row, and by the full key. In any other mode linha stays
    // null and a row is appended.
    if (Modo == QLatin1String("A"))
        linha = dao.RetornaItem(TCondicaoSQL(
            QStringLiteral("CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO "
                           "AND CODCLIENTE = :CODCLIENTE AND CODPROD = :CODPROD AND CODGRADE = :CODGRADE "
                           "AND ID_ITEM = :ID_ITEM"),
            {{QStringLiteral("CODEMPRESA"), CodEmpresa},
             {QStringLiteral("TIPOPEDIDO"), kTipoPedidoObjeto},
             {QStringLiteral("CODPEDIDO"), CodPedido},
             {QStringLiteral("CODCLIENTE"), CodCliente},
             {QStringLiteral("CODPROD"), codProd},
             {QStringLiteral("CODGRADE"), codGrade},
             {QStringLiteral("ID_ITEM"), idItem}}));
    // Decided by whether a row was found, not by Modo: an "A" whose row no longer exists is
    // appended instead of being lost.
    const bool inserir = !linha;
    if (inserir)
        linha = std::make_unique<TPedidoi>();
    TPedidoi& r = *linha;
    // The cast is there only to reach GetImpostos; nothing below changes the item.
    TItem& item = const_cast<TItem&>(Item);
    // Any of these three may be null, and so may the product. The columns read from them then get
    // blank or zero, which also clears what an edited row held.
    const TImposto* impostos = item.GetImpostos().get();
    const TICMS* icms = impostos ? impostos->GetICMS() : nullptr;
    const TIPI* ipi = impostos ? impostos->GetIPI() : nullptr;

    r.SetCodempresa(CodEmpresa);
    r.SetCodpedido(CodPedido);
    r.SetTipopedido(kTipoPedidoObjeto);
    r.SetCodcliente(CodCliente);
    r.SetCodprod(codProd);
    r.SetCodgrade(codGrade);
    r.SetId_Item(idItem);
    r.SetSequencia(Item.GetSequencial());
    r.SetCodtribut(icms ? icms->GetCST() : QString());
    r.SetCodcsosn(icms ? icms->GetCSOSN() : QString());
    // The deferral percentage is kept only when the second and third characters of the CST are
    // "51": "051" keeps it, "000" stores 0. The first character is skipped, so a CST of just two
    // characters would not match.
    r.SetPercDiferim(icms && icms->GetCST().mid(1, 2) == QLatin1String("51") ? icms->GetPercDiferimento() : 0);
    r.SetCfop(impostos ? impostos->GetCFOP() : QString());
    r.SetCodcfps(CodCFPS);
    r.SetUnidadesaida(Item.GetUnidade());
    r.SetAliqipi(ipi ? ipi->GetAliquota() : 0);
    r.SetCodEnqIPI(ipi ? ipi->GetCodEnq() : QString());
    r.SetCSTIPI(ipi ? ipi->GetCST() : QString());
    r.SetAliqicm(icms ? icms->GetAliquota() : 0);
    r.SetBaseicm(icms ? icms->GetBasePerc() : 0);
    r.SetAliqiss(impostos && impostos->GetISS() ? impostos->GetISS()->GetAliquota() : 0);
    r.SetLinhapedidocompra(LinhaPedidoCompra);
    r.SetQuantidade(Item.GetQuantidade());
    r.SetPrecounit(Item.GetPrecoVenda());
    r.SetDescontovlr(Item.GetDesconto());
    r.SetQtdeunidpadrao(QtdeUnidPadrao);
    r.SetPrecotabela(produto ? produto->GetPreco() : 0);
    r.SetCodprodagrupado(CodProdAgrupado);
    // Unlike the ICMS and IPI columns, the PIS and COFINS ones are set only when the object has
    // that tax. An edited row otherwise keeps the CST and rate it had.
    if (const TPIS* pis = impostos ? impostos->GetPIS() : nullptr) {
        r.SetCstpis(pis->GetCST());
        r.SetAliqpis(pis->GetAliquota());
    }
    if (const TCOFINS* cofins = impostos ? impostos->GetCOFINS() : nullptr) {
        r.SetCstcofins(cofins->GetCST());
        r.SetAliqcofins(cofins->GetAliquota());
    }
    r.SetIdSeqKit(0);
    // An edited row keeps its own tax message and commission; only a new one takes the form's
    // current message and starts with no commission.
    if (inserir || Modo == QLatin1String("I")) {
        r.SetMensagemtrib(m_.ImpostosItem().CodMensagemTrib());
        r.SetComissaoperc(0);
    }
    // The ST columns carry the object's values only where the panel's would.
    const TCdoperc* op = c.Operacao();
    const TCliente* cliente = c.Cliente();
    // True when the operation has Devcmp "S", whoever the customer is, or Substribmanual "S" with
    // a customer whose type is not "0". For example, Devcmp "N", Substribmanual "S" and type "0"
    // give false, while the same operation with no customer loaded gives true. Without an
    // operation it is false.
    const bool comSt = (op && op->GetDevcmp() == QLatin1String("S"))
                       || (op && op->GetSubstribmanual() == QLatin1String("S")
                           && !(cliente && cliente->GetTipocliente() == QLatin1String("0")));
    // Both pointers are null when comSt is false, so plain FCP follows the same condition as FCP
    // ST and all its columns are written as zero.
    const TFCP* fcpSt = icms && comSt ? icms->GetFCPST() : nullptr;
    const TFCP* fcp = icms && comSt ? icms->GetFCP() : nullptr;
    r.SetVlrbaseicmsst(icms && comSt ? icms->GetBaseICMSST() : 0);
    r.SetVlricmsst(icms && comSt ? icms->GetValorICMSST() : 0);
    r.SetAliqicmsst(icms && comSt ? icms->GetAliquotaICMSST() : 0);
    r.SetPERCIVASUBSTRIBSAIDA(icms && comSt ? icms->GetPercMVAICMSST() : 0);
    r.SetBaseFCPST(fcpSt ? fcpSt->GetBase() : 0);
    r.SetAliqFCPST(fcpSt ? fcpSt->GetAliquota() : 0);
    r.SetValorFCPST(fcpSt ? fcpSt->GetValor() : 0);
    r.SetBaseFCP(fcp ? fcp->GetBase() : 0);
    r.SetAliqFCP(fcp ? fcp->GetAliquota() : 0);
    r.SetValorFCP(fcp ? fcp->GetValor() : 0);

    gravaLinhaPedidoI(dao, r, inserir, Modo);
}

bool TGravacaoItemDigEmNf::PGravaItemObjeto(const std::shared_ptr<TItem>& Item)
{
    return PGravaItensObjeto({Item});
}

// Every item is written before any joins the document: a failure on any of
// them leaves none of them, nor their rows, serials and lots, and is told.
bool TGravacaoItemDigEmNf::PGravaItensObjeto(const QList<std::shared_ptr<TItem>>& Itens)
{
    // Nothing to write counts as success, and no transaction is opened.
    if (Itens.isEmpty())
        return true;
    const QString filial = ValoresLogin().FilialLogada;
    const QString codPedido = texto(QStringLiteral("CodPedido"));
    const QString codCliente = texto(QStringLiteral("CodCliente"));
    Contexto c(*this);
    TDocumentosOrigemDigEmNf origens(m_, c.Operacao());
    const auto parafat = c.Parafat();
    // The transaction is on the form's connection because the row, the conversion procedure and
    // the log below all use that one; a write through another connection would not be undone with
    // them.
    TTransacaoCadastro transacao(false, m_.Conexao());
    const bool gravou = transacao.Tentar([&] {
        for (const std::shared_ptr<TItem>& item : Itens) {
            const TProduto* produto = item->GetProduto().get();
            QString codProd = produto ? produto->GetCodprod() : QString();
            double qtdePadrao = item->GetQuantidade();
            {
                // The inner block destroys the procedure object before the item's own writes start
                // on the same connection.
                TStoredProc proc(m_.Conexao());
                proc.StoredProcName = QStringLiteral("PCONV_BAIXA_QUANT_PRECO_DESC");
                double preco = 0;
                double desconto = 0;
                QString unidade = item->GetUnidade();
                // The conversion works on a copy because it may switch to another product, while
                // the row, log, serials and lots must keep the item's own code. Price and discount
                // are passed as zero and their results ignored; only the quantity is used.
                QString produtoBaixa = codProd;
                // When the conversion answers false, the quantity goes back to the item's own,
                // since qtdePadrao may have been changed meanwhile.
                if (!FConverteQuantidadePreco(proc, produtoBaixa, qtdePadrao, preco, desconto, unidade,
                                              kTipoPedidoObjeto, QStringLiteral("S"), QStringLiteral("N")))
                    qtdePadrao = item->GetQuantidade();
            }
            // Must come before the row is written: the row's fallback id, the log key, the serials
            // and the lots all read this current id. An object with id 7 makes it 7; one with id 0
            // leaves the current id as it is.
            m_.Itens().DefinirIdItemAtual(item->GetIdItem() > 0 ? item->GetIdItem() : m_.Itens().IdItemAtual());
            PGravaPedidoIDoItem(*item, filial, qtdePadrao, QString(), 0, QStringLiteral("I"), QString(), codCliente,
                                codPedido);
            TSQLQuery log(m_.Conexao());
            PGravaMovLogDbx(QStringLiteral("PEDIDOI"),
                            filial + kTipoPedidoObjeto + codPedido + codCliente + codProd +
                                FStrZero(item->GetCodGrade().isEmpty() ? QStringLiteral("0") : item->GetCodGrade(), 4) +
                                QString::number(m_.Itens().IdItemAtual()),
                            m_.Quadro().OpcaoItem(), log, QString());
            origens.PGravaItensDevolucao(*item);
            // Serials are written only when both the parameters and the product control them and a
            // selection exists. The 0 stands in the place of the imported item's id, as these
            // items have none.
            if (parafat && produto && parafat->GetControleserie() == QLatin1String("S")
                && produto->GetControleserie() == QLatin1String("S") && m_.SeriaisSel())
                PGravaSeriaisItem(filial, kTipoPedidoObjeto, digEmNf::IdItem(0),
                                  digEmNf::IdItem(m_.Itens().IdItemAtual()), digEmNf::CodProd(codProd),
                                  digEmNf::CodPedido(codPedido));
            // Lots need three flags at "S", two in the parameters and one in the product, besides
            // rows in the temporary lot table. Control without Baixarlotenavenda writes none.
            if (parafat && produto && parafat->GetControlelote() == QLatin1String("S")
                && parafat->GetBaixarlotenavenda() == QLatin1String("S")
                && produto->GetControlelote() == QLatin1String("S") && m_.MvLotesTmp().RecordCount() > 0)
                m_.RegrasItem().Lotes().PGravaLotes(codProd, m_.Itens().IdItemAtual(), 0);
        }
        // Computed once, after all the rows exist, and still inside the transaction, so that a
        // failure here undoes the items too. With an imported quotation the discount value is
        // passed as 0 instead of the panel's.
        const double total = m_.ValorDocumento().PII_CalculaValorPedidoQ(
            filial, kTipoPedidoObjeto, codPedido, true, valor(QStringLiteral("DescontoPerc")),
            m_.Importacao().OrcamentoImportado() ? 0 : valor(QStringLiteral("DescontoVlr")), 0, 0, 0, 0, QString(), 0,
            false);
        m_.Visao().DefinirTexto(QStringLiteral("ValorTotal"), formatoBR::numero(FArredondaFormato(2, total), 2));
    }, [](const QString& Texto) { TMessageUtil::MostrarErro(Texto); });
    if (!gravou)
        return false;
    // The sale in memory is touched only after the save succeeded, so a failed one leaves its item
    // list as it was. Without a current sale or list the items stay saved and the answer is still
    // true. SetVenda receives a bare pointer, which does not keep the sale alive.
    if (m_.VendaNF().VendaAtual() && m_.VendaNF().VendaAtual()->vItens)
        for (const std::shared_ptr<TItem>& item : Itens) {
            item->SetVenda(m_.VendaNF().VendaAtual().get());
            m_.VendaNF().VendaAtual()->vItens->Adiciona(item);
        }
    return true;
}
