#pragma once

#include "core/db/condicao_sql.h"

#include <QList>
#include <QString>
#include <QStringList>

class TCustomConnection;

// What the product registers ask of their tables beyond one row: the keys
// of every row in an order, whether rows that match exist, and the
// integration journal (MVINTEG) of a changed row. Table and column names
// are the callers' own constants; values go in through the condition.
// Database errors reach the caller unchanged.
namespace cadastroTabela {

// The code proposed for a new row among the codes given: one more than the
// greatest code made only of digits, zero-filled to Largura; past the
// widest code (999 for 3) the first unused code from 1 up instead of
// wrapping to zeros. Codes with letters are left out; empty when every
// code of that width is taken.
QString ProximoCodigo(const QStringList& Codigos, int Largura);

// The values of Colunas of every row of Tabela in the order given.
QList<QStringList> Chaves(TCustomConnection* Conexao, const QString& Tabela, const QStringList& Colunas,
                          const QString& Ordem);
// Whether a row of Tabela holds the condition.
bool Existe(TCustomConnection* Conexao, const QString& Tabela, const TCondicaoSQL& Onde);
// The rows of Tabela that hold the condition (every row for none).
int Contar(TCustomConnection* Conexao, const QString& Tabela, const TCondicaoSQL& Onde = {});
// One integration row for the row of Tabela that holds the condition, under
// the integration table name NomeInteg, the key and the action letter, on
// the same connection (so it goes with the caller's transaction).
void GravarIntegracao(TCustomConnection* Conexao, const QString& Tabela, const TCondicaoSQL& Onde,
                      const QString& NomeInteg, const QString& Chave, const QString& Acao);

// GravarIntegracao for a register's change, only when the installation
// integrates. With DataDeHoje the logged movement date, when none is set
// yet, becomes today's first (the journal dates its rows by it).
void JornalDoCadastro(TCustomConnection* Conexao, const QString& Tabela, const TCondicaoSQL& Onde,
                      const QString& NomeInteg, const QString& Chave, const QString& Acao, bool DataDeHoje = false);

}  // namespace cadastroTabela
