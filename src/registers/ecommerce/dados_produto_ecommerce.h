#pragma once

#include <QString>

class TClientDataSet;
class TListaInformacaoSKU;
class TSQLConnection;
struct TInformacaoSKU;
struct TProdutoECom;
namespace db {
class TLinhaLida;
}

// The rules of a product's store data: loading and saving the product's
// PRODUTO columns and ECOM_PRODUTO row, its family of SKUs (the product and
// every descendant through PRODUTO.CODPRODPAI), new SKU products with their
// codes, the store's deactivation and deletion, and the replication mark.
//
// Runs on the connection given (not owned) and starts, commits or rolls
// back nothing: the caller's one transaction holds a whole save, so a new
// product code is drawn in it. Every value is bound. Database errors pass
// unchanged except where an operation says otherwise. Main thread only.
class TDmProdutoECommerce {
public:
    explicit TDmProdutoECommerce(TSQLConnection* Conexao = nullptr) : conexao_(Conexao) {}

    void DefineConexao(TSQLConnection* Conexao) { conexao_ = Conexao; }
    TSQLConnection* Conexao() const { return conexao_; }

    bool ProdutoAtivo(const QString& CodProd);
    bool TemFilhos(const QString& CodProd);
    // The warning for changing the active flag of a product with children
    // to NovoAtivo; empty without children or without a change.
    QString MensagemAlteracaoAtivo(const QString& CodProd, bool NovoAtivo);
    // The first product with that manufacturer reference; empty without one.
    QString RetornaCodigoPorReferencia(const QString& RefFabricante);

    // Fills Produto from the product's rows. A product without store data
    // takes its description as title, kind "Produto" and gift "Não". Raises
    // "Não foi encontrado nenhum produto com o código \"%s\"", "Tipo de
    // produto web desconhecido: %d" or "Tipo de produto presente
    // desconhecido: %d".
    void CarregaProdutoECom(const QString& CodProd, TProdutoECom& Produto);
    // Empties Lista, then the product followed, depth first, by each child
    // and its whole subtree. A product met twice raises "Detectado loop na
    // hierarquia pai-filho do produto %s. Favor entrar em contato com o
    // suporte técnico." naming it.
    void CarregaListaSKU(const QString& CodProd, TListaInformacaoSKU& Lista);
    // Appends to Destino a row per product with store data whose
    // description or title holds Filtro, children after their parent; each
    // field of Destino takes the result column of its name.
    void PesquisaProdutos(const QString& Filtro, TClientDataSet& Destino);

    // The PRODUTO columns, then the ECOM_PRODUTO row (inserted when the
    // product had none).
    void GravaProdutoECom(const TProdutoECom& Produto);
    // In list order: a new SKU ("*") becomes a product first (its code is
    // written into the entry); then its attributes and its PRODUTO columns.
    void GravaListaSKU(TListaInformacaoSKU& Lista);
    // After a save: a child asks the store integration to replicate it into
    // its parent; a product without parent loses its replication mark.
    void AtualizaReplicacao(const TProdutoECom& Produto);

    // Raise "Erro ao desativar o produto %s\r%s" on a database error.
    void DesativaProduto(const QString& CodProd);
    void DesativaECommerce(const QString& CodProd);
    // A product with children is only deactivated; one without loses its
    // ECOM_PRODUTO row and is deactivated. Raises "Erro ao excluir os dados
    // de E-Commerce %s\r%s" on a database error.
    void ExcluiDadosECommerce(const QString& CodProd);
    // Deactivates the product and asks the store to delete it. Raises "Erro
    // ao marcar o produto %s para exclusão no sistema de E-Commerce:\r%s" on
    // a database error.
    void MarcaExclusaoRemota(const QString& CodProd);
    // The next product code as PARACAD.CODEMPRESAPROD says: the greatest
    // numbered code plus one ("S" and "E": the logged branch's counter
    // after its prefix); empty while codes are typed by the user ("M").
    QString GeraCodigoProduto();

private:
    void GravaProduto(const TProdutoECom& Produto);
    void GravaDadosECommerce(const TProdutoECom& Produto);
    void CriaProdutoSKU(TInformacaoSKU& SKU);
    static void LeSKU(const db::TLinhaLida& Linha, TInformacaoSKU& SKU);
    void CarregaFilhos(const QString& CodProd, TListaInformacaoSKU& Lista);

    TSQLConnection* conexao_;
};
