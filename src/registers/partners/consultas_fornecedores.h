#pragma once

#include <QString>
#include <QStringList>

class TCustomConnection;

// What the supplier register asks of the other tables before it deletes a
// supplier: the movements that hold it (payables, entry invoices, material
// entry invoices), the carrier that points to it and the customers linked
// to it. Reads only, on the caller's connection.
class TConsultasFornecedores {
public:
    explicit TConsultasFornecedores(TCustomConnection* Conexao);

    bool PossuiPagamentos(const QString& CodFornec);
    bool PossuiNotasEntrada(const QString& CodFornec);
    bool PossuiNotasEntradaMateriais(const QString& CodFornec);
    // A carrier whose CODEMFORNECE is the supplier.
    bool PossuiTransportadora(const QString& CodFornec);
    // The first Limite customers whose CODFORNEC is the supplier, in code
    // order, each as code, "-" and name.
    QStringList ClientesVinculados(const QString& CodFornec, int Limite = 10);

private:
    TCustomConnection* conexao_;
};
