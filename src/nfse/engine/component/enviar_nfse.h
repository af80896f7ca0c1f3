#pragma once

// What the NFS-e send window does, without the window: it configures the
// NFS-e component from the logged branch and its NFS-e settings, turns a
// stored service invoice into the component's NFS-e, runs one operation
// (issue, cancel, consult by RPS) and turns the answer into the NFS-e
// number, protocol, verification code, documents and an error list. Every
// failure comes back as that list; nothing is raised to the caller.

#include "nfse/engine/component/nfse_componente.h"

#include <QString>
#include <QStringList>
#include <functional>

class TComplnf;
class TListaservicosnfse;
class TNfsaidc;
class TSQLConnection;

class TEnviarNFSe {
public:
    // Operacao: 0 issue, 1 cancel, 2 consult. Conexao: where the invoice's
    // product data are read (not owned).
    TEnviarNFSe(TSQLConnection* Conexao, int Operacao);

    // Each answers the run's error list (empty: success).
    QString EnviarNFSe(const TNfsaidc& Nfsaidc, const TComplnf* Complnf, const TListaservicosnfse* ServicoNFSe,
                       int Lote, int NumeroRPS);
    QString CancelarNFSe(const TNfsaidc& Nfsaidc);
    QString ConsultarNFSe(int NumeroRPS);

    // The component's settings and the NFS-e of the invoice, as the runs
    // hand them over.
    TConfiguracaoNfseComponente ConfigurarComponente() const;
    TNfseComponente PreencherNFSe(const TNfsaidc& Nfsaidc, const TComplnf* Complnf,
                                  const TListaservicosnfse* ServicoNFSe, int NumeroRPS, int Lote) const;

    // The status line: given the text of each step.
    std::function<void(const QString&)> MostraMensagem;

    int Operacao;
    QString NumeroSerieCertificado;
    QString ClienteAvulso;
    QString CodigoCancelamento = QStringLiteral("1");
    QString NumeroNFSe;
    QString Protocolo;
    QString CodigoVerificacao;
    QString XmlEnvio;
    QString XmlRetorno;
    QString Retorno;

private:
    void PMostraMensagem(const QString& Texto);
    template <class Trabalho>
    QString executa(const QString& Status, Trabalho&& Corpo);
    // The answer's messages as the error list; alerts count as errors except
    // in São Paulo (3550308), where they are only logged.
    // Op: 0 issue, 1 cancel, 2 consult.
    QString TratarRetorno(const TRespostaNfseComponente& Resposta, const QString& Rotulo, int Op);
    INfseComponente& componente() const;

    TSQLConnection* conexao_;
};

// The NFS-e send window as the controller shows it: it runs Trabalho while
// the window is up, the status line following Envio's messages. Without
// one registered the work runs without a window.
class IJanelaEnviarNFSe {
public:
    virtual ~IJanelaEnviarNFSe() = default;
    virtual void Executar(TEnviarNFSe& Envio, const std::function<void()>& Trabalho) = 0;
};
