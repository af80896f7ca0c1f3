// The product register's deletion, deactivation and copy to a secondary
// database of the product row.
#include "core/db/field.h"
#include "core/db/params.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "model/produto/cadastro/produto_dao.h"

#include <QSet>

bool TProdutoDaoImpl::ExisteProduto(const QString& Codprod)
{
    return db::ExisteLinha(Conexao(), QStringLiteral("SELECT CODPROD FROM PRODUTO WHERE CODPROD = :PCODPROD"),
                           {{QStringLiteral("PCODPROD"), Codprod}});
}

int TProdutoDaoImpl::ExcluiProduto(const QString& Codprod)
{
    return db::ExecutarSql(Conexao(), QStringLiteral("DELETE FROM PRODUTO WHERE CODPROD = :PCODPROD"),
                           {{QStringLiteral("PCODPROD"), Codprod}});
}

bool TProdutoDaoImpl::DesativaProduto(const QString& Codprod)
{
    return db::ExecutarSql(Conexao(), QStringLiteral("UPDATE PRODUTO SET ATIVO = 'N' WHERE CODPROD = :PCODPROD"),
                           {{QStringLiteral("PCODPROD"), Codprod}})
           > 0;
}

bool TProdutoDaoImpl::CopiaPara(TSQLConnection* Destino, const QString& Codprod)
{
    TSQLQuery origem(Conexao());
    AbreProduto(origem, Codprod);
    if (origem.Eof())
        return false;
    // Column names come from the two catalogues only; the values are bound.
    const QSet<QString>& doDestino = Destino->ColunasDaTabela(QStringLiteral("PRODUTO"));
    QStringList colunas;
    for (int i = 0; i < origem.FieldCount(); ++i) {
        const QString nome = origem.Fields(i).FieldName().toUpper();
        if (doDestino.contains(nome))
            colunas << nome;
    }
    QStringList valores;
    for (const QString& c : colunas)
        valores << u':' + c;
    TSQLQuery grava(Destino);
    grava.SQL() << QStringLiteral("UPDATE OR INSERT INTO PRODUTO (%1) VALUES (%2) MATCHING (CODPROD)")
                       .arg(colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));
    for (const QString& c : colunas) {
        const TField& campo = origem.FieldByName(c);
        TParam& p = grava.ParamByName(c);
        if (campo.IsNull())
            p.Clear();
        else
            p.Value = campo.Value();
    }
    grava.ExecSQL();
    return true;
}
