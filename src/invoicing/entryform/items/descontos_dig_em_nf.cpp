/*
 * Checks the discounts typed on the form and keeps each percentage in step with its matching
 * value. In the header, a nonzero entry in one field disables the other; for the item, the
 * percentage drives the value per unit as long as it was the one typed last. The exit handlers run
 * their check only when the last key was Enter, while the checks can also be called directly, show
 * their own message and return false to stop the caller. Two wider checks weigh the header
 * discount against the document's items: one against a maximum percentage, one against the value
 * of the sale.
 */
#include "invoicing/entryform/items/descontos_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/items/produto_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/valor_documento_dig_em_nf.h"
#include "invoicing/entryform/taxes/impostos_item_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/pedido/orcamentos/orccabe_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"

namespace {

// DescontoPerc and DescontoVlr are the header's controls, DescPerc and DescVlr those of the item
// being entered. The names differ by a few letters only, and a mix-up would compile and read the
// wrong field.
const QString kDescontoPerc = QStringLiteral("DescontoPerc");
const QString kDescontoVlr = QStringLiteral("DescontoVlr");
const QString kDescPerc = QStringLiteral("DescPerc");
const QString kDescVlr = QStringLiteral("DescVlr");
const QString kPrecoNf = QStringLiteral("PrecoNf");
const QString kMaximo = QStringLiteral("O percentual de desconto informado é superior ao máximo permitido.");

// Other keys, such as Enter, leave the last-typed marker as it was, so leaving a field does not
// change which of the two counts.
bool teclaDeValor(QChar Tecla)
{
    return Tecla.isDigit() || Tecla == QLatin1Char('.') || Tecla == QChar(8);
}

}  // namespace

double TDescontosDigEmNf::valor(const QString& Controle) const
{
    return digEmNf::ValorDoTexto(m_.Visao().Texto(Controle));
}

// Emptying the control before the focus returns keeps a refused entry from being read again by a
// later check.
void TDescontosDigEmNf::limparEFocar(const QString& Controle)
{
    m_.Visao().DefinirTexto(Controle, QString());
    m_.Visao().Focar(Controle);
}

// Without a parameter record the result is 0, which the callers' "maximo > 0" test takes as no
// limit.
double TDescontosDigEmNf::percMaxDescNF()
{
    const auto paratlm = TParametrosBO::getInstancia(m_.Conexao())->RetornaParatlm();
    return paratlm ? paratlm->GetPercmaxdescnf() : 0;
}

void TDescontosDigEmNf::DescontoPercExit()
{
    if (m_.Quadro().UltimaTecla() == 13)
        DescontoPercExit2();
}

// A disabled percentage field passes at once, because the discount is then given as a value. A
// refusal clears the field and puts the focus back on it.
bool TDescontosDigEmNf::DescontoPercExit2()
{
    auto& v = m_.Visao();
    if (!v.Habilitado(kDescontoPerc))
        return true;
    const double perc = valor(kDescontoPerc);
    if (perc >= 100) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("O desconto em percentual não pode ser igual ou superior a 100%."));
        limparEFocar(kDescontoPerc);
        return false;
    }
    const double maximo = percMaxDescNF();
    if (maximo > 0 && perc > maximo) {
        TMessageUtil::MostrarAlerta(kMaximo);
        limparEFocar(kDescontoPerc);
        return false;
    }
    if (perc >= 0) {
        // Typing 5 disables the value field; going back to 0 or an empty field enables it again.
        // FVerificaDescontoVlrCab does the same in the other direction, so the two fields cannot
        // both be filled in by hand.
        v.Habilitar(kDescontoVlr, perc == 0);
        return true;
    }
    TMessageUtil::MostrarAlerta(QStringLiteral("O percentual de desconto não pode ser negativo."));
    limparEFocar(kDescontoPerc);
    return false;
}

void TDescontosDigEmNf::DescontoVlrExit()
{
    if (m_.Quadro().UltimaTecla() == 13)
        FVerificaDescontoVlrCab();
}

bool TDescontosDigEmNf::FVerificaDescontoVlrCab()
{
    auto& v = m_.Visao();
    if (!v.Habilitado(kDescontoVlr))
        return true;
    const double desconto = valor(kDescontoVlr);
    if (desconto < 0) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O desconto em valor não pode ser negativo."));
        limparEFocar(kDescontoVlr);
        return false;
    }
    v.Habilitar(kDescontoPerc, desconto == 0);
    return true;
}

void TDescontosDigEmNf::DescPercExit()
{
    auto& v = m_.Visao();
    // When the focus has gone to BtOkItem this step is skipped. With a price of 200 and 10
    // percent, the value per unit becomes 20.00.
    if (v.Focado() != QLatin1String("BtOkItem") && descPercDigitadoPorUltimo_) {
        const double perc = valor(kDescPerc);
        const double preco = valor(kPrecoNf);
        const double descVlr = valor(kDescVlr);
        // The value follows the percentage unless it already stands for it.
        if (FArredondaFormato(2, descVlr) == 0
            || FArredondaFormato(2, perc) != FArredondaFormato(2, TFuncoes::Dividir(descVlr, preco) * 100))
            v.DefinirTexto(kDescVlr, formatoBR::numero(TFuncoes::CalcularPercentual(preco, perc), 2));
    }
    if (m_.Quadro().UltimaTecla() == 13)
        DescPercExit2();
    // Runs on every exit, with or without Enter, since a changed discount can alter the item's
    // IPI.
    m_.ImpostosItem().PAtualizaIPIItem();
}

bool TDescontosDigEmNf::DescPercExit2()
{
    auto& v = m_.Visao();
    const double perc = valor(kDescPerc);
    // Here 100 percent is accepted, unlike in the header, where 100 is already refused.
    if (perc > 100 || perc < 0) {
        TMessageUtil::MostrarInformacao(
            QStringLiteral("Desconto percentual não pode ser maior que 100% nem menor que 0%."));
        limparEFocar(kDescPerc);
        return false;
    }
    // A purchase return gives back the discount it got: no maximum.
    const auto& operacao = m_.CdOperc();
    if (!(operacao && operacao->GetDevcmp() == QLatin1String("S"))) {
        const double maximo = percMaxDescNF();
        if (maximo > 0 && perc > maximo) {
            TMessageUtil::MostrarInformacao(kMaximo
                                            + QStringLiteral("\rEste limite pode ser modificado na tela de parâmetros "
                                                             "desta rotina, no campo\r\"% máximo de desconto global\"."));
            // The typed percentage stays in the field for correction, whereas the range check
            // above empties it.
            v.Focar(kDescPerc);
            return false;
        }
    }
    // Rewrites the value from the accepted percentage. If the value was typed last it is left
    // alone, so a hand-typed amount is not replaced by a rounded one.
    if (descPercDigitadoPorUltimo_)
        v.DefinirTexto(kDescVlr, formatoBR::numero(TFuncoes::CalcularPercentual(valor(kPrecoNf), perc), 2));
    return true;
}

void TDescontosDigEmNf::DescVlrKeyPress(QChar Tecla)
{
    if (teclaDeValor(Tecla))
        descPercDigitadoPorUltimo_ = false;
}

void TDescontosDigEmNf::DescPercKeyPress(QChar Tecla)
{
    if (teclaDeValor(Tecla))
        descPercDigitadoPorUltimo_ = true;
}

// True when both header discounts still equal those of the document this one came from. An
// imported order takes precedence over a quotation; with no open document, no origin or no record
// found the answer is false.
bool TDescontosDigEmNf::FDescontoIgualOrigem()
{
    if (!m_.PedidoC())
        return false;
    const TPedidoc& c = *m_.PedidoC();
    std::optional<std::pair<double, double>> origem;
    if (!c.GetCodpedidoimportado().trimmed().isEmpty())
        origem = TPedidocDaoImpl(m_.Conexao())
                     .DescontosDoPedido(c.GetCodEmpresaImportado(), c.GetTipopedidoimportado(),
                                        c.GetCodpedidoimportado());
    else if (!c.GetCodorc().trimmed().isEmpty())
        origem = TOrccabeDaoImpl(m_.Conexao()).DescontosDoOrcamento(c.GetCodempresaorc(), c.GetCodorc());
    else
        return false;
    // Both fields must match exactly, without a rounding tolerance.
    return origem && valor(kDescontoPerc) == origem->first && valor(kDescontoVlr) == origem->second;
}

double TDescontosDigEmNf::FTotalDescontoItens()
{
    auto& v = m_.Visao();
    return TPedidoiDaoImpl(m_.Conexao())
        .DescontoDosItensDoCliente(ValoresLogin().FilialLogada, v.Texto(QStringLiteral("CodPedido")),
                                   v.Texto(QStringLiteral("CodCliente")));
}

// Discounts taken over unchanged from the origin pass without a check. Otherwise each item's own
// discount plus its share of the header discount is measured against PercMax, and the first item
// above it stops the check with a message naming the product.
bool TDescontosDigEmNf::FVerificaDescontoMaximoItens(double PercMax)
{
    if (FDescontoIgualOrigem())
        return true;
    auto& v = m_.Visao();
    const QString empresa = m_.PedidoC() ? m_.PedidoC()->GetCodempresa() : ValoresLogin().FilialLogada;
    const QString codPedido = v.Texto(QStringLiteral("CodPedido"));
    const double descontoPerc = valor(kDescontoPerc);
    const double descontoVlr = valor(kDescontoVlr);
    // The document after item discounts and the header percentage.
    const double documento = FArredondaFormato(
        2, m_.ValorDocumento().PII_CalculaValorPedidoQ(empresa, QStringLiteral("51"), codPedido, true, descontoPerc,
                                                       0, 0, 0, 0, 0, QString(), 0, false));
    // Also guards the division by documento below.
    if (documento == 0)
        return true;
    // The whole header discount, spread over the items by their share of
    // the value before item discounts.
    const double cabecalho = TFuncoes::CalcularPercentual(documento, descontoPerc + descontoVlr * 100 / documento);
    if (cabecalho == 0)
        return true;
    // Adding the item discounts back gives the base by which the header discount is shared out.
    const double bruto = documento + FTotalDescontoItens();

    const auto itens = digEmNf::ItensVivos(m_.Conexao(), empresa, QStringLiteral("51"), codPedido,
                                           v.Texto(QStringLiteral("CodCliente")));
    if (!itens)
        return true;
    for (const TPedidoi* i : itens->Itens()) {
        const double quantidade = i->GetQuantidade();
        const double desconto = i->GetDescontovlr() * quantidade;
        // Items without a discount of their own are passed over, whatever their share of the
        // header discount.
        if (desconto == 0)
            continue;
        // The unit price is taken with IPI: 100 at a rate of 10 percent counts as 110.
        const double unitario = i->GetPrecounit() * (1 + i->GetAliqipi() / 100);
        const double linha = unitario * quantidade;
        if (linha == 0)
            continue;
        // With cabecalho 90 and bruto 1000, a line of 500 carries 45 of the header discount. Its
        // own discount of 50 makes 95, or 19 percent, which is refused when PercMax is 15.
        const double perc = (desconto + cabecalho * linha / bruto) * 100 / linha;
        if (perc > PercMax) {
            TMessageUtil::MostrarAlerta(QStringLiteral("O percentual de desconto informado para o produto ")
                                        + i->GetCodprod()
                                        + QStringLiteral("\ré superior ao máximo permitido."));
            return false;
        }
    }
    return true;
}

bool TDescontosDigEmNf::FVerificaDescontoValorVenda()
{
    static const QStringList kVendas{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                     QStringLiteral("4")};
    // The check applies only to operation types 1 to 4, and only while the ValorTotal field reads
    // zero.
    if (!kVendas.contains(m_.Cabecalho().TpOperacaoAtual()) || valor(QStringLiteral("ValorTotal")) != 0)
        return true;
    const double perc = valor(kDescontoPerc);
    const double desconto = valor(kDescontoVlr);
    if (!(perc > 0) && !(desconto > 0))
        return true;
    // DescontoVlr of an item is per unit.
    double soma = 0;
    for (const TPedidoi& i : m_.PedidoI())
        soma += i.GetQuantidade() * (i.GetPrecounit() - i.GetDescontovlr());
    if (soma <= 0)
        return true;
    const double vendas = FArredondaFormato(2, soma);
    // A percentage is turned into money on the rounded item total and added to the value; without
    // one the value stands alone.
    const double total = perc > 0 ? desconto + TFuncoes::CalcularPercentual(vendas, perc) : desconto;
    // The sale must stay strictly greater than its discount: on 100.00 a discount of 99.99 passes
    // and 100.00 is refused.
    if (!(vendas > FArredondaFormato(2, total))) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Desconto não pode ser maior ou igual o valor da venda."));
        return false;
    }
    return true;
}
