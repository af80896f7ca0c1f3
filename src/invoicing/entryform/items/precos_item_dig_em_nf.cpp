/*
 * Proposes the price of the item being entered and the units it can be sold in, working on the
 * form's fields through the engine's view. FPrecoPadrao searches the price sources of the product,
 * while FPrecoPadraoPorUnidade reads the prices of a single unit row; UnidadeClick picks between
 * the two and writes the result to PrecoNf. The unit loaders fill unidadesItem_ and then refresh
 * the view, and UnidadeExit2 falls back on PCarregaOutrasUnidades when it refuses a unit. The
 * current price list number and the saved text of panel 1 are shared state: PrecoNfEnter saves the
 * panel text that the price list hints are built on.
 */
#include "invoicing/entryform/items/precos_item_dig_em_nf.h"

#include "access/usuarios/usuario_bo.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "invoicing/entryform/items/produto_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/documentos_origem_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/pagamentos/formas/condpag.h"
#include "model/pagamentos/formas/condpag_dao.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/pedido/tipos/tipovenda.h"
#include "model/pedidos/pedido/tipos/tipovenda_dao.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/grades/prodgrade.h"
#include "model/produto/grades/prodgrade_dao.h"
#include "model/produto/unidades/produnid.h"
#include "model/produto/unidades/produnid_dao.h"
#include "model/produto/unidades/unidades.h"
#include "model/produto/unidades/unidades_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "invoicing/entryform/specialdocs/checagens_devolucao_dig_em_nf.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"

#include <QDate>

namespace {

const QString kStatusPrecoNf = QStringLiteral(" - Pressione <Seta para Baixo> para selecionar preço");

// A failure of the unit routines goes on with its class name after a
// carriage return, as the clerk reports it to support.
[[noreturn]] void relancar(const std::exception& e)
{
    // Because e is a reference to a polymorphic type, typeid gives the class actually thrown and
    // not std::exception. The callers catch by const reference for the same reason; catching by
    // value would lose the class. Being noreturn, this function can also end the catch block of a
    // method that must return a value.
    throw Exception(MensagemDe(e) + QLatin1Char('\r') + QLatin1String(typeid(e).name()));
}

}  // namespace

bool TPrecosItemDigEmNf::precoPorFilial()
{
    // Missing billing parameters count as prices not kept per branch.
    const auto parafat = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
    return parafat && parafat->GetPrecoporfilial() == QLatin1String("S");
}

// The text is built from the saved panel text and not from what the panel shows now, so cycling
// through the lists replaces the hint instead of adding one hint after another.
void TPrecosItemDigEmNf::mostrarLista(int Numero, const QString& Proximo)
{
    m_.Visao().DefinirPainel(1, statusPrecoSalvo_ +
                                    QStringLiteral(" - (Preço %1) - Pressione <Seta p/ Baixo> p/ "
                                                   "visualizar Preço ")
                                        .arg(Numero) +
                                    Proximo);
}

// Zero in preco means "not decided yet": each source is tried only while the price is still zero,
// so the order of the blocks is the order of precedence. The payment term and the unit conversion
// then work on whichever price won. An unknown product gives 0, and a purchase return can leave
// early with the price of the incoming invoice.
double TPrecosItemDigEmNf::FPrecoPadrao(bool Converter, const QString& CodProd, const QString& CodGrade)
{
    auto& v = m_.Visao();
    TSQLConnection* cn = m_.Conexao();
    // Only the first four characters of the ComboGrade text are used as the grade code. A code
    // passed by the caller is taken whole.
    const QString grade = CodGrade.isEmpty() ? v.Texto(QStringLiteral("ComboGrade")).left(4) : CodGrade;
    const auto produto = digEmNf::LerProduto(cn, CodProd);
    if (!produto)
        return 0;

    // A sale type may ask that promotions be left out; with none, or one
    // that leaves the price to the list (UsarPreco 4), the price list decides.
    const QString tipoVenda = v.Texto(QStringLiteral("TipoVenda")).trimmed();
    std::unique_ptr<TTipovenda> tv;
    if (!tipoVenda.isEmpty())
        tv = TTipovendaDao(cn).RetornaTipovenda(FStrZero(tipoVenda, 4));
    // A sale type that is filled in but not registered leaves tv null: promotions still apply, but
    // porLista is false, so the price list is skipped and the product's first price is the last
    // resort.
    const bool ignoraPromocao = tv && tv->GetDesconsidera_Preco_Promocional() != 0;
    const bool porLista = tipoVenda.isEmpty() || (tv && tv->GetUsarpreco() == 4);

    const auto& operacao = m_.CdOperc();
    const auto paranf = TParametrosBO::getInstancia(cn)->RetornaParanf();
    // This return comes before all other sources, so neither promotion, payment term nor unit
    // conversion touches the price of a purchase return. An empty grade is looked up as "0000".
    if (operacao && operacao->GetDevcmp() == QLatin1String("S") && paranf && paranf->GetPrecoDevolucaoCompras() == 1)
        // A purchase return keeps the price the product was bought at on the
        // incoming invoice being returned.
        return TDocumentosOrigemDigEmNf(m_).FPrecoNotaEntrada(
            ValoresLogin().FilialLogada, m_.Devolucao().DocumentoDevolvido(),
            grade.isEmpty() ? QStringLiteral("0000") : grade, CodProd, v.Texto(QStringLiteral("CodCliente")).trimmed());

    double preco = 0;
    // An inactive grade, or an active one priced at zero, leaves preco at 0 and lets the next
    // sources decide.
    if (const auto pg = grades::TProdgradeDaoImpl(cn).RetornaGrade(CodProd, grade);
        pg && pg->GetAtiva() == QLatin1String("S"))
        preco = pg->GetPrecograde();

    if (preco == 0) {
        v.Mostrar(QStringLiteral("Promocao"), false);
        // The promotion is judged by the session's movement date, not by the computer's clock.
        // Both ends are inclusive: a promotion from the 1st to the 10th still holds for a movement
        // dated the 10th.
        const QDate hoje = formatoBR::lerData(ValoresLogin().DataMovimento);
        const QDateTime inicio = produto->GetDatainipromo();
        const QDateTime fim = produto->GetDatafimpromo();
        // A promotion without an end date never runs; without a start it
        // runs from the beginning.
        const bool emPromocao = fim.isValid() && fim.date() >= hoje && (!inicio.isValid() || inicio.date() <= hoje);
        if (emPromocao && !ignoraPromocao) {
            if (produto->GetPrecopromo() > 0) {
                preco = produto->GetPrecopromo();
                v.DefinirTexto(QStringLiteral("Promocao"), QStringLiteral("Produto em Promoção"));
                v.Mostrar(QStringLiteral("Promocao"), true);
            } else {
                // A promotion in force whose price is zero or less does not stop the sale. The
                // clerk is warned and the normal price is taken here, so a nonzero normal price
                // also keeps the sale type and the price list from being tried.
                TMessageUtil::MostrarAlerta(QStringLiteral("O preço promocional do produto ") + produto->GetCodprod()
                                            + QStringLiteral(" é menor que ZERO. Este produto será\r"
                                                             "vendido com o preço de venda atual: ")
                                            + formatoBR::locale().toString(produto->GetPreco(), 'g', 15));
                preco = produto->GetPreco();
            }
        }
    }

    if (preco == 0 && m_.Itens().FTipoVendaDefinePreco())
        preco = m_.Itens().FPrecoTipoVenda();
    if (preco == 0 && porLista) {
        // The next list number is only for the hint in the panel; the price itself comes from
        // numPrecoAtual_. While that is still 0, no case matches, no hint is shown and the
        // product's first price is used further down.
        const int proximo =
            TUsuarioBO::getInstancia()->RetornaProximoPreco(ValoresLogin().UsuarioLogado, numPrecoAtual_, false, false);
        const QString n = QString::number(proximo);
        switch (numPrecoAtual_) {
        case 1: preco = produto->GetPreco(); mostrarLista(1, n); break;
        case 2: preco = produto->GetPreco2(); mostrarLista(2, n); break;
        case 3: preco = produto->GetPreco3(); mostrarLista(3, n); break;
        case 4: preco = produto->GetPreco4(); mostrarLista(4, n); break;
        default: break;
        }
    }
    if (preco == 0)
        preco = produto->GetPreco();

    // The term's increase is a percentage: 10 gives a factor of 1.1, so 50.00 becomes 55.00. A
    // blank or unknown term leaves the price as it is.
    const QString prazo = v.Texto(QStringLiteral("CodPrazo")).trimmed();
    if (!prazo.isEmpty())
        if (const auto cp = TCondpagDaoImpl(cn).RetornarCondpag(prazo))
            preco *= cp->GetAumentopreco1() / 100 + 1;

    const QString unidadeVenda = v.Texto(QStringLiteral("Unidade"));
    // With a factor of 12, "D" turns a price of 120.00 into 10.00, and any other value turns 10.00
    // into 120.00. A zero factor under "D" gives 0 instead of a division by zero. A unit that is
    // not registered shows an error and also gives 0, so that an unconverted price is not proposed
    // for the wrong unit.
    if (Converter && unidadeVenda != produto->GetUnidadesaida()) {
        if (const auto u = FLocalizaUnidades(unidadeVenda)) {
            if (u->multDivide == QLatin1String("D"))
                preco = u->fator != 0 ? preco / u->fator : 0;
            else
                preco *= u->fator;
        } else {
            TMessageUtil::MostrarErro(QStringLiteral(
                "Atenção: não localizou a unidade ao tentar converter o preço.\rCHAMAR SUPORTE ..."));
            preco = 0;
        }
    }

    // Installations that bill the public health system take the first or
    // the second price, as the operation says, whatever came before.
    if (operacao)
        if (const auto sus = digEmNf::UsaSusNF(cn, operacao->GetCodoper()))
            preco = *sus == QLatin1String("S") ? produto->GetPreco() : produto->GetPreco2();
    return preco;
}

// Chooses among the four prices of the unit row, with no promotion, payment term or conversion
// applied, since the row already holds prices for that unit. A chosen price of zero falls back to
// the row's first price.
double TPrecosItemDigEmNf::FPrecoPadraoPorUnidade(const TProdunid& Produnid)
{
    try {
        int numero = numPrecoAtual_;
        if (m_.Itens().FTipoVendaDefinePreco()) {
            const auto tv = TTipovendaDao(m_.Conexao())
                                .RetornaTipovenda(FStrZero(m_.Visao().Texto(QStringLiteral("TipoVenda")).trimmed(), 4));
            // When the sale type sets the price, its values 1 to 3 name the list directly, 5 means
            // list 4, and 6 or 7 give 0, which matches no case and ends in the row's first price.
            // Other values, and a sale type not found, keep the clerk's current list.
            const int usar = tv ? tv->GetUsarpreco() : 0;
            if (usar >= 1 && usar <= 3)
                numero = usar;
            else if (usar == 5)
                numero = 4;
            else if (usar == 6 || usar == 7)
                numero = 0;
        }
        double preco = 0;
        switch (numero) {
        case 1: preco = Produnid.GetPreco(); mostrarLista(1, QStringLiteral("2")); break;
        case 2: preco = Produnid.GetPreco2(); mostrarLista(2, QStringLiteral("3")); break;
        case 3: preco = Produnid.GetPreco3(); mostrarLista(3, QStringLiteral("4")); break;
        case 4: preco = Produnid.GetPreco4(); mostrarLista(4, QStringLiteral("1")); break;
        default: break;
        }
        return preco == 0 ? Produnid.GetPreco() : preco;
    } catch (const std::exception& e) {
        relancar(e);
    }
}

void TPrecosItemDigEmNf::UnidadeClick()
{
    auto& v = m_.Visao();
    if (!v.Habilitado(QStringLiteral("Unidade")))
        return;
    try {
        const QString codProd = v.Texto(QStringLiteral("CodProd"));
        std::shared_ptr<const TProdunid> row = TProdunidDao(m_.Conexao())
                                                   .RetornaProdunid(FStrZero(codProd, 6), v.Texto(QStringLiteral("Unidade")),
                                                                    ValoresLogin().FilialLogada, precoPorFilial());
        // The row is handed to the items object even when it is null, so the unit row of an
        // earlier choice does not stay current. Without a row the price comes from the product
        // itself, unconverted, in the grade shown in ComboGrade.
        m_.Itens().DefinirProdunidAtual(row);
        const double preco = row ? FPrecoPadraoPorUnidade(*row) : FPrecoPadrao(false, codProd, QString());
        v.DefinirTexto(QStringLiteral("PrecoNf"), digEmNf::TextoPreco(m_.Conexao(), preco));
    } catch (const std::exception& e) {
        relancar(e);
    }
}

void TPrecosItemDigEmNf::PCarregaOutrasUnidades()
{
    auto& v = m_.Visao();
    v.Habilitar(QStringLiteral("Unidade"), true);
    unidadesItem_.clear();
    const QString codProd = v.Texto(QStringLiteral("CodProd"));
    // The branch is part of the key of the unit rows only when prices are kept per branch;
    // otherwise the rows are looked up without one.
    const QString empresa = precoPorFilial() ? ValoresLogin().FilialLogada : QString();
    const auto rows = TProdunidDao(m_.Conexao())
                          .RetornaProdunids(TCondicaoSQL(QStringLiteral("CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA"),
                                                         {{QStringLiteral("CODPROD"), codProd},
                                                          {QStringLiteral("CODEMPRESA"), empresa}}));
    if (rows)
        for (const TProdunid* p : rows->Itens())
            unidadesItem_ << p->GetUnidade();
    // The product's own output unit is added from the product, so the list offers it even when the
    // product has no unit rows at all.
    if (const auto produto = digEmNf::LerProduto(m_.Conexao(), codProd))
        unidadesItem_ << produto->GetUnidadesaida();
    v.AtualizarGrades();
    v.Focar(QStringLiteral("Unidade"));
}

// When the returned order has no unit for this product, client and grade, the product's full list
// of units is offered instead. UnidadePadrao is held back and added last, and only if the order
// really used it: units A, B, C with B as the default are added as A, C, B.
void TPrecosItemDigEmNf::PCarregaUnidadesPedidoDevol(const QString& UnidadePadrao)
{
    auto& v = m_.Visao();
    try {
        const QStringList unidades = TPedidoiDaoImpl(m_.Conexao())
                                         .UnidadesDoProdutoNoPedido(ValoresLogin().FilialLogada,
                                                                    v.Texto(QStringLiteral("TipoPedidoDevol")),
                                                                    v.Texto(QStringLiteral("CodPedidoDevol")),
                                                                    v.Texto(QStringLiteral("CodCliente")),
                                                                    v.Texto(QStringLiteral("CodProd")),
                                                                    v.Texto(QStringLiteral("ComboGrade")).left(4));
        if (unidades.isEmpty()) {
            PCarregaOutrasUnidades();
            return;
        }
        bool padraoUsada = false;
        for (const QString& u : unidades) {
            if (u == UnidadePadrao)
                padraoUsada = true;
            else
                unidadesItem_ << u;
        }
        if (padraoUsada)
            unidadesItem_ << UnidadePadrao;
        v.AtualizarGrades();
    } catch (const std::exception& e) {
        relancar(e);
    }
}

// The checks run from cheapest to dearest: a disabled field passes, a blank is refused, and the
// product's output unit passes without needing a unit row. Any other unit must have a row for the
// product. Each refusal warns the clerk and reloads the list, which also puts the focus back on
// Unidade.
bool TPrecosItemDigEmNf::UnidadeExit2()
{
    auto& v = m_.Visao();
    if (!v.Habilitado(QStringLiteral("Unidade")))
        return true;
    const QString texto = v.Texto(QStringLiteral("Unidade"));
    if (texto.isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Unidade não pode ficar em branco."));
        PCarregaOutrasUnidades();
        return false;
    }
    const QString codProd = v.Texto(QStringLiteral("CodProd"));
    const auto produto = digEmNf::LerProduto(m_.Conexao(), codProd);
    if (produto && texto == produto->GetUnidadesaida())
        return true;
    const auto rows = TProdunidDao(m_.Conexao())
                          .RetornaProdunids(TCondicaoSQL(QStringLiteral("CODPROD = :CODPROD AND UNIDADE = :UNIDADE"),
                                                         {{QStringLiteral("CODPROD"), codProd},
                                                          {QStringLiteral("UNIDADE"), texto}}));
    if (!rows) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Unidade não cadastrada ou não disponibilizada\rpara venda deste produto."));
        PCarregaOutrasUnidades();
        return false;
    }
    return true;
}

void TPrecosItemDigEmNf::UnidadeExit()
{
    // 13 is the Enter key. Leaving the field in another way skips the check, and the answer is not
    // used here: a refusal shows through its message and the returned focus.
    if (m_.Quadro().UltimaTecla() == 13)
        UnidadeExit2();
}

// An empty result lets the caller tell a unit that is not registered from one whose factor is
// zero.
std::optional<TPrecosItemDigEmNf::TUnidadeConversao> TPrecosItemDigEmNf::FLocalizaUnidades(const QString& Unidade)
{
    const auto u = TUnidadesDao(m_.Conexao()).RetornaUnidade(Unidade);
    if (!u)
        return std::nullopt;
    return TUnidadeConversao{u->GetMultdivide(), u->GetFatorconversao()};
}

std::unique_ptr<TProdunid> TPrecosItemDigEmNf::FLocalizaUnidadePorCodBarra(const QString& CodBarra)
{
    try {
        return TProdunidDao(m_.Conexao())
            .RetornaProdunidPorCodBarra(CodBarra, precoPorFilial() ? ValoresLogin().FilialLogada : QString());
    } catch (const std::exception& e) {
        relancar(e);
    }
}

// The lists after the first are renamed to PRECO, so the query's reader finds the price under one
// column name whichever list is in use. Numbers other than 1 to 3 take PRECO4.
void TPrecosItemDigEmNf::FColunaPrecoLista(int NumeroPreco, QString& Coluna)
{
    switch (NumeroPreco) {
    case 1: Coluna = QStringLiteral("PRODUTO.PRECO "); break;
    case 2: Coluna = QStringLiteral("PRODUTO.PRECO2 AS PRECO "); break;
    case 3: Coluna = QStringLiteral("PRODUTO.PRECO3 AS PRECO "); break;
    default: Coluna = QStringLiteral("PRODUTO.PRECO4 AS PRECO "); break;
    }
}

void TPrecosItemDigEmNf::PrecoNfEnter()
{
    // The text must be saved before the hint is added, or the hint would become part of the text
    // that mostrarLista builds on.
    statusPrecoSalvo_ = m_.Visao().Painel(1);
    m_.Visao().DefinirPainel(1, statusPrecoSalvo_ + kStatusPrecoNf);
}
