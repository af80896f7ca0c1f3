#pragma once

#include "core/db/dao_tabela.h"
#include "model/pedidos/kits/documentokit.h"

#include <QString>
#include <memory>

class TSQLConnection;

// The kit lines of the documents (DOCUMENTOKIT), in the caller's
// transaction. Writes raise "Ocorreu um erro ao tentar inserir (atualizar,
// apagar) os dados da TDocumentokitDao.", a carriage return, "Motivo: " and
// the cause; reads pass failures unchanged.
class TDocumentokitDao : public db::TDaoModelo<TDocumentokit> {
public:
    explicit TDocumentokitDao(TSQLConnection* Conexao);

    // The lines of the condition (none: every line); nullptr when none.
    std::unique_ptr<TColDocumentokit> RetornaDocumentosKit(const TCondicaoSQL& Where);
    bool Insere(const TDocumentokit& Documento);
    // Each line inserted in list order; stops at the first that is not.
    bool InsereLista(const TColDocumentokit& Lista);
    // The line's quantity, unit price, discount and surcharge, by its key;
    // true when a row changed.
    bool Atualiza(const TDocumentokit& Documento);
    // The line of that key; true when a row went.
    bool Exclui(const QString& Codempresa, const QString& Tipodocto, const QString& Coddocto, int Idseqkit,
                int Id_kit);
    // The lines of the condition; a blank condition deletes nothing and
    // answers false. True when rows went. A failure is raised again as its
    // text, a carriage return and its class.
    bool ExcluiPorCondicao(const TCondicaoSQL& Where);

    // The invoice entry form's deletion of a document (entryform/commands).
    // Deletes the document's lines; failures pass unchanged.
    void ExcluiDoDocumento(const QString& Codempresa, const QString& Tipodocto, const QString& Coddocto);

    // The billing cancellation: deletes the document's lines; true when
    // rows went.
    bool ExcluiLinhasDoDocumento(const QString& Codempresa, const QString& Tipodocto, const QString& Coddocto);
};
