/*
 * Computes the value of a document from its stored items, then applies the header discounts,
 * freight, insurance, other expenses and, on request, IPI. PII_CalculaValorPedidoQ drives the
 * work: baseImportacao chooses between the plain and the import item sums, and both return a
 * Totais that the header steps then finish. IPI is summed only for purchase returns, so for other
 * operations asking for it adds nothing. Rounding happens at each step on the running total, which
 * makes the order of the operations part of the result.
 */
#include "invoicing/entryform/engine/valor_documento_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/funcoes.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/arredondamento.h"
#include "invoicing/entryform/engine/consultas_documento_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "refdata/fiscal/info_importacao_nfe.h"

// Running sums of one document: Itens is net of the item discounts and, in the import sum,
// includes the import tax; IPI is kept apart because the header discount must not reduce it.
struct TValorDocumentoDigEmNf::Totais {
    double Itens = 0;
    double IPI = 0;
};

namespace {

double R(int Casas, double Valor)
{
    return FArredonda(Casas, Valor);
}

}  // namespace

// True only when the NF parameter selects mode 1, 3 or 4 and the operation is an import. Missing
// parameters count as mode 0, and the operation is not asked in the other modes.
bool TValorDocumentoDigEmNf::baseImportacao()
{
    const auto paranf = TParametrosBO::get(m_.Conexao())->RetornaParanf();
    const int calculo = paranf ? paranf->GetCalcbaseicmsimportacao() : 0;
    if (calculo != 1 && calculo != 3 && calculo != 4)
        return false;
    return m_.FOperacaoImportacao();
}

bool TValorDocumentoDigEmNf::devolucaoCompra(const QString& CodEmpresa, const QString& TipoPedido,
                                             const QString& CodPedido)
{
    // The operation of the document itself: the form's when it is the
    // document on the form.
    const QString codOper =
        TPedidocDaoImpl(m_.Conexao()).OperacaoDoPedido(CodEmpresa, CodPedido, TipoPedido).toString();
    // An operation code that is not registered counts as no purchase return.
    const auto op = TCdopercDaoImpl(m_.Conexao()).BuscaPorCodigo(codOper);
    return op && op->GetDevcmp() == QLatin1String("S");
}

// Works to two decimals whatever precision the caller asks for; the unused last parameter keeps
// the signature equal to the import variant's.
TValorDocumentoDigEmNf::Totais TValorDocumentoDigEmNf::FValorPedido(const QString& CodEmpresa,
                                                                    const QString& TipoPedido,
                                                                    const QString& CodPedido, int /*Casas*/)
{
    const bool devCmp = devolucaoCompra(CodEmpresa, TipoPedido, CodPedido);
    const auto paranf = TParametrosBO::get(m_.Conexao())->RetornaParanf();
    const bool descontoAbateIpi = paranf && paranf->GetDescabateipi() == QLatin1String("S");
    Totais t;
    for (const auto& item :
         digEmNf::ValoresItensComTruncagem(m_.Conexao(), CodEmpresa, TipoPedido, CodPedido)) {
        const double qtde = item.Quantidade, preco = item.PrecoUnit, desconto = item.DescontoVlr;
        const double aliqIpi = item.AliqIpi;
        if (!devCmp) {
            // The total is rounded after every item, not once at the end: three items of 0.333
            // give 0.33, 0.66 and 0.99, where rounding the plain sum would give 1.00.
            t.Itens = R(2, t.Itens + (preco - desconto) * qtde);
            continue;
        }
        // Truncation covers the running total plus the item: 10.00 + 1.239 becomes 11.23 for an
        // item marked to truncate and 11.24 otherwise.
        if (item.TruncaValor == 1)
            t.Itens = R(2, FTruncaDecimais(2, (preco - desconto) * qtde + t.Itens));
        else
            t.Itens = R(2, (preco - desconto) * qtde + t.Itens);
        // With price 100, unit discount 10, quantity 2 and a 5% rate, IPI is 9.00 when the
        // discount lowers its base and 10.00 when it does not.
        if (descontoAbateIpi)
            t.IPI = R(2, t.IPI + (preco - desconto) * qtde * aliqIpi / 100);
        else
            t.IPI = R(2, t.IPI + preco * qtde * aliqIpi / 100);
    }
    return t;
}

// Here the caller's decimals apply to both sums. The import data is looked up by the order and
// client typed on the form, while the items come from the arguments, so both must mean the same
// order for the taxes to match.
TValorDocumentoDigEmNf::Totais TValorDocumentoDigEmNf::FValorPedidoImportacao(const QString& CodEmpresa,
                                                                              const QString& TipoPedido,
                                                                              const QString& CodPedido, int Casas)
{
    const bool devCmp = devolucaoCompra(CodEmpresa, TipoPedido, CodPedido);
    const auto importacao = TInfoImportacaoNFE::CreateDoPedido(
        m_.Conexao(), m_.Visao().Texto(QStringLiteral("CodPedido")), QStringLiteral("51"),
        m_.Visao().Texto(QStringLiteral("CodCliente")), sessaoAtual::codigoFilial());
    Totais t;
    for (const auto& item : TPedidoiDaoImpl(m_.Conexao()).ValoresItensVivos(CodEmpresa, TipoPedido, CodPedido)) {
        const double qtde = item.Quantidade, preco = item.PrecoUnit, desconto = item.DescontoVlr;
        const TProdutoAdicao* adicao = importacao->LocalizaProduto(item.CodProd);
        // A product not found in the import data simply carries no import tax.
        const double ii = adicao ? adicao->VlrII : 0;
        // The import tax per unit; an item without quantity carries none
        // instead of an undefined share.
        const double porUnidade = qtde != 0 ? ii / qtde : 0;
        if (!devCmp) {
            // The tax is spread per unit and multiplied back: a tax of 30 on 3 units at 50 less 5
            // gives (10 + 50 - 5) * 3 = 165.
            t.Itens = R(Casas, t.Itens + (porUnidade + preco - desconto) * qtde);
            continue;
        }
        // The base uses the item's whole apportioned total and whole tax, so quantity must not be
        // multiplied in again.
        t.IPI = R(Casas, t.IPI + (item.TotalRateado + ii) * item.AliqIpi / 100);
        t.Itens = R(Casas, (preco + porUnidade - desconto) * qtde + t.Itens);
    }
    return t;
}

// Order of work: item sums, header discounts, then charges and freight, and IPI last.
double TValorDocumentoDigEmNf::PII_CalculaValorPedidoQ(const QString& CodEmpresa, const QString& TipoPedido,
                                                       const QString& CodPedido, bool AplicaDescontoCab,
                                                       double DescontoPerc, double DescontoVlr, double Frete,
                                                       double DescontoAdicional, double OutrasDespesas,
                                                       double Seguro, const QString& TipoFrete, int CasasDecimais,
                                                       bool SomaIPI)
{
    int casas = CasasDecimais;
    // 0 means "not given": the product price decimals of the parameters apply, and 5 when those
    // are missing or 0 as well.
    if (casas == 0) {
        const auto parafat = TParametrosBO::get(m_.Conexao())->RetornaParafat();
        casas = parafat ? static_cast<int>(parafat->GetDecimaisprecosproduto()) : 0;
        if (casas == 0)
            casas = 5;
    }
    const bool importacao = baseImportacao();
    Totais t = importacao ? FValorPedidoImportacao(CodEmpresa, TipoPedido, CodPedido, casas)
                          : FValorPedido(CodEmpresa, TipoPedido, CodPedido, casas);
    // Outside imports the item sum already has two decimals, so the discount steps keep to two
    // even when casas is larger.
    const int casasDesconto = importacao ? casas : 2;
    if (AplicaDescontoCab) {
        const double parte = TFuncoes::CalcularPercentual(t.Itens, DescontoPerc);
        // The percentage comes off first and is rounded, then the fixed amounts: 200.00 with 10%
        // and 8.00 of fixed discounts gives 180.00, then 172.00.
        t.Itens = R(casasDesconto, R(casasDesconto, t.Itens - parte) - (DescontoAdicional + DescontoVlr));
    }
    const QString tipo = TipoFrete.trimmed();
    // Freight counts for a blank type and for 2, 3 and 5. With items at 172, insurance 3, expenses
    // 5 and freight 20, type "2" gives 200 and type "1" gives 180.
    const bool freteNaNota = tipo.isEmpty() || tipo == QLatin1String("2") || tipo == QLatin1String("3") ||
                             tipo == QLatin1String("5");
    double valor = R(casas, Seguro + OutrasDespesas + (freteNaNota ? Frete : 0) + t.Itens);
    if (SomaIPI)
        valor = t.IPI + valor;
    return R(casas, valor);
}

// The whole import tax of the product now in the item panel, not a share per unit; 0 when the
// import base does not apply or the product is not in the import data.
double TValorDocumentoDigEmNf::FValorBaseImportacaoItem()
{
    if (!baseImportacao())
        return 0;
    const auto importacao = TInfoImportacaoNFE::CreateDoPedido(
        m_.Conexao(), m_.Visao().Texto(QStringLiteral("CodPedido")), QStringLiteral("51"),
        m_.Visao().Texto(QStringLiteral("CodCliente")), sessaoAtual::codigoFilial());
    const TProdutoAdicao* adicao = importacao->LocalizaProduto(m_.Visao().Texto(QStringLiteral("CodProd")));
    return adicao ? adicao->VlrII : 0;
}
