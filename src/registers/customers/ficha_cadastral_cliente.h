#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

class IVisaoCadClie;
class TCustomConnection;

// The customer's registration sheet kept in step with the register: an
// alteration compares the sheet's name, birth date, document, home address,
// phones and e-mail with the screen and, on a difference, asks whether the
// sheet is to follow; the sheet is then written with the customer, in the
// save's transaction.
class TFichaCadastralCliente {
public:
    TFichaCadastralCliente(IVisaoCadClie& Visao, TCustomConnection* Conexao);

    // Asked before the save writes anything: true when the customer has a
    // sheet that differs from the screen and the user wants it updated (the
    // values are kept for PGravaFichaCadastral).
    bool PAtualizaFichaCadastral(const QString& CodCliente);
    // The kept values written to the customer's sheet; nothing when none
    // are kept. Forgets them.
    void PGravaFichaCadastral(const QString& CodCliente);

private:
    // The screen's values, as the sheet's columns compare them.
    QHash<QString, QString> daTela() const;

    IVisaoCadClie& visao_;
    TCustomConnection* conexao_;
    QHash<QString, QVariant> pendentes_;
};
