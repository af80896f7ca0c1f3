#pragma once

// The DANFE step of the send form: the authorised note printed (through the
// print destinations) and, when the branch wants it, rendered as a PDF for
// the customer's e-mail, which carries the distribution file.

#include "nfe/send/envio_nfe_bo.h"

class TDanfeEnvioNFe : public IDanfeEnvioNFe {
public:
    // The error text, empty when everything went; nothing is raised.
    QString FGerarDanfe(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                        bool Imprimir, bool Email, bool ImpressaoDireta, int Copias) override;
};
