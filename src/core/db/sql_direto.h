#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <utility>

class TCustomConnection;
class TSQLConnection;
class TSQLQuery;

// The small statements every room runs: one value, whether a row exists,
// one statement with its values, one column as a list. Each takes the
// connection the caller works on, so a statement of a run goes into the
// run's transaction (or one of its own that commits, outside a run). Values
// go in as named parameters; a value left invalid (QVariant()) binds NULL.
// Database errors reach the caller with their codes.
namespace db {

using ValoresSql = QList<QPair<QString, QVariant>>;

// The first column of the first row; an invalid QVariant when there is no
// row, a null one of the column's type when that value is NULL.
QVariant PrimeiroValor(TCustomConnection* Conexao, const QString& Sql, const ValoresSql& Valores = {});
// Whether the query gives at least one row.
bool ExisteLinha(TCustomConnection* Conexao, const QString& Sql, const ValoresSql& Valores = {});
// Runs a statement that returns no rows; the rows it changed.
int ExecutarSql(TCustomConnection* Conexao, const QString& Sql, const ValoresSql& Valores = {});
// The same on a query the caller keeps for a statement it runs row after
// row: the text is set only when it differs, so the statement is prepared
// once for the query's life.
int ExecutarSql(TSQLQuery& Query, const QString& Sql, const ValoresSql& Valores = {});
// The first column of every row, in the query's order.
QList<QVariant> ValoresColuna(TCustomConnection* Conexao, const QString& Sql, const ValoresSql& Valores = {});
// Every row as column -> value, by the columns' upper-case names (a later
// column of the same name wins), in the query's order.
QList<QVariantHash> TodasLinhas(TCustomConnection* Conexao, const QString& Sql, const ValoresSql& Valores = {});
// The first of those rows; empty when the query gives none.
QVariantHash PrimeiraLinha(TCustomConnection* Conexao, const QString& Sql, const ValoresSql& Valores = {});
// Adds the statement to Query's text, sets its values the same way and
// opens it, for a caller that reads the rows from Query itself.
void Abrir(TSQLQuery& Query, const QString& Sql, const ValoresSql& Valores = {});
// Opens Query as its caller bound it and answers the first column of its
// first row (invalid without one); the query is left closed.
QVariant PrimeiroValor(TSQLQuery& Query);

// Writes the row Origem stands on into Tabela of the database Destino
// reaches (updated when a row with the same Chave is there, else
// inserted), with the columns both catalogues hold: a column only the
// destination has keeps its value. Tabela and Chave are the caller's
// constants; the names come from the two catalogues, the values are bound.
void GravarLinhaEmOutroBanco(TSQLQuery& Origem, TSQLConnection* Destino, const QString& Tabela,
                             const QString& Chave);

// A row of TodasLinhas or PrimeiraLinha whose columns read as the query's
// fields would give them (AsString, AsFloat, AsInteger): empty or 0 when
// NULL or missing.
QString TextoDaLinha(const QVariantHash& Linha, const QString& Coluna);
double RealDaLinha(const QVariantHash& Linha, const QString& Coluna);
int InteiroDaLinha(const QVariantHash& Linha, const QString& Coluna);

// The same reads on one row kept whole.
class TLinhaLida {
public:
    TLinhaLida(QVariantHash Linha) : linha_(std::move(Linha)) {}
    bool Vazia() const { return linha_.isEmpty(); }
    bool Nulo(const char* Coluna) const { return linha_.value(QLatin1String(Coluna)).isNull(); }
    QString Texto(const char* Coluna) const { return TextoDaLinha(linha_, QLatin1String(Coluna)); }
    double Real(const char* Coluna) const { return RealDaLinha(linha_, QLatin1String(Coluna)); }
    int Inteiro(const char* Coluna) const { return InteiroDaLinha(linha_, QLatin1String(Coluna)); }

private:
    QVariantHash linha_;
};

}  // namespace db
