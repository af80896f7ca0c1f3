/*
 * Looks suppliers up in FORNECE by code or by CNPJ/CPF, binding the values as parameters, and
 * lists codes and names with a direct query.
 */
#include "model/produto/fornecedores/fornece_dao.h"

#include "core/db/sql_direto.h"

TForneceDao::TForneceDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("FORNECE"), {QStringLiteral("CODFORNEC")})
{
}

std::unique_ptr<TFornece> TForneceDao::RetornaPorCodigo(const QString& CodFornec)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CodFornec = :PCodFornec"), {{QStringLiteral("PCodFornec"), CodFornec}}));
}

std::unique_ptr<TFornece> TForneceDao::RetornaPorCgcCpf(const QString& CgcCpf)
{
    // The parameter is called PCodFornec but carries the CNPJ or CPF; the name in the text and in
    // the binding must stay equal. The cast gives it a text type of its own.
    return Primeiro(TCondicaoSQL(QStringLiteral("Fornece.CgcCpf = Cast(:PCodFornec As Varchar(18))"),
                                 {{QStringLiteral("PCodFornec"), CgcCpf}}));
}

QList<QPair<QString, QString>> TForneceDao::CodigosENomes()
{
    QList<QPair<QString, QString>> lista;
    // Reads two columns without building TFornece objects; a null name becomes an empty string.
    for (const QVariantHash& linha :
         db::TodasLinhas(Conexao(), QStringLiteral("SELECT CODFORNEC, NOME FROM FORNECE ORDER BY NOME")))
        lista.append({linha.value(QStringLiteral("CODFORNEC")).toString(), linha.value(QStringLiteral("NOME")).toString()});
    return lista;
}
