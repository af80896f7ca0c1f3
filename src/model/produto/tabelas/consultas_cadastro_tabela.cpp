#include "model/produto/tabelas/consultas_cadastro_tabela.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"

namespace {

void definirParametrosCadastro(TSQLQuery& Q, const TCondicaoSQL& Onde)
{
    for (const auto& p : Onde.Parametros)
        Q.ParamByName(p.first).Value = p.second;
}

}  // namespace

QList<QStringList> TConsultasCadastroTabela::Chaves(const QString& Tabela, const QStringList& Colunas,
                                                    const QString& Ordem)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(Colunas.join(QStringLiteral(", ")), Tabela, Ordem);
    q.Open();
    QList<QStringList> r;
    for (; !q.Eof(); q.Next()) {
        QStringList linha;
        for (const QString& c : Colunas)
            linha << q.FieldByName(c).AsString().trimmed();
        r << linha;
    }
    return r;
}

int TConsultasCadastroTabela::Contar(const QString& Tabela, const TCondicaoSQL& Onde)
{
    TSQLQuery q(conexao_);
    q.SQL() << ComCondicao(QStringLiteral("SELECT COUNT(*) AS QTDE FROM %1").arg(Tabela), Onde);
    definirParametrosCadastro(q, Onde);
    q.Open();
    return q.FieldByName(QStringLiteral("QTDE")).AsInteger();
}

bool TConsultasCadastroTabela::Existe(const QString& Tabela, const TCondicaoSQL& Onde)
{
    TSQLQuery q(conexao_);
    q.SQL() << ComCondicao(QStringLiteral("SELECT FIRST 1 1 AS HA FROM %1").arg(Tabela), Onde);
    definirParametrosCadastro(q, Onde);
    q.Open();
    return !q.IsEmpty();
}

void TConsultasCadastroTabela::AbreLinhas(TSQLQuery& Origem, const QString& Tabela, const TCondicaoSQL& Onde)
{
    Origem.SQL() << ComCondicao(QStringLiteral("SELECT * FROM %1").arg(Tabela), Onde);
    definirParametrosCadastro(Origem, Onde);
    Origem.Open();
}
