#pragma once

#include "registers/partners/practra.h"

#include <QString>
#include <QStringList>

class TCustomConnection;

// The sales territories (PRACTRA), the table's one writer. Runs on the
// connection given (not owned), in the caller's transaction; database
// errors reach the caller unchanged. Every value is bound.
class TPractraDao {
public:
    explicit TPractraDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The highest territory code in code order; empty for an empty table.
    QString UltimoCodigo();
    // The city codes stored for the territory, in code order.
    QStringList CidadesGravadas(const QString& CodPraca);
    void InsereCidade(const TPractra& Linha);
    void ExcluiCidade(const QString& CodPraca, const QString& CodCidade);
    // Every row of the territory given that description; the rows changed.
    int AtualizaDescricao(const QString& CodPraca, const QString& Descricao);
    // Every row of the territory removed; the rows deleted.
    int ExcluiPraca(const QString& CodPraca);

private:
    TCustomConnection* conexao_;
};
