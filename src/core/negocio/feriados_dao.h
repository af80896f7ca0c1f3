#pragma once

#include <QString>
#include <memory>

class TSQLConnection;
class TSQLQuery;

// The holidays (FERIADOS, by day and month "dd/MM") on the connection given
// (not owned). The object keeps its statement while it lives.
class TFeriadosDao {
public:
    explicit TFeriadosDao(TSQLConnection* Conexao);
    ~TFeriadosDao();

    bool Feriado(const QString& DiaMes);

private:
    std::unique_ptr<TSQLQuery> q_;
};
