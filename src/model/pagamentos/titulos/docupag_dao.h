#pragma once

#include "core/db/dao_tabela.h"
#include "model/pagamentos/titulos/docupag.h"

#include <memory>

class TSQLQuery;
template <class T>
class TListaDe;

// The payable documents (DOCUPAG), read and written back in the caller's
// transaction. A failed write is raised as "Ocorreu um erro ao tentar
// atualizar os dados da TDocupagDao." + carriage return + "Motivo: " + the
// database's text.
class TDocupagDao : public db::TDaoModelo<TDocupag> {
public:
    explicit TDocupagDao(TCustomConnection* Conexao);

    // The document of that key with every column, or nullptr.
    std::unique_ptr<TDocupag> Retornar(const QString& CodEmpresa, const QString& TipoDocto, const QString& CodDocto,
                                       const QString& CodFornec);
    // The document of the current row of a query of DOCUPAG's columns.
    std::unique_ptr<TDocupag> CriarDocupag(TSQLQuery& Query);
    // Every column of the document's row set from the object, found by the
    // object's key; a key without a row writes nothing (no row is added).
    bool Atualizar(const TDocupag& Docupag);
    // Each document updated in list order, stopping at the first failure.
    bool AtualizarLista(const TListaDe<TDocupag>& Lista);
};
