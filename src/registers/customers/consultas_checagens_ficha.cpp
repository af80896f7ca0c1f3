/*
 * Answers the registration sheet's checks with single reads on the connection given, keeping
 * nothing between calls. The duplicate checks ask only whether a row exists, and the city list is
 * copied out, so no query stays open for the caller.
 */
#include "registers/customers/consultas_checagens_ficha.h"

#include "core/db/sql_direto.h"

#include <QVariantHash>

using namespace Qt::Literals::StringLiterals;

bool TConsultasChecagensFicha::CgcCpfEmFichaDeOutroCliente(const QString& CgcCpf, const QString& CodCliente)
{
    // Leaving out CodCliente keeps the customer's own sheet from being reported as a duplicate of
    // itself. One row is enough for the answer, hence FIRST 1.
    return db::ExisteLinha(conexao_,
                           u"SELECT FIRST 1 1 FROM FICHACADASTRAL WHERE CGCCPFCLI = :CGCCPF AND CODCLIENTE <> :CODCLIENTE"_s,
                           {{u"CGCCPF"_s, CgcCpf}, {u"CODCLIENTE"_s, CodCliente}});
}

bool TConsultasChecagensFicha::CpfDevedorEmFichaDeOutroCliente(const QString& Cpf, const QString& CodCliente)
{
    // The same exclusion applies here, but on the joint debtor's column.
    return db::ExisteLinha(conexao_,
                           u"SELECT FIRST 1 1 FROM FICHACADASTRAL WHERE CPFDEV = :CPF AND CODCLIENTE <> :CODCLIENTE"_s,
                           {{u"CPF"_s, Cpf}, {u"CODCLIENTE"_s, CodCliente}});
}

bool TConsultasChecagensFicha::EstadoCadastrado(const QString& Estado)
{
    return db::ExisteLinha(conexao_, u"SELECT 1 FROM ESTADOS WHERE ESTADO = :ESTADO"_s, {{u"ESTADO"_s, Estado}});
}

QList<QPair<QString, QString>> TConsultasChecagensFicha::CidadesDoEstado(const QString& Estado)
{
    QList<QPair<QString, QString>> r;
    const QList<QVariantHash> linhas = db::TodasLinhas(
        conexao_, u"SELECT CODCIDADE, CIDADE FROM CIDADES WHERE ESTADO = :ESTADO ORDER BY CIDADE"_s,
        {{u"ESTADO"_s, Estado}});
    // Both values are trimmed, so padding blanks from the columns do not reach the list. A state
    // with no cities gives an empty list.
    for (const QVariantHash& l : linhas)
        r.append({l.value(u"CODCIDADE"_s).toString().trimmed(), l.value(u"CIDADE"_s).toString().trimmed()});
    return r;
}
