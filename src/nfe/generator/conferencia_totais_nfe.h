#pragma once

#include <QString>

struct _xmlDoc;
using xmlDocPtr = _xmlDoc*;

// The last look at an NF-e before it is saved for signing: the totals of
// ICMSTot must add up to the items, and vNF to the totals, the way the
// authority's validation adds them up. A document that does not is never
// signed: it would only come back rejected, and its stored invoice has to
// be mended first.
namespace conferenciaTotaisNFe {

// The first total that differs, as the message shown to the clerk
// ("Total vNF da NF-e (100,00) difere da soma dos itens (112,00)."); empty
// when everything adds up (a cent of rounding allowed). Complements and
// adjustments (finNFe 2 and 3) carry the values of the document they mend
// and are not added up. An import (an item CFOP starting with 3) adds to
// vNF what the billing's import composition adds (ComposicaoImportacao,
// PARANF.CALCBASEICMSIMPORTACAO): the AFRMM unless 8 or 11, the ICMS for
// 1, 4 and 8, PIS and COFINS for 4, no import tax for 8; under 6, 7 and 9
// the total is a base of its own and vNF is not added up.
QString Divergencia(xmlDocPtr Documento, int ComposicaoImportacao);

}  // namespace conferenciaTotaisNFe
