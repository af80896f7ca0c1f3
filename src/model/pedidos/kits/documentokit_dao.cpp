/*
 * Reads and writes kit lines through the table DAO base, turning row counts into true or false.
 * Insere, Atualiza and Exclui catch a failure and raise it again through FalhaDeEscrita with the
 * DAO's name; ExcluiPorCondicao builds its own message, and the last two deletions let failures
 * through. No method commits, so undoing a partly written list is left to the caller's
 * transaction.
 */
#include "model/pedidos/kits/documentokit_dao.h"

#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/funcoes/excecao.h"
#include "model/pedidos/falha_dao.h"

namespace {

// Becomes part of the error text users see, so changing it changes the messages.
const char* const kDao = "TDocumentokitDao";

}  // namespace

TDocumentokitDao::TDocumentokitDao(TSQLConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("DOCUMENTOKIT"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("TIPODOCTO"), QStringLiteral("CODDOCTO"),
                  QStringLiteral("IDSEQKIT"), QStringLiteral("ID_KIT")})
{
}

std::unique_ptr<TColDocumentokit> TDocumentokitDao::RetornaDocumentosKit(const TCondicaoSQL& Where)
{
    auto lista = std::make_unique<TColDocumentokit>();
    // No rows gives nullptr, not an empty list, so callers must test the pointer before using it.
    if (Acrescentar(*lista, Where) == 0)
        return nullptr;
    return lista;
}

bool TDocumentokitDao::Insere(const TDocumentokit& Documento)
{
    try {
        // The cast is there because InserirModelo takes a non-const object while this method
        // promises its callers a const one.
        InserirModelo(const_cast<TDocumentokit*>(&Documento));
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", kDao, e);
    }
    return true;
}

bool TDocumentokitDao::InsereLista(const TColDocumentokit& Lista)
{
    // A failed insert leaves as an exception from Insere, with the earlier lines already written
    // in the transaction. An empty list answers true.
    for (const TDocumentokit* d : Lista.Itens())
        if (!Insere(*d))
            return false;
    return true;
}

bool TDocumentokitDao::Atualiza(const TDocumentokit& Documento)
{
    try {
        // A key that matches no row gives false, not an error. Nothing follows the catch, so the
        // method depends on FalhaDeEscrita never returning.
        return AtualizarModelo(&Documento) > 0;
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("atualizar", kDao, e);
    }
}

bool TDocumentokitDao::Exclui(const QString& Codempresa, const QString& Tipodocto, const QString& Coddocto,
                              int Idseqkit, int Id_kit)
{
    // This object only carries the key: ExcluirModelo finds the row by the five columns named in
    // the constructor, and the quantity and prices left at 0 play no part.
    TDocumentokit chave;
    chave.SetCodempresa(Codempresa);
    chave.SetTipodocto(Tipodocto);
    chave.SetCoddocto(Coddocto);
    chave.SetIdseqkit(Idseqkit);
    chave.SetId_kit(Id_kit);
    try {
        return ExcluirModelo(&chave) > 0;
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("apagar", kDao, e);
    }
}

bool TDocumentokitDao::ExcluiPorCondicao(const TCondicaoSQL& Where)
{
    // A blank condition would empty the table of every document's kits.
    if (Where.Texto.trimmed().isEmpty())
        return false;
    try {
        TDocumentokit modelo;
        return ExcluirModelo(&modelo, Where) > 0;
    } catch (const std::exception& e) {
        // The text here is the cause and its class alone, without the DAO prefix that the other
        // caught failures get.
        db::RelancarComMensagem(MensagemDe(e) + QLatin1Char('\r') + pedidos::ClasseDe(e), e);
    }
}

// The invoice entry form's deletion of a document (entryform/commands).

void TDocumentokitDao::ExcluiDoDocumento(const QString& Codempresa, const QString& Tipodocto, const QString& Coddocto)
{
    ExcluirModelo(nullptr, TCondicaoSQL(QStringLiteral("CODEMPRESA = :PE AND TIPODOCTO = :PT AND CODDOCTO = :PP"),
                                        {{QStringLiteral("PE"), Codempresa},
                                         {QStringLiteral("PT"), Tipodocto},
                                         {QStringLiteral("PP"), Coddocto}}));
}

bool TDocumentokitDao::ExcluiLinhasDoDocumento(const QString& Codempresa, const QString& Tipodocto,
                                               const QString& Coddocto)
{
    // Several deleted lines still give a plain true; false means that the document had no kit
    // lines, which is not a failure.
    return db::ExecutarSql(Conexao(),
                           QStringLiteral("DELETE FROM DOCUMENTOKIT WHERE CODEMPRESA = :E AND TIPODOCTO = :T "
                                          "AND CODDOCTO = :D"),
                           {{QStringLiteral("E"), Codempresa}, {QStringLiteral("T"), Tipodocto},
                            {QStringLiteral("D"), Coddocto}})
        > 0;
}
