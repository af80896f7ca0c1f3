#pragma once

#include <QString>

class TVendaNF;

// What the invoice issuer hands on once an invoice is stored, and what it
// asks of the NF-e generator: the NF-e send (number drawn, XML, signer and
// the send form), the NFS-e issue (RPS and the NFS-e engine), and the
// percentage of a returned item computed from its origin document. Those
// subsystems register their implementation at start-up; with none
// registered each call raises "Rotina não implementada!", so an invoice is
// never reported as sent when nothing sent it.
class IServicosEmissaoNF {
public:
    virtual ~IServicosEmissaoNF() = default;
    // Sends the stored NF-e of the sale; Opcao and Texto come unchanged from
    // the billing form. Contingencia tells that it went out in contingency.
    virtual bool TransmiteNFe(TVendaNF& Venda, int Opcao, bool& Contingencia, const QString& Texto) = 0;
    // Issues the stored service invoice of the sale; a failure that ends
    // without an exception leaves its text in MensagemErro.
    virtual bool EmiteNFSe(TVendaNF& Venda, QString& MensagemErro) = 0;
    // The percentage of the quantity returned against the origin document.
    virtual double RetornaPercentualDevolvido(const QString& CodEmpresa, const QString& DoctoOrigem,
                                              const QString& CodGrade, const QString& CodProd,
                                              double Quantidade) = 0;
};

namespace servicosEmissaoNF {
// Registers the services of the process (nullptr: none) and returns the
// ones registered before. Not owned.
IServicosEmissaoNF* definir(IServicosEmissaoNF* Servicos);
// The registered services, or the ones that raise "Rotina não implementada!".
IServicosEmissaoNF& atual();
}  // namespace servicosEmissaoNF
