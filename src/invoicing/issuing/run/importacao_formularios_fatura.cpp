// The invoices of an import entry printed on pre-printed forms: each form
// takes its share of the screen's freight, insurance and other expenses,
// by its products over the order's import value, and its total follows
// from them; or the expenses stay whole and the total adds the import tax.
#include "invoicing/issuing/run/formularios_fatura.h"

#include "core/funcoes/funcoes.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/taxes/impostos_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "model/fiscal/notas/nfsaidc.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "refdata/fiscal/info_importacao_nfe.h"

#include <QSet>

// Both tests must hold and both ignore surrounding blanks: type "A" with a Nop of "3102" passes,
// while "2102", another type or no operation at all gives false. FImportacaoFormulario asks this
// first and leaves other invoices alone.
bool TFormulariosFatura::FEntradaImportacao() const
{
    const TCdoperc* op = m_.CdOperc();
    return op && op->GetTpoperacao().trimmed() == QLatin1String("A")
           && op->GetNop().trimmed().startsWith(QLatin1Char('3'));
}

// The order's value is calculated on the first call and kept. Later calls return the kept value,
// zero included, so a freight type changed on the screen afterwards does not alter the share of
// the forms still to come.
double TFormulariosFatura::FValorPedidoImportacao()
{
    if (!valorPedidoImportacao_)
        valorPedidoImportacao_ = m_.Entrada().PII_CalculaValorPedidoQ(
            TMotorFatura::Filial(), TMotorFatura::TipoPedidoNota, m_.Visao().Texto(QStringLiteral("NumOrdem")).trimmed(),
            true, 0, 0, 0, 0, 0, 0, QString::number(m_.Visao().Indice(QStringLiteral("TipoFrete")) + 1), 0, true);
    return *valorPedidoImportacao_;
}

// Adds the import tax of the additions whose product is among the sale's items, rounded to cents
// at the end. Without a sale, its items or the import data the tax is zero.
double TFormulariosFatura::FImpostoImportacaoFormulario()
{
    TVendaNF* venda = m_.Documento();
    if (!venda || !venda->vItens)
        return 0;
    const std::shared_ptr<TInfoImportacaoNFE>& importacao = venda->GetInfoImportacaoNFE();
    if (!importacao)
        return 0;
    // A set, and a loop over the additions instead of the items, so a product sold on two lines is
    // not taxed twice: with additions of 10.00 and 5.50 it gives 15.50, not 31.00.
    QSet<QString> produtos;
    for (const auto& item : venda->vItens->Itens())
        if (item->GetProduto())
            produtos.insert(item->GetProduto()->GetCodprod());
    double ii = 0;
    for (int i = 0; i < importacao->QuantidadeProdutos(); ++i)
        if (const TProdutoAdicao* adicao = importacao->GetProduto(i); produtos.contains(adicao->CodProd))
            ii += adicao->VlrII;
    return TFuncoes::Arredondar(2, ii);
}

// Decides how one form treats the expenses; FTotalImportacaoFormulario and PAplicaImportacaoNota
// then act on the Forma chosen here. Outside an import entry the result goes back as constructed.
TFormulariosFatura::TImportacaoFormulario TFormulariosFatura::FImportacaoFormulario(double Produtos)
{
    using TForma = TImportacaoFormulario::TForma;
    TImportacaoFormulario r;
    if (!FEntradaImportacao())
        return r;
    const std::shared_ptr<const TParanf> paranf = TParametrosBO::get()->RetornaParanf();
    const int modo = paranf ? paranf->GetCalcbaseicmsimportacao() : 0;
    const bool importacao = m_.Impostos().FOperacaoImportacao();
    // The share of an order without value is none, rather than undefined.
    const double valorPedido = FValorPedidoImportacao();
    // Products of 2,500 in an order of 10,000 give 0.25, so a screen freight of 300.00 puts 75.00
    // on this form.
    r.Participacao = valorPedido > 0 ? Produtos / valorPedido : 0;
    // Mode 1 or the installation's setting is enough by itself; mode 3 counts only when the tax
    // side also sees an import operation.
    if (modo == 1 || instalacao::ImportacaoDespesasIntegrais() || (importacao && modo == 3)) {
        r.Forma = TForma::Integrais;
        if (importacao)
            r.ImpostoImportacao = FImpostoImportacaoFormulario();
        return r;
    }
    r.Forma = TForma::Rateadas;
    // Each amount is rounded here, once, so the form's total adds the same cents that
    // PAplicaImportacaoNota stores on the invoice.
    r.Frete = TFuncoes::Arredondar(2, m_.Numero(QStringLiteral("Frete")) * r.Participacao);
    r.Seguro = TFuncoes::Arredondar(2, m_.Numero(QStringLiteral("Seguro")) * r.Participacao);
    r.OutrasDespesas = TFuncoes::Arredondar(2, m_.Numero(QStringLiteral("OutrasDespesas")) * r.Participacao);
    return r;
}

// With shared expenses TotalNota is ignored and the total is rebuilt: products 2,500, freight 75,
// insurance 10, other expenses 15, IPI 250, no ST and a discount of 50 give 2,800.00. Otherwise
// TotalNota stands, plus the import tax.
double TFormulariosFatura::FTotalImportacaoFormulario(const TImportacaoFormulario& Importacao, double TotalNota,
                                                      double TotalST, double TotalIpi, double DescontoVlr,
                                                      double Produtos)
{
    if (Importacao.Forma == TImportacaoFormulario::TForma::Rateadas)
        return TFuncoes::Arredondar(2, TotalST + TotalIpi + Importacao.Seguro + Importacao.OutrasDespesas
                                           + Importacao.Frete - DescontoVlr + Produtos);
    return TFuncoes::Arredondar(2, TotalNota + Importacao.ImpostoImportacao);
}

double TFormulariosFatura::FTotalNotaImportacao(double Despesas, double Produtos, double TotalIpi, double TotalST,
                                                double Inss) const
{
    const TCdoperc* op = m_.CdOperc();
    // The ST stays in the total unless the operation says "S"; a missing operation keeps it too.
    const bool stNaNota = !op || op->GetStdadosadicnaodestacar() != QLatin1String("S");
    return Despesas + Produtos + TotalIpi + (stNaNota ? TotalST : 0) - Inss;
}

void TFormulariosFatura::PAplicaImportacaoNota(TNfsaidc& Nota, const TImportacaoFormulario& Importacao)
{
    // Whole expenses are not written here: the invoice keeps the freight, insurance and other
    // expenses it already has.
    if (Importacao.Forma != TImportacaoFormulario::TForma::Rateadas)
        return;
    // The freight goes where the invoice keeps the carrier's.
    const TVendaNF* venda = m_.Documento();
    const bool autonomo =
        venda && venda->vCabecalho && venda->vCabecalho->GetTipofrete() == QLatin1String("3");
    // One of the two freight fields is zeroed each time, so the same freight never sits in both.
    Nota.SetFrete(autonomo ? 0 : Importacao.Frete);
    Nota.SetFreteautonomo(autonomo ? Importacao.Frete : 0);
    Nota.SetSeguro(Importacao.Seguro);
    Nota.SetOutrasdespesas(Importacao.OutrasDespesas);
}
