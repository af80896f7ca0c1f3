#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

struct _xmlDoc;
struct _xmlNode;
using xmlDocPtr = _xmlDoc*;
using xmlNodePtr = _xmlNode*;

// The NF-e generator's shared helpers: the element writer over the libxml2
// tree of the document being built, the number and text formats every group
// builder writes through, and the access key. All of them are stateless; what
// one document's groups share lives in that document's generation state.
#include "core/processos/executa_processo.h"

#include <QList>
#include <QStringList>
#include <memory>

namespace nfe {
class TXMLTProtNFe;
}

// The notes that travel through the send stages, one entry per note in the
// same order: numbers, series, access keys.
struct TNotasNFe {
    QStringList Numeros;
    QStringList Series;
    QStringList Chaves;
};
using TListaProtNFe = QList<std::shared_ptr<nfe::TXMLTProtNFe>>;

class IStatusEnvioNFe;
class TCdoperc;
class TCidades;
class TSQLConnection;
class TSQLQuery;
struct TEstadoAssinaturaA3;

class TClassGerarXmlNfe {
public:
    // Builds the unsigned NF-e of the stored invoice (CodEmpresa, NumNF,
    // Serie) and saves it as XML_NFE<NumNF>.XML in PastaXml; the header row
    // is loaded into Cabecalho, which stays open for the caller. Chave gets
    // the access key. Resultado is empty on success, else the reason
    // ("Erro ao gerar xml. Motivo: ..."); nothing is saved then. The
    // document is built by a TGeradorNFe of its own (gerador_nfe.h).
    static void FMontaXMLNFe(TSQLConnection* Conexao, TSQLQuery& Cabecalho, const QString& CodEmpresa,
                             const QString& NumNF, const QString& Serie, const QString& TpEmis,
                             const QString& PastaXml, bool Faturamento, QString& Chave, QString& Resultado);
    // The bar code of the product's unit; empty when none.
    static QString FCodigoBarraUnidade(TSQLConnection* Conexao, const QString& CodProd, const QString& Unidade);
    static QString FCidadeMunicipio(const TCidades* Cidade);
    // The serial numbers of an order's item, joined by " / "; empty when none.
    static QString FNumerosSerieItem(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Tipo,
                                     const QString& Pedido, const QString& CodProd, const QString& IdItem);
    // The value written (cut to two decimals; 0 for a non-taxed CST).
    static double FGerarGrupoPIS(xmlDocPtr Documento, xmlNodePtr Imposto, double Valor, double Aliquota, double Base,
                                 const QString& Cst);
    static double FGerarGrupoCOFINS(xmlDocPtr Documento, xmlNodePtr Imposto, double Valor, double Aliquota,
                                    double Base, const QString& Cst);
    // The branch's ISS requirement (Tipo 1) or incentive (Tipo 2) indicator.
    static QString PRetornaIndicadorISS(TSQLConnection* Conexao, const QString& CodEmpresa, int Tipo);
    // The stored relief total of the invoice's items.
    static double FTotalIcmsDesonerado(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                       const QString& Serie);
    // The state of the registered vehicle's city; empty when none.
    static QString FUFPlacaVeiculo(TSQLConnection* Conexao, const QString& Placa);
    // The vehicle's RNTC as stored; empty when none or blank once "-" and
    // "/" are taken out.
    static QString FRetornaRNTC(TSQLConnection* Conexao, const QString& Placa);
    // "MD-5: " and the digest of the control file, rewritten beside the
    // program from its table; empty when the table has no lines.
    static QString FDigestoArquivoControle(TSQLConnection* Conexao);
    // Date and time as the layout writes them, with the state's UTC offset.
    static QString FDataHoraUTC(TSQLConnection* Conexao, const QString& UF, const QDateTime& DataHora);

    // Classifiers of the operation type (read once per document).
    static QString FTipoAjusteOperacao(const TCdoperc& Op);
    static bool FRessarcimentoICMSST(const TCdoperc& Op);
    static int FApuracaoICMSST(const TCdoperc& Op);
    static int FAjusteICMSST(const TCdoperc& Op);
    static bool FRestituicaoICMSST(const TCdoperc& Op);
    static bool FNotaCreditoICMS(const TCdoperc& Op);
    static bool FAnulacaoFrete(const TCdoperc& Op);
    static bool FDevolucaoVenda(const TCdoperc& Op);
    static bool FOperacaoImportacao(const QString& Nop, const QString& Nop2);

    // Validates a file of the branch's NF-e folder (Arquivo relative to it,
    // as "\\NFE_ASSINADA1.XML") against the schema files that PARANFEXSD
    // lists for the type ("NFE" for the NF-e) and the layout version (the
    // branch's own when empty), read from the branch's schema folder. Empty
    // when valid; otherwise the error made readable, or why the schemas or
    // the file could not be loaded.
    static QString FValidarXML(TSQLConnection* Conexao, const QString& TipoEsquema, const QString& Arquivo,
                               const QString& CodEmpresa, const QString& Versao = {});
    // The register gaps that would make the authority refuse an NF-e of the
    // branch for the customer, or for the one-off recipient of the invoice
    // (Serie, NumNF) when it has one: one hint a line, each ending in ";"
    // and CR LF but the last, which ends in "." and CR LF; empty when nothing
    // needs fixing. Database errors reach the caller.
    static QString FValidaCadastrosNFe(TSQLConnection* Conexao, const QString& CodEmpresa, QString& Mensagens,
                                       const QString& Serie, const QString& NumNF, const QString& CodCliente);
    static void PValidaCadastroFilial(TSQLConnection* Conexao, const QString& CodEmpresa, QString& Mensagens);
    static void PValidaCadastroCliente(TSQLConnection* Conexao, const QString& CodCliente, QString& Mensagens);
    // False when the invoice has no one-off recipient (nothing added then).
    static bool PValidaCadastroDestinatarioAvulso(TSQLConnection* Conexao, const QString& CodCliente,
                                                  QString& Mensagens, const QString& Serie, const QString& NumNF,
                                                  const QString& CodEmpresa);

    // The version of the XML library that validates ("2.9.14").
    static QString FRetornaVersaoMSXML();

    // Namespace of the published NF-e layout.
    static const QString kNamespaceNFe;

    // A new document whose root element NFe declares the layout's namespace.
    static xmlDocPtr FCriarDocumentoNFe();
    // A new element without parent, in the namespace of the document's root.
    static xmlNodePtr FCriarElemento(xmlDocPtr Documento, const QString& Nome);
    static void PAdicionarAtributo(xmlDocPtr Documento, xmlNodePtr No, const QString& Nome, const QString& Valor);
    // Appends the child as the parent's last child.
    static void PAdicionarNo(xmlNodePtr Pai, xmlNodePtr Filho);
    // The element writer: an empty value or "0.000" writes nothing (except
    // under cEANTrib, cEAN, IE, CNPJ, CPF and idEstrangeiro), "0.00" only with
    // GravaZero, a blank value only with GravaVazio; otherwise an element of
    // that name with the trimmed value, escaped by the library, is appended;
    // control characters (but tab and line breaks) are dropped from it.
    // The new element, or nullptr when nothing was written.
    static xmlNodePtr PAdicionarTag(xmlDocPtr Documento, xmlNodePtr Pai, const QString& Nome, const QString& Valor,
                                    bool GravaZero = false, bool GravaVazio = false);

    // The value rounded to exactly that many decimals, "." as separator and
    // no thousands separator, whatever the locale.
    static QString FFormataNumero(double Valor, int Decimais);
    // The value's shortest text cut after that many decimals (no rounding).
    static double FTruncaDecimais(double Valor, int Decimais);
    static QString FSomenteNumeros(const QString& Texto);
    // Everything before the first digit 1 to 9 goes ("0000" becomes "").
    static QString FRemoveZerosEsquerda(const QString& Texto);
    // The rightmost 11 characters.
    static QString FFormataTelefone(const QString& Texto);
    static QString FFormataDataXML(const QDate& Data);
    // Trimmed; accented letters of the Western code page become plain ones
    // (the euro sign becomes "C"), & ; " ' and the other signs of the
    // removal list are dropped; anything else, line breaks included, stays.
    static QString FRemoveAcentos(const QString& Texto);
    // IBGE code of a state abbreviation; 0 for anything else.
    static int FRetornaCodigoUF(const QString& UF);
    // Whether the CFOP is one of the fuel operations.
    static bool FCfopCombustivel(const QString& Cfop);

    // A fresh 44-digit key; cNF is drawn from the system's random source
    // until it is no repeated or sequential pattern nor the invoice number.
    static QString FGerarChaveAcesso(int CodigoUF, const QString& Cnpj, const QString& TpEmis, const QString& NumNF,
                                     const QString& Serie, const QDate& Emissao);
    // The check digit (modulus 11, weights 2 to 9 from the right) of 43 digits.
    static QString FDigitoChaveAcesso(const QString& Base);
    // The key with its emission type (position 35) replaced, and a new check digit.
    static QString FAlteraChaveAcesso(const QString& Chave, const QString& TpEmis);
    // The key's year-month and CNPJ brought in line with the emission date
    // and the branch, each change with a new check digit.
    static QString VerificaChaveAcesso(const QString& Chave, const QString& Cnpj, const QDate& Emissao);
    // The technical responsible's hash: Base64 of the SHA-1 of the CSRT
    // followed by the access key.
    static QString FHashCSRT(const QString& Chave, const QString& Csrt);
    // --- The exchange with the authority through the signer program -------
    // The two stages of one stored invoice: generated, signed and stored
    // (Lote "S" also writes the batch file), then transmitted. Empty result
    // on success; otherwise why not.
    static void GerarXMLNFe(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& TpEmis,
                            const QString& NumNF, const QString& Serie, const QString& Lote, TNotasNFe& Notas,
                            bool Faturamento, bool A3Transmissao, QString& Resultado);
    // A3, when given, is the card's state of the run the transmission
    // belongs to: after a failed signature the signer is not called again.
    // False when the internet could not be reached (Resultado "Falha de
    // comunicação com a internet.").
    static bool FTransmitirXML(TSQLConnection* Conexao, const QString& CodEmpresa, TNotasNFe& Notas,
                               bool ConsultarLote, bool A3Completo, bool SVC, QString& Resultado,
                               TEstadoAssinaturaA3* A3 = nullptr);
    // "Nota fiscal já foi autorizada." / "Nota fiscal já foi cancelada." or empty.
    static QString FVerificaSituacaoNota(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                         const QString& Serie);
    static void PRemoveXmlnsVazio(const QString& Arquivo);
    // Brings the branch's signer and schema files up to date before a note
    // is built (nothing when no installer is registered).
    static void PAtualizaArquivosNFe(TSQLConnection* Conexao, const QString& CodEmpresa);
    // A Simples Nacional branch's note with a goods line without CSOSN:
    // "Existem produtos com o código de CSOSN em branco."; else empty.
    static QString FValidaCSOSNProdutos(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                        const QString& Serie);
    // Asks the authority about the note by its key and stores an
    // authorisation found; true when the note is authorised.
    static bool PConsultarChaveAcesso(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                      const QString& Serie, const QString& Chave, bool ManterAutorizadorNormal);
    static QString FConsultaSituacaoXml(const QString& Chave, const QString& Versao, const QString& Ambiente);
    static void PGerarXMLConsSitNFe(const QString& Arquivo, const QString& Chave, const QString& Versao,
                                    const QString& Ambiente);
    static void PGerarXMLConsStatServ(const QString& UF, const QString& Arquivo, const QString& Ambiente,
                                      const QString& Versao);
    // The authority's service status, its files stamped with Marca; empty
    // when the service is available (107 or 113), "SVC desabilitada..." for
    // 114, else why not. An empty Url takes the branch's status service. An
    // answer with a status records the authority's clock and offset. The
    // query asks the card afresh: A3, when given, is cleared first and
    // records the signature failure of this answer.
    static QString FConsultaStatusServico(TSQLConnection* Conexao, const QString& Marca, QString& Mensagem,
                                          const QString& Url, const QString& CodEmpresa,
                                          TEstadoAssinaturaA3* A3 = nullptr);
    // The logged branch's service status asked only for the authority's
    // clock it records; nothing is shown and no failure goes out.
    static void PConsultarStatusServicoFilial();
    // The situation of the note of that key ("Concluído." once an answer
    // came), through the SVC authoriser with SVC; a signature failure is
    // recorded in A3, when given.
    static void FConsultaNotaSefaz(TSQLConnection* Conexao, const QString& Chave, QString& Mensagem, bool SVC,
                                   const QString& CodEmpresa, QString& Protocolo, QString& DataHora,
                                   QString& MensagemRetorno, QString& CStat, TEstadoAssinaturaA3* A3 = nullptr);
    static void PLerRetornoConsulta(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Arquivo,
                                    QString& CStat, QString& Protocolo, QString& DataHora, QString& MensagemRetorno);
    // The percentage of the quantity returned against the incoming invoice's.
    static double FPercentualDevolvido(const QString& CodEmpresa, const QString& NumeroNF, const QString& CodGrade,
                                       const QString& CodProd, double Quantidade);
    // A three-digit series 9nn as stored in two characters; empty otherwise.
    static QString FSerieCodificada(const QString& Serie);

    // Voiding a range of numbers of a series: the request text (Id "ID" +
    // cUF + year + CNPJ + "55" + series + both limits), its signing and
    // sending, and the answer read (Status "A" for cStat 102, else "R").
    static QString FInutilizacaoXml(const QString& Versao, const QString& Justificativa, const QString& Serie,
                                    const QString& Ano, const QString& Ambiente, const QString& NumeroFinal,
                                    const QString& NumeroInicial, const QString& Cnpj, const QString& UF);
    static void PGerarXMLInutNFe(const QString& Arquivo, const QString& Versao, const QString& Justificativa,
                                 const QString& Serie, const QString& Ano, const QString& Ambiente,
                                 const QString& NumeroFinal, const QString& NumeroInicial, const QString& Cnpj,
                                 const QString& UF);
    static bool FProcessaRetornoInutilizacao(TSQLConnection* Conexao, const QString& CodEmpresa,
                                             const QString& ArquivoAssinado, const QString& ArquivoRetorno,
                                             QString& CStat, QString& Status, QString& Retorno, QString& Envio,
                                             QString& Mensagem);
    static bool FInutilizarNumeracao(TSQLConnection* Conexao, const QString& CodEmpresa, QString& CStat,
                                     QString& Status, QString& Retorno, QString& Envio, QString& Mensagem,
                                     const QString& Justificativa, const QString& Serie, const QString& Ano,
                                     const QString& NumeroFinal, const QString& NumeroInicial);

    // The signer program: its configuration file, its runs, its answers.
    static QString FCaminhoAssinador();
    static QString FArquivoIniAssinador();
    // The signer program with the verb and the arguments, each kept apart
    // (a program folder with a blank in its name stays one path).
    static TLinhaComando FComandoAssinador(const QString& Verbo, const QStringList& Argumentos);
    static void PCarregaParametrosNFe(TSQLConnection* Conexao, const QString& CodEmpresa);
    static void GravarINIAssinador(TSQLConnection* Conexao, const QString& Lote, const QString& CodEmpresa);
    static void PGravaTextoCertificado(TSQLConnection* Conexao, const QString& CodEmpresa);
    static void PExecutarWs(TSQLConnection* Conexao, const TLinhaComando& Comando, const QString& ArquivoRetorno,
                            const QString& CodEmpresa, bool A3);
    static bool FAguardaArqRetorno(const QString& Arquivo, bool Contagem, IStatusEnvioNFe* Janela);
    static void FErroFatalAssinador(const QString& Arquivo, QString& Texto);
    static void FAssinaNFe(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                           const QString& A3, QString& Resultado);
    static void FProximoLoteNFe(TSQLConnection* Conexao, QString& Texto);
    static QString FCabecalhoEnviNFe(const QString& Versao, const QString& Lote, bool Sincrono);
    static void PMontaLoteNFe(TSQLConnection* Conexao, const QString& CodEmpresa, const QStringList& Numeros,
                              const QStringList& Series, const QString& Versao);
    static QString FRetornaURLWebService(TSQLConnection* Conexao, const QString& UF, const QString& TipoWs,
                                         const QString& Ambiente, const QString& Versao);
    static bool FLerArquivoRetorno(const QString& Arquivo, QString& Texto);
    // The answers of an A3 complete send (retorno_a3.txt beside RetStatus:
    // its first character the signer's code, its second line the reason):
    // empty when authorised and stored, else why not.
    static void FTratarRetornoA3(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& RetStatus,
                                 const TNotasNFe& Notas, QString& Resultado);
    // The note stored as sent with the status, signed and sending answers,
    // then the lot's answer read: empty when processed, "Lote em
    // processamento", or "-Rejeicao-" and why.
    static void FProcessaRetornoA3(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& RetStatus,
                                   const QString& Codigo, const TNotasNFe& Notas, QString& Resultado);
    // A service-status query whose files carry Marca, run so that a card
    // that cannot sign sets the signing failure of A3.
    static void FTestaAssinaturaA3(TSQLConnection* Conexao, const QString& Marca, const QString& CodEmpresa,
                                   QString& Mensagem, TEstadoAssinaturaA3* A3 = nullptr);
    static QString FRetornaUFEmpresa(TSQLConnection* Conexao, const QString& CodEmpresa);
    static void PApagaArquivo(const QString& Arquivo);

    // The authority's answers and the storing of their state.
    static const QString kSemRespostaSefaz;
    static bool FNotaAutorizada(const QString& CStat);
    static bool FAutorizada(const QString& CStat);
    static bool FNotaDenegada(const QString& CStat);
    static bool FStatus125(const QString& CStat);
    static QString FRetornaValorTag(const QString& Texto, const QString& Abre, const QString& Fecha);
    static bool FCancelamentoHomologado(const QString& CancelXML);
    static QDateTime FConverteDataHoraSefaz(const QString& Texto);
    // The answer file's text, a second XML declaration taken out (and the
    // file saved so).
    static QString FTextoRetorno(const QString& Arquivo, bool& Ok);
    static void FGravarNFEAssinada(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                   const QString& Serie, const QString& Chave, const QString& TextoAssinado,
                                   QString& Resultado);
    // The branch's FILIAIS.SERIESINTEGRA (empty without one).
    static void FRetornaSerieSintegraFiliais(TSQLConnection* Conexao, const QString& CodEmpresa, QString& Serie);
    static void PAtualizaStatusComplNFe(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Status,
                                        const TNotasNFe& Notas, QString& Resultado);
    // Modo 1 a service-status answer, 2 a lot-sending answer.
    static void FTratarRetornoEnvio(TSQLConnection* Conexao, const QString& CodEmpresa, int Modo,
                                    const QString& Arquivo, QString& Recibo, const TNotasNFe& Notas,
                                    QString& Resultado);
    static QString FConsultaReciboXml(const QString& Recibo, const QString& Versao, const QString& Ambiente);
    static void FRetornoStatusLote(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Recibo,
                                   const TNotasNFe& Notas, int Pausa, QString& Resultado, IStatusEnvioNFe* Janela);
    static void FTratarMensagemStatusLote(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Arquivo,
                                          const TNotasNFe& Notas, QString& Resultado);
    // The protocols of a lot result (or, Sincrono, the one of a synchronous
    // answer, for the first note), with the queueing of the authorised
    // notes, in one transaction.
    static void FGravaProtocolos(TSQLConnection* Conexao, const TListaProtNFe& Protocolos, const TNotasNFe& Notas,
                                 const QString& CodEmpresa, const QString& Texto, bool Sincrono, QString& Resultado);
    static QString FMontaProtNFe(const QString& Chave, const QString& Portal, const TListaProtNFe& Protocolos);
    static QString FMontaProcNFe(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                 const QString& Serie, const QString& ProtNFe);
    static bool FNotaAutorizadaRegistrada(TSQLConnection* Conexao, const QString& CodEmpresa,
                                          const QString& NumNFArquivo, const QString& NumNF, const QString& Serie);
    static bool FConfirmaAutorizacaoLote(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                         const QString& Serie);

    // After a cancellation event: the answer's message (empty for 135 or
    // 155), the summary shown to the user, and the distribution file
    // XML_CANCEL_NFE<NumNF>.xml of an accepted cancellation (in Pasta, else
    // the branch's NF-e folder), validated unless PularValidacao.
    static void PVerificaRetornoEvento(TSQLConnection* Conexao, const QString& Arquivo, QString& Mensagem);
    static void PResumoCancelamento(TSQLConnection* Conexao, const QString& CodEmpresa, QString& Texto,
                                    const QString& Serie, const QString& NumNF);
    static void PGerarArquivoCancelamento(TSQLConnection* Conexao, const QString& CodEmpresa, QString& Mensagem,
                                          const QString& Pasta, bool PularValidacao, const QString& Serie,
                                          const QString& NumNF);
    // The files the customer and the DANFE get: the distribution file
    // NFE_<NumNF>.xml (the stored nfeProc, else the signed NF-e with the
    // protocol of the stored answer) and the DANFE work file DANF<NumNF>.xml;
    // both return the path written.
    static QString FGerarArquivoDistribuicao(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                             const QString& Serie, QString& Arquivo);
    static QString FGerarArquivoDanfe(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                      const QString& Serie, QString& Arquivo);
    // The key's protNFe from a stored lot-result or synchronous answer; "---"
    // when none.
    static QString FRetornaProtNFe(const QString& ArquivoDistribuicao, const QString& Chave, const QString& Resposta,
                                   QString& ProtNFe, const QString& Namespace);
    // COMPLNFE.IMPDANFE "S" in a transaction of its own; raises "Erro ao
    // gravar status. Motivo: ..." on failure.
    static void PGravarDanfeImpresso(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                     const QString& Serie);
    // The note's e-mail to each address of the customer (or, ParaFilial, of
    // the branch), recorded in COMPLNFE.ENVIOEMAIL; the outcome of the last.
    static bool FEnviarEmailNFe(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                const QString& Serie, const QString& Anexo, bool EhCancelamento, bool ParaFilial);
    static QStringList FMontaCorpoEmail(const QString& Nome, const QString& Empresa, const QString& Endereco,
                                        const QString& Chave, const QString& Ambiente, const QString& NumNF);
    // One message (the registered e-mail service, else the account of the
    // installation's mail settings); true when it went.
    static bool FEnviarEmail(TSQLConnection* Conexao, const QString& Destinatario, const QString& Assunto,
                             const QString& Corpo, const QStringList& Anexos);
    // The note went (or goes, while a send runs through SVC) through the SVC
    // authoriser.
    static bool FNotaEmContingenciaSVC(TSQLConnection* Conexao, const QString& NumNF, const QString& CodEmpresa,
                                       const QString& Serie);

    // The cancellation of an NF-e that still has its COMPLNFE row sent at
    // the authority (nothing when it has none, or when the authority already
    // reports it cancelled); Mensagem empty when it went through, else what
    // to show the user. Nothing is raised.
    static void PEnviaCancelamentoNFe(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                      const QString& Serie, const QString& CodCliente, const QString& Justificativa,
                                      QString& Mensagem);
    // Voids the numbers NumInicial to NumFinal of the series and year at the
    // authority: the request signed (XmlEnvio), the answer (XmlRetorno), its
    // status code and Status "A" for 102, else "R"; Mensagem the answer as
    // shown to the user. False when no answer came (Mensagem says why).
    static bool FInutilizaNumeracao(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumInicial,
                                    const QString& NumFinal, const QString& Ano, const QString& Serie,
                                    const QString& Justificativa, QString& Mensagem, QString& XmlEnvio,
                                    QString& XmlRetorno, QString& Status, QString& CStat);
    // The authority's service status for the branch (the logged one when
    // empty), its files stamped with Marca (now when empty); Mensagem as
    // FConsultaStatusServico gives it. The answer also records the
    // authority's clock and offset.
    static void PConsultaStatusServico(TSQLConnection* Conexao, const QString& Marca, const QString& CodEmpresa,
                                       const QString& Url, QString& Mensagem);
};
