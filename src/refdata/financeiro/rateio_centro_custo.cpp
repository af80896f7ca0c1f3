/*
 * Keeps the documents being apportioned and the lines of each in owning lists, where Adiciona
 * appends and returns the position that GetItem takes.
 */
#include "refdata/financeiro/rateio_centro_custo.h"

int TListaContasRateio::Adiciona(std::unique_ptr<TContaRateio> Conta)
{
    contas_.push_back(std::move(Conta));
    return Count() - 1;
}

double TListaContasRateio::Total() const
{
    // Plain double addition without rounding: lines of 0.1 and 0.2 give slightly more than 0.3.
    double total = 0;
    for (const auto& c : contas_)
        total += c->Valor;
    return total;
}

int TListaDocsRateio::Adiciona(std::unique_ptr<TDadosDocRateio> Documento)
{
    documentos_.push_back(std::move(Documento));
    return Count() - 1;
}

int TListaDocsRateio::Localiza(const TChaveDocumento& Chave) const
{
    for (int i = 0; i < Count(); ++i) {
        const TDadosDocRateio& d = *documentos_.at(static_cast<size_t>(i));
        if (d.CodEmpresa == Chave.CodEmpresa && d.CodAgente == Chave.CodAgente && d.Documento == Chave.Documento
            && d.TipoDocto == Chave.TipoDocto)
            return i;
    }
    return -1;
}
