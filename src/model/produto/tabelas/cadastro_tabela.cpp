/*
 * Holds what the product registers share: proposing the next code, a few generic table queries,
 * and the integration journal. The queries are passed on to TConsultasCadastroTabela. A journal
 * entry goes from JornalDoCadastro, which decides whether one is due, to GravarIntegracao, which
 * opens the changed row and hands it to PGravaMvIntegTable.
 */
#include "model/produto/tabelas/cadastro_tabela.h"

#include "core/funcoes/relogio.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "core/db/sql_query.h"
#include "model/produto/tabelas/consultas_cadastro_tabela.h"
#include "rotinas/diarios/rotinas_diarios.h"

#include <QSet>
#include <algorithm>

namespace cadastroTabela {

QString ProximoCodigo(const QStringList& Codigos, int Largura)
{
    qint64 maior = 0;
    QSet<qint64> usados;
    // Codes are compared as numbers, so 7 and 007 are the same. Blank codes and those with
    // anything but 0 to 9 are skipped; with no usable code the proposal starts at 1.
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
    // The first number too wide for the code: 1000 for a width of 3.
    qint64 limite = 1;
    for (int i = 0; i < Largura; ++i)
        limite *= 10;
    qint64 proximo = maior + 1;
    // With 001, 002 and 999 the next would be 1000, so the search restarts at 1 and gives 003. An
    // empty result means no number is free, and callers must expect it.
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
    return TConsultasCadastroTabela(Conexao).Chaves(Tabela, Colunas, Ordem);
}

int Contar(TCustomConnection* Conexao, const QString& Tabela, const TCondicaoSQL& Onde)
{
    return TConsultasCadastroTabela(Conexao).Contar(Tabela, Onde);
}

bool Existe(TCustomConnection* Conexao, const QString& Tabela, const TCondicaoSQL& Onde)
{
    return TConsultasCadastroTabela(Conexao).Existe(Tabela, Onde);
}

void GravarIntegracao(TCustomConnection* Conexao, const QString& Tabela, const TCondicaoSQL& Onde,
                      const QString& NomeInteg, const QString& Chave, const QString& Acao)
{
    // The row is read on the caller's connection, so changes made earlier in the open transaction
    // are seen. It must still exist at this point.
    TSQLQuery origem(Conexao);
    TConsultasCadastroTabela(Conexao).AbreLinhas(origem, Tabela, Onde);
    PGravaMvIntegTable(NomeInteg, Chave, Acao, Conexao, origem);
}

void JornalDoCadastro(TCustomConnection* Conexao, const QString& Tabela, const TCondicaoSQL& Onde,
                      const QString& NomeInteg, const QString& Chave, const QString& Acao, bool DataDeHoje)
{
    if (!ValoresSistema().UsaIntegracao)
        return;
    // The date is kept in the session's login values, so later users of DataMovimento see it too;
    // a date already set is left alone.
    if (DataDeHoje && ValoresLogin().DataMovimento.isEmpty())
        ValoresLogin().DataMovimento = relogio::hoje().toString(QStringLiteral("dd/MM/yyyy"));
    GravarIntegracao(Conexao, Tabela, Onde, NomeInteg, Chave, Acao);
}

}  // namespace cadastroTabela
