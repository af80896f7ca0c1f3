#pragma once

#include "core/db/condicao_sql.h"

#include <QString>
#include <QStringList>

class QObject;
class TClientDataSet;
class TCustomConnection;

// Reads a search's result a page at a time into an in-memory data set, so
// that a search over a large register answers with its first rows at once
// and reads the next ones only when the user walks down to them. The
// statement must end with its ORDER BY, on columns that order every row
// (a key among them), so that no row is repeated or skipped between pages.
class TPaginadorPesquisa {
public:
    TPaginadorPesquisa(TCustomConnection* Conexao, TClientDataSet* DataSet, int TamanhoPagina);

    // Reads the first page (the data set takes the statement's columns, the
    // cursor on the first row). Database errors reach the caller with the
    // data set closed.
    void Abrir(const TCondicaoSQL& Consulta);
    // Appends the next page, the cursor left where it was; false when there
    // was nothing more to read.
    bool CarregarMais();
    // Whether a further page may hold rows (the last one read was full).
    bool HaMais() const { return haMais_; }
    void Fechar();
    // From now on, the cursor reaching the last row read brings the next
    // page (once control is back in the event loop of Contexto's thread).
    void CarregarAoChegarAoFim(QObject* Contexto);

    // An ORDER BY-ended statement limited to rows Inicio .. Inicio +
    // Quantidade - 1 (from 0).
    static QString ComPagina(const QString& Texto, int Inicio, int Quantidade);

private:
    TCustomConnection* conexao_;
    TClientDataSet* dataSet_;
    int tamanho_;
    TCondicaoSQL consulta_;
    bool haMais_ = false;
};

// The condition "Coluna begins with Texto" added to Condicoes, its value to
// Filtro's parameters. A text without wildcards is looked for with STARTING
// WITH, which an index on the column serves (LIKE over a parameter never
// is); with a "%" or "_" typed, LIKE Texto + "%" keeps their meaning.
void PCondicaoIniciadaPor(const QString& Coluna, const QString& Parametro, const QString& Texto, QStringList& Condicoes,
                          TCondicaoSQL& Filtro);
