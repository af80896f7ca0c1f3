#pragma once

#include "core/db/dao_tabela.h"
#include "model/pedidos/itens/ambiente.h"

#include <memory>

// The register of environments (AMBIENTE).
class TCadAmbientesDao : public db::TDaoModelo<TCadAmbientes> {
public:
    explicit TCadAmbientesDao(TCustomConnection* Conexao);

    // The environment of that code, or nullptr.
    std::unique_ptr<TCadAmbientes> RetornaAmbiente(const QString& Codambiente);
};

// The environment rows of the document items (DOCUMENTOAMBIENTE), in the
// caller's transaction. Writes carry the DAO's prefix on failure; reads pass
// failures unchanged.
class TDocumentoambienteDao : public db::TDaoModelo<TDocumentoambiente> {
public:
    explicit TDocumentoambienteDao(TCustomConnection* Conexao);
    ~TDocumentoambienteDao() override;

    // The rows of one item, each with its register environment; nullptr
    // when the item has none.
    std::unique_ptr<TColDocumentoambiente> RetornaDocumentos(const QString& Codempresa, const QString& Codorc,
                                                             int Orcdav, int Id_item, const QString& Codgrade,
                                                             const QString& Codprod);
    // Every row of the document's items (Orcdav as in RetornaDocumentos),
    // each with its register environment, in the server's order.
    std::unique_ptr<TColDocumentoambiente> RetornaDocumentosDoDocumento(const QString& Codempresa,
                                                                        const QString& Codorc, int Orcdav);
    bool Insere(const TDocumentoambiente& Documento);
    // Each row inserted in list order; stops at the first that is not.
    bool InsereDocumentos(const TColDocumentoambiente& Lista);
    // The rows of the document's item; with an id of 0 or less, those of
    // every item of the document.
    bool ExcluiDocumentos(const QString& Codempresa, const QString& Codorc, int Id_item);
    // The first of Quantidade consecutive row numbers reserved from the
    // table's generator: numbers taken here are never handed out again, so
    // stations saving at the same time do not collide.
    int RetornaProximoId(int Quantidade = 1);

private:
    void anexarAmbientes(TColDocumentoambiente& Lista);
    std::unique_ptr<TCadAmbientesDao> ambientes_;
};
