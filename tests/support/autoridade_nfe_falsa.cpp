#include "support/autoridade_nfe_falsa.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

const QByteArray kDataHoraAutoridade = "2024-05-10T10:21:00-03:00";

QByteArray envelopeAutoridade(const QByteArray& Wsdl, const QByteArray& Resposta)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
           "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><nfeResultMsg "
           "xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/"
           + Wsdl + "\">" + Resposta + "</nfeResultMsg></soap:Body></soap:Envelope>";
}

QByteArray motivoDe(const QString& CStat)
{
    static const QMap<QString, QByteArray> motivos = {
        {QStringLiteral("100"), "Autorizado o uso da NF-e"},
        {QStringLiteral("102"), "Inutilizacao de numero homologado"},
        {QStringLiteral("103"), "Lote recebido com sucesso"},
        {QStringLiteral("104"), "Lote processado"},
        {QStringLiteral("105"), "Lote em processamento"},
        {QStringLiteral("106"), "Lote nao localizado"},
        {QStringLiteral("107"), "Servico em Operacao"},
        {QStringLiteral("108"), "Servico Paralisado Momentaneamente"},
        {QStringLiteral("113"), "Servico SVC em operacao"},
        {QStringLiteral("114"), "SVC-RS desabilitada pela SEFAZ de Origem"},
        {QStringLiteral("128"), "Lote de Evento Processado"},
        {QStringLiteral("135"), "Evento registrado e vinculado a NF-e"},
        {QStringLiteral("136"), "Evento registrado, mas nao vinculado a NF-e"},
        {QStringLiteral("142"), "Rejeicao: Ja existe EPEC para esta NF-e"},
        {QStringLiteral("150"), "Autorizado o uso da NF-e, autorizacao fora de prazo"},
        {QStringLiteral("155"), "Cancelamento homologado fora de prazo"},
        {QStringLiteral("301"), "Uso Denegado: Irregularidade fiscal do emitente"},
        {QStringLiteral("302"), "Uso Denegado: Irregularidade fiscal do destinatario"},
        {QStringLiteral("303"), "Uso Denegado: Destinatario nao habilitado a operar na UF"},
        {QStringLiteral("999"), "Rejeicao: Erro nao catalogado"},
    };
    return motivos.value(CStat, "Rejeicao: Motivo " + CStat.toUtf8());
}

QString mensagemDo(const QByteArray& Corpo)
{
    static const QRegularExpression re(QStringLiteral("<nfeDadosMsg[^>]*>(.*)</nfeDadosMsg>"),
                                       QRegularExpression::DotMatchesEverythingOption);
    return re.match(QString::fromUtf8(Corpo)).captured(1);
}

QString textoDe(const QString& Xml, const QString& Tag)
{
    const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(Tag));
    return re.match(Xml).captured(1);
}

}  // namespace

AutoridadeNFeFalsa::AutoridadeNFeFalsa(const QString& Pasta)
    : certificados_(Pasta), pastaAutoridades_(QDir(Pasta).filePath(QStringLiteral("autoridades")))
{
    if (!certificados_.valido())
        return;
    QDir().mkpath(pastaAutoridades_);
    QFile::copy(certificados_.autoridade(), pastaAutoridades_ + QStringLiteral("/ca.crt"));
    ServidorHttpFalso::Tls tls{certificados_.servidorCertificado(), certificados_.servidorChave(),
                               certificados_.autoridade()};
    servidor_ = std::make_unique<ServidorHttpFalso>(tls);
    servidor_->definirTratador([this](const ServidorHttpFalso::Requisicao& R) { return responder(R); });
}

QString AutoridadeNFeFalsa::url(const QString& Servico) const
{
    return servidor_->endereco() + QStringLiteral("/ws/") + Servico;
}

void AutoridadeNFeFalsa::definirStatusServico(const QString& CStat)
{
    std::lock_guard<std::mutex> l(trava_);
    statusServico_ = CStat;
}

void AutoridadeNFeFalsa::definirEnvio(const QString& CStat)
{
    std::lock_guard<std::mutex> l(trava_);
    envio_ = CStat;
}

void AutoridadeNFeFalsa::definirProcessamento(int Vezes)
{
    std::lock_guard<std::mutex> l(trava_);
    processamento_ = Vezes;
}

void AutoridadeNFeFalsa::definirProtocolos(const QStringList& CStats)
{
    std::lock_guard<std::mutex> l(trava_);
    protocolosCStat_ = CStats;
}

void AutoridadeNFeFalsa::definirSituacao(const QString& CStat)
{
    std::lock_guard<std::mutex> l(trava_);
    situacao_ = CStat;
}

void AutoridadeNFeFalsa::definirInutilizacao(const QString& CStat)
{
    std::lock_guard<std::mutex> l(trava_);
    inutilizacao_ = CStat;
}

void AutoridadeNFeFalsa::definirEvento(const QString& CStat, const QString& Chave)
{
    std::lock_guard<std::mutex> l(trava_);
    evento_ = CStat;
    chaveEvento_ = Chave;
}

void AutoridadeNFeFalsa::definirEPEC(const QString& CStat)
{
    std::lock_guard<std::mutex> l(trava_);
    epec_ = CStat;
}

QStringList AutoridadeNFeFalsa::mensagens(const QString& Servico) const
{
    QStringList lista;
    for (const auto& r : servidor_->requisicoes())
        if (r.alvo.endsWith(QByteArray("/") + Servico.toUtf8()))
            lista << mensagemDo(r.corpo);
    return lista;
}

QString AutoridadeNFeFalsa::protocoloDe(const QString& Chave) const
{
    std::lock_guard<std::mutex> l(trava_);
    return protocolosEmitidos_.value(Chave);
}

// One protNFe per key (caller holds the lock).
QByteArray AutoridadeNFeFalsa::protocolos(const QStringList& Chaves)
{
    QByteArray saida;
    for (int i = 0; i < Chaves.size(); ++i) {
        const QString cStat = protocolosCStat_.value(qMin(i, int(protocolosCStat_.size()) - 1));
        const bool comProtocolo = cStat == QLatin1String("100") || cStat == QLatin1String("150")
                                  || cStat.startsWith(QLatin1String("30"));
        QByteArray protocolo;
        if (comProtocolo) {
            protocolo = "1352400000" + QByteArray::number(++sequencia_).rightJustified(5, '0');
            protocolosEmitidos_.insert(Chaves[i], QString::fromLatin1(protocolo));
        }
        saida += "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic><chNFe>"
                 + Chaves[i].toLatin1() + "</chNFe><dhRecbto>" + kDataHoraAutoridade + "</dhRecbto>"
                 + (comProtocolo ? "<nProt>" + protocolo + "</nProt><digVal>q83xIt3CdVZzJ4ulZ3LM0iLw5xs=</digVal>"
                                 : QByteArray())
                 + "<cStat>" + cStat.toLatin1() + "</cStat><xMotivo>" + motivoDe(cStat)
                 + "</xMotivo></infProt></protNFe>";
    }
    return saida;
}

ServidorHttpFalso::Resposta AutoridadeNFeFalsa::responder(const ServidorHttpFalso::Requisicao& R)
{
    const QString msg = mensagemDo(R.corpo);
    const QByteArray cabecalho = "<tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic>";
    std::lock_guard<std::mutex> l(trava_);
    ServidorHttpFalso::Resposta r;
    r.cabecalhos = {{"Content-Type", "application/soap+xml; charset=utf-8"}};
    if (R.alvo.endsWith("/NFeStatusServico4")) {
        r.corpo = envelopeAutoridade(
            "NFeStatusServico4", "<retConsStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
                                     + cabecalho + "<cStat>" + statusServico_.toLatin1() + "</cStat><xMotivo>"
                                     + motivoDe(statusServico_) + "</xMotivo><cUF>35</cUF><dhRecbto>"
                                     + kDataHoraAutoridade + "</dhRecbto><tMed>1</tMed></retConsStatServ>");
    } else if (R.alvo.endsWith("/NFeAutorizacao4")) {
        chavesLote_.clear();
        static const QRegularExpression id(QStringLiteral("<infNFe[^>]*Id=\"NFe(\\d{44})\""));
        for (auto it = id.globalMatch(msg); it.hasNext();)
            chavesLote_ << it.next().captured(1);
        consultasRecibo_ = 0;
        QByteArray corpo = "<retEnviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">" + cabecalho
                           + "<cStat>" + envio_.toLatin1() + "</cStat><xMotivo>" + motivoDe(envio_)
                           + "</xMotivo><cUF>35</cUF><dhRecbto>" + kDataHoraAutoridade + "</dhRecbto>";
        if (envio_ == QLatin1String("103"))
            corpo += "<infRec><nRec>351000000012345</nRec><tMed>1</tMed></infRec>";
        else if (envio_ == QLatin1String("104"))
            corpo += protocolos(chavesLote_.mid(0, 1));
        r.corpo = envelopeAutoridade("NFeAutorizacao4", corpo + "</retEnviNFe>");
    } else if (R.alvo.endsWith("/NFeRetAutorizacao4")) {
        const bool processando = consultasRecibo_++ < processamento_;
        const QString cStat = processando ? QStringLiteral("105") : QStringLiteral("104");
        r.corpo = envelopeAutoridade(
            "NFeRetAutorizacao4", "<retConsReciNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
                                      + cabecalho + "<nRec>" + textoDe(msg, QStringLiteral("nRec")).toLatin1()
                                      + "</nRec><cStat>" + cStat.toLatin1() + "</cStat><xMotivo>" + motivoDe(cStat)
                                      + "</xMotivo><cUF>35</cUF><dhRecbto>" + kDataHoraAutoridade + "</dhRecbto>"
                                      + (processando ? QByteArray() : protocolos(chavesLote_))
                                      + "</retConsReciNFe>");
    } else if (R.alvo.endsWith("/NFeConsultaProtocolo4")) {
        const QString chave = textoDe(msg, QStringLiteral("chNFe"));
        QByteArray corpo = "<retConsSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">" + cabecalho
                           + "<cStat>" + situacao_.toLatin1() + "</cStat><xMotivo>" + motivoDe(situacao_)
                           + "</xMotivo><cUF>35</cUF><dhRecbto>" + kDataHoraAutoridade + "</dhRecbto><chNFe>"
                           + chave.toLatin1() + "</chNFe>";
        if (situacao_ == QLatin1String("100")) {
            const QString antes = protocolosCStat_.join(QLatin1Char(','));
            protocolosCStat_ = {QStringLiteral("100")};
            corpo += protocolos({chave});
            protocolosCStat_ = antes.split(QLatin1Char(','));
        }
        r.corpo = envelopeAutoridade("NFeConsultaProtocolo4", corpo + "</retConsSitNFe>");
    } else if (R.alvo.endsWith("/NFeInutilizacao4")) {
        QByteArray corpo = "<retInutNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><infInut>" +
                           cabecalho + "<cStat>" + inutilizacao_.toLatin1() + "</cStat><xMotivo>" +
                           motivoDe(inutilizacao_) + "</xMotivo><cUF>35</cUF>";
        if (inutilizacao_ == QLatin1String("102"))
            for (const char* tag : {"ano", "CNPJ", "mod", "serie", "nNFIni", "nNFFin"})
                corpo += QByteArray("<") + tag + ">" + textoDe(msg, QString::fromLatin1(tag)).toLatin1() + "</" +
                         tag + ">";
        corpo += "<dhRecbto>" + kDataHoraAutoridade + "</dhRecbto>";
        if (inutilizacao_ == QLatin1String("102"))
            corpo += "<nProt>135240000000099</nProt>";
        r.corpo = envelopeAutoridade("NFeInutilizacao4", corpo + "</infInut></retInutNFe>");
    } else if (R.alvo.endsWith("/NFeRecepcaoEvento4")) {
        const QString chave = chaveEvento_.isEmpty() ? textoDe(msg, QStringLiteral("chNFe")) : chaveEvento_;
        const bool registrado = evento_ == QLatin1String("135") || evento_ == QLatin1String("155");
        QByteArray corpo = "<retEnvEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><idLote>"
                           + textoDe(msg, QStringLiteral("idLote")).toLatin1() + "</idLote>" + cabecalho
                           + "<cOrgao>35</cOrgao><cStat>128</cStat><xMotivo>" + motivoDe(QStringLiteral("128"))
                           + "</xMotivo><retEvento versao=\"1.00\"><infEvento>" + cabecalho
                           + "<cOrgao>35</cOrgao><cStat>" + evento_.toLatin1() + "</cStat><xMotivo>"
                           + motivoDe(evento_) + "</xMotivo><chNFe>" + chave.toLatin1()
                           + "</chNFe><tpEvento>110111</tpEvento><xEvento>Cancelamento registrado</xEvento>"
                             "<nSeqEvento>"
                           + textoDe(msg, QStringLiteral("nSeqEvento")).toLatin1()
                           + "</nSeqEvento><dhRegEvento>2024-05-10T11:02:03-03:00</dhRegEvento>"
                           + (registrado ? QByteArray("<nProt>135240000000321</nProt>") : QByteArray())
                           + "</infEvento></retEvento></retEnvEvento>";
        r.corpo = envelopeAutoridade("NFeRecepcaoEvento4", corpo);
    } else if (R.alvo.endsWith("/RecepcaoEPEC")) {
        QByteArray eventos;
        static const QRegularExpression chaves(QStringLiteral("<chNFe>(\\d{44})</chNFe>"));
        for (auto it = chaves.globalMatch(msg); it.hasNext();)
            eventos += "<retEvento versao=\"1.00\"><infEvento>" + cabecalho + "<cOrgao>91</cOrgao><cStat>"
                       + epec_.toLatin1() + "</cStat><xMotivo>" + motivoDe(epec_) + "</xMotivo><chNFe>"
                       + it.next().captured(1).toLatin1()
                       + "</chNFe><tpEvento>110140</tpEvento><xEvento>EPEC</xEvento><nSeqEvento>1</nSeqEvento>"
                         "<dhRegEvento>2024-05-10T11:30:15-03:00</dhRegEvento>"
                       + (epec_ == QLatin1String("136") ? QByteArray("<nProt>891240000000777</nProt>") : QByteArray())
                       + "</infEvento></retEvento>";
        r.corpo = envelopeAutoridade(
            "RecepcaoEPEC", "<retEnvEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><idLote>"
                                + textoDe(msg, QStringLiteral("idLote")).toLatin1() + "</idLote>" + cabecalho
                                + "<cOrgao>91</cOrgao><cStat>128</cStat><xMotivo>" + motivoDe(QStringLiteral("128"))
                                + "</xMotivo>" + eventos + "</retEnvEvento>");
    } else {
        r.status = 404;
    }
    return r;
}
