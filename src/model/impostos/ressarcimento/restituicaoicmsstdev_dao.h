#pragma once

#include "core/db/dao_tabela.h"
#include "model/impostos/ressarcimento/restituicaoicmsstdev.h"

#include <QStringList>
#include <memory>

class TCustomConnection;

// The ICMS ST restitutions of returns to suppliers (RESTITUICAOICMSSTDEV)
// with their entry invoices, on the connection given (not owned), in
// whatever transaction it has. Writes raise "Ocorreu um erro ao tentar
// inserir (atualizar, apagar) os dados da TRestituicaoicmsstdevDAO." + line
// break + "Motivo: " + the cause.
//
// The entry form saves a document's restitutions by Excluir for the
// document, then for each restitution Inserir, RetornarId of its new id and
// the insert of each of its entry rows under that id.
class TRestituicaoicmsstdevDAO : public db::TDaoModelo<TRestituicaoicmsstdev> {
public:
    explicit TRestituicaoicmsstdevDAO(TCustomConnection* Conexao);

    // The restitutions of the filter (none: every row), or nullptr when none.
    // With CarregarEntradas each gets its entry rows, or no list (nullptr)
    // when it has none.
    std::unique_ptr<TColRestituicaoicmsstdev> RetornarLista(const TCondicaoSQL& Filtro, bool CarregarEntradas);
    // Inserts every column but the key, which the database draws.
    bool Inserir(const TRestituicaoicmsstdev& Linha);
    // Sets every column but the key of the row with the restitution's Id.
    bool Atualizar(const TRestituicaoicmsstdev& Linha);
    // The Id of the first restitution of that document and return invoice;
    // 0 when none.
    int RetornarId(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                   const QString& NumNfDevolucao, const QString& SerieNfDevolucao);
    // Deletes the document's restitutions, the entry rows of each first.
    // False when the document has none (nothing is deleted).
    bool Excluir(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

    // The statement of the restitution search: the return invoices
    // (NotasDevolucao) or the entry invoices, already stored (Gravadas) or
    // candidates not stored yet, with the filter appended as it stands when
    // it is not empty (its values become the statement's), then the
    // ordering. Stored lists take a filter beginning with " WHERE ...";
    // candidates one beginning with " AND ...", since their statement has
    // a condition of its own.
    void MontarSqlPesquisa(const TCondicaoSQL& Filtro, bool NotasDevolucao, bool Gravadas, TCondicaoSQL& Sql);

    // The return invoices' keys (trimmed) of the invoice's rows.
    QStringList RetornaChavesDevolucao(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);

private:
    // The invoices whose operation type is a purchase return, as a
    // condition over NFSAIDC.CODOPER with bound values ("1 = 0" when no
    // type is one).
    TCondicaoSQL NotaDeDevolucaoDeCompra();
};
