#pragma once

#include <QString>

class TSQLConnection;

// Deletes what is left of an old-style quote (header, covenant and error
// rows of a branch's quote) once a pre-sale replaced it. Each operation is
// one DELETE; true when it deleted at least one row. A failure raises
// "Ocorreu um erro ao tentar apagar os dados da TOrccabeDaoImpl.\rMotivo: "
// and the driver's message.
class TOrccabeDaoImpl {
public:
    explicit TOrccabeDaoImpl(TSQLConnection* Conexao) : conexao_(Conexao) {}

    bool ExcluirOrccabe(const QString& Codempresa, const QString& Codorc);
    bool ExcluirOrcconvenio(const QString& Codempresa, const QString& Codorc);
    bool ExcluirOrcerro(const QString& Codempresa, const QString& Codorc);

private:
    bool excluir(const QString& Tabela, const QString& Codempresa, const QString& Codorc);

    TSQLConnection* conexao_;
};
