#pragma once

// The authority's event service: the request envEvento with one evento,
// signed and sent through the signer program, and the reading of its
// retEnvEvento answer; with the date-time texts of the layout and the
// cleaning of the texts the signer and the authority hand back.

#include <QDateTime>
#include <QString>

class TSQLConnection;
class IStatusEnvioNFe;
class TRegistroCancelFatur;

// The settings of one event (the event's own data comes from its record).
class TConfigLeiauteTEvento {
public:
    TConfigLeiauteTEvento() = default;

#define MOVANTA_CAMPO_EVENTO(Tipo, Nome, Inicial)                \
public:                                                          \
    Tipo Get##Nome() const { return Nome##_; }                   \
    void Set##Nome(const Tipo& Valor) { Nome##_ = Valor; }       \
                                                                 \
private:                                                         \
    Tipo Nome##_ = Inicial;

    // Issuer CNPJ, digits only.
    MOVANTA_CAMPO_EVENTO(QString, CNPJ, {})
    MOVANTA_CAMPO_EVENTO(QString, CodEmpresa, {})
    MOVANTA_CAMPO_EVENTO(QString, NumNF, {})
    MOVANTA_CAMPO_EVENTO(QString, Serie, {})
    // "1" production, "2" homologation.
    MOVANTA_CAMPO_EVENTO(QString, TpAmb, {})
    MOVANTA_CAMPO_EVENTO(QString, VersaoLayout, {})
    // The request, written, signed in place and sent.
    MOVANTA_CAMPO_EVENTO(QString, ArquivoXML, {})
    // The answer the signer writes.
    MOVANTA_CAMPO_EVENTO(QString, ArquivoRetorno, {})
    MOVANTA_CAMPO_EVENTO(QString, TpEvento, {})
    MOVANTA_CAMPO_EVENTO(QString, DescEvento, {})
    MOVANTA_CAMPO_EVENTO(QString, CaminhoAssinador, {})
    MOVANTA_CAMPO_EVENTO(bool, CertificadoA3, false)
    // The state under which the service's URL is registered.
    MOVANTA_CAMPO_EVENTO(QString, UFWS, {})
    // The NF-e was authorised in SVC: the SVC authoriser takes the event.
    MOVANTA_CAMPO_EVENTO(bool, ContingenciaSVC, false)
    // The PARANFEWS service code ("4" for events).
    MOVANTA_CAMPO_EVENTO(QString, TipoWS, {})
#undef MOVANTA_CAMPO_EVENTO
};

// Writes, signs and transmits one event request. Kind 3 is a cancellation
// (its texts for a missing URL and a network failure); kind 0 is none.
class TGeraXmlLeiauteTEvento {
public:
    static constexpr int kCancelamento = 3;

    // Writes the signer configuration of the settings' branch. Janela shows
    // the steps and the wait's gauge; nullptr when there is no window.
    TGeraXmlLeiauteTEvento(TSQLConnection* Conexao, int TipoLeiaute, TConfigLeiauteTEvento& Config,
                           IStatusEnvioNFe* Janela = nullptr);

    // True when the request was written; raises on invalid data.
    bool GerarXml(const TRegistroCancelFatur& Registro);
    // Signs ArquivoXML in place; Mensagem empty on success.
    void AssinarXML(QString& Mensagem);
    // Sends the signed request and waits for ArquivoRetorno; Mensagem empty
    // when the answer arrived.
    void TransimitirXMLManifDest(QString& Mensagem);
    // Up to 51 checks 300 ms apart; true when the file came.
    bool AguardarArquivoRetorno();

    static QString TagInfEvento() { return QStringLiteral("infEvento"); }
    static QString VersaoEvento() { return QStringLiteral("1.00"); }

private:
    TSQLConnection* conexao_;
    int tipoLeiaute_;
    TConfigLeiauteTEvento& config_;
    IStatusEnvioNFe* janela_;
};

// One event answer file, read on creation.
class TProcessaRetornoEventoXML {
public:
    // Raises when the file is missing or holds none of the event's values.
    TProcessaRetornoEventoXML(TSQLConnection* Conexao, const QString& Arquivo);

    // The last text of an element of that name whose parent is Grupo, in
    // document order; "" when none. The file is read afresh each call.
    QString LerTag(const QString& Grupo, const QString& Elemento) const;

    QString GetchNFe() const { return chNFe_; }
    QString GetcStat() const { return cStat_; }
    QString GetdhRegEvento() const { return dhRegEvento_; }
    QString GetnProt() const { return nProt_; }
    // The authority-message text of the answer's cStat and xMotivo.
    QString GetMensagem() const { return xMotivo_; }

private:
    QString arquivo_;
    QString cStat_, xMotivo_, chNFe_, nSeqEvento_, cnpjDest_, dhRegEvento_, nProt_;
};

class TFuncoesUTC {
public:
    // "yyyy-MM-ddTHH:mm:ss" with the UTC offset of the logged branch's state.
    static QString DataHoraUTC(TSQLConnection* Conexao, const QDateTime& DataHora);
    // The date-time of the text's first 19 characters (offset dropped).
    static QDateTime StrUTCParaDataHora(const QString& Texto);
    // The workstation's clock runs on Brasília time (UTC-3).
    static bool FusoBrasilia();
};

class TTraraMsgErroWS {
public:
    // The cleaned text ending in "."; network failures of a cancellation
    // become the connection advice. Kind 0 raises.
    static QString TratarMensagem(int TipoLeiaute, const QString& Texto);
    static QString LimparTexto(const QString& Texto);
};
