// The NF-e exchange as the billing dialogs reach it (IComunicacaoNFe): each
// operation is the exchange's own routine. The customer's e-mail goes with the
// DANFE step that registrarNfe puts in place.
#include "core/funcoes/registro.h"
#include "core/processos/executa_processo.h"
#include "model/fiscal/emissao/comunicacao_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "nfe/exchange/retorno_certificado_a3.h"
#include "nfe/registro_nfe.h"
#include "nfe/send/envio_nfe_bo.h"

namespace comunicacaoNFeTroca {

// The braces fill TNotasNFe by position, so the order here has to follow its fields: numbers,
// series, keys.
TNotasNFe notasTroca(const TNotasComunicacaoNFe& Notas)
{
    return TNotasNFe{Notas.Numeros, Notas.Series, Notas.Chaves};
}

// The exchange works on a converted copy of the lists, so whatever it changes in them reaches the
// dialog only through this copy back.
void devolve(const TNotasNFe& Troca, TNotasComunicacaoNFe& Notas)
{
    Notas.Numeros = Troca.Numeros;
    Notas.Series = Troca.Series;
    Notas.Chaves = Troca.Chaves;
}

// Translates between the dialogs' interface and the static routines of TClassGerarXmlNfe. The only
// state kept between calls is a3_; everything else comes in as arguments, and the note lists are
// converted on the way in and, where the routine may change them, on the way out.
class TComunicacaoNFeTroca : public IComunicacaoNFe {
public:
    QString StatusServico(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Marca) override
    {
        // The separate message is dropped; the dialog gets only the returned text.
        QString mensagem;
        return TClassGerarXmlNfe::FConsultaStatusServico(Conexao, Marca, mensagem, QString(), CodEmpresa, &a3_);
    }
    QString ProximoLote(TSQLConnection* Conexao) override
    {
        QString texto;
        TClassGerarXmlNfe::FProximoLoteNFe(Conexao, texto);
        return texto;
    }
    QString GerarXMLNFe(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Serie,
                        const QString& NumNF, const QString& TpEmis, TNotasComunicacaoNFe& Notas) override
    {
        TNotasNFe troca = notasTroca(Notas);
        QString resultado;
        // The routine takes TpEmis, NumNF, Serie while this method receives Serie, NumNF, TpEmis.
        // All are QString, so the compiler would accept a swap.
        TClassGerarXmlNfe::GerarXMLNFe(Conexao, CodEmpresa, TpEmis, NumNF, Serie, QStringLiteral("S"), troca, false,
                                       true, resultado);
        // Not reached when the routine throws: the caller's lists then stay as they were.
        devolve(troca, Notas);
        return resultado;
    }
    void GravarINIAssinador(TSQLConnection* Conexao, const QString& CodEmpresa) override
    {
        TClassGerarXmlNfe::GravarINIAssinador(Conexao, QString(), CodEmpresa);
    }
    void RemoveXmlnsVazio(const QString& Arquivo) override { TClassGerarXmlNfe::PRemoveXmlnsVazio(Arquivo); }
    void AssinaNFe(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Entrada, const QString& Saida,
                   bool A3) override
    {
        // The lower-case saida is a local handed to the process call; the capital Saida is the
        // path that goes into the signer's command. They differ by case only.
        QString saida, erro;
        FExecutaProcesso(TClassGerarXmlNfe::FComandoAssinador(QStringLiteral("assina"),
                                                              {QStringLiteral("infNFe"), Entrada, Saida}),
                         saida, erro, 3600000, A3, QStringLiteral("S"), QString());
        // Runs once the signer call has returned; an exception from that call skips it.
        TClassGerarXmlNfe::PGravaTextoCertificado(Conexao, CodEmpresa);
    }
    QString ValidarXML(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Arquivo) override
    {
        return TClassGerarXmlNfe::FValidarXML(Conexao, QStringLiteral("NFE"), Arquivo, CodEmpresa);
    }
    QString GravarNFEAssinada(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                              const QString& Serie, const QString& Chave, const QString& Texto) override
    {
        QString resultado;
        TClassGerarXmlNfe::FGravarNFEAssinada(Conexao, CodEmpresa, NumNF, Serie, Chave, Texto, resultado);
        return resultado;
    }
    QString CabecalhoLote(const QString& Versao, const QString& Lote, bool Sincrono) override
    {
        return TClassGerarXmlNfe::FCabecalhoEnviNFe(Versao, Lote, Sincrono);
    }
    QString TransmitirXML(TSQLConnection* Conexao, const QString& CodEmpresa, TNotasComunicacaoNFe& Notas) override
    {
        TNotasNFe troca = notasTroca(Notas);
        QString resultado;
        // Passes the same a3_ as the status and note queries, so the card's state carries over
        // from one call to the next.
        TClassGerarXmlNfe::FTransmitirXML(Conexao, CodEmpresa, troca, false, false, false, resultado, &a3_);
        devolve(troca, Notas);
        return resultado;
    }
    QString AtualizaStatusNotas(TSQLConnection* Conexao, const QString& CodEmpresa, const TNotasComunicacaoNFe& Notas,
                                const QString& Status) override
    {
        QString resultado;
        // Notas is const here, so the converted copy is a temporary and nothing is copied back.
        TClassGerarXmlNfe::PAtualizaStatusComplNFe(Conexao, CodEmpresa, Status, notasTroca(Notas), resultado);
        return resultado;
    }
    QString GerarArquivoDistribuicao(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Serie,
                                     const QString& NumNF) override
    {
        QString arquivo;
        // The file's path comes back in arquivo and is dropped; the caller receives the routine's
        // return text, not the path.
        return TClassGerarXmlNfe::FGerarArquivoDistribuicao(Conexao, CodEmpresa, NumNF, Serie, arquivo);
    }
    QString EnviaEmailNFe(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Serie,
                          const QString& NumNF, const QString& ArquivoDistribuicao) override
    {
        (void)ArquivoDistribuicao;
        // Looked up on each call rather than kept, so the DANFE step may be registered after this
        // object.
        IDanfeEnvioNFe* danfe = Registro<IDanfeEnvioNFe>::atual();
        // The call below dereferences danfe, so this branch must not return.
        if (!danfe)
            registroDetalhe::naoImplementada();
        // Number comes before series here, the reverse of this method's own parameters. The flags
        // mean no printing, e-mail on, no direct printing; nullptr means that no window shows the
        // progress.
        return danfe->FGerarDanfe(Conexao, CodEmpresa, NumNF, Serie, false, true, false, 1, nullptr);
    }
    TSituacaoNFe ConsultaSituacao(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Chave) override
    {
        // The routine fills the fields of s through its arguments, so the whole answer travels
        // back in one value.
        TSituacaoNFe s;
        TClassGerarXmlNfe::FConsultaNotaSefaz(Conexao, Chave, s.Retorno, false, CodEmpresa, s.Protocolo, s.DataHora,
                                              s.Mensagem, s.CStat, &a3_);
        return s;
    }

private:
    // The card's state of the dialogs' exchange: their status queries,
    // transmissions and note queries share it.
    TEstadoAssinaturaA3 a3_;
};

}  // namespace comunicacaoNFeTroca

void registrarComunicacaoNFe()
{
    // Static because the registry is given only its address: the object, and the card state within
    // it, must outlive this function.
    static comunicacaoNFeTroca::TComunicacaoNFeTroca comunicacao;
    Registro<IComunicacaoNFe>::registrar(&comunicacao);
}
