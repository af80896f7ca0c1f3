#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class TSQLConnection;
class TSQLQuery;

// The statements of a counter-order run on one connection, each prepared
// once and kept while the holder lives, every value bound as a parameter.
class TConsultasPreparadas {
public:
    explicit TConsultasPreparadas(TSQLConnection* Conexao) : conexao_(Conexao) {}
    ~TConsultasPreparadas();
    TConsultasPreparadas(const TConsultasPreparadas&) = delete;
    TConsultasPreparadas& operator=(const TConsultasPreparadas&) = delete;

    using Valores = QList<QPair<QString, QVariant>>;
    // The query of that text, not yet open.
    TSQLQuery& Consulta(const QString& Sql);
    // The query of that text with the values bound, open.
    TSQLQuery& Abrir(const QString& Sql, const Valores& Parametros = {});
    // The first column of the first row; null when no row came back.
    QVariant Valor(const QString& Sql, const Valores& Parametros = {});
    // Runs a statement without rows; the rows it changed.
    int Executar(const QString& Sql, const Valores& Parametros = {});

private:
    TSQLConnection* conexao_;
    QHash<QString, TSQLQuery*> consultas_;
};
