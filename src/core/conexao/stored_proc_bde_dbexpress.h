#pragma once

#include "core/db/params.h"

#include <QString>
#include <memory>

class TCustomConnection;
class TStoredProc;

// Runs a stored procedure over either kind of connection. On the newer
// layer the procedure's parameters come from its declaration when it runs
// (parameters added beforehand are dropped); on the older one the caller adds
// them. Output values are read with ParamByName after ExecProc.
class TStoredProcBdeDbExpress {
public:
    // Only the two connection classes themselves are taken (not subclasses):
    // anything else raises "Objeto de conexão inválido".
    explicit TStoredProcBdeDbExpress(TCustomConnection* Conexao);
    ~TStoredProcBdeDbExpress();

    void StoredProcName(const QString& Name) { nome_ = Name; }
    // Takes the parameter: kept on the older layer, dropped on the newer one.
    void AddParam(std::unique_ptr<TParam> Param);
    void ExecProc();
    // Nil when there is no such parameter.
    TParam* ParamByName(const QString& Name);

private:
    TCustomConnection* conexao_;
    std::unique_ptr<TStoredProc> proc_;
    bool bde_ = false;
    QString nome_;
};
