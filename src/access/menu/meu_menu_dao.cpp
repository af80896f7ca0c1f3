/*
 * Runs the SQL for a user's chosen menu options and passes the sort wish on to another DAO over
 * the same connection. Each method builds its own query or DAO, and nothing here starts or commits
 * a transaction, so a caller such as TConfiguracaoMeuMenu::Grava can undo several calls together.
 * Existe and Exclui share one WHERE clause and one binding helper, so both address a row by the
 * same key.
 */
#include "access/menu/meu_menu_dao.h"

#include "access/usuarios/cadusua_dao.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

namespace {

const QString kChaveMeuMenu =
    QStringLiteral("WHERE USUARIO = :USUARIO AND SISTEMAC = :SISTEMAC AND OPCAOMENU = :OPCAOMENU");

// The option is cut before it is upper-cased: "Relatorio" becomes "RELATORI", so names equal in
// their first eight characters address the same row.
void bindChaveMeuMenu(TSQLQuery& Q, const QString& Usuario, const QString& Sistema, const QString& Opcao)
{
    Q.ParamByName(QStringLiteral("USUARIO")).SetAsString(Usuario.left(10).toUpper());
    Q.ParamByName(QStringLiteral("SISTEMAC")).SetAsString(Sistema.left(10).toUpper());
    Q.ParamByName(QStringLiteral("OPCAOMENU")).SetAsString(Opcao.left(8).toUpper());
}

}  // namespace

bool TMeuMenuDao::Existe(const QString& Usuario, const QString& Sistema, const QString& Opcao)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT COUNT(*) AS QTDE FROM MEUMENU") << kChaveMeuMenu;
    bindChaveMeuMenu(q, Usuario, Sistema, Opcao);
    q.Open();
    // COUNT(*) without GROUP BY yields one row even when nothing matches, so the field is read
    // without testing Eof.
    return q.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0;
}

void TMeuMenuDao::Inclui(const QString& Usuario, const QString& Sistema, const QString& Opcao,
                         const QString& Extenso)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("INSERT INTO MEUMENU (USUARIO, SISTEMAC, OPCAOMENU, EXTENSO)")
            << QStringLiteral("VALUES (:USUARIO, :SISTEMAC, :OPCAOMENU, :EXTENSO)");
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(Usuario);
    q.ParamByName(QStringLiteral("SISTEMAC")).SetAsString(Sistema);
    q.ParamByName(QStringLiteral("OPCAOMENU")).SetAsString(Opcao.toUpper());
    q.ParamByName(QStringLiteral("EXTENSO")).SetAsString(Extenso);
    q.ExecSQL();
}

void TMeuMenuDao::Exclui(const QString& Usuario, const QString& Sistema, const QString& Opcao)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("DELETE FROM MEUMENU") << kChaveMeuMenu;
    bindChaveMeuMenu(q, Usuario, Sistema, Opcao);
    q.ExecSQL();
}

QString TMeuMenuDao::OrdenaMenu(const QString& Usuario)
{
    return TCadusuaDao(conexao_).OrdenaMenu(Usuario);
}

void TMeuMenuDao::GravaOrdenaMenu(const QString& Usuario, const QString& Valor)
{
    TCadusuaDao(conexao_).GravaOrdenaMenu(Usuario, Valor);
}

QList<QPair<QString, QString>> TMeuMenuDao::OpcoesDoUsuario(const QString& Usuario, const QString& Sistema)
{
    QList<QPair<QString, QString>> opcoes;
    TSQLQuery q(conexao_);
    // This order is the one the user sees, since PMontaMeuMenu appends the entries as they come.
    q.SQL() << QStringLiteral("SELECT * FROM MEUMENU WHERE USUARIO = :USUARIO AND SISTEMAC = :SISTEMAC")
            << QStringLiteral("ORDER BY EXTENSO");
    // Bound as given, without the cutting and upper-casing of bindChaveMeuMenu; PMontaMeuMenu does
    // both before it calls.
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(Usuario);
    q.ParamByName(QStringLiteral("SISTEMAC")).SetAsString(Sistema);
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        opcoes.append({q.FieldByName(QStringLiteral("OPCAOMENU")).AsString(),
                       q.FieldByName(QStringLiteral("EXTENSO")).AsString()});
    return opcoes;
}
