#pragma once

#include <QList>
#include <QPair>
#include <QString>

class TCustomConnection;

// The tax characteristics a supplier can have (CADASTROTRIBUTARIO), as the
// "Dados" tab lists them: description and code, in the database's order.
class TConsultasContatosLinhasFornecedor {
public:
    explicit TConsultasContatosLinhasFornecedor(TCustomConnection* Conexao) : conexao_(Conexao) {}

    QList<QPair<QString, int>> CaracteristicasTributarias();

private:
    TCustomConnection* conexao_;
};
