#pragma once

#include <QList>
#include <QPair>
#include <QString>

class TCustomConnection;

// What the "ICMS por Empresa" screen looks up, on the connection given (not
// owned): the branches and the fiscal classifications.
class TConsultasIcmsEmpresa {
public:
    explicit TConsultasIcmsEmpresa(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Code and name of every branch, in the server's order.
    QList<QPair<QString, QString>> Filiais();
    // Code and NBM of every classification, by NBM.
    QList<QPair<QString, QString>> Classificacoes();

private:
    TCustomConnection* conexao_;
};
