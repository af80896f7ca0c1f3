/*
 * Finds and removes kits by comparing the code that codigoDoKit reads, and replaces a place only
 * after Entrada has raised on a bad index, before itens_ changes.
 */
#include "model/estoque/documentos/colecao_kit.h"

namespace {

QString codigoDoKit(const TKit* Kit)
{
    return Kit->GetCodKit();
}

}  // namespace

TKit::TKit() : componentes_(std::make_unique<TComponentesKit>()) {}

TKit::~TKit() = default;

void TColecaoKit::SetItem(int Indice, TKit* Kit)
{
    Entrada(Indice);
    itens_[Indice] = Kit;
}

int TColecaoKit::IndiceDoKit(const QString& CodKit) const
{
    return IndicePorCodigo(CodKit, codigoDoKit);
}

void TColecaoKit::RemoverKit(const QString& CodKit)
{
    RemoverPorCodigo(CodKit, codigoDoKit);
}
