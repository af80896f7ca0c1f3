/*
 * Answers whether and how stock is validated and reserved for a DAV, and whether the stock an item
 * chose is still free. The mode questions combine the shared DAV parameters with the PAF-ECF
 * setting and the branch's use of DAVs. An object must therefore have been created with parameters
 * before they are asked, since creating one is what fills the shared slot. EstoqueDisponivelItem
 * picks one of three checks by the product's stock type: serials, lots or grade row.
 */
#include "model/estoque/reservas/dav_valida_estoque_bo.h"

#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/texto/arredondamento.h"
#include "core/texto/preenchimento.h"
#include "model/estoque/lotes/lotes_dao.h"
#include "model/estoque/reservas/gruposnaovalidaest_dao.h"
#include "model/estoque/series/contser_dao.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_variacao_estoque.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "params/gerais/paradivemp.h"
#include "params/dav/paramdav.h"
#include "params/pdv/paramecf.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"

#include <QHash>

namespace {

// The parameters every question reads: those of the last object created.
std::shared_ptr<const TParamdav>& paramdavCompartilhado()
{
    // Kept as a function static, so it is built on first use and does not depend on the order in
    // which other globals are initialised.
    static std::shared_ptr<const TParamdav> paramdav;
    return paramdav;
}

std::shared_ptr<TDavValidaEstoqueBO>& instanciaAtual()
{
    static std::shared_ptr<TDavValidaEstoqueBO> instancia;
    return instancia;
}

const TParamdav& paramdav()
{
    const auto& p = paramdavCompartilhado();
    // Reached when no object was created yet or the last one was given null. The mode questions
    // turn this exception into false, while GrupoValidaEstoque reports it.
    if (!p)
        throw Exception(QStringLiteral("Parâmetros do DAV não informados."));
    return *p;
}

bool pafEcfEmUso()
{
    return TParamecf::GetUtilizapafecf(TParametrosBO::getInstancia()->RetornaParamecf().get()) == QLatin1String("S");
}

// PAF-ECF not in use and the parameters' branch uses DAVs.
bool filialValidaDav()
{
    // Asked first, so with PAF-ECF in use the DAV parameters are not touched and the validation
    // and reservation modes all answer false.
    if (pafEcfEmUso())
        return false;
    return TParametrosBO::getInstancia()
               ->RetornaParaDivEmp(paramdav().GetCodempresa(), QStringLiteral("UTILIZADAV"))
               ->GetCampoInteger()
        == 1;
}

bool modoValidacao(int Modo)
{
    try {
        return filialValidaDav() && paramdav().GetValidarEstoque() == Modo;
    } catch (...) {
        // Any failure reads as "not this mode". When the parameters are missing, modes 1, 2 and 3
        // are therefore all false together, and callers cannot infer one from the others.
        return false;
    }
}

bool modoReserva(int Modo)
{
    try {
        return filialValidaDav() && paramdav().GetEfetuarreserva() == Modo;
    } catch (...) {
        return false;
    }
}

// Quantities are compared to the millionth, so that the binary dust of the
// stored sums never refuses a quantity that is exactly free.
bool cabe(double Pedido, double Livre)
{
    // A stored sum of 0.1 + 0.2 is slightly above 0.3 in binary; rounded to six decimals both
    // sides are 0.3 and the quantity fits.
    return FArredonda(6, Pedido) <= FArredonda(6, Livre);
}

QString filialDoItem(const TItem& Item)
{
    // Each link from sale to header to branch may be absent; the first gap falls back to the
    // branch of the session.
    if (const TVenda* venda = Item.GetVenda(); venda && venda->vCabecalho && venda->vCabecalho->GetFilial())
        return venda->vCabecalho->GetFilial()->GetCodempresa();
    return TSessao::getInstancia()->RetornaFilial()->GetCodempresa();
}

bool lotesLivres(const TItem& Item, const QString& Filial, TCustomConnection* Conexao)
{
    const auto& variacao = Item.GetEstoqueVariacao();
    if (!variacao)
        return false;
    // What the item takes from each lot, a lot named twice counted once.
    QList<QString> ordem;
    // The hash adds up the quantities while the list keeps the order in which lots were named.
    // Lots A 2, B 1 and A 3 give the list A, B with A needing 5, so A is compared once with its
    // full demand.
    QHash<QString, double> pedido;
    for (const IVariacaoEstoque::TLoteItem& lote : variacao->Lotes()) {
        if (!pedido.contains(lote.Codlote))
            ordem << lote.Codlote;
        pedido[lote.Codlote] += lote.Quantidade;
    }
    if (ordem.isEmpty())
        return false;
    TLotesDaoImpl lotes(Conexao);
    for (const QString& codigo : ordem) {
        int entradas = 0;
        double livre = 0;
        lotes.RetornaLivreLote(Filial, Item.GetProduto()->GetCodprod(), codigo, entradas, livre);
        // A lot without entries is refused even when the quantity asked is 0, which the comparison
        // alone would let through.
        const bool existe = entradas > 0;
        if (!existe || !cabe(pedido.value(codigo), livre))
            return false;
    }
    return true;
}

bool seriesEmEstoque(const TItem& Item, const QString& Filial, TCustomConnection* Conexao)
{
    const auto& variacao = Item.GetEstoqueVariacao();
    const QStringList series = variacao ? variacao->Series() : QStringList();
    // Without this test an item with no serial chosen would pass the loop untouched and count as
    // in stock.
    if (series.isEmpty())
        return false;
    // The current row of a serial in stock is an entry.
    TContserDaoImpl seriais(Conexao);
    for (const QString& serie : series) {
        if (!seriais.SerieEmEstoque(Filial, Item.GetProduto()->GetCodprod(), serie))
            return false;
    }
    return true;
}

bool gradeLivre(const TItem& Item, const QString& Filial, TCustomConnection* Conexao)
{
    QString grade = Item.GetCodGrade();
    // The item's own grade wins, then the one from its stock variation. A grade still blank
    // becomes "0000", and any other is brought to width 4 to match the key of the grade row.
    if (grade.trimmed().isEmpty() && Item.GetEstoqueVariacao())
        grade = Item.GetEstoqueVariacao()->Codgrade();
    grade = grade.trimmed().isEmpty() ? QStringLiteral("0000") : FStrZero(grade, 4);
    // TCompprodDaoImpl is built here on a TSQLConnection, so another kind of connection is
    // refused. EstoqueDisponivelItem replaces this message with its general one.
    auto* sql = dynamic_cast<TSQLConnection*>(Conexao);
    if (!sql)
        throw Exception(QStringLiteral("Conexão inválida."));
    const auto compprod = TCompprodDaoImpl(sql).RetornaCompprod(Item.GetProduto()->GetCodprod(), Filial, grade);
    return compprod && cabe(Item.GetQuantidade(), compprod->GetEstoquedisponivel());
}

}  // namespace

TDavValidaEstoqueBO::TDavValidaEstoqueBO(std::shared_ptr<const TParamdav> Paramdav) : paramdav_(std::move(Paramdav))
{
    // The constructor itself publishes the parameters, so an object made directly, without
    // getInstancia, also changes what the static questions answer.
    paramdavCompartilhado() = paramdav_;
}

std::shared_ptr<TDavValidaEstoqueBO> TDavValidaEstoqueBO::getInstancia(std::shared_ptr<const TParamdav> Paramdav)
{
    // The new object is complete before it replaces the old one, so if its construction throws,
    // the previous instance stays in place.
    instanciaAtual() = std::make_shared<TDavValidaEstoqueBO>(std::move(Paramdav));
    return instanciaAtual();
}

bool TDavValidaEstoqueBO::GrupoValidaEstoque(const QString& CodProd, TCustomConnection* Conexao)
{
    try {
        if (paramdav().GetValidarEstoquePorGrupo() != 1)
            return false;
        QString grupo, subgrupo;
        TProdutoDaoImpl::RetornaGrupoSubgrupo(Conexao, CodProd, grupo, subgrupo);
        // A blank subgroup is looked up under the marker, so a group's products without subgroup
        // can be exempted by a row of their own.
        if (subgrupo.trimmed().isEmpty())
            subgrupo = QStringLiteral("ZZZ");
        // The table lists exemptions, hence the negation: a row found means the stock is not
        // validated.
        return !TGruposnaovalidaestDao(Conexao).Existe(grupo, subgrupo);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Não foi possível verificar se o grupo/subgrupo valida estoque.\r")
                        + MensagemDe(e));
    }
}

bool TDavValidaEstoqueBO::NaoValidaEstoque()
{
    try {
        // This is not the opposite of the three modes. For a branch that does not use DAVs, with
        // ValidarEstoque 2 and no PAF-ECF, this and all three modes are false.
        return pafEcfEmUso() || paramdav().GetValidarEstoque() == 0;
    } catch (...) {
        return false;
    }
}

bool TDavValidaEstoqueBO::ValidaEstoqueModo1()
{
    return modoValidacao(1);
}

bool TDavValidaEstoqueBO::ValidaEstoqueModo2()
{
    return modoValidacao(2);
}

bool TDavValidaEstoqueBO::ValidaEstoqueModo3()
{
    return modoValidacao(3);
}

bool TDavValidaEstoqueBO::ReservaModo0()
{
    return modoReserva(0);
}

bool TDavValidaEstoqueBO::ReservaModo2()
{
    return modoReserva(2);
}

bool TDavValidaEstoqueBO::EstoqueDisponivelItem(const TItem& Item, TCustomConnection* Conexao)
{
    try {
        const auto& produto = Item.GetProduto();
        // The three checks below use the product without testing it, so this guard has to stay
        // ahead of them.
        if (!produto)
            return false;
        // A null connection means the program's shared one; the choice is made once so that the
        // check runs on a single connection.
        TCustomConnection* cn = Conexao ? Conexao : TConexao::getInstancia()->GetConexao();
        const QString filial = filialDoItem(Item);
        switch (TProduto::CalcularTipoEstoque(produto->GetControleserie(), produto->GetControlelote(),
                                              produto->GetGrade())) {
        case TProduto::EstoqueSerie:
            return seriesEmEstoque(Item, filial, cn);
        case TProduto::EstoqueLote:
            return lotesLivres(Item, filial, cn);
        default:
            return gradeLivre(Item, filial, cn);
        }
    } catch (...) {
        // The cause is dropped here, unlike in GrupoValidaEstoque, so callers see the same text
        // for a database error and an invalid connection. A plain lack of stock is no failure and
        // returns false.
        throw Exception(QStringLiteral("Erro ao validar estoque disponível."));
    }
}
