#pragma once

#include <QString>
#include <QStringList>

class TCustomConnection;

// The invoices' label layouts' reads over the catalogue and the invoice
// tables: the columns a field may come from, the command a layout reads
// its data with, and whether that command runs.
class TConsultasEtiquetaNF {
public:
    explicit TConsultasEtiquetaNF(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The columns of the table in their order, by the catalogue.
    QStringList ColunasDaTabela(const QString& Tabela);
    // Whether the column is stored as an integer or a floating-point
    // number, by the catalogue.
    bool ColunaNumerica(const QString& Tabela, const QString& Coluna);
    // The layout's command: a SELECT of the fields ("TABLE.COLUMN", of the
    // program's own tables and columns the catalogue lists) over NFSAIDC,
    // joined to the carrier, the customer with its city and the branch as
    // the fields need them, ending before any WHERE.
    static QString MontaComando(const QStringList& Campos);
    // Runs the command for no row; raises when it does not run.
    void TestaComando(const QString& Comando);

private:
    TCustomConnection* conexao_;
};
