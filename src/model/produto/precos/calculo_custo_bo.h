#pragma once

#include <QDateTime>
#include <QString>
#include <memory>

class TCompprod;
class TSQLConnection;

// The cost calculator of the product register, without its window: the new
// cost of an invoice's figures (price, discounts, IPI, freight, other
// expenses, ICMS on freight and difference, financial charge), whether a
// user may reprice a level, and the write of the cost and its figures on
// the product's cost rows. The figures travel in a TCompprod: its invoice
// columns and its conditions. Works on the caller's connection (not owned);
// the write runs in one transaction with its audit and integration rows.
class TCalculoCustoBO {
public:
    explicit TCalculoCustoBO(TSQLConnection* Conexao);

    // The charges added to the net invoice price, or cascading when the
    // billing settings say the cost is cumulative.
    static double CalculaNovoCusto(const TCompprod& Figuras);
    // Copies the invoice figures and conditions; the rest of Para stays.
    static void CopiaFiguras(const TCompprod& De, TCompprod& Para);
    // True when a figure or the conditions differ.
    static bool FigurasDiferentes(const TCompprod& A, const TCompprod& B);

    // The product's cost row in the branch (lowest grade), or nullptr.
    std::unique_ptr<TCompprod> RetornaCusto(const QString& CodProd, const QString& CodEmpresa);
    // Whether the user may change the price of that level (1 to 4, 5 the
    // cost): the levels listed in the user's PRECOSAALTERAR, all of them
    // when the list is empty or there is no such user.
    bool PodeAlterarPreco(const QString& Usuario, int Nivel);
    // Writes the cost and the figures on the product's row of the branch
    // (of every branch where it has one when the cost is integrated), the
    // day of the calculation only when the figures changed, with the audit
    // trace when the register keeps one and an integration row for each
    // row when the installation integrates. False, writing nothing, when
    // the branch has no row for the product. Database errors reach the
    // caller; nothing of the call is kept then.
    bool GravaCusto(const QString& CodProd, const QString& CodEmpresa, double Custo, const TCompprod& Figuras,
                    const QDateTime& Dia);

private:
    TSQLConnection* conexao_;
};
