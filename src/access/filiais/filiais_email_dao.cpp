/*
 * Reads and writes the e-mail rows of a branch in FiliaisEmail, each row known by its branch code
 * together with its number. Grava, Exclui and ExcluiEmailsFilial open a transaction of their own
 * through ExecutarEmTransacao, while ExcluiEmails runs its delete directly so that it belongs to
 * whatever transaction the caller has running. The reading methods copy the rows into plain lists
 * with the text trimmed, so nothing they return depends on the query, which ends with the method.
 */
#include "access/filiais/filiais_email_dao.h"

#include "core/db/custom_connection.h"
#include "core/db/sql_query.h"

QList<TFiliaisEmailDao::TEmail> TFiliaisEmailDao::Lista(const QString& CodEmpresa)
{
    TSQLQuery q(conexao_);
    // The loop below reads the fields by position, so the column order here must stay CodEmail,
    // CodEmpresa, Email.
    q.SQL() << QStringLiteral("Select CodEmail, CodEmpresa, Email From FiliaisEmail Where CodEmpresa = :PCodEmpresa");
    q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    QList<TEmail> lista;
    q.Open();
    for (; !q.Eof(); q.Next())
        lista << TEmail{q.Fields(0).AsInteger(), q.Fields(1).AsString().trimmed(), q.Fields(2).AsString().trimmed()};
    q.Close();
    return lista;
}

int TFiliaisEmailDao::MaiorCodigo(const QString& CodEmpresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select Max(Fe.CodEmail) As Cod From FiliaisEmail Fe Where Fe.CodEmpresa = :CodEmpresa");
    q.ParamByName(QStringLiteral("CodEmpresa")).SetAsString(CodEmpresa);
    q.Open();
    // Max without a Group By gives one row even when no e-mail matches, so Eof needs no test; that
    // row then holds null, which is read as 0.
    return q.Fields(0).AsInteger();
}

void TFiliaisEmailDao::Grava(const QList<TEmail>& Emails, bool Inclusao)
{
    // The transaction wraps the whole loop, not each e-mail: if the third of five fails, the first
    // two are undone as well.
    conexao_->ExecutarEmTransacao([&] {
        for (const TEmail& e : Emails) {
            TSQLQuery q(conexao_);
            // Both statements use the same three parameter names, so the binding below serves
            // either one; renaming a parameter means changing both texts.
            if (Inclusao)
                q.SQL() << QStringLiteral("Insert Into FiliaisEmail (CodEmpresa, CodEmail, Email) "
                                          "Values (:PCodEmpresa, :PCodEmails, :PEmails)");
            else
                q.SQL() << QStringLiteral("Update FiliaisEmail Set Email = :PEmails "
                                          "Where CodEmail = :PCodEmails And CodEmpresa = :PCodEmpresa");
            q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(e.CodEmpresa);
            q.ParamByName(QStringLiteral("PCodEmails")).SetAsInteger(e.CodEmail);
            q.ParamByName(QStringLiteral("PEmails")).SetAsString(e.Email);
            q.ExecSQL();
        }
    });
}

void TFiliaisEmailDao::Exclui(int CodEmail, const QString& CodEmpresa)
{
    conexao_->ExecutarEmTransacao([&] {
        TSQLQuery q(conexao_);
        // The number alone does not identify an e-mail: MaiorCodigo counts within one branch, so
        // two branches can both have a number 1.
        q.SQL() << QStringLiteral("Delete From FiliaisEmail Where CodEmail = :PCodEmail And CodEmpresa = :PCodEmpresa");
        q.ParamByName(QStringLiteral("PCodEmail")).SetAsInteger(CodEmail);
        q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
        q.ExecSQL();
    });
}

void TFiliaisEmailDao::ExcluiEmailsFilial(const QString& CodEmpresa)
{
    if (CodEmpresa.isEmpty())
        return;
    conexao_->ExecutarEmTransacao([&] {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("Delete From FiliaisEmail Where CodEmpresa = :PCodEmpresa");
        q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
        q.ExecSQL();
    });
}

void TFiliaisEmailDao::ExcluiEmails(const QString& CodEmpresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Delete From FiliaisEmail Where FiliaisEmail.CodEmpresa = :CodEmpresa");
    q.ParamByName(QStringLiteral("CodEmpresa")).SetAsString(CodEmpresa);
    q.ExecSQL();
}

QStringList TFiliaisEmailDao::RetornaEmails(const QString& CodEmpresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT EMAIL FROM FILIAISEMAIL WHERE CODEMPRESA = :PCODEMPRESA ORDER BY CODEMAIL");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    QStringList emails;
    for (; !q.Eof(); q.Next())
        emails << q.FieldByName(QStringLiteral("EMAIL")).AsString().trimmed();
    q.Close();
    return emails;
}
