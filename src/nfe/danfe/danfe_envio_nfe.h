#pragma once

// The DANFE step of the send form: the authorised note printed (through the
// print destinations, when the branch or the caller prints at once) or
// previewed, with the agrochemical packaging term when the note needs one,
// and, when the branch wants it, rendered as PDFs for the customer's e-mail,
// which carries the distribution file.

#include "nfe/send/envio_nfe_bo.h"

class TDanfeEnvioNFe : public IDanfeEnvioNFe {
public:
    // The error text, empty when everything went; nothing is raised.
    QString FGerarDanfe(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                        bool Imprimir, bool Email, bool ImpressaoDireta, int Copias,
                        IStatusEnvioNFe* Janela) override;
};
