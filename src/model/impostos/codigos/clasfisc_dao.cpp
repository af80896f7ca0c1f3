/*
 * Stores and looks up fiscal classifications in CLASFISC, partly through the helpers inherited
 * from TDaoModelo and partly as SQL text run through Consulta. A new row needs its code first:
 * GerarCodigo draws one, testing it with ExisteCodigo, and Inserir then writes the model as the
 * caller filled it.
 */
#include "model/impostos/codigos/clasfisc_dao.h"

#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"

TClasfiscDao::TClasfiscDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CLASFISC"), {QStringLiteral("CODCLASFIS")})
{
}

std::unique_ptr<TColClasfisc> TClasfiscDao::RetornarLista()
{
    auto lista = std::make_unique<TColClasfisc>();
    // An empty table gives nullptr, not an empty list, so callers must test the pointer before
    // walking the rows.
    if (Acrescentar(*lista, {}, QStringLiteral("CODIGONCM")) == 0)
        return nullptr;
    return lista;
}

std::unique_ptr<TClasfisc> TClasfiscDao::RetornarClasfisc(const QString& CodClasfis)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODCLASFIS = :CODCLASFIS"), {{QStringLiteral("CODCLASFIS"), CodClasfis}}));
}

bool TClasfiscDao::Inserir(const TClasfisc& Clasfisc)
{
    // The caller gets true or an exception, never false; the original reason survives only as text
    // inside the new message.
    try {
        TClasfisc linha(Clasfisc);
        InserirModelo(&linha);
        return true;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TClasfiscDao.\rMotivo: ")
                        + MensagemDe(e));
    }
}

QString TClasfiscDao::GerarCodigo()
{
    QString codigo;
    // If the generator stands at 11, the first pass draws 12 and looks for "0012"; when that row
    // exists, the next pass draws 13. A rollback does not give drawn values back, so gaps in the
    // codes are normal.
    do {
        // Each opening draws the next value.
        TSQLQuery& q = Consulta(QStringLiteral("SELECT GEN_ID(GEN_COD_CLASFISC, 1) AS CODCLASFIS FROM RDB$DATABASE"));
        q.Open();
        codigo = QString::number(q.Fields(0).AsLargeInt());
        q.Close();
    } while (ExisteCodigo(codigo));
    return TFuncoes::PreencherZerosEsquerda(codigo, 4);
}

bool TClasfiscDao::ExisteCodigo(const QString& CodClasfis)
{
    // The WHERE is already in the statement, so the condition text stays empty and the object only
    // carries the parameter.
    TSQLQuery& q = Consulta(QStringLiteral("SELECT COUNT(*) AS CONTADOR FROM CLASFISC WHERE CLASFISC.CODCLASFIS = :PCODCLASFIS"),
                            TCondicaoSQL({}, {{QStringLiteral("PCODCLASFIS"), TFuncoes::PreencherZerosEsquerda(CodClasfis, 4)}}));
    q.Open();
    const bool existe = q.FieldByName(QStringLiteral("CONTADOR")).AsInteger() > 0;
    q.Close();
    return existe;
}

QString TClasfiscDao::RetornarCodigoPorNCM(const QString& CodigoNcm)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT CODCLASFIS FROM CLASFISC WHERE CODIGONCM = :CODIGONCM"),
                            TCondicaoSQL({}, {{QStringLiteral("CODIGONCM"), CodigoNcm}}));
    q.Open();
    const QString codigo = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("CODCLASFIS")).AsString();
    q.Close();
    return codigo;
}
