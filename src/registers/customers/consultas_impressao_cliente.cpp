/*
 * Fetches a customer's dependents and a supplier's name for printing, each with its own query and
 * trimmed before it is returned.
 */
#include "registers/customers/consultas_impressao_cliente.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

QList<QPair<QString, QString>> TConsultasImpressaoCliente::Dependentes(const QString& CodCliente)
{
    QList<QPair<QString, QString>> r;
    const QList<QVariantHash> linhas =
        db::TodasLinhas(conexao_, u"select * from Dependente where CodCliente = :PCodCliente"_s,
                        {{u"PCodCliente"_s, CodCliente}});
    // The keys are in upper case although the statement is not, because unquoted column names come
    // back in upper case.
    for (const QVariantHash& l : linhas)
        r.append({l.value(u"NOMEDEPENDENTE"_s).toString().trimmed(), l.value(u"PARENTESCO"_s).toString().trimmed()});
    return r;
}

std::optional<QString> TConsultasImpressaoCliente::NomeFornecedor(const QString& CodFornec)
{
    const QVariantHash linha = db::PrimeiraLinha(conexao_, u"SELECT NOME FROM FORNECE WHERE CODFORNEC = :PCODFORNEC"_s,
                                                 {{u"PCODFORNEC"_s, CodFornec}});
    // No row means an unknown supplier; one found with a blank name gives an empty string instead,
    // so callers can tell them apart.
    if (linha.isEmpty())
        return std::nullopt;
    return linha.value(u"NOME"_s).toString().trimmed();
}
