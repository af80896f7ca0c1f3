#pragma once

#include <QString>

class TCustomConnection;
struct TInformacaoSKU;
struct TProdutoECom;

// The store's data of a product (ECOM_PRODUTO), its one writer, and the
// call of the store integration's replication, on the connection given
// (not owned), in whatever transaction the connection holds. Every value is
// bound; database errors reach the caller with their codes.
class TEcom_produtoDao {
public:
    explicit TEcom_produtoDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The presentation, measures, texts, kind, gift flag, store activity
    // and integration status (1 while the integration is pending, else 2)
    // of the product's row: a new row, or the stored one (the rows changed).
    void Insere(const TProdutoECom& Produto);
    int Atualiza(const TProdutoECom& Produto);
    // The ten attributes of the SKU's row, its status set to 2; 0 when the
    // SKU has no row.
    int GravaAtributosSKU(const TInformacaoSKU& SKU);
    // A new row for CodProd copied from the parent's row (all but the
    // attributes and the store activity); nothing when the parent has none.
    int CopiaDoPai(const QString& CodProd, const QString& CodProdPai);
    // ATIVOECOM "N".
    int Desativa(const QString& CodProd);
    int Exclui(const QString& CodProd);
    // The store integration's copy of a child's data into its parent
    // (PECOM_REPLICA_FILHO_PAI).
    void ReplicaFilhoPai(const QString& CodProd);

private:
    TCustomConnection* conexao_;
};
