#pragma once

#include <QString>

class TCustomConnection;

// The product groups and subgroups whose stock the DAV does not check
// (GRUPOSNAOVALIDAEST). Statements run on the connection given, in its
// transaction; failures pass unchanged.
class TGruposnaovalidaestDao {
public:
    explicit TGruposnaovalidaestDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Whether the group and subgroup are listed.
    bool Existe(const QString& CodGrupo, const QString& CodSubGrupo);

private:
    TCustomConnection* conexao_;
};
