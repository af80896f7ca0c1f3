#pragma once

#include <QString>

class TSQLConnection;

// The history of a product's descriptions that the SPED fiscal file reports
// (register 0205), kept by the product register after it saved an altered
// product: when the description changed, the rows that ended this month are
// stretched to today, or else the old description gets rows from the day
// it began to today (one per grade of the product when the grade's text is
// joined to the item's description).
class TRegistro0205BO {
public:
    // On the connection given (not owned); without one, the shared business
    // connection.
    explicit TRegistro0205BO(TSQLConnection* Conexao = nullptr);

    // The history step of the product register, run in alteration mode
    // with the code and description on screen and the description the
    // product had when it was loaded. It writes in the transaction the
    // connection is running (the product save's, left to it: a rollback of
    // the save undoes the history too) or else in one of its own. True when
    // the last write changed a row; false when nothing was written (same
    // description but for blanks, the last day of the month, no row to
    // stretch, no grade row). A failure raises its text + CR + the class of
    // the failure.
    bool GravaRegistro0205(const QString& DescricaoCarregada, const QString& CodProd, const QString& NovaDescricao);

private:
    bool grava(const QString& Anterior, const QString& CodProd);

    TSQLConnection* conexao_;
};
