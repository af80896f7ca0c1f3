#pragma once

// The send of one stored NF-e from start to end, run in the status window:
// generated, signed and transmitted, the outcome read and classified, the
// key and protocol that came back checked, and an authorised note handed to
// the DANFE step. The window comes in through its status-and-cancel
// interface; the DANFE step through IDanfeEnvioNFe.

#include "core/funcoes/registro.h"
#include "model/fiscal/emissao/retorno_envio_nfe.h"

#include <QString>

class IStatusEnvioNFe;
class TSQLConnection;

struct TOpcoesEnvioNFe {
    QString NumNF;
    QString Serie;
    bool ImprimirDanfe = false;
    bool OpcaoVencimentos = true;
    bool ForcarImpressaoDireta = false;
    int Copias = 1;
    // Start through the SVC contingency service.
    bool IniciarSVC = false;
};

// The DANFE step of an authorised note: prints it and mails it to the
// customer; the error text, empty when everything went.
class IDanfeEnvioNFe {
public:
    virtual ~IDanfeEnvioNFe() = default;
    virtual QString FGerarDanfe(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                const QString& Serie, bool Imprimir, bool Email, bool ImpressaoDireta,
                                int Copias) = 0;
};

class TEnvioNFeBO {
public:
    // How the send ended, with the reason of a failure.
    static TRetornoEnvioNFe ProcessarEnvio(TSQLConnection* Conexao, const QString& CodEmpresa,
                                           IStatusEnvioNFe& Janela, const TOpcoesEnvioNFe& Opcoes);
    // The answer holds the friendly text of some row of MENSAGENSNFE.
    static bool FMensagemAmigavel(TSQLConnection* Conexao, const QString& Texto);
};
