// The returned-item rows of a return order item: stored, deleted and read
// back completed from the document they give goods back to.
#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "model/fiscal/pdv/cfesat_dao.h"
#include "model/fiscal/pdv/cupom_pdv_dao.h"
#include "model/fiscal/notas/nfsaidi.h"
#include "model/fiscal/notas/nfsaidi_dao.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/pedidos/devolucoes/consultas_devolucao_venda.h"
#include "model/pedidos/devolucoes/devolucao_venda_bo.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/devolucoes/pedidoidevolucao.h"
#include "model/pedidos/devolucoes/pedidoidevolucao_dao.h"
#include "model/pedidos/itens/produto_bo.h"
#include "model/produto/cadastro/produto.h"

namespace {

// Stock kind 4 (grid kind 2) sells one grade for the product: its origin
// lines are found whatever grade the row names.
bool semGradeLinhas(const QString& Codprod)
{
    // A product that is not found counts as having a grade, so the searches then keep the grade
    // the row names.
    const auto produto = TProdutoBO::getInstancia()->BuscaProduto(Codprod, true);
    return produto && produto->GetTipoEstoque() == 4;
}

// Coupon item numbers are compared as zero-filled text, so item 7 must be searched as "007"; a
// plain "7" would not equal it.
QString itemTresLinhas(int Numero)
{
    return TFuncoes::PreencherZerosEsquerda(QString::number(Numero), 3);
}

// The value of the whole invoice line brought to the quantity returned; a
// line of no quantity has nothing to bring (the shared division gives 0).
double proporcionalLinhas(double Valor, double QuantidadeLinha, double Quantidade)
{
    // Only the final product is rounded. With a line value of 10.00 for 3 units and 2 returned, 10
    // / 3 * 2 gives 6.67; rounding the unit value first would give 3.33 * 2 = 6.66.
    return TFuncoes::Arredondar(2, TFuncoes::Dividir(Valor, QuantidadeLinha) * Quantidade);
}

// The first invoice line, of an invoice not cancelled, the condition
// selects.
std::shared_ptr<TNfsaidi> linhaNotaValidaLinhas(TCondicaoSQL Onde)
{
    // The condition is received by value, so the text added here does not reach the caller's copy.
    // The subquery refers to the outer table by its name, NFSAIDI, so the search has to run over
    // that table without an alias.
    Onde.Texto += QStringLiteral(" AND EXISTS (SELECT 1 FROM NFSAIDC C WHERE C.CODEMPRESA = NFSAIDI.CODEMPRESA "
                                 "AND C.NUMNF = NFSAIDI.NUMNF AND C.SERIE = NFSAIDI.SERIE AND C.CANCELADO <> 'S')");
    return TNfsaidiDao(TConexao::getInstancia()->GetConexao()).RetornaItem(Onde);
}

}  // namespace

// Replaces the rows stored for one return item with the given list, by deleting and then
// inserting. A failure leaves as an exception, so the result is true whenever the method returns.
bool TDevolucaoVendaBO::GravaDevolucoes(const TColPedidoidevolucao* Linhas)
{
    // A null or empty list changes nothing in the database. A caller that wants the stored rows
    // gone has to call ExcluiDevolucoes.
    if (!Linhas || Linhas->Count() == 0)
        return true;
    try {
        // The first row's key decides what is deleted for the whole list, so all the rows must
        // belong to the same return order item. Rows of another item would be inserted without
        // their earlier ones being removed.
        const TPedidoidevolucao& p = *Linhas->GetItem(0);
        TPedidoidevolucaoDao dao(conexao());
        // Every row stored for the item goes, whatever origin item it names:
        // a list that mixes origin items is stored once, never twice.
        dao.Exclui(p.GetCodempresa(), p.GetTipopedido(), p.GetCodpedido(), p.GetCodprod(), p.GetCodgrade(),
                   p.GetSequencia(), p.GetId_item(), {}, {}, {}, {}, {}, 0);
        // The insert has to follow the delete, because the delete covers the whole item and would
        // take the new rows too.
        dao.InsereLista(*Linhas);
    } catch (const std::exception& e) {
        throw Exception(QString::fromUtf8("Falha ao incluir pedido devolução. Motivo: \r") + MensagemDe(e));
    }
    return true;
}

bool TDevolucaoVendaBO::ExcluiDevolucoes(const QString& Codempresa, const QString& Tipopedido,
                                         const QString& Codpedido, const QString& Codprod, const QString& Codgrade,
                                         int Sequencia, int Id_item)
{
    try {
        // The origin arguments are left blank, as in GravaDevolucoes, so the rows go by the key of
        // the return item alone.
        TPedidoidevolucaoDao(conexao()).Exclui(Codempresa, Tipopedido, Codpedido, Codprod, Codgrade, Sequencia,
                                               Id_item, {}, {}, {}, {}, {}, 0);
    } catch (const std::exception& e) {
        throw Exception(QString::fromUtf8("Falha ao excluir pedido devolução. Motivo: \r") + MensagemDe(e));
    }
    return true;
}

std::unique_ptr<TColPedidoidevolucao> TDevolucaoVendaBO::RetornaDevolucoesItem(
    const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido, const QString& Codprod,
    const QString& Codgrade, int Sequencia, int Id_item)
{
    auto linhas = TPedidoidevolucaoDao(conexao()).RetornaDevolucoesItem(Codempresa, Tipopedido, Codpedido, Codprod,
                                                                        Codgrade, Sequencia, Id_item);
    // The DAO may give back no list, and that null is passed on, so callers must test the result.
    // Each row found costs at least one further search for its origin.
    if (linhas) {
        for (int i = 0; i < linhas->Count(); ++i)
            CarregaDadosOrigem(*linhas->GetItem(i));
    }
    return linhas;
}

// Goes from the fiscal document the row names to the order behind it, filling the origin order
// type, order code and price; CarregaDocumentoOrigem goes the other way. TipoDoctoOrigem chooses
// the table, and with it what CompDoctoOrigem and DoctoOrigem mean: PDV and coupon for "CF",
// series and number for an invoice, order type and order code in the final search. When the search
// finds nothing, the row keeps the values it came with.
void TDevolucaoVendaBO::CarregaDadosOrigem(TPedidoidevolucao& Linha)
{
    const bool semGrade = semGradeLinhas(Linha.GetCodprod());
    const QString tipo = Linha.GetTipoDoctoOrigem();
    if (tipo == QLatin1String("CF")) {
        const auto v = TVendpdvDaoImpl(conexao()).RetornaItem(
            TCondicaoSQL(QStringLiteral("VENDPDV.PDV = :PDV AND VENDPDV.CUPOM = :CUPOM AND VENDPDV.CODEMPRESA = "
                                        ":CODEMPRESA AND VENDPDV.CODPROD = :CODPROD AND VENDPDV.CODGRADE = :CODGRADE "
                                        "AND VENDPDV.ITEM = :ITEM"),
                         {{QStringLiteral("PDV"), Linha.GetCompDoctoOrigem()},
                          {QStringLiteral("CUPOM"), Linha.GetDoctoOrigem()},
                          {QStringLiteral("CODEMPRESA"), Linha.GetCodempresa()},
                          {QStringLiteral("CODPROD"), Linha.GetCodprod()},
                          {QStringLiteral("CODGRADE"), Linha.GetCodgrade()},
                          {QStringLiteral("ITEM"), itemTresLinhas(Linha.GetId_itemOrigem())}}));
        if (v) {
            Linha.SetTipopedidoOrigem(QStringLiteral("56"));
            // The order code of a coupon sale is the last two digits of a four-digit PDV followed
            // by the coupon number: PDV "0012" and coupon "004567" give "12004567".
            // CarregaDocumentoOrigem takes the code apart by the same positions, so the two must
            // change together.
            Linha.SetCodpedidoOrigem(v->GetPdv().mid(2, 2) + v->GetCupom());
            Linha.SetPreco(v->GetVlrunit());
        }
        return;
    }
    // The three invoice kinds share one search by series, number and item id. "NF" and "NC" are
    // the marks CarregaDocumentoOrigem writes for types "51" and "56".
    if (tipo == QLatin1String("NF") || tipo == QLatin1String("NC") || tipo == QLatin1String("NP")) {
        TCondicaoSQL onde(QStringLiteral("SERIE = :SERIE AND NUMNF = :NUMNF AND CODEMPRESA = :CODEMPRESA "
                                         "AND CODPROD = :CODPROD AND ID_ITEM = :ID_ITEM"),
                          {{QStringLiteral("SERIE"), TFuncoes::ConverterSerieNF(Linha.GetCompDoctoOrigem(), true)},
                           {QStringLiteral("NUMNF"), Linha.GetDoctoOrigem()},
                           {QStringLiteral("CODEMPRESA"), Linha.GetCodempresa()},
                           {QStringLiteral("CODPROD"), Linha.GetCodprod()},
                           {QStringLiteral("ID_ITEM"), Linha.GetId_itemOrigem()}});
        // For a product of stock kind 4 the grade is left out of the condition, and product and
        // item id are enough to pick the line. The text and its parameter are added together, so
        // that the condition has no parameter without a value.
        if (!semGrade) {
            onde.Texto += QStringLiteral(" AND CODGRADE = :CODGRADE");
            onde.Parametros.append({QStringLiteral("CODGRADE"), Linha.GetCodgrade()});
        }
        if (const auto n = TNfsaidiDao(conexao()).RetornaItem(onde)) {
            Linha.SetTipopedidoOrigem(n->GetTipopedido());
            Linha.SetCodpedidoOrigem(n->GetCodpedido());
            Linha.SetPreco(n->GetPrecounit());
            // Discount and surcharge are filled only on this invoice path; the other origins set
            // the price alone.
            Linha.SetDesconto(RetornaDescontoOrigem(*n));
            Linha.SetAcrescimo(RetornaAcrescimoOrigem(*n));
        }
        return;
    }
    if (tipo == QLatin1String("ST")) {
        const QString codgrade = Linha.GetCodgrade();
        QString codpedido;
        double preco = 0;
        // The order code and price come back through the last two arguments and are used only when
        // the call reports a line. A null grade stands for a product whose grade must not narrow
        // the search.
        if (TConsultasDevolucaoVenda(conexao()).RetornaItemCupomSat(
                Linha.GetCodempresa(), Linha.GetCompDoctoOrigem(), Linha.GetDoctoOrigem(), Linha.GetCodprod(),
                itemTresLinhas(Linha.GetId_itemOrigem()), semGrade ? nullptr : &codgrade, codpedido, preco)) {
            Linha.SetTipopedidoOrigem(QStringLiteral("56"));
            Linha.SetCodpedidoOrigem(codpedido);
            Linha.SetPreco(preco);
        }
        return;
    }
    // Any other kind is read as an order line, matching the "PD" rows CarregaDocumentoOrigem
    // writes with the order type in CompDoctoOrigem and the order code in DoctoOrigem. This search
    // goes by key and needs some grade, so a product of stock kind 4 is looked up under "0000"
    // instead of having the grade dropped.
    const auto p = TPedidoiDaoImpl(conexao()).RetornaItemChave(
        Linha.GetCodempresa(), Linha.GetCompDoctoOrigem(), Linha.GetDoctoOrigem(), Linha.GetCodprod(),
        semGrade ? QStringLiteral("0000") : Linha.GetCodgrade(), Linha.GetSequencia(), Linha.GetId_itemOrigem());
    if (p) {
        Linha.SetTipopedidoOrigem(p->GetTipopedido());
        Linha.SetCodpedidoOrigem(p->GetCodpedido());
        Linha.SetPreco(p->GetPrecounit());
    }
}

// Goes from the origin order to the document that will be shown and stored for it. Type "51" takes
// a valid invoice line or else the order itself; type "56" tries the coupon, then the NFC-e, then
// the SAT; other types take the order. PorNumeroItem affects only the coupon search, where it
// tells whether Id_itemOrigem is matched against ITEM or ID_ITEM.
void TDevolucaoVendaBO::CarregaDocumentoOrigem(TPedidoidevolucao& Linha, bool PorNumeroItem)
{
    const QString tipo = Linha.GetTipopedidoOrigem();
    const QString codpedido = Linha.GetCodpedidoOrigem();
    const TCondicaoSQL doPedido(
        QStringLiteral("CODPEDIDO = :CODPEDIDO AND TIPOPEDIDO = :TIPOPEDIDO AND CODEMPRESA = :CODEMPRESA "
                       "AND CODPROD = :CODPROD AND CODGRADE = :CODGRADE"),
        {{QStringLiteral("CODPEDIDO"), codpedido},
         {QStringLiteral("TIPOPEDIDO"), tipo},
         {QStringLiteral("CODEMPRESA"), Linha.GetCodempresa()},
         {QStringLiteral("CODPROD"), Linha.GetCodprod()},
         {QStringLiteral("CODGRADE"), Linha.GetCodgrade()}});
    // Works on its own copy, which lets the shared doPedido condition serve more than one search.
    // The column name is joined into the SQL text, so pass only fixed names here; the value itself
    // goes as a parameter.
    auto comItem = [&Linha](TCondicaoSQL Onde, const QString& Coluna) {
        Onde.Texto += QStringLiteral(" AND ") + Coluna + QStringLiteral(" = :ID_ITEMORIGEM");
        Onde.Parametros.append({QStringLiteral("ID_ITEMORIGEM"), Linha.GetId_itemOrigem()});
        return Onde;
    };
    auto doProprioPedido = [&] {
        // Only the parameters of this condition are used below. The text is written again with the
        // PEDIDOI prefix, so its parameter names must stay equal to those of doPedido and comItem.
        const TCondicaoSQL onde = comItem(doPedido, QStringLiteral("ID_ITEM"));
        const auto itens = TPedidoiDaoImpl(conexao()).RetornaItens(
            TCondicaoSQL(QStringLiteral("PEDIDOI.CODPEDIDO = :CODPEDIDO AND PEDIDOI.TIPOPEDIDO = :TIPOPEDIDO "
                                        "AND PEDIDOI.CODEMPRESA = :CODEMPRESA AND PEDIDOI.CODPROD = :CODPROD "
                                        "AND PEDIDOI.CODGRADE = :CODGRADE AND PEDIDOI.ID_ITEM = :ID_ITEMORIGEM"),
                         onde.Parametros));
        // With no order line found the row keeps its origin fields as they were.
        if (!itens || itens->Count() == 0)
            return;
        const TPedidoi* p = itens->GetItem(0);
        Linha.SetQuantidadeOrigem(p->GetQuantidade());
        Linha.SetCompDoctoOrigem(p->GetTipopedido());
        Linha.SetDoctoOrigem(p->GetCodpedido());
        Linha.SetTipoDoctoOrigem(QStringLiteral("PD"));
    };
    // The invoice line of a not cancelled invoice of the order.
    auto daNota = [&] { return linhaNotaValidaLinhas(comItem(doPedido, QStringLiteral("ID_ITEM"))); };

    if (tipo == QLatin1String("51")) {
        const auto n = daNota();
        if (!n) {
            // An order without a valid invoice line, for instance because its invoice was
            // cancelled, is returned against the order itself.
            doProprioPedido();
            return;
        }
        Linha.SetCompDoctoOrigem(n->GetSerie());
        Linha.SetDoctoOrigem(n->GetNumnf());
        Linha.SetQuantidadeOrigem(n->GetQuantidade());
        Linha.SetTipoDoctoOrigem(QStringLiteral("NF"));
        // This is a reference into the row's own taxes, so each setter below changes Linha
        // directly.
        TICMS& icms = *Linha.GetImpostos()->GetICMS();
        icms.SetCST(n->GetCodtribut());
        // The code is compared without its first character: "051" and "151" both give "51". For
        // other codes the deferral fields are not touched.
        if (n->GetCodtribut().mid(1, 2) == QLatin1String("51")) {
            icms.SetPercDiferimento(n->GetPercDiferim());
            icms.SetVlrICMSDiferido(n->GetValorIcmsDiferim());
        }
        // Codes and percentages are copied whole, since they do not depend on how many units come
        // back; only amounts are brought to the returned quantity below.
        icms.SetCSOSN(n->GetCodcsosn());
        icms.SetAliquota(n->GetAliqicm());
        icms.SetBasePerc(n->GetPercBaseICMS());
        icms.SetAliqFCPUFDest(n->GetAliqFCPUfDest());
        icms.SetAliqIcmsUfDest(n->GetAliqIcmsUfDest());
        icms.SetAliqIcmsInter(n->GetAliqIcmsInter());
        icms.SetAliqIcmsOpInterestadual(n->GetAliqIcmsOpInterestadual());
        const double qtdLinha = n->GetQuantidade();
        const double qtd = Linha.GetQuantidade();
        // A partial return takes its share of each amount: a base of 90.00 on a line of 3 units
        // becomes 30.00 when 1 is returned. Amounts not above 0 are skipped here and leave the
        // row's value alone.
        if (qtdLinha != qtd) {
            // Base and tax of the ICMS ST are set as a pair, only when both are above 0.
            if (n->GetVlrbaseicmsst() > 0 && n->GetVlricmsst() > 0) {
                icms.SetBaseICMSST(proporcionalLinhas(n->GetVlrbaseicmsst(), qtdLinha, qtd));
                icms.SetValorICMSST(proporcionalLinhas(n->GetVlricmsst(), qtdLinha, qtd));
            }
            if (n->GetBaseDest() > 0)
                icms.SetBaseDest(proporcionalLinhas(n->GetBaseDest(), qtdLinha, qtd));
            if (n->GetVlrFCPUfDest() > 0)
                icms.SetVlrFCPUFDest(proporcionalLinhas(n->GetVlrFCPUfDest(), qtdLinha, qtd));
            if (n->GetVlrIcmsUfDest() > 0)
                icms.SetVlrIcmsUfDest(proporcionalLinhas(n->GetVlrIcmsUfDest(), qtdLinha, qtd));
            if (n->GetVlrIcmsUfOrig() > 0)
                icms.SetVlrIcmsUfOrig(proporcionalLinhas(n->GetVlrIcmsUfOrig(), qtdLinha, qtd));
        } else {
            // When the whole line comes back the amounts are copied without division or rounding,
            // zeros included, so they equal those of the invoice.
            icms.SetBaseICMSST(n->GetVlrbaseicmsst());
            icms.SetValorICMSST(n->GetVlricmsst());
            icms.SetBaseDest(n->GetBaseDest());
            icms.SetVlrFCPUFDest(n->GetVlrFCPUfDest());
            icms.SetVlrIcmsUfDest(n->GetVlrIcmsUfDest());
            icms.SetVlrIcmsUfOrig(n->GetVlrIcmsUfOrig());
        }
        return;
    }
    if (tipo != QLatin1String("56")) {
        doProprioPedido();
        return;
    }

    // A coupon sale: its fiscal-printer coupon, its NFC-e or its SAT CF-e.
    TCondicaoSQL cupom(QStringLiteral("VENDPDV.PDV = :PDV AND VENDPDV.CUPOM = :CUPOM AND VENDPDV.CODEMPRESA = "
                                      ":CODEMPRESA AND VENDPDV.CODPROD = :CODPROD AND VENDPDV.CODGRADE = :CODGRADE"),
                       {{QStringLiteral("PDV"), TFuncoes::PreencherZerosEsquerda(codpedido.left(2), 4)},
                        {QStringLiteral("CUPOM"), codpedido.mid(2, 6)},
                        {QStringLiteral("CODEMPRESA"), Linha.GetCodempresa()},
                        {QStringLiteral("CODPROD"), Linha.GetCodprod()},
                        {QStringLiteral("CODGRADE"), Linha.GetCodgrade()}});
    // The order code was split above into PDV and coupon: "12004567" gives PDV "0012" and coupon
    // "004567". ITEM holds the three-character text and ID_ITEM the number, so the caller has to
    // say which of them Id_itemOrigem carries.
    if (PorNumeroItem) {
        cupom.Texto += QStringLiteral(" AND VENDPDV.ITEM = :ITEM");
        cupom.Parametros.append({QStringLiteral("ITEM"), itemTresLinhas(Linha.GetId_itemOrigem())});
    } else {
        // comItem changes a copy, so its result must be assigned back for the item to count.
        cupom = comItem(cupom, QStringLiteral("VENDPDV.ID_ITEM"));
    }
    if (const auto v = TVendpdvDaoImpl(conexao()).RetornaItem(cupom)) {
        Linha.SetCompDoctoOrigem(v->GetPdv());
        Linha.SetDoctoOrigem(v->GetCupom());
        Linha.SetTipoDoctoOrigem(QStringLiteral("CF"));
        return;
    }
    // Reached only when no printer coupon matched. The mark "NC" sends the row through the invoice
    // search when CarregaDadosOrigem reads it back.
    if (const auto n = daNota()) {
        Linha.SetQuantidadeOrigem(n->GetQuantidade());
        Linha.SetCompDoctoOrigem(n->GetSerie());
        Linha.SetDoctoOrigem(n->GetNumnf());
        Linha.SetTipoDoctoOrigem(QStringLiteral("NC"));
        return;
    }
    const QString item = itemTresLinhas(Linha.GetId_itemOrigem());
    QString numCupomInterno;
    double quantidade = 0;
    // An item id of 0 means that no item is known, and null is passed then instead of the text
    // "000". If this last search fails too, the row stays as it came.
    if (TCfesatiDao(conexao()).RetornaItemDoPedido(codpedido, tipo, Linha.GetCodempresa(), Linha.GetCodprod(),
                                                   Linha.GetCodgrade(), Linha.GetId_itemOrigem() != 0 ? &item : nullptr,
                                                   numCupomInterno, quantidade)) {
        Linha.SetQuantidadeOrigem(quantidade);
        Linha.SetCompDoctoOrigem(QStringLiteral("ST"));
        Linha.SetDoctoOrigem(numCupomInterno);
        Linha.SetTipoDoctoOrigem(QStringLiteral("ST"));
    }
}
