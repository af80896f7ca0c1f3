/*
 * Sets the PIS/COFINS bases either from the import declaration or from the header amounts; the
 * document runs it when a computed value is next read.
 */
#include "model/impostos/motor/digitacao_emissao_nf_bo.h"

#include "core/funcoes/excecao.h"
#include "refdata/fiscal/info_importacao_nfe.h"

void TDigitacaoEmissaoNfBO::CalcularTotais()
{
    if (BasePisCofinsIgualDI) {
        // Each item's base is its product's line of the import declaration.
        for (int i = 0; i <= ColPisCofins.UltimoIndice(); ++i) {
            documentoImpostos::TPisCofins& entrada = *ColPisCofins.Item(i);
            const TProdutoAdicao* linha =
                InfoImportacaoNFE ? InfoImportacaoNFE->LocalizaProduto(entrada.CodProd) : nullptr;
            // A document without a declaration and a product missing from it both stop here.
            if (!linha)
                throw Exception(QStringLiteral("O produto %1 não consta na declaração de importação.")
                                    .arg(entrada.CodProd));
            entrada.Item()->SetBasePisCofinsDI(linha->VlrBCPisCofins);
        }
        return;
    }
    // The header value discount is shared over all items, services included.
    CalcularIncidencias(Incidencias, [](const documentoImpostos::TItemDocumento& Item) { return Item.Participacao(); });
}
