#pragma once

#include <QString>

class TCustomConnection;
class TSQLQuery;
struct TEtiquetaNF;

// The invoices' label layouts (CONFIGETIQUETA rows with TABELA "N") on the
// caller's connection (not owned), in its transaction. Database errors reach
// the caller.
class TConfigetiquetaDao {
public:
    explicit TConfigetiquetaDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The greatest layout code of the table (of any kind), without trailing
    // blanks; empty for an empty table.
    QString MaiorCodigo();
    // Opens on Query (of this DAO's connection) every column of the layout.
    void AbreEtiqueta(TSQLQuery& Query, const QString& CodEtiq);
    // A new layout of that code, name and command, not bound to the 5903
    // decree; its parameters from Etiqueta.
    void Inclui(const QString& CodEtiq, const QString& Nome, const QString& Comando, const TEtiquetaNF& Etiqueta);
    // The layout's name, command and parameters.
    void Altera(const QString& CodEtiq, const QString& Nome, const QString& Comando, const TEtiquetaNF& Etiqueta);
    void Exclui(const QString& CodEtiq);
    // The layout's parameters alone (margins, sizes, font, bar code, label).
    void AtualizaParametros(const QString& CodEtiq, const TEtiquetaNF& Etiqueta);

private:
    TCustomConnection* conexao_;
};
