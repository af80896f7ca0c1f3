/*
 * Builds an electronic invoice (NF-e) event request, has an external signer program sign it, sends
 * it to the tax authority's web service and reads the answer back. The stages share no data in
 * memory: GerarXml writes the request to the configured path, AssinarXML and
 * TransimitirXMLManifDest work on that same path, and a TProcessaRetornoEventoXML object parses an
 * answer file. They must therefore run in that order. Generating and parsing report failure by
 * throwing, while signing and sending fill a message that stays empty when no problem was found.
 * The remaining helpers convert time stamps and turn raw error texts into sentences for the user.
 */
#include "nfe/exchange/evento_nfe.h"

#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/instalacao/rotinas_maquina.h"
#include "core/log/log.h"
#include "core/processos/executa_processo.h"
#include "core/rede/xml_externo.h"
#include "model/fiscal/emissao/mensagemnfe_dao.h"
#include "model/fiscal/emissao/registro_cancel_fatur.h"
#include "nfe/exchange/troca_interna_nfe.h"
#include "nfe/exchange/leitura_retorno_evento.h"
#include "nfe/exchange/troca_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "nfe/send/status_envio_nfe.h"
#include "params/faturamento/paranfse.h"
#include "params/parametros_bo.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"

#include <QFile>
#include <QFileInfo>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>
#include <optional>

namespace eventoNFeDetalhe {

void logEvento(const QString& Texto)
{
    GetLog()->Info("TGeraXmlLeiauteTEvento", Texto);
}

// The status window is optional, so progress goes through this null check and the same code can
// run without a window.
void mostrarEvento(IStatusEnvioNFe* Janela, const QString& Texto)
{
    if (Janela)
        Janela->AtualizaMensagem(Texto);
}

// Gives libxml2 a view into the array's own buffer, without copying. The pointer dies with the
// QByteArray, so with a temporary it is good only inside the same full expression. That is enough
// for the calls here, because xmlNewDoc, xmlNewDocNode and xmlNewNs copy the strings they receive.
const xmlChar* x(const QByteArray& Texto)
{
    return reinterpret_cast<const xmlChar*>(Texto.constData());
}

// Deleter for unique_ptr, so that a document under construction is released when a step throws.
// xmlFreeDoc also frees the nodes linked into the tree, which is why they are not freed one by
// one.
struct LiberaDoc {
    void operator()(xmlDoc* D) const { xmlFreeDoc(D); }
};

}  // namespace eventoNFeDetalhe

using G = TClassGerarXmlNfe;

// The signer's settings are written here, once per object and for the company code held in the
// configuration at that moment. Changing the company afterwards does not repeat this step.
TGeraXmlLeiauteTEvento::TGeraXmlLeiauteTEvento(TSQLConnection* Conexao, int TipoLeiaute,
                                               TConfigLeiauteTEvento& Config, IStatusEnvioNFe* Janela)
    : conexao_(Conexao), tipoLeiaute_(TipoLeiaute), config_(Config), janela_(Janela)
{
    G::GravarINIAssinador(conexao_, QString(), config_.GetCodEmpresa());
}

// Returns true or throws; false is never returned. The checks ahead of the try block reach the
// caller with their own text, while failures inside it are wrapped as "Erro ao gerar xml. Motivo:
// ...". The checks also come before a batch number is requested, so rejected input does not ask
// for one.
bool TGeraXmlLeiauteTEvento::GerarXml(const TRegistroCancelFatur& Registro)
{
    using eventoNFeDetalhe::x;
    if (Registro.GetcOrgao().size() != 2)
        throw Exception(QStringLiteral("Código do órgão de recepção do Evento. Utilizar a Tabela do IBGE, utilizar 90 "
                                       "para identificar o Ambiente Nacional :")
                        + Registro.GetcOrgao());
    if (config_.GetTpAmb() != QLatin1String("1") && config_.GetTpAmb() != QLatin1String("2"))
        throw Exception(QStringLiteral("Identificação do Ambiente inválida: ") + config_.GetTpAmb());
    if (Registro.GetChaveAcesso().size() != 44)
        throw Exception(QStringLiteral("Chave de acesso inválida: ") + Registro.GetChaveAcesso());
    // The sequence must parse as a number from 1 to 99 in at most two characters. "5" and "05"
    // both pass, "0", "00" and "100" do not, and the text goes into nSeqEvento as given, without
    // padding.
    bool ok = false;
    const QString seq = Registro.GetnSeqEvento();
    const int n = seq.toInt(&ok);
    if (!ok || seq.size() > 2 || n <= 0)
        throw Exception(QStringLiteral("Seqüencial do evento inválido: ") + seq);
    // Both ends are inclusive: 16 and 255 characters pass, 15 and 256 do not. The length is
    // counted on the untrimmed text, so spaces count too.
    const int tamanho = Registro.GetJustificativa().size();
    if (tamanho < 16 || tamanho > 255)
        throw Exception(QStringLiteral("Motivo deve ser maior que 15 e menor que 255."));
    // The signer is not needed to build the XML, but checking for it now avoids producing a
    // request that AssinarXML could not process.
    if (!QFileInfo::exists(config_.GetCaminhoAssinador()))
        throw Exception(QStringLiteral("Assinador Não encontrado: ") + config_.GetCaminhoAssinador());
    try {
        eventoNFeDetalhe::logEvento(QStringLiteral("Gerar XmlLeiauteTEvento cancelamento Nota:%1").arg(config_.GetNumNF()));
        if (config_.GetVersaoLayout().isEmpty() || config_.GetTpAmb().isEmpty())
            throw Exception(
                QStringLiteral("Deverá ser informado os parâmetros de versão e tipo de ambiente da NF-e."));
        QString lote;
        // The lote argument carries either the batch number or an explanation of why there is
        // none. Text that does not parse as a number is therefore thrown as the error message
        // itself.
        G::FProximoLoteNFe(conexao_, lote);
        lote.toLongLong(&ok);
        if (!ok)
            throw Exception(lote);
        // From here on doc owns the tree and d is only a borrowed pointer. Do not free d, and do
        // not use it after doc leaves scope.
        std::unique_ptr<xmlDoc, eventoNFeDetalhe::LiberaDoc> doc(xmlNewDoc(x("1.0")));
        xmlDocPtr d = doc.get();
        xmlNodePtr raiz = xmlNewDocNode(d, nullptr, x("envEvento"), nullptr);
        xmlDocSetRootElement(d, raiz);
        // The namespace is declared on the root without a prefix, which makes it the default
        // namespace for the elements below it in the written file.
        xmlSetNs(raiz, xmlNewNs(raiz, x(G::kNamespaceNFe.toUtf8()), nullptr));
        G::PAdicionarAtributo(d, raiz, QStringLiteral("versao"), VersaoEvento());
        G::PAdicionarTag(d, raiz, QStringLiteral("idLote"), lote);
        xmlNodePtr evento = G::FCriarElemento(d, QStringLiteral("evento"));
        G::PAdicionarAtributo(d, evento, QStringLiteral("versao"), VersaoEvento());
        G::PAdicionarNo(raiz, evento);
        // The same tag name is given to the signer in AssinarXML and used as the group when the
        // answer is parsed. All three take it from TagInfEvento, so they stay in step.
        xmlNodePtr inf = G::FCriarElemento(d, TagInfEvento());
        G::PAdicionarAtributo(d, inf, QStringLiteral("Id"), Registro.GetId());
        G::PAdicionarNo(evento, inf);
        // The fields of this group are appended in sequence, and the NF-e schema fixes the order
        // of elements. Keep the order of these calls when adding or changing a field.
        G::PAdicionarTag(d, inf, QStringLiteral("cOrgao"), Registro.GetcOrgao());
        G::PAdicionarTag(d, inf, QStringLiteral("tpAmb"), config_.GetTpAmb());
        G::PAdicionarTag(d, inf, QStringLiteral("CNPJ"), config_.GetCNPJ());
        G::PAdicionarTag(d, inf, QStringLiteral("chNFe"), Registro.GetChaveAcesso());
        G::PAdicionarTag(d, inf, QStringLiteral("dhEvento"),
                         TFuncoesUTC::DataHoraUTC(conexao_, Registro.GetDataHoraEvento()));
        G::PAdicionarTag(d, inf, QStringLiteral("tpEvento"), config_.GetTpEvento());
        G::PAdicionarTag(d, inf, QStringLiteral("nSeqEvento"), seq);
        G::PAdicionarTag(d, inf, QStringLiteral("verEvento"), VersaoEvento());
        xmlNodePtr det = G::FCriarElemento(d, QStringLiteral("detEvento"));
        G::PAdicionarAtributo(d, det, QStringLiteral("versao"), VersaoEvento());
        G::PAdicionarNo(inf, det);
        G::PAdicionarTag(d, det, QStringLiteral("descEvento"), config_.GetDescEvento());
        G::PAdicionarTag(d, det, QStringLiteral("nProt"), Registro.GetnProt());
        G::PAdicionarTag(d, det, QStringLiteral("xJust"), Registro.GetJustificativa().left(255));
        eventoNFeDetalhe::logEvento(QStringLiteral("Salvando xml:%1").arg(config_.GetArquivoXML()));
        xmlChar* texto = nullptr;
        int tam = 0;
        // libxml2 allocates this buffer and reports its length in bytes. It is copied into a
        // QByteArray first and then released with xmlFree, the counterpart of libxml2's own
        // allocator.
        xmlDocDumpMemoryEnc(d, &texto, &tam, "UTF-8");
        const QByteArray bytes(reinterpret_cast<const char*>(texto), tam);
        xmlFree(texto);
        if (!trocaNFe::gravarTexto(config_.GetArquivoXML(), bytes))
            throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + config_.GetArquivoXML());
        eventoNFeDetalhe::logEvento(QStringLiteral("Xml salvo:%1").arg(config_.GetArquivoXML()));
        // This works on the saved file through its path, not on the tree in memory, so it has to
        // follow the write.
        G::PRemoveXmlnsVazio(config_.GetArquivoXML());
        eventoNFeDetalhe::logEvento(QStringLiteral("Fim XmlLeiauteTEvento Nota:%1").arg(config_.GetNumNF()));
        return true;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao gerar xml. Motivo: %1").arg(MensagemDe(e)));
    }
}

// Exceptions derived from std::exception do not leave this method; they end up in Mensagem. The
// caller must test Mensagem for emptiness before sending, since there is no other sign of failure.
void TGeraXmlLeiauteTEvento::AssinarXML(QString& Mensagem)
{
    Mensagem.clear();
    const QString arquivo = config_.GetArquivoXML();
    try {
        if (!QFile::exists(arquivo))
            throw Exception(QStringLiteral("Arquivo Xml não encontrado encontrado para ser assinado: ") + arquivo);
        eventoNFeDetalhe::mostrarEvento(janela_, QStringLiteral("Gerando XML"));
        eventoNFeDetalhe::logEvento(QStringLiteral("Entrando AssinarXML :%1").arg(arquivo));
        // The signer receives the name of the element to sign and then the same path twice, so the
        // request keeps its name and TransimitirXMLManifDest finds it under GetArquivoXML.
        const TLinhaComando comando{config_.GetCaminhoAssinador(),
                                    {QStringLiteral("assina"), TagInfEvento(), arquivo, arquivo}};
        eventoNFeDetalhe::logEvento(QStringLiteral("Entrando Sto_RedirectedExecute :%1").arg(comando.Texto()));
        QString saida, erro;
        // The parameter record may be absent; the display option is then passed as an empty
        // string.
        const auto nfse = TParametrosBO::get(conexao_)->RetornaParanfse();
        const QString exibir = nfse ? nfse->GetExibirjanelacertificado() : QString();
        FExecutaProcesso(comando, saida, erro, 3600000, config_.GetCertificadoA3(), exibir, QString());
        G::PGravaTextoCertificado(conexao_, config_.GetCodEmpresa());
        eventoNFeDetalhe::logEvento(QStringLiteral("Saindo Sto_RedirectedExecute :%1").arg(comando.Texto()));
        // The signer's output is stored beside the request, as the request's path plus ".txt",
        // before FErroFatalAssinador is asked about that request. Keep this order.
        trocaNFe::gravarTexto(arquivo + QStringLiteral(".txt"), saida.toUtf8());
        QString fatal;
        G::FErroFatalAssinador(arquivo, fatal);
        // An empty fatal text stays empty through TratarMensagem, and that is how success is
        // reported.
        Mensagem = TTraraMsgErroWS::TratarMensagem(tipoLeiaute_, fatal);
    } catch (const std::exception& e) {
        // A signing that could not run is no signed request.
        eventoNFeDetalhe::logEvento(QStringLiteral("Erro AssinarXML :%1").arg(MensagemDe(e)));
        Mensagem = MensagemDe(e);
    }
    eventoNFeDetalhe::logEvento(QStringLiteral("Saindo AssinarXML :%1").arg(arquivo));
}

// Polls for the answer file for at most 51 rounds, with a wait of 300 before each check, and
// leaves early when the file appears or the user cancels. Only existence is tested, so a file left
// from before would end the wait at once; the caller deletes it first.
bool TGeraXmlLeiauteTEvento::AguardarArquivoRetorno()
{
    if (janela_)
        janela_->PosicionaProgresso(0, 51);
    for (int rodada = 1; rodada <= 51; ++rodada) {
        trocaNFe::esperar(300);
        if (QFile::exists(config_.GetArquivoRetorno()))
            return true;
        if (janela_)
            janela_->PosicionaProgresso(rodada, 51);
        if (FCancelamentoSolicitado())
            break;
    }
    // One last look after the loop: a file that arrived after the final round's check, or while
    // the cancellation was being noticed, still counts as an answer.
    return QFile::exists(config_.GetArquivoRetorno());
}

// Errors raised while preparing or running the call are caught and placed in Mensagem, which is
// then passed through TratarMensagem. That last step lies outside the try block, so a non-empty
// message combined with layout type 0 throws to the caller. An empty Mensagem means that an answer
// file exists, not that the authority accepted the event; that has to be read from the file.
void TGeraXmlLeiauteTEvento::TransimitirXMLManifDest(QString& Mensagem)
{
    Mensagem.clear();
    try {
        eventoNFeDetalhe::mostrarEvento(janela_, QStringLiteral("Transmitindo XML"));
        eventoNFeDetalhe::logEvento(QStringLiteral("Entrando TransimitirXMLManifDest :%1").arg(config_.GetArquivoXML()));
        // cUF comes from the company's own state, while uf below selects the web service.
        // Contingency may replace uf, but cUF keeps its value.
        const int cUF = G::FRetornaCodigoUF(G::FRetornaUFEmpresa(conexao_, config_.GetCodEmpresa()));
        QString uf = config_.GetUFWS();
        if (config_.GetContingenciaSVC())
            configuracoesFiscais::PRetornaUFContingenciaSVC(TSessao::get()->CodigoFilial(), conexao_, uf);
        const QString url = G::FRetornaURLWebService(conexao_, uf, config_.GetTipoWS(), config_.GetTpAmb(),
                                                     config_.GetVersaoLayout());
        if (url.isEmpty())
            throw Exception(tipoLeiaute_ == kCancelamento
                                ? QStringLiteral("A URL de cancelamento da NF-e não foi cadastrada.")
                                : QStringLiteral("A URL para envio para SEFAZ não foi cadastrada.: LeiauteNull"));
        // The layout version is sent only when it is "4.00" and the service type is "4" or "8";
        // other combinations send VersaoEvento(). With "4.00", type "4" and a cUF of 35, the
        // second argument becomes "35;4.00".
        const bool versaoLayout = config_.GetVersaoLayout() == QLatin1String("4.00")
                                  && (config_.GetTipoWS() == QLatin1String("4") || config_.GetTipoWS() == QLatin1String("8"));
        const QString versao = versaoLayout ? config_.GetVersaoLayout() : VersaoEvento();
        // An answer left by an earlier run would read as this one's.
        G::PApagaArquivo(config_.GetArquivoRetorno());
        G::PApagaArquivo(config_.GetArquivoRetorno() + QStringLiteral(".txt"));
        G::PExecutarWs(conexao_,
                       G::FComandoAssinador(QStringLiteral("cartacorrecao"),
                                            {url, QString::number(cUF) + QLatin1Char(';') + versao,
                                             config_.GetArquivoXML(), config_.GetArquivoRetorno()}),
                       config_.GetArquivoRetorno(), config_.GetCodEmpresa(), true);
        // Without an answer file, the signer's fatal text is used only when it starts with a
        // hyphen, which is cut off: "-Falha" becomes "Falha". Other text, or none, gives the
        // message that the return file was not found.
        if (!AguardarArquivoRetorno()) {
            QString fatal;
            G::FErroFatalAssinador(config_.GetArquivoRetorno(), fatal);
            Mensagem = fatal.startsWith(QLatin1Char('-'))
                           ? fatal.mid(1)
                           : QStringLiteral("Arquivo de retorno %1 não encontrado no diretório.")
                                 .arg(QFileInfo(config_.GetArquivoRetorno()).fileName());
        } else {
            eventoNFeDetalhe::logEvento(QStringLiteral("Saindo TransimitirXMLManifDest :%1").arg(config_.GetArquivoRetorno()));
        }
    } catch (const std::exception& e) {
        eventoNFeDetalhe::logEvento(QStringLiteral("Erro TransimitirXMLManifDest :%1").arg(MensagemDe(e)));
        Mensagem = MensagemDe(e);
    }
    Mensagem = TTraraMsgErroWS::TratarMensagem(tipoLeiaute_, Mensagem);
}

// All fields are read during construction, so an object that exists has been through the whole
// file. The connection is used only to look up the message text and is not kept by this
// constructor.
TProcessaRetornoEventoXML::TProcessaRetornoEventoXML(TSQLConnection* Conexao, const QString& Arquivo)
    : arquivo_(Arquivo)
{
    if (!QFile::exists(Arquivo))
        throw Exception(QStringLiteral("Erro ao ler retorno do xml.\rArquivo não encontrado ") + Arquivo);
    eventoNFeDetalhe::logEvento(QStringLiteral("Entrando   TProcessaRetornoEventoXML.Create :%1").arg(Arquivo));
    const QString grupo = TGeraXmlLeiauteTEvento::TagInfEvento();
    cStat_ = LerTag(grupo, QStringLiteral("cStat"));
    xMotivo_ = LerTag(grupo, QStringLiteral("xMotivo"));
    chNFe_ = LerTag(grupo, QStringLiteral("chNFe"));
    nSeqEvento_ = LerTag(grupo, QStringLiteral("nSeqEvento"));
    cnpjDest_ = LerTag(grupo, QStringLiteral("CNPJDest"));
    dhRegEvento_ = LerTag(grupo, QStringLiteral("dhRegEvento"));
    nProt_ = LerTag(grupo, QStringLiteral("nProt"));
    QString texto;
    // The lookup receives the status code and the authority's reason and fills texto, which then
    // replaces xMotivo_. The blank check below therefore judges the looked-up text, not the one
    // read from the file.
    TMensagemnfeDao(Conexao).RetornaMensagem(cStat_, xMotivo_, texto, QString(), TSessao::get()->CodigoFilial(),
                                            QString(), false);
    xMotivo_ = texto;
    // The answer is rejected only if all four fields are blank. One of them is enough to accept
    // it, because a refusal may carry a reason but no access key.
    if (chNFe_.trimmed().isEmpty() && cnpjDest_.trimmed().isEmpty() && nSeqEvento_.trimmed().isEmpty()
        && xMotivo_.trimmed().isEmpty())
        throw Exception(QStringLiteral("Erro ao ler arquivo de retorno. As tags <chNFe> <nSeqEvento> <xMotivo> "
                                       "estão em branco."));
    eventoNFeDetalhe::logEvento(QStringLiteral("Saindo   TProcessaRetornoEventoXML.Create :%1").arg(Arquivo));
}

// Opens and reads the file again for each tag, so the constructor reads it seven times. An empty
// result from lerArquivo is taken as success. A file that cannot be read and a lookup that yields
// no value raise the same exception, whereas a value that is present but empty is returned as it
// is.
QString TProcessaRetornoEventoXML::LerTag(const QString& Grupo, const QString& Elemento) const
{
    QByteArray conteudo;
    std::optional<QString> valor;
    if (xmlExterno::lerArquivo(arquivo_, conteudo).isEmpty())
        valor = retornoEvento::lerTag(conteudo, Grupo, Elemento);
    if (!valor)
        throw Exception(QStringLiteral("Erro ao ler retorno do xml.\r") + arquivo_);
    return *valor;
}

// The state, and with it the offset, comes from the session's branch, not from the company code in
// the event configuration.
QString TFuncoesUTC::DataHoraUTC(TSQLConnection* Conexao, const QDateTime& DataHora)
{
    const QString uf = G::FRetornaUFEmpresa(Conexao, TSessao::get()->CodigoFilial());
    return G::FDataHoraUTC(Conexao, uf, DataHora);
}

// Takes the date and time as written and drops the offset. "2024-05-10T14:30:45-03:00" is cut to
// 19 characters and loses its T, giving "2024-05-1014:30:45"; the fixed positions then yield 2024,
// 05, 10, 14, 30 and 45. The result is a local QDateTime of 14:30:45, with no shift applied. The
// separators themselves are not checked.
QDateTime TFuncoesUTC::StrUTCParaDataHora(const QString& Texto)
{
    QString t = Texto.left(19);
    t.remove(QLatin1Char('T'));
    bool ok[6] = {};
    const int ano = t.mid(0, 4).toInt(&ok[0]);
    const int mes = t.mid(5, 2).toInt(&ok[1]);
    const int dia = t.mid(8, 2).toInt(&ok[2]);
    const int hora = t.mid(10, 2).toInt(&ok[3]);
    const int minuto = t.mid(13, 2).toInt(&ok[4]);
    const int segundo = t.mid(16, 2).toInt(&ok[5]);
    const QDateTime d(QDate(ano, mes, dia), QTime(hora, minuto, segundo));
    // A missing part fails here: "2024-05-10" alone has no hour digits and throws.
    for (bool b : ok)
        if (!b)
            throw Exception(QStringLiteral("Erro ao converter data :") + Texto + QStringLiteral(" inválida"));
    // Catches dates whose digits parse but which do not exist, such as 30 February.
    if (!d.isValid())
        throw Exception(QStringLiteral("Erro ao converter data :") + Texto + QStringLiteral(" inválida"));
    return d;
}

bool TFuncoesUTC::FusoBrasilia()
{
    try {
        if (!FusoHorarioMaquina().isValid())
            throw Exception(QStringLiteral("O fuso horário da máquina não pôde ser lido."));
        // The zone's standard offset in whole hours, as the authority's time
        // stamps assume it.
        const int horas = qRound(-FBiasFusoHorario() / 60.0);
        const QString texto = (horas < 0 ? QStringLiteral("-") : QString())
                              + QString::number(qAbs(horas)).rightJustified(2, QLatin1Char('0'))
                              + QStringLiteral(":00");
        return texto == QLatin1String("-03:00");
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao verificar fuso horáio de Brásilia \r") + MensagemDe(e));
    }
}

// Empty text returns at once, before the layout type is checked, so callers can pass a blank
// message with type 0. Otherwise the text is cleaned, closed with a full stop and, for
// cancellations, replaced by a connection hint when it speaks of a remote name or server.
QString TTraraMsgErroWS::TratarMensagem(int TipoLeiaute, const QString& Texto)
{
    QString t = Texto.trimmed();
    if (t.isEmpty())
        return t;
    t = LimparTexto(t);
    // The comparison needs the cleaned text, so it must stay after LimparTexto.
    if (t == QLatin1String("- -"))
        t = QStringLiteral("Problema na Sefaz e/ou a Sefaz não disponibilizou o motivo real da recusa.");
    if (!t.trimmed().endsWith(QLatin1Char('.')))
        t += QLatin1Char('.');
    if (TipoLeiaute == 0)
        throw Exception(QStringLiteral("TpLeiaute não pode ser nulo"));
    if (TipoLeiaute == TGeraXmlLeiauteTEvento::kCancelamento) {
        // The match is case-sensitive: "nome remoto" is recognised, "Nome remoto" is not.
        for (const char* rede : {"nome remoto", "remote name", "servidor remoto", "remote server"})
            if (t.contains(QString::fromLatin1(rede), Qt::CaseSensitive))
                return QStringLiteral("Ocorreu problema no cancelamento, verifique conexão de rede e a internet.");
    }
    return t;
}

// Brings texts that arrive in different encodings to one readable form, then shortens or replaces
// them. Trimming happens at the start and after a prefix is cut, but not after the table's
// replacements.
QString TTraraMsgErroWS::LimparTexto(const QString& Texto)
{
    QString t = Texto.trimmed();
    if (t.isEmpty())
        return t;
    const auto c = [](ushort U) { return QString(QChar(U)); };
    const QString a3 = c(0xC3);
    // Accents and signs; then UTF-8 read as the Western code page; then the
    // DOS code page's letters.
    const std::pair<QString, QString> trocas[] = {
        {QStringLiteral("ç"), QStringLiteral("c")}, {QStringLiteral("à"), QStringLiteral("a")},
        {QStringLiteral("á"), QStringLiteral("a")}, {QStringLiteral("ó"), QStringLiteral("o")},
        {QStringLiteral("ã"), QStringLiteral("a")}, {QStringLiteral("ê"), QStringLiteral("e")},
        {QStringLiteral("ô"), QStringLiteral("o")}, {QStringLiteral("§"), QStringLiteral(" ")},
        {QStringLiteral("$"), QStringLiteral(" ")}, {QStringLiteral("@"), QStringLiteral(" ")},
        {QStringLiteral("£"), QStringLiteral(" ")}, {QStringLiteral("ü"), QStringLiteral("u")},
        {QStringLiteral("#"), QStringLiteral(" ")}, {QStringLiteral("1ª"), QStringLiteral("1")},
        {QStringLiteral("1º"), QStringLiteral("1")}, {QStringLiteral("  "), QStringLiteral(" ")},
        {a3 + c(0xA1), QStringLiteral("a")}, {a3 + QStringLiteral(" "), QStringLiteral("a")},
        {a3 + c(0xA3), QStringLiteral("a")}, {a3 + c(0xA2), QStringLiteral("a")},
        {a3 + c(0xA9), QStringLiteral("é")}, {a3 + c(0xAA), QStringLiteral("e")},
        {a3 + c(0xAD), QStringLiteral("i")}, {a3 + c(0xB3), QStringLiteral("o")},
        {a3 + c(0xB4), QStringLiteral("o")}, {a3 + c(0xB5), QStringLiteral("o")},
        {a3 + c(0xBA), QStringLiteral("ú")}, {a3 + c(0xA7), QStringLiteral("c")},
        {a3 + c(0x81), QStringLiteral("A")}, {a3 + QStringLiteral("?"), QStringLiteral("A")},
        {a3 + c(0x8D), QStringLiteral("I")}, {c(0xC6), QStringLiteral("ã")},
        {c(0x201C), QStringLiteral("ô")}, {c(0x2021), QStringLiteral("ç")},
        {a3 + c(0xBC), QStringLiteral("ü")}, {QStringLiteral("usu") + c(0xA0) + QStringLiteral("rio"), QStringLiteral("usuário")},
        {QStringLiteral("cao"), QStringLiteral("ção")}, {QStringLiteral("j") + a3 + c(0xA1), QStringLiteral("já")},
    };
    for (const auto& [de, para] : trocas)
        t.replace(de, para);
    // Drops everything up to the first "ion: ", which removes an exception class prefix. In
    // "Exception: Falha" the match is at 6, so the text from position 10 on is kept and trimmed to
    // "Falha".
    const int ion = t.indexOf(QLatin1String("ion: "));
    if (ion >= 0)
        t = t.mid(ion + 4).trimmed();
    t.replace(QStringLiteral("Rejeicao"), QStringLiteral("Rejeição"));
    if (t.contains(QLatin1String("SSL")))
        return QStringLiteral("A operação foi cancelada.");
    // A text that mentions "cancel" is reduced to the cancelled message unless its first ten
    // characters are "-Rejeição-", so a refusal marked that way keeps its reason. The table has
    // already turned "-Rejeicao-" into the accented form, so both spellings pass.
    if (t.contains(QLatin1String("cancel")) && t.left(10) != QStringLiteral("-Rejeição-"))
        return QStringLiteral("A operação foi cancelada.");
    return t;
}
