/*
 * Reads, inserts and updates the PARAFATEMP row of a branch with SQL built from the Qt properties
 * of TParafatemp. The helper functions turn each property into an upper-case column name, and that
 * one list feeds the SELECT, the INSERT and the UPDATE as well as the binding of parameters. A
 * property added to the class therefore needs a column of the same name in the table.
 */
#include "params/parafatemp.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "params/linha_parametros.h"

#include <QStringList>

namespace colunasParafatemp {

const QString& chave()
{
    static const QString coluna = QStringLiteral("CODEMPRESA");
    return coluna;
}

QString colunaDe(const QMetaProperty& p)
{
    return QString::fromLatin1(p.name()).toUpper();
}

QStringList colunas()
{
    QStringList lista;
    for (const QMetaProperty& p : linhaParametros::Propriedades(TParafatemp::staticMetaObject))
        lista << colunaDe(p);
    return lista;
}

// Every column, the key included, bound from the object.
void vincularTodas(TSQLQuery& q, const TParafatemp& Parafatemp)
{
    // Each property must have a marker of the same name in the statement, because ParamByName is
    // called for all of them.
    for (const QMetaProperty& p : linhaParametros::Propriedades(TParafatemp::staticMetaObject))
        linhaParametros::Vincular(q.ParamByName(colunaDe(p)), p, &Parafatemp);
}

}  // namespace colunasParafatemp

std::unique_ptr<TParafatemp> TParafatempDAO::Busca(const QString& Codempresa)
{
    auto parafatemp = std::make_unique<TParafatemp>();
    QStringList selecionadas;
    for (const QString& c : colunasParafatemp::colunas())
        selecionadas << QStringLiteral("PARAFATEMP.") + c;
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT ") + selecionadas.join(QStringLiteral(", "))
            << QStringLiteral("FROM PARAFATEMP")
            << QStringLiteral("WHERE PARAFATEMP.CODEMPRESA = :CODEMPRESA");
    q.ParamByName(colunasParafatemp::chave()).SetAsString(Codempresa);
    q.Open();
    if (!q.IsEmpty()) {
        for (const QMetaProperty& p : linhaParametros::Propriedades(TParafatemp::staticMetaObject))
            linhaParametros::Ler(p, parafatemp.get(), q.FieldByName(colunasParafatemp::colunaDe(p)));
    }
    // Never null. TParametrosBO::GravaParafatemp recognises a branch without a row by the empty
    // branch code of this object.
    return parafatemp;
}

bool TParafatempDAO::Inserir(const TParafatemp& Parafatemp)
{
    QStringList nomes;
    QStringList valores;
    for (const QString& c : colunasParafatemp::colunas()) {
        // Names and markers are added in the same pass, so position n of one list belongs to
        // position n of the other.
        nomes << QStringLiteral("PARAFATEMP.") + c;
        valores << QStringLiteral(":") + c;
    }
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("INSERT INTO PARAFATEMP (") + nomes.join(QStringLiteral(", ")) + QStringLiteral(")")
            << QStringLiteral("VALUES (") + valores.join(QStringLiteral(", ")) + QStringLiteral(")");
    colunasParafatemp::vincularTodas(q, Parafatemp);
    try {
        q.ExecSQL();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TParafatempDAO.\rMotivo: ")
                        + MensagemDe(e));
    }
    return true;
}

bool TParafatempDAO::Atualizar(const TParafatemp& Parafatemp)
{
    QStringList atribuicoes;
    for (const QString& c : colunasParafatemp::colunas()) {
        // The key stays out of the SET list but is still bound by vincularTodas, for the WHERE
        // clause. arg fills both places of %1: a column X gives PARAFATEMP.X = :X.
        if (c != colunasParafatemp::chave())
            atribuicoes << QStringLiteral("PARAFATEMP.%1 = :%1").arg(c);
    }
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("UPDATE PARAFATEMP SET ") + atribuicoes.join(QStringLiteral(", "))
            << QStringLiteral("WHERE PARAFATEMP.CODEMPRESA = :CODEMPRESA");
    colunasParafatemp::vincularTodas(q, Parafatemp);
    try {
        q.ExecSQL();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao tentar atualizar os dados da TParafatempDAO.\rMotivo: ")
                        + MensagemDe(e));
    }
    // False means that no row carried the branch code.
    return q.RowsAffected() > 0;
}
