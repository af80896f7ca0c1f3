#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/dao_tabela.h"
#include "model/estoque/lotes/mvlotes.h"

#include <QDateTime>
#include <QList>
#include <memory>

// Reads and writes the lot movements of documents (MVLOTES) on the
// connection it is given (not owned), in whatever transaction it holds.
// Reads let database failures through; writes raise "Ocorreu um erro ao
// tentar inserir os dados da TMvlotesDao." + carriage return + "Motivo: " +
// the cause, keeping a database failure's codes.
class TMvlotesDao : public db::TDaoModelo<TMvlotes> {
public:
    explicit TMvlotesDao(TCustomConnection* Conexao);

    // The rows of the fourteen columns with the caller's clause (its WHERE
    // included). Nothing, without asking the server, for an empty clause;
    // nothing when no row comes back.
    std::unique_ptr<TColMvlotes> RetornarLista(const TCondicaoSQL& Where);
    // The movement of that branch, kind, document, product and lot, or nothing.
    std::unique_ptr<TMvlotes> RetornaMovimento(const QString& CodEmpresa, const QString& TipoMov,
                                               const QString& Documento, const QString& CodProd,
                                               const QString& CodLote);
    bool Inserir(const TMvlotes& Mvlotes);
    // The rows in order; false at the first one not written.
    bool InserirLista(const TColMvlotes& ColMvlotes);
    // Deletes a document's lot movements in the branch; whether some went.
    // Failures pass unchanged.
    bool ExcluirDocumento(const QString& CodEmpresa, const QString& Documento);

    // Opens Query (text replaced) on each lot of the document's movements of the
    // product with its summed quantity.
    void AbreLotesDoDocumento(TSQLQuery& Query, const QString& CodEmpresa, const QString& Documento, const QString& CodProd);

    // Opens Query (text replaced) on each origin document and lot of the item's
    // movements of the document with its summed quantity.
    void AbreLotesDoItemPorOrigem(TSQLQuery& Query, const QString& CodEmpresa, const QString& Documento, const QString& CodProd, int IdItem);

    // Opens Query (text replaced) on the lots of the movements of that type from
    // the origin document of the product.
    void AbreLotesDaOrigem(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoMov, const QString& DoctoOrig, const QString& CodProd);

private:
    static QString select();

public:
    // The invoice entry form's deletions and returns (entryform/commands, entryform/specialdocs).
    // Deletes the document's movements of that kind; failures pass unchanged.
    void ExcluiMovimentosDoDocumento(const QString& CodEmpresa, const QString& TipoMov, const QString& Documento);
    // The same for one item (product and item id) of the document.
    void ExcluiMovimentosDoItem(const QString& CodEmpresa, const QString& TipoMov, const QString& Documento,
                                const QString& CodProd, int IdItem);
    // The manufacture and expiry dates (as read, NULL kept) of the first
    // movement of the lot of that kind, document and product; false without
    // one.
    bool DatasDoLoteMovimentado(const QString& CodEmpresa, const QString& CodProd, const QString& Documento,
                                const QString& TipoMov, const QString& CodLote, QVariant& Fabricacao,
                                QVariant& Validade);

    // The invoice entry form's item rules (invoicing/entryform/items).
    // The item's movements of the document summed by lot: the first origin
    // document and dates of each lot and its quantity.
    struct TLoteDoItem {
        QString CodLote;
        QString DoctoOrig;
        QDateTime Fabricacao;
        QDateTime Validade;
        double Quantidade = 0;
    };
    QList<TLoteDoItem> LotesDoItem(const QString& CodEmpresa, const QString& TipoMov, const QString& Documento,
                                   const QString& CodProd, int IdItem);
    // QUANTIDADE of the item's first movement of that lot and origin
    // document; 0 without one.
    double QuantidadeDoLoteNaOrigem(const QString& CodEmpresa, const QString& TipoMov, const QString& Documento,
                                    const QString& CodProd, int IdItem, const QString& CodLote,
                                    const QString& DoctoOrig);
    // What the sale movements (kind "51") of the document's other items took
    // of the product's lots; 0 without them.
    double QuantidadeDosOutrosItens(const QString& CodEmpresa, const QString& Documento, const QString& CodProd,
                                    int IdItem);

    // Removes the lot movements of the product in the document.
    void ExcluiDoDocumentoProduto(const QString& CodEmpresa, const QString& TipoMov, const QString& Documento,
                                  const QString& CodProd);
};
