/*
 * Plays the tax authority's NF-e services and four city NFS-e services on one TLS test server, so
 * client code can be run against answers a test chooses. A test first sets the outcome through the
 * definir methods; each request then reaches responder, which picks the service by the end of the
 * address, cuts the message out of the SOAP body with regular expressions and builds the answer by
 * joining strings. State carries over between requests: batch keys, batches by protocol, numbers
 * already issued and the position in each city script, so a batch has to be sent before it can be
 * queried. This shared state is guarded by trava_, which responder holds while it builds an
 * answer. Messages sent are read back from the server's own record of requests.
 */
#include "support/autoridade_nfe_falsa.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

// One fixed time for every dhRecbto in the NF-e answers, so results don't depend on the clock. The
// event answers carry their own literal times in dhRegEvento.
const QByteArray kDataHoraAutoridade = "2024-05-10T10:21:00-03:00";

// Wsdl closes the namespace of nfeResultMsg, so each branch of responder passes its own service
// name here. Resposta goes in as raw XML, without escaping, and has to be well formed by itself.
QByteArray envelopeAutoridade(const QByteArray& Wsdl, const QByteArray& Resposta)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
           "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><nfeResultMsg "
           "xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/"
           + Wsdl + "\">" + Resposta + "</nfeResultMsg></soap:Body></soap:Envelope>";
}

// Gives the xMotivo text for a cStat. A code outside the table still gets a readable reason built
// from its number: "539" gives "Rejeicao: Motivo 539", so a test can use any code without adding
// it here.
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
        {QStringLiteral("213"), "Rejeicao: CNPJ-Base do Emitente difere do CNPJ-Base do Certificado Digital"},
        {QStringLiteral("215"), "Rejeicao: Falha no schema XML"},
        {QStringLiteral("297"), "Rejeicao: Assinatura difere do calculado"},
        {QStringLiteral("155"), "Cancelamento homologado fora de prazo"},
        {QStringLiteral("301"), "Uso Denegado: Irregularidade fiscal do emitente"},
        {QStringLiteral("302"), "Uso Denegado: Irregularidade fiscal do destinatario"},
        {QStringLiteral("303"), "Uso Denegado: Destinatario nao habilitado a operar na UF"},
        {QStringLiteral("999"), "Rejeicao: Erro nao catalogado"},
    };
    return motivos.value(CStat, "Rejeicao: Motivo " + CStat.toUtf8());
}

// Takes what lies between the nfeDadosMsg tags, attributes on the opening tag allowed. The dot has
// to match line breaks too, or a message spread over lines would be missed. A body without that
// element, or with a namespace prefix on it, gives an empty string.
QString mensagemDo(const QByteArray& Corpo)
{
    static const QRegularExpression re(QStringLiteral("<nfeDadosMsg[^>]*>(.*)</nfeDadosMsg>"),
                                       QRegularExpression::DotMatchesEverythingOption);
    return re.match(QString::fromUtf8(Corpo)).captured(1);
}

// Returns the text of the first element with exactly this tag. The pattern admits no attributes
// and no child elements, and an absent tag gives an empty string, which then ends up as an empty
// element in the answer.
QString textoDe(const QString& Xml, const QString& Tag)
{
    const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(Tag));
    return re.match(Xml).captured(1);
}

}  // namespace

// Without valid certificates the constructor stops early and servidor_ is not created. The address
// methods and the ones that list requests use servidor_ directly, so they need a constructor that
// ran to its end.
AutoridadeNFeFalsa::AutoridadeNFeFalsa(const QString& Pasta)
    : certificados_(Pasta), pastaAutoridades_(QDir(Pasta).filePath(QStringLiteral("autoridades")))
{
    if (!certificados_.valido())
        return;
    // The folder has to exist before the copy, since QFile::copy creates no directories. It also
    // doesn't overwrite, so a ca.crt already there from an earlier object on the same Pasta stays
    // as it was.
    QDir().mkpath(pastaAutoridades_);
    QFile::copy(certificados_.autoridade(), pastaAutoridades_ + QStringLiteral("/ca.crt"));
    // The same authority certificate copied to the folder above is given to the server here, along
    // with the server's own certificate and key.
    ServidorHttpFalso::Tls tls{certificados_.servidorCertificado(), certificados_.servidorChave(),
                               certificados_.autoridade()};
    servidor_ = std::make_unique<ServidorHttpFalso>(tls);
    // The handler keeps a pointer to this object, so the object must stay at the same address
    // while the server can still call it. It takes trava_ inside responder, not here.
    servidor_->definirTratador([this](const ServidorHttpFalso::Requisicao& R) { return responder(R); });
}

// Servico must be the exact service name, such as NFeStatusServico4, because responder and
// mensagens both match on the end of the address. A name responder doesn't know gets a 404.
QString AutoridadeNFeFalsa::url(const QString& Servico) const
{
    return servidor_->endereco() + QStringLiteral("/ws/") + Servico;
}

void AutoridadeNFeFalsa::definirStatusServico(const QString& CStat)
{
    std::lock_guard<std::mutex> l(trava_);
    statusServico_ = CStat;
}

// The cStat for the next batches sent, unless a batch is refused first by the CNPJ check or by
// verificacaoLote_. With "103" the answer holds a receipt to query later; with "104" it holds the
// protocol of the first key at once; other codes carry neither.
void AutoridadeNFeFalsa::definirEnvio(const QString& CStat)
{
    std::lock_guard<std::mutex> l(trava_);
    envio_ = CStat;
}

// Vezes is how many receipt queries are answered with 105 before the batch counts as processed.
// With 2, the first and second queries get 105 and the third gets 104 with the protocols. The
// count starts again at each batch sent.
void AutoridadeNFeFalsa::definirProcessamento(int Vezes)
{
    std::lock_guard<std::mutex> l(trava_);
    processamento_ = Vezes;
}

// One cStat for each NF-e, by its position in the batch, the last one repeating. With {"100",
// "301"} and three keys, the first gets 100 and the other two get 301.
void AutoridadeNFeFalsa::definirProtocolos(const QStringList& CStats)
{
    std::lock_guard<std::mutex> l(trava_);
    protocolosCStat_ = CStats;
}

// The cStat for a query by key. "100" also adds a protNFe to the answer; another code gives just
// the status and the key asked for.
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

// Chave, when not empty, replaces the key of the request in the event answer, so a test can have
// the authority answer about a different NF-e. An empty Chave makes the answer repeat the key
// received.
void AutoridadeNFeFalsa::definirEvento(const QString& CStat, const QString& Chave)
{
    std::lock_guard<std::mutex> l(trava_);
    evento_ = CStat;
    chaveEvento_ = Chave;
}

// The function receives the message of each batch whose CNPJ root matched and returns the cStat to
// refuse it with, or an empty string to let it through to envio_. It runs while responder holds
// trava_, which is not recursive, so it must not call the methods of this object that take the
// lock.
void AutoridadeNFeFalsa::definirVerificacaoLote(VerificacaoLote Verificacao)
{
    std::lock_guard<std::mutex> l(trava_);
    verificacaoLote_ = std::move(Verificacao);
}

// The cStat given to every key in an EPEC request. "136" is the one value that adds an nProt to
// the events.
void AutoridadeNFeFalsa::definirEPEC(const QString& CStat)
{
    std::lock_guard<std::mutex> l(trava_);
    epec_ = CStat;
}

// Lists the messages received by one service, in the order of the server's record. The slash put
// before the name keeps a service whose name merely ends in Servico out of the list.
QStringList AutoridadeNFeFalsa::mensagens(const QString& Servico) const
{
    QStringList lista;
    for (const auto& r : servidor_->requisicoes())
        if (r.alvo.endsWith(QByteArray("/") + Servico.toUtf8()))
            lista << mensagemDo(r.corpo);
    return lista;
}

// Gives the protocol last issued for the key, or an empty string if none was. Protocols come from
// batches as well as from a query by key answered with 100.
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
        // qMin holds the index on the last entry once there are more keys than codes. An empty
        // list makes the index -1, for which value returns an empty string, so the key then gets
        // an empty cStat and no protocol.
        const QString cStat = protocolosCStat_.value(qMin(i, int(protocolosCStat_.size()) - 1));
        // 100, 150 and the codes starting with 30 come with a protocol number. A key given another
        // code gets a protNFe without nProt and digVal, and nothing is stored for it.
        const bool comProtocolo = cStat == QLatin1String("100") || cStat == QLatin1String("150")
                                  || cStat.startsWith(QLatin1String("30"));
        QByteArray protocolo;
        if (comProtocolo) {
            // Ten fixed digits and the counter padded to five make the fifteen of an nProt: a
            // counter of 7 gives 135240000000007. The counter is shared with the city protocols,
            // so the numbers of one service may have gaps. A later issue for the same key replaces
            // the stored number.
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

namespace {

const QByteArray kNamespaceCidadeFalsa = "http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd";

// The city signs what it issues; its signature is not checked here.
const QByteArray kAssinaturaCidadeFalsa =
    "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><CanonicalizationMethod "
    "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/><SignatureMethod "
    "Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/><Reference URI=\"\"><DigestMethod "
    "Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/><DigestValue>AAAA</DigestValue></Reference></SignedInfo>"
    "<SignatureValue>AAAA</SignatureValue></Signature>";

// The city message travels as text in a CDATA section, so what is captured here is the document
// itself, ready to be searched with no unescaping. Any other wrapping gives an empty string.
QString dadosNFSeDo(const QByteArray& Corpo)
{
    static const QRegularExpression re(QStringLiteral("<nfseDadosMsg><!\\[CDATA\\[(.*)\\]\\]></nfseDadosMsg>"),
                                       QRegularExpression::DotMatchesEverythingOption);
    return re.match(QString::fromUtf8(Corpo)).captured(1);
}

// Returns the text of the first matching element, attributes allowed. The opening pattern for
// Numero would also accept NumeroLote, but the closing tag has to be exactly Numero, so in
// <NumeroLote>1</NumeroLote><Numero>5</Numero> it finds 5. Entities in the text stay escaped,
// which lets callers paste the result straight into an answer.
QByteArray campoCidade(const QString& Xml, const QString& Tag)
{
    const QRegularExpression re(QStringLiteral("<%1[^>]*>([^<]*)</%1>").arg(Tag));
    return re.match(Xml).captured(1).toUtf8();
}

// Resposta goes as text inside CDATA, with an XML declaration of its own. That declaration has to
// follow the opening of the CDATA directly, since it is valid only at the very start of a
// document, and Resposta must not contain the sequence that closes a CDATA section.
QByteArray envelopeCidade(const QByteArray& Operacao, const QByteArray& Resposta)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
           "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><"
           + Operacao + "Response xmlns=\"http://ws.nfse.movanta.local\"><outputXML><![CDATA[<?xml version=\"1.0\" "
           "encoding=\"UTF-8\"?>" + Resposta + "]]></outputXML></" + Operacao + "Response></soap:Body></soap:Envelope>";
}

// The refusal used by the /nfse and /nfse204 answers. The code appears in the text too: "E10"
// gives "Recusa E10 da prefeitura", so a test can tell which refusal reached the user.
QByteArray mensagensCidade(const QString& Codigo)
{
    return "<ListaMensagemRetorno><MensagemRetorno><Codigo>" + Codigo.toUtf8()
           + "</Codigo><Mensagem>Recusa " + Codigo.toUtf8() + " da prefeitura</Mensagem><Correcao>Corrija o "
           "RPS</Correcao></MensagemRetorno></ListaMensagemRetorno>";
}

// Returns each InfRps element whole, tags included, in document order. The lazy match ends at the
// nearest closing tag; a greedy one would join all the RPS of a batch into a single item.
QStringList rpsDoDocumento(const QString& Xml)
{
    QStringList lista;
    static const QRegularExpression re(QStringLiteral("<InfRps[ >].*?</InfRps>"),
                                       QRegularExpression::DotMatchesEverythingOption);
    for (auto it = re.globalMatch(Xml); it.hasNext();)
        lista << it.next().captured(0);
    return lista;
}

}  // namespace

QString AutoridadeNFeFalsa::urlNFSe() const
{
    return servidor_->endereco() + QStringLiteral("/nfse");
}

// Sets the steps for one operation and starts its count again, so the new script begins at its
// first step. Scripts are kept by operation name alone, so the four city addresses share them. A
// step is "ok", a special word such as "processando", "silencio" or "perdido", or else a refusal
// code to send back.
void AutoridadeNFeFalsa::definirCidade(const QString& Operacao, const QStringList& Passos)
{
    std::lock_guard<std::mutex> l(trava_);
    passosCidade_[Operacao] = Passos;
    chamadasCidade_[Operacao] = 0;
}

// A rate set here replaces the one sent in the RPS or declaration when /nfse and /nfse204 issue an
// NFS-e, for a city that applies its own. An empty string returns to the rate received.
void AutoridadeNFeFalsa::definirAliquotaCidade(const QString& Aliquota)
{
    std::lock_guard<std::mutex> l(trava_);
    aliquotaCidade_ = Aliquota;
}

// Servico is a whole Servico element as XML text, put unchanged into the /nfse answer to a query
// by RPS, with ValorLiquido as its net value. An RPS not set here gets the default service of
// 100.00 written in that branch. The issue of an NFS-e doesn't look at this.
void AutoridadeNFeFalsa::definirServicoRps(const QString& NumeroRps, const QString& Servico,
                                           const QString& ValorLiquido)
{
    std::lock_guard<std::mutex> l(trava_);
    servicosRps_.insert(NumeroRps, {Servico, ValorLiquido});
}

// The address test finds "/nfse" in all four city addresses, so documents sent to different cities
// come in one list. The opening "<" and the closing "Request" around Operacao keep an operation
// from matching a longer name that contains it.
QStringList AutoridadeNFeFalsa::documentosNFSe(const QString& Operacao) const
{
    QStringList lista;
    for (const auto& r : servidor_->requisicoes())
        if (r.alvo.contains(QByteArray("/nfse")) && r.corpo.contains("<" + Operacao.toUtf8() + "Request"))
            lista << dadosNFSeDo(r.corpo);
    return lista;
}

// Holds the answer documents without their SOAP envelope, for the requests that did get one. Steps
// "silencio" and "perdido" and unknown operations leave nothing here.
QStringList AutoridadeNFeFalsa::respostasNFSe() const
{
    std::lock_guard<std::mutex> l(trava_);
    return respostasCidade_;
}

// Only reads: an RPS with no NFS-e yet gives an empty string, while numeroNfseDoRps would give it
// a number.
QString AutoridadeNFeFalsa::nfseDoRps(const QString& NumeroRps) const
{
    std::lock_guard<std::mutex> l(trava_);
    return nfsePorRps_.value(NumeroRps);
}

// The NFS-e number of the RPS, given at its first issue (caller holds the
// lock).
QString AutoridadeNFeFalsa::numeroNfseDoRps(const QString& NumeroRps)
{
    // The number is looked up by RPS number alone, without the series, and in one table for all
    // the cities. Asking again, through a batch query or a query by RPS, therefore returns the
    // same NFS-e number as the first time.
    QString numero = nfsePorRps_.value(NumeroRps);
    if (numero.isEmpty()) {
        // Four fixed digits and the counter padded to eleven: a counter of 1 gives
        // 202400000000001.
        numero = QStringLiteral("2024%1").arg(++numeroNfse_, 11, 10, QLatin1Char('0'));
        nfsePorRps_.insert(NumeroRps, numero);
    }
    return numero;
}

// The NFS-e the city issues for one InfRps (caller holds the lock).
QByteArray AutoridadeNFeFalsa::compNfse(const QString& Rps)
{
    // The identification is cut out first because Numero must be read inside it; the same element
    // is then copied whole into the answer. The dot doesn't match line breaks here, so the element
    // has to arrive on a single line, as does Prestador below.
    const QString identificacao = QRegularExpression(QStringLiteral("<IdentificacaoRps>.*?</IdentificacaoRps>"))
                                      .match(Rps)
                                      .captured(0);
    const QString numero = numeroNfseDoRps(QString::fromUtf8(campoCidade(identificacao, QStringLiteral("Numero"))));
    // Values are read inside Servico and Prestador rather than in the whole RPS, so that a tag
    // such as CodigoMunicipio or Cnpj found elsewhere can't be taken instead.
    const QString servico = QRegularExpression(QStringLiteral("<Servico>.*?</Servico>"),
                                               QRegularExpression::DotMatchesEverythingOption)
                                .match(Rps)
                                .captured(0);
    const QString prestador = QRegularExpression(QStringLiteral("<Prestador>.*?</Prestador>")).match(Rps).captured(0);
    const QByteArray aliquota =
        aliquotaCidade_.isEmpty() ? campoCidade(servico, QStringLiteral("Aliquota")) : aliquotaCidade_.toUtf8();
    // Leaves the tag out when there is no value, so an optional field the RPS didn't send is
    // absent from the NFS-e, not present and empty. The fields written without it appear even when
    // empty.
    const auto opcional = [&](const char* Tag, const QByteArray& Valor) {
        return Valor.isEmpty() ? QByteArray() : QByteArray("<") + Tag + ">" + Valor + "</" + Tag + ">";
    };
    const QByteArray municipio = campoCidade(servico, QStringLiteral("CodigoMunicipio"));
    // The verification code comes from a hash of the NFS-e number, moved into the range 100000000
    // to 999999999: nine digits with no leading zero, and the same when the same NFS-e is answered
    // again.
    return "<CompNfse><Nfse><InfNfse><Numero>" + numero.toUtf8() + "</Numero><CodigoVerificacao>" +
           QByteArray::number(qHash(numero) % 900000000 + 100000000) + "</CodigoVerificacao><DataEmissao>" +
           "2024-05-10T10:21:00</DataEmissao>" + identificacao.toUtf8() + "<DataEmissaoRps>2024-05-10</DataEmissaoRps>"
           + "<NaturezaOperacao>" + campoCidade(Rps, QStringLiteral("NaturezaOperacao")) + "</NaturezaOperacao>"
           + opcional("RegimeEspecialTributacao", campoCidade(Rps, QStringLiteral("RegimeEspecialTributacao")))
           + "<OptanteSimplesNacional>" + campoCidade(Rps, QStringLiteral("OptanteSimplesNacional"))
           + "</OptanteSimplesNacional><IncentivadorCultural>" + campoCidade(Rps, QStringLiteral("IncentivadorCultural"))
           + "</IncentivadorCultural><Competencia>2024-05-10T00:00:00</Competencia><Servico><Valores><ValorServicos>"
           + campoCidade(servico, QStringLiteral("ValorServicos")) + "</ValorServicos><IssRetido>"
           + campoCidade(servico, QStringLiteral("IssRetido")) + "</IssRetido>"
           + opcional("BaseCalculo", campoCidade(servico, QStringLiteral("BaseCalculo")))
           + opcional("Aliquota", aliquota) + "</Valores><ItemListaServico>"
           + campoCidade(servico, QStringLiteral("ItemListaServico")) + "</ItemListaServico>"
           + opcional("CodigoTributacaoMunicipio", campoCidade(servico, QStringLiteral("CodigoTributacaoMunicipio")))
           + "<Discriminacao>" + campoCidade(servico, QStringLiteral("Discriminacao")) + "</Discriminacao><CodigoMunicipio>"
           + municipio + "</CodigoMunicipio></Servico><PrestadorServico><IdentificacaoPrestador><Cnpj>"
           + campoCidade(prestador, QStringLiteral("Cnpj")) + "</Cnpj></IdentificacaoPrestador><RazaoSocial>LOJA "
           "TESTE</RazaoSocial><Endereco><CodigoMunicipio>" + municipio + "</CodigoMunicipio></Endereco>"
           "</PrestadorServico><OrgaoGerador><CodigoMunicipio>" + municipio + "</CodigoMunicipio><Uf>MG</Uf>"
           "</OrgaoGerador></InfNfse>" + kAssinaturaCidadeFalsa + "</Nfse></CompNfse>";
}

// The city's answer document; empty for an unknown operation (caller holds
// the lock).
QByteArray AutoridadeNFeFalsa::responderNFSe(const QByteArray& Operacao, const QString& Passo, const QString& Dados)
{
    // "processando" counts as acceptance here because a batch still being processed has been
    // received all the same. The branches for which that would be wrong, such as the batch query,
    // test Passo directly.
    const bool ok = Passo == QLatin1String("ok") || Passo == QLatin1String("processando");
    const QByteArray ns = " xmlns=\"" + kNamespaceCidadeFalsa + "\"";
    // Made before the counter moves, so both branches that use it must raise sequencia_ by one, or
    // the next batch would get the same protocol. With sequencia_ at 4 the protocol is
    // PROT00000005. A refusal leaves the counter alone.
    const QByteArray protocolo = "PROT" + QByteArray::number(sequencia_ + 1).rightJustified(8, '0');
    QByteArray corpo;
    if (Operacao == "GerarNfse") {
        corpo = "<GerarNfseResposta" + ns + ">";
        if (ok) {
            ++sequencia_;
            corpo += "<NumeroLote>" + campoCidade(Dados, QStringLiteral("NumeroLote")) + "</NumeroLote><DataRecebimento>"
                     "2024-05-10T10:21:00</DataRecebimento><Protocolo>" + protocolo + "</Protocolo><ListaNfse>";
            // The immediate issue: every RPS of the document gets its NFS-e in this same answer,
            // and no batch is stored for a later query.
            for (const QString& rps : rpsDoDocumento(Dados))
                corpo += compNfse(rps);
            corpo += "</ListaNfse>";
        } else {
            corpo += mensagensCidade(Passo);
        }
        corpo += "</GerarNfseResposta>";
    } else if (Operacao == "RecepcionarLoteRps") {
        corpo = "<EnviarLoteRpsResposta" + ns + ">";
        if (ok) {
            ++sequencia_;
            // The RPS are stored under the protocol, and their NFS-e get a number when
            // ConsultarLoteRps or ConsultarNfsePorRps answers about them, not now. Until then
            // nfseDoRps gives an empty string for them.
            lotesCidade_.insert(QString::fromLatin1(protocolo), rpsDoDocumento(Dados));
            corpo += "<NumeroLote>" + campoCidade(Dados, QStringLiteral("NumeroLote")) + "</NumeroLote><DataRecebimento>"
                     "2024-05-10T10:21:00</DataRecebimento><Protocolo>" + protocolo + "</Protocolo>";
        } else {
            corpo += mensagensCidade(Passo);
        }
        corpo += "</EnviarLoteRpsResposta>";
    } else if (Operacao == "ConsultarSituacaoLoteRps") {
        corpo = "<ConsultarSituacaoLoteRpsResposta" + ns + ">";
        // The situation comes from the script alone, 4 for "ok" and 2 for "processando". The
        // protocol asked for isn't looked up and the batch number is a fixed 1.
        corpo += ok ? "<NumeroLote>1</NumeroLote><Situacao>" + QByteArray(Passo == QLatin1String("ok") ? "4" : "2")
                          + "</Situacao>"
                    : mensagensCidade(Passo);
        corpo += "</ConsultarSituacaoLoteRpsResposta>";
    } else if (Operacao == "ConsultarLoteRps") {
        corpo = "<ConsultarLoteRpsResposta" + ns + ">";
        const QStringList lote = lotesCidade_.value(QString::fromUtf8(campoCidade(Dados, QStringLiteral("Protocolo"))));
        const bool parcial = Passo == QLatin1String("parcial");
        // A protocol that was not issued gives an empty batch, and "ok" then falls to the refusal
        // below with E4, the same answer as "processando".
        if ((Passo == QLatin1String("ok") || parcial) && !lote.isEmpty()) {
            corpo += "<ListaNfse>";
            // "parcial" leaves out the last RPS of the batch: one with three RPS returns two
            // NFS-e, and one with a single RPS returns an empty list. The RPS left out gets no
            // number from this query.
            for (qsizetype i = 0; i < lote.size() - (parcial ? 1 : 0); ++i)
                corpo += compNfse(lote.at(i));
            corpo += "</ListaNfse>";
        } else {
            corpo += mensagensCidade(Passo == QLatin1String("processando") || ok ? QStringLiteral("E4") : Passo);
        }
        corpo += "</ConsultarLoteRpsResposta>";
    } else if (Operacao == "ConsultarNfsePorRps") {
        corpo = "<ConsultarNfseRpsResposta" + ns + ">";
        // "semnumero" returns the NFS-e with an empty Numero and assigns nothing. "ok" gives the
        // RPS a number if it has none yet, even when no batch with that RPS was received.
        if (Passo == QLatin1String("ok") || Passo == QLatin1String("semnumero")) {
            const QString identificacao =
                QRegularExpression(QStringLiteral("<IdentificacaoRps>.*?</IdentificacaoRps>")).match(Dados).captured(0);
            const QString numeroRps = QString::fromUtf8(campoCidade(identificacao, QStringLiteral("Numero")));
            // The second argument is the service and net value for an RPS without a
            // definirServicoRps of its own. Its total and its net value are both 100.00 and have
            // to be changed together.
            const auto [servico, liquido] = servicosRps_.value(
                numeroRps, {QStringLiteral("<Servico><Valores><ValorServicos>100.00</ValorServicos></Valores><IssRetido>2"
                                           "</IssRetido><ItemListaServico>1.05</ItemListaServico><Discriminacao>SERVICO"
                                           "</Discriminacao><CodigoMunicipio>2408102</CodigoMunicipio></Servico>"),
                            QStringLiteral("100.00")});
            const QByteArray numero = Passo == QLatin1String("ok") ? numeroNfseDoRps(numeroRps).toUtf8() : QByteArray();
            corpo += "<CompNfse><Nfse versao=\"2.01\"><InfNfse><Numero>" + numero + "</Numero><CodigoVerificacao>CV"
                     + numeroRps.toUtf8() + "</CodigoVerificacao><DataEmissao>2024-05-10T10:21:00</DataEmissao>"
                     "<OutrasInformacoes>Consulta por RPS</OutrasInformacoes><ValoresNfse><ValorLiquidoNfse>"
                     + liquido.toUtf8() + "</ValorLiquidoNfse></ValoresNfse><DeclaracaoPrestacaoServico>"
                     "<InfDeclaracaoPrestacaoServico><Rps>" + identificacao.toUtf8()
                     + "<DataEmissao>2024-05-09</DataEmissao></Rps><Competencia>2024-05-09</Competencia>"
                     + servico.toUtf8() + "</InfDeclaracaoPrestacaoServico></DeclaracaoPrestacaoServico></InfNfse>"
                     + kAssinaturaCidadeFalsa + "</Nfse></CompNfse>";
        } else {
            corpo += mensagensCidade(Passo);
        }
        corpo += "</ConsultarNfseRpsResposta>";
    } else if (Operacao == "CancelarNfse") {
        corpo = "<CancelarNfseResposta" + ns + ">";
        if (ok) {
            // The fields are read inside Pedido and sent back as confirmed. The cancellation isn't
            // recorded: the RPS keeps its NFS-e number, and later queries answer as before.
            const QString pedido = QRegularExpression(QStringLiteral("<Pedido[ >].*</Pedido>"),
                                                      QRegularExpression::DotMatchesEverythingOption)
                                       .match(Dados)
                                       .captured(0);
            corpo += "<Cancelamento><Confirmacao><Pedido><InfPedidoCancelamento><IdentificacaoNfse><Numero>"
                     + campoCidade(pedido, QStringLiteral("Numero")) + "</Numero><Cnpj>"
                     + campoCidade(pedido, QStringLiteral("Cnpj")) + "</Cnpj>"
                     + "<CodigoMunicipio>" + campoCidade(pedido, QStringLiteral("CodigoMunicipio"))
                     + "</CodigoMunicipio></IdentificacaoNfse><CodigoCancelamento>"
                     + campoCidade(pedido, QStringLiteral("CodigoCancelamento"))
                     + "</CodigoCancelamento></InfPedidoCancelamento></Pedido><DataHoraCancelamento>"
                       "2024-05-11T09:00:00</DataHoraCancelamento></Confirmacao></Cancelamento>";
        } else {
            corpo += mensagensCidade(Passo);
        }
        corpo += "</CancelarNfseResposta>";
    } else {
        // An empty document tells responder the operation is unknown, which it turns into a 404.
        return {};
    }
    return corpo;
}

// The script's step for this request of the operation (caller holds the
// lock): one step per request, the last repeating.
QString AutoridadeNFeFalsa::passoCidade(const QByteArray& Operacao)
{
    const QString op = QString::fromLatin1(Operacao);
    // An operation without a script answers "ok" to every request.
    const QStringList passos = passosCidade_.value(op, {QStringLiteral("ok")});
    // The count moves on at each request, whatever its step does. With {"processando", "ok"} the
    // first request gets "processando" and the second and later ones get "ok". For an empty script
    // the index is -1 and value falls back to "ok".
    const int vez = chamadasCidade_[op]++;
    return passos.value(qMin(vez, int(passos.size()) - 1), QStringLiteral("ok"));
}

QString AutoridadeNFeFalsa::urlNFSe204() const
{
    return servidor_->endereco() + QStringLiteral("/nfse204");
}

namespace {

// This namespace differs from that of the /nfse answers, though several root elements have the
// same names, so a reader that checks namespaces can't take one layout for the other.
const QByteArray kNamespaceCidade204 = "http://www.abrasf.org.br/nfse.xsd";

// Returns each declaration whole, to be stored with its batch and later put into the NFS-e as it
// came. As in rpsDoDocumento, the lazy match keeps the declarations of one batch apart.
QStringList declaracoesDoDocumento204(const QString& Xml)
{
    QStringList lista;
    static const QRegularExpression re(
        QStringLiteral("<InfDeclaracaoPrestacaoServico[ >].*?</InfDeclaracaoPrestacaoServico>"),
        QRegularExpression::DotMatchesEverythingOption);
    for (auto it = re.globalMatch(Xml); it.hasNext();)
        lista << it.next().captured(0);
    return lista;
}

}  // namespace

// The 2.04 NFS-e the city issues for one declaration, which it carries as
// received (caller holds the lock).
QByteArray AutoridadeNFeFalsa::compNfse204(const QString& Declaracao)
{
    // Works on a copy, so a rate set by definirAliquotaCidade doesn't change the batch stored in
    // lotesCidade_. A declaration without an Aliquota element gets none added.
    QString declaracao = Declaracao;
    if (!aliquotaCidade_.isEmpty())
        declaracao.replace(QRegularExpression(QStringLiteral("<Aliquota>[^<]*</Aliquota>")),
                           QStringLiteral("<Aliquota>") + aliquotaCidade_ + QStringLiteral("</Aliquota>"));
    const QString identificacao =
        QRegularExpression(QStringLiteral("<IdentificacaoRps>.*?</IdentificacaoRps>")).match(declaracao).captured(0);
    const QString numero = numeroNfseDoRps(QString::fromUtf8(campoCidade(identificacao, QStringLiteral("Numero"))));
    const QByteArray valor = campoCidade(declaracao, QStringLiteral("ValorServicos"));
    const QByteArray municipio = campoCidade(declaracao, QStringLiteral("CodigoMunicipio"));
    const QString prestador =
        QRegularExpression(QStringLiteral("<Prestador>.*?</Prestador>")).match(declaracao).captured(0);
    // BaseCalculo and ValorLiquidoNfse both repeat ValorServicos, with no deduction taken off.
    // ValorIss is copied from the declaration and isn't worked out again when the rate is
    // replaced.
    return "<CompNfse><Nfse versao=\"2.04\"><InfNfse Id=\"nfse" + numero.toUtf8() + "\"><Numero>" + numero.toUtf8()
           + "</Numero><CodigoVerificacao>" + QByteArray::number(qHash(numero) % 900000000 + 100000000)
           + "</CodigoVerificacao><DataEmissao>2024-05-10T10:21:00</DataEmissao><ValoresNfse><BaseCalculo>" + valor
           + "</BaseCalculo><Aliquota>" + campoCidade(declaracao, QStringLiteral("Aliquota")) + "</Aliquota><ValorIss>"
           + campoCidade(declaracao, QStringLiteral("ValorIss")) + "</ValorIss><ValorLiquidoNfse>" + valor
           + "</ValorLiquidoNfse></ValoresNfse><PrestadorServico><IdentificacaoPrestador><CpfCnpj><Cnpj>"
           + campoCidade(prestador, QStringLiteral("Cnpj")) + "</Cnpj></CpfCnpj></IdentificacaoPrestador>"
           "<RazaoSocial>LOJA TESTE</RazaoSocial><Endereco><Endereco>RUA UM</Endereco><Numero>1</Numero><Bairro>"
           "CENTRO</Bairro><CodigoMunicipio>" + municipio + "</CodigoMunicipio><Uf>RN</Uf><Cep>59000000</Cep>"
           "</Endereco></PrestadorServico><OrgaoGerador><CodigoMunicipio>" + municipio + "</CodigoMunicipio><Uf>RN"
           "</Uf></OrgaoGerador><DeclaracaoPrestacaoServico>" + declaracao.toUtf8()
           + "</DeclaracaoPrestacaoServico></InfNfse>" + kAssinaturaCidadeFalsa + "</Nfse></CompNfse>";
}

// The 2.04 city's answer document (caller holds the lock).
QByteArray AutoridadeNFeFalsa::responderNFSe204(const QByteArray& Operacao, const QString& Passo, const QString& Dados)
{
    const QByteArray ns = " xmlns=\"" + kNamespaceCidade204 + "\"";
    QByteArray corpo;
    if (Operacao == "RecepcionarLoteRps") {
        corpo = "<EnviarLoteRpsResposta" + ns + ">";
        if (Passo == QLatin1String("ok") || Passo == QLatin1String("processando")) {
            // The counter moves here directly, for accepted batches alone. Its numbers come from
            // the same sequence as those of /nfse, so protocols from the two addresses don't
            // collide in lotesCidade_.
            const QByteArray protocolo = "PROT" + QByteArray::number(++sequencia_).rightJustified(8, '0');
            lotesCidade_.insert(QString::fromLatin1(protocolo), declaracoesDoDocumento204(Dados));
            corpo += "<NumeroLote>" + campoCidade(Dados, QStringLiteral("NumeroLote")) + "</NumeroLote><DataRecebimento>"
                     "2024-05-10T10:21:00</DataRecebimento><Protocolo>" + protocolo + "</Protocolo>";
        } else {
            corpo += mensagensCidade(Passo);
        }
        corpo += "</EnviarLoteRpsResposta>";
    } else if (Operacao == "ConsultarLoteRps") {
        corpo = "<ConsultarLoteRpsResposta" + ns + ">";
        const QStringList lote = lotesCidade_.value(QString::fromUtf8(campoCidade(Dados, QStringLiteral("Protocolo"))));
        // Three outcomes follow: a known batch with "ok" gives situation 4 and its NFS-e;
        // "processando", or "ok" with an unknown protocol, gives situation 2 with E4; another step
        // gives situation 3 with that step as the code.
        if (Passo == QLatin1String("ok") && !lote.isEmpty()) {
            corpo += "<Situacao>4</Situacao><ListaNfse>";
            for (const QString& declaracao : lote)
                corpo += compNfse204(declaracao);
            corpo += "</ListaNfse>";
        } else if (Passo == QLatin1String("processando") || Passo == QLatin1String("ok")) {
            corpo += "<Situacao>2</Situacao>" + mensagensCidade(QStringLiteral("E4"));
        } else {
            corpo += "<Situacao>3</Situacao>" + mensagensCidade(Passo);
        }
        corpo += "</ConsultarLoteRpsResposta>";
    } else if (Operacao == "ConsultarNfsePorRps") {
        // The NFS-e of the RPS named, from every batch received.
        corpo = "<ConsultarNfseRpsResposta" + ns + ">";
        // Takes the first Numero of the request and compares it with the first Numero of each
        // stored declaration, as text: "7" and "07" are different numbers.
        const QByteArray numero = campoCidade(Dados, QStringLiteral("Numero"));
        QString declaracao;
        // The search doesn't stop at the first match, so when several declarations carry the
        // number the last one visited is used. as_const lets the loop read the shared container
        // without detaching it.
        for (const QStringList& lote : std::as_const(lotesCidade_))
            for (const QString& d : lote)
                if (campoCidade(d, QStringLiteral("Numero")) == numero)
                    declaracao = d;
        // Unlike the /nfse answer, this needs the RPS to have been received in a batch; with "ok"
        // and no such RPS the refusal is E92.
        if (Passo == QLatin1String("ok") && !declaracao.isEmpty())
            corpo += compNfse204(declaracao);
        else
            corpo += mensagensCidade(Passo == QLatin1String("ok") ? QStringLiteral("E92") : Passo);
        corpo += "</ConsultarNfseRpsResposta>";
    } else if (Operacao == "CancelarNfse") {
        corpo = "<CancelarNfseResposta" + ns + ">";
        if (Passo == QLatin1String("ok")) {
            // The request's InfPedidoCancelamento goes back whole, attributes included, inside the
            // confirmation, so a client sees exactly what it sent.
            const QString pedido = QRegularExpression(QStringLiteral("<InfPedidoCancelamento[ >].*</InfPedidoCancelamento>"),
                                                      QRegularExpression::DotMatchesEverythingOption)
                                       .match(Dados)
                                       .captured(0);
            corpo += "<RetCancelamento><NfseCancelamento><Confirmacao><Pedido>" + pedido.toUtf8()
                     + "</Pedido><DataHora>2024-05-11T09:00:00</DataHora></Confirmacao></NfseCancelamento>"
                       "</RetCancelamento>";
        } else {
            corpo += mensagensCidade(Passo);
        }
        corpo += "</CancelarNfseResposta>";
    } else {
        return {};
    }
    return corpo;
}

QString AutoridadeNFeFalsa::urlNFSeSP() const
{
    return servidor_->endereco() + QStringLiteral("/nfsesp");
}

// The São Paulo city's answer document (caller holds the lock).
QByteArray AutoridadeNFeFalsa::responderNFSeSP(const QByteArray& Operacao, const QString& Passo, const QString& Dados)
{
    const bool ok = Passo == QLatin1String("ok");
    QByteArray erros;
    // A step here can hold several codes split by commas: "10,11" gives two Erro elements.
    // "negado" gives none, so the answer says Sucesso false with no reason at all. The empty xmlns
    // takes these elements out of the root's default namespace.
    if (!ok && Passo != QLatin1String("negado"))
        for (const QString& codigo : Passo.split(QLatin1Char(',')))
            erros += "<Erro xmlns=\"\"><Codigo>" + codigo.toUtf8() + "</Codigo><Descricao>Recusa " + codigo.toUtf8()
                     + " da prefeitura</Descricao></Erro>";
    const QByteArray cabecalho = QByteArray("<Cabecalho Versao=\"1\" xmlns=\"\"><Sucesso>") + (ok ? "true" : "false")
                                 + "</Sucesso></Cabecalho>";
    // The kind of answer follows from the root element found in the document sent, not from the
    // operation name. What is neither a cancellation nor a batch is answered as the sending of a
    // single RPS.
    const char* raiz = Dados.contains(QStringLiteral("<PedidoCancelamentoNFe")) ? "RetornoCancelamentoNFe"
                       : Dados.contains(QStringLiteral("<PedidoEnvioLoteRPS"))  ? "RetornoEnvioLoteRPS"
                                                                                 : "RetornoEnvioRPS";
    QByteArray corpo = QByteArray("<") + raiz + " xmlns=\"http://www.prefeitura.sp.gov.br/nfe\">" + cabecalho + erros;
    // raiz is a plain C string, so it has to be compared with qstrcmp; the == operator would
    // compare addresses. A cancellation accepted ends with the header alone.
    if (ok && qstrcmp(raiz, "RetornoCancelamentoNFe") != 0) {
        static const QRegularExpression re(QStringLiteral("<RPS[ >].*?</RPS>"),
                                           QRegularExpression::DotMatchesEverythingOption);
        // NFS-e numbers are given in the answer to the sending itself, for a single RPS and for a
        // batch alike, so nothing goes into lotesCidade_. The verification code is "CV" and the
        // RPS number: RPS 12 gets CV12.
        for (auto it = re.globalMatch(Dados); it.hasNext();) {
            const QString rps = it.next().captured(0);
            const QByteArray numeroRps = campoCidade(rps, QStringLiteral("NumeroRPS"));
            const QString numero = numeroNfseDoRps(QString::fromUtf8(numeroRps));
            const QByteArray inscricao = campoCidade(rps, QStringLiteral("InscricaoPrestador"));
            corpo += "<ChaveNFeRPS xmlns=\"\"><ChaveNFe><InscricaoPrestador>" + inscricao + "</InscricaoPrestador>"
                     "<NumeroNFe>" + numero.toUtf8() + "</NumeroNFe><CodigoVerificacao>CV" + numeroRps
                     + "</CodigoVerificacao></ChaveNFe><ChaveRPS><InscricaoPrestador>" + inscricao
                     + "</InscricaoPrestador><SerieRPS>" + campoCidade(rps, QStringLiteral("SerieRPS"))
                     + "</SerieRPS><NumeroRPS>" + numeroRps + "</NumeroRPS></ChaveRPS></ChaveNFeRPS>";
        }
    }
    corpo += QByteArray("</") + raiz + ">";
    return corpo;
}

QString AutoridadeNFeFalsa::urlNFSeCMP() const
{
    return servidor_->endereco() + QStringLiteral("/nfsecmp");
}

// The Campinas city's answer document (caller holds the lock).
QByteArray AutoridadeNFeFalsa::responderNFSeCMP(const QByteArray& Operacao, const QString& Passo, const QString& Dados)
{
    const bool ok = Passo == QLatin1String("ok");
    // As for São Paulo, the document decides the kind of answer. These searches use no opening
    // bracket, since the element may carry a namespace prefix such as the ns1 used in the answers.
    const char* raiz = Dados.contains(QStringLiteral("ReqCancelamentoNFSe")) ? "RetornoCancelamentoNFSe"
                       : Dados.contains(QStringLiteral("ReqConsultaLote"))    ? "RetornoConsultaLote"
                                                                              : "RetornoEnvioLoteRPS";
    // For a batch query this is the batch asked for. An accepted sending replaces it with a new
    // number, and otherwise the answer repeats whatever the request held, possibly nothing.
    QByteArray numeroLote = campoCidade(Dados, QStringLiteral("NumeroLote"));
    QByteArray mensagens;
    QByteArray chaves;
    if (qstrcmp(raiz, "RetornoEnvioLoteRPS") == 0 && ok) {
        // Adds 7000 to the shared counter: when it reaches 5 the batch number is 7005.
        numeroLote = QByteArray::number(++sequencia_ + 7000);
        static const QRegularExpression re(QStringLiteral("<RPS[ >].*?</RPS>"),
                                           QRegularExpression::DotMatchesEverythingOption);
        QStringList rps;
        for (auto it = re.globalMatch(Dados); it.hasNext();)
            rps << it.next().captured(0);
        // The "CMP" prefix separates these batches from the ones stored under "PROT" keys in the
        // same container. The batch query has to build its key in the same way, as CMP7005 for
        // batch 7005.
        lotesCidade_.insert(QStringLiteral("CMP") + QString::fromLatin1(numeroLote), rps);
    } else if (qstrcmp(raiz, "RetornoConsultaLote") == 0 && ok) {
        // The NFS-e numbers are given at this query, not at the sending. An unknown batch gives no
        // items, and the answer is then a success without ListaNFSe. The request calls the field
        // InscricaoMunicipalPrestador and the answer InscricaoPrestador.
        for (const QString& rps : lotesCidade_.value(QStringLiteral("CMP") + QString::fromUtf8(numeroLote))) {
            const QByteArray numeroRps = campoCidade(rps, QStringLiteral("NumeroRPS"));
            chaves += "<ConsultaNFSe><InscricaoPrestador>" + campoCidade(rps, QStringLiteral("InscricaoMunicipalPrestador"))
                      + "</InscricaoPrestador><NumeroNFe>" + numeroNfseDoRps(QString::fromUtf8(numeroRps)).toUtf8()
                      + "</NumeroNFe><CodigoVerificacao>CV" + numeroRps + "</CodigoVerificacao><SerieRPS>"
                      + campoCidade(rps, QStringLiteral("SerieRPS")) + "</SerieRPS><NumeroRPS>" + numeroRps
                      + "</NumeroRPS></ConsultaNFSe>";
        }
    } else if (ok) {
        // A cancellation confirmed carries its success only.
    } else if (Passo == QLatin1String("processando") || Passo == QLatin1String("recusado")) {
        // Both steps share code 203 and differ in the description alone, so a client has to read
        // the text to know whether to wait or give up.
        mensagens = QByteArray("<Alertas><Alerta><Codigo>203</Codigo><Descricao>")
                    + (Passo == QLatin1String("processando") ? "Lote nao processado ainda" : "Lote com problemas")
                    + "</Descricao></Alerta></Alertas>";
    } else if (Passo != QLatin1String("negado")) {
        // Other steps are sent back as an error code, except "negado", which leaves just Sucesso
        // false and no message.
        mensagens = "<Erros><Erro><Codigo>" + Passo.toUtf8() + "</Codigo><Descricao>Recusa " + Passo.toUtf8()
                    + " da prefeitura</Descricao></Erro></Erros>";
    }
    QByteArray corpo = QByteArray("<ns1:") + raiz + " xmlns:ns1=\"http://localhost:8080/WsNFe2/lote\"><Cabecalho>"
                       "<CodCidade>6291</CodCidade><Sucesso>" + (ok ? "true" : "false") + "</Sucesso><NumeroLote>"
                       + numeroLote + "</NumeroLote></Cabecalho>" + mensagens;
    if (!chaves.isEmpty())
        corpo += "<ListaNFSe>" + chaves + "</ListaNFSe>";
    corpo += QByteArray("</ns1:") + raiz + ">";
    return corpo;
}

ServidorHttpFalso::Resposta AutoridadeNFeFalsa::responder(const ServidorHttpFalso::Requisicao& R)
{
    if (R.alvo.endsWith("/nfse") || R.alvo.endsWith("/nfse204") || R.alvo.endsWith("/nfsesp")
        || R.alvo.endsWith("/nfsecmp")) {
        // The operation is the name of the first element in the SOAP body without its Request
        // ending: GerarNfseRequest gives GerarNfse. The pattern expects the soap12 prefix and no
        // space between Body and that element.
        static const QRegularExpression operacao(QStringLiteral("<soap12:Body><(\\w+)Request"));
        const QByteArray op = operacao.match(QString::fromUtf8(R.corpo)).captured(1).toLatin1();
        const QString dados = dadosNFSeDo(R.corpo);
        // Held until the answer is complete, because the step count, the counters and the batches
        // change together. The private methods called from here rely on it and take no lock;
        // calling one of the public methods that lock would block on the same mutex.
        std::lock_guard<std::mutex> l(trava_);
        ServidorHttpFalso::Resposta r;
        r.cabecalhos = {{"Content-Type", "application/soap+xml; charset=utf-8"}};
        // Taking the step also spends it, so a request left without an answer counts: with
        // {"silencio", "ok"} the first try gets a 503 and the second is processed. "silencio"
        // stops here, before a batch is stored or a number given.
        const QString passo = passoCidade(op);
        if (passo == QLatin1String("silencio")) {
            r.status = 503;
            return r;
        }
        // "perdido": the request is done as "ok", its answer never arrives.
        const bool perdido = passo == QLatin1String("perdido");
        const QString feito = perdido ? QStringLiteral("ok") : passo;
        const QByteArray corpo = R.alvo.endsWith("/nfsesp")    ? responderNFSeSP(op, feito, dados)
                                 : R.alvo.endsWith("/nfsecmp") ? responderNFSeCMP(op, feito, dados)
                                 : R.alvo.endsWith("/nfse204") ? responderNFSe204(op, feito, dados)
                                                               : responderNFSe(op, feito, dados);
        // Tested after the document is built, so the batch is stored and the numbers are given
        // although the client sees a 503. A later query can then find what was issued, which is
        // the difference from "silencio".
        if (perdido) {
            r.status = 503;
            return r;
        }
        if (corpo.isEmpty()) {
            r.status = 404;
            return r;
        }
        // Stored before the envelope is added, so respostasNFSe returns the city's own document.
        respostasCidade_ << QString::fromUtf8(corpo);
        r.corpo = envelopeCidade(op, corpo);
        return r;
    }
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
        // The keys are replaced at each batch, even one about to be refused. Receipt queries
        // therefore answer about the last batch sent, whatever receipt number they name.
        chavesLote_.clear();
        static const QRegularExpression id(QStringLiteral("<infNFe[^>]*Id=\"NFe(\\d{44})\""));
        for (auto it = id.globalMatch(msg); it.hasNext();)
            chavesLote_ << it.next().captured(1);
        consultasRecibo_ = 0;
        // The emitter's CNPJ root must be the certificate's.
        QString recusa;
        // Compares the first eight digits of each emitter's CNPJ with those of the client's
        // document and stops at the first that differs. This comes before verificacaoLote_, which
        // isn't called for a batch already refused with 213.
        static const QRegularExpression cnpjEmitente(QStringLiteral("<emit><CNPJ>(\\d{14})</CNPJ>"));
        for (auto it = cnpjEmitente.globalMatch(msg); it.hasNext() && recusa.isEmpty();)
            if (it.next().captured(1).left(8) != R.documentoCliente.left(8))
                recusa = QStringLiteral("213");
        if (recusa.isEmpty() && verificacaoLote_)
            recusa = verificacaoLote_(msg);
        const QString cStat = recusa.isEmpty() ? envio_ : recusa;
        QByteArray corpo = "<retEnviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">" + cabecalho
                           + "<cStat>" + cStat.toLatin1() + "</cStat><xMotivo>" + motivoDe(cStat)
                           + "</xMotivo><cUF>35</cUF><dhRecbto>" + kDataHoraAutoridade + "</dhRecbto>";
        if (cStat == QLatin1String("103"))
            corpo += "<infRec><nRec>351000000012345</nRec><tMed>1</tMed></infRec>";
        else if (cStat == QLatin1String("104"))
            corpo += protocolos(chavesLote_.mid(0, 1));
        r.corpo = envelopeAutoridade("NFeAutorizacao4", corpo + "</retEnviNFe>");
    } else if (R.alvo.endsWith("/NFeRetAutorizacao4")) {
        // Compares the number of queries before this one with the limit: with processamento_ at 1,
        // the first query compares 0 and gets 105, the second compares 1 and gets 104. Each query
        // answered with 104 builds the protocols again, so the keys get new numbers and
        // protocoloDe returns the latest.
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
            // protocolos takes its codes from protocolosCStat_, so the list is swapped for a
            // single 100 during the call and then put back, leaving the batch outcomes set by the
            // test in place. Each query answered this way gives the key a new protocol number.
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
        // The range and the protocol are sent back for 102 alone; a refusal carries the status and
        // time. The tags are written in the order of this list, with values read from the request.
        if (inutilizacao_ == QLatin1String("102"))
            for (const char* tag : {"ano", "CNPJ", "mod", "serie", "nNFIni", "nNFFin"})
                corpo += QByteArray("<") + tag + ">" + textoDe(msg, QString::fromLatin1(tag)).toLatin1() + "</" +
                         tag + ">";
        corpo += "<dhRecbto>" + kDataHoraAutoridade + "</dhRecbto>";
        if (inutilizacao_ == QLatin1String("102"))
            corpo += "<nProt>135240000000099</nProt>";
        r.corpo = envelopeAutoridade("NFeInutilizacao4", corpo + "</infInut></retInutNFe>");
    } else if (R.alvo.endsWith("/NFeRecepcaoEvento4")) {
        // A key set by definirEvento comes before the one in the request.
        const QString chave = chaveEvento_.isEmpty() ? textoDe(msg, QStringLiteral("chNFe")) : chaveEvento_;
        const bool registrado = evento_ == QLatin1String("135") || evento_ == QLatin1String("155");
        // The outer cStat is 128 whatever the test chose: the batch of events was processed. The
        // outcome of the event is the inner one, from evento_, and nProt is present just for 135
        // and 155.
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
        // Each 44-digit chNFe in the request gets an event of its own, in the same order. All get
        // the cStat in epec_ and, with 136, the same protocol number, so events can be told apart
        // by key alone.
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
        // An address with no known service gets a 404 and an empty body.
        r.status = 404;
    }
    return r;
}
