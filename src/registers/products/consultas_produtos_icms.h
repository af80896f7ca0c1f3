#pragma once

#include <QSet>
#include <QString>

class TCustomConnection;

// What the product register's ICMS page reads, on the connection given (not
// owned); failures pass unchanged.
class TConsultasProdutosIcms {
public:
    explicit TConsultasProdutosIcms(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The relief motives (MOTIVO_DESONERACAO) a CST offers: code 0 and those
    // whose CST list matches Padrao, a LIKE pattern handed to the server as
    // a value.
    QSet<int> MotivosDoCst(const QString& Padrao);

private:
    TCustomConnection* conexao_;
};
