/*
 * Asks the authority two things, whether its service is up and what became of one NF-e, and holds
 * a few small helpers for returned quantities and series. Both queries take the same path: load
 * the branch's parameters into the shared valores(), write a request XML, delete the old answer,
 * run the signer command, look for an A3 certificate message, then wait for the answer file and
 * read it. The parameters must be loaded before valores() is read, because the state, layout
 * version and A3 setting come from there. The status query also records the authority's clock.
 */
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/relogio.h"
#include "core/log/log.h"
#include "core/sessao/sessao_atual.h"
#include "model/fiscal/certificado/fuso_horario_bo.h"
#include "model/fiscal/emissao/mensagemnfe_dao.h"
#include "model/fiscal/notas/entrada/nfentri_dao.h"
#include "nfe/binding/carregar_nfe.h"
#include "nfe/exchange/retorno_certificado_a3.h"
#include "nfe/exchange/troca_interna_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"

#include <QFile>

using trocaNFe::valores;

namespace {

// The authority's receipt time "yyyy-mm-ddThh:mm:ss-03:00" kept as its
// offset, date and time; a failure keeps the last ones.
void PGravaRelogioAutoridade(TSQLConnection* Conexao, const QString& DhRecbto)
{
    // For "2024-03-05T14:07:09-03:00" the pieces stored are "-03:00", "05/03/2024" and "14:07:09".
    // The positions are fixed, so the text must have the offset as its last six characters. The
    // exception is swallowed because the status answer remains valid even when the clock can't be
    // stored.
    try {
        const QString d = DhRecbto.trimmed();
        TFusoHorarioBO::getInstancia(Conexao)->GravaFusoHorario(
            d.right(6), d.mid(8, 2) + QLatin1Char('/') + d.mid(5, 2) + QLatin1Char('/') + d.left(4), d.mid(11, 8));
    } catch (const std::exception&) {
    }
}

QString mensagemConsulta(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& CStat,
                         const QString& Motivo)
{
    QString mensagem;
    TMensagemnfeDao(Conexao).RetornaMensagem(CStat, Motivo, mensagem, QString(), CodEmpresa, QString(), false);
    return mensagem;
}

// "day/month/year hh:mm:ss" of the authority's date-time text.
QString dataHoraConsulta(const QString& Texto)
{
    // 19 is the length of "yyyy-mm-ddThh:mm:ss", so anything shorter gives an empty text instead
    // of a cut date. The offset after it is dropped without converting the time:
    // "2024-03-05T14:07:09-03:00" becomes "05/03/2024 14:07:09".
    if (Texto.size() < 19)
        return {};
    return Texto.mid(8, 2) + QLatin1Char('/') + Texto.mid(5, 2) + QLatin1Char('/') + Texto.left(4) + QLatin1Char(' ')
           + Texto.mid(11, 8);
}

}  // namespace

void TClassGerarXmlNfe::PGerarXMLConsSitNFe(const QString& Arquivo, const QString& Chave, const QString& Versao,
                                            const QString& Ambiente)
{
    trocaNFe::gravarTexto(Arquivo, FConsultaSituacaoXml(Chave, Versao, Ambiente).toUtf8());
}

void TClassGerarXmlNfe::PGerarXMLConsStatServ(const QString& UF, const QString& Arquivo, const QString& Ambiente,
                                              const QString& Versao)
{
    // The first arg call fills the three texts in one pass and the second puts the numeric state
    // code in the remaining %4. Version and environment come from parameters, so they are escaped
    // to keep the XML well formed.
    trocaNFe::gravarTexto(Arquivo, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><consStatServ "
                                                  "xmlns=\"%1\" versao=\"%2\"><tpAmb>%3</tpAmb><cUF>%4</cUF>"
                                                  "<xServ>STATUS</xServ></consStatServ>")
                                       .arg(kNamespaceNFe, Versao.toHtmlEscaped(), Ambiente.toHtmlEscaped())
                                       .arg(FRetornaCodigoUF(UF))
                                       .toUtf8());
}

// The return value and Mensagem carry the same text, and empty means the service can be used.
// Marca names the request and answer files, so queries that may overlap need different marks.
QString TClassGerarXmlNfe::FConsultaStatusServico(TSQLConnection* Conexao, const QString& Marca, QString& Mensagem,
                                                  const QString& Url, const QString& CodEmpresa,
                                                  TEstadoAssinaturaA3* A3)
{
    Mensagem.clear();
    // The flag is reset so that a failure left by an earlier call isn't taken for this one's.
    if (A3)
        A3->FalhaAssinaturaA3 = false;
    const auto p = TParametrosBO::get(Conexao)->RetornaParanfe(CodEmpresa);
    const QString ambiente = p->GetTipoambiente().trimmed();
    if (ambiente.isEmpty()) {
        Mensagem = QStringLiteral("Falta informação do tipo de ambiente nos parametros da NFe.");
        return Mensagem;
    }
    PAtualizaArquivosNFe(Conexao, CodEmpresa);
    PCarregaParametrosNFe(Conexao, CodEmpresa);
    const QString uf = FRetornaUFEmpresa(Conexao, CodEmpresa);
    const QString pedido = trocaNFe::pastaXml(QStringLiteral("ConsSitWs") + Marca + QStringLiteral(".xml"));
    const QString retorno = trocaNFe::pastaXml(QStringLiteral("RetSitWs") + Marca + QStringLiteral(".xml"));
    PGerarXMLConsStatServ(uf, pedido, ambiente, valores().VersaoDadosCabecXML);
    // An address given by the caller wins over the registered one. The lookup uses service "1" for
    // status, while the note query below uses "6".
    const QString url = Url.isEmpty() ? FRetornaURLWebService(Conexao, valores().UFWS, QStringLiteral("1"), ambiente,
                                                              valores().VersaoLayout)
                                      : Url;
    if (url.isEmpty()) {
        // The request was already written by now, so this early exit has to remove it itself.
        PApagaArquivo(pedido);
        Mensagem = QStringLiteral("A URL para a consulta da situação do serviço na SEFAZ não foi cadastrada.");
        return Mensagem;
    }
    PApagaArquivo(retorno);
    PApagaArquivo(retorno + QStringLiteral(".txt"));
    GravarINIAssinador(Conexao, QString(), CodEmpresa);
    // The second argument joins the branch's state code and the header version with a semicolon,
    // as in "35;4.00". The state is the branch's own even when the address belongs to another
    // state in UFWS.
    PExecutarWs(Conexao,
                FComandoAssinador(QStringLiteral("status"),
                                  {url, QString::number(FRetornaCodigoUF(uf)) + QLatin1Char(';') +
                                            valores().VersaoCabecXML,
                                   pedido, retorno}),
                retorno, CodEmpresa, valores().A3 == QLatin1String("S"));
    // The A3 result is checked before the wait, so a certificate failure is reported at once and
    // the wait is skipped.
    if (const QString a3 = TTrataRetornoCertificadoA3(Conexao, retorno, CodEmpresa).RetornaMensagem(A3);
        !a3.isEmpty()) {
        Mensagem = a3;
    } else if (!FAguardaArqRetorno(retorno, false, nullptr)) {
        QString fatal;
        FErroFatalAssinador(retorno, fatal);
        // Only a fatal text starting with "-" is shown, without that dash: "-Falha" is reported as
        // "Falha". Any other content gives way to the message that the file wasn't found.
        Mensagem = fatal.startsWith(QLatin1Char('-'))
                       ? fatal.mid(1)
                       : QStringLiteral("Arquivo de retorno %1 não encontrado no diretório.").arg(retorno);
    } else {
        const auto r = nfe::LoadretConsStatServ(retorno);
        const QString cStat = r->Get_cStat();
        // Any answer with a status code updates the clock, including one saying the service is
        // stopped.
        if (!cStat.isEmpty())
            PGravaRelogioAutoridade(Conexao, r->Get_dhRecbto());
        // 107 and 113 leave Mensagem empty, which callers read as available. 114 gets its own
        // prefix, and every other code, an empty one included, is reported through the message
        // lookup.
        if (cStat == QLatin1String("114"))
            Mensagem = QStringLiteral("SVC desabilitada") +
                       mensagemConsulta(Conexao, CodEmpresa, cStat, r->Get_xMotivo());
        else if (cStat != QLatin1String("107") && cStat != QLatin1String("113"))
            Mensagem = mensagemConsulta(Conexao, CodEmpresa, cStat, r->Get_xMotivo());
    }
    PApagaArquivo(pedido);
    return Mensagem;
}

void TClassGerarXmlNfe::PConsultarStatusServicoFilial()
{
    try {
        QString mensagem;
        FConsultaStatusServico(TConexao::getInstancia()->GetConexao(),
                               relogio::agora().toString(QStringLiteral("ddMMyyyyhhmmss")), mensagem, QString(),
                               sessaoAtual::codigoFilial());
    } catch (...) {
        // Only the clock it records matters; a failure leaves the last one.
    }
}

// Every output is cleared first, so after a failure nothing from an earlier note remains in them.
void TClassGerarXmlNfe::PLerRetornoConsulta(TSQLConnection* Conexao, const QString& CodEmpresa,
                                            const QString& Arquivo, QString& CStat, QString& Protocolo,
                                            QString& DataHora, QString& MensagemRetorno)
{
    CStat.clear();
    Protocolo.clear();
    DataHora.clear();
    MensagemRetorno.clear();
    if (!FAguardaArqRetorno(Arquivo, false, nullptr)) {
        // FConsultaNotaSefaz compares against this exact text to tell a missing answer from one
        // that arrived, so both places must change together.
        MensagemRetorno = QStringLiteral("Arquivo da consulta não foi retornado.");
        return;
    }
    try {
        const auto r = nfe::LoadretConsSitNFe(Arquivo);
        CStat = r->Get_cStat();
        MensagemRetorno = mensagemConsulta(Conexao, CodEmpresa, CStat, r->Get_xMotivo());
        // An answer may come without a protocol, for instance when the authority doesn't know the
        // note. Protocolo and DataHora then stay empty while CStat and the message are still
        // filled.
        if (const auto prot = r->Get_protNFe())
            if (const auto inf = prot->Get_infProt()) {
                DataHora = dataHoraConsulta(inf->Get_dhRecbto());
                Protocolo = inf->Get_nProt();
            }
    } catch (const std::exception&) {
        MensagemRetorno =
            QStringLiteral("Arquivo de retorno %1 não encontrado no diretório.").arg(QStringLiteral("da consulta ") + Arquivo);
    }
}

// Mensagem and CStat are cleared here, the other outputs only in PLerRetornoConsulta. After an A3
// message, which returns earlier, those still hold what the caller passed in.
void TClassGerarXmlNfe::FConsultaNotaSefaz(TSQLConnection* Conexao, const QString& Chave, QString& Mensagem, bool SVC,
                                           const QString& CodEmpresa, QString& Protocolo, QString& DataHora,
                                           QString& MensagemRetorno, QString& CStat, TEstadoAssinaturaA3* A3)
{
    Mensagem.clear();
    CStat.clear();
    PCarregaParametrosNFe(Conexao, CodEmpresa);
    const auto p = TParametrosBO::get(Conexao)->RetornaParanfe(CodEmpresa);
    const QString versao = p->GetVersaoconssitxml().trimmed();
    const auto& v = valores();
    const QString marca = QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyhhmmss"));
    const QString pedido = trocaNFe::pastaXml(QStringLiteral("Consulta") + marca + QStringLiteral(".xml"));
    // The request is named by the moment but the answer by the access key, so repeated queries of
    // one note share the same answer file.
    const QString retorno = trocaNFe::pastaXml(QStringLiteral("RetConsulta") + Chave + QStringLiteral(".xml"));
    PGerarXMLConsSitNFe(pedido, Chave, versao, v.TipoAmbiente);
    // The SVC state is looked up only when not yet known and is kept in the shared values, where v
    // sees it too. If it remains empty, the next step falls back to the normal state in UFWS.
    if (SVC && v.UFSVC.isEmpty())
        configuracoesFiscais::PRetornaUFContingenciaSVC(sessaoAtual::codigoFilial(), Conexao, valores().UFSVC);
    const QString uf = SVC && !v.UFSVC.isEmpty() ? v.UFSVC : v.UFWS;
    const QString url = FRetornaURLWebService(Conexao, uf, QStringLiteral("6"), v.TipoAmbiente, v.VersaoLayout);
    // An answer of an earlier query would read as this one's.
    PApagaArquivo(retorno);
    GravarINIAssinador(Conexao, QString(), CodEmpresa);
    PExecutarWs(Conexao,
                FComandoAssinador(QStringLiteral("consultanota"),
                                  {url,
                                   QString::number(FRetornaCodigoUF(FRetornaUFEmpresa(Conexao, CodEmpresa))) +
                                       QLatin1Char(';') + versao,
                                   pedido, retorno}),
                retorno, CodEmpresa, v.A3 == QLatin1String("S"));
    if (const QString a3 = TTrataRetornoCertificadoA3(Conexao, retorno, CodEmpresa).RetornaMensagem(A3);
        !a3.isEmpty()) {
        Mensagem = a3;
        return;
    }
    PLerRetornoConsulta(Conexao, CodEmpresa, retorno, CStat, Protocolo, DataHora, MensagemRetorno);
    // "Concluído." says only that an answer file came. What the authority decided about the note
    // is in CStat and MensagemRetorno.
    Mensagem = MensagemRetorno == QStringLiteral("Arquivo da consulta não foi retornado.") ? MensagemRetorno
                                                                                        : QStringLiteral("Concluído.");
}

// Share of the invoiced item being returned, in percent: 3 units out of 12 sold give 25. A
// quantity of zero or less gives 0 without touching the database, and so does an item with no
// quantity sold, which avoids dividing by zero.
double TClassGerarXmlNfe::FPercentualDevolvido(const QString& CodEmpresa, const QString& NumeroNF,
                                               const QString& CodGrade, const QString& CodProd, double Quantidade)
{
    if (Quantidade <= 0)
        return 0;
    try {
        const double total =
            TNfentriDao(TConexao::get()->GetConexao()).RetornaQuantidadeSaida(CodEmpresa, NumeroNF, CodProd, CodGrade);
        const double percentual = total > 0 ? Quantidade / total * 100 : 0;
        return percentual > 0 ? percentual : 0;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao consultar a quantidade do item na nota.\r") + MensagemDe(e));
    }
}

// Shortens a series starting with 9 to two characters by turning its second and third digits into
// one character, code n + 48. "905" gives "95" and "917" gives "9A", since 17 + 48 is 65.
// Characters after the third are ignored, and a series that is shorter, starts otherwise or isn't
// numeric there gives an empty text.
QString TClassGerarXmlNfe::FSerieCodificada(const QString& Serie)
{
    if (Serie.size() < 3 || !Serie.startsWith(QLatin1Char('9')))
        return {};
    bool ok = false;
    const int n = Serie.mid(1, 2).toInt(&ok);
    if (!ok)
        return {};
    return Serie.left(1) + QChar(n + 48);
}

void TClassGerarXmlNfe::PConsultaStatusServico(TSQLConnection* Conexao, const QString& Marca, const QString& CodEmpresa,
                                               const QString& Url, QString& Mensagem)
{
    // A blank branch means the session's one, and an empty mark is replaced by the current moment
    // to the second.
    const QString filial = CodEmpresa.trimmed().isEmpty() ? sessaoAtual::codigoFilial() : CodEmpresa;
    const QString marca =
        Marca.isEmpty() ? relogio::agora().toString(QStringLiteral("ddMMyyyyhhmmss")) : Marca;
    FConsultaStatusServico(Conexao, marca, Mensagem, Url, filial);
}
