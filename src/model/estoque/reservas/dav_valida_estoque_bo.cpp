#include "model/estoque/reservas/dav_valida_estoque_bo.h"

#include "access/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/texto/arredondamento.h"
#include "core/texto/preenchimento.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_variacao_estoque.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/compprod.h"
#include "model/produto/cadastro/compprod_dao.h"
#include "model/produto/cadastro/produto.h"
#include "params/gerais/paradivemp.h"
#include "params/dav/paramdav.h"
#include "params/pdv/paramecf.h"
#include "params/parametros_bo.h"
#include "refdata/filiais.h"

#include <QHash>

namespace {

// The parameters every question reads: those of the last object created.
std::shared_ptr<const TParamdav>& paramdavCompartilhado()
{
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
    return FArredonda(6, Pedido) <= FArredonda(6, Livre);
}

QString filialDoItem(const TItem& Item)
{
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
    QHash<QString, double> pedido;
    for (const IVariacaoEstoque::TLoteItem& lote : variacao->Lotes()) {
        if (!pedido.contains(lote.Codlote))
            ordem << lote.Codlote;
        pedido[lote.Codlote] += lote.Quantidade;
    }
    if (ordem.isEmpty())
        return false;
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT COUNT(*) AS ENTRADAS, SUM(COALESCE(QUANTIDADE, 0) - COALESCE(QTDEBAIXADA, 0) "
                              "- COALESCE(QTDERESERVADA, 0)) AS LIVRE FROM LOTES WHERE CODEMPRESA = :CODEMPRESA "
                              "AND CODPROD = :CODPROD AND CODLOTE = :CODLOTE");
    for (const QString& codigo : ordem) {
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Filial);
        q.ParamByName(QStringLiteral("CODPROD")).SetAsString(Item.GetProduto()->GetCodprod());
        q.ParamByName(QStringLiteral("CODLOTE")).SetAsString(codigo);
        q.Open();
        const bool existe = q.FieldByName(QStringLiteral("ENTRADAS")).AsInteger() > 0;
        const double livre = q.FieldByName(QStringLiteral("LIVRE")).AsFloat();
        q.Close();
        if (!existe || !cabe(pedido.value(codigo), livre))
            return false;
    }
    return true;
}

bool seriesEmEstoque(const TItem& Item, const QString& Filial, TCustomConnection* Conexao)
{
    const auto& variacao = Item.GetEstoqueVariacao();
    const QStringList series = variacao ? variacao->Series() : QStringList();
    if (series.isEmpty())
        return false;
    // The current row of a serial in stock is an entry.
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT COUNT(*) AS EMESTOQUE FROM CONTSER WHERE CODEMPRESA = :CODEMPRESA "
                              "AND CODPROD = :CODPROD AND NUMSERIE = :NUMSERIE AND MOVATUAL = 'S' AND TIPOMOV < '50'");
    for (const QString& serie : series) {
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Filial);
        q.ParamByName(QStringLiteral("CODPROD")).SetAsString(Item.GetProduto()->GetCodprod());
        q.ParamByName(QStringLiteral("NUMSERIE")).SetAsString(serie);
        q.Open();
        const bool emEstoque = q.FieldByName(QStringLiteral("EMESTOQUE")).AsInteger() > 0;
        q.Close();
        if (!emEstoque)
            return false;
    }
    return true;
}

bool gradeLivre(const TItem& Item, const QString& Filial, TCustomConnection* Conexao)
{
    QString grade = Item.GetCodGrade();
    if (grade.trimmed().isEmpty() && Item.GetEstoqueVariacao())
        grade = Item.GetEstoqueVariacao()->Codgrade();
    grade = grade.trimmed().isEmpty() ? QStringLiteral("0000") : FStrZero(grade, 4);
    auto* sql = dynamic_cast<TSQLConnection*>(Conexao);
    if (!sql)
        throw Exception(QStringLiteral("Conexão inválida."));
    const auto compprod = TCompprodDaoImpl(sql).RetornaCompprod(Item.GetProduto()->GetCodprod(), Filial, grade);
    return compprod && cabe(Item.GetQuantidade(), compprod->GetEstoquedisponivel());
}

}  // namespace

TDavValidaEstoqueBO::TDavValidaEstoqueBO(std::shared_ptr<const TParamdav> Paramdav) : paramdav_(std::move(Paramdav))
{
    paramdavCompartilhado() = paramdav_;
}

std::shared_ptr<TDavValidaEstoqueBO> TDavValidaEstoqueBO::getInstancia(std::shared_ptr<const TParamdav> Paramdav)
{
    instanciaAtual() = std::make_shared<TDavValidaEstoqueBO>(std::move(Paramdav));
    return instanciaAtual();
}

bool TDavValidaEstoqueBO::GrupoValidaEstoque(const QString& CodProd, TCustomConnection* Conexao)
{
    try {
        if (paramdav().GetValidarEstoquePorGrupo() != 1)
            return false;
        TSQLQuery produto(Conexao);
        produto.SQL() << QStringLiteral("SELECT CODGRUPO, CODSUBGRUPO FROM PRODUTO WHERE CODPROD = :CODPROD");
        produto.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
        produto.Open();
        const QString grupo = produto.FieldByName(QStringLiteral("CODGRUPO")).AsString();
        QString subgrupo = produto.FieldByName(QStringLiteral("CODSUBGRUPO")).AsString();
        if (subgrupo.trimmed().isEmpty())
            subgrupo = QStringLiteral("ZZZ");
        TSQLQuery isento(Conexao);
        isento.SQL() << QStringLiteral(
            "SELECT * FROM GRUPOSNAOVALIDAEST WHERE CODGRUPO = :PCodGrupo AND CODSUBGRUPO = :PCodSubGrupo");
        isento.ParamByName(QStringLiteral("PCodGrupo")).SetAsString(grupo);
        isento.ParamByName(QStringLiteral("PCodSubGrupo")).SetAsString(subgrupo);
        isento.Open();
        return isento.IsEmpty();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Não foi possível verificar se o grupo/subgrupo valida estoque.\r")
                        + MensagemDe(e));
    }
}

bool TDavValidaEstoqueBO::NaoValidaEstoque()
{
    try {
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
        if (!produto)
            return false;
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
        throw Exception(QStringLiteral("Erro ao validar estoque disponível."));
    }
}
