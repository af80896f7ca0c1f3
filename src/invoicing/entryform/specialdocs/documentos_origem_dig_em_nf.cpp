/*
 * Links the items of a return to the documents they came from. PSelecionaDocumentosOrigem is the
 * centre: with a product typed it fills the current item and its screen fields from the chosen
 * rows, without one it turns the chosen rows into new items and has them saved. Sales returns that
 * don't work per item skip the dialog and take their single origin from the header fields. The
 * rows hang on each item's DevolucaoItens list, which the checks compare with the typed quantity
 * and which PGravaItensDevolucao rewrites after stamping the keys. Serial and lot selections are
 * refilled from the same rows, using the engine's current item id.
 */
#include "invoicing/entryform/specialdocs/documentos_origem_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/itementry/gravacao_item_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/items/liberacao_quantidade_dig_em_nf.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/taxes/impostos_item_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/estoque/lotes/lotes_dao.h"
#include "model/estoque/lotes/mvlotes_dao.h"
#include "model/impostos/tributos/imposto.h"
#include "model/pedidos/devolucoes/devolucao_venda_bo.h"
#include "model/pedidos/devolucoes/pedidoidevolucao.h"
#include "model/pedidos/devolucoes/pedidoidevolucao_dao.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_variacao_estoque.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"

#include <QDateTime>
#include <cmath>
#include <cstring>

namespace {

const QString kS = QStringLiteral("S");

// The bits of a price: equivalent items have exactly the same price.
QString bitsDoPreco(double Preco)
{
    quint64 bits = 0;
    if (Preco == 0)
        Preco = 0;  // -0 and 0 are one price
    // Copying the bytes gives the exact bit pattern, so 0.1 + 0.2 and 0.3 get different keys. They
    // would also fail the exact comparison in Localiza.
    std::memcpy(&bits, &Preco, sizeof bits);
    return QString::number(bits, 16);
}

// A digest of the taxes that equal taxes always share: the hash finds the
// candidates and the field-by-field comparison decides.
QString resumoImpostos(const TImposto* Impostos)
{
    // No taxes gives an empty digest. That may coincide with the digest of a nearly empty tax
    // object, and impostosIguais then tells them apart.
    if (!Impostos)
        return {};
    QString r = Impostos->GetCFOP();
    // Put in the digest only fields that the full comparison also looks at. An extra one would
    // give equal taxes different keys, and their rows would no longer join into one item.
    if (const TICMS* icms = Impostos->GetICMS())
        r += u'|' + icms->GetCST() + u'|' + icms->GetCSOSN() + u'|' + bitsDoPreco(icms->GetAliquota()) + u'|'
             + bitsDoPreco(icms->GetBasePerc()) + u'|' + bitsDoPreco(icms->GetValorICMSST());
    if (const TIPI* ipi = Impostos->GetIPI())
        r += u'|' + ipi->GetCST() + u'|' + bitsDoPreco(ipi->GetAliquota());
    return r;
}

QString chaveEquivalencia(const QString& CodProd, const QString& CodGrade, double Preco, const TImposto* Impostos)
{
    // The separator keeps neighbouring parts from running together: product 12 with grade 3 and
    // product 1 with grade 23 would otherwise both read 123.
    return CodProd + u'\x1f' + CodGrade + u'\x1f' + bitsDoPreco(Preco) + u'\x1f' + resumoImpostos(Impostos);
}

bool impostosIguais(const TImposto* A, const TImposto* B)
{
    // If either side is missing, they are equal only when both are.
    if (!A || !B)
        return A == B;
    return TFuncoes::CompararObjetos(TObjetoRtti(A), TObjetoRtti(B));
}

}  // namespace

// The product of a return item, read on the form's attachment.
std::shared_ptr<TProduto> TDocumentosOrigemDigEmNf::produtoDevolvido(const QString& CodProd)
{
    TCondicaoSQL onde(QStringLiteral("PRODUTO.CODPROD = :VALOR"), {{QStringLiteral("VALOR"), CodProd}});
    std::unique_ptr<TColProduto> lista =
        TProdutoDaoImpl(m_.Conexao()).RetornaProdutos(onde, sessaoAtual::codigoFilial(), false, false);
    // An unknown product gives null, so callers have to allow for an item without a product.
    if (!lista || lista->Count() == 0)
        return nullptr;
    // Taken out of the list so that the product outlives it.
    std::shared_ptr<TProduto> produto(lista->Extrair(0));
    // Brings the stock type up to date before the product is handed out, because gradeDoItem and
    // preencheOrigemUnica choose by it.
    produto->AtualizarTipoEstoque();
    return produto;
}

// --- equivalent items -----------------------------------------------------------

std::shared_ptr<TItem> TItensEquivalentesDevolucao::Localiza(const TPedidoidevolucao& Linha) const
{
    const QString chave =
        chaveEquivalencia(Linha.GetCodprod(), Linha.GetCodgrade(), Linha.GetPreco(), Linha.GetImpostos());
    // Different items can share a key, so the loop goes through the neighbours with this key and
    // stops at the first other one. The exact price and the full tax comparison decide.
    for (auto it = porChave_.constFind(chave); it != porChave_.cend() && it.key() == chave; ++it) {
        const std::shared_ptr<TItem>& item = it.value();
        if (item->GetPrecoVenda() == Linha.GetPreco() && impostosIguais(item->GetImpostos().get(), Linha.GetImpostos()))
            return item;
    }
    return nullptr;
}

void TItensEquivalentesDevolucao::Adiciona(const std::shared_ptr<TItem>& Item)
{
    // The list keeps the order of arrival, which FBaseIdItemDevolucao relies on, and the hash
    // serves the lookup.
    itens_ << Item;
    const QString codProd = Item->GetProduto() ? Item->GetProduto()->GetCodprod() : QString();
    // The key is computed once, here. Product, grade, price and taxes must be set before the item
    // is added and left alone afterwards, or Localiza would search under another key. Changing the
    // quantity does no harm.
    porChave_.insert(chaveEquivalencia(codProd, Item->GetCodGrade(), Item->GetPrecoVenda(), Item->GetImpostos().get()),
                     Item);
}

// --- helpers ----------------------------------------------------------------------

QString TDocumentosOrigemDigEmNf::texto(const QString& Campo) const { return m_.Visao().Texto(Campo); }

double TDocumentosOrigemDigEmNf::valor(const QString& Campo) const
{
    // Empty or unreadable text counts as 0.
    return formatoBR::lerNumero(texto(Campo)).value_or(0);
}

const TCdoperc* TDocumentosOrigemDigEmNf::operacao() const
{
    // An operation set on this object takes precedence over the header's. Without either the
    // result is null, and both return tests below answer false.
    if (operacao_)
        return operacao_;
    return m_.CdOperc() ? &*m_.CdOperc() : nullptr;
}

bool TDocumentosOrigemDigEmNf::devolucaoVenda() const
{
    return operacao() && operacao()->GetDevvenda() == kS;
}

bool TDocumentosOrigemDigEmNf::devolucaoCompra() const
{
    return operacao() && operacao()->GetDevcmp() == kS;
}

bool TDocumentosOrigemDigEmNf::porItem() const
{
    // Missing parameters count as not per item, which sends sales returns to the single origin in
    // the header.
    const auto paranf = TParametrosBO::getInstancia(m_.Conexao())->RetornaParanf();
    return paranf && paranf->GetUsaDevolucaoPorItem();
}

QString TDocumentosOrigemDigEmNf::gradeDoItem(const TItem& Item)
{
    const TProduto* produto = Item.GetProduto().get();
    const auto& variacao = Item.GetEstoqueVariacao();
    // From EstoqueSimples upwards the stock variation decides the grade, and an empty one is
    // written as 0000.
    if (produto && variacao && produto->GetTipoEstoque() >= TProduto::EstoqueSimples)
        return variacao->Codgrade().isEmpty() ? QStringLiteral("0000") : variacao->Codgrade();
    // Without such a variation the item's own grade is used, unless the product is known and its
    // stock type lies below EstoqueSimples. Everything else ends as 0000.
    if (!Item.GetCodGrade().isEmpty() && !(produto && produto->GetTipoEstoque() < TProduto::EstoqueSimples))
        return Item.GetCodGrade();
    return QStringLiteral("0000");
}

// --- the origin button ------------------------------------------------------------

void TDocumentosOrigemDigEmNf::sbDocumentoOrigemClick()
{
    PSelecionaDocumentosOrigem();
}

// The header's single-origin fields and the per-item button exclude each other, so exactly one of
// the two sets is visible.
void TDocumentosOrigemDigEmNf::PExibeDocumentoOrigemPorItem(bool PorItem)
{
    IVisaoDigEmNf& v = m_.Visao();
    for (const char* c : {"LbTipoPedidoDevol", "TipoPedidoDevol", "MostraTipoPedidoDevol", "LbCodPedidoDevol",
                          "CodPedidoDevol", "SbInfPedidoDevol", "lblNFOrigCompl", "EdtNotaComplemento",
                          "lblSerieNfOrigem", "edSerieNfOrigem"})
        v.Mostrar(QLatin1String(c), !PorItem);
    v.Mostrar(QStringLiteral("sbDocumentoOrigem"), PorItem);
}

void TDocumentosOrigemDigEmNf::PHabilitaDocumentoOrigem()
{
    IVisaoDigEmNf& v = m_.Visao();
    // Disabled first and enabled again only for a return. An empty item mode also enables it,
    // because the dialog can then be opened just to look at the rows.
    v.Habilitar(QStringLiteral("sbDocumentoOrigem"), false);
    const QString modo = m_.Quadro().OpcaoItem();
    if ((devolucaoVenda() || devolucaoCompra())
        && (modo.isEmpty() || modo == QLatin1String("I") || modo == QLatin1String("A")))
        v.Habilitar(QStringLiteral("sbDocumentoOrigem"), true);
}

// --- the selection --------------------------------------------------------------------

void TDocumentosOrigemDigEmNf::PSelecionaDocumentosOrigem()
{
    IVisaoDigEmNf& v = m_.Visao();
    const QString codProd = texto(QStringLiteral("CodProd")).trimmed();
    const bool comProduto = !codProd.isEmpty();
    const bool digitando =
        m_.Quadro().OpcaoItem() == QLatin1String("I") || m_.Quadro().OpcaoItem() == QLatin1String("A");
    // Receives the dialog's rows when no product is typed. With a product they go straight into
    // the current item's list.
    auto linhasLocais = std::make_shared<TColPedidoidevolucao>();

    if (!operacao())
        return;
    if (comProduto) {
        // A replacement check, if one is installed, takes the place of the normal quantity check.
        // While typing it has to pass first, since the quantity is copied to the item right after.
        const auto& quantidadeExit2 = m_.GravacaoItem().Operacoes().QuantidadeExit2;
        if (digitando && !(quantidadeExit2 ? quantidadeExit2() : m_.Itens().QuantidadeExit2()))
            return;
        if (!m_.VendaNF().ItemAtual()) {
            m_.VendaNF().DefinirItemAtual(std::make_shared<TItem>());
            m_.VendaNF().ItemAtual()->SetProduto(produtoDevolvido(codProd));
        }
        // The item takes what is on screen now, so the dialog and the later checks work with the
        // typed quantity, price and unit.
        m_.VendaNF().ItemAtual()->SetQuantidade(valor(QStringLiteral("Quantidade")));
        m_.VendaNF().ItemAtual()->SetPrecoVenda(valor(QStringLiteral("PrecoNf")));
        m_.VendaNF().ItemAtual()->SetUnidade(texto(QStringLiteral("Unidade")));
        // The list has to exist from here on: preencheOrigemUnica and the dialog call below both
        // dereference it.
        if (!m_.VendaNF().ItemAtual()->GetDevolucaoItens())
            m_.VendaNF().ItemAtual()->SetDevolucaoItens(std::make_shared<TColPedidoidevolucao>());
    }

    const TCdoperc& op = *operacao();
    // The origin is already named in the header, so no dialog opens. Without a product there is no
    // item to attach it to.
    if (devolucaoVenda() && !porItem()) {
        if (comProduto)
            preencheOrigemUnica();
        return;
    }
    if (!devolucaoVenda() && comProduto) {
        // Grade types 1 and 3 take the first four characters of the combo, the others stay at
        // 0000. This comes before the stock test because the authorisation there is asked for the
        // current grade.
        m_.Itens().DefinirGradeAtual(QStringLiteral("0000"));
        const int grade = m_.Itens().Produto().value(QStringLiteral("GRADE")).toInt();
        if (grade == 1 || grade == 3)
            m_.Itens().DefinirGradeAtual(texto(QStringLiteral("ComboGrade")).left(4));
        if (op.GetAtualest() == kS) {
            const auto paratlm = TParametrosBO::getInstancia(m_.Conexao())->RetornaParatlm();
            const int casas = paratlm ? paratlm->GetDecimaisqtdedignf() : 0;
            // Both quantities are rounded to the same number of decimals, so a stock of 9.999999
            // doesn't count as less than 10 when two are used.
            const double quantidade = FArredondaFormato(casas, valor(QStringLiteral("Quantidade")));
            const double estoque = FArredondaFormato(casas, m_.RegrasItem().FEstoqueDisponivel(false));
            const QString acao = paratlm ? paratlm->GetAcaonfsemestoque() : QString();
            if (estoque < quantidade && acao != QLatin1String("I")) {
                TMessageUtil::MostrarAlerta(QStringLiteral("O produto \"") + codProd
                                            + QStringLiteral("\" não tem estoque."));
                if (acao == QLatin1String("B") ||
                    (acao == QLatin1String("S") &&
                     !m_.RegrasItem().Liberacao().FAutorizQteProd(codProd, m_.Itens().GradeAtual(), quantidade))) {
                    v.Focar(QStringLiteral("Quantidade"));
                    return;
                }
            }
        }
    }

    // Focus on the cancel button means the user is leaving the item, so the dialog would be in the
    // way.
    if (digitando && v.Focado() == QLatin1String("BtCancelItem"))
        return;
    IDialogosDigEmNf::TAberturaDocumentoOrigem a;
    a.CRTSimplesNacional = m_.GravacaoCab().CRTSimplesNacional();
    a.AtualizaEstoque = m_.Cabecalho().AtualEstOperacao() == kS;
    {
        const auto paratlm = TParametrosBO::getInstancia(m_.Conexao())->RetornaParatlm();
        a.ProntaEntrega = paratlm && op.GetCodoper() == paratlm->GetCodoperprontaentredev();
    }
    a.Alteracao = m_.Quadro().OpcaoItem() == QLatin1String("A");
    // Outside insert and change the dialog is opened for viewing, and its rows aren't applied
    // further down.
    a.Consulta = !digitando;
    a.DevolucaoCompra = devolucaoCompra();
    a.DevolucaoVenda = devolucaoVenda();
    // Passes on the kind of origin that the document already uses, taken from its first item.
    a.TipoDocumentoOrigem = FTipoDocumentoOrigem();
    a.CFOPCabec2 = texto(QStringLiteral("CFOPCabec2"));
    a.CFOPCabec = texto(QStringLiteral("CFOPCabec"));
    a.CodEmpresa = sessaoAtual::codigoFilial();
    TColPedidoidevolucao* destino = linhasLocais.get();
    // With a product, the dialog is given the grade and writes into the item's own list. Without
    // one, it is given the client and writes into the local list.
    if (comProduto) {
        a.CodGrade = texto(QStringLiteral("ComboGrade")).left(4);
        destino = m_.VendaNF().ItemAtual()->GetDevolucaoItens().get();
    } else {
        a.CodCliente = texto(QStringLiteral("CodCliente")).trimmed();
    }
    const bool ok = TMotorDigEmNf::Dialogos().SelecaoDocumentoOrigem(
        a, comProduto ? m_.VendaNF().ItemAtual().get() : nullptr, *destino);
    if (!ok) {
        v.Focar(comProduto ? QStringLiteral("Quantidade") : QStringLiteral("CodProd"));
        return;
    }
    // The screen fields come from the first row alone. Any further rows stay in the item's list
    // and count for the quantity check.
    if (comProduto && digitando && m_.VendaNF().ItemAtual()->GetDevolucaoItens()->Count() > 0) {
        preencheCamposDaLinha(*m_.VendaNF().ItemAtual()->GetDevolucaoItens()->GetItem(0));
        return;
    }
    // Also the way out when a product was typed but no row chosen, because the local list is empty
    // then.
    if (linhasLocais->Count() == 0 || !digitando)
        return;

    // From here on no product was typed, so every item comes from the rows. ICMS data is dropped
    // when the operation doesn't use ICMS.
    const QList<std::shared_ptr<TItem>> itens = FMontaItensDevolucao(*linhasLocais, op.GetIcms() != kS);
    for (const std::shared_ptr<TItem>& item : itens)
        PPreencheLotesSeriaisDevolucao(*item);
    // If saving fails, the screen stays as it is and the steps for browsing are skipped.
    if (!m_.GravacaoItem().PGravaItensObjeto(itens))
        return;
    // Returns to browsing first, since the button states below depend on the product data held by
    // the item controller.
    m_.Itens().VoltaConsItem();
    v.Habilitar(QStringLiteral("BtLeftItem"), true);
    v.Habilitar(QStringLiteral("BtRightItem"), true);
    // The reservation button gets the opposite state of BtSerie, so the two aren't enabled
    // together by this step.
    if (m_.Itens().Produto().value(QStringLiteral("CONTROLESERIE")).toString() == kS &&
        op.GetTpoperacao() != QLatin1String("A") && op.GetFaturamentoEntregaFutura() == 0)
        v.Habilitar(QStringLiteral("BtReservaSerie"), !v.Habilitado(QStringLiteral("BtSerie")));
    const auto parafat = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
    // Lots need three agreements: the general parameter, the product's own flag and an operation
    // that moves stock.
    if (parafat && parafat->GetControlelote() == kS &&
        m_.Itens().Produto().value(QStringLiteral("CONTROLELOTE")).toString() == kS && op.GetAtualest() == kS)
        v.Habilitar(QStringLiteral("btLote"), true);
}

void TDocumentosOrigemDigEmNf::preencheCamposDaLinha(const TPedidoidevolucao& Linha)
{
    IVisaoDigEmNf& v = m_.Visao();
    const TCdoperc& op = *operacao();
    const bool compra = devolucaoCompra();
    const auto numero = [](double Valor) { return formatoBR::numero(Valor, 2); };
    // A purchase return fixes the unit and leaves the price as it is. A sales return does the
    // reverse and locks the price to that of the origin.
    if (compra)
        v.Habilitar(QStringLiteral("Unidade"), false);
    v.DefinirTexto(QStringLiteral("PrecoNf"), numero(Linha.GetPreco()));
    if (!compra)
        v.Habilitar(QStringLiteral("PrecoNf"), false);
    v.DefinirTexto(QStringLiteral("DescVlr"), formatoBR::numero(Linha.GetDesconto(), 5));
    // Cloned, so later changes to the item's taxes don't alter those of the origin row.
    if (Linha.GetImpostos())
        m_.VendaNF().ItemAtual()->SetImpostos(std::shared_ptr<TImposto>(TFuncoes::ClonarObjeto(Linha.GetImpostos())));
    const TICMS* icms = Linha.GetImpostos() ? Linha.GetImpostos()->GetICMS() : nullptr;
    if (op.GetIcms() != kS) {
        TMessageUtil::MostrarAlerta(QStringLiteral(
            "Os documentos de origem informados para o item possui tributação de ICMS.\rPorém o tipo de operação "
            "utilizado está configurado para NÃO considerar o ICMS.\rOs dados de ICMS dos documentos de origem não "
            "serão importados."));
    } else if (icms) {
        v.DefinirTexto(QStringLiteral("CT"), icms->GetCST());
        // PRetornaCFOPCST gets the current CFOP in a variable and may change it to suit the CST.
        // The field is then set from that variable.
        QString cfop = texto(QStringLiteral("CFOPItens"));
        m_.ImpostosItem().PRetornaCFOPCST(icms->GetCST(), cfop);
        v.DefinirTexto(QStringLiteral("CFOPItens"), cfop);
        m_.ImpostosItem().DefinirPercDiferimentoItem(icms->GetPercDiferimento());
        // Characters two and three of the CST are compared, so 051 and 151 both match whatever the
        // leading digit is.
        if (icms->GetCST().mid(1, 2) == QLatin1String("51")) {
            v.Habilitar(QStringLiteral("btnICMSDiferim"), true);
            // Decides when the origin's deferral percentage is too small to count and the
            // product's is used instead. For 0.00005, a purchase return keeps it, while a sales
            // return falls back to the product.
            const double limite = compra ? 0 : 0.0001;
            if (!(icms->GetPercDiferimento() > limite))
                m_.ImpostosItem().DefinirPercDiferimentoItem(
                    m_.Itens().Produto().value(QStringLiteral("PERCDIFERIMENTO")).toDouble());
        }
        v.DefinirTexto(QStringLiteral("CodCsosn"), icms->GetCSOSN());
        v.DefinirTexto(QStringLiteral("AliqIcm"), numero(icms->GetAliquota()));
        v.DefinirTexto(QStringLiteral("BaseIcm"), numero(icms->GetBasePerc()));
        if (compra && Linha.GetImpostos()->GetIPI())
            v.DefinirTexto(QStringLiteral("AliqIpi"), numero(Linha.GetImpostos()->GetIPI()->GetAliquota()));
    }
    // Purchase returns copy the ST figures in any case, sales returns only when the operation
    // allows ST to be entered by hand. For sales the fields are then unlocked too, while the FCP
    // ST values are copied for purchases alone.
    const bool copiaSt = compra || op.GetSubstribmanual() == kS;
    if (icms && copiaSt) {
        v.DefinirTexto(QStringLiteral("BaseST"), numero(icms->GetBaseICMSST()));
        v.DefinirTexto(QStringLiteral("AliqIcmsST"), numero(icms->GetAliquotaICMSST()));
        v.DefinirTexto(QStringLiteral("VlrIcmsST"), numero(icms->GetValorICMSST()));
        v.DefinirTexto(QStringLiteral("edtPercMVA"), numero(icms->GetPercMVAICMSST()));
        if (compra && icms->GetFCPST()) {
            v.DefinirTexto(QStringLiteral("edtBaseFCPST"), numero(icms->GetFCPST()->GetBase()));
            v.DefinirTexto(QStringLiteral("edtaliqFCPST"), numero(icms->GetFCPST()->GetAliquota()));
            v.DefinirTexto(QStringLiteral("edtValorFCPST"), numero(icms->GetFCPST()->GetValor()));
        }
        if (!compra)
            for (const char* c : {"BaseST", "AliqIcmsST", "VlrIcmsST", "edtPercMVA"})
                v.Habilitar(QLatin1String(c), true);
    }
    // The grade is part of the key of the origin rows, so it can't be changed once they have been
    // chosen.
    v.Habilitar(QStringLiteral("ComboGrade"), false);
    if (m_.VendaNF().ItemAtual())
        PPreencheLotesSeriaisDevolucao(*m_.VendaNF().ItemAtual());
}

// The single origin order of the header gives the item its one row.
void TDocumentosOrigemDigEmNf::preencheOrigemUnica()
{
    // Needs a current item with a list, both prepared by PSelecionaDocumentosOrigem before the
    // call.
    TItem& item = *m_.VendaNF().ItemAtual();
    TColPedidoidevolucao& linhas = *item.GetDevolucaoItens();
    std::shared_ptr<TPedidoidevolucao> linha;
    // The existing row is reused, so confirming the item again updates it instead of adding a
    // second one.
    if (linhas.Count() > 0) {
        linha = linhas.Itens().first();
    } else {
        linha = std::make_shared<TPedidoidevolucao>();
        linhas.Adiciona(linha);
    }
    linha->SetCodempresa(sessaoAtual::codigoFilial());
    linha->SetTipopedido(QStringLiteral("51"));
    linha->SetCodpedido(texto(QStringLiteral("CodPedido")));
    linha->SetTipopedidoOrigem(texto(QStringLiteral("TipoPedidoDevol")));
    linha->SetCodpedidoOrigem(texto(QStringLiteral("CodPedidoDevol")));
    linha->SetCodprod(texto(QStringLiteral("CodProd")).trimmed());
    linha->SetCodgrade(texto(QStringLiteral("ComboGrade")).left(4));
    linha->SetSequencia(item.GetSequencial());
    // An item without an id of its own yet takes the id the controller currently holds.
    // PAtualizaChavesDevolucao uses the same rule.
    linha->SetId_item(item.GetIdItem() > 0 ? item.GetIdItem() : m_.Itens().IdItemAtual());
    linha->SetCodEstoque(QString());
    linha->SetId_itemOrigem(m_.Itens().IdItemOrigem());
    const TProduto* produto = item.GetProduto().get();
    // An item without a product is treated as plain stock.
    const uint8_t tipo = produto ? produto->GetTipoEstoque() : static_cast<uint8_t>(TProduto::EstoqueSimples);
    // The order of the tests matters: everything from EstoqueGradeComum upwards is G, and only
    // below that are serial and lot told apart.
    linha->SetTipoEstoque(tipo >= TProduto::EstoqueGradeComum  ? QStringLiteral("G")
                          : tipo == TProduto::EstoqueSerie     ? QStringLiteral("S")
                          : tipo == TProduto::EstoqueLote      ? QStringLiteral("L")
                                                               : QStringLiteral("N"));
    linha->SetQuantidade(item.GetQuantidade());
    linha->SetPreco(item.GetPrecoVenda());
    // Comes after the key and origin fields have been set, because the row itself is the request.
    // The taxes are taken from the row afterwards.
    TDevolucaoVendaBO::getInstancia()->CarregaDocumentoOrigem(*linha, true);
    if (linha->GetImpostos())
        item.SetImpostos(std::shared_ptr<TImposto>(TFuncoes::ClonarObjeto(linha->GetImpostos())));
    const TCdoperc& op = *operacao();
    const TICMS* icms = linha->GetImpostos() ? linha->GetImpostos()->GetICMS() : nullptr;
    // The screen's tax fields stay untouched when the operation doesn't use ICMS, when it is a
    // value complement, or when the origin brought no ICMS data.
    if (op.GetIcms() != kS || op.GetNotacomplementovalor() != 0 || !icms)
        return;
    IVisaoDigEmNf& v = m_.Visao();
    // Unlike preencheCamposDaLinha, empty or zero values from the origin don't overwrite the
    // screen here.
    if (!icms->GetCST().isEmpty())
        v.DefinirTexto(QStringLiteral("CT"), icms->GetCST());
    QString cfop = texto(QStringLiteral("CFOPItens"));
    // The CST is read back from the field, so the CFOP follows the origin's CST if there was one
    // and the one already on screen if not.
    m_.ImpostosItem().PRetornaCFOPCST(texto(QStringLiteral("CT")), cfop);
    v.DefinirTexto(QStringLiteral("CFOPItens"), cfop);
    if (icms->GetPercDiferimento() > 0.0001)
        m_.ImpostosItem().DefinirPercDiferimentoItem(icms->GetPercDiferimento());
    if (texto(QStringLiteral("CT")).mid(1, 2) == QLatin1String("51")) {
        v.Habilitar(QStringLiteral("btnICMSDiferim"), true);
        // Deferral without a usable percentage takes the product's: CST 051 with 0 at the origin
        // uses PERCDIFERIMENTO.
        if (!(icms->GetPercDiferimento() > 0.0001))
            m_.ImpostosItem().DefinirPercDiferimentoItem(
                m_.Itens().Produto().value(QStringLiteral("PERCDIFERIMENTO")).toDouble());
    }
    if (!icms->GetCSOSN().isEmpty())
        v.DefinirTexto(QStringLiteral("CodCsosn"), icms->GetCSOSN());
    if (icms->GetAliquota() != 0)
        v.DefinirTexto(QStringLiteral("AliqIcm"), formatoBR::numero(icms->GetAliquota(), 2));
    if (icms->GetBasePerc() != 0)
        v.DefinirTexto(QStringLiteral("BaseIcm"), formatoBR::numero(icms->GetBasePerc(), 2));
}

// --- items from the chosen rows ---------------------------------------------------------

std::shared_ptr<TItem> TDocumentosOrigemDigEmNf::FLocalizaItemEquivalente(const TItensEquivalentesDevolucao& Itens,
                                                                           const TPedidoidevolucao& Objeto)
{
    return Itens.Localiza(Objeto);
}

int TDocumentosOrigemDigEmNf::FUltimoIdItem(const QString& CodEmpresa, const QString& CodPedido,
                                           const QString& TipoPedido)
{
    return TPedidoiDaoImpl(m_.Conexao()).UltimoIdItem(CodEmpresa, CodPedido, TipoPedido);
}

int TDocumentosOrigemDigEmNf::FBaseIdItemDevolucao(const QString& CodProd, const TItensEquivalentesDevolucao& Itens,
                                                   int UltimoIdItem)
{
    // Ids run on within each product, not across the document. With 7 as the last stored id, new
    // items for products A, B and again A at another price get 8, 8 and 9. The origin rows carry
    // the product code next to the id, so the repeated 8 doesn't mix them up.
    int base = UltimoIdItem;
    for (const std::shared_ptr<TItem>& item : Itens.Itens())
        if (item->GetProduto() && item->GetProduto()->GetCodprod() == CodProd)
            base = item->GetIdItem();
    return base;
}

QList<std::shared_ptr<TItem>> TDocumentosOrigemDigEmNf::FMontaItensDevolucao(const TColPedidoidevolucao& Linhas,
                                                                             bool SemIcms)
{
    const QString empresa = sessaoAtual::codigoFilial();
    // Read once before the loop. The new items aren't stored yet, so the ids given meanwhile are
    // followed through the list in memory.
    const int ultimo = FUltimoIdItem(empresa, texto(QStringLiteral("CodPedido")), QStringLiteral("51"));
    TItensEquivalentesDevolucao itens;
    // Each product is read once.
    QHash<QString, std::shared_ptr<TProduto>> produtos;
    const QString hora = QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss"));
    const bool venda = devolucaoVenda();
    for (const std::shared_ptr<TPedidoidevolucao>& linha : Linhas.Itens()) {
        if (SemIcms) {
            // The ICMS fields are cleared on the row itself and before the search for an equal
            // item. Rows that differed only in these four, such as 12% and 18%, can therefore
            // join, and the taxes cloned below are already cleared.
            if (TICMS* icms = linha->GetImpostos() ? linha->GetImpostos()->GetICMS() : nullptr) {
                icms->SetCST(QString());
                icms->SetCSOSN(QString());
                icms->SetAliquota(0);
                icms->SetBasePerc(0);
            }
            m_.ImpostosItem().DefinirPercDiferimentoItem(0);
        }
        std::shared_ptr<TItem> item = FLocalizaItemEquivalente(itens, *linha);
        if (item) {
            // Equal rows add up, so 2 and 3 give one item of 5 that still keeps both rows in its
            // list.
            item->SetQuantidade(item->GetQuantidade() + linha->GetQuantidade());
        } else {
            const QString codProd = linha->GetCodprod();
            auto p = produtos.constFind(codProd);
            // A product that wasn't found is remembered as null too, so it isn't searched for
            // again.
            if (p == produtos.cend())
                p = produtos.insert(codProd, produtoDevolvido(codProd));
            item = std::make_shared<TItem>();
            const int id = FBaseIdItemDevolucao(codProd, itens, ultimo) + 1;
            item->SetIdItem(id);
            // The controller is moved along with every new item and ends on the id of the last
            // one.
            m_.Itens().DefinirIdItemAtual(id);
            item->SetPrecoVenda(linha->GetPreco());
            item->SetQuantidade(linha->GetQuantidade());
            item->SetUnidade(linha->GetUnidade());
            item->SetHoraInclusao(hora);
            item->SetSequencial(linha->GetSequencia());
            // The item gets a plain pointer to the sale and doesn't own it, so the sale has to
            // outlive the item.
            item->SetVenda(m_.VendaNF().VendaAtual().get());
            item->SetCodGrade(linha->GetCodgrade());
            item->SetProduto(*p);
            if (linha->GetImpostos())
                item->SetImpostos(std::shared_ptr<TImposto>(TFuncoes::ClonarObjeto(linha->GetImpostos())));
            // The fiscal price floor is carried over for sales returns only, and values up to
            // 0.001 count as none.
            if (venda && linha->GetVlrPautaFiscal() > 0.001)
                item->SetVlrPautaFiscal(linha->GetVlrPautaFiscal());
            item->SetDevolucaoItens(std::make_shared<TColPedidoidevolucao>());
            // Added after product, price, grade and taxes are set, because the lookup key is
            // computed at this moment.
            itens.Adiciona(item);
        }
        // Runs for new and for joined items, so no chosen row is lost and the rows of an item add
        // up to its quantity.
        item->GetDevolucaoItens()->Adiciona(linha);
    }
    return itens.Itens();
}

void TDocumentosOrigemDigEmNf::PPreencheLotesSeriaisDevolucao(TItem& Item)
{
    // Besides returns, this covers items taken from an origin document, unless the operation's
    // future delivery code is 2.
    const bool aplica =
        devolucaoVenda() || devolucaoCompra() ||
        (m_.GravacaoCab().ItensDaOrigem() && operacao() && operacao()->GetFaturamentoEntregaFutura() != 2);
    const auto& linhas = Item.GetDevolucaoItens();
    const TProduto* produto = Item.GetProduto().get();
    if (!aplica || !linhas || linhas->Count() == 0 || !produto)
        return;
    const bool serie = produto->GetControleserie() == kS;
    // Serial control wins when a product is marked for both.
    const bool lote = !serie && produto->GetControlelote() == kS;
    if (!serie && !lote)
        return;
    // The old selection is emptied before the stock test below, so an operation that doesn't move
    // stock can't keep the serials or lots of an earlier item. The assignment also provides the
    // list that the loop appends to.
    if (serie)
        m_.SeriaisSel() = QList<TSerialSelecionado>();
    else {
        m_.MvLotesTmp().Close();
        m_.MvLotesTmp().CreateDataSet();
    }
    if (m_.Cabecalho().AtualEstOperacao() != kS)
        return;
    const TPedidoc* cab = m_.VendaNF().VendaAtual() && m_.VendaNF().VendaAtual()->vCabecalho
                              ? m_.VendaNF().VendaAtual()->vCabecalho.get()
                              : nullptr;
    const QString empresa = cab ? cab->GetCodempresa() : sessaoAtual::codigoFilial();
    // Kind A operations record their lot movements as 06. Others use the header's order type, or
    // 51 when there is no header.
    const QString tipoMov = operacao() && operacao()->GetTpoperacao() == QLatin1String("A")
                                ? QStringLiteral("06")
                                : (cab ? cab->GetTipopedido() : QStringLiteral("51"));
    const QString documento = texto(QStringLiteral("CodPedido")).trimmed();
    // A blank supplier is written as six zeros.
    const QString fornecedor = m_.Cabecalho().CodFornecCliente().trimmed().isEmpty()
                                   ? QStringLiteral("000000")
                                   : m_.Cabecalho().CodFornecCliente();
    for (const std::shared_ptr<TPedidoidevolucao>& linha : linhas->Itens()) {
        // CodEstoque has two uses: it holds the serial number for serial-controlled products and
        // the lot code for the others. Each row gives one serial, whatever its quantity says.
        if (serie) {
            TSerialSelecionado s;
            s.serial = linha->GetCodEstoque();
            s.idItem = m_.Itens().IdItemAtual();
            m_.SeriaisSel()->append(s);
            continue;
        }
        // Both dates start out empty for every row, so a lot without dates doesn't take over those
        // of the one before.
        QVariant fabricacao, validade;
        datasDoLoteDevolvido(empresa, produto->GetCodprod(), *linha, devolucaoCompra(), fabricacao, validade);
        TClientDataSet& t = m_.MvLotesTmp();
        t.Append();
        t.FieldByName(QStringLiteral("CODEMPRESA")).SetValue(empresa);
        t.FieldByName(QStringLiteral("TIPOMOV")).SetValue(tipoMov);
        t.FieldByName(QStringLiteral("DOCUMENTO")).SetValue(documento);
        t.FieldByName(QStringLiteral("CODPROD")).SetValue(produto->GetCodprod());
        t.FieldByName(QStringLiteral("CODLOTE")).SetValue(linha->GetCodEstoque());
        t.FieldByName(QStringLiteral("QUANTIDADE")).SetValue(linha->GetQuantidade());
        t.FieldByName(QStringLiteral("DT_FABRICACAO")).SetValue(fabricacao);
        t.FieldByName(QStringLiteral("DT_VALIDADE")).SetValue(validade);
        t.FieldByName(QStringLiteral("DOCTOORIG")).SetValue(linha->GetCodpedidoOrigem());
        t.FieldByName(QStringLiteral("ID_ITEM")).SetValue(m_.Itens().IdItemAtual());
        t.FieldByName(QStringLiteral("CODFORNEC")).SetValue(fornecedor);
        t.Post();
    }
}

// The dates of a returned lot: from the origin's lot movement, else from the
// lot's stock row (a purchase return takes any, a sales return one holding
// at least the row's quantity); empty when neither exists.
void TDocumentosOrigemDigEmNf::datasDoLoteDevolvido(const QString& CodEmpresa, const QString& CodProd,
                                                    const TPedidoidevolucao& Linha, bool Compra, QVariant& Fabricacao,
                                                    QVariant& Validade)
{
    if (TMvlotesDao(m_.Conexao())
            .DatasDoLoteMovimentado(CodEmpresa, CodProd, Linha.GetCodpedidoOrigem(), Linha.GetTipopedidoOrigem(),
                                    Linha.GetCodEstoque(), Fabricacao, Validade))
        return;
    TLotesDaoImpl(m_.Conexao())
        .DatasDoLoteEmEstoque(CodEmpresa, CodProd, Linha.GetCodEstoque(),
                              Compra ? std::nullopt : std::optional<double>(Linha.GetQuantidade()), Fabricacao,
                              Validade);
}

// --- quantity and item checks ------------------------------------------------------------

bool TDocumentosOrigemDigEmNf::FConfirmaQuantidadeDevolucao()
{
    if (!m_.VendaNF().ItemAtual())
        return false;
    TItem& item = *m_.VendaNF().ItemAtual();
    const auto& linhas = item.GetDevolucaoItens();
    // The item still has the quantity its rows were chosen for, and the field has the new one.
    // Going from 10 to 12 asks the user, 10.0005 is within the tolerance, and an item that still
    // has quantity 0 skips the question.
    if (item.GetQuantidade() > 0 && std::abs(item.GetQuantidade() - valor(QStringLiteral("Quantidade"))) > 0.001
        && linhas) {
        if (TMessageUtil::Perguntar(QStringLiteral(
                "Existem documentos de origem já informados, se alterar a quantidade, os documentos serão \rexcluídos "
                "para que seja realizado um novo lançamento de documentos de origem. \rDeseja prosseguir?"))) {
            // Only an item being changed can have stored rows to delete. For a new one, emptying
            // the list is enough.
            if (m_.Quadro().OpcaoItem() == QLatin1String("A"))
                PExcluiItensDevolucao();
            // The emptied list makes this method answer false, which leads validaItem to open the
            // selection again.
            linhas->Limpa();
        } else {
            // If the user refuses, the field goes back to the old quantity and the rows stay
            // valid.
            m_.Visao().DefinirTexto(QStringLiteral("Quantidade"),
                                    formatoBR::numero(item.GetQuantidade(), 3, false));
        }
    }
    return item.GetDevolucaoItens() && item.GetDevolucaoItens()->Count() > 0;
}

bool TDocumentosOrigemDigEmNf::validaItem(bool Aplica, const QString& AvisoSemOrigem)
{
    if (!Aplica)
        return true;
    // A true answer also guarantees that the current item and its list exist, which the comparison
    // below depends on.
    if (!FConfirmaQuantidadeDevolucao()) {
        TMessageUtil::MostrarAlerta(AvisoSemOrigem);
        // Still false after the selection has been opened, so the item has to be confirmed once
        // more with its new rows.
        PSelecionaDocumentosOrigem();
        return false;
    }
    // The rows must add up to the typed quantity: for 10, rows of 4 and 6 pass, while 4 and 5 are
    // refused.
    if (std::abs(valor(QStringLiteral("Quantidade")) -
                 m_.VendaNF().ItemAtual()->GetDevolucaoItens()->RetornaTotalQuantidade()) > 0.001) {
        TMessageUtil::MostrarAlerta(QStringLiteral("A quantidade informada para o item difere da quantidade informada "
                                                   "nos documentos de origem referenciados."));
        return false;
    }
    return true;
}

bool TDocumentosOrigemDigEmNf::FValidaDevolucaoVendaItem()
{
    // A sales return with the single origin in the header isn't checked here, since it gets its
    // row without any selection.
    return validaItem(porItem() && devolucaoVenda(),
                      QStringLiteral("O tipo de operação selecionado é uma devolução de venda, porém não foi informado "
                                     "o documento de origem a ser vinculado ao item. \rInforme o documento de origem "
                                     "para prosseguir."));
}

bool TDocumentosOrigemDigEmNf::FValidaDevolucaoCompraItem()
{
    // Purchase returns need origin rows on every item, whatever the per-item parameter says.
    return validaItem(devolucaoCompra(),
                      QStringLiteral("O tipo de operação selecionado é uma devolução de compra, porém não foi informado "
                                     "o documento de origem a ser vinculado ao item.         \rInforme o documento de "
                                     "origem para prosseguir. "));
}

// --- storing and loading --------------------------------------------------------------------

void TDocumentosOrigemDigEmNf::PGravaItensDevolucao()
{
    if (m_.VendaNF().ItemAtual())
        PGravaItensDevolucao(*m_.VendaNF().ItemAtual());
}

// The rows go through the form's attachment, inside the item's save, so a
// failure leaves neither the item nor its rows.
void TDocumentosOrigemDigEmNf::PGravaItensDevolucao(TItem& Item)
{
    if ((!devolucaoVenda() && !devolucaoCompra()) || !Item.GetDevolucaoItens())
        return;
    // Stamps the keys before anything is written. The delete takes its key from the first row,
    // which works because this call gives all rows of the item the same one.
    PAtualizaChavesDevolucao(Item);
    const TColPedidoidevolucao& linhas = *Item.GetDevolucaoItens();
    // An empty list ends here without a delete. Stored rows of a changed item are removed by
    // PExcluiItensDevolucao when the user agrees to discard them.
    if (linhas.Count() == 0)
        return;
    try {
        const TPedidoidevolucao& p = *linhas.GetItem(0);
        TPedidoidevolucaoDao dao(m_.Conexao());
        // Deletes by the item's own key and leaves the remaining arguments empty, so rows stored
        // earlier make way for the complete list inserted next.
        dao.Exclui(p.GetCodempresa(), p.GetTipopedido(), p.GetCodpedido(), p.GetCodprod(), p.GetCodgrade(),
                   p.GetSequencia(), p.GetId_item(), {}, {}, {}, {}, {}, 0);
        dao.InsereLista(linhas);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao incluir pedido devolução. Motivo: \r") + MensagemDe(e));
    }
}

void TDocumentosOrigemDigEmNf::PAtualizaChavesDevolucao(TItem& Item)
{
    if (!Item.GetDevolucaoItens())
        return;
    const TPedidoc* cab = m_.VendaNF().VendaAtual() && m_.VendaNF().VendaAtual()->vCabecalho
                              ? m_.VendaNF().VendaAtual()->vCabecalho.get()
                              : nullptr;
    // The sale's header provides the key where there is one. Otherwise the session's branch, type
    // 51 and the code on screen are used.
    const QString empresa = cab ? cab->GetCodempresa() : sessaoAtual::codigoFilial();
    const QString tipo = cab ? cab->GetTipopedido() : QStringLiteral("51");
    const QString pedido = cab ? cab->GetCodpedido() : texto(QStringLiteral("CodPedido"));
    // With a single origin, the one row has to follow the item's quantity. Rows chosen per item
    // keep their own, because together they make up the total.
    const bool unica = devolucaoVenda() && !porItem();
    // The same rule serves for writing here and for searching in PCarregaItensDevolucao. A change
    // to one side alone would leave stored rows unfound.
    const QString grade = gradeDoItem(Item);
    QString codProd = Item.GetProduto() ? Item.GetProduto()->GetCodprod().trimmed() : QString();
    if (codProd.isEmpty())
        codProd = texto(QStringLiteral("CodProd")).trimmed();
    for (const std::shared_ptr<TPedidoidevolucao>& l : Item.GetDevolucaoItens()->Itens()) {
        l->SetCodempresa(empresa);
        l->SetTipopedido(tipo);
        l->SetCodpedido(pedido);
        l->SetSequencia(Item.GetSequencial());
        l->SetId_item(Item.GetIdItem() > 0 ? Item.GetIdItem() : m_.Itens().IdItemAtual());
        l->SetCodprod(codProd);
        l->SetCodgrade(grade);
        if (unica)
            l->SetQuantidade(Item.GetQuantidade());
    }
}

void TDocumentosOrigemDigEmNf::PExcluiItensDevolucao()
{
    // Without a valid position in the item list there is no stored item whose rows could be
    // deleted.
    if (m_.Itens().PosicaoItem() < 0 || m_.Itens().PosicaoItem() >= m_.PedidoI().size() ||
        (!devolucaoVenda() && !devolucaoCompra()))
        return;
    // The key comes from the item row as loaded and not from the screen, so fields being edited
    // can't lead the delete to other rows.
    const TPedidoi& r = m_.PedidoI().at(m_.Itens().PosicaoItem());
    try {
        TPedidoidevolucaoDao(m_.Conexao())
            .Exclui(r.GetCodempresa(), r.GetTipopedido(), r.GetCodpedido(), r.GetCodprod(), r.GetCodgrade(),
                    r.GetSequencia(), r.GetId_Item(), {}, {}, {}, {}, {}, 0);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao excluir pedido devolução. Motivo: \r") + MensagemDe(e));
    }
}

void TDocumentosOrigemDigEmNf::PCarregaItensDevolucao(TVenda& Venda)
{
    if ((!devolucaoVenda() && !devolucaoCompra()) || !Venda.vItens || Venda.vItens->Count() == 0 || !Venda.vCabecalho)
        return;
    const TPedidoc& cab = *Venda.vCabecalho;
    TPedidoidevolucaoDao dao(m_.Conexao());
    for (const std::shared_ptr<TItem>& item : Venda.vItens->Itens()) {
        if (!item)
            break;
        // Items are matched by their id along with product and grade, using the grade rule under
        // which the rows were written.
        auto linhas = dao.RetornaDevolucoesItem(cab.GetCodempresa(), cab.GetTipopedido(), cab.GetCodpedido(),
                                                item->GetProduto() ? item->GetProduto()->GetCodprod() : QString(),
                                                gradeDoItem(*item), 0, item->GetIdItem());
        // An item without stored rows gets an empty list instead of null, so later code can add to
        // it or count it.
        item->SetDevolucaoItens(linhas ? std::shared_ptr<TColPedidoidevolucao>(std::move(linhas))
                                       : std::make_shared<TColPedidoidevolucao>());
    }
}

QString TDocumentosOrigemDigEmNf::FTipoDocumentoOrigem()
{
    // The first row of the first item speaks for the whole document. An empty answer means that no
    // kind has been settled yet.
    if (!m_.VendaNF().VendaAtual() || !m_.VendaNF().VendaAtual()->vItens ||
        m_.VendaNF().VendaAtual()->vItens->Count() == 0)
        return {};
    const auto& linhas = m_.VendaNF().VendaAtual()->vItens->GetItem(0)->GetDevolucaoItens();
    if (!linhas || linhas->Count() == 0)
        return {};
    // Any kind other than PD is reported as NF.
    return linhas->GetItem(0)->GetTipoDoctoOrigem() == QLatin1String("PD") ? QStringLiteral("PD")
                                                                           : QStringLiteral("NF");
}

void TDocumentosOrigemDigEmNf::PAvisaClienteDevolucaoFilial()
{
    // The notice belongs to typing the header, so it is left out in other modes and for operations
    // that aren't sales returns.
    if ((m_.Quadro().OpcaoCab() != QLatin1String("I") && m_.Quadro().OpcaoCab() != QLatin1String("A")) ||
        !devolucaoVenda())
        return;
    // The per-item parameter is tested first, so the comparison of client and branch doesn't run
    // for single-origin returns. The method informs and doesn't stop anything.
    if (porItem() && TDevolucaoVendaBO::getInstancia()->ClienteDevolucaoEhFilial(m_.VendaNF().VendaAtual().get()))
        TMessageUtil::MostrarInformacao(QStringLiteral(
            "O cliente da devolução está configurado com o CNPJ/CPF da filial!  \rNesta condição, serão apresentados "
            "pedidos de ECF, NFC-e e CF-e/SAT\rde todos os cliente e não gerará crédito."));
}
