#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/dao_tabela.h"
#include "model/estoque/movimento/mvgeral.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>

// Reads the stock movements (MVGERAL) on the connection it is given (not
// owned), in whatever transaction that connection holds. It never writes:
// stock moves only through the stock procedures (TProceduresBD). Database
// failures reach the caller unchanged; what it answers belongs to the
// caller.
class TMvgeralDao : public db::TDaoModelo<TMvgeral> {
public:
    explicit TMvgeralDao(TCustomConnection* Conexao);

    // The text every listing starts from.
    static QString RetornaSelect();

    // The movements of the base text followed, on a new line, by the
    // caller's clause (its WHERE and ORDER BY, with named parameters and
    // their values), in the order the server returns them; with a blank
    // clause, every movement. Nothing when no row comes back.
    std::unique_ptr<TColMvgeral> RetornarLista(const TCondicaoSQL& Where = {});
    // The newest movement of the product and grade on or before the day of
    // Dt_Movimento (the latest day first, then the highest sequence), also
    // of that agent kind, movement kind and branch when each is given.
    // Nothing when there is none.
    std::unique_ptr<TMvgeral> RetornaUltimoMovimento(const QString& CodProd, const QString& CodGrade,
                                                     const QString& CodEmpresa, const QString& TipoMov,
                                                     const QString& TipoAgente, const QDateTime& Dt_Movimento);
    // Whether the product has any movement on one of the grades; every grade
    // code goes to the server as a value of its own. No grade, no movement.
    bool ExisteMovimentoGrades(const QString& CodProd, const QStringList& Grades);
};
