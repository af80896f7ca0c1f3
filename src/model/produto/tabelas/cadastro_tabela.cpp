#include "model/produto/tabelas/cadastro_tabela.h"

#include "core/datas/relogio.h"
#include "core/db/field.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "core/db/sql_query.h"
#include "rotinas/rotinas_diarios.h"

#include <QSet>
#include <algorithm>

namespace cadastroTabela {

namespace {
void definirParametros(TSQLQuery& Q, const TCondicaoSQL& Onde)
{
    for (const auto& p : Onde.Parametros)
        Q.ParamByName(p.first).Value = p.second;
}
}  // namespace

QString ProximoCodigo(const QStringList& Codigos, int Largura)
{
    qint64 maior = 0;
    QSet<qint64> usados;
    for (const QString& c : Codigos) {
        const QString t = c.trimmed();
        bool ok = !t.isEmpty();
        for (QChar ch : t)
            ok = ok && ch >= u'0' && ch <= u'9';
        if (!ok)
            continue;
        const qint64 n = t.toLongLong();
        usados.insert(n);
        maior = std::max(maior, n);
    }
    qint64 limite = 1;
    for (int i = 0; i < Largura; ++i)
        limite *= 10;
    qint64 proximo = maior + 1;
    if (proximo >= limite) {
        proximo = 1;
        while (proximo < limite && usados.contains(proximo))
            ++proximo;
        if (proximo >= limite)
            return {};
    }
    return QString::number(proximo).rightJustified(Largura, QLatin1Char('0'));
}

QList<QStringList> Chaves(TCustomConnection* Conexao, const QString& Tabela, const QStringList& Colunas,
                          const QString& Ordem)
{
    TSQLQuery q(Conexao);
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

int Contar(TCustomConnection* Conexao, const QString& Tabela, const TCondicaoSQL& Onde)
{
    TSQLQuery q(Conexao);
    q.SQL() << ComCondicao(QStringLiteral("SELECT COUNT(*) AS QTDE FROM %1").arg(Tabela), Onde);
    definirParametros(q, Onde);
    q.Open();
    return q.FieldByName(QStringLiteral("QTDE")).AsInteger();
}

bool Existe(TCustomConnection* Conexao, const QString& Tabela, const TCondicaoSQL& Onde)
{
    TSQLQuery q(Conexao);
    q.SQL() << ComCondicao(QStringLiteral("SELECT FIRST 1 1 AS HA FROM %1").arg(Tabela), Onde);
    definirParametros(q, Onde);
    q.Open();
    return !q.IsEmpty();
}

void GravarIntegracao(TCustomConnection* Conexao, const QString& Tabela, const TCondicaoSQL& Onde,
                      const QString& NomeInteg, const QString& Chave, const QString& Acao)
{
    TSQLQuery origem(Conexao);
    origem.SQL() << ComCondicao(QStringLiteral("SELECT * FROM %1").arg(Tabela), Onde);
    definirParametros(origem, Onde);
    origem.Open();
    PGravaMvIntegTable(NomeInteg, Chave, Acao, Conexao, origem);
}

void JornalDoCadastro(TCustomConnection* Conexao, const QString& Tabela, const TCondicaoSQL& Onde,
                      const QString& NomeInteg, const QString& Chave, const QString& Acao, bool DataDeHoje)
{
    if (!ValoresSistema().UsaIntegracao)
        return;
    if (DataDeHoje && ValoresLogin().DataMovimento.isEmpty())
        ValoresLogin().DataMovimento = relogio::hoje().toString(QStringLiteral("dd/MM/yyyy"));
    GravarIntegracao(Conexao, Tabela, Onde, NomeInteg, Chave, Acao);
}

}  // namespace cadastroTabela
