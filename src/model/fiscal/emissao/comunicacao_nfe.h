#pragma once

#include "core/funcoes/registro.h"

#include <QString>
#include <QStringList>

class TSQLConnection;

// The invoices that travel through one exchange with the authority, one
// entry per invoice in the same order: numbers, series, access keys.
struct TNotasComunicacaoNFe {
    QStringList Numeros;
    QStringList Series;
    QStringList Chaves;
};

// What the billing dialogs ask of the NF-e exchange with the authority: the
// rebuild, re-sign, lot and send of a stored invoice, its status, its
// distribution file, DANFE and e-mail. The NF-e exchange registers its own at
// start-up (Registro<IComunicacaoNFe>); an operation it does not offer raises
// "Rotina não implementada!", so nothing is reported as sent when nothing
// sent it. Error texts are empty on success.
class IComunicacaoNFe {
public:
    virtual ~IComunicacaoNFe() = default;

    // The authority's service status for the branch, the work files stamped
    // with Marca: empty when the service can be used, else why not.
    virtual QString StatusServico(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Marca)
    {
        (void)Conexao, (void)CodEmpresa, (void)Marca;
        registroDetalhe::naoImplementada();
    }
    // The next lot number as text; a text that is no number says why not.
    virtual QString ProximoLote(TSQLConnection* Conexao)
    {
        (void)Conexao;
        registroDetalhe::naoImplementada();
    }
    // Rebuilds the stored invoice's document with that emission type and
    // appends the invoice to Notas.
    virtual QString GerarXMLNFe(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Serie,
                                const QString& NumNF, const QString& TpEmis, TNotasComunicacaoNFe& Notas)
    {
        (void)Conexao, (void)CodEmpresa, (void)Serie, (void)NumNF, (void)TpEmis, (void)Notas;
        registroDetalhe::naoImplementada();
    }
    // Writes the signer's settings file of the branch.
    virtual void GravarINIAssinador(TSQLConnection* Conexao, const QString& CodEmpresa)
    {
        (void)Conexao, (void)CodEmpresa;
        registroDetalhe::naoImplementada();
    }
    // Takes every namespace declaration with an empty value out of the file.
    virtual void RemoveXmlnsVazio(const QString& Arquivo)
    {
        (void)Arquivo;
        registroDetalhe::naoImplementada();
    }
    // Signs the infNFe of Entrada into Saida with the signer program (the
    // signer's settings are kept back for the branch afterwards).
    virtual void AssinaNFe(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Entrada,
                           const QString& Saida, bool A3)
    {
        (void)Conexao, (void)CodEmpresa, (void)Entrada, (void)Saida, (void)A3;
        registroDetalhe::naoImplementada();
    }
    // Checks a file of the branch's NF-e folder (as "\\NFE_ASSINADA1.XML")
    // against the NF-e schema.
    virtual QString ValidarXML(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Arquivo)
    {
        (void)Conexao, (void)CodEmpresa, (void)Arquivo;
        registroDetalhe::naoImplementada();
    }
    // Stores the signed document of the invoice.
    virtual QString GravarNFEAssinada(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                      const QString& Serie, const QString& Chave, const QString& Texto)
    {
        (void)Conexao, (void)CodEmpresa, (void)NumNF, (void)Serie, (void)Chave, (void)Texto;
        registroDetalhe::naoImplementada();
    }
    // The opening of a lot (declaration, enviNFe, idLote, indSinc).
    virtual QString CabecalhoLote(const QString& Versao, const QString& Lote, bool Sincrono)
    {
        (void)Versao, (void)Lote, (void)Sincrono;
        registroDetalhe::naoImplementada();
    }
    // Sends the lot file of the invoices and reads the authority's answer.
    virtual QString TransmitirXML(TSQLConnection* Conexao, const QString& CodEmpresa, TNotasComunicacaoNFe& Notas)
    {
        (void)Conexao, (void)CodEmpresa, (void)Notas;
        registroDetalhe::naoImplementada();
    }
    // Sets the COMPLNFE status of the invoices.
    virtual QString AtualizaStatusNotas(TSQLConnection* Conexao, const QString& CodEmpresa,
                                        const TNotasComunicacaoNFe& Notas, const QString& Status)
    {
        (void)Conexao, (void)CodEmpresa, (void)Notas, (void)Status;
        registroDetalhe::naoImplementada();
    }
    // Writes the authorised invoice's distribution file; its name.
    virtual QString GerarArquivoDistribuicao(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Serie,
                                             const QString& NumNF)
    {
        (void)Conexao, (void)CodEmpresa, (void)Serie, (void)NumNF;
        registroDetalhe::naoImplementada();
    }
    // Prepares the authorised invoice's DANFE and e-mails the NF-e to the
    // customer (not to the branch's own addresses).
    virtual QString EnviaEmailNFe(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Serie,
                                  const QString& NumNF, const QString& ArquivoDistribuicao)
    {
        (void)Conexao, (void)CodEmpresa, (void)Serie, (void)NumNF, (void)ArquivoDistribuicao;
        registroDetalhe::naoImplementada();
    }

    // The situation of the invoice of that key at the authority.
    struct TSituacaoNFe {
        QString Retorno;    // the exchange's own text ("Concluído." once an answer came)
        QString Protocolo;
        QString DataHora;   // the receipt date-time as answered
        QString Mensagem;   // the authority's reason
        QString CStat;
        QString Resposta;   // the answer document's text, empty when none came
    };
    virtual TSituacaoNFe ConsultaSituacao(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Chave)
    {
        (void)Conexao, (void)CodEmpresa, (void)Chave;
        registroDetalhe::naoImplementada();
    }
};
