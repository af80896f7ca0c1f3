/*
 * Resets a credit, reads its branch code and totals what a sale takes from a list of credits.
 */
#include "model/pagamentos/titulos/creditos.h"

#include "core/funcoes/excecao.h"
#include "refdata/filiais/filiais.h"

TCreditos::TCreditos() = default;
TCreditos::~TCreditos() = default;

// Assigning a new object also drops the branch and the Movimentos list.
void TCreditos::Limpar()
{
    *this = TCreditos();
}

QString TCreditos::CodEmpresa() const
{
    return filial_ ? filial_->GetCodempresa() : QString();
}

double TColCreditos::TotalUtilizado(const TColCreditos* Lista)
{
    if (!Lista)
        return 0;
    double total = 0;
    for (const TCreditos* c : Lista->Itens()) {
        // A null item stops the sum, since skipping it would give a total that is too low.
        if (!c)
            throw Exception(QStringLiteral("Erro ao obter total de créditos utilizados.\rItem da lista não informado."));
        if (c->GetTiporegistro() == QLatin1String("C"))
            total += c->ValorUtilizar;
    }
    return total;
}
