/*
 * Forwards unit requests from the business layer to two DAOs, adding no checks of its own. The
 * shared object and its DAOs are created on first use and live until destruirInstancia, after
 * which a pointer kept from getInstancia is dangling. A later getInstancia builds a new object.
 */
#include "model/produto/unidades/unidade_bo.h"

#include "core/conexao/conexao.h"
#include "model/produto/unidades/produnid_dao.h"
#include "model/produto/unidades/unidades_dao.h"
#include "model/produto/comum/condicao_produto.h"

namespace {
std::unique_ptr<TUnidadeBO>& instancia()
{
    static std::unique_ptr<TUnidadeBO> unica;
    return unica;
}
}  // namespace

TUnidadeBO* TUnidadeBO::getInstancia()
{
    if (!instancia())
        instancia().reset(new TUnidadeBO());
    return instancia().get();
}

void TUnidadeBO::destruirInstancia()
{
    instancia().reset();
}

// Defined here because unique_ptr needs the complete DAO types to delete them, and the header only
// declares them.
TUnidadeBO::~TUnidadeBO() = default;

TProdunidDao& TUnidadeBO::produnidDao()
{
    // The connection is requested once, when the DAO is created, and not again on later calls.
    if (!produnidDao_)
        produnidDao_ = std::make_unique<TProdunidDao>(TConexao::getInstancia()->GetConexao());
    return *produnidDao_;
}

TUnidadesDao& TUnidadeBO::unidadesDao()
{
    if (!unidadesDao_)
        unidadesDao_ = std::make_unique<TUnidadesDao>(TConexao::getInstancia()->GetConexao());
    return *unidadesDao_;
}

std::unique_ptr<TUnidades> TUnidadeBO::RetornaUnidade(const QString& Unidade)
{
    return unidadesDao().RetornaUnidade(Unidade);
}

std::unique_ptr<TColProdunid> TUnidadeBO::RetornaProdunids(const QString& CodProd)
{
    return produnidDao().RetornaProdunids(
        CondicaoDoProduto(CodProd));
}

bool TUnidadeBO::ExcluirProdunids(const QString& CodProd, const QString& CodEmpresa)
{
    return produnidDao().Excluir(CodProd, CodEmpresa);
}

bool TUnidadeBO::GravarProdunids(const TColProdunid& Lista)
{
    return produnidDao().InserirLista(Lista);
}
