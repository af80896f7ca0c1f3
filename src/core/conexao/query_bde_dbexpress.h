#pragma once

#include "core/db/sql_query.h"

#include <memory>

class TCustomConnection;

// Lets shared code take "a connection" of either kind and run SQL on it:
// the layer is picked once, from the connection's class, and every operation
// goes to the inner query of that layer.
class TQueryBdeDbExpress {
public:
    // Raises "Objeto de conexão não informado" without a connection and
    // "Objeto de conexão inválido" for anything but the two kinds.
    explicit TQueryBdeDbExpress(TCustomConnection* Connection);
    ~TQueryBdeDbExpress();

    TCustomConnection* Connection() const { return conexao_; }
    QStringList& SQL();
    TParams& Params();
    TParam& ParamByName(const QString& Name) { return Params().ParamByName(Name); }

    void Open();
    void ExecSQL();
    // Rows changed by the last ExecSQL.
    int RowsAffected() const { return query_->RowsAffected(); }
    void Close() { query_->Close(); }
    void First() { query_->First(); }
    void Next() { query_->Next(); }
    bool Eof() const { return query_->Eof(); }
    bool IsEmpty() const { return query_->IsEmpty(); }
    TField& FieldByName(const QString& Name) { return query_->FieldByName(Name); }
    TField* FindField(const QString& Name) { return query_->FindField(Name); }

    // True when the inner query is the older screens' kind.
    bool EhBDE() const { return bde_; }
    // The inner query, for the row mapper's readers.
    TSQLQuery& Query() { return *query_; }

private:
    std::unique_ptr<TSQLQuery> query_;
    TCustomConnection* conexao_;
    bool bde_ = false;
};
