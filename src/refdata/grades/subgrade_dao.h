#pragma once

#include "core/db/dao_tabela.h"
#include "refdata/grades/subgrade.h"

#include <QString>
#include <QStringList>
#include <memory>

class TCustomConnection;

namespace grades {

// Reads SUBGRADE on the caller's connection (not owned). A missing row gives
// nothing; database errors reach the caller unchanged. Returned objects
// belong to the caller.
class TSubgradeDaoImpl : public db::TDaoModelo<TSubgrade> {
public:
    explicit TSubgradeDaoImpl(TCustomConnection* Conexao);

    // The first row of the code, of either division (which one, when the
    // code exists in both, is the database's choice); nullptr when none.
    std::unique_ptr<TSubgrade> Busca(const QString& CodSubgrade);
    // The row of the code in that division, or nullptr.
    std::unique_ptr<TSubgrade> BuscaPorDivisao(const QString& CodSubgrade, int TipoDivisao);
    // The text by which screens and documents show a grade: the code, " - "
    // and the description of its division-1 subgrade (characters 1-2), then
    // " " and that of its division-2 subgrade (characters 3-4). A subgrade
    // that does not exist is left out; empty when neither exists.
    void DescricaoCompleta(const QString& CodGrade, QString& Descricao);

    // DESCSUBGRADE of the division-1 subgrade PrimeiraParte and of the
    // division-2 subgrade SegundaParte, by division (those that exist).
    QStringList DescricoesDasPartes(const QString& PrimeiraParte, const QString& SegundaParte);

    // What the printed invoice reads of the sub-grades (empty when there is
    // no such row): DESCSUBGRADE of the division and code, and the two
    // divisions' descriptions of a subdivided grade joined by a blank.
    QString DescricaoSubgrade(int TipoDivisao, const QString& CodSubgrade);
    QString DescricaoDivisoes(const QString& CodSubgrade1, const QString& CodSubgrade2);

    // One column (the program's own name) of the code in that division,
    // the division bound as text; trimmed, empty without the row.
    QString RetornaColuna(const QString& CodSubgrade, const QString& TipoDivisao, const QString& Coluna);
    // DESCSUBGRADE of the code in that division, trimmed; empty without
    // the row.
    QString RetornaDescricaoDivisao(const QString& CodSubgrade, int TipoDivisao);
};

}  // namespace grades
