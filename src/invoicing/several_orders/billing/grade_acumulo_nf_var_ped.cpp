/*
 * Finds the billing line of a product and grade, and makes a column of shares add up to its total
 * in cents. The search goes through an index filled as lines appear, but the lines themselves
 * decide, since callers can change them through Linhas(). The correction compares rounded sums,
 * then moves single cents across the lines.
 */
#include "invoicing/several_orders/billing/grade_acumulo_nf_var_ped.h"

#include "core/texto/arredondamento.h"

#include <cmath>

int TGradeAcumuloNfVarPed::FAchaGrid(const QString& Produto, const QString& Grade) const
{
    // Lines are only added, and their codes are set before: the index is
    // kept up with the new lines. Should a line be taken away or recoded,
    // the lines are searched again from the first.
    if (indexadas_ > linhas_.size()) {
        indice_.clear();
        indexadas_ = 0;
    }
    for (; indexadas_ < linhas_.size(); ++indexadas_) {
        const TLinhaAcumuloNfVarPed& l = linhas_[indexadas_];
        const auto chave = std::make_pair(l.CodProd, l.CodGrade);
        // Only the first line of a repeated key is indexed, matching what the plain scan returns.
        if (!indice_.contains(chave))
            indice_.insert(chave, static_cast<int>(indexadas_));
    }
    const auto achada = indice_.constFind(std::make_pair(Produto, Grade));
    if (achada != indice_.constEnd()) {
        const TLinhaAcumuloNfVarPed& l = linhas_[static_cast<size_t>(*achada)];
        // The hit is checked against the line itself, which may have been recoded since it was
        // indexed.
        if (l.CodProd == Produto && l.CodGrade == Grade)
            return *achada;
    }
    for (size_t i = 0; i < linhas_.size(); ++i)
        if (linhas_[i].CodProd == Produto && linhas_[i].CodGrade == Grade) {
            // A find here proves the index stale, so it is dropped and rebuilt at the next search.
            indice_.clear();
            indexadas_ = 0;
            return static_cast<int>(i);
        }
    return -1;
}

void TGradeAcumuloNfVarPed::ajusta(double TLinhaAcumuloNfVarPed::*Coluna, double Total)
{
    if (Total == 0)
        return;
    double soma = 0;
    for (const TLinhaAcumuloNfVarPed& l : linhas_)
        soma += l.*Coluna;
    // Three lines of 3.33 against 10.00 give -0.01, and the first line becomes 3.34.
    if (FArredondaFormato(2, Total) != FArredondaFormato(2, soma))
        PAjustaCentavosColuna(Coluna, soma - Total);
}

void TGradeAcumuloNfVarPed::PAjustaCentavosColuna(double TLinhaAcumuloNfVarPed::*Coluna, double Diferenca)
{
    // Whole cents, so that the steps add up exactly.
    long long centavos = std::llround(FArredondaFormato(2, Diferenca) * 100);
    if (linhas_.empty())
        return;
    while (centavos != 0) {
        bool passo = false;
        // Each pass moves at most one cent per line: five cents over two positive lines split as
        // three and two.
        for (TLinhaAcumuloNfVarPed& l : linhas_) {
            if (centavos == 0)
                break;
            if (centavos > 0) {
                if (l.*Coluna <= 0)
                    continue;
                l.*Coluna = FArredondaFormato(2, l.*Coluna - 0.01);
                --centavos;
            } else {
                l.*Coluna = FArredondaFormato(2, l.*Coluna + 0.01);
                ++centavos;
            }
            passo = true;
        }
        if (!passo)
            return;
    }
}
