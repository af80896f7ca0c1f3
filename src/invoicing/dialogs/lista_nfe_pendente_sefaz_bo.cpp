/*
 * Lists the branch's recent outgoing invoices whose authority status is still open, asks the tax
 * authority about the chosen ones and writes the answer back to COMPLNFE. ConsultaNota is the
 * core: it looks up the access key, runs the query through the registered communication service
 * and, for authorised invoices, reads the XML answer saved in the parameter directory. Both the
 * marked-invoice query and the cancelling of replaced invoices go through it. The cancelling step
 * depends on it running first, because it then judges the refreshed status and the answer file.
 * Message lines gather in resultado_, which ConsultaNotas clears before each run.
 */
#include "invoicing/dialogs/lista_nfe_pendente_sefaz_bo.h"

#include "access/sessao.h"
#include "core/conexao/transacoes.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/sessao/sessao_atual.h"
#include "model/estoque/movimento/cancela_fatur.h"
#include "model/fiscal/complementos/complnfe.h"
#include "model/fiscal/complementos/complnfe_dao.h"
#include "model/fiscal/emissao/comunicacao_nfe.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

using namespace Qt::Literals::StringLiterals;

namespace listaNfePendenteDetalhe {

// Compared word for word with the text the communication service returns, so a change of wording
// here would stop ConsultaNota from recognising a missing answer.
const QString kSemRetorno = u"Arquivo da consulta não foi retornado."_s;

// What the situation answer (retConsSitNFe) says.
struct TRespostaSituacao {
    // True when the XML parsed without error and carried a cStat. The other fields may be partly
    // filled while this is false, so callers test it first.
    bool lida = false;
    QString cStat;
    QString xMotivo;
    QString dhRecbto;      // protNFe/infProt
    QString motivoProt;    // protNFe/infProt/xMotivo
    QString protNFe;       // the protNFe element as answered
};

// Walks the XML while keeping the path of open elements, because cStat and xMotivo occur both
// directly under the root and inside infProt. A file that can't be opened gives a result with lida
// false.
TRespostaSituacao lerResposta(const QString& Arquivo)
{
    TRespostaSituacao r;
    QFile f(Arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return r;
    const QByteArray texto = f.readAll();
    // A stream reader neither fetches nor expands anything outside the text.
    QXmlStreamReader x(texto);
    // Names of the open elements, root first. Its size is the depth, which tells the answer's own
    // cStat (depth 2) from the protocol's cStat (depth 4).
    QStringList caminho;
    qint64 inicioProt = -1;
    while (!x.atEnd()) {
        const auto t = x.readNext();
        if (t == QXmlStreamReader::StartElement) {
            // At this point the path holds the root alone, so this is a protNFe directly below it.
            // The offset is the position just after the opening tag, from which the tag's start is
            // searched backwards later.
            if (x.name() == u"protNFe"_s && caminho.size() == 1)
                inicioProt = x.characterOffset();
            caminho << x.name().toString();
            const QString c = caminho.join(u'/');
            if (caminho.size() == 2 && (x.name() == u"cStat"_s || x.name() == u"xMotivo"_s)) {
                (x.name() == u"cStat"_s ? r.cStat : r.xMotivo) = x.readElementText();
                // readElementText has already consumed the closing tag, so the EndElement branch
                // won't see it. The name must be popped here, or every later depth would be one
                // too high.
                caminho.removeLast();
            } else if (c.endsWith(u"protNFe/infProt/dhRecbto"_s) || c.endsWith(u"protNFe/infProt/xMotivo"_s)) {
                (x.name() == u"dhRecbto"_s ? r.dhRecbto : r.motivoProt) = x.readElementText();
                caminho.removeLast();
            }
        } else if (t == QXmlStreamReader::EndElement) {
            // The element is cut from the original text rather than rebuilt, so it is kept exactly
            // as answered, attributes and spacing included.
            if (x.name() == u"protNFe"_s && caminho.size() == 2 && inicioProt >= 0) {
                // From the opening tag to the end of the closing one.
                const QString todo = QString::fromUtf8(texto);
                const int abre = todo.lastIndexOf(u"<protNFe"_s, int(inicioProt));
                const int fecha = todo.indexOf(u"</protNFe>"_s, abre);
                // 10 is the length of the closing tag "</protNFe>". With the opening tag at 50 and
                // the closing one at 200, the cut takes 160 characters, up to position 209.
                if (abre >= 0 && fecha > abre)
                    r.protNFe = todo.mid(abre, fecha + 10 - abre);
            }
            if (!caminho.isEmpty())
                caminho.removeLast();
        }
    }
    r.lida = !x.hasError() && !r.cStat.isEmpty();
    return r;
}

// Keeps the first 19 characters, so "2024-05-10T14:30:00-03:00" becomes 14:30:00 with the offset
// dropped and no conversion of the hour. Text in another layout gives an invalid QDateTime.
QDateTime dataHoraSefaz(const QString& Texto)
{
    return QDateTime::fromString(Texto.left(19), u"yyyy-MM-ddTHH:mm:ss"_s);
}

// Binds the four parameters of kChave, so that clause must already be part of the statement. The
// series is bound as trimmed and again zero-filled to two digits, which lets "1" find a row stored
// as "1" or "01".
void chaveNota(TSQLQuery& Q, const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    Q.ParamByName(u"PCODEMPRESA"_s).SetAsString(CodEmpresa);
    Q.ParamByName(u"PNUMNF"_s).SetAsString(NumNF.trimmed());
    Q.ParamByName(u"PSERIE"_s).SetAsString(Serie.trimmed());
    Q.ParamByName(u"PSERIE2"_s).SetAsString(TFuncoes::PreencherZerosEsquerda(Serie.trimmed(), 2));
}

const QString kChave = u" WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF AND SERIE IN (:PSERIE, :PSERIE2)"_s;

// The text without its XML declaration, whatever its version, encoding or
// spacing: the parser says where the declaration ends. The text unchanged
// when it has none.
QString semDeclaracao(const QString& Texto)
{
    // A StartDocument token comes first even for text with no declaration, and the document
    // version is then empty. That is why both conditions are tested before anything is cut.
    QXmlStreamReader x(Texto);
    if (x.readNext() != QXmlStreamReader::StartDocument || x.documentVersion().isEmpty())
        return Texto;
    return Texto.mid(int(x.characterOffset())).trimmed();
}

}  // namespace listaNfePendenteDetalhe

using namespace listaNfePendenteDetalhe;

// The CASE takes the first match, so the order of its branches matters: a rejected invoice already
// cancelled locally is named before the replaced test, and a replaced one that was rejected is
// shown as replaced instead of plain rejected. Invoices flagged as replaced are also listed under
// other statuses, as long as they hold neither a cancellation reason nor a cancellation XML.
QList<TNotaPendenteSefaz> TListaNfePendenteSefazBO::CarregaNotas()
{
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT NFSAIDC.NUMNF, NFSAIDC.SERIE, NFSAIDC.DT_EMISSAO, CLIENTE.CODCLIENTE || ' - ' || "
               "CLIENTE.NOME AS CLIENTE, NFSAIDC.TOTALNF, COMPLNFE.STATUS, CASE "
               "WHEN COMPLNFE.STATUS = 'E' THEN 'Sem Retorno Sefaz' "
               "WHEN COMPLNFE.STATUS IN ('I', 'V') THEN 'Inic. Transmissão' "
               "WHEN COMPLNFE.STATUS = 'P' THEN 'Pendente' "
               "WHEN COMPLNFE.STATUS = 'R' AND NFSAIDC.CANCELADO = 'S' THEN 'Rejeitada Sefaz/Canc.Qvd' "
               "WHEN COMPLNFE.NFSUBSTITUIDASVC = 1 AND COMPLNFE.STATUS <> 'A' THEN 'NF Substituída/Contingência' "
               "WHEN COMPLNFE.STATUS = 'S' THEN 'NF Substituída/Contingência' "
               "WHEN COMPLNFE.STATUS = 'R' THEN 'Rejeitada' END AS NOMESTATUS "
               "FROM NFSAIDC JOIN COMPLNFE ON COMPLNFE.CODEMPRESA = NFSAIDC.CODEMPRESA AND COMPLNFE.NUMNF = "
               "NFSAIDC.NUMNF AND COMPLNFE.SERIE = NFSAIDC.SERIE JOIN CLIENTE ON CLIENTE.CODCLIENTE = "
               "NFSAIDC.CODCLIENTE WHERE NFSAIDC.DT_EMISSAO BETWEEN :PDATAINI AND :PDATAFIM AND "
               "(COMPLNFE.STATUS IN ('E', 'I', 'V', 'P', 'R', 'S') OR (COMPLNFE.NFSUBSTITUIDASVC = 1 AND "
               "COALESCE(COMPLNFE.MOTIVOCANC, '') = '' AND COALESCE(COMPLNFE.CANCELXML, '') = '')) "
               "AND COMPLNFE.CODEMPRESA = :PEMPRESA ORDER BY NFSAIDC.NUMNF"_s;
    // The window hangs on the session's movement date, not on the machine's clock. A movement date
    // of 31 March lists issue dates from 1 March on.
    const QDateTime movimento(TSessao::get()->RetornaDataMovimento().date(), QTime());
    q.ParamByName(u"PDATAINI"_s).SetAsDateTime(movimento.addDays(-30));
    q.ParamByName(u"PDATAFIM"_s).SetAsDateTime(movimento);
    q.ParamByName(u"PEMPRESA"_s).SetAsString(sessaoAtual::codigoFilial());
    q.Open();
    QList<TNotaPendenteSefaz> notas;
    for (; !q.Eof(); q.Next()) {
        TNotaPendenteSefaz n;
        n.NumNF = q.FieldByName(u"NUMNF"_s).AsString().trimmed();
        n.Serie = q.FieldByName(u"SERIE"_s).AsString().trimmed();
        n.DtEmissao = q.FieldByName(u"DT_EMISSAO"_s).AsDateTime();
        n.Cliente = q.FieldByName(u"CLIENTE"_s).AsString().trimmed();
        n.TotalNF = q.FieldByName(u"TOTALNF"_s).AsFloat();
        n.Status = q.FieldByName(u"STATUS"_s).AsString().trimmed();
        n.NomeStatus = q.FieldByName(u"NOMESTATUS"_s).AsString().trimmed();
        notas.append(n);
    }
    return notas;
}

// Read from the parameters on first use and kept. The flag is separate from the text so that a
// blank directory also counts as read.
QString TListaNfePendenteSefazBO::diretorio()
{
    if (!diretorioLido_) {
        diretorio_ = TParametrosBO::get(conexao_)->BuscaParanfe(sessaoAtual::codigoFilial())->GetDiretorioxml().trimmed();
        diretorioLido_ = true;
    }
    return diretorio_;
}

void TListaNfePendenteSefazBO::linha(const QString& NumNF, const QString& Texto)
{
    resultado_ << NumNF + u"       "_s + Texto;
}

QStringList TListaNfePendenteSefazBO::ConsultaNotas(const QList<TNotaPendenteSefaz>& Notas,
                                                    const QSet<QString>& Marcadas)
{
    resultado_.clear();
    // Makes diretorio() read the parameter again, so a directory changed between two runs is
    // picked up.
    diretorioLido_ = false;
    for (const TNotaPendenteSefaz& n : Notas)
        if (Marcadas.contains(n.NumNF))
            ConsultaNota(n);
    return resultado_;
}

// Takes the invoices flagged as replaced that have no PEDIDOESTORNO row yet. The others are passed
// over without a query to the authority.
void TListaNfePendenteSefazBO::CancelaSubstituidas(const QList<TNotaPendenteSefaz>& Notas)
{
    const QString filial = sessaoAtual::codigoFilial();
    for (const TNotaPendenteSefaz& n : Notas)
        if (NotaSubstituidaSemEstorno(filial, n.NumNF, true, n.Serie))
            cancelaSubstituida(n);
}

// Queries the authority first and then decides from the stored status whether to cancel. Each
// early return leaves the invoice as the query left it.
void TListaNfePendenteSefazBO::cancelaSubstituida(const TNotaPendenteSefaz& Nota)
{
    const QString filial = sessaoAtual::codigoFilial();
    TComplnfeDao complementos(conexao_);
    // Loaded before the query on purpose of order: ConsultaNota may fill MOTIVOCANC itself, and
    // the test further down needs the reason as it stood beforehand.
    const std::unique_ptr<TComplnfe> complemento = complementos.RetornarComplnfe(filial, Nota.NumNF, Nota.Serie);
    const QString substituta = TNfsaidcDao(conexao_).RetornaNotaSubstitutaSVC(filial, Nota.NumNF, Nota.Serie);
    if (!ConsultaNota(Nota))
        return;
    // Read after ConsultaNota because that call may have changed it to A or R; the status in Nota
    // dates from when the list was loaded.
    const QString status = complementos.RetornarStatus(filial, Nota.NumNF, Nota.Serie).trimmed();
    // Goes on when the invoice is still replaced without a reversal, or when a replacement invoice
    // was found for it. One of the two is enough.
    if (!NotaSubstituidaSemEstorno(filial, Nota.NumNF, true, Nota.Serie) && substituta.isEmpty())
        return;
    if (status != u"A"_s && status != u"S"_s && status != u"R"_s)
        return;
    // Nothing is left to do when a reason was already stored and the answer file just fetched
    // reports the cancellation. Either one alone doesn't stop the process.
    if (complemento && !complemento->GetMotivocanc().trimmed().isEmpty() && NotaCancelada(complemento->GetChaveacesso().trimmed()))
        return;
    const auto& fabrica = Registro<TFabricaCancelaFatur>::atual();
    if (!fabrica)
        registroDetalhe::naoImplementada();
    TOpcoesCancelaFaturamento o;
    o.SemPermissao = o.Regerar = o.LiquidaAVista = o.FaturamentoIncompleto = o.OpcaoNota2 = true;
    o.Contingencia = true;
    // An authorised invoice is cancelled at the authority; a rejected or
    // replaced one has its number voided.
    o.CancelaNaSefaz = status == u"A"_s;
    fabrica(conexao_, true)->FCancelaFaturamento(filial, QString(), QString(), Nota.NumNF, Nota.Serie, QString(), o);
}

// Returns false when the invoice has no COMPLNFE row, or when no answer came back for one not
// listed as pending. True means that the caller may go on, not that the update worked: an
// unreadable answer file and a failed write also return true, each with its message line.
bool TListaNfePendenteSefazBO::ConsultaNota(const TNotaPendenteSefaz& Nota)
{
    const QString filial = sessaoAtual::codigoFilial();
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT CHAVEACESSO FROM COMPLNFE"_s + kChave;
    chaveNota(q, filial, Nota.NumNF, Nota.Serie);
    q.Open();
    if (q.Eof())
        return false;
    const QString chave = q.FieldByName(u"CHAVEACESSO"_s).AsString().trimmed();
    q.Close();

    const IComunicacaoNFe::TSituacaoNFe s =
        Registro<IComunicacaoNFe>::exigido().ConsultaSituacao(conexao_, filial, chave);
    // Runs one COMPLNFE update in its own transaction. Sql must end before the WHERE, since kChave
    // is appended, and Parametros binds whatever the SET part needs. A database error is rolled
    // back and turned into a message line, so the remaining invoices are still processed.
    const auto gravaStatus = [&](const QString& Sql, const auto& Parametros, const QString& Falha) {
        try {
            PIniciaTransacao(conexao_, 1);
            TSQLQuery u(conexao_);
            u.SQL() << Sql + kChave;
            chaveNota(u, filial, Nota.NumNF, Nota.Serie);
            Parametros(u);
            u.ExecSQL();
            PConfirmaTransacao(conexao_, 1);
            return true;
        } catch (const db::EDatabaseError& e) {
            PCancelaTransacao(conexao_, 1);
            linha(Nota.NumNF, Falha + e.Message());
            return false;
        }
    };

    if (s.CStat == u"100"_s || s.CStat == u"150"_s) {
        // The file name is built from the access key, and NotaCancelada builds the same one. The
        // two must change together.
        const QString arquivo = QDir(diretorio()).filePath(u"RetConsulta"_s + chave + u".xml"_s);
        const TRespostaSituacao r = lerResposta(arquivo);
        if (!r.lida) {
            linha(Nota.NumNF, u"Erro na leitura do arquivo de retorno "_s + arquivo);
            return true;
        }
        // The code and protocol number come from the service's result, while the receipt time and
        // the protNFe element come from the file.
        const bool gravou = gravaStatus(
            u"UPDATE COMPLNFE SET STATUS = 'A', STATUSPROC = :PSTATUSPROC, PROTOCOLO = :PPROTOCOLO, "
            "DATAHORAPROTOCOLO = :PDATAHORA, RETORNOENVIOXML = :PRETORNO"_s,
            [&](TSQLQuery& u) {
                u.ParamByName(u"PSTATUSPROC"_s).SetAsString(s.CStat);
                u.ParamByName(u"PPROTOCOLO"_s).SetAsString(s.Protocolo);
                u.ParamByName(u"PDATAHORA"_s).SetAsDateTime(dataHoraSefaz(r.dhRecbto));
                u.ParamByName(u"PRETORNO"_s).SetAsString(r.protNFe);
            },
            u"Ocorreu erro na gravação do protocolo. Motivo: "_s);
        // A failed write has already added its own line. After a successful one, code 100 in the
        // file reads "Autorizada"; another code shows the protocol's reason or, if that is blank,
        // the answer's general reason.
        if (gravou)
            linha(Nota.NumNF, r.cStat == u"100"_s               ? u"Autorizada"_s
                              : !r.motivoProt.trimmed().isEmpty() ? r.motivoProt
                                                                  : r.xMotivo);
        return true;
    }
    // Any code other than 101 ends here. Of these invoices, only those listed as pending have
    // their status rewritten; the rest just get the authority's message.
    if (s.CStat != u"101"_s) {
        if (Nota.Status == u"P"_s)
            gravaStatus(u"UPDATE COMPLNFE SET STATUS = 'R'"_s, [](TSQLQuery&) {},
                        u"Ocorreu erro na gravação do status. Motivo: "_s);
        else if (s.Retorno == kSemRetorno || s.Mensagem == kSemRetorno)
            return false;
        linha(Nota.NumNF, s.Mensagem);
        return true;
    }
    // Code 101 means cancelled at the authority. The event is stored only if it isn't fully
    // recorded yet, so an existing XML and reason are not overwritten. STATUS isn't touched on
    // this path.
    if (!CancelamentoGravado(Nota.NumNF, Nota.Serie, filial))
        GravaCancelamento(Nota.NumNF, Nota.Serie, chave, filial);
    linha(Nota.NumNF, s.Mensagem);
    return true;
}

// With Verificar false, the replaced flag alone decides. With true, the invoice must also have no
// row in PEDIDOESTORNO.
bool TListaNfePendenteSefazBO::NotaSubstituidaSemEstorno(const QString& CodEmpresa, const QString& NumNF,
                                                         bool Verificar, const QString& Serie)
{
    const std::unique_ptr<TComplnfe> c = TComplnfeDao(conexao_).RetornarComplnfe(CodEmpresa, NumNF, Serie);
    if (!c || c->Getnfsubstituidasvc() != 1)
        return false;
    if (!Verificar)
        return true;
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT FIRST 1 NUMNF FROM PEDIDOESTORNO"_s + kChave;
    chaveNota(q, CodEmpresa, NumNF, Serie);
    q.Open();
    return q.Eof();
}

// Judges from the answer file of the last query for this key, without contacting the authority, so
// it should follow ConsultaNota. A missing or unreadable file counts as not cancelled, as does an
// exception while finding the directory.
bool TListaNfePendenteSefazBO::NotaCancelada(const QString& Chave)
{
    try {
        const TRespostaSituacao r = lerResposta(QDir(diretorio()).filePath(u"RetConsulta"_s + Chave + u".xml"_s));
        return r.lida && (r.cStat == u"101"_s || r.cStat == u"155"_s);
    } catch (const std::exception&) {
        return false;
    }
}

// Both the signed XML and the reason must be filled. With just one of them, the answer is false
// and ConsultaNota tries to store the pair again.
bool TListaNfePendenteSefazBO::CancelamentoGravado(const QString& NumNF, const QString& Serie,
                                                   const QString& CodEmpresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT CANCELASSINADAXML, MOTIVOCANC FROM COMPLNFE"_s + kChave;
    chaveNota(q, CodEmpresa, NumNF, Serie);
    q.Open();
    if (q.Eof())
        return false;
    return !q.FieldByName(u"CANCELASSINADAXML"_s).AsString().trimmed().isEmpty()
           && !q.FieldByName(u"MOTIVOCANC"_s).AsString().trimmed().isEmpty();
}

// Returns the text between the first Abre and the next Fecha, or an empty string if either is
// absent. For "<xJust>erro</xJust>", i is 0 and f is 11, so the cut starts at 7 and takes 11 - 0 -
// 7 = 4 characters: "erro".
QString TListaNfePendenteSefazBO::ExtraiTag(const QString& Texto, const QString& Abre, const QString& Fecha)
{
    const int i = Texto.indexOf(Abre);
    if (i < 0)
        return {};
    const int f = Texto.indexOf(Fecha, i + Abre.size());
    return f < 0 ? QString() : Texto.mid(i + Abre.size(), f - i - Abre.size());
}

// Returns the first file, in name order, whose text contains the key, as one line without its XML
// declaration. Files that can't be opened are skipped, and an empty result means that none
// matched.
QString TListaNfePendenteSefazBO::LocalizaXMLCancelamento(const QString& Chave, const QString& Diretorio)
{
    const QDir pasta(Diretorio);
    for (const QFileInfo& a : pasta.entryInfoList({u"CancAssinada*.xml"_s}, QDir::Files, QDir::Name)) {
        QFile f(a.filePath());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // Line breaks go before the search, so a key split across lines is still found.
        const QString texto = QString::fromUtf8(f.readAll()).remove(u'\r').remove(u'\n');
        if (texto.contains(Chave))
            return semDeclaracao(texto);
    }
    return {};
}

void TListaNfePendenteSefazBO::GravaCancelamento(const QString& NumNF, const QString& Serie, const QString& Chave,
                                                 const QString& CodEmpresa)
{
    // Without a matching file, the row stays as it is, and a later query of the same invoice looks
    // for it again.
    const QString evento = LocalizaXMLCancelamento(Chave, diretorio());
    if (evento.isEmpty())
        return;
    TSQLQuery u(conexao_);
    u.SQL() << u"UPDATE COMPLNFE SET CANCELASSINADAXML = :PEVENTO, MOTIVOCANC = :PMOTIVO, SINCCANCELAMENTO = 1"_s
                   + kChave;
    chaveNota(u, CodEmpresa, NumNF, Serie);
    u.ParamByName(u"PEVENTO"_s).SetAsString(evento);
    // An event without xJust stores an empty reason, which CancelamentoGravado treats as not
    // recorded.
    u.ParamByName(u"PMOTIVO"_s).SetAsString(ExtraiTag(evento, u"<xJust>"_s, u"</xJust>"_s));
    u.ExecSQL();
}
