#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <memory>

class TCustomConnection;
class TSQLQuery;

// The data sets a print by layout reads its data-set rows from: a fixed
// set of queries on one connection, each known by its name in any case. A
// name outside the set is none, so what a layout row names never reaches a
// statement; the queries are opened by the print with statements of its own.
class TConjuntosTabulacao {
public:
    using Valores = QList<QPair<QString, QVariant>>;

    TConjuntosTabulacao(TCustomConnection* Conexao, std::initializer_list<const char*> Nomes);
    ~TConjuntosTabulacao();

    // The data set of that name; null when the print has none.
    TSQLQuery* Procurar(const QString& Nome) const;
    // The data set of a name the print knows it has.
    TSQLQuery& Conjunto(const QString& Nome) const { return *Procurar(Nome); }
    // Reopens the data set on the statement with its values bound.
    void Abrir(const QString& Nome, const QString& Sql, const QList<QPair<QString, QVariant>>& Parametros);
    // A column of the data set's current row; empty (0) when the data set,
    // its row or the column is missing.
    QString Campo(const QString& Conjunto, const QString& Coluna) const;
    double CampoReal(const QString& Conjunto, const QString& Coluna) const;
    // Values laid over the current row of a data set, for a row the print
    // makes of several: Campo and CampoReal read a column laid over (by its
    // name, any case) before the row's own, until Descobrir.
    void Sobrepor(const QString& Conjunto, const QHash<QString, QVariant>& Valores);
    void Descobrir(const QString& Conjunto);
    // Moves to the first row whose column holds the value; when none does
    // (or the column is missing) the data set stays on the row it was on.
    static bool Localizar(TSQLQuery& Conjunto, const QString& Coluna, const QString& Valor);

private:
    const QVariant* sobreposto(const QString& Conjunto, const QString& Coluna) const;

    QMap<QString, std::shared_ptr<TSQLQuery>> conjuntos_;  // by upper-case name
    QHash<QString, QHash<QString, QVariant>> sobrepostos_;  // by upper-case names
};
