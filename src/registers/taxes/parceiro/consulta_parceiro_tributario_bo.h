#pragma once

#include "invoicing/entrydialogs/imports/consulta_parceiro_tributario.h"

// The invoicing screens' question to the tax-data partner: the profile query
// and import of TAPITributariaController for one item, with the taxes of the
// first profile handed back. The item comes as its product code, or as the
// grade's barcode (the reference sent) followed by the product code.
class TConsultaParceiroTributarioBO : public IConsultaParceiroTributario {
public:
    TTributacaoParceiro PConsultaPerfilImposto(const TDestinatarioParceiroTributario& Destinatario,
                                               const QStringList& Produtos,
                                               bool Importacao,
                                               const QString& CodOper) override;

    // Puts the shared instance in the invoicing screens' slot (at start-up).
    static void Registrar();
};
