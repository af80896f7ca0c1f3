#pragma once

#include <QList>
#include <QPair>
#include <QString>

class TSQLConnection;

// The reads of the exchange settings screen that are not the settings row:
// the cash accounts its abatement fields choose from.
class TConsultasTrocasConfigura {
public:
    // The accounts (CONTACX, DESCRICAO) of that nature ("D" debit, "C"
    // credit), by description.
    static QList<QPair<QString, QString>> ContasCaixa(TSQLConnection* Conexao, const QString& Dc);
};
