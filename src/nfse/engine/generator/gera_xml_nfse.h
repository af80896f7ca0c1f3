#pragma once

// The base of the NFS-e generators: one branch and one issue run. The caller
// adds the RPS of its invoices and starts the issue; each city's generator
// overrides the operations it needs and builds on the shared steps here:
// the batches and their validation, their numbering, the provider's data,
// the bookkeeping rows of a batch and the marking of a failed one.

#include "model/fiscal/emissao/obj_rps.h"
#include "nfse/engine/batches/lote_rps.h"
#include "nfse/g2ka/gera_integ_g2ka.h"

#include <QDate>
#include <QString>
#include <functional>
#include <memory>

class TSQLConnection;

class TClassGeraXMLNFSe {
public:
    // Conexao is not owned. Deletes the signer's exchange log beside the
    // program.
    TClassGeraXMLNFSe(TSQLConnection* Conexao, const QString& CodEmpresa);
    virtual ~TClassGeraXMLNFSe() = default;

    // The operations each city overrides; the base ones do nothing.
    virtual void ValidaRPS(TObjRPS& RPS);
    virtual bool FGerarValidarXmlNfse(bool Previa);
    virtual void ProcessarEmissao();
    virtual void GerarXMLConsultaSituacao(int Lote);
    virtual void GerarXMLConsultaNfseRps(TObjRPS& RPS, int Lote);
    virtual void GerarXMLConsultaLote(int Lote);
    virtual void GerarXMLCancelamentoNFSe(const QString& NumeroNFSe, const QString& NumNF, const QString& SerieNF,
                                          const QString& Motivo);
    virtual void ValidarXML(const QString& Arquivo);
    virtual void GerarXMLRPS(TObjLoteRPS& Lote, QString& Xml);
    virtual bool RegerarNFSEdeXML(const QString& Xml, QString& Mensagem);

    // The record goes to the first batch with room; the generator owns it.
    int AdicionaRPS(std::unique_ptr<TObjRPS> RPS);
    // "Erro ao validar Lote de RPS: " and the reason, logged too.
    void PValidaLotesRPS();
    // Numbers the batches (Previa: the next number, without taking it) and
    // fills the RPS's empty number, series and type.
    void GeraIdsLotes(bool Previa);
    // The provider's CNPJ, municipal registration, city code, name and ISS
    // credentials; the first three must be filled.
    void PAbreDadosBasicos();
    // The batch's LOTENFSE rows at status 0, in the caller's transaction.
    void GravaLoteNFSe(TObjLoteRPS& Lote);
    // The batch's COMPLNFSE row with the signed request, in the caller's
    // transaction.
    void GravaComplNFSe(TObjLoteRPS& Lote, const QString& ArquivoAssinado);
    // The batch's LOTENFSE and COMPLNFSE rows in transaction 1, committed:
    // the one commit of the engine inside its caller's run, since the city
    // may issue the batch's NFS-e once it leaves. A failure rolls them back.
    void GravaLinhasDoLote(TObjLoteRPS& Lote, const QString& ArquivoAssinado);
    // COMPLNFSE.PROTOCOLO of the batch; "Lote não encontrado!" without a row.
    QString ProtocoloDoLote(int Lote) const;
    // A column (a name of ours) of the batch's COMPLNFSE row.
    QString RetornaCampoComplNFSe(int Lote, const QString& Campo) const;
    QString RetornaProtocolo(int Lote) const;
    // Whether the branch's NFS-e of that number is issued (its LOTENFSE row
    // at status 4 or 5), the only state a cancellation goes on from; with
    // NumNF the row of that invoice and series only.
    bool NFSeCancelavel(const QString& NumeroNFSe, const QString& NumNF = {}, const QString& SerieNF = {}) const;
    // Every row of the batch (at least one) at status 5.
    bool FLoteProcessado(int Lote) const;
    // Marks the RPS of a failed batch that carry no document as removed.
    void ExcluiLoteRPS(TObjLoteRPS& Lote);
    // Rewrites the signer's settings file.
    void AtualizaIniAssinador();
    // Whether the branch hands its RPS to G2KA: PARANFSE.TIPOAMBIENTE "1" or
    // "2" and INTEGG2KA "S". Asked afresh each time.
    bool IntegracaoG2KA() const;
    // Has the signer sign the file in place on the element of that name and
    // answers the signed text; the signer's short error is raised, after
    // its settings were kept in NFECERT.
    QString AssinaXML(const QString& Arquivo, const QString& Tag);
    // Rewrites the file without empty default-namespace declarations.
    static void RemoveXmlnsVazio(const QString& Arquivo);

    // The G2KA hand-off, for branches that issue through the G2KA program
    // (gera_xml_nfse_g2ka.cpp). The send file of the RPS is written; unless
    // G2KA works off-line, its return is awaited and recorded (NFS-e number,
    // status 5) in transaction 1. A failure after the file was written
    // deletes it and raises "Houve um erro ao gravar o lote, motivo: " and
    // the reason.
    void ProcessaIntegracaoG2KA(TObjRPS& RPS);
    // The cancellation file of the NFS-e, its confirmation awaited (after a
    // status 14 a further answer) and recorded (status 6). A failure after
    // the file was written deletes it and raises the same text.
    void CancelaIntegracaoG2KA(const QString& Motivo, const QString& NumNF, const QString& SerieNF,
                               const QString& NumeroNFSe);
    // The RPS number of the branch's NFS-e of the invoice; empty when none.
    QString RetornaNumeroRPS(const QString& NumNF, const QString& SerieNF, const QString& NumeroNFSe) const;
    // The G2KA writer of the generator, created on first use.
    TGeraIntegG2KA& GeraIntegG2KA();

    // The consultation of one RPS at the city hall (gera_xml_nfse_consulta.cpp),
    // for the per-branch installation: the ABRASF "ConsultarNfseRpsEnvio"
    // sent through the signer ("consultasituacaoNFSE_NL"), its answer read in
    // the ABRASF 2 layout. Resultado: "Concluído." when the answer held the
    // NFS-e, "Erro." when it did not, or the smart-card failure the signer
    // reported. An NFS-e whose RPS has no invoice first gets its billed
    // order and invoice; the invoice then receives the NFS-e number. The
    // answer is stored in one transaction; its failures are raised after
    // the rollback. The progress window is closed on every way out.
    static void FProcessarConsulta(TSQLConnection* Conexao, TObjRPS& RPS, QString& Resultado, const QString& Lote,
                                   const QString& CodEmpresa);
    // The request as one line; "Senha" and "FraseSecreta" only outside
    // city hall 5. Values are escaped as XML text.
    static void GravaConsultaNfseRps(const QString& Arquivo, int Prefeitura, const TObjRPS& RPS, const QString& Cnpj,
                                     const QString& InscricaoMunicipal, const QString& Senha,
                                     const QString& FraseSecreta);
    // Runs the signer (the answer file deleted first) and keeps the command
    // line and the console output in <answer>.txt. A signer that is not
    // there raises "Não foi possível executar o assinador da NFS-e: " and
    // its path.
    static void ExecutaConsulta(const QString& Comando, const QString& ArquivoResposta, bool A3);
    // At most 201 pauses of 300 ms, ended by the answer file or by a fatal
    // error in the signer's output.
    static void AguardaArquivoRetorno(const QString& ArquivoResposta);
    // True when the answer holds "CompNfse"; without an answer file the
    // batch row goes back to status 0.
    static bool ProcessaRetornoConsulta(const QString& ArquivoResposta, const QString& Lote, TSQLConnection* Conexao,
                                        TObjRPS& RPS, const QString& CodEmpresa);
    // The RPS's batch row back at status 0 when it has no NFS-e number.
    static void ReiniciaStatusRPS(const TObjRPS& RPS, TSQLConnection* Conexao, const QString& Lote);
    // The invoice number and series of the RPS's batch row.
    void PCarregaNotaRPS(TObjRPS& RPS, int Lote) const;
    // Every RPS of the batch has its NFS-e number in its batch row.
    bool FLoteTemNFSe(const TObjLoteRPS& Lote) const;
    // The batch's error list holds "E10".
    bool FLoteTemErroE10(int Lote) const;
    // Three rounds in which every RPS of the batch is reloaded and
    // consulted; false when any consultation answered "Erro.".
    bool FReconsultaRPS(TObjLoteRPS& Lote);

    TColecaoObjLoteRPS& Lotes() { return lotes_; }
    bool EnvioPorControlador = false;
    bool Regerando = false;

    QString Cnpj;
    QString InscricaoMunicipal;
    QString CodigoMunicipio;
    QString RazaoSocial;
    QString SenhaIssDigital;
    QString FraseIssDigital;

protected:
    // The progress window of an operation (when Ativo), closed on every way
    // out.
    struct ProgressoGeracao {
        bool ativo;
        explicit ProgressoGeracao(bool Ativo);
        ~ProgressoGeracao();
        void mensagem(const QString& Texto) const;
    };
    // The provider's data loaded and every RPS checked; then, under the
    // progress window (outside a preview), the batches numbered and the
    // header announced. The window lasts as long as the answer.
    std::unique_ptr<ProgressoGeracao> PreparaLotes(bool Previa);
    // The issue of every batch: built, signed and stored
    // (FGerarValidarXmlNfse), then each handed to Envia, or, with ComG2KA
    // and the branch's G2KA integration on, each of its RPS to G2KA. A batch
    // whose send fails leaves (ExcluiLoteRPS) unless the failure is the
    // ISS-rate mismatch found after the city issued; the failure is raised
    // as "Erro ao gerar o XML da NFS-e: " and its reason (as it is, through
    // G2KA). The batch rows were committed before each send and every answer
    // is stored in a transaction of its own: nothing is left open to undo.
    void EmiteLotes(const std::function<void(TObjLoteRPS& Lote, int Numero)>& Envia, bool ComG2KA);
    // After a batch's send or consultation failed with Motivo, its RPS are
    // asked for one by one (Reconsulta): nothing more when every one
    // answered; Motivo raised again when one was not found, with the
    // consultation's own reason after a "\r" when it failed itself. A batch
    // that failed so is not removed: it stays as those answers left it.
    static void ReconsultaAposFalha(const QString& Motivo, const std::function<bool()>& Reconsulta);
    // Tells the user that the batch is to be consulted later, through the
    // NFS-e status ("Status NFS-e" in Rotulo's spelling).
    static void AvisaConsultaPosterior(const QString& Lote, const QString& Rotulo = QStringLiteral("status NFS-e"));
    // The batches' requests of the layouts the signer signs as it sends,
    // written to the schema folder: outside a preview each batch's rows are
    // stored and committed, its request kept as the batch's document (with
    // ComEnvio false, for a layout whose exchange with the city is still to
    // come, the run stops before any batch row is stored). True when a
    // batch was written; a failure is logged and raised as "Erro ao gerar o
    // XML da NFS-e: " and its reason.
    bool GravaLotesRequisicao(bool Previa, const std::function<QString(const TObjLoteRPS& Lote)>& Documento,
                              bool ComEnvio);
    // The nature of the operation, the Simples Nacional option and the
    // special regime an RPS lacks, from the branch's settings ("1" when the
    // first two have none); with ExigeRegime an optant without a regime is
    // refused.
    void CompletaRPS(TObjRPS& RPS, bool ExigeRegime);
    // The checks of the cities with layouts of their own (São Paulo,
    // Campinas): the RPS completed (no cultural incentive), its required
    // fields and its taker.
    void ValidaRPSLayoutMunicipal(TObjRPS& RPS);
    // "<label> do Cliente [<code> - <name>] vazio!" for the first taker field
    // the RPS lacks.
    void VerificaTomadorRPS(const TObjRPS& RPS);
    // The invoices behind an RPS: those of its series that NFEPEDI links to
    // its invoice or to the invoice's order (the order found in NFEPEDI, or
    // with ComNotaPropria in NFSAIDC too, the invoice itself then counting):
    // first and last issue date and total.
    struct TTotaisNotasRPS {
        QDate Inicio;
        QDate Fim;
        double Valor = 0;
    };
    TTotaisNotasRPS TotaisNotasRPS(const TObjRPS& RPS, bool ComNotaPropria) const;
    // A batch consultation in the ABRASF shape (Raiz holding the provider and
    // the batch's protocol): written under the progress window to Arquivo in
    // the schema folder, handed to Transmite and deleted. "Lote não
    // encontrado!" without the batch's row.
    QString DocumentoConsultaABRASF(const QString& Raiz, const QString& Protocolo) const;
    void ConsultaABRASF(int Lote, const QString& Raiz, const QString& Arquivo,
                        const std::function<void(const QString& Arquivo)>& Transmite);

    TSQLConnection* Conexao;
    QString CodEmpresa;

private:
    TColecaoObjLoteRPS lotes_;
    std::unique_ptr<TGeraIntegG2KA> geraIntegG2KA_;
};
