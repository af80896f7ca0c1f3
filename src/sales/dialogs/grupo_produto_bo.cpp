#include "sales/dialogs/grupo_produto_bo.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/funcoes.h"
#include "model/produto/tabelas/gruprod_dao.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"

TGrupoProdutoBO* TGrupoProdutoBO::getInstancia()
{
    static TGrupoProdutoBO instancia;
    return &instancia;
}

TSQLConnection* TGrupoProdutoBO::conexao()
{
    return TConexao::getInstancia()->GetConexao();
}

int TGrupoProdutoBO::RegraDescontoMaximoGrupo()
{
    const auto parafat = TParametrosBO::getInstancia(conexao())->RetornaParafat();
    return parafat ? parafat->GetUltrapassarDescontoMaximoGrupo() : 0;
}

double TGrupoProdutoBO::RetornaDescontoMaximo(const QString& Produto)
{
    if (RegraDescontoMaximoGrupo() == 0)
        return 0;
    const auto grupo =
        TGruprodDao(conexao()).RetornaGruprodDoProduto(TFuncoes::PreencherZerosEsquerda(Produto, 6));
    return grupo ? grupo->GetDescontoMaximoGrupo() : 0;
}

QHash<QString, double> TGrupoProdutoBO::RetornaDescontosMaximos(const QStringList& Produtos)
{
    QHash<QString, double> maximos;
    if (RegraDescontoMaximoGrupo() == 0) {
        for (const QString& p : Produtos)
            maximos.insert(p, 0);
        return maximos;
    }
    TGruprodDao grupos(conexao());
    for (const QString& p : Produtos)
        if (!maximos.contains(p)) {
            const auto grupo = grupos.RetornaGruprodDoProduto(TFuncoes::PreencherZerosEsquerda(p, 6));
            maximos.insert(p, grupo ? grupo->GetDescontoMaximoGrupo() : 0);
        }
    return maximos;
}
