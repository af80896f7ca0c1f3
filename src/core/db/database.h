#pragma once

#include "core/db/custom_connection.h"

// The older screens' database component ("DbMovanta"): an alias name and the
// parameters "SERVER NAME", "USER NAME" and "PASSWORD", which the main window
// sets from the connection settings (TConexao) when the program starts.
class TDatabase : public TCustomConnection {
public:
    TDatabase() = default;
    const char* ClassName() const override { return "TDatabase"; }
    QString Nome() const override;

    QString DatabaseName;
    QString AliasName;
    bool LoginPrompt = false;

    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const { return TransacaoAtiva() != nullptr; }

protected:
    NomesParametros Nomes() const override;
};
