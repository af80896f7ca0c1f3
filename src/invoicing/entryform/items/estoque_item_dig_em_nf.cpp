/*
 * Works out how much of an item's product may leave stock and decides whether a requested quantity
 * can go on. FEstoqueDisponivel answers for the product typed on the form, while FVerificaEst and
 * the kit checks test given products and report, record or refuse a shortage. The object keeps
 * only the engine reference: parameters are read again on each use, and results travel through the
 * engine's current grade, the ProdutosSemEst list and the EstoqueAtual field. The current grade
 * must be right before FEstoqueDisponivel runs, because the stock row is looked up with it;
 * FVerificaEst sets that grade itself.
 */
#include "invoicing/entryform/items/estoque_item_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/itementry/gravacao_item_dig_em_nf.h"
#include "invoicing/entryform/imports/importacao_dig_em_nf.h"
#include "invoicing/entryform/items/consultas_itens_dig_em_nf.h"
#include "invoicing/entryform/items/kits_item_dig_em_nf.h"
#include "invoicing/entryform/items/liberacao_quantidade_dig_em_nf.h"
#include "invoicing/entryform/items/produto_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/items/produto_venda_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/estoque/lotes/mvlotes_dao.h"
#include "model/estoque/movimento/item_baixar_bo.h"
#include "model/estoque/movimento/mvgeral_dao.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"

namespace {

// The grade under which stock is looked up when grades do not split it: products without a grade,
// grade type 2, and products that another one writes off.
const QString kGradeNenhuma = QStringLiteral("0000");

// Codes starting with a capital S or P pass FVerificaEst even when short, and that shortage is not
// recorded. The code tested is that of the product whose stock moves, which may differ from the
// item's own.
bool comecaComGenerico(const QString& CodProd)
{
    return CodProd.startsWith(QLatin1Char('S')) || CodProd.startsWith(QLatin1Char('P'));
}

}  // namespace

// Without parameters the answer is empty, which is not "I": FVerificaEst still tests the stock,
// and a short kit component falls into the password branch of FVerificaEstoqueKit.
QString TEstoqueItemDigEmNf::acaoSemEstoque()
{
    const auto paratlm = TParametrosBO::getInstancia(m_.Conexao())->RetornaParatlm();
    return paratlm ? paratlm->GetAcaonfsemestoque() : QString();
}

bool TEstoqueItemDigEmNf::estoqueEmTransito()
{
    const auto paratlm = TParametrosBO::getInstancia(m_.Conexao())->RetornaParatlm();
    return paratlm && paratlm->GetEstoqueemtransito() == QLatin1String("S");
}

// Callers get the number parsed back from the displayed text, so later comparisons use exactly
// what the clerk sees. With two decimals, 3.14159 is shown and returned as 3.14; without
// parameters no decimals are kept.
double TEstoqueItemDigEmNf::mostrarEstoque(double Valor)
{
    const auto paratlm = TParametrosBO::getInstancia(m_.Conexao())->RetornaParatlm();
    const QString texto = formatoBR::numero(Valor, paratlm ? paratlm->GetDecimaisqtdedignf() : 0);
    m_.Visao().DefinirTexto(QStringLiteral("EstoqueAtual"), texto);
    return digEmNf::ValorDoTexto(texto);
}

std::unique_ptr<TCompprod> TEstoqueItemDigEmNf::PAbreCompProdAuxiliar(const QString& CodProd, const QString& CodGrade)
{
    return TCompprodDaoImpl(m_.Conexao()).RetornaCompprod(CodProd, ValoresLogin().FilialLogada, CodGrade);
}

// The cases are tried in order and the first that fits answers: base product, kit, product that
// writes off another, then the product's own row. Base products and kits return their figure
// directly, without the deductions made further down. A product that cannot be read gives 0 and
// leaves EstoqueAtual as it was.
double TEstoqueItemDigEmNf::FEstoqueDisponivel(bool IgnoraProdutoBaixa)
{
    TSQLConnection* cn = m_.Conexao();
    const QString filial = ValoresLogin().FilialLogada;
    const auto produto = digEmNf::LerProduto(cn, m_.Visao().Texto(QStringLiteral("CodProd")));
    if (!produto)
        return 0;
    const QString codProd = produto->GetCodprod();

    if (TItemBaixarBO::getInstancia()->ExisteProdutoBase(codProd))
        return TItemBaixarBO::getInstancia()->RetornaEstoqueDisponivel(codProd);
    TKitsItemDigEmNf kits(m_);
    if (kits.FProdutoEhKit(codProd))
        return kits.FEstoqueKit(codProd);

    const bool transito = estoqueEmTransito();
    const QString baixa = produto->GetCodprodbaixa().trimmed();
    if (!baixa.isEmpty() && !IgnoraProdutoBaixa) {
        const auto c = PAbreCompProdAuxiliar(baixa, kGradeNenhuma);
        if (!c)
            return 0;
        // Conversion runs opposite to the one in FVerificaEst, since here stock is brought into
        // the item's unit. With 100 in stock, 10 blocked and factor 12, mode "M" gives 90 / 12 =
        // 7.5 items, because each item takes 12; mode "D" gives 90 * 12 = 1080.
        double s = transito ? c->GetEstoque() : c->GetEstoque() - c->GetQuantbloqueada();
        // Into this product's unit.
        if (produto->GetMultdivbaixa() == QLatin1String("D"))
            s *= produto->GetFatorconvbaixa();
        else
            s = TFuncoes::Dividir(s, produto->GetFatorconvbaixa());
        return mostrarEstoque(m_.GravacaoItem().FEstoqueDescontadoItens(filial, baixa, s, kGradeNenhuma));
    }

    // Stays 0 when the branch has no stock row for this product and grade; the deductions below
    // still apply to it.
    double s = 0;
    if (const auto c = PAbreCompProdAuxiliar(codProd, m_.Itens().GradeAtual())) {
        if (transito) {
            s = c->GetEstoque();
        } else {
            // With 50 in stock and 20 blocked, 8 of them by the imported order, the result is 50 -
            // 20 + 8 = 38. Without the add-back the document would compete with its own order.
            // When stock in transit counts nothing was subtracted, so nothing is given back.
            s = c->GetEstoque() - c->GetQuantbloqueada();
            // A document imported from an order gets back what the order reserved.
            if (m_.PedidoC() && !m_.PedidoC()->GetCodpedidoimportado().trimmed().isEmpty())
                s += TProdutoVendaDigEmNf(m_).FQuantReservaOrc(m_.PedidoC()->GetCodempresa(),
                                                               m_.PedidoC()->GetCodpedidoimportado(), codProd);
        }
    }

    // Lots replace the usual deduction only when all four switches are "S": lot control in
    // general, lot write-off at the sale, lot control of the product, and an operation that
    // updates stock. What the other items take is then measured by their lot rows, and
    // EstoqueAtual is not written.
    const auto parafat = TParametrosBO::getInstancia(cn)->RetornaParafat();
    const auto& operacao = m_.CdOperc();
    const auto sim = [](const QString& t) { return t == QLatin1String("S"); };
    if (parafat && sim(parafat->GetControlelote()) && sim(parafat->GetBaixarlotenavenda())
        && sim(produto->GetControlelote()) && operacao && sim(operacao->GetAtualest()))
        return s - FQuantidadeLoteOutrosItens();

    // Grade type "2" gets the other items' deduction even when IgnoraProdutoBaixa is set. For
    // other products that flag returns the plain balance, neither reduced nor shown.
    QString grade;
    TProdutoVendaDigEmNf(m_).FGradeProduto(codProd, grade);
    if (!IgnoraProdutoBaixa || grade == QLatin1String("2"))
        return mostrarEstoque(m_.GravacaoItem().FEstoqueDescontadoItens(filial, codProd, s, m_.Itens().GradeAtual()));
    return s;
}

// Tests in a fixed order: action "I" passes at once, then the write-off product replaces the item,
// kits branch off, and only then is a single stock row compared. The comparison uses the whole
// stock, without taking off the blocked quantity. Past the "I" test, the engine's current grade is
// changed and stays changed after the return.
bool TEstoqueItemDigEmNf::FVerificaEst(const QString& CodProd, const QString& CodGrade, double Quantidade)
{
    const auto produto = digEmNf::LerProduto(m_.Conexao(), CodProd);
    if (acaoSemEstoque() == QLatin1String("I"))
        return true;

    const int tipoGrade = produto ? produto->GetGrade() : 0;
    m_.Itens().DefinirGradeAtual((CodGrade.isEmpty() || tipoGrade == 0 || tipoGrade == 2) ? kGradeNenhuma : CodGrade);

    QString codigo = CodProd;
    double quantidade = Quantidade;
    const QString baixa = produto ? produto->GetCodprodbaixa().trimmed() : QString();
    // Turns the item's quantity into the unit of the product whose stock moves. With factor 12, 2
    // items in mode "M" need 24 of it, and 24 items in mode "D" need 2. Any other mode asks for 0.
    // A zero factor cannot convert, so after the message the item's own code and quantity are
    // tested.
    if (!baixa.isEmpty()) {
        const double fator = produto->GetFatorconvbaixa();
        if (fator != 0) {
            codigo = baixa;
            if (produto->GetMultdivbaixa() == QLatin1String("M"))
                quantidade = Quantidade * fator;
            else if (produto->GetMultdivbaixa() == QLatin1String("D"))
                quantidade = Quantidade / fator;
            else
                quantidade = 0;
        } else {
            TMessageUtil::MostrarErro(QStringLiteral(
                "ATENÇÃO: você colocou um produto para dar baixa em outro, mas,\rnão informou o fator de "
                "conversão. O sistema dará a baixa no produto PRINCIPAL."));
        }
    }

    // A kit of the pre-sale being imported: each of its components is
    // checked against its own stock and recorded when short; the kit itself
    // goes on.
    if (TKitsItemDigEmNf(m_).FProdutoEhKit(CodProd)) {
        // The needed quantities come from the imported document, so Quantidade plays no part here.
        // The loop does not stop at the first shortage, so each short component gets its own
        // record; a component without a stock row counts as 0.
        const auto componentes =
            TConsultasItensDigEmNf(m_.Conexao())
                .ComponentesDoKitVendido(m_.Importacao().EmpresaPedidoImp(), m_.Importacao().CodPedidoImp(), CodProd);
        for (const auto& [codigoLido, necessario] : componentes) {
            const QString componente = codigoLido.trimmed();
            const auto c = PAbreCompProdAuxiliar(componente, m_.Itens().GradeAtual());
            if ((c ? c->GetEstoque() : 0) < necessario)
                TLiberacaoQuantidadeDigEmNf::PLogaQuantProd(m_.ProdutosSemEst(), componente, m_.Itens().GradeAtual(),
                                                            necessario);
        }
        return true;
    }

    // A missing stock row is a shortage of the full quantity. This comes before the exemptions
    // below, so even a product of type "S" needs a row to pass.
    const auto c = PAbreCompProdAuxiliar(codigo, CodGrade);
    if (!c) {
        TLiberacaoQuantidadeDigEmNf::PLogaQuantProd(m_.ProdutosSemEst(), codigo, CodGrade, quantidade);
        return false;
    }
    // The exemption by type must look at the product whose stock moves, so it is read again only
    // when the code was switched. The pointer borrows from one of the two holders, which both live
    // until the method returns.
    const auto alvo = codigo == CodProd ? nullptr : digEmNf::LerProduto(m_.Conexao(), codigo);
    const TProduto* p = alvo ? alvo.get() : produto.get();
    if (p && p->GetTipoprod() == QLatin1String("S") && p->GetControleserie() != QLatin1String("S"))
        return true;
    // Operation type "A" is the one FQuantidadeJaBaixada counts as an entry; it takes nothing out,
    // so the balance does not matter.
    if (m_.Cabecalho().TpOperacaoAtual() == QLatin1String("A"))
        return true;
    // Both sides are rounded to two places so that binary residue does not count as a shortage:
    // 0.1 + 0.2 against a stock of 0.3 compares as 0.30 with 0.30 and passes.
    if (FArredondaFormato(2, quantidade) > FArredondaFormato(2, c->GetEstoque())) {
        if (comecaComGenerico(codigo))
            return true;
        TLiberacaoQuantidadeDigEmNf::PLogaQuantProd(m_.ProdutosSemEst(), codigo, CodGrade, quantidade);
        return false;
    }
    return true;
}

// Entries and sale returns are looked up under movement type "06", the rest under "51". The grade
// is reduced to "0000" by the same rule as the stock rows, otherwise a type 2 product would be
// searched under a grade its stock does not use. Without an operation the answer is 0.
double TEstoqueItemDigEmNf::FQuantidadeJaBaixada(const QString& CodProd, const QString& CodGrade)
{
    TSQLConnection* cn = m_.Conexao();
    const auto& operacao = m_.CdOperc();
    if (!operacao)
        return 0;
    const auto produto = digEmNf::LerProduto(cn, CodProd);
    const int tipoGrade = produto ? produto->GetGrade() : 0;
    const QString grade = (tipoGrade <= 0 || tipoGrade == 2) ? kGradeNenhuma : CodGrade;
    const bool entrada =
        operacao->GetTpoperacao() == QLatin1String("A") || operacao->GetDevvenda() == QLatin1String("S");
    return TMvgeralDao(cn).QuantidadePrimeiroMovimento(ValoresLogin().FilialLogada,
                                                       m_.Visao().Texto(QStringLiteral("CodPedido")),
                                                       entrada ? QStringLiteral("06") : QStringLiteral("51"), CodProd,
                                                       grade);
}

bool TEstoqueItemDigEmNf::FBaixaEstoqueNFAuto()
{
    const auto paratlm = TParametrosBO::getInstancia(m_.Conexao())->RetornaParatlm();
    return paratlm && paratlm->GetBaixaestoquenfauto() == QLatin1String("S");
}

// Returns at the first refusal. Under "A" the loop goes on, so each short component gives its own
// message; under the password action each one asks again, and a single refusal rejects the kit.
// Components of type "S" are not tested.
bool TEstoqueItemDigEmNf::FVerificaEstoqueKit(const QString& CodKit, const QString& Acao, double Quantidade)
{
    (void)Quantidade;  // each component's quantity for the document decides
    if (Acao == QLatin1String("I") || !TKitsItemDigEmNf(m_).FProdutoEhKit(CodKit))
        return true;
    // The kit's components as this document moves them.
    const auto componentes = TConsultasItensDigEmNf(m_.Conexao())
                                 .ComponentesBaixadosDoKit(ValoresLogin().FilialLogada, m_.Itens().GradeAtual(),
                                                           m_.Visao().Texto(QStringLiteral("CodPedido")), CodKit);
    for (const TConsultasItensDigEmNf::TComponenteBaixado& c : componentes) {
        if (c.TipoProd == QLatin1String("S"))
            continue;
        if (c.Estoque >= c.Quantidade)
            continue;
        const QString texto = QStringLiteral("O estoque do componente ") + c.CodProd
                              + QStringLiteral(" - ") + c.Descricao
                              + QStringLiteral(" do KIT não é suficiente para compor todo o KIT. ");
        if (Acao == QLatin1String("A")) {
            TMessageUtil::MostrarInformacao(texto);
        } else if (Acao == QLatin1String("B")) {
            TMessageUtil::MostrarAlerta(texto + QStringLiteral("O KIT não poderá ser informado."));
            return false;
        } else {
            TMessageUtil::MostrarAlerta(texto + QStringLiteral("Informe a senha para que o KIT possa ser utilizado."));
            if (!TLiberacaoQuantidadeDigEmNf(m_).FSenhaAutoriz())
                return false;
        }
    }
    return true;
}

// The action is read once and applied to the whole document. The first kit refused ends the check,
// leaving later kits untested; a document whose items cannot be read passes.
bool TEstoqueItemDigEmNf::FVerificaEstoqueKitsPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                     const QString& CodPedido, const QString& CodCliente)
{
    const auto itens = digEmNf::ItensVivos(m_.Conexao(), CodEmpresa, TipoPedido, CodPedido, CodCliente);
    if (!itens)
        return true;
    const QString acao = acaoSemEstoque();
    TKitsItemDigEmNf kits(m_);
    for (const TPedidoi* i : itens->Itens())
        if (kits.FProdutoEhKit(i->GetCodprod()) && !FVerificaEstoqueKit(i->GetCodprod(), acao, i->GetQuantidade()))
            return false;
    return true;
}

// The current item is left out by its id, so that editing an item does not count its own lots
// against it. Without an open document there are no other items and the answer is 0.
double TEstoqueItemDigEmNf::FQuantidadeLoteOutrosItens()
{
    if (!m_.PedidoC())
        return 0;
    return TMvlotesDao(m_.Conexao())
        .QuantidadeDosOutrosItens(ValoresLogin().FilialLogada, m_.PedidoC()->GetCodpedido(),
                                  m_.Visao().Texto(QStringLiteral("CodProd")), m_.Itens().IdItemAtual());
}
