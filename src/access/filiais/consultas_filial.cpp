/*
 * Answers small questions of the branch register with one parameterised query per call. The
 * methods share no state: each opens its own TSQLQuery on the caller's connection, copies the
 * result out and closes it. The two code checks differ only in their SQL and go through one
 * helper.
 */
#include "access/filiais/consultas_filial.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"

int TConsultasFilial::LinhasDaFilial(TCustomConnection* Conexao, const QString& Tabela, const QString& CodEmpresa)
{
    TSQLQuery q(Conexao);
    // A table name cannot be bound as a parameter, so it replaces both %1 marks in the text, while
    // the branch code is bound. Tabela must therefore be a real table that has a CODEMPRESA
    // column.
    q.SQL() << QStringLiteral("SELECT COUNT(*) AS CONTADOR FROM %1 WHERE %1.CODEMPRESA =:PCODEMPRESA").arg(Tabela);
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    // COUNT without GROUP BY gives one row even when nothing matches, so no Eof test is needed and
    // the result is then 0.
    const int contador = q.FieldByName(QStringLiteral("CONTADOR")).AsInteger();
    q.Close();
    return contador;
}

namespace {

// Sql must hold a :CODIGO parameter; finding a row is the whole answer, and its columns are not
// read.
bool existeCodigoTributos(TCustomConnection* Conexao, const QString& Sql, const QString& Codigo)
{
    TSQLQuery q(Conexao);
    q.SQL() << Sql;
    q.ParamByName(QStringLiteral("CODIGO")).SetAsString(Codigo);
    q.Open();
    const bool existe = !q.IsEmpty();
    q.Close();
    return existe;
}

}  // namespace

bool TConsultasFilial::CstExiste(TCustomConnection* Conexao, const QString& Codigo)
{
    return existeCodigoTributos(Conexao, QStringLiteral("Select Cst.Codtribut From Cst Where Cst.Codtribut = :CODIGO"),
                                Codigo);
}

bool TConsultasFilial::CsosnExiste(TCustomConnection* Conexao, const QString& Codigo)
{
    return existeCodigoTributos(
        Conexao, QStringLiteral("Select Csosn.Codcsosn From Csosn Where Csosn.Codcsosn = :CODIGO"), Codigo);
}

QList<QPair<QString, QString>> TConsultasFilial::CodigosDCTF(TCustomConnection* Conexao, const QString& PisCofins)
{
    QList<QPair<QString, QString>> codigos;
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT DCTF_PISCOFINS.CODRECEITA, DCTF_PISCOFINS.DESCRICAO FROM DCTF_PISCOFINS WHERE "
                              "DCTF_PISCOFINS.PISCOFINS = :PISCOFINS ORDER BY DCTF_PISCOFINS.CODRECEITA");
    q.ParamByName(QStringLiteral("PISCOFINS")).SetAsString(PisCofins);
    q.Open();
    while (!q.Eof()) {
        // Fields are read by position, so the SELECT must keep the code first and the description
        // second.
        codigos << qMakePair(q.Fields(0).AsString().trimmed(), q.Fields(1).AsString().trimmed());
        q.Next();
    }
    q.Close();
    return codigos;
}
