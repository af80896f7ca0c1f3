#pragma once

#include "core/db/params.h"

#include <QObject>
#include <QString>
#include <memory>

class TCustomConnection;
class TSQLQuery;

// A stored procedure run with EXECUTE PROCEDURE. Its parameters are either
// given by the caller (name, direction and type, the older screens' way) or,
// with `ParametrosDoServidor`, read from the procedure's declaration when it
// runs (the newer layers' way). Inputs are passed in the declared order,
// matched by name; outputs are read back into the parameters of the same
// name.
class TStoredProc : public QObject {
    Q_OBJECT
public:
    explicit TStoredProc(TCustomConnection* conexao = nullptr, bool parametrosDoServidor = false,
                         QObject* dono = nullptr);
    ~TStoredProc() override;

    TCustomConnection* SQLConnection() const { return conexao_; }
    void SetSQLConnection(TCustomConnection* conexao) { conexao_ = conexao; }

    QString StoredProcName;
    TParams& Params() { return params_; }
    TParam* ParamByName(const QString& nome) { return params_.FindParam(nome); }

    void ExecProc();

private:
    TCustomConnection* conexao_;
    bool parametrosDoServidor_;
    TParams params_;
    std::unique_ptr<TSQLQuery> query_;
    QString preparadoPara_;
    QStringList entradas_;  // declared inputs of the prepared procedure
    QStringList saidas_;
};
