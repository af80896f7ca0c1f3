/*
 * Keeps RPS in batches of limited size, and the key pairs of an answer, in vectors of owning
 * pointers. AdicionaRPS fills the batches; access and deletion by index first pass through one
 * shared bounds check.
 */
#include "nfse/engine/batches/lote_rps.h"

#include "core/funcoes/excecao.h"

namespace {

template <class Lista>
void confereIndiceLoteRPS(const Lista& Itens, int Indice)
{
    if (Indice < 0 || Indice >= static_cast<int>(Itens.size()))
        ErroIndiceLista(Indice);
}

}  // namespace

int TObjLoteRPS::Add(std::unique_ptr<TObjRPS> RPS)
{
    rps_.push_back(std::move(RPS));
    return Count() - 1;
}

TObjRPS& TObjLoteRPS::RPS(int Indice) const
{
    confereIndiceLoteRPS(rps_, Indice);
    return *rps_[static_cast<size_t>(Indice)];
}

// Later entries move down one place, so indexes held for them no longer match.
void TObjLoteRPS::Delete(int Indice)
{
    confereIndiceLoteRPS(rps_, Indice);
    rps_.erase(rps_.begin() + Indice);
}

void TObjLoteRPS::SetNumeroLote(const QString& Valor)
{
    // Checked before storing: 15 characters pass, 16 throw and leave the former number in place.
    if (Valor.size() > 15)
        throw Exception(QStringLiteral("Tamanho do campo \"Número Lote\" excedido"));
    numeroLote_ = Valor;
}

// Starting empty, 120 RPS end up as batches of 50, 50 and 20. The search begins at the first
// batch, so a place freed by a deletion there is filled before later batches grow.
int TColecaoObjLoteRPS::AdicionaRPS(std::unique_ptr<TObjRPS> RPS)
{
    for (const std::unique_ptr<TObjLoteRPS>& lote : lotes_) {
        if (lote->Count() < maxRPSPorLote_)
            return lote->Add(std::move(RPS));
    }
    lotes_.push_back(std::make_unique<TObjLoteRPS>());
    return lotes_.back()->Add(std::move(RPS));
}

TObjLoteRPS& TColecaoObjLoteRPS::Lote(int Indice) const
{
    confereIndiceLoteRPS(lotes_, Indice);
    return *lotes_[static_cast<size_t>(Indice)];
}

int TColecaoObjLoteRPS::TotalRPS() const
{
    int total = 0;
    for (const std::unique_ptr<TObjLoteRPS>& lote : lotes_)
        total += lote->Count();
    return total;
}

void TColecaoObjLoteRPS::Delete(int Indice)
{
    confereIndiceLoteRPS(lotes_, Indice);
    lotes_.erase(lotes_.begin() + Indice);
}

int TChaveRPSNFSeLista::Add(std::unique_ptr<TDadosRPSNFSe> Dados)
{
    dados_.push_back(std::move(Dados));
    return Count() - 1;
}

TDadosRPSNFSe& TChaveRPSNFSeLista::Item(int Indice) const
{
    confereIndiceLoteRPS(dados_, Indice);
    return *dados_[static_cast<size_t>(Indice)];
}
