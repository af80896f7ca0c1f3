#pragma once

#include "access/filiais/campos_filial.h"
#include "access/filiais/filiais_email_dao.h"

#include <QList>
#include <QString>

class TCustomConnection;

// The NF-e e-mail recipients of a branch as the branch register's recipients
// window edits them: the list, the highest number, the check of an address
// typed, and the writes, each in one transaction on the register's database
// (not owned).
class TEmailsNfeFilial {
public:
    using TEmail = TFiliaisEmailDao::TEmail;

    explicit TEmailsNfeFilial(TCustomConnection* Conexao) : dao_(Conexao) {}

    QList<TEmail> Lista(const QString& CodEmpresa) { return dao_.Lista(CodEmpresa); }
    int MaiorCodigo(const QString& CodEmpresa) { return dao_.MaiorCodigo(CodEmpresa); }
    // A new or edited address: an empty one is refused with a warning, one
    // longer than 50 characters or against the address rule with an
    // information.
    static TChecagemFilial FValidaEmail(const QString& Email);
    // Inserts (Inclusao) or updates the e-mails given, all or none.
    void Grava(const QList<TEmail>& Emails, bool Inclusao) { dao_.Grava(Emails, Inclusao); }
    void Exclui(int CodEmail, const QString& CodEmpresa) { dao_.Exclui(CodEmail, CodEmpresa); }

private:
    TFiliaisEmailDao dao_;
};
