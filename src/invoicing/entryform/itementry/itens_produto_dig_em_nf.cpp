// The item section's product entry and the display of a saved item.
#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/itementry/consultas_item_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/engine/itens_dig_em_nf_dados.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/tributos_item_dig_em_nf.h"
#include "invoicing/entryform/items/utilitarios_item_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/impostos/codigos/classificacao/clasfisc_dao.h"
#include "model/impostos/codigos/classificacao/ncm_controller.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/itens/descricoes/prdncad_dao.h"
#include "model/pedidos/itens/servicos/servico_codatividade.h"
#include "model/pedidos/kits/kitcab_dao.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/itens/produto_bo.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda_bo.h"
#include "invoicing/entryform/imports/importacao_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/nota_origem_dig_em_nf.h"
#include "params/gerais/parapesq.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/class_produto_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/produto/unidades/produnid.h"
#include "model/produto/unidades/produnid_dao.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfe.h"
#include "core/funcoes/excecao.h"
#include "invoicing/entryform/taxes/impostos_item_dig_em_nf.h"
#include "params/parametros_bo.h"
#include "rotinas/diarios/rotinas_diarios.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/items/descontos_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"

#include <QRegularExpression>

using namespace itensDigEmNf;

namespace {

// Matches a capital P or S followed by one or more digits and nothing else, so "P12" and "S00045"
// match while "P" and "p12" do not. Callers pass text already put in upper case.
bool ehCodigoAvulso(const QString& Codigo)
{
    static const QRegularExpression avulso(QStringLiteral("^[PS][0-9]+$"));
    return avulso.match(Codigo).hasMatch();
}

}  // namespace

// --- display of a saved item ---------------------------------------------------

void TItensDigEmNf::PMostraDadosItem()
{
    // A cursor outside the list leaves the form exactly as it was, with no field cleared.
    if (posicaoItem_ < 0 || posicaoItem_ >= m_.PedidoI().size())
        return;
    IVisaoDigEmNf& v = m_.Visao();
    const TPedidoi& item = m_.PedidoI().at(posicaoItem_);

    v.Mostrar(QStringLiteral("GridPedidoI"), false);
    v.DefinirTexto(QStringLiteral("CodProd"), item.GetCodprod());
    v.DefinirTexto(QStringLiteral("CodProdAgrup"), item.GetCodprodagrupado());
    // The quantity shown is the sum of two stored values: an item with 8 in one and 2 in the other
    // appears as 10.
    defineNumero(QStringLiteral("Quantidade"), item.GetQuantidade() + item.GetQtauxrecporcfop(), kCasasQuantidade);
    defineNumero(QStringLiteral("PrecoNf"), item.GetPrecounit(), kCasasPreco);
    defineNumero(QStringLiteral("DescVlr"), item.GetDescontovlr(), kCasasPreco);
    // The form now works on this saved item's own id. A new item gets its id from proximoIdItem
    // instead.
    idItemAtual_ = item.GetId_Item();
    v.DefinirTexto(QStringLiteral("CSTPis"), item.GetCstpis());
    defineNumero(QStringLiteral("AliqPis"), item.GetAliqpis(), 2);
    v.DefinirTexto(QStringLiteral("CSTCofins"), item.GetCstcofins());
    defineNumero(QStringLiteral("AliqCofins"), item.GetAliqcofins(), 2);
    v.DefinirTexto(QStringLiteral("edtCstIpi"), item.GetCSTIPI());
    defineNumero(QStringLiteral("edtPesoUnit"), item.GetPeso(), kCasasQuantidade);
    defineNumero(QStringLiteral("edtPesoTotal"), item.GetPesoTotal(), kCasasQuantidade);
    defineNumero(QStringLiteral("edtTotalItem"), item.GetTotalitem(), kCasasPreco);
    // Emptied first because the text is filled further down when the item has a description row of
    // its own; without this, the previous item's text would stay on the form.
    v.DefinirTexto(QStringLiteral("DescLivre"), {});

    // CampoProduto and NumeroProduto below read the product row opened here, so this has to come
    // before the deferral, the descriptions and the grade.
    abreProduto(item.GetCodprod());
    m_.RegrasItem().Lotes().PMostraLotes();

    // The percentage follows the value only while the value drives it; a
    // price that rounds to nothing gives no percentage at all.
    double percentual = 0;
    // A price of 50.00 with a discount of 5.00 gives 10%. A price of 0.004 rounds to zero at two
    // places and leaves the percentage at 0, which also keeps the division away from a zero price.
    if (!m_.RegrasItem().Descontos().DescPercDigitadoPorUltimo() &&
        formatoBR::numero(item.GetPrecounit(), 2) != formatoBR::numero(0, 2) && item.GetPrecounit() > 0)
        percentual = item.GetDescontovlr() / item.GetPrecounit() * 100;
    defineNumero(QStringLiteral("DescPerc"), percentual, 2);

    defineNumero(QStringLiteral("EdLinhaPedidoCompra"), item.GetLinhapedidocompra(), 0);
    v.DefinirTexto(QStringLiteral("chkIcmsDesonerado"), item.GetIcmsdesonerado() == 1 ? QStringLiteral("S") : QStringLiteral("N"));
    v.DefinirTexto(QStringLiteral("chkIcmsStDifal"), item.GetUsaICMSSTDifal() == 1 ? QStringLiteral("S") : QStringLiteral("N"));
    defineNumero(QStringLiteral("edtQtdAdic"), item.GetQuantidade_Adicional(), kCasasQuantidade);
    // A deferred CST keeps the item's deferral, else the product's default.
    const bool diferido = item.GetCodtribut().mid(1, 2) == QLatin1String("51");
    // Three sources in order: the item's own rate, the product's default, then the rate already
    // held. An item with 0 and a product with 33.33 gives 33.33. The 0.0001 limit treats a
    // rounding residue as no rate.
    if (diferido)
        m_.ImpostosItem().DefinirPercDiferimentoItem(item.GetPercDiferim() > 0.0001 ? item.GetPercDiferim()
                                                     : NumeroProduto(QStringLiteral("PERCPADRAODIFERIMENTO")) > 0.0001
                                                         ? NumeroProduto(QStringLiteral("PERCPADRAODIFERIMENTO"))
                                                         : m_.ImpostosItem().PercDiferimentoItem());
    // Set for every item shown, so the button closes again when a deferred item is followed by one
    // that is not.
    v.Habilitar(QStringLiteral("btnICMSDiferim"), diferido);

    v.DefinirTexto(QStringLiteral("CFOPItens"), item.GetCfop());
    v.DefinirTexto(QStringLiteral("MostraProduto"), CampoProduto(QStringLiteral("DESCRICAO")));
    v.DefinirTexto(QStringLiteral("SegundaDesc"), CampoProduto(QStringLiteral("DESCRICAO2")));

    // A free description is laid over the register's one, on one line.
    const QVariantHash prd = item.GetCodprod().isEmpty()
        ? QVariantHash()
        : TPrdncadDao(m_.Conexao())
              .DescricaoDoItemPedidoNota(item.GetCodempresa(), item.GetCodpedido(), item.GetCodprod(),
                                         item.GetId_Item());
    // An empty hash means the item has no description row. A row that exists but has a blank
    // DESCLIVRE still counts, and its text then comes from the three separate lines.
    if (!prd.isEmpty()) {
        const QString desc = prd.value(QStringLiteral("DESCLIVRE")).toString();
        // The breaks are replaced on a copy, because DescLivre below needs the text as stored:
        // "A\rB" is shown here as "A / B" and keeps its break there.
        v.DefinirTexto(QStringLiteral("PrimLinhaProdNaoCad"), QString(desc).replace(u'\r', QStringLiteral(" / ")));
        v.Mostrar(QStringLiteral("PrimLinhaProdNaoCad"), true);
        if (!desc.isEmpty()) {
            v.DefinirTexto(QStringLiteral("DescLivre"), desc);
        } else {
            v.DefinirTexto(QStringLiteral("DescLivre"),
                           linhasSemBrancos(prd, {QStringLiteral("LINHA1"), QStringLiteral("LINHA2"),
                                                  QStringLiteral("LINHA3")}));
        }
    } else {
        // Hides the field that a previously shown item may have left over the product's
        // description.
        v.Mostrar(QStringLiteral("PrimLinhaProdNaoCad"), false);
    }

    // A GRADE below 1 means a product without grades. A missing product row should be read the
    // same way, since the class gives 0 for a column it does not have.
    const int tipoGrade = static_cast<int>(NumeroProduto(QStringLiteral("GRADE")));
    if (tipoGrade < 1) {
        v.DefinirTexto(QStringLiteral("ComboGrade"), kGradePadrao);
    } else {
        // The list is filled before the item's grade is set as the text, because filling it is
        // what gives the product's grades to the combo.
        if (dependencias_.PMontaGrade)
            dependencias_.PMontaGrade(item.GetCodprod(), tipoGrade);
        v.DefinirTexto(QStringLiteral("ComboGrade"), item.GetCodgrade());
    }
    // Types 1 and 3 are keyed by the first four characters of the combo's text, read back from the
    // form; other types use "0000". This must follow the filling of the combo and precede the
    // stock lookup, which takes the grade as a key.
    gradeAtual_ =
        (tipoGrade == 1 || tipoGrade == 3) ? v.Texto(QStringLiteral("ComboGrade")).left(4) : QStringLiteral("0000");

    // Stays at 0 when the product and grade have no stock record or no stock operation was
    // supplied.
    double estoque = 0;
    const bool temEstoque = existeEstoque(m_.Conexao(), item.GetCodprod(), gradeAtual_);
    if (temEstoque && dependencias_.FEstoqueDisponivel) {
        const TCdoperc& op = Operacao();
        const double baixado =
            dependencias_.FQuantidadeJaBaixada ? dependencias_.FQuantidadeJaBaixada(item.GetCodprod(), gradeAtual_) : 0;
        // The stock is shown as if this document had not touched it. With 10 available and 3
        // already written by the document, an outgoing operation shows 13, while an entry or a
        // sales return, whose 3 were added to stock, shows 7.
        const bool entrada = op.GetTpoperacao() == QLatin1String("A") || op.GetDevvenda() == QLatin1String("S");
        estoque = dependencias_.FEstoqueDisponivel(false) + (entrada ? -baixado : baixado);
    }
    defineNumero(QStringLiteral("EstoqueAtual"), estoque, kCasasQuantidade);

    defineNumero(QStringLiteral("AliqIpi"), item.GetAliqipi(), 2);
    defineNumero(QStringLiteral("AliqIcm"), item.GetAliqicm(), 2);
    defineNumero(QStringLiteral("BaseIcm"), item.GetBaseicm(), 2);
    defineNumero(QStringLiteral("AliqISS"), item.GetAliqiss(), 2);
    const TCdoperc& op = Operacao();
    const QString tipoCliente =
        TClienteDao(m_.Conexao())
            .ColunasDoCliente(item.GetCodcliente())
            .value(QStringLiteral("TIPOCLIENTE"))
            .toString();
    // The substitution figures appear on a purchase return whatever the customer, or when the
    // operation has manual substitution and the customer type is not "0". A customer without a
    // type counts as different from "0".
    const bool comST = op.GetDevcmp() == QLatin1String("S")
        || (tipoCliente != QLatin1String("0") && op.GetSubstribmanual() == QLatin1String("S"));
    // Zero is written when the rule does not hold, rather than skipping the fields, so figures of
    // the item shown before do not remain.
    defineNumero(QStringLiteral("VlrIcmsST"), comST ? item.GetVlricmsst() : 0, 2);
    defineNumero(QStringLiteral("BaseST"), comST ? item.GetVlrbaseicmsst() : 0, 2);
    defineNumero(QStringLiteral("AliqIcmsST"), comST ? item.GetAliqicmsst() : 0, 2);
    defineNumero(QStringLiteral("edtBaseFCPST"), comST ? item.GetBaseFCPST() : 0, 2);
    defineNumero(QStringLiteral("edtaliqFCPST"), comST ? item.GetAliqFCPST() : 0, 2);
    defineNumero(QStringLiteral("edtValorFCPST"), comST ? item.GetValorFCPST() : 0, 2);
    defineNumero(QStringLiteral("edtPercMVA"), comST ? item.GetPERCIVASUBSTRIBSAIDA() : 0, 2);
    v.DefinirTexto(QStringLiteral("Unidade"), item.GetUnidadesaida());
    v.DefinirTexto(QStringLiteral("LbUnidade"), item.GetUnidadesaida());
    v.DefinirTexto(QStringLiteral("CT"), item.GetCodtribut());
    v.DefinirTexto(QStringLiteral("CodCsosn"), item.GetCodcsosn());
    // Runs after AliqIpi has been filled, since the value is worked out from the rate on the form.
    if (dependencias_.PCalculaValorIPI)
        dependencias_.PCalculaValorIPI();
    m_.Tributos().PMostraMunicipioItem();
}

// --- product entry ---------------------------------------------------------

void TItensDigEmNf::recusaProduto(const QString& Mensagem, bool LimpaDescricao)
{
    // The common end of a refusal: the form goes back to an empty code with the focus on it. The
    // method only touches the form, so the caller still has to return false itself.
    IVisaoDigEmNf& v = m_.Visao();
    // An empty message refuses silently, as callers do when there is no text of their own to show.
    if (!Mensagem.isEmpty())
        TMessageUtil::MostrarAlerta(Mensagem);
    v.DefinirTexto(QStringLiteral("CodProd"), {});
    // Callers that pass false keep the description on screen while the code is emptied.
    if (LimpaDescricao)
        v.DefinirTexto(QStringLiteral("MostraProduto"), {});
    v.Focar(QStringLiteral("CodProd"));
}

// Looks the product up only when the field was left with Enter (key 13). Leaving it another way
// runs no product check here, though the IPI value is still recomputed.
void TItensDigEmNf::CodProdExit()
{
    // A value-complement note takes the product's tax data from the invoice
    // it complements; a product not in it goes no further.
    const TCdoperc& op = Operacao();
    // The origin invoice is consulted only for operation type C with the value-complement mark;
    // the order of the conditions keeps other operations from loading anything.
    if (op.GetTpoperacao() == QLatin1String("C") && op.GetNotacomplementovalor() == 1
        && !TNotaOrigemDigEmNf(m_).FCarregaItemNotaOrigem())
        return;
    // Cleared before the product is examined, so the exemption reason of the previous item does
    // not pass to this one.
    m_.ImpostosItem().DefinirMotivoDesoneracaoItem(0);
    if (m_.Quadro().UltimaTecla() == 13)
        CodProdExit2(true, false);
    if (dependencias_.PCalculaValorIPI)
        dependencias_.PCalculaValorIPI();
    // aceitaProduto sets the key to 13 on its own, so without this reset the next exit would be
    // taken for an Enter.
    m_.Quadro().DefinirUltimaTecla(0);
}

// Validar makes an unknown text a refusal right after the lookup; Exato looks the text up as a
// product code only. True means the entry may go on. False does not always mean a refusal: it is
// also the answer after a kit was written, an item was deleted or a reference window took over the
// entry.
bool TItensDigEmNf::CodProdExit2(bool Validar, bool Exato)
{
    IVisaoDigEmNf& v = m_.Visao();
    const QString codProd = QStringLiteral("CodProd");
    d_->textoDigitado.clear();
    // Only confirming the item with a blank code brings this warning. Leaving the field blank in
    // other ways falls through to the product search or to the quiet exit below.
    if (v.Focado() == QLatin1String("BtOkItem") && v.Texto(codProd).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Código do produto não pode ficar em branco."));
        v.Focar(codProd);
        return false;
    }
    // A purchase return chooses its lots again for each product typed.
    if (v.Focado() != QLatin1String("BtOkItem") && m_.Quadro().OpcaoItem() != QLatin1String("A")
        && Operacao().GetDevcmp() == QLatin1String("S")) {
        // Closing and creating the data set again leaves it empty. Confirming the item and
        // altering one are kept out of this, because the lots chosen by then belong to the item.
        m_.MvLotesTmp().Close();
        m_.MvLotesTmp().CreateDataSet();
    }
    // The code field is closed once a product is accepted (see caudaComum) or an existing item is
    // opened for alteration. A later call, such as the one made on confirming, finds nothing left
    // to check and must not reset unit, price or grade.
    if (!v.Habilitado(codProd))
        return true;
    // These start closed for every code examined; the steps after acceptance reopen the ones that
    // suit the product and the operation.
    for (const QString& b : {QStringLiteral("Unidade"), QStringLiteral("BtSerie"), QStringLiteral("BtReservaSerie"),
                             QStringLiteral("btLote"), QStringLiteral("btKit")})
        v.Habilitar(b, false);
    // Proposes the mark when the operation generates exempted ICMS and the option is visible, but
    // not for a company under Simples Nacional.
    if (Operacao().GetGeraicmsdesonerado() == 1 && v.Visivel(QStringLiteral("chkIcmsDesonerado")) &&
        !m_.GravacaoCab().CRTSimplesNacional())
        v.DefinirTexto(QStringLiteral("chkIcmsDesonerado"), QStringLiteral("S"));

    // Both describe how the current code was found. Values left from the previous code would force
    // an exact lookup or make a typed code pass for a unit barcode.
    produtoPesquisado_ = false;
    d_->tipoEncontrado = 0;
    // Enter on a blank code opens the search, unless the focus is going to BtFatCab, where the
    // clerk is leaving the item entry.
    if (m_.Quadro().UltimaTecla() == 13 && v.Texto(codProd).trimmed().isEmpty() &&
        v.Focado() != QLatin1String("BtFatCab")) {
        const auto escolhido = TMotorDigEmNf::Dialogos().PesquisaProdutoItem();
        v.DefinirTexto(QStringLiteral("LbUnidade"), v.Texto(QStringLiteral("Unidade")));
        if (escolhido) {
            v.DefinirTexto(codProd, escolhido->first);
            v.DefinirTexto(QStringLiteral("MostraProduto"), escolhido->second);
            // Makes the lookup below take the chosen code as an exact code, so it cannot be
            // matched to another product's reference or barcode.
            produtoPesquisado_ = true;
        } else {
            // With the search closed without a choice the code is still blank, so the next check
            // ends the exit.
            v.Focar(codProd);
            m_.Quadro().DefinirUltimaTecla(0);
        }
    }
    // The closing steps still run, so the panel text and the item's CFOP are set, but with false
    // they leave the code field open.
    if (v.Texto(codProd).trimmed().isEmpty()) {
        caudaComum(false);
        return false;
    }

    // Inclusion: a kit the operation does not take is refused, a return
    // with deliveries pending may be, and a kit is written as its
    // components; inclusion ends here for kits. A longer text (a barcode)
    // is no product code of the kit tables.
    const auto entregaPendente = [&](const QString& Codigo) {
        // Asked only while including on a sales return. The code is padded to six characters for
        // the question, so "123" goes as "000123", and a longer code goes unchanged.
        if (m_.Quadro().OpcaoItem() != QLatin1String("I") || Operacao().GetDevvenda() != QLatin1String("S")
            || !m_.UtilitariosItem().FEntregaPendenteDevolucao(Codigo.rightJustified(6, u'0'),
                                                               v.Texto(QStringLiteral("CodPedidoDevol")).trimmed(),
                                                               v.Texto(QStringLiteral("TipoPedidoDevol")).trimmed()))
            return false;
        recusaProduto({});
        return true;
    };
    // Measured on what was typed, before the lookup replaces it with a product code. Short texts
    // have their delivery check here, longer ones after the lookup, so the question is asked once
    // per entry.
    const bool codigoCurto = v.Texto(codProd).trimmed().size() <= 6;
    if (m_.Quadro().OpcaoItem() == QLatin1String("I") && codigoCurto) {
        const QString kit = v.Texto(codProd).trimmed().toUpper().rightJustified(6, u'0');
        bool ehKit = false;
        // kitRecusado goes first because it also fills ehKit, and its refusal carries a message.
        // The delivery question is reached only when the kit was not refused.
        if (kitRecusado(kit, ehKit) || entregaPendente(kit))
            return false;
        // The kit is written as several items, so there is no single item to go on with; false
        // stops the entry whether the kit was written or not.
        if (ehKit) {
            incluiKit(kit);
            return false;
        }
    }

    // The typed text may be a code, a reference or a barcode.
    const QString digitado = v.Texto(codProd).trimmed().toUpper();
    // Codes of the P or S form are not searched in the register here; they go to produtoAvulso
    // further down.
    if (!ehCodigoAvulso(digitado)) {
        // A code chosen in the product search or in the reference window is looked up by code
        // alone; typed text goes through the wider search.
        auto achado = (produtoPesquisado_ || Exato)
                          ? classproduto::TClassProdutoDAO::RetornaProdutoPorCodigo(m_.Conexao(), digitado)
                          : classproduto::TClassProdutoDAO::PesquisaProduto(m_.Conexao(), digitado, false, false);
        const int tipo = achado ? achado->TipoPesquisa : 0;
        d_->tipoEncontrado = tipo;
        // Kept because the field is about to be overwritten with the product code, while the
        // reference window and the search for a unit by barcode need the text as typed.
        d_->textoDigitado = digitado;
        if (achado && !achado->GetCodprod().isEmpty())
            v.DefinirTexto(codProd, achado->GetCodprod());
        // Without Validar an unknown text is not refused here. It goes on to aceitaProduto, which
        // refuses it when no product row was opened.
        if (Validar) {
            if (!achado || achado->GetCodprod().isEmpty()) {
                recusaProduto(QStringLiteral("Código não cadastrado."));
                return false;
            }
            // Any other kind of match, a barcode among them, leaves this empty, and then the
            // reference window of produtoDaOperacao does not open.
            encontradoPor_ = tipo == 1   ? QStringLiteral("Código Produto")
                             : tipo == 2 ? QStringLiteral("Referência")
                             : tipo == 3 ? QStringLiteral("Referência Fabricante")
                                         : QString();
        }
    }
    // Read again because the lookup may have replaced the typed text with the product's code.
    const QString codigo = v.Texto(codProd).trimmed().toUpper();
    // A barcode names its product only once looked up.
    if (!codigoCurto && entregaPendente(codigo))
        return false;
    // These codes have their own, shorter path, which opens its own tax fields and does not pass
    // through aceitaProduto.
    if (ehCodigoAvulso(codigo))
        return produtoAvulso(codigo);
    abreProduto(codigo);
    // aceitaProduto reads the row opened just above. False ends the exit here, so the tax fields
    // below stay as they were.
    if (!aceitaProduto(Validar))
        return false;
    // An accepted product opens its own tax fields: the place of its
    // service, the CFPS code, the ST DIFAL option and the vehicle data.
    TTributosItemDigEmNf& tributos = m_.Tributos();
    // Reached for a new item and also when an existing one is being altered, as aceitaProduto
    // answers true in both cases.
    tributos.PHabilitaServPrestadoItem(true);
    tributos.PHabilitaCFPS();
    tributos.PHabilitaIcmsStDifal(true);
    tributos.PHabilitaDadosVeiculo(
        tributos.FProdutoEmiteNFVeiculo(produto_.value(QStringLiteral("CODGRUPO")).toString()));
    return true;
}

// A kit typed on an inclusion that the operation does not take: true when
// it was refused. EhKit tells whether the code is a kit at all.
bool TItensDigEmNf::kitRecusado(const QString& Kit, bool& EhKit)
{
    // Returning false covers two cases, a code that is no kit and a kit that is accepted; EhKit is
    // what separates them.
    const QList<QVariant> componentes = TConsultasItemDigEmNf(m_.Conexao()).TiposDosComponentesDoKit(Kit);
    // A kit is known by its components or by its header alone, so a kit header without components
    // still counts as a kit.
    EhKit = !componentes.isEmpty() || TKitcabDao(m_.Conexao()).ExisteKitDoProduto(Kit);
    if (!EhKit)
        return false;
    int servicos = 0;
    for (const QVariant& tipo : componentes)
        if (tipo.toString() == QLatin1String("S"))
            ++servicos;
    const TCdoperc& op = Operacao();
    const QString tp = op.GetTpoperacao();
    QString erro;
    // The counts decide. A kit of three components with two services is refused for type 1 because
    // 2 is below 3, and for types 2 and 3 because 2 is above 0. Type 4 accepts the mixture. The
    // first rule that fits gives the message, so type A is told before the sales return.
    if (tp == QLatin1String("1") && servicos < componentes.size())
        erro = QStringLiteral("O produto informado é um kit e nele existe um ou mais itens que não são serviços.\r"
                              "Apenas serviços podem ser informados para o tipo de operação informado.");
    else if ((tp == QLatin1String("2") || tp == QLatin1String("3")) && servicos > 0)
        erro = QStringLiteral("O produto informado é um kit e nele existe um ou mais itens que são serviços.\r"
                              "Apenas produtos podem ser informados para o tipo de operação informado.");
    else if (tp == QLatin1String("A"))
        erro = QStringLiteral("O produto informado é um Kit. Para operações configuradas como \"Entrada Via "
                              "Documento Próprio\" \ré necessário informar os itens que compõem o Kit.");
    else if (op.GetDevvenda() == QLatin1String("S"))
        erro = QStringLiteral("O produto informado é um kit. Para notas de devolução de venda \ré necessário "
                              "informar os itens que compõem o kit.");
    if (erro.isEmpty())
        return false;
    recusaProduto(erro);
    return true;
}

// The kit's components become items of the document and the typed item is
// given up; a failure leaves the code empty.
void TItensDigEmNf::incluiKit(const QString& Kit)
{
    IVisaoDigEmNf& v = m_.Visao();
    // An operation that was not supplied counts as a kit not written, so the clerk gets the empty
    // code back instead of a cancelled item.
    if (!(dependencias_.FIncluiItensKit && dependencias_.FIncluiItensKit(Kit))) {
        recusaProduto({});
        return;
    }
    // Clicked only after the components were written: it drops the item being typed, whose place
    // they have taken.
    v.Clicar(QStringLiteral("BtCancelItem"));
    v.Habilitar(QStringLiteral("BtLeftItem"), true);
    v.Habilitar(QStringLiteral("BtRightItem"), true);
    m_.Quadro().DefinirUltimaTecla(0);
}

// The product's tax profile must suit the header's operation; a product
// with serials may not join an order imported from a PDV that took them
// out of stock; a reference shared by several products opens the window
// to choose among them, and the entry goes on with the product chosen.
bool TItensDigEmNf::produtoDaOperacao(bool Validar)
{
    IVisaoDigEmNf& v = m_.Visao();
    // This runs before aceitaProduto refuses an empty product row, so the text of the field stands
    // in when no row is open.
    const QString codigo = CampoProduto(QStringLiteral("CODPROD")).isEmpty()
                               ? v.Texto(QStringLiteral("CodProd")).trimmed()
                               : CampoProduto(QStringLiteral("CODPROD"));
    // The description stays on screen after this refusal, so the clerk still sees which product
    // did not suit the operation.
    if (!TVendaBO(m_.Conexao())
             .ValidaPerfilImpostoOperacao(sessaoAtual::codigoFilial(), codigo,
                                          v.Texto(QStringLiteral("CodOper")).trimmed())) {
        recusaProduto(QStringLiteral("O Tipo de operação informada no perfil de imposto do produto está diferente do "
                                     "tipo de operação do pedido."),
                      false);
        return false;
    }

    auto parafat = d_->parametros(m_.Conexao()).RetornaParafat();
    // Three things must meet before the imported order is examined: serial control in the branch,
    // serial control in the product, and a document that came from an import.
    if (parafat && parafat->GetControleserie() == QLatin1String("S")
        && CampoProduto(QStringLiteral("CONTROLESERIE")) == QLatin1String("S")
        && (m_.FImportadoDeDAV() || !m_.Importacao().CodPedidoImp().isEmpty())) {
        const TPedidoc* pedido = m_.PedidoC() ? &*m_.PedidoC() : nullptr;
        // The imported number stored in the order comes before the one held by the import in
        // progress, which serves when the order has none.
        const QString codImportado =
            pedido && !pedido->GetCodpedidoimportado().trimmed().isEmpty() ? pedido->GetCodpedidoimportado().trimmed()
                                                                            : m_.Importacao().CodPedidoImp();
        // Without an order header the question cannot be asked, since type and company of the
        // imported order come from it; the product then passes this check.
        if (pedido
            && m_.Importacao().FVerificaCodOperPdvImportadoAtualEstoque(
                codImportado, pedido->GetTipopedidoimportado().trimmed(), pedido->GetCodEmpresaImportado().trimmed())) {
            TMessageUtil::MostrarInformacao(QStringLiteral(
                "Não é possivel inserir itens que controlam série em um pedido importado de pdv que baixou série."));
            v.DefinirTexto(QStringLiteral("CodProd"), {});
            v.Focar(QStringLiteral("CodProd"));
            m_.Quadro().DefinirUltimaTecla(0);
            return false;
        }
    }

    // The text is compared in capitals and without the circumflex: "Referência" becomes
    // "REFERENCIA" and matches, while "Referência Fabricante" becomes a longer text and does not
    // open the window.
    QString achadoPor = encontradoPor_.toUpper();
    achadoPor.replace(u'Ê', u'E');
    auto parapesq = d_->parametros(m_.Conexao()).RetornaParapesq();
    if (achadoPor == QLatin1String("REFERENCIA") && parapesq && parapesq->GetGridrefrep() == QLatin1String("S")
        && parapesq->GetChave1() == QStringLiteral("Referência")) {
        // The search takes the typed reference, because the CodProd field already holds the code
        // of the product found first.
        const auto escolhido =
            TMotorDigEmNf::Dialogos().PesquisaReferencia(sessaoAtual::codigoFilial(), d_->textoDigitado);
        // No value lets the entry go on with the product already found. A value that is blank is a
        // different answer and refuses the product just below.
        if (!escolhido)
            return true;
        if (escolhido->trimmed().isEmpty()) {
            recusaProduto({}, false);
        } else {
            v.DefinirTexto(QStringLiteral("CodProd"), escolhido->trimmed());
            // The chosen code goes through the whole exit again, with an exact lookup so that the
            // same window is not opened by the reference once more.
            CodProdExit2(Validar, true);
        }
        // The inner call has already accepted or refused the chosen product. Returning true here
        // would make the outer call accept it a second time, with a second id and price.
        return false;
    }
    return true;
}

// Checks come first and the first refusal ends the method; unit, price and stock are filled only
// after them. An existing item being altered returns true before the part for new items, and a
// deletion returns false although nothing was refused.
bool TItensDigEmNf::aceitaProduto(bool Validar)
{
    IVisaoDigEmNf& v = m_.Visao();
    const TCdoperc& op = Operacao();
    const QString tp = op.GetTpoperacao();

    // The NCM of the product's classification; a service has none.
    const QString clasfis = CampoProduto(QStringLiteral("CODCLASFIS")).trimmed();
    // Stays empty both for a product without classification and for a classification without NCM;
    // the two are told apart further down, each with its message.
    const QString ncm = clasfis.isEmpty()
        ? QString()
        : TClasfiscDao(m_.Conexao()).RetornaCodigoNcm(clasfis).value_or(QString()).trimmed();
    // An empty product row skips the NCM check, so that it can be refused below as a code not
    // registered.
    if (!produto_.isEmpty() && CampoProduto(QStringLiteral("TIPOPROD")) != QLatin1String("S")) {
        if (!TNcmController::get()->FValidaNcm(ncm, true)) {
            recusaProduto({});
            return false;
        }
    }
    // The answer belongs to one product. It is reset here and may be set just below; caudaComum
    // reads it at the end to zero and close the goods taxes.
    itemNaBaseISSQN_ = false;
    const bool servico = CampoProduto(QStringLiteral("TIPOPROD")) == QLatin1String("S");
    auto paranf = d_->parametros(m_.Conexao()).RetornaParanf();
    // A conjugated note needs a service: goods with a service activity may
    // join the ISSQN base when the clerk says so.
    if (tp == QLatin1String("4") && !servico && !produto_.isEmpty() && paranf &&
        paranf->GetPermiteprodbaseissqn() == QLatin1String("S") &&
        TServico_codatividadeDao(m_.Conexao()).TemCodigoAtividade(CampoProduto(QStringLiteral("CODPROD"))))
        itemNaBaseISSQN_ = TMessageUtil::Perguntar(QStringLiteral(
            "Para nota conjugada é necessário que ao menos um item seja de serviço. \rO item fará parte da base de "
            "cálculo do ISSQN?                         \rCaso afirmativo, a alíquota e base de ICMS desse item serão "
            "zeradas e  \ro campo de ISS preenchido conforme lista de serviço."));
    // Services are accepted in types 1, A and 4; the next check keeps goods out of type 1. Type 4
    // therefore takes both.
    if (servico && tp != QLatin1String("1") && tp != QLatin1String("A") && tp != QLatin1String("4")) {
        recusaProduto(QStringLiteral("Tipo de operação inválida para um produto de serviço."), false);
        return false;
    }
    if (!servico && tp == QLatin1String("1")) {
        recusaProduto(QStringLiteral("Apenas produtos de serviço podem ser informados para este tipo de operação."),
                      false);
        return false;
    }
    // False here may also mean that the reference window took over and the chosen product has been
    // dealt with, so nothing more may be done on this level.
    if (!produtoDaOperacao(Validar))
        return false;
    if (produto_.isEmpty()) {
        recusaProduto(QStringLiteral("Código não cadastrado."));
        return false;
    }
    // The code is rewritten as the register has it, and the second and third descriptions are kept
    // for the text composed further down.
    if (v.Visivel(QStringLiteral("MostraProduto"))) {
        v.DefinirTexto(QStringLiteral("CodProd"), CampoProduto(QStringLiteral("CODPROD")));
        segundaDescricao_ = CampoProduto(QStringLiteral("DESCRICAO2"));
        terceiraDescricao_ = CampoProduto(QStringLiteral("DESCRICAO3"));
    }
    const bool tresDescricoes = paranf && paranf->GetProduto3descricoes() == QLatin1String("S");
    if (tresDescricoes)
        v.DefinirTexto(QStringLiteral("DescLivre"),
                       linhasSemBrancos(produto_, {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO2"),
                                                   QStringLiteral("DESCRICAO3")}));
    // From here the entry counts as confirmed with Enter, whichever way the method was reached;
    // CodProdExit puts the key back to 0 when it ends.
    m_.Quadro().DefinirUltimaTecla(13);

    if (CampoProduto(QStringLiteral("ATIVO")) == QLatin1String("N")) {
        recusaProduto(QStringLiteral("Produto desativado."));
        return false;
    }

    // Goods for use and consumption are never sold.
    if (QStringLiteral("1;;2;3;4").contains(tp) && !tp.isEmpty()) {
        // Types 07 and 08 are the ones barred. The test is applied to the product itself, then to
        // the product whose stock it writes off, then to the components of its kit, so such goods
        // cannot be sold through another code.
        const auto usoConsumo = [](const QString& t) { return t == QLatin1String("07") || t == QLatin1String("08"); };
        if (usoConsumo(CampoProduto(QStringLiteral("CODTIPOPRODUTO")))) {
            recusaProduto(QStringLiteral("Este produto é somente para uso e consumo não podendo ser comercializado."));
            return false;
        }
        const QString baixa = CampoProduto(QStringLiteral("CODPRODBAIXA")).trimmed();
        if (!baixa.isEmpty()
            && usoConsumo(TProdutoDaoImpl(m_.Conexao())
                              .ColunasDoProduto(baixa, {QStringLiteral("CODTIPOPRODUTO")})
                              .value(QStringLiteral("CODTIPOPRODUTO"))
                              .toString())) {
            recusaProduto(QStringLiteral(
                "Este produto baixa em outro que é somente para uso e consumo não podendo ser comercializado."));
            return false;
        }
        const QString codigo = CampoProduto(QStringLiteral("CODPROD"));
        // Kits are looked for under codes of up to six characters, the same limit used when a kit
        // is typed.
        if (codigo.size() <= 6) {
            for (const QVariant& tipo : TConsultasItemDigEmNf(m_.Conexao()).TiposProdutoDoKitPadrao(codigo))
                if (usoConsumo(tipo.toString())) {
                    recusaProduto(QStringLiteral(
                        "Este kit possui itens que são somente para uso e consumo não podendo ser comercializados."));
                    return false;
                }
        }
    }

    // Goods need a classification and an NCM behind it. A service passes without either.
    if (!servico) {
        if (clasfis.isEmpty()) {
            recusaProduto(QStringLiteral("Informar classificação fiscal no cadastro de produtos => aba dados tributários."));
            return false;
        }
        if (ncm.isEmpty()) {
            recusaProduto(QStringLiteral("Informar código NCM no cadastro de classificação fiscal."));
            return false;
        }
    }
    if (CampoProduto(QStringLiteral("PRODBLOQUEADO")) == QLatin1String("S")) {
        recusaProduto(QStringLiteral("Produto bloqueado para movimentação."));
        return false;
    }

    // A product whose scale is not relevant must name its maker.
    auto paranfe = d_->parametros(m_.Conexao()).RetornaParanfe(sessaoAtual::codigoFilial());
    // The test for the column matters: a row without ESCALARELEVANTE would otherwise be read as 0
    // and taken for a product of non-relevant scale.
    if (paranfe && paranfe->GetVersaolayout() == QLatin1String("4.00") &&
        produto_.contains(QStringLiteral("ESCALARELEVANTE")) && NumeroProduto(QStringLiteral("ESCALARELEVANTE")) == 0) {
        // The check reports a problem by exception; caught here, its message becomes an ordinary
        // refusal and does not leave the field's exit.
        try {
            m_.ImpostosItem().PValidaFabricanteEscala(CampoProduto(QStringLiteral("CODFABRIC")));
        } catch (const Exception& e) {
            recusaProduto(e.Message());
            return false;
        }
    }

    // Blank parts are skipped, so descriptions "A", "" and "C" give "A\rC" without an empty line
    // between them.
    QString descricao = CampoProduto(QStringLiteral("DESCRICAO"));
    if (tresDescricoes)
        for (const QString& d : {segundaDescricao_, terceiraDescricao_})
            if (!d.isEmpty())
                descricao += u'\r' + d;
    v.DefinirTexto(QStringLiteral("MostraProduto"), descricao);
    v.DefinirTexto(QStringLiteral("SegundaDesc"), CampoProduto(QStringLiteral("DESCRICAO2")));

    // The product is accepted: its grade, whether it is already an item,
    // a new item's identity, unit, price and stock.
    const int tipoGrade = static_cast<int>(NumeroProduto(QStringLiteral("GRADE")));
    // Confirming with the OK button must keep the grade already chosen. Leaving the code field
    // starts a new product, so the grade goes back to "0000".
    if (v.Focado() != QLatin1String("BtOkItem")) {
        gradeAtual_ = QStringLiteral("0000");
        if (tipoGrade < 1) {
            v.DefinirTexto(QStringLiteral("ComboGrade"), kGradePadrao);
        } else {
            if (dependencias_.PMontaGrade)
                dependencias_.PMontaGrade(CampoProduto(QStringLiteral("CODPROD")), tipoGrade);
            v.Habilitar(QStringLiteral("ComboGrade"), true);
            // The entry of a product with grades continues in the combo; its search among the
            // items waits until the grade is known.
            v.Focar(QStringLiteral("ComboGrade"));
        }
    }
    if (op.GetIcms() == QLatin1String("S")) {
        v.Habilitar(QStringLiteral("AliqIcm"), true);
        v.Habilitar(QStringLiteral("BaseIcm"), true);
    }
    // A value complement outside type C lets the clerk change the CST.
    if (tp != QLatin1String("C") && op.GetNotacomplementovalor() == 1)
        v.Habilitar(QStringLiteral("CT"), true);

    // A product with grades cannot be compared yet, because an item is found by product and grade
    // together. FItemDaGrade makes that comparison when the grade is known.
    if (tipoGrade <= 0) {
        const bool noDocumento = itemJaNoDocumento();
        // The result alone cannot tell a refusal: false is also the answer for a new product
        // during inclusion.
        if (d_->recusado)
            return false;
        // In alteration the item found is already on the form, so the method stops before the unit
        // and price of the product overwrite the saved ones.
        if (noDocumento && m_.Quadro().OpcaoItem() != QLatin1String("I"))
            return m_.Quadro().OpcaoItem() == QLatin1String("A");
    }
    // Deletion ends with the item found; a product with grade goes on to
    // have its grade chosen.
    if (m_.Quadro().OpcaoItem() == QLatin1String("E") && tipoGrade <= 0)
        return false;

    // Skipped on confirmation, as it would replace the unit and price the clerk typed with the
    // proposed ones.
    if (v.Focado() != QLatin1String("BtOkItem")) {
        // A new item is a new sale item: the one saved before stays in the
        // document's sale.
        if (m_.Quadro().OpcaoItem() == QLatin1String("I")) {
            proximoIdItem();
            m_.VendaNF().DefinirItemAtual(nullptr);
        }
        // A unit already on the form is kept; the product's own unit is only a default for a blank
        // field.
        if (v.Texto(QStringLiteral("Unidade")).trimmed().isEmpty())
            v.DefinirTexto(QStringLiteral("Unidade"), CampoProduto(QStringLiteral("UNIDADESAIDA")));
        // A product without its sale unit is recorded for the register's
        // keeper; the entry goes on.
        if (CampoProduto(QStringLiteral("UNIDADESAIDA")).trimmed().isEmpty())
            PGravaMovLogDataSet(QStringLiteral("PRODUTO"), sessaoAtual::codigoFilial(), QStringLiteral("X"),
                                m_.Conexao(),
                                QStringLiteral("A unidade de saída do produto ") + CampoProduto(QStringLiteral("CODPROD"))
                                    + QStringLiteral(" não foi carregada."));
        v.DefinirTexto(QStringLiteral("LbUnidade"), CampoProduto(QStringLiteral("UNIDADESAIDA")));
        defineNumero(QStringLiteral("edtPesoUnit"), NumeroProduto(QStringLiteral("PESO")), kCasasQuantidade);
        // Sale units: a unit barcode names its unit; otherwise, on
        // inclusion, the clerk may choose among the product's units.
        const QString produto = CampoProduto(QStringLiteral("CODPROD"));
        const bool temUnidades = TProdunidDao(m_.Conexao()).TemUnidades(produto);
        // The unit may be chosen only on inclusion and only when the product has units registered;
        // an item being altered keeps its unit.
        v.Habilitar(QStringLiteral("Unidade"), m_.Quadro().OpcaoItem() == QLatin1String("I") && temUnidades);
        if (v.Habilitado(QStringLiteral("Unidade"))) {
            // A sale return offers the units the returned order used.
            const auto paranf = d_->parametros(m_.Conexao()).RetornaParanf();
            if (Operacao().GetDevvenda() == QLatin1String("S") && !(paranf && paranf->GetUsaDevolucaoPorItem())) {
                // The list is emptied before the returned order's units are loaded, so units of
                // the previous product are not offered.
                m_.RegrasItem().Precos().DefinirUnidadesItem({});
                m_.RegrasItem().Precos().PCarregaUnidadesPedidoDevol(CampoProduto(QStringLiteral("UNIDADESAIDA")));
            } else if (dependencias_.PCarregaOutrasUnidades) {
                dependencias_.PCarregaOutrasUnidades();
            }
        }
        // Dropped for every product, otherwise the unit of the previous item could decide this
        // one's price.
        produnidAtual_.reset();
        // Type 4 is a match by barcode, and the typed text, not the product code, is what finds
        // the unit.
        if (d_->tipoEncontrado == 4) {
            produnidAtual_ = m_.RegrasItem().Precos().FLocalizaUnidadePorCodBarra(d_->textoDigitado);
            if (produnidAtual_) {
                v.DefinirTexto(QStringLiteral("Unidade"), produnidAtual_->GetUnidade());
                v.DefinirTexto(QStringLiteral("LbUnidade"), produnidAtual_->GetUnidade());
                // The barcode has settled the unit, so the clerk may not change it. When it names
                // no unit, the field stays as set above.
                v.Habilitar(QStringLiteral("Unidade"), false);
            }
        }
        // A unit weight of 2.5 and a quantity of 4 give 10. The quantity is whatever the form
        // holds at this moment.
        defineNumero(QStringLiteral("edtPesoTotal"), NumeroProduto(QStringLiteral("PESO")) * numero(QStringLiteral("Quantidade")),
                     kCasasQuantidade);
        // A new item takes the tax data of its product.
        if (m_.Quadro().OpcaoItem() == QLatin1String("I")) {
            // Comes after the new id and the unit are settled, and before the price is proposed.
            m_.ImpostosItem().PCarregaTributacaoItem(m_.Quadro().OpcaoItem());
            // The current sale item was dropped above. If there is one again after the tax data
            // was loaded, it takes the new item's id so both refer to the same item.
            if (m_.VendaNF().ItemAtual())
                m_.VendaNF().ItemAtual()->SetIdItem(idItemAtual_);
        }
        m_.ImpostosItem().PAplicaMpDoBem();
        // The price of the unit found by barcode comes before the product's general price, and the
        // focus goes to the price for the clerk to confirm it.
        if (m_.Quadro().OpcaoItem() == QLatin1String("I") && produnidAtual_) {
            if (dependencias_.FPrecoPadraoPorUnidade)
                defineNumero(QStringLiteral("PrecoNf"), dependencias_.FPrecoPadraoPorUnidade(*produnidAtual_),
                             kCasasPreco);
            v.Focar(QStringLiteral("PrecoNf"));
        } else if (m_.Quadro().OpcaoItem() == QLatin1String("I") && dependencias_.FPrecoPadrao) {
            defineNumero(QStringLiteral("PrecoNf"),
                         dependencias_.FPrecoPadrao(true, CampoProduto(QStringLiteral("CODPROD")), gradeAtual_),
                         kCasasPreco);
        }
    }
    // For the other grade types the stock depends on a grade still to be chosen, so no figure is
    // written for them here.
    if (tipoGrade <= 0 || tipoGrade == 2) {
        const bool temEstoque = existeEstoque(m_.Conexao(), CampoProduto(QStringLiteral("CODPROD")), gradeAtual_);
        defineNumero(QStringLiteral("EstoqueAtual"),
                     temEstoque && dependencias_.FEstoqueDisponivel ? dependencias_.FEstoqueDisponivel(false) : 0,
                     kCasasQuantidade);
    }
    // Last on purpose: it closes the code field and undoes the ICMS fields opened above when the
    // item joins the ISSQN base.
    caudaComum(true);
    return true;
}

// True when the product is already an item of the document and, outside
// inclusion, the item was selected (or refused); d_->recusado tells a refusal.
bool TItensDigEmNf::FItemDaGrade(const QString& Grade)
{
    // The result is not used, since "not found" is a good outcome on inclusion; what matters to
    // the caller is whether the entry was refused.
    itemJaNoDocumento(Grade, true);
    return !d_->recusado;
}

bool TItensDigEmNf::itemJaNoDocumento(const QString& Grade, bool PelaGrade)
{
    IVisaoDigEmNf& v = m_.Visao();
    // Cleared on each call, so a refusal of the previous product is not read as one of this
    // product.
    d_->recusado = false;
    const QString codigo = CampoProduto(QStringLiteral("CODPROD")).isEmpty() ? v.Texto(QStringLiteral("CodProd")).trimmed()
                                                                            : CampoProduto(QStringLiteral("CODPROD"));
    leItens();
    QList<int> linhas;
    for (int i = 0; i < m_.PedidoI().size(); ++i)
        if (m_.PedidoI().at(i).GetCodprod() == codigo && m_.PedidoI().at(i).GetCodgrade() == Grade)
            linhas << i;
    if (linhas.isEmpty()) {
        // On inclusion, finding nothing is the normal case of a new item. In the other modes there
        // is nothing to show, alter or delete, so the code is refused.
        if (m_.Quadro().OpcaoItem() != QLatin1String("I")) {
            recusaProduto(QStringLiteral("Item não cadastrado."));
            d_->recusado = true;
        }
        return false;
    }
    if (m_.Quadro().OpcaoItem() == QLatin1String("I")) {
        // Declining gives up the item and starts a new inclusion by the button. The flags are set
        // before the click, so whatever the click runs already finds them. True is returned
        // together with recusado, which callers must test first.
        if (!TMessageUtil::Perguntar(QStringLiteral("Item já cadastrado. Deseja repetir o item?"))) {
            recusaProduto({});
            if (dependencias_.PCancelaItem)
                dependencias_.PCancelaItem();
            m_.Quadro().DefinirUltimaTecla(0);
            repeticaoRecusada_ = true;
            d_->recusado = true;
            v.Clicar(QStringLiteral("BtIncItem"));
            return true;
        }
        // True here does not end the entry: in inclusion mode the callers go on and create another
        // item with its own id.
        repeticaoRecusada_ = false;
        return true;
    }
    // The first match is the choice when there is a single one, and the starting point when the
    // clerk has to pick.
    posicaoItem_ = linhas.first();
    if (linhas.size() > 1) {
        QList<IDialogosDigEmNf::TItemRepetido> repetidos;
        // The pointer owns the product for the time the list is built; itemRepetido also accepts a
        // null one.
        std::unique_ptr<TProduto> produto(TProdutoBO::get()->BuscaProduto(codigo, true));
        for (int i : linhas)
            repetidos << itemRepetido(m_.PedidoI().at(i), produto.get());
        const std::optional<int> escolhido = TMotorDigEmNf::Dialogos().SelecionaItemRepetido(codigo, repetidos);
        if (!escolhido) {
            // Closing the window without a choice clears the product fields and counts as a
            // refusal, with no message.
            for (const QString& c : {QStringLiteral("CodProd"), QStringLiteral("MostraProduto"),
                                     QStringLiteral("SegundaDesc"), QStringLiteral("ComboGrade")})
                v.DefinirTexto(c, {});
            v.Focar(QStringLiteral("CodProd"));
            m_.Quadro().DefinirUltimaTecla(0);
            d_->recusado = true;
            return true;
        }
        // The window answers with an item id, not a row, so the id is turned back into a position
        // in the list.
        for (int i : linhas)
            if (m_.PedidoI().at(i).GetId_Item() == *escolhido)
                posicaoItem_ = i;
    }
    PMostraDadosItem();
    // An item of an invoiced order is shown and nothing more: no field is opened and nothing is
    // deleted below this point.
    if (m_.PedidoC() && m_.PedidoC()->GetFaturado() == QLatin1String("S"))
        return true;
    // A sequence of 1 or more marks an item written from a kit. Such an item is not altered or
    // deleted alone; the kit is handled as a whole, before the rules for single items.
    const bool deKit = m_.PedidoI().at(posicaoItem_).GetIdSeqKit() >= 1;
    if (m_.Quadro().OpcaoItem() == QLatin1String("A") && deKit) {
        alteraKit();
    } else if (m_.Quadro().OpcaoItem() == QLatin1String("E") && deKit) {
        if (dependencias_.FExcluiKit)
            dependencias_.FExcluiKit();
    } else if (m_.Quadro().OpcaoItem() == QLatin1String("A") && PelaGrade) {
        // Altering the item of a grade: the product and its grade stay as
        // they are; only the item's own values are opened.
        PCamposEnabledItem();
        // Comes after PCamposEnabledItem, which opens the item's fields, so that product and grade
        // end up closed.
        for (const QString& c :
             {QStringLiteral("CodProd"), QStringLiteral("MostraProduto"), QStringLiteral("CodProdAgrup"),
              QStringLiteral("MostraProdAgrup"), QStringLiteral("btGradeSub"), QStringLiteral("lbGrade"),
              QStringLiteral("ComboGrade"), QStringLiteral("BtIncluirProduto"), QStringLiteral("btDescAvulsa")})
            v.Habilitar(c, false);
        const TCdoperc& op = Operacao();
        const auto parafat = d_->parametros(m_.Conexao()).RetornaParafat();
        const auto sim = [](const QString& valor) { return valor.trimmed() == QLatin1String("S"); };
        // Here the button needs an operation that moves stock. caudaComum handles the opposite
        // case, an operation that does not.
        v.Habilitar(QStringLiteral("BtReservaSerie"),
                    parafat && sim(parafat->GetControleserie()) && sim(CampoProduto(QStringLiteral("CONTROLESERIE")))
                        && sim(op.GetAtualest()) && op.GetTpoperacao() != QLatin1String("A")
                        && op.GetFaturamentoEntregaFutura() == 0);
        v.Habilitar(QStringLiteral("BtOkItem"), true);
        CodProdChange();
        v.Habilitar(QStringLiteral("btLote"), FRegraLote());
        v.Focar(QStringLiteral("Quantidade"));
    } else if (m_.Quadro().OpcaoItem() == QLatin1String("A")) {
        PCamposEnabledItem();
        for (const QString& c : {QStringLiteral("CodProd"), QStringLiteral("MostraProduto"),
                                 QStringLiteral("CodProdAgrup"), QStringLiteral("ComboGrade"),
                                 QStringLiteral("BtIncluirProduto")})
            v.Habilitar(c, false);
        v.Habilitar(QStringLiteral("btDescAvulsa"), true);
        v.Habilitar(QStringLiteral("BtOkItem"), true);
        v.Habilitar(QStringLiteral("btLote"), FRegraLote());
        v.Focar(QStringLiteral("Quantidade"));
    } else if (m_.Quadro().OpcaoItem() == QLatin1String("E")) {
        // A missing operation counts as not deleted. The form then goes back to consultation if an
        // item had been selected, or starts the current mode again if not.
        const bool excluiu = dependencias_.FExcluiItem && dependencias_.FExcluiItem();
        if (!excluiu) {
            if (m_.Quadro().ItemSelecionado())
                VoltaConsItem();
            else
                PExecutaOpcaoItem();
        }
    }
    return true;
}

bool TItensDigEmNf::proximoIdItem()
{
    // One above the highest id saved for the order: with 7 as the highest, the new item is 8.
    // Nothing is written here, so the number is not reserved until the item is saved.
    idItemAtual_ =
        TPedidoiDaoImpl(m_.Conexao()).MaiorIdItemPedidoNota(sessaoAtual::codigoFilial(), pedidoDigitado()) + 1;
    return true;
}

bool TItensDigEmNf::produtoAvulso(const QString& Codigo)
{
    IVisaoDigEmNf& v = m_.Visao();
    // The letter is kept and the digits are filled with zeros to five: "P12" becomes "P00012".
    const QString normalizado = Codigo.left(1) + Codigo.mid(1, 5).rightJustified(5, u'0');
    v.DefinirTexto(QStringLiteral("CodProd"), normalizado);
    // On confirmation the product was accepted earlier, so the row, the grade and the id are left
    // alone and only the closing steps run.
    if (v.Focado() == QLatin1String("BtOkItem")) {
        caudaComum(true);
        return true;
    }
    abreProduto(normalizado);
    if (produto_.isEmpty()) {
        recusaProduto(QStringLiteral("Código de produto avulso inválido."));
        return false;
    }
    v.DefinirTexto(QStringLiteral("ComboGrade"), kGradePadrao);
    // Searches under grade "0000". In alteration this shows the item and in deletion it deletes
    // it, so only the refusal is of interest here.
    itemJaNoDocumento();
    if (d_->recusado)
        return false;
    // After a deletion there are no tax fields to open and no new id to take.
    if (m_.Quadro().OpcaoItem() != QLatin1String("E")) {
        const TCdoperc& op = Operacao();
        auto paranf = d_->parametros(m_.Conexao()).RetornaParanf();
        if (normalizado.startsWith(u'S')) {
            // A code beginning with S is taxed by ISS, so its ICMS fields close. The rate opens
            // unless the operation is exempt from ISS or the settings show ISS only when it is
            // withheld.
            v.Habilitar(QStringLiteral("AliqISS"),
                        op.GetIsencaoiss() != QLatin1String("S")
                            && !(paranf && paranf->GetDestacaisssomenteretido() == QLatin1String("S")));
            v.Habilitar(QStringLiteral("AliqIcm"), false);
            v.Habilitar(QStringLiteral("BaseIcm"), false);
        } else {
            v.Habilitar(QStringLiteral("AliqISS"), false);
            // For a P code the ICMS fields follow the operation, and the ISS rate is closed.
            v.Habilitar(QStringLiteral("AliqIcm"), op.GetIcms() == QLatin1String("S"));
            v.Habilitar(QStringLiteral("BaseIcm"), op.GetIcms() == QLatin1String("S"));
        }
        // A new item is a new sale item: the one saved before stays in the
        // document's sale.
        if (m_.Quadro().OpcaoItem() == QLatin1String("I")) {
            proximoIdItem();
            m_.VendaNF().DefinirItemAtual(nullptr);
        }
    }
    caudaComum(true);
    return true;
}

// The closing steps shared by the paths of the product's exit. Aceito decides only whether the
// code field is closed; the panel, the CFOP and the buttons are handled either way.
void TItensDigEmNf::caudaComum(bool Aceito)
{
    IVisaoDigEmNf& v = m_.Visao();
    // This is what makes later calls of CodProdExit2 return at once for the same item.
    if (Aceito)
        v.Habilitar(QStringLiteral("CodProd"), false);
    if (m_.Quadro().OpcaoItem() == QLatin1String("I"))
        v.DefinirPainel(1, QStringLiteral("Inclusão \\ Tecle F11 para informar medidas."));
    else if (m_.Quadro().OpcaoItem() == QLatin1String("A"))
        v.DefinirPainel(1, QStringLiteral("Alteração \\ Tecle F11 para informar medidas."));

    // A CFOP already on the item is kept, so altering an item does not bring back the header's.
    if (v.Texto(QStringLiteral("CFOPItens")).trimmed().isEmpty()) {
        const QString cabec = v.Texto(QStringLiteral("CFOPCabec"));
        // A header such as "5102/5405" has a character at position 5 and counts as several CFOPs,
        // so the CST picks the one for the item. A header with "5102" alone, or blanks after it,
        // gives its first four characters.
        if (cabec.size() > 5 && cabec.at(5) != u' ') {
            m_.Cabecalho().DefinirVariosCFOP(true);
            v.DefinirTexto(QStringLiteral("CFOPItens"),
                           dependencias_.CST_CFOP ? dependencias_.CST_CFOP(v.Texto(QStringLiteral("CFOPItens")),
                                                                 v.Texto(QStringLiteral("CT")))
                                             : cabec.left(4));
        } else {
            v.DefinirTexto(QStringLiteral("CFOPItens"), cabec.left(4));
        }
    }
    // Stands after the choice above because it overrides it: a document imported from a receipt
    // with several CFOPs gets 5929 on the item and is no longer treated as having several.
    if (m_.Cabecalho().VariosCFOP() && m_.FImportadoDeCupom()) {
        m_.Cabecalho().DefinirVariosCFOP(false);
        v.DefinirTexto(QStringLiteral("CFOPItens"), QStringLiteral("5929"));
    }
    // Serials are reserved here only where the invoice does not move stock.
    const TCdoperc& op = Operacao();
    auto parafat = d_->parametros(m_.Conexao()).RetornaParafat();
    if ((m_.Quadro().OpcaoItem() == QLatin1String("I") || m_.Quadro().OpcaoItem() == QLatin1String("A")) &&
        !produto_.isEmpty() && op.GetAtualest() == QLatin1String("N") && parafat &&
        parafat->GetControleserie() == QLatin1String("S") &&
        CampoProduto(QStringLiteral("CONTROLESERIE")) == QLatin1String("S") &&
        op.GetTpoperacao() != QLatin1String("A") && op.GetFaturamentoEntregaFutura() == 0)
        v.Habilitar(QStringLiteral("BtReservaSerie"), true);
    if (FSolicitaQuantidadeAdicional())
        v.Habilitar(QStringLiteral("edtQtdAdic"), true);
    else
        v.Habilitar(QStringLiteral("lblQtdAdic"), false);
    // An item in the ISSQN base carries no goods taxes. Doing this at the end matters, as
    // aceitaProduto may have opened the ICMS fields and filled the rates just before.
    if (itemNaBaseISSQN_) {
        for (const QString& c : {QStringLiteral("ValorIPI"), QStringLiteral("AliqIpi"), QStringLiteral("AliqIcm"),
                                 QStringLiteral("BaseIcm"), QStringLiteral("VlrIcmsST"), QStringLiteral("BaseST"),
                                 QStringLiteral("AliqIcmsST"), QStringLiteral("edtBaseFCPST"),
                                 QStringLiteral("edtaliqFCPST"), QStringLiteral("edtValorFCPST"),
                                 QStringLiteral("edtPercMVA")}) {
            defineNumero(c, 0, 2);
            v.Habilitar(c, false);
        }
    }
}

// Builds one line of the window for repeated items. Produto may be null; the line then has no
// description and shows the standard grade.
IDialogosDigEmNf::TItemRepetido itensDigEmNf::itemRepetido(const TPedidoi& p, const TProduto* Produto)
{
    IDialogosDigEmNf::TItemRepetido r;
    // The id is the answer the window gives back, and the caller finds the chosen row by it.
    r.IdItem = p.GetId_Item();
    r.CodProd = p.GetCodprod();
    r.Descricao = Produto ? Produto->GetDescricao() : QString();
    r.CodGrade = QStringLiteral("0000");
    r.Grade = QStringLiteral("GRADE PADRÃO");
    // Plain and grid products show the grade they take.
    if (const int tipo = Produto ? Produto->GetTipoEstoque() : -1; tipo >= 2 && tipo <= 5) {
        // Types 2 to 5 show the item's own grade code and have its description looked up; the
        // others, and a null product with its -1, keep the standard grade set above.
        r.CodGrade = p.GetCodgrade();
        TProdutoBO::get()->RetornaDescricaoGrade(static_cast<uint8_t>(tipo), p.GetCodgrade(), r.Grade);
    }
    r.Unidade = p.GetUnidadesaida();
    r.Quantidade = p.GetQuantidade();
    r.PrecoUnit = p.GetPrecounit();
    r.Desconto = p.GetDescontovlr();
    r.AliqIPI = p.GetAliqipi();
    r.AliqICMS = p.GetAliqicm();
    r.AliqISS = p.GetAliqiss();
    r.CST = p.GetCodtribut();
    r.CSOSN = p.GetCodcsosn();
    r.CFOP = p.GetCfop();
    r.TotalItem = p.GetTotalitem();
    return r;
}
