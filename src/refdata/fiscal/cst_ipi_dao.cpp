/*
 * Reads the IPI tax situation codes and checks a code typed by the user against them.
 * FRecusaCSTIPI builds a DAO for the one lookup and answers with a message, not an exception, when
 * the code is unknown.
 */
#include "refdata/fiscal/cst_ipi_dao.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "core/texto/preenchimento.h"

TCst_ipiDaoImpl::TCst_ipiDaoImpl(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CST_IPI"), {QStringLiteral("CODCSTIPI")})
{
}

std::unique_ptr<TColCst_ipi> TCst_ipiDaoImpl::Lista()
{
    auto lista = std::make_unique<TColCst_ipi>(true);
    if (Acrescentar(*lista) == 0)
        return nullptr;
    return lista;
}

std::unique_ptr<TCst_ipi> TCst_ipiDaoImpl::Busca(const QString& Codigo)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODCSTIPI = :CODCSTIPI"), {{QStringLiteral("CODCSTIPI"), Codigo}}));
}

QList<QPair<QString, QString>> TCst_ipiDaoImpl::CodigosEDescricoes()
{
    TSQLQuery q(Conexao());
    // ORDER BY 1 sorts by the first column selected, and the loop reads by position, so the order
    // of the SELECT list matters.
    q.SQL() << QStringLiteral("SELECT CODCSTIPI, DESCRICAO FROM CST_IPI ORDER BY 1");
    q.Open();
    QList<QPair<QString, QString>> linhas;
    for (; !q.Eof(); q.Next())
        linhas.append({q.Fields(0).AsString(), q.Fields(1).AsString()});
    return linhas;
}

QString FRecusaCSTIPI(TCustomConnection* Conexao, QString& Texto)
{
    // Blank text must leave before the zero-filling, which would turn it into a code to look up.
    if (Texto.trimmed().isEmpty())
        return {};
    // The filled code is what is searched and what the caller gets back: "5" becomes "05".
    Texto = FStrZero(Texto, 2);
    if (TCst_ipiDaoImpl(Conexao).Busca(Texto))
        return {};
    Texto.clear();
    return QStringLiteral("Código de CST IPI não cadastrado.");
}
