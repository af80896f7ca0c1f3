#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/dao_tabela.h"
#include "model/produto/grades/prodgrade.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class TCustomConnection;

namespace grades {

// Reads PRODGRADE on the caller's connection (not owned). A missing row is
// nothing, an empty result no list; database errors reach the caller
// unchanged. Returned objects belong to the caller.
class TProdgradeDaoImpl : public db::TDaoModelo<TProdgrade> {
public:
    explicit TProdgradeDaoImpl(TCustomConnection* Conexao);

    // The rows matching the condition (written without the WHERE keyword,
    // by the program's own callers), every row of every product when it is
    // blank; nullptr when none matches.
    std::unique_ptr<TColProdgrade> RetornaGrades(const TCondicaoSQL& Filtro = {});
    // The product's rows in grade order (with SoGradeBaixar only those whose
    // CODGRADEBAIXAR is neither null nor empty); nullptr when none.
    std::unique_ptr<TColProdgrade> RetornaGradesProduto(const QString& CodProd, bool SoGradeBaixar = false);
    // The row of that product and grade, or nullptr.
    std::unique_ptr<TProdgrade> RetornaGrade(const QString& CodProd, const QString& CodGrade);
    // The first row carrying that barcode, of any product (the caller decides
    // whether another product's barcode will do), or nullptr.
    std::unique_ptr<TProdgrade> RetornaGradePorCodBarra(const QString& CodBarra);

    // CODGRADE of the product's row of that grade; none when it has none.
    std::optional<QString> GradeDoProduto(const QString& CodProd, const QString& CodGrade);

    // --- the several-orders billing ----------------------------------------
    // How many rows the product has of that grade.
    int ContaGrade(const QString& CodProd, const QString& CodGrade);
    // The barcode (trimmed) of that product and grade; empty without it.
    QString RetornaCodigoBarra(const QString& CodProd, const QString& CodGrade);

    // The invoice entry form's item rules (invoicing/entryform/items).
    // The product's active grades (ATIVA "S"), by code, as stored.
    QStringList GradesAtivas(const QString& CodProd);
    // Whether the product has that grade active.
    bool GradeAtiva(const QString& CodProd, const QString& CodGrade);
};

}  // namespace grades
