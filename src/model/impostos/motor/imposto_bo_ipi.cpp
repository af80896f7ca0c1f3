/*
 * Chooses an item's IPI rate and code, then computes its base and value under the settings of the
 * document's operation. RetornaAliquotaIPI returns the rate but writes only the code, so the rate
 * must be stored in the item before CalcularIPI reads it there. CalcularIPI adds up the freight,
 * insurance, expense and discount shares and the import tax the item already holds, so those steps
 * have to run first. Operation, invoice parameters, customer city and tax profile are members
 * shared by the methods.
 */
#include "model/impostos/motor/imposto_bo.h"

#include "core/db/erro_banco.h"
#include "core/texto/arredondamento.h"
#include "core/texto/conversao_texto.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/ii.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/ipi.h"
#include "model/impostos/perfil/perfilimposto.h"
#include "model/impostos/perfil/perfilimposto_tributacao.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranf.h"
#include "refdata/localidades/cidades.h"
#include "refdata/filiais/filiais.h"
#include "refdata/fiscal/info_importacao_nfe.h"

namespace {

const QString kSimIPI = QStringLiteral("S");

// IPI codes of an item that bears no IPI (exempt, not taxed, immune,
// suspended, zero rate), for entries and exits.
bool EhCSTSemIPI(const QString& CST)
{
    static const QStringList codigos = {
        QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"), QStringLiteral("05"),
        QStringLiteral("51"), QStringLiteral("52"), QStringLiteral("53"), QStringLiteral("54"), QStringLiteral("55")};
    return codigos.contains(CST);
}

// The ways of composing an import's bases in which insurance and import tax
// enter the IPI base.
bool ImportacaoSomaSeguroEII(int Calcbaseicmsimportacao)
{
    switch (Calcbaseicmsimportacao) {
    case 1:
    case 3:
    case 4:
    case 6:
    case 8:
    case 11:
        return true;
    default:
        return false;
    }
}

// An import declaration number present and above zero; a number that is not
// a number fails.
bool TemDeclaracaoImportacao(TVenda* Venda)
{
    auto* nf = dynamic_cast<TVendaNF*>(Venda);
    if (!nf)
        return false;
    const QString numero = nf->GetInfoImportacaoNFE()->NumeroDI.trimmed();
    return !numero.isEmpty() && conversaoTexto::converterReal(numero) > 0;
}

}  // namespace

// A tax profile in use outranks the product: its code replaces the item's, even with a zero rate,
// and a negative rate counts as 0. Without a profile the product's rate applies and a code already
// in the item is kept.
double TImpostoBO::RetornaAliquotaIPI(TItem& Item)
{
    try {
        const TCdoperc& op = OperacaoDoDocumento();
        if (op.GetIpi() != kSimIPI)
            return 0;
        TIPI* ipi = Item.GetImpostos()->GetIPI();
        if (UsaPerfil) {
            const TPerfilimposto_tributacao* tributacao = PerfilImposto ? PerfilImposto->GetTributacao() : nullptr;
            if (!tributacao)
                throw Exception(QStringLiteral("O perfil de imposto do item não tem tributação."));
            ipi->SetCST(tributacao->GetCstipi());
            return tributacao->GetAliqipi() > 0 ? tributacao->GetAliqipi() : 0;
        }
        const TProduto* produto = Item.GetProduto().get();
        if (!produto || produto->GetAliqipi() <= 0)
            return 0;
        // Only an empty code gets a default: operation types starting with 9, A or D, and sales
        // returns, give 00, the rest 50. An empty type becomes a null QChar, which matches none of
        // the three characters.
        if (ipi->GetCST().isEmpty()) {
            const QString& tipoOperacao = op.GetTpoperacao();
            const QChar tipo = tipoOperacao.isEmpty() ? QChar() : tipoOperacao.at(0);
            if (tipo == QLatin1Char('9') || tipo == QLatin1Char('A') || tipo == QLatin1Char('D'))
                ipi->SetCST(QStringLiteral("00"));
            else
                ipi->SetCST(op.GetDevvenda() == kSimIPI ? QStringLiteral("00") : QStringLiteral("50"));
        }
        return produto->GetAliqipi();
    } catch (const std::exception& e) {
        db::RelancarComMensagem(QStringLiteral("Ocorreu um erro ao obter a alíquota de IPI:\rMotivo: ") + MensagemDe(e),
                                e);
    }
}

void TImpostoBO::CalcularIPI(TItem& Item)
{
    try {
        TImposto& impostos = *Item.GetImpostos();
        TIPI* ipi = impostos.GetIPI();
        auto limpar = [ipi] {
            ipi->SetBase(0);
            ipi->SetValor(0);
            ipi->SetIPIDevolucao(0);
        };

        ipi->SetIPIDevolucao(0);
        if (ipi->GetAliquota() <= 0)
            return limpar();

        const TCdoperc& op = OperacaoDoDocumento();
        const TParanf& paranf = ParanfDoDocumento();
        TVenda* venda = Item.GetVenda();
        const TFiliais* filial = venda && venda->vCabecalho ? venda->vCabecalho->GetFilial().get() : nullptr;
        const bool contribuinteIPI = filial && filial->GetUsaripi() == kSimIPI;
        // One of four conditions is enough to go on: the branch is an IPI contributor, the
        // operation generates IPI credit or debit, it is a purchase return, or the sale has an
        // import declaration. A sale without header or branch counts as a non-contributor.
        if (!contribuinteIPI && op.GetGerarcreditodebitodeipi() != kSimIPI && op.GetDevcmp() != kSimIPI
            && !TemDeclaracaoImportacao(venda))
            return limpar();

        if (op.GetIpi() != kSimIPI)
            return;

        ipi->SetNaoDestacaIPI(op.GetIpinfnaodestaca() == kSimIPI);
        // Only the rate is cleared for these codes: the base is still built and stored, and the
        // value comes out as 0.
        if (EhCSTSemIPI(ipi->GetCST()))
            ipi->SetAliquota(0);

        const bool importacao = venda && EhOperacaoExterior(*venda);
        const int composicao = paranf.GetCalcbaseicmsimportacao();
        const bool descontoAbate = paranf.GetDescabateipi() == kSimIPI;

        // The starting total and the discount step below belong together. On an import with
        // composition 1 and no discount setting, the gross total is taken and the header discount
        // share comes off; with another composition the net total is taken and that share stays
        // in.
        double base = (descontoAbate || (composicao != 1 && importacao)) ? Item.GetTotalLiquido() : Item.GetTotalBruto();
        if (op.GetIpiincidefrete() == kSimIPI)
            base += Item.GetFreteRateado();
        if (op.GetOutrasdespesastributadas() == kSimIPI && !importacao)
            base += Item.GetOutrasDespRateado();
        if (descontoAbate || (importacao && composicao == 1))
            base -= Item.GetDescontoRateado();
        if (importacao && ImportacaoSomaSeguroEII(composicao)) {
            base += Item.GetSeguroRateado();
            base += impostos.GetII()->GetValor();
        }
        ipi->SetBase(base);
        // The IPI base is added onto the ICMS base held at this moment, so the result depends on
        // what the ICMS step has already written.
        if (importacao && composicao == 7)
            impostos.GetICMS()->SetBase(impostos.GetICMS()->GetBase() + base);

        // A rate of 10 on a base of 123.456 gives 12.3456: 12.35 when rounded, 12.34 when a
        // purchase return is set to truncate.
        const double valor = ipi->GetAliquota() / 100 * base;
        const bool trunca = op.GetDevcmp() == kSimIPI && op.GetTruncaValoresDevCompra() == 1;
        ipi->SetValor(trunca ? FTruncaDecimais(2, valor) : FArredonda(2, valor));

        // The value moves to the returned IPI and the ordinary base and value become 0, so a later
        // step that reads GetValor, such as the PIS and COFINS base, adds no IPI for this item.
        // The copy has to precede the zeroing.
        if (op.GetDevcmp() == kSimIPI && contribuinteIPI && InformaIPIOutrasDespesas) {
            ipi->SetIPIDevolucao(ipi->GetValor());
            ipi->SetBase(0);
            ipi->SetValor(0);
        }
    } catch (const std::exception& e) {
        db::RelancarComMensagem(
            QStringLiteral("Ocorreu um erro ao realizar o cálculo de IPI:\rMotivo: ") + MensagemDe(e), e);
    }
}

// Customer, customer city and operation must all agree: state EX, city EXTERIOR in EX, operation
// type A and a Nop starting with 3. Missing data gives false instead of an error, so such a sale
// is calculated as a domestic one.
bool TImpostoBO::EhOperacaoExterior(TVenda& Venda)
{
    try {
        const TCliente* cliente = Venda.vCabecalho ? Venda.vCabecalho->GetCliente().get() : nullptr;
        return cliente && cliente->GetEstado() == QLatin1String("EX") && CidadeCliente
               && CidadeCliente->GetCidade() == QLatin1String("EXTERIOR")
               && CidadeCliente->GetEstado() == QLatin1String("EX") && Cdoperc
               && Cdoperc->GetTpoperacao() == QLatin1String("A") && Cdoperc->GetNop().startsWith(QLatin1Char('3'));
    } catch (const std::exception& e) {
        db::RelancarComMensagem(
            QStringLiteral("Ocorreu um erro ao calcular imposto de importação:\rMotivo: ") + MensagemDe(e), e);
    }
}

const TCdoperc& TImpostoBO::OperacaoDoDocumento() const
{
    if (!Cdoperc)
        throw Exception(QStringLiteral("O tipo de operação do documento não foi carregado."));
    return *Cdoperc;
}

// CalcularIPI asks for these parameters only after its zero-rate exit, so an item without IPI does
// not need them loaded.
const TParanf& TImpostoBO::ParanfDoDocumento() const
{
    if (!Paranf)
        throw Exception(QStringLiteral("Os parâmetros de nota fiscal não foram carregados."));
    return *Paranf;
}

void TImpostoBO::LimparCachesIpi()
{
}
