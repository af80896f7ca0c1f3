#pragma once

#include <QList>
#include <QPair>
#include <QString>

class TSQLConnection;

// The reads of the exchange item detail that no DAO answers: the reasons in
// the order the dialog lists them. They run on the connection given (not
// owned), in whatever transaction the caller holds there.
class TConsultasTrocasDetalhe {
public:
    explicit TConsultasTrocasDetalhe(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // Every exchange reason (number, description) by description.
    QList<QPair<int, QString>> Motivos() const;

private:
    TSQLConnection* conexao_;
};
