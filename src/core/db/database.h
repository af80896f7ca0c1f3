#pragma once

#include "core/db/custom_connection.h"

// The older screens' database component ("DbMovanta"): an alias name and the
// parameters "SERVER NAME", "USER NAME" and "PASSWORD"; a blank server name
// is taken from the alias (see alias_bde.h).
class TDatabase : public TCustomConnection {
public:
    TDatabase() = default;
    const char* ClassName() const override { return "TDatabase"; }

    QString DatabaseName;
    QString AliasName;
    bool LoginPrompt = false;

    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const { return TransacaoAtiva() != nullptr; }

protected:
    db::OpcoesAnexo OpcoesAnexo() const override;
};
