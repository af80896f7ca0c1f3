#pragma once

// The contingency sends of an NF-e the branch's authority could not take:
// through the virtual authoriser SVC ("VA" with emission type 6, "VR" with
// 7, by the branch's state), and when SVC cannot authorise it either, the
// prior-issue event EPEC at the national environment. The senders report
// to the send form through the status window the send hands them: texts,
// the NF-e sent and the result letter ("N" sent, "C" cancelled, "D"
// denied, "S" stopped). Every write runs on the send's own connection.

#include "nfe/generator/gerar_xml_nfe.h"

#include <QString>
#include <QStringList>

class IStatusEnvioNFe;
class TSQLConnection;
struct TEstadoAssinaturaA3;

// How an SVC send ended, beside its message and the window's letter.
enum class TFimEnvioSVC {
    // Any other end: the letter says how.
    Encerrado,
    // The internet could not be reached (message "Falha de comunicação com
    // a internet.").
    SemInternet,
    // The state's SVC service is disabled (message "Contigência SVC não
    // disponível.").
    SVCIndisponivel
};

// The senders take the card's state of the send they belong to (A3, may
// be nullptr), which their status queries and transmissions share with it.
class TEnviarNFEContigenciaSVC {
public:
    // The logged branch's PARANFE.CONTINGENCIA "S" or "N"; raises on failure.
    static bool AtualizarContingencia(TSQLConnection* Conexao, bool Ligar);
    // The small writers of the note's state: a failure is shown, never
    // raised; they answer false.
    static bool GravarMotivoContingencia(TSQLConnection* Conexao, const QString& NumNF, const QString& Serie,
                                         QString& Mensagem, const QString& Motivo);
    static bool GravarStatusNota(TSQLConnection* Conexao, const QString& NumNF, const QString& Serie,
                                 const QString& CodEmpresa);
    static bool DesvincularPedido(TSQLConnection* Conexao, const QString& NumNF, const QString& Serie,
                                  const QString& CodEmpresa);
    static bool GravarStatusContingenciaSVC(TSQLConnection* Conexao, const QString& NumNF, const QString& Serie,
                                            const QString& CodEmpresa);
    static bool MarcarNotaSubstituidaSVC(TSQLConnection* Conexao, const QString& NumNF, const QString& Serie,
                                         const QString& CodEmpresa);
    // The note's operation type is an export (no EPEC for it).
    static bool OperacaoExportacao(TSQLConnection* Conexao, const QString& NumNF, const QString& Serie);
    // The SVC authoriser's status service answers 107 or 113.
    static bool ServicoSVCDisponivel(TSQLConnection* Conexao, TEstadoAssinaturaA3* A3 = nullptr);
    // "VA" or "VR" for the logged branch's state; empty when unknown.
    static QString UFContingenciaSVC(TSQLConnection* Conexao);
    // Turns the exchange's SVC switch off: the next sends, queries and
    // cancellations go to the branch's own authority again (the billing
    // cancellation does it after its status query and at the end of its
    // run).
    static void DesligarSVC();
    static void InformarResultado(IStatusEnvioNFe& Janela, const QString& Letra);

    // Regenerates the first note of the lists for SVC and sends it there,
    // falling back to EPEC when SVC cannot be reached; answers how it
    // ended.
    static TFimEnvioSVC EnviarSVC(TSQLConnection* Conexao, TNotasNFe& Notas, QString& Mensagem, bool Relatorio,
                                  bool OpcaoVencimentos, IStatusEnvioNFe& Janela, TEstadoAssinaturaA3* A3 = nullptr);
    // Regenerates the notes with emission type 4 and registers them
    // through one EPEC batch; on any failure the lists are given back as
    // they came and the message says why.
    static void EnviarEPEC(TSQLConnection* Conexao, TNotasNFe& Notas, QString& Mensagem, IStatusEnvioNFe& Janela);

private:
    static TFimEnvioSVC RotaEPEC(TSQLConnection* Conexao, TNotasNFe& Notas, QString& Mensagem,
                                 const QString& Aviso, IStatusEnvioNFe& Janela, TEstadoAssinaturaA3* A3);
};

// One EPEC batch of notes already regenerated with emission type 4.
class TGeraXMLEPEC {
public:
    explicit TGeraXMLEPEC(TSQLConnection* Conexao);

    // Builds, signs and validates; Mensagem empty when ready to send.
    void GerarXMLEPEC(const QStringList& Numeros, const QStringList& Series, QString& Mensagem,
                      const QString& CodEmpresa);
    // Sends and stores the answer; Mensagem empty when the batch was
    // registered.
    void TransmitirEPEC(const QString& CodEmpresa, const QStringList& Numeros, QString& Mensagem,
                        const QStringList& Chaves, const QStringList& Series);

    // Checks a file of the branch's NF-e folder (as "\\NFE_EPECASSINADO1.XML")
    // against the schemas of that type: empty when valid; a schema error
    // names where it lies, "Erro na linha L, coluna C: reason" and the text
    // of that line below.
    QString ValidarXML(const QString& Tipo, const QString& Arquivo, const QString& CodEmpresa);

    static int CodigoUF(const QString& UF);
    // The value with that many decimals and "." whatever the locale.
    static QString FormatarValor(int Decimais, double Valor);
    // "dd/MM/yyyy HH:mm:ss" of the authority's date-time text, read back.
    static QDateTime StrParaDataHora(const QString& Texto);

private:
    void ProcessarRetornoEPEC(const QString& CodEmpresa, const QString& Arquivo, const QStringList& Numeros,
                              const QStringList& Chaves, const QStringList& Series, QString& Mensagem);

    TSQLConnection* conexao_;
};
