/*
 * Reads and writes the CSOSN rows of products, with a cache for runs that ask for the same
 * products repeatedly. PreCarregar fills that cache in batches and LinhasDaExecucao reads from it,
 * falling back to a query for a product not yet there. Both build the key with the same helper,
 * which is what lets them meet. Writes go row by row and wrap any failure in a message of their
 * own.
 */
#include "model/impostos/codigos/situacoes/csosn_por_produto_dao.h"

#include "core/conexao/conexao.h"
#include "core/db/cache_execucao.h"
#include "core/funcoes/excecao.h"

#include <QHash>

namespace {

// The connection's address is part of the key, so rows read on one connection are not served to a
// DAO working on another.
QString chaveCsosnDoProduto(const TCustomConnection* Conexao, const QString& CodProd)
{
    return QStringLiteral("CSOSN_PROD|%1|%2").arg(reinterpret_cast<quintptr>(Conexao)).arg(CodProd);
}

TCondicaoSQL csosnDoProduto(const QString& CodProd)
{
    return TCondicaoSQL(QStringLiteral("CODPROD = :CODPROD"), {{QStringLiteral("CODPROD"), CodProd}});
}

}  // namespace

TCSOSNPorProdutoDAO::TCSOSNPorProdutoDAO(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CSOSN_PROD"),
                 {QStringLiteral("CODCSOSN"), QStringLiteral("CODPROD"), QStringLiteral("TIPOPESSOA"),
                  QStringLiteral("OPERACAO")})
{
}

std::unique_ptr<TColCSOSNPorProduto> TCSOSNPorProdutoDAO::RetornarLista(const TCondicaoSQL& Onde)
{
    auto lista = std::make_unique<TColCSOSNPorProduto>();
    if (Acrescentar(*lista, Onde) == 0)
        return nullptr;
    return lista;
}

std::unique_ptr<TCSOSNPorProduto> TCSOSNPorProdutoDAO::Retornar(const TCondicaoSQL& Onde)
{
    return Primeiro(Onde);
}

std::shared_ptr<const TCSOSNPorProdutoDAO::Linhas> TCSOSNPorProdutoDAO::LinhasDaExecucao(const QString& CodProd)
{
    // The lambda runs only when the rows must be read. The result is shared and const, so several
    // holders can use the same rows without altering them.
    return TCacheExecucao::Obter<Linhas>(chaveCsosnDoProduto(Conexao(), CodProd), [&] {
        auto linhas = std::make_shared<Linhas>();
        Selecionar(csosnDoProduto(CodProd), {}, [&](const db::TLeitorModelo& l) {
            // Novo hands over a new object; the temporary unique_ptr frees it once the row has
            // been copied into the vector.
            linhas->push_back(*std::unique_ptr<TCSOSNPorProduto>(l.Novo<TCSOSNPorProduto>()));
            return true;
        });
        return std::shared_ptr<const Linhas>(std::move(linhas));
    });
}

void TCSOSNPorProdutoDAO::PreCarregar(const QStringList& CodProds)
{
    if (!TCacheExecucao::Ativo())
        return;
    QHash<QString, std::shared_ptr<Linhas>> lidas;
    QStringList faltam;
    for (const QString& codprod : CodProds) {
        // Skips blank codes, repeats within the list and products the run already holds, so each
        // remaining code is requested once.
        if (codprod.isEmpty() || lidas.contains(codprod) || TCacheExecucao::Guardado(chaveCsosnDoProduto(Conexao(), codprod)))
            continue;
        // An empty vector is set up before reading, so a product without rows still gets an entry.
        lidas.insert(codprod, std::make_shared<Linhas>());
        faltam << codprod;
    }
    PercorrerEmLotes(QStringLiteral("CODPROD"), faltam, [&](std::unique_ptr<TCSOSNPorProduto> Linha) {
        auto i = lidas.find(Linha->GetCodprod());
        if (i != lidas.end())
            i.value()->push_back(*Linha);
    });
    // Products with no rows are stored as well; for "A" with two rows and "B" with none, the cache
    // receives a vector of two and an empty one, and "B" need not be queried again.
    for (auto i = lidas.cbegin(); i != lidas.cend(); ++i)
        TCacheExecucao::Guardar<Linhas>(chaveCsosnDoProduto(Conexao(), i.key()), i.value());
}

std::unique_ptr<TColCSOSNPorProduto> TCSOSNPorProdutoDAO::RetornarPorProduto(const QString& CodProd)
{
    return RetornarLista(csosnDoProduto(CodProd));
}

std::unique_ptr<TCSOSNPorProduto> TCSOSNPorProdutoDAO::RetornarPrimeiroPorProduto(const QString& CodProd)
{
    return Primeiro(csosnDoProduto(CodProd));
}

bool TCSOSNPorProdutoDAO::Inserir(const TCSOSNPorProduto& Linha)
{
    try {
        // Works on a copy because InserirModelo takes a pointer to a modifiable row and Linha is
        // const.
        TCSOSNPorProduto linha(Linha);
        InserirModelo(&linha);
        return true;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TCSOSNPorProdutoDAO.\rMotivo: ")
                        + MensagemDe(e));
    }
}

bool TCSOSNPorProdutoDAO::InserirLista(const TColCSOSNPorProduto& Lista)
{
    // The first row that fails raises from Inserir and ends the loop. Rows inserted before it are
    // not undone here; that is up to the caller's transaction.
    for (const TCSOSNPorProduto* linha : Lista.Itens())
        Inserir(*linha);
    return true;
}

bool TCSOSNPorProdutoDAO::ExcluirPorProduto(const QString& CodProd)
{
    try {
        ExcluirModelo(nullptr, csosnDoProduto(CodProd));
        return true;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao tentar apagar os dados da TCSOSNPorProdutoDAO.\rMotivo: ")
                        + MensagemDe(e));
    }
}

bool TCSOSNPorProdutoDAO::ExcluirCsosnsProduto(const QString& CodProd)
{
    // A temporary DAO on the shared connection does the work, so this object's own connection and
    // any transaction open on it play no part.
    return TCSOSNPorProdutoDAO(TConexao::getInstancia()->GetConexao()).ExcluirPorProduto(CodProd);
}

bool TCSOSNPorProdutoDAO::GravarCsosnsProduto(const TColCSOSNPorProduto& Lista)
{
    return TCSOSNPorProdutoDAO(TConexao::getInstancia()->GetConexao()).InserirLista(Lista);
}
