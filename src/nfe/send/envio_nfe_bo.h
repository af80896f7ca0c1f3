#pragma once

// The send of one stored NF-e from start to end, run in the status window:
// generated, signed and transmitted, the outcome read and classified, the
// key and protocol that came back checked, and an authorised note handed to
// the DANFE step. The window comes in through its status-and-cancel
// interface, made by the screens through IJanelaEnvioNFe; the DANFE step
// through IDanfeEnvioNFe.

#include "core/funcoes/registro.h"
#include "model/fiscal/emissao/retorno_envio_nfe.h"
#include "model/fiscal/emissao/servicos_emissao_nf.h"

#include <QString>
#include <functional>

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
// customer; the error text, empty when everything went. Janela shows the
// step's progress; nullptr when there is no window.
class IDanfeEnvioNFe {
public:
    virtual ~IDanfeEnvioNFe() = default;
    virtual QString FGerarDanfe(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                const QString& Serie, bool Imprimir, bool Email, bool ImpressaoDireta, int Copias,
                                IStatusEnvioNFe* Janela) = 0;
};

// The status window of one send, which the screens make: Executar shows it
// modally and, once it is on screen, runs Envio in it; the window closes
// when Envio ends. The answer is Envio's, or the text of the failure Envio
// raised. The send runs on the screens' main connection.
class IJanelaEnvioNFe {
public:
    virtual ~IJanelaEnvioNFe() = default;
    using TEnvio = std::function<TRetornoEnvioNFe(IStatusEnvioNFe& Janela)>;
    virtual TRetornoEnvioNFe Executar(const TOpcoesEnvioNFe& Opcoes, const TEnvio& Envio) = 0;
    virtual TSQLConnection* ConexaoPrincipal() = 0;
};

class TEnvioNFeBO {
public:
    // How the send ended, with the reason of a failure.
    static TRetornoEnvioNFe ProcessarEnvio(TSQLConnection* Conexao, const QString& CodEmpresa,
                                           IStatusEnvioNFe& Janela, const TOpcoesEnvioNFe& Opcoes);
    // The answer holds the friendly text of some row of MENSAGENSNFE.
    static bool FMensagemAmigavel(TSQLConnection* Conexao, const QString& Texto);
};

// The NF-e send the issuer hands a stored invoice to, registered by the
// NF-e folder: run in the status window the screens make, on their main
// connection, for the logged branch.
class TEnvioNFeServico : public IEnvioNFe {
public:
    TRetornoEnvioNFe EnviaNFe(const TEnvioNFe& Envio) override;
    QString GeraDanfe(const QString& NumNF, const QString& Serie, bool Imprimir, bool Email) override;
};
