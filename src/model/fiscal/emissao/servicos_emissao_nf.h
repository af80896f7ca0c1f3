#pragma once

#include "core/funcoes/registro.h"
#include "model/fiscal/emissao/retorno_envio_nfe.h"

#include <QString>
#include <memory>

class TObjRPS;
class TSQLConnection;
class TVendaNF;

// What the NF-e send form is given for one stored invoice.
struct TEnvioNFe {
    QString NumNF;
    QString Serie;
    QString CodPedido;
    QString TipoPedido;
    int Opcao = 0;
    QString Texto;
    // Print the DANFE after the send.
    bool Imprime = false;
    // Print the due dates on the DANFE.
    bool ImprimeVencimentos = true;
};

// The undoing of a billing: of an order (branch, type and code) or, with
// NumNF and Serie, of an invoice of several orders.
struct TCancelamentoFaturamento {
    QString CodEmpresa;
    QString TipoPedido;
    QString CodPedido;
    QString NumNF;
    QString Serie;
    QString Motivo;
    bool Completo = false;
    // The invoice is an NFS-e.
    bool Servico = false;
};

// The NFS-e generator of a branch's city: a lot of RPS records issued at
// once (engine mode), or a branch whose NFS-e goes through the NFS-e
// component, which transmits the sale itself.
class IGeradorNFSe {
public:
    virtual ~IGeradorNFSe() = default;
    // Takes the record over.
    virtual void AdicionaRPS(std::unique_ptr<TObjRPS> RPS) = 0;
    virtual bool ModoComponente() = 0;
    // The branch works through the G2KA text-file integration.
    virtual bool UsaIntegracaoG2KA() = 0;
    // Generates, signs and sends the lot, and stores the NFS-e number with
    // the invoice (NFSAIDC.NUMERONFSE); failures are raised.
    virtual void ProcessarEmissao() = 0;
    // Component mode: transmits the sale; an error ends in Erro.
    virtual void Transmitir(TVendaNF& Venda, QString& Identificacao, QString& Erro) = 0;
    // Generates, signs and sends the cancellation of an issued NFS-e and
    // records its outcome; failures are raised.
    virtual void GerarXMLCancelamentoNFSe(const QString& NumeroNFSe, const QString& NumNF, const QString& SerieNF,
                                          const QString& Motivo) = 0;
};

// What the invoice issuer asks of the subsystems that come after it, one
// service per interface, so that each subsystem registers its own at
// start-up in its own Registro slot: the NF-e send form, the billing cancellation, the NFS-e
// generators and print, and the percentage of a returned item computed from
// its origin document. With none registered each call raises "Rotina não
// implementada!", so an invoice is never reported as sent, issued or undone
// when nothing did it.

// The NF-e send form.
class IEnvioNFe {
public:
    virtual ~IEnvioNFe() = default;
    // Runs the send form on the stored invoice (the form is made for the
    // call and released after it, also on failure) and answers how the
    // send ended.
    virtual TRetornoEnvioNFe EnviaNFe(const TEnvioNFe& Envio) = 0;
    // The DANFE of the stored, authorised invoice printed (Imprimir) and/or
    // mailed to the customer (Email), without sending anything; the error
    // text, empty when it went.
    virtual QString GeraDanfe(const QString& NumNF, const QString& Serie, bool Imprimir, bool Email)
    {
        (void)NumNF;
        (void)Serie;
        (void)Imprimir;
        (void)Email;
        registroDetalhe::naoImplementada();
    }
};

// The DANFE preview of the invoice being billed, before it is transmitted:
// shown (or printed at once when the branch prints directly); nothing is
// stored.
class IDanfePreviaNF {
public:
    virtual ~IDanfePreviaNF() = default;
    virtual void VisualizarDanfe(TVendaNF& Venda) = 0;
};

// The billing cancellation.
class ICancelamentoFaturamento {
public:
    virtual ~ICancelamentoFaturamento() = default;
    // Undoes the billing on the issuer's connection (with the second
    // connection of the cancellation enabled).
    virtual bool CancelaFaturamento(TSQLConnection* Conexao, const TCancelamentoFaturamento& Cancelamento) = 0;
};

// The NFS-e generators and print.
class IServicosNFSe {
public:
    virtual ~IServicosNFSe() = default;
    // The NFS-e generator of the branch's city.
    virtual std::unique_ptr<IGeradorNFSe> GeradorNFSe(TSQLConnection* Conexao, const QString& CodEmpresa) = 0;
    virtual void ImprimeNFSe(const QString& CodEmpresa, const QString& Texto, const QString& Serie,
                             const QString& NumNF, const QString& Identificacao) = 0;
    // Marks the invoice's NFS-e cancelled in this system only (the city is
    // not asked) and queues the cancellation, in a transaction of its own.
    virtual void CancelarNFSeLocal(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumeroNFSe,
                                   const QString& NumNF, const QString& SerieNF)
    {
        (void)Conexao;
        (void)CodEmpresa;
        (void)NumeroNFSe;
        (void)NumNF;
        (void)SerieNF;
        registroDetalhe::naoImplementada();
    }
    // Sends the issued NFS-e of the invoice to the customer's e-mail.
    virtual void EnviarEmailNFSe(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumeroNFSe,
                                 const QString& NumNF, const QString& SerieNF)
    {
        (void)Conexao;
        (void)CodEmpresa;
        (void)NumeroNFSe;
        (void)NumNF;
        (void)SerieNF;
        registroDetalhe::naoImplementada();
    }
};

// The percentage of the quantity returned against the origin document.
class IPercentualDevolvido {
public:
    virtual ~IPercentualDevolvido() = default;
    virtual double RetornaPercentualDevolvido(const QString& CodEmpresa, const QString& DoctoOrigem,
                                              const QString& CodGrade, const QString& CodProd,
                                              double Quantidade) = 0;
};
