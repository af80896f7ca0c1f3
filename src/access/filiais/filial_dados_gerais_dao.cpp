/*
 * Answers the look-ups of the branch register with one parameterised query per method and changes
 * no data. A search that finds nothing is not an error: the methods then give an empty list, an
 * empty text, an empty byte array or false, and the caller decides what that means.
 */
#include "access/filiais/filial_dados_gerais_dao.h"

#include "core/db/custom_connection.h"
#include "core/db/sql_query.h"

QList<QPair<QString, QString>> TFilialDadosGeraisDao::Cnaes()
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select CodigoCnae, Descricao From CNAE Order By CodigoCnae");
    QList<QPair<QString, QString>> lista;
    q.Open();
    for (; !q.Eof(); q.Next())
        lista << qMakePair(q.Fields(0).AsString().trimmed(), q.Fields(1).AsString().trimmed());
    q.Close();
    return lista;
}

bool TFilialDadosGeraisDao::CnaeExiste(const QString& CodigoCnae)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select Count(*) From CNAE Where CodigoCnae = :PCodigo");
    q.ParamByName(QStringLiteral("PCodigo")).SetAsString(CodigoCnae);
    q.Open();
    // Count gives one row even for an unknown code, with 0 in it, so the field can be read without
    // testing Eof.
    return q.Fields(0).AsInteger() > 0;
}

QList<QVariantMap> TFilialDadosGeraisDao::Ceps(const QString& Cep)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select * From Cep Where Cep = :PCep");
    q.ParamByName(QStringLiteral("PCep")).SetAsString(Cep);
    QList<QVariantMap> linhas;
    q.Open();
    for (; !q.Eof(); q.Next()) {
        QVariantMap linha;
        // Select * leaves the columns to the table, so each is stored under its own name; upper
        // case gives callers one spelling to look up, whatever case the database reports.
        for (int i = 0; i < q.FieldCount(); ++i)
            linha.insert(q.Fields(i).FieldName().toUpper(), q.Fields(i).AsVariant());
        linhas << linha;
    }
    q.Close();
    return linhas;
}

QString TFilialDadosGeraisDao::CodCidadePorNome(const QString& Cidade, const QString& Estado)
{
    TSQLQuery q(conexao_);
    // City and state must both match, since cities in different states can share a name. Only the
    // first row found is used.
    q.SQL() << QStringLiteral("Select CodCidade From Cidades Where Cidade = :PCidade And Estado = :PUF");
    q.ParamByName(QStringLiteral("PCidade")).SetAsString(Cidade);
    q.ParamByName(QStringLiteral("PUF")).SetAsString(Estado);
    q.Open();
    return q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
}

bool TFilialDadosGeraisDao::OutraFilialAtiva(const QString& CodEmpresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select Filiais.FilialAtiva From Filiais Where Filiais.FilialAtiva = 'S' "
                              "And Filiais.CodEmpresa <> :PCodEmpresa");
    q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    q.Open();
    // Only the presence of a row counts. With branches 01 and 02 active, asking for 01 finds 02
    // and gives true; with 01 alone active it gives false.
    return !q.Eof();
}

QByteArray TFilialDadosGeraisDao::LogoPrincipal(const QString& CodEmpresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select Logo_Principal From Filiais Where CodEmpresa = :PCodEmpresa");
    q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    q.Open();
    return q.Eof() ? QByteArray() : q.Fields(0).AsBytes();
}
