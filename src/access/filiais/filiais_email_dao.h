#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TCustomConnection;

// The NF-e e-mail recipients of a branch (FILIAISEMAIL), on the connection
// given (not owned; the main window's DbMovanta). The writes of one action
// run in one transaction: all kept or none.
class TFiliaisEmailDao {
public:
    explicit TFiliaisEmailDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    struct TEmail {
        int CodEmail = 0;
        QString CodEmpresa;
        QString Email;
    };

    // The branch's e-mails in the order the table returns them.
    QList<TEmail> Lista(const QString& CodEmpresa);
    // The highest number of the branch's e-mails; 0 when it has none.
    int MaiorCodigo(const QString& CodEmpresa);
    // Inserts (Inclusao) or updates the e-mails given, in one transaction.
    void Grava(const QList<TEmail>& Emails, bool Inclusao);
    void Exclui(int CodEmail, const QString& CodEmpresa);
    // Every e-mail of the branch; nothing for an empty code.
    void ExcluiEmailsFilial(const QString& CodEmpresa);
    // The branch's e-mails, trimmed, by their number.
    QStringList RetornaEmails(const QString& CodEmpresa);
    // The branch's e-mails, in the caller's running transaction (the
    // branch's removal).
    void ExcluiEmails(const QString& CodEmpresa);

private:
    TCustomConnection* conexao_;
};
