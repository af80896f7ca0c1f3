#pragma once

#include <QList>
#include <QString>
#include <array>
#include <optional>

class TSQLConnection;

// One plan of a finance company: its key (company, payment form "01"
// carnê, "02" cheque, "03" card, plan code), the coefficient for each
// day offset to the first due date (-15 to +150, in steps of 5), its fees,
// its payments and its retention rates.
struct TPlanoFinanciamento {
    static constexpr int QtdeCoeficientes = 34;

    QString CodFinanceira, CodFormaPgto, CodPlano, DescFormaPgto, Entrada;
    std::array<double, QtdeCoeficientes> Coeficientes{};
    double SeguroFinanciamento = 0, Tac = 0, TacLoja = 0, TaxaRetencao = 0, RetencaoLimiteAlemMaximo = 0;
    int NumParc = 0;

    // The day offset of coefficient Indice (0 is -15 days, 33 is +150).
    static int Dias(int Indice) { return -15 + 5 * Indice; }
    // The coefficient of Dias days; 0 for an offset the plan has no column for.
    double Coeficiente(int Dias) const;
};

// The financing plans (PLANOSFINANC), read in the caller's transaction.
class TPlanosfinancDao {
public:
    explicit TPlanosfinancDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // Whether there is at least one plan.
    bool ExistePlano();
    // Every plan of every company, by company, form and plan.
    QList<TPlanoFinanciamento> Planos();
    // The plan of that key, if any.
    std::optional<TPlanoFinanciamento> Plano(const QString& CodFinanceira, const QString& CodFormaPgto,
                                             const QString& CodPlano);

private:
    TSQLConnection* conexao_;
};
