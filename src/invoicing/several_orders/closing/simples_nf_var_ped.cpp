// The simple-regime notice of a several-orders NF-e and the ICMS credit the
// customer may take, added to the additional data before the billing.

#include "core/funcoes/funcoes.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "invoicing/several_orders/closing/textos_nf_var_ped.h"
#include "invoicing/several_orders/engine/conexao_nf_var_ped.h"
#include "invoicing/several_orders/engine/consultas_nf_var_ped.h"
#include "invoicing/documents/documento_bo.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "invoicing/several_orders/engine/visao_nf_var_ped.h"
#include "model/fiscal/emissao/dados_emissao_filial.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"

#include <algorithm>
#include <vector>

namespace nfvarped_textos {
// Appends the simple-regime notice to the DadosAdic memo, with the ICMS credit the customer may
// take when the branch grants it. PIncluiMensagemSimplesNacional first leaves in the cases that
// need no notice, then walks the marked orders, gathers one credit base from their items and turns
// it into money with the branch's rate. Since the text is appended, a second call adds it again,
// and a later PAtualizaDadosAdicionais wipes it together with the rest of the memo. comLinha is
// defined in textos_nf_var_ped.cpp and declared here by hand, so both signatures must stay equal
// or linking fails.
QString comLinha(const QString& Memo, const QString& Linha);
}  // namespace nfvarped_textos

namespace nfvarped_simples {

const QString AvisoSublimite = QStringLiteral(
    "DOCUMENTO EMITIDO POR ME OU EPP OPTANTE PELO SIMPLES NACIONAL.\rESTABELECIMENTO IMPEDIDO DE RECOLHER O ICMS/ISS "
    "PELO SIMPLES  \rNACIONAL, NOS TERMOS DO § 1º DO ART. 20 DA LC 123/2006.       \rNÃO GERA DIREITO A CRÉDITO "
    "FISCAL DE IPI.");
const QString AvisoSimples =
    QStringLiteral("DOCUMENTO EMITIDO POR ME OU EPP OPTANTE PELO SIMPLES NACIONAL.\rNÃO GERA DIREITO A CRÉDITO FISCAL "
                   "DE IPI.");

// The three CSOSN digits after the origin digit.
QString csosnSemOrigem(const QString& CSOSN)
{
    // A code such as 0101 gives 101. Three characters or fewer stay as they are, so a blank code
    // comes out blank.
    const QString c = CSOSN.trimmed();
    return c.size() > 3 ? c.right(3) : c;
}

}  // namespace nfvarped_simples

using namespace nfvarped_simples;

// True when the three digits are none of 500, 102 and 202: 0101 gives true, 0102 false. The caller
// takes true as leave to print the credit sentence.
bool TTextosNfVarPed::FCsosnSemCredito(const QString& CSOSN)
{
    const QString c = csosnSemOrigem(CSOSN);
    return c != QLatin1String("500") && c != QLatin1String("102") && c != QLatin1String("202");
}

// Gives one item its part of an amount held by the whole order. An amount of 30, an item value of
// 200 and an order total of 600 give 10. The result is not rounded here, and an item without a row
// gets 0.
double TTextosNfVarPed::FRateioPorTotalRateado(const QString& CodEmpresa, const QString& CodPedido,
                                               const QString& TipoPedido, const QString& CodProd,
                                               const QString& CodGrade, double Valor)
{
    const auto rateado =
        TConsultasNfVarPed(conexaoNfVarPed()).TotalRateadoItem(CodEmpresa, TipoPedido, CodPedido, CodProd, CodGrade);
    if (!rateado)
        return 0;
    const double total = rateado->second;
    // An order whose goods share nothing has nothing to spread.
    if (total == 0)
        return 0;
    return Valor * rateado->first / total;
}

void TTextosNfVarPed::PIncluiMensagemSimplesNacional()
{
    if (!m_.UsaNFe())
        return;
    const QString codOper = v_.Texto(QStringLiteral("CodOper")).trimmed();
    const auto operacao = TDocumentoBO::getInstancia()->RetornaOperacao(codOper);
    if (operacao && operacao->GetNfeajuste().trimmed() == QLatin1String("1"))
        return;
    const QString filial = sessaoAtual::codigoFilial();
    const auto paranfe = TParametrosBO::getInstancia()->RetornaParanfe(filial);
    const QString regime = paranfe ? paranfe->GetCodregtribut().trimmed() : QString();
    const bool permiteCredito = paranfe && paranfe->GetPermcredito().trimmed() == QLatin1String("S");
    const double aliquota = paranfe ? paranfe->GetAliqcredito() : 0;
    // Even the regime 2 text needs a marked order, so this test stands before the regime is looked
    // at.
    if (std::none_of(m_.Pedidos().begin(), m_.Pedidos().end(),
                     [](const TLinhaPedidoNfVarPed& l) { return l.Selecionado == 1; }))
        return;
    const auto acrescenta = [this](const QString& Texto) {
        v_.DefinirTexto(QStringLiteral("DadosAdic"), nfvarped_textos::comLinha(v_.Texto(QStringLiteral("DadosAdic")), Texto));
    };
    if (regime == QLatin1String("2")) {
        acrescenta(AvisoSublimite);
        return;
    }
    // From here the CRT looked up for the branch decides, not the regime read from paranfe.
    if (TDadosEmissaoFilial::FRetornaCRT(conexaoNfVarPed(), filial) != QLatin1String("1"))
        return;

    const QString cliente = v_.Texto(QStringLiteral("CodCliente")).trimmed();
    const bool todosClientes = v_.Texto(QStringLiteral("CkDesconsiderarCliente")) == QLatin1String("S");
    const bool semFrete = v_.Indice(QStringLiteral("cbTipoFrete")) == 5;
    const double descontoTela = m_.valorCampo(QStringLiteral("DescontoPerc"));
    TPedidocDaoImpl cabecalhos(conexaoNfVarPed());
    TPedidoiDaoImpl itens(conexaoNfVarPed());
    // Both run across the marked orders, so one notice carries a single credit value for the whole
    // billing.
    double base = 0;
    bool permite = false;
    for (const TLinhaPedidoNfVarPed& l : m_.Pedidos()) {
        if (l.Selecionado != 1)
            continue;
        double descontoVlr = 0, descontoPerc = 0, frete = 0, despesas = 0;
        // Without a header row for this customer the discounts, freight and expenses stay 0, but
        // the order's items still count.
        if (const auto cab = cabecalhos.ValoresCliente(l.Codempresa, l.Tipopedido, l.Codpedido, cliente)) {
            descontoVlr = cab->DescontoVlr;
            descontoPerc = cab->DescontoPerc;
            frete = semFrete ? 0 : cab->Frete;
            despesas = cab->OutrasDespesas;
        }
        std::vector<TPedidoiDaoImpl::TItemCredito> linhas =
            itens.ItensCreditoSimples(l.Codempresa, l.Tipopedido, l.Codpedido, todosClientes, cliente);
        double bruto = 0;
        // The gross total must be complete before a share is worked out. It includes items of
        // every CSOSN, so those outside the credit base still bear their part of the discount.
        for (TPedidoiDaoImpl::TItemCredito& i : linhas) {
            i.Csosn = i.Csosn.trimmed();
            bruto += i.Quantidade * i.Preco;
        }
        for (TPedidoiDaoImpl::TItemCredito& i : linhas) {
            if (i.Csosn.isEmpty())
                TImpostoBO::getInstancia(conexaoNfVarPed(), filial)->RetornaCSOSNProduto(cliente, i.CodProd, i.Csosn);
            // An order whose items add up to nothing gives them no share of
            // its discount.
            const double parte = bruto != 0 ? i.Preco * i.Quantidade / bruto : 0;
            // With a discount of 10 on an order grossing 200, an item of 2 x 50 is half the gross
            // and bears 5.
            const double parteDesconto = descontoVlr * parte;
            if (FCsosnSemCredito(i.Csosn))
                permite = true;
            const QString c = csosnSemOrigem(i.Csosn);
            if (c != QLatin1String("101") && c != QLatin1String("201") && c != QLatin1String("900"))
                continue;
            const double parteFrete =
                frete > 0 ? TFuncoes::Arredondar(2, FRateioPorTotalRateado(l.Codempresa, l.Codpedido, l.Tipopedido,
                                                                           i.CodProd, i.CodGrade, frete))
                          : 0;
            const double parteDespesas = despesas > 0 ? FRateioPorTotalRateado(l.Codempresa, l.Codpedido,
                                                                               l.Tipopedido, i.CodProd, i.CodGrade,
                                                                               despesas)
                                                      : 0;
            // Price 50, unit discount 5 and quantity 2 give 90. The header percentage is taken on
            // this net value, whereas the share of the header amount was weighed on the gross one.
            const double liquido = (i.Preco - i.Desconto) * i.Quantidade;
            base += parteFrete + parteDespesas;
            base += liquido - TFuncoes::CalcularPercentual(liquido, descontoPerc);
            base -= TFuncoes::Arredondar(2, parteDesconto);
            base -= TFuncoes::CalcularPercentual(base, descontoTela);
        }
    }
    QString texto = AvisoSimples;
    // A base of 1000 at a rate of 2.5 gives 25.00.
    const double credito = TFuncoes::Arredondar(2, aliquota / 100 * base);
    if (permiteCredito && permite)
        texto += QStringLiteral("\rPERMITE O APROVEITAMENTO DO CRÉDITO DE ICMS NO VALOR DE R$ %1 \rCORRESPONDENTE À "
                                "ALÍQUOTA DE %2 %, NOS TERMOS DO ART. 23 DA LC 123/2006.")
                     .arg(formatoBR::numero(credito, 2), formatoBR::numero(aliquota, 2));
    acrescenta(texto);
}
