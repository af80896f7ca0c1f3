// The item section's quantity, price, discount and ICMS fields.
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "core/texto/rotinas_numero.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/engine/itens_dig_em_nf_dados.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/documentos_origem_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/checagens_devolucao_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/manifesto_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/nota_origem_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "invoicing/entryform/imports/importacao_dig_em_nf.h"
#include "invoicing/entryform/itementry/gravacao_item_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"
#include "model/fiscal/devolucoes/devolucao_compra_bo.h"
#include "model/pedidos/devolucoes/devolucao_venda_bo.h"
#include "model/pedidos/devolucoes/pedidoidevolucao.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/tipos/tipovenda_dao.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"
#include "model/produto/cadastro/detalhes/produtodetalhe_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "rotinas/documentos/rotinas_pedido_documento.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/items/descontos_dig_em_nf.h"

#include <cmath>

using namespace itensDigEmNf;

namespace {


// Two values closer than the tolerance count as equal.
bool maior(double A, double B, double Tolerancia)
{
    // The comparison is strict and one-sided: with a tolerance of 0.001, 10 against 9.9995 is not
    // greater, while 10 against 9.99 is. Swapping the arguments asks the opposite question, which
    // DescVlrExit2 relies on.
    return A - B > Tolerancia;
}

}  // namespace

// Each call replaces pedidoIDevol_, also when nothing is found. Callers may dereference it only
// after a true result, and a later lookup changes the line they read.
bool TItensDigEmNf::FLocalizaPedidoIDevol(const QString& CodEmpresa, const QString& TipoPedido,
                                          const QString& CodPedido, const QString& CodProd, const QString& CodGrade,
                                          const QString& Unidade, int IdItem)
{
    pedidoIDevol_ = TConsultasItemDigEmNf(m_.Conexao())
                        .ItemDoPedidoDevolvido(CodEmpresa, TipoPedido, CodPedido, CodProd, CodGrade, Unidade, IdItem);
    return pedidoIDevol_.has_value();
}

// True for a sales return that names both the type and the code of one order, while returns by
// item are switched off. With that parameter on, precoDaOrigem compares the price instead, so a
// sales return is held to one price source or the other.
bool TItensDigEmNf::devolucaoDeUmPedido()
{
    IVisaoDigEmNf& v = m_.Visao();
    if (Operacao().GetDevvenda() != QLatin1String("S"))
        return false;
    const auto paranf = d_->parametros(m_.Conexao()).RetornaParanf();
    if (paranf && paranf->GetUsaDevolucaoPorItem())
        return false;
    return !v.Texto(QStringLiteral("TipoPedidoDevol")).trimmed().isEmpty()
        && !v.Texto(QStringLiteral("CodPedidoDevol")).trimmed().isEmpty();
}

// Looks the line up from what is on the screen now plus idItemOrigem_, so its result changes once
// a line has been chosen. An empty grade is searched as "0000".
bool TItensDigEmNf::localizaItemDoPedidoDevolvido()
{
    IVisaoDigEmNf& v = m_.Visao();
    const QString grade = v.Texto(QStringLiteral("ComboGrade")).left(4).trimmed();
    return FLocalizaPedidoIDevol(sessaoAtual::codigoFilial(), v.Texto(QStringLiteral("TipoPedidoDevol")).trimmed(),
                                 v.Texto(QStringLiteral("CodPedidoDevol")).trimmed(),
                                 v.Texto(QStringLiteral("CodProd")).trimmed(),
                                 grade.isEmpty() ? QStringLiteral("0000") : grade,
                                 v.Texto(QStringLiteral("Unidade")).trimmed(), idItemOrigem_);
}

// Looks the item up twice: first to learn whether the order holds the product, then, after the
// choice of a line has set idItemOrigem_, to load exactly that line. The price is taken only from
// the second result. A false result means the entry of the item should not go on.
bool TItensDigEmNf::localizaItemDevolvido()
{
    IVisaoDigEmNf& v = m_.Visao();
    const auto abandona = [&](const QString& Mensagem, bool Alerta) {
        if (Alerta)
            TMessageUtil::MostrarAlerta(Mensagem);
        else
            TMessageUtil::MostrarInformacao(Mensagem);
        // The exit handlers run their full checks only when the last key is 13. Clearing it first
        // keeps the cancel and the focus change below from setting those checks off.
        m_.Quadro().DefinirUltimaTecla(0);
        if (dependencias_.PCancelaItem)
            dependencias_.PCancelaItem();
        v.DefinirTexto(QStringLiteral("CodProd"), {});
        v.DefinirTexto(QStringLiteral("MostraProduto"), {});
        v.Focar(QStringLiteral("BtIncItem"));
        return false;
    };
    if (!localizaItemDoPedidoDevolvido())
        return abandona(QStringLiteral("Este produto não pode ser devolvido, pois não faz parte do pedido ")
                            + QLatin1Char('"') + v.Texto(QStringLiteral("CodPedidoDevol")).trimmed()
                            + QStringLiteral("\"."),
                        false);
    // The line of a product the order holds more than once is chosen; a
    // declined choice abandons the entry there.
    TDocumentosOrigemDigEmNf(m_).PEscolheItemOrigemRepetido();
    // An id still at 0 means no line was chosen. Otherwise the lookup is repeated, because
    // pedidoIDevol_ still holds the result obtained before the choice.
    if (idItemOrigem_ == 0 || !localizaItemDoPedidoDevolvido())
        return false;
    const auto& linha = *pedidoIDevol_;
    // The apportioned total gives the price when there is one: a total of 95 over 10 units gives
    // 9.5. A zero quantity skips the division, and a zero result falls back to PrecoUnit.
    // PrecoNfExit2 repeats this formula, so the two must change together.
    const double rateado = linha.Quantidade == 0 ? 0 : linha.TotalRateado / linha.Quantidade;
    defineNumero(QStringLiteral("PrecoNf"), rateado != 0 ? rateado : linha.PrecoUnit, kCasasPreco);
    // Locking the price also turns off the greater-than-zero check in PrecoNfExit2, which looks
    // only at an enabled field. The comparison with the sold price still runs there.
    v.Habilitar(QStringLiteral("PrecoNf"), false);
    if (CampoProduto(QStringLiteral("TIPOPROD")) == QLatin1String("S"))
        return abandona(QStringLiteral("Não é possível realizar a devolução de um serviço."), true);
    return true;
}

void TItensDigEmNf::QuantidadeEnter()
{
    // Keeps the quantity as it stood before editing, so it has to be read before the lookup below
    // can cancel the item and change the fields.
    quantidadeNaEntrada_ = numero(QStringLiteral("Quantidade"));
    // A return of one origin order: the item names the sold line it
    // returns, and takes its price.
    if (m_.CdOperc() && idItemOrigem_ == 0 && devolucaoDeUmPedido() && !localizaItemDevolvido())
        return;
}

// The full check runs only when the field is left with Enter, but the IPI is recalculated on every
// exit, even after a refusal. The stock warning flag is cleared on both sides, so each exit starts
// able to warn.
void TItensDigEmNf::QuantidadeExit()
{
    avisoSemEstoque_ = false;
    if (m_.Quadro().UltimaTecla() == 13)
        QuantidadeExit2();
    avisoSemEstoque_ = false;
    if (dependencias_.PCalculaValorIPI)
        dependencias_.PCalculaValorIPI();
}

// Runs the checks in sequence and stops at the first refusal, which has by then told the user or
// moved the focus. The product comes first because the later checks read its data; the origin
// document and the total weight are touched only once everything has passed.
bool TItensDigEmNf::QuantidadeExit2()
{
    IVisaoDigEmNf& v = m_.Visao();
    const QString campo = QStringLiteral("Quantidade");
    const auto recusa = [&](const QString& Mensagem) {
        if (!Mensagem.isEmpty())
            TMessageUtil::MostrarAlerta(Mensagem);
        v.DefinirTexto(campo, {});
        v.Focar(campo);
        return false;
    };

    // Enter is consumed here. The messages and focus changes below can make other exit handlers
    // run, and with the key at 0 they skip their own full checks.
    m_.Quadro().DefinirUltimaTecla(0);
    if (v.Texto(QStringLiteral("CodProd")).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Código do produto não pode ficar em branco."));
        v.DefinirTexto(campo, {});
        v.Focar(QStringLiteral("CodProd"));
        return false;
    }
    // The product's fields are read further down through CampoProduto and NumeroProduto, so a code
    // refused here must end the check before any of them is used.
    if (!CodProdExit2(true, false))
        return false;
    const QString codigo = v.Texto(QStringLiteral("CodProd")).trimmed();
    const TCdoperc& op = Operacao();
    const QString tp = op.GetTpoperacao();
    const double quantidade = numero(campo);

    // Operation type "C" is the one that may go on with a zero or negative quantity.
    if (quantidade <= 0 && tp != QLatin1String("C"))
        return recusa(QStringLiteral("A quantidade deve ser maior que zero."));

    // This kind of complement carries a quantity of exactly 1, within 0.001: 1.0005 passes and
    // 1.002 is refused. The fraction check below is skipped for it, as the quantity is already
    // fixed.
    const bool complementoImportacao = tp == QLatin1String("D") && op.GetNotaComplementoImportacao() == 1;
    if (complementoImportacao && std::fabs(quantidade - 1) > 0.001)
        return recusa(QStringLiteral("A quantidade deve ser igual a 1 paa este tipo de operação."));
    if (!complementoImportacao && !FValidaFracionado(codigo, v.Texto(campo))) {
        v.DefinirTexto(campo, {});
        v.Focar(campo);
        return false;
    }

    TQuantidadesItemDigEmNf& quantidades = m_.RegrasItem().Quantidades();
    // The parameter is read at the first check and then kept in validaMultiplos_, so later items
    // do not read it again.
    if (!validaMultiplos_)
        validaMultiplos_ = quantidades.FParametroValidaMultiplo();
    if (*validaMultiplos_ == QLatin1String("S") && !quantidades.FValidaMultiplo(codigo, quantidade))
        return false;
    quantidades.PVerificaQuantidadeMedidas(v.Texto(QStringLiteral("Unidade")));

    // Stock: only goods (and services under serial control) of operations
    // that move stock.
    const bool avulso = codigo.startsWith(u'P') || codigo.startsWith(u'S');
    const bool servico = CampoProduto(QStringLiteral("TIPOPROD")) == QLatin1String("S")
        && CampoProduto(QStringLiteral("CONTROLESERIE")) != QLatin1String("S");
    // Codes that begin with P or S skip the stock check whatever their TIPOPROD says. The
    // consignment and return checks further down still apply to them.
    if (!avulso && !servico && op.GetAtualest() == QLatin1String("S")) {
        auto paratlm = d_->parametros(m_.Conexao()).RetornaParatlm();
        // The action decides what a shortage does: "I" skips the stock check, "S" accepts the
        // shortage silently, "B" warns and refuses, and any other value, including the empty one
        // used without parameters, warns and goes on. A missing stock record is refused under all
        // of them but "I", unless the operation is of type "A".
        const QString acao = paratlm ? paratlm->GetAcaonfsemestoque() : QString();
        const int casas = paratlm ? paratlm->GetDecimaisqtdedignf() : kCasasQuantidade;
        const int tipoGrade = static_cast<int>(NumeroProduto(QStringLiteral("GRADE")));
        // Only grade types 1 and 3 take a grade from the combo, whose first four characters are
        // the code. Other products keep their stock under "0000".
        const QString grade = (tipoGrade == 1 || tipoGrade == 3)
            ? v.Texto(QStringLiteral("ComboGrade")).left(4)
            : QStringLiteral("0000");
        const bool temEstoque = existeEstoque(m_.Conexao(), codigo, grade);
        const bool ignora = acao == QLatin1String("I") || tp == QLatin1String("A");
        if (!temEstoque) {
            if (!ignora) {
                TMessageUtil::MostrarAlerta(QStringLiteral("Não localizou registro de estoque para o produto ")
                                            + codigo + QStringLiteral("."));
                v.Focar(campo);
                return false;
            }
        } else if (!ignora && op.GetDevconsignaovend() != QLatin1String("S") && dependencias_.FEstoqueDisponivel) {
            // What the document already took is not counted twice.
            const double baixado =
                dependencias_.FQuantidadeJaBaixada ? dependencias_.FQuantidadeJaBaixada(codigo, grade) : 0;
            // Only the part not yet taken is needed: 10 typed with 4 already taken needs 6, so 6
            // available is enough. Both sides are rounded to the same number of decimals, or
            // binary residue could turn an exact match into a shortage.
            const double necessario = FArredonda(casas, quantidade - baixado);
            const double disponivel = FArredonda(casas, dependencias_.FEstoqueDisponivel(false));
            // The authorisation is asked for the whole quantity typed, not for the part still
            // needed after the deduction above.
            const bool autorizado =
                dependencias_.FQteProdAutorizada && dependencias_.FQteProdAutorizada(codigo, grade, quantidade);
            if (disponivel < necessario && acao != QLatin1String("S") && !autorizado) {
                // When this method is called again without going through QuantidadeExit, the flag
                // keeps the same warning from being repeated. Under "B" the quantity is still
                // refused, with or without the message.
                if (!avisoSemEstoque_)
                    TMessageUtil::MostrarAlerta(QStringLiteral("Não há estoque disponível."));
                avisoSemEstoque_ = true;
                if (acao == QLatin1String("B")) {
                    v.Focar(campo);
                    return false;
                }
            }
        }
    }

    {
        // The grade is worked out again because the one above exists only inside the stock block.
        // The consignment check runs for every item, also for those that move no stock.
        const int tipoGrade = static_cast<int>(NumeroProduto(QStringLiteral("GRADE")));
        const QString grade = (tipoGrade == 1 || tipoGrade == 3)
            ? v.Texto(QStringLiteral("ComboGrade")).left(4)
            : QStringLiteral("0000");
        if (!quantidadeConsignada(codigo, grade, quantidade))
            return false;
    }

    // The origin fields count only while they are visible, so text left in hidden ones does not
    // turn the item into a return.
    if (v.Visivel(QStringLiteral("TipoPedidoDevol")) && !v.Texto(QStringLiteral("TipoPedidoDevol")).trimmed().isEmpty()
        && !v.Texto(QStringLiteral("CodPedidoDevol")).trimmed().isEmpty()) {
        // Runs for any operation with an origin order and comes before the narrower checks: if
        // nothing is left to return it cancels the item, and the checks after it have nothing to
        // examine.
        if (!quantidadeDevolvivel(codigo, quantidade))
            return false;
        if (op.GetDevvenda() == QLatin1String("S")) {
            // A return of a manifest order takes back at most what remains of it.
            if (!quantidadeNoManifesto(codigo, quantidade))
                return false;
            if (!quantidadeNoItemDevolvido(quantidade))
                return false;
        }
        // An item under serial control is measured against the serials of the origin order; the
        // others are measured against the returns already entered. An item never goes through
        // both.
        if (devolucaoSerial()) {
            if (!seriaisDoPedidoDevolvido(codigo, quantidade))
                return false;
        } else if (!quantidadeNasDevolucoesAnteriores(codigo, quantidade)) {
            return false;
        }
    }

    // A return of an invoice of several orders takes only what those orders
    // sold and still hold.
    if (!TDocumentosOrigemDigEmNf(m_, &op).FValidaDevolucaoVariosPedidos())
        return false;

    TDocumentosOrigemDigEmNf(m_, &op).PHabilitaDocumentoOrigem();
    // Reached only when the quantity was accepted, so a refused value never gets into the weight:
    // 2.5 per unit times 4 gives 10.
    defineNumero(QStringLiteral("edtPesoTotal"), numero(QStringLiteral("edtPesoUnit")) * quantidade, kCasasQuantidade);
    return true;
}

// Answers true whenever the manifest rule does not apply: no origin order, another kind of
// operation, an order not found for this customer, or an order whose operation is not the
// ready-delivery one in the parameters.
bool TItensDigEmNf::quantidadeNoManifesto(const QString& CodProd, double Quantidade)
{
    IVisaoDigEmNf& v = m_.Visao();
    const QString tipo = v.Texto(QStringLiteral("TipoPedidoDevol")).trimmed();
    const QString pedido = v.Texto(QStringLiteral("CodPedidoDevol")).trimmed();
    TChecagensDevolucaoDigEmNf& devolucao = m_.Devolucao();
    if (tipo.isEmpty() || pedido.isEmpty() || !devolucao.FOperacaoProntaEntregaDevolucao())
        return true;
    const QString filial = sessaoAtual::codigoFilial();
    // This lookup has to succeed before PedidoCDevol() is dereferenced below, so the order of the
    // two tests matters.
    if (!devolucao.FLocalizaPedidoCDevol(filial, tipo, pedido, v.Texto(QStringLiteral("CodCliente")).trimmed()))
        return true;
    const auto paratlm = d_->parametros(m_.Conexao()).RetornaParatlm();
    if (!paratlm || devolucao.PedidoCDevol()->CodOper.trimmed() != paratlm->GetCodoperprontaentre().trimmed())
        return true;
    const int tipoGrade = static_cast<int>(NumeroProduto(QStringLiteral("GRADE")));
    const QString grade =
        (tipoGrade == 1 || tipoGrade == 3) ? v.Texto(QStringLiteral("ComboGrade")).left(4) : QStringLiteral("0000");
    QString mensagem = QStringLiteral("Não é possível devolver ");
    // The message goes into the balance call with its opening words already in place, and is shown
    // only if the quantity is refused. With a balance of 5, a quantity of 5.0005 passes, while 6
    // is refused and the field is set to 5.
    const double saldo = TManifestoDigEmNf(m_).FSaldoPedidoManifesto(filial, tipo, pedido, CodProd, grade, mensagem);
    // Only the sold line of this product and grade is held to the balance.
    if (Quantidade - saldo <= 0.001 || !localizaItemDoPedidoDevolvido())
        return true;
    TMessageUtil::MostrarInformacao(mensagem);
    defineNumero(QStringLiteral("Quantidade"), saldo, kCasasQuantidade);
    v.Focar(QStringLiteral("Quantidade"));
    return false;
}

// No consignment balance found means no limit. Otherwise both sides are rounded to 6 decimals, so
// 3.0000001 against a balance of 3 passes.
bool TItensDigEmNf::quantidadeConsignada(const QString& CodProd, const QString& CodGrade, double Quantidade)
{
    IVisaoDigEmNf& v = m_.Visao();
    double disponivel = 0;
    if (!m_.RegrasItem().Grades().FSaldoConsignacao(QString(), CodProd, disponivel, CodGrade)
        || FArredondaFormato(6, disponivel) >= FArredondaFormato(6, Quantidade))
        return true;
    // The wording follows the operation: a consignment return speaks of the supplier, then a
    // filled origin order is mentioned, and the customer text is what remains. The first test wins
    // when both conditions hold.
    QString texto = QStringLiteral("A quantidade disponível em consignação para esse cliente é de ");
    if (Operacao().GetDevconsignaovend().trimmed() == QLatin1String("S"))
        texto = QStringLiteral("A quantidade disponível consignada com esse fornecedor é de ");
    else if (!v.Texto(QStringLiteral("CodPedidoDevol")).trimmed().isEmpty())
        texto = QStringLiteral("A quantidade disponível em consignação para esse pedido de devolução é de ");
    TMessageUtil::MostrarAlerta(texto + formatarMascara(QStringLiteral("###,###,##0.00"), disponivel)
                                + QStringLiteral("."));
    // The field goes back to 0 here, not to the available quantity as the return checks do, so the
    // user has to type a new value.
    defineNumero(QStringLiteral("Quantidade"), 0, kCasasQuantidade);
    v.Focar(QStringLiteral("Quantidade"));
    return false;
}

// A line that cannot be found sets no limit here; the refusal of a product outside the order
// belongs to localizaItemDevolvido, when the quantity field is entered.
bool TItensDigEmNf::quantidadeNoItemDevolvido(double Quantidade)
{
    IVisaoDigEmNf& v = m_.Visao();
    if (v.Texto(QStringLiteral("TipoPedidoDevol")).trimmed().isEmpty()
        || v.Texto(QStringLiteral("CodPedidoDevol")).trimmed().isEmpty() || !localizaItemDoPedidoDevolvido())
        return true;
    // The limit adds the auxiliary quantity to the sold one: 10 plus 2 allows 12. Rounding to 4
    // decimals lets 12.00004 through, while 13 is refused and 12 is written into the field.
    const double vendido = FArredonda(4, pedidoIDevol_->Quantidade + pedidoIDevol_->QtAuxRecPorCfop);
    if (FArredonda(4, Quantidade) <= vendido)
        return true;
    TMessageUtil::MostrarInformacao(
        QStringLiteral("Não é possível devolver uma quantidade maior do que ")
        + formatarMascara(QStringLiteral("###,###,##0.00"), vendido)
        + QStringLiteral(", pois essa foi a quantidade vendida deste produto no pedido ") + QLatin1Char('"')
        + v.Texto(QStringLiteral("CodPedidoDevol")).trimmed() + QStringLiteral("\"."));
    defineNumero(QStringLiteral("Quantidade"), vendido, kCasasQuantidade);
    v.Focar(QStringLiteral("Quantidade"));
    return false;
}

// Three conditions must hold together: the operation moves stock, the product is under serial
// control, and the billing parameters switch the control on. Missing parameters count as off.
bool TItensDigEmNf::devolucaoSerial()
{
    if (Operacao().GetAtualest() != QLatin1String("S")
        || CampoProduto(QStringLiteral("CONTROLESERIE")) != QLatin1String("S"))
        return false;
    const auto parafat = d_->parametros(m_.Conexao()).RetornaParafat();
    return parafat && parafat->GetControleserie() == QLatin1String("S");
}

bool TItensDigEmNf::seriaisDoPedidoDevolvido(const QString& CodProd, double Quantidade)
{
    IVisaoDigEmNf& v = m_.Visao();
    const TCdoperc& op = Operacao();
    const QString pedido = v.Texto(QStringLiteral("CodPedidoDevol")).trimmed();
    if ((op.GetDevvenda() != QLatin1String("S") && op.GetDevcmp() != QLatin1String("S"))
        || v.Texto(QStringLiteral("TipoPedidoDevol")).trimmed().isEmpty() || pedido.isEmpty() || !devolucaoSerial())
        return true;
    const int seriais =
        TConsultasItemDigEmNf(m_.Conexao()).SeriaisDoPedidoDevolvido(sessaoAtual::codigoFilial(), CodProd, pedido);
    const int selecionados = m_.SeriaisSel() ? static_cast<int>(m_.SeriaisSel()->size()) : 0;
    // Serials already selected add to those the order still offers: 3 available and 2 selected
    // allow 5, and 6 is refused. When the order offers none, this check sets no limit. A refusal
    // leaves the typed quantity in place.
    if (seriais < 1 || Quantidade <= seriais + selecionados)
        return true;
    TMessageUtil::MostrarAlerta(QStringLiteral("O documento de origem possui ") + QString::number(seriais)
                                + QStringLiteral(" serial(is) disponível(is) para devolução."));
    v.Focar(QStringLiteral("Quantidade"));
    return false;
}

// The pointer is borrowed from the current item's list of origins, so it must not be deleted or
// kept after that item changes. Null means the item has no origin row, and callers then skip their
// check.
const TPedidoidevolucao* TItensDigEmNf::primeiraLinhaDeOrigem() const
{
    const std::shared_ptr<TItem>& item = m_.VendaNF().ItemAtual();
    if (!item || !item->GetDevolucaoItens() || item->GetDevolucaoItens()->Count() == 0)
        return nullptr;
    return item->GetDevolucaoItens()->GetItem(0);
}

QString TItensDigEmNf::gradeDevolvida() const
{
    const QString grade = m_.Visao().Texto(QStringLiteral("ComboGrade")).left(4).trimmed();
    return grade.isEmpty() ? QStringLiteral("0000") : grade;
}

// Returns 0 both without an origin row and when nothing is left. quantidadeDevolvivel would take
// that 0 as fully returned, so it tests for the row before calling.
double TItensDigEmNf::quantidadeDisponivelNaOrigem(const QString& CodProd)
{
    const TPedidoidevolucao* linha = primeiraLinhaDeOrigem();
    if (!linha)
        return 0;
    IVisaoDigEmNf& v = m_.Visao();
    const TCdoperc& op = Operacao();
    const QString filial = sessaoAtual::codigoFilial();
    // The purchase query serves only operations that are not also sales returns; everything else
    // uses the sales one. quantidadeNasDevolucoesAnteriores makes the same choice, which keeps the
    // limit it shows in line with the rule it applied.
    if (op.GetDevvenda() != QLatin1String("S") && op.GetDevcmp() == QLatin1String("S")) {
        // The invoice's quantity is in the unit the item is returned in.
        m_.VendaNF().ItemAtual()->SetUnidade(v.Texto(QStringLiteral("Unidade")).trimmed());
        // The unit has just been written to the current item itself, so this query has a lasting
        // side effect on it.
        return TDevolucaoCompraBO::getInstancia()->RetornaQuantidadeDisponivel(
            filial, linha->GetDoctoOrigem(), linha->GetId_itemOrigem(), gradeDevolvida(), CodProd,
            linha->GetCompDoctoOrigem());
    }
    // The rows the item itself stored (an item altered) are not counted
    // against it.
    return TDevolucaoVendaBO::getInstancia()->RetornaQuantidadeDisponivel(
        filial, pedidoDigitado(), QStringLiteral("51"), linha->GetDoctoOrigem(), linha->GetCompDoctoOrigem(), CodProd,
        gradeDevolvida(), QStringLiteral("51"), idItemOrigem_, idItemAtual_);
}

bool TItensDigEmNf::quantidadeDevolvivel(const QString& CodProd, double Quantidade)
{
    IVisaoDigEmNf& v = m_.Visao();
    if (!primeiraLinhaDeOrigem()
        || !m_.GravacaoItem().FLocaLizaTrocaProduto(
            sessaoAtual::codigoFilial(), v.Texto(QStringLiteral("TipoPedidoDevol")).trimmed(),
            digEmNf::CodPedido(v.Texto(QStringLiteral("CodPedidoDevol")).trimmed()), digEmNf::CodProd(CodProd),
            digEmNf::CodGrade(gradeDevolvida())))
        return true;
    // Rounding comes before the test for zero, so a residue such as 0.00003 counts as fully
    // returned rather than as a tiny balance.
    const double disponivel = FArredonda(4, quantidadeDisponivelNaOrigem(CodProd));
    const QString produto = CodProd + QStringLiteral(" - ") + CampoProduto(QStringLiteral("DESCRICAO")).trimmed();
    if (disponivel == 0) {
        TMessageUtil::MostrarInformacao(QStringLiteral("O Produto ") + produto
                                        + QStringLiteral(" já foi totalmente devolvido."));
        // Nothing can be returned, so the item is cancelled instead of corrected. The key is
        // cleared first, because the cancel and the focus change may run exit handlers.
        m_.Quadro().DefinirUltimaTecla(0);
        if (dependencias_.PCancelaItem)
            dependencias_.PCancelaItem();
        v.Focar(QStringLiteral("BtIncItem"));
        return false;
    }
    if (FArredonda(4, Quantidade) <= disponivel)
        return true;
    TMessageUtil::MostrarInformacao(QStringLiteral("A quantidade do produto ") + produto
                                    + QStringLiteral(" a ser devolvida tem que ser menor ou igual a ")
                                    + formatarMascara(QStringLiteral("###,##0.00"), disponivel) + QStringLiteral("."));
    // Some balance remains: it is offered in the field, and the refusal makes the user confirm it.
    defineNumero(QStringLiteral("Quantidade"), disponivel, kCasasQuantidade);
    v.Focar(QStringLiteral("Quantidade"));
    return false;
}

// Besides widening the check on earlier returns, a true result makes PrecoNfExit2 accept the price
// without comparing it with the origin.
bool TItensDigEmNf::devolucaoComDocumentosContados()
{
    const TCdoperc& op = Operacao();
    return (op.GetDevvenda() == QLatin1String("S") || op.GetDevcmp() == QLatin1String("S"))
        && m_.Importacao().QtdeTrocasDocumento() > 0;
}

// Purchase returns with an origin row are always checked; other operations only when documents
// have been counted for the return.
bool TItensDigEmNf::quantidadeNasDevolucoesAnteriores(const QString& CodProd, double Quantidade)
{
    const TPedidoidevolucao* linha = primeiraLinhaDeOrigem();
    const TCdoperc& op = Operacao();
    const bool compra = op.GetDevcmp() == QLatin1String("S");
    if (!linha || (!compra && !devolucaoComDocumentosContados()))
        return true;
    IVisaoDigEmNf& v = m_.Visao();
    const QString filial = sessaoAtual::codigoFilial();
    const bool cabe = op.GetDevvenda() != QLatin1String("S") && compra
        ? TDevolucaoCompraBO::getInstancia()->ValidaQuantidadeNota(filial, linha->GetDoctoOrigem(),
                                                                   linha->GetId_itemOrigem(), gradeDevolvida(),
                                                                   CodProd, linha->GetCompDoctoOrigem(), Quantidade)
        : TDevolucaoVendaBO::getInstancia()->PermiteQuantidadeDevolucao(
              filial, pedidoDigitado(), QStringLiteral("51"), linha->GetDoctoOrigem(), linha->GetCompDoctoOrigem(),
              CodProd, gradeDevolvida(), QStringLiteral("51"), idItemOrigem_, idItemAtual_, Quantidade);
    if (cabe)
        return true;
    TMessageUtil::MostrarInformacao(
        QStringLiteral("Já existem pedidos de devolução para este produto e não é possível devolver uma quantidade "
                       "maior do que ")
        + formatarMascara(QStringLiteral("###,###,##0.00"), quantidadeDisponivelNaOrigem(CodProd))
        + QStringLiteral(", pois essa é a quantidade disponível para devolução do pedido ")
        + v.Texto(QStringLiteral("CodPedidoDevol")).trimmed() + QStringLiteral("."));
    // Unlike the checks that offer the allowed quantity, this one empties the item and sends the
    // user back to the product. CodProd is enabled before it receives the focus, since it may have
    // been locked.
    m_.Quadro().DefinirUltimaTecla(0);
    for (const char* campo : {"CodProd", "Quantidade", "MostraProduto", "SegundaDesc"})
        v.DefinirTexto(QLatin1String(campo), {});
    v.Habilitar(QStringLiteral("CodProd"), true);
    v.Focar(QStringLiteral("CodProd"));
    return false;
}

// A value complement has its own price check and leaves before the IPI calculation and the maximum
// price notice. For the others, those two run on every exit and the full check only on Enter.
void TItensDigEmNf::PrecoNfExit()
{
    const TCdoperc& op = Operacao();
    if (op.GetTpoperacao() == QLatin1String("C") && op.GetNotacomplementovalor() == 1) {
        TNotaOrigemDigEmNf(m_).FValidaPrecoComplemento();
        return;
    }
    if (dependencias_.PCalculaValorIPI)
        dependencias_.PCalculaValorIPI();
    const double preco = numero(QStringLiteral("PrecoNf"));
    const double maximo =
        TProdutodetalheDao(m_.Conexao()).PrecoMaxVenda(m_.Visao().Texto(QStringLiteral("CodProd")).trimmed());
    // A maximum of 0 means there is none. The notice does not refuse the price: with a maximum of
    // 50, a price of 60 shows it and is still accepted, while 50 shows nothing.
    if (maximo > 0 && preco > 0 && maximo < preco)
        TMessageUtil::MostrarInformacao(
            QStringLiteral("Valor unitário superior ao preço máximo de venda configurado, resultando no Valor ICMS ST "
                           "= 0.\rCadastro de produtos => aba preços/fornecedores => preço máximo venda = ")
            + formatarMascara(QStringLiteral("###,###,##0.00"), maximo));
    if (m_.Quadro().UltimaTecla() == 13)
        PrecoNfExit2();
}

// The price is compared with its origin in three steps: the origin row, the several orders of an
// invoice, then the single order. The first mismatch ends the check.
bool TItensDigEmNf::PrecoNfExit2()
{
    IVisaoDigEmNf& v = m_.Visao();
    if (v.Habilitado(QStringLiteral("PrecoNf")) && numero(QStringLiteral("PrecoNf")) <= 0) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Preço unitário") + QStringLiteral(" não pode ser menor ou igual a zero!"));
        v.Focar(QStringLiteral("PrecoNf"));
        return false;
    }
    if (devolucaoComDocumentosContados())
        return true;
    if (!precoDaOrigem())
        return false;
    if (!TDocumentosOrigemDigEmNf(m_, &Operacao()).FValidaPrecoVariosPedidos())
        return false;
    // A return of one order: the price is the one the line was sold for.
    if (devolucaoDeUmPedido() && localizaItemDoPedidoDevolvido()) {
        const auto& linha = *pedidoIDevol_;
        const double rateado = linha.Quantidade == 0 ? 0 : linha.TotalRateado / linha.Quantidade;
        const double vendido = rateado != 0 ? rateado : linha.PrecoUnit;
        // The price may differ from the sold one by up to 0.009: against 9.50, 9.505 passes and
        // 9.52 is refused. The sold price is then written back for the user to confirm.
        if (std::fabs(numero(QStringLiteral("PrecoNf")) - vendido) > 0.009) {
            TMessageUtil::MostrarInformacao(QStringLiteral("O valor informado diverge do valor da venda, conforme pedido ")
                                            + QLatin1Char('"') + v.Texto(QStringLiteral("CodPedidoDevol")).trimmed()
                                            + QStringLiteral("\"."));
            defineNumero(QStringLiteral("PrecoNf"), vendido, kCasasPreco);
            v.Focar(QStringLiteral("PrecoNf"));
            return false;
        }
    }
    return true;
}

// Returns priced by their origin documents take the first row's price.
bool TItensDigEmNf::precoDaOrigem()
{
    const TCdoperc& op = Operacao();
    const auto paranf = d_->parametros(m_.Conexao()).RetornaParanf();
    // Sales returns compare with the origin row only when returns by item are on, purchase returns
    // only when their own parameter is 1. Without parameters neither applies and the price is
    // accepted.
    const bool porItem = op.GetDevvenda() == QLatin1String("S") && paranf && paranf->GetUsaDevolucaoPorItem();
    const bool compra =
        op.GetDevcmp() == QLatin1String("S") && paranf && paranf->GetPrecoDevolucaoCompras() == 1;
    const TPedidoidevolucao* linha = primeiraLinhaDeOrigem();
    if ((!porItem && !compra) || !linha)
        return true;
    const double origem = FArredonda(kCasasPreco, linha->GetPreco());
    // The difference may reach about 0.01: with an origin price of 9.50, 9.505 passes, while 9.52
    // is refused and replaced by 9.50.
    if (std::fabs(numero(QStringLiteral("PrecoNf")) - origem) <= 0.01)
        return true;
    TMessageUtil::MostrarInformacao(
        QStringLiteral("O valor informado diverge do valor unitário dos documentos de origem referenciados."));
    defineNumero(QStringLiteral("PrecoNf"), origem, kCasasPreco);
    m_.Visao().Focar(QStringLiteral("PrecoNf"));
    return false;
}

bool TItensDigEmNf::DescVlrExit2()
{
    IVisaoDigEmNf& v = m_.Visao();
    const TCdoperc& op = Operacao();
    const bool devolucao = op.GetDevvenda() == QLatin1String("S") || op.GetDevcmp() == QLatin1String("S");
    // Returns compare more tightly. On a price of 10, a discount of 9.9995 is refused on an
    // ordinary item, since the 0.0005 left is within 0.001, but is accepted on a return.
    const double tolerancia = devolucao ? 0.000001 : 0.001;
    const double desconto = numero(QStringLiteral("DescVlr"));
    const double preco = numero(QStringLiteral("PrecoNf"));
    // Only a discount the user can edit is checked. A disabled one keeps its value and still feeds
    // the percentage below.
    if (v.Habilitado(QStringLiteral("DescVlr"))) {
        QString erro;
        if (maior(0, desconto, tolerancia))
            erro = QStringLiteral("Desconto não pode ser menor do que zero.");
        else if (maior(desconto, 0, tolerancia) && !maior(preco, desconto, tolerancia))
            erro = QStringLiteral("Desconto não pode ser maior ou igual ao preço unitário.");
        if (!erro.isEmpty()) {
            TMessageUtil::MostrarAlerta(erro);
            v.DefinirTexto(QStringLiteral("DescVlr"), {});
            v.Focar(QStringLiteral("DescVlr"));
            return false;
        }
    }
    // The percentage follows the value, so 5 on a price of 40 gives 12.5, and a zero price gives
    // 0. It is left alone when it was the last one typed, as recalculating it to 2 decimals could
    // change what the user entered, and also when the focus is already on BtOkItem.
    if (v.Focado() != QLatin1String("BtOkItem") && !m_.RegrasItem().Descontos().DescPercDigitadoPorUltimo())
        defineNumero(QStringLiteral("DescPerc"), preco == 0 ? 0 : desconto / preco * 100, 2);
    return true;
}

// The check comes before the IPI, so a refused discount is already cleared when the tax is
// calculated.
void TItensDigEmNf::DescVlrExit()
{
    if (m_.Quadro().UltimaTecla() == 13)
        DescVlrExit2();
    if (dependencias_.PCalculaValorIPI)
        dependencias_.PCalculaValorIPI();
}

namespace {

// A rate typed on the item must lie between 0 and its ceiling.
bool faixaValida(IVisaoDigEmNf& v, const QString& Campo, double Teto, const QString& Mensagem, bool Verificar)
{
    if (!Verificar)
        return true;
    // An empty or unreadable text counts as 0 and passes. Both ends of the range are accepted:
    // with a ceiling of 100, 100 passes and 100.01 is refused.
    const double valor = formatoBR::lerNumero(v.Texto(Campo)).value_or(0);
    if (valor > Teto || valor < 0) {
        TMessageUtil::MostrarAlerta(Mensagem);
        v.DefinirTexto(Campo, {});
        v.Focar(Campo);
        return false;
    }
    return true;
}

}  // namespace

// Lets the two rate checks run even when their fields are disabled, because a locked item would
// otherwise skip them. Without a current item the answer is false.
bool TItensDigEmNf::itemBloqueado() const
{
    const TPedidoi* item = itemAtual();
    return item && item->GetBloquearAlteracaoItemNF() == 1;
}

bool TItensDigEmNf::AliqIcmExit2()
{
    return faixaValida(m_.Visao(), QStringLiteral("AliqIcm"), 100,
                       QStringLiteral("Aliq. ICMS não pode ser maior que 100% nem menor que 0%."),
                       m_.Visao().Habilitado(QStringLiteral("AliqIcm")) || itemBloqueado());
}

bool TItensDigEmNf::BaseIcmExit2()
{
    // The base may go above 100% here, up to 200%, whereas the rate in AliqIcmExit2 stops at 100%.
    return faixaValida(m_.Visao(), QStringLiteral("BaseIcm"), 200,
                       QStringLiteral("Base ICMS não pode ser maior que 200% nem menor que 0%."),
                       m_.Visao().Habilitado(QStringLiteral("BaseIcm")) || itemBloqueado());
}

void TItensDigEmNf::AliqIcmExit()
{
    if (m_.Quadro().UltimaTecla() == 13)
        AliqIcmExit2();
}

void TItensDigEmNf::BaseIcmExit()
{
    if (m_.Quadro().UltimaTecla() == 13)
        BaseIcmExit2();
}

// Tells whether the sale type sets a price at all. An empty USARPRECO and the value 4 both mean it
// does not, which matches FPrecoTipoVenda, where they end in the default and give 0.
bool TItensDigEmNf::FTipoVendaDefinePreco()
{
    const QString tipo = m_.Visao().Texto(QStringLiteral("TipoVenda")).trimmed();
    if (tipo.isEmpty())
        return false;
    // The code is padded to four digits before the search, so 7 typed on the screen is looked up
    // as 0007. FPrecoTipoVenda has to pad it the same way.
    const QVariantHash linha = TTipovendaDao(m_.Conexao()).PrecoDoTipoVenda(tipo.rightJustified(4, u'0'));
    const QString usar = linha.value(QStringLiteral("USARPRECO")).toString().trimmed();
    return !usar.isEmpty() && usar != QLatin1String("4");
}

double TItensDigEmNf::FPrecoTipoVenda()
{
    // Produto follows the code typed on the item.
    const QString codProd = m_.Visao().Texto(QStringLiteral("CodProd")).trimmed();
    // The price columns below come from the loaded product, so it is reopened when the typed code
    // differs; otherwise the prices of the previous product would be used.
    if (CampoProduto(QStringLiteral("CODPROD")) != codProd)
        abreProduto(codProd);
    const QVariantHash tipo = TTipovendaDao(m_.Conexao())
                                  .PrecoDoTipoVenda(
                                      m_.Visao().Texto(QStringLiteral("TipoVenda")).trimmed().rightJustified(4, u'0'));
    const auto positivo = [](double x) { return x > 0 ? x : 0; };
    // Reads the cost of the loaded product for this branch and the current grade. A missing record
    // gives 0, and any column name other than PRECOMEDIO gives the cost price.
    const auto custo = [&](const char* Coluna) {
        const auto comp =
            TCompprodDaoImpl(m_.Conexao())
                .RetornaCompprod(CampoProduto(QStringLiteral("CODPROD")), sessaoAtual::codigoFilial(), gradeAtual_);
        if (!comp)
            return 0.0;
        return qstrcmp(Coluna, "PRECOMEDIO") == 0 ? comp->GetPrecomedio() : comp->GetPrecocusto();
    };
    // The text is turned into a number, and one that is empty or not numeric becomes 0 and ends in
    // the default. Note that 5 selects PRECO4, since 4 is the value that sets no price.
    switch (tipo.value(QStringLiteral("USARPRECO")).toString().trimmed().toInt()) {
    case 1:
        return positivo(NumeroProduto(QStringLiteral("PRECO")));
    case 2:
        return positivo(NumeroProduto(QStringLiteral("PRECO2")));
    case 3:
        return positivo(NumeroProduto(QStringLiteral("PRECO3")));
    case 5:
        return positivo(NumeroProduto(QStringLiteral("PRECO4")));
    case 6:
        return custo("PRECOCUSTO");
    case 7:
        return custo("PRECOMEDIO");
    case 8: {
        // The margin is added on top of the cost: 30 percent on a cost of 50 gives 65. Without a
        // positive margin the product's first price is used instead.
        const double lucro = tipo.value(QStringLiteral("PERC_LUCRO_P1")).toDouble();
        if (lucro > 0) {
            const double c = custo("PRECOCUSTO");
            return lucro / 100 * c + c;
        }
        return NumeroProduto(QStringLiteral("PRECO"));
    }
    default:
        return 0;
    }
}
