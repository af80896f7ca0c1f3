/*
 * Asks the tax authority about the marked pending NF-e and stores the outcome in each invoice's
 * complementary record. ConsultaNota is the centre: it takes the access key, calls the registered
 * communication service and, for an authorisation, reads the details back from the RetConsulta
 * file in the NF-e folder. Result lines gather in resultado_, which ConsultaNotas clears when it
 * starts and CancelaSubstituidas goes on adding to. That second pass asks again about the replaced
 * invoices and hands those whose fresh status allows it to billing cancellation.
 */
#include "invoicing/dialogs/electronic/lista_nfe_pendente_sefaz_bo.h"

#include "access/sessao/sessao.h"
#include "core/conexao/transacoes.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/rede/xml_externo.h"
#include "core/sessao/sessao_atual.h"
#include "invoicing/dialogs/electronic/consultas_nfe_pendentes.h"
#include "model/estoque/movimento/cancela_fatur.h"
#include "model/fiscal/complementos/complnfe.h"
#include "model/fiscal/complementos/complnfe_dao.h"
#include "model/fiscal/emissao/comunicacao_nfe.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/pedidos/devolucoes/pedidoestorno_dao.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

using namespace Qt::Literals::StringLiterals;

namespace listaNfePendenteDetalhe {

// Compared as text with the Retorno and Mensagem of the service, so it must stay identical to what
// the service reports when the file is missing.
const QString kSemRetorno = u"Arquivo da consulta não foi retornado."_s;

// What the situation answer (retConsSitNFe) says.
struct TRespostaSituacao {
    // True only when the whole document parsed without error and had a cStat; when false, the
    // other fields may still be partly filled.
    bool lida = false;
    QString cStat;
    QString xMotivo;
    QString dhRecbto;      // protNFe/infProt
    QString motivoProt;    // protNFe/infProt/xMotivo
    QString protNFe;       // the protNFe element as answered
};

// Walks the XML keeping the path of open elements in caminho, so that equal names at different
// depths are told apart: cStat directly under the root is the answer's own, while
// protNFe/infProt/cStat sits at depth 4 and is ignored.
TRespostaSituacao lerResposta(const QString& Arquivo)
{
    TRespostaSituacao r;
    // An answer too large, or with a DOCTYPE (whose entities this reader
    // would expand), reads as no answer.
    QByteArray texto;
    if (!xmlExterno::lerArquivo(Arquivo, texto).isEmpty())
        return r;
    QXmlStreamReader x(texto);
    QStringList caminho;
    qint64 inicioProt = -1;
    while (!x.atEnd()) {
        const auto t = x.readNext();
        if (t == QXmlStreamReader::StartElement) {
            // The test runs before the name is pushed, so size 1 means that only the root is open
            // and this protNFe is its direct child.
            if (x.name() == u"protNFe"_s && caminho.size() == 1)
                inicioProt = x.characterOffset();
            caminho << x.name().toString();
            const QString c = caminho.join(u'/');
            if (caminho.size() == 2 && (x.name() == u"cStat"_s || x.name() == u"xMotivo"_s)) {
                (x.name() == u"cStat"_s ? r.cStat : r.xMotivo) = x.readElementText();
                // readElementText has already consumed the closing tag, so no EndElement will come
                // for this name and it has to be popped here; otherwise every later path would be
                // one level too deep.
                caminho.removeLast();
            } else if (c.endsWith(u"protNFe/infProt/dhRecbto"_s) || c.endsWith(u"protNFe/infProt/xMotivo"_s)) {
                (x.name() == u"dhRecbto"_s ? r.dhRecbto : r.motivoProt) = x.readElementText();
                caminho.removeLast();
            }
        } else if (t == QXmlStreamReader::EndElement) {
            if (x.name() == u"protNFe"_s && caminho.size() == 2 && inicioProt >= 0) {
                // From the opening tag to the end of the closing one.
                const QString todo = QString::fromUtf8(texto);
                // The recorded offset lies after the opening tag, hence the backward search for
                // its start. The 10 added below is the length of "</protNFe>", so the copy
                // includes the closing tag.
                const int abre = todo.lastIndexOf(u"<protNFe"_s, int(inicioProt));
                const int fecha = todo.indexOf(u"</protNFe>"_s, abre);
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

// Keeps the first 19 characters, which drops the zone offset without converting:
// "2024-05-10T14:30:00-03:00" gives 14:30:00 as written. An empty or malformed text gives an
// invalid QDateTime.
QDateTime dataHoraSefaz(const QString& Texto)
{
    return QDateTime::fromString(Texto.left(19), u"yyyy-MM-ddTHH:mm:ss"_s);
}

// The text without its XML declaration, whatever its version, encoding or
// spacing: the parser says where the declaration ends. The text unchanged
// when it has none.
QString semDeclaracao(const QString& Texto)
{
    QXmlStreamReader x(Texto);
    if (x.readNext() != QXmlStreamReader::StartDocument || x.documentVersion().isEmpty())
        return Texto;
    return Texto.mid(int(x.characterOffset())).trimmed();
}

}  // namespace listaNfePendenteDetalhe

using namespace listaNfePendenteDetalhe;

QList<TNotaPendenteSefaz> TListaNfePendenteSefazBO::CarregaNotas()
{
    // An invalid QTime with a valid date means midnight, so both ends of the range are at 00:00. A
    // movement date of 31 March starts the list at 1 March.
    const QDateTime movimento(TSessao::get()->RetornaDataMovimento().date(), QTime());
    return TConsultasNFePendentes(conexao_).NotasPendentes(movimento.addDays(-30), movimento,
                                                           sessaoAtual::codigoFilial());
}

QString TListaNfePendenteSefazBO::diretorio()
{
    // The flag, not the text, tells whether the parameter was read, so a blank folder is cached
    // too. ConsultaNotas resets it, which lets a changed parameter take effect on the next run.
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
    diretorioLido_ = false;
    for (const TNotaPendenteSefaz& n : Notas)
        if (Marcadas.contains(n.NumNF))
            ConsultaNota(n);
    return resultado_;
}

// Goes through the whole list, marked or not. The lines it causes are seen through Resultado(),
// not in the list ConsultaNotas returned earlier.
void TListaNfePendenteSefazBO::CancelaSubstituidas(const QList<TNotaPendenteSefaz>& Notas)
{
    const QString filial = sessaoAtual::codigoFilial();
    for (const TNotaPendenteSefaz& n : Notas)
        if (NotaSubstituidaSemEstorno(filial, n.NumNF, true, n.Serie))
            cancelaSubstituida(n);
}

void TListaNfePendenteSefazBO::cancelaSubstituida(const TNotaPendenteSefaz& Nota)
{
    const QString filial = sessaoAtual::codigoFilial();
    TComplnfeDao complementos(conexao_);
    // The record and the replacement number are read before the query, so the cancellation reason
    // tested further down is the one stored before this answer.
    const std::unique_ptr<TComplnfe> complemento = complementos.RetornarComplnfe(filial, Nota.NumNF, Nota.Serie);
    const QString substituta = TNfsaidcDao(conexao_).RetornaNotaSubstitutaSVC(filial, Nota.NumNF, Nota.Serie);
    // Besides refreshing the record, this query is what NotaCancelada depends on below, since that
    // reads the answer file from the folder.
    if (!ConsultaNota(Nota))
        return;
    // Read again after the query, because the answer may have changed it; this value also decides
    // between cancelling and voiding.
    const QString status = complementos.RetornarStatus(filial, Nota.NumNF, Nota.Serie).trimmed();
    // Going on takes either sign of replacement: the SVC mark without a reversal, or a replacement
    // number found earlier.
    if (!NotaSubstituidaSemEstorno(filial, Nota.NumNF, true, Nota.Serie) && substituta.isEmpty())
        return;
    if (status != u"A"_s && status != u"S"_s && status != u"R"_s)
        return;
    // Stops when both sides already agree on the cancellation: a reason in our record and a
    // cancelled situation in the authority's answer.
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

bool TListaNfePendenteSefazBO::ConsultaNota(const TNotaPendenteSefaz& Nota)
{
    const QString filial = sessaoAtual::codigoFilial();
    TComplnfeDao complementos(conexao_);
    // No value means there is no pending key to ask about: the method ends with false, without a
    // call or a result line.
    const std::optional<QString> lida = complementos.ChaveAcessoPendente(filial, Nota.NumNF, Nota.Serie);
    if (!lida)
        return false;
    const QString chave = *lida;

    const IComunicacaoNFe::TSituacaoNFe s =
        Registro<IComunicacaoNFe>::exigido().ConsultaSituacao(conexao_, filial, chave);
    // Runs one write in its own transaction. A database error rolls it back and becomes this
    // invoice's result line, so the remaining invoices are still asked.
    const auto gravaStatus = [&](const auto& Escrita, const QString& Falha) {
        try {
            PIniciaTransacao(conexao_, 1);
            Escrita();
            PConfirmaTransacao(conexao_, 1);
            return true;
        } catch (const db::EDatabaseError& e) {
            PCancelaTransacao(conexao_, 1);
            linha(Nota.NumNF, Falha + e.Message());
            return false;
        }
    };

    if (s.CStat == u"100"_s || s.CStat == u"150"_s) {
        // The service result lacks the receipt date and the protNFe element used below, so they
        // come from the file named after the key, which has to be in the folder by now.
        const QString arquivo = QDir(diretorio()).filePath(u"RetConsulta"_s + chave + u".xml"_s);
        const TRespostaSituacao r = lerResposta(arquivo);
        if (!r.lida) {
            linha(Nota.NumNF, u"Erro na leitura do arquivo de retorno "_s + arquivo);
            return true;
        }
        const bool gravou = gravaStatus(
            [&] {
                complementos.GravaAutorizacaoPendente(filial, Nota.NumNF, Nota.Serie, s.CStat, s.Protocolo,
                                                      dataHoraSefaz(r.dhRecbto), r.protNFe);
            },
            u"Ocorreu erro na gravação do protocolo. Motivo: "_s);
        // On failure gravaStatus has already added the line. On success a 100 shows "Autorizada";
        // a 150 shows the protocol's reason, or the general one if that is blank.
        if (gravou)
            linha(Nota.NumNF, r.cStat == u"100"_s               ? u"Autorizada"_s
                              : !r.motivoProt.trimmed().isEmpty() ? r.motivoProt
                                                                  : r.xMotivo);
        return true;
    }
    if (s.CStat != u"101"_s) {
        // Nota.Status is the value loaded with the list, not a fresh one. With a status other than
        // P nothing is stored, and a missing return file ends in false without a line.
        if (Nota.Status == u"P"_s)
            gravaStatus([&] { complementos.GravaRejeicaoPendente(filial, Nota.NumNF, Nota.Serie); },
                        u"Ocorreu erro na gravação do status. Motivo: "_s);
        else if (s.Retorno == kSemRetorno || s.Mensagem == kSemRetorno)
            return false;
        linha(Nota.NumNF, s.Mensagem);
        return true;
    }
    // A cancellation already on record is left as it is. The result line follows whether or not an
    // event file was found.
    if (!CancelamentoGravado(Nota.NumNF, Nota.Serie, filial))
        GravaCancelamento(Nota.NumNF, Nota.Serie, chave, filial);
    linha(Nota.NumNF, s.Mensagem);
    return true;
}

bool TListaNfePendenteSefazBO::NotaSubstituidaSemEstorno(const QString& CodEmpresa, const QString& NumNF,
                                                         bool Verificar, const QString& Serie)
{
    const std::unique_ptr<TComplnfe> c = TComplnfeDao(conexao_).RetornarComplnfe(CodEmpresa, NumNF, Serie);
    if (!c || c->Getnfsubstituidasvc() != 1)
        return false;
    // Without Verificar the SVC mark alone decides and reversals are not looked up.
    if (!Verificar)
        return true;
    return !TPedidoestornoDAO(conexao_).ExisteEstornoDaNota(CodEmpresa, NumNF, Serie);
}

bool TListaNfePendenteSefazBO::NotaCancelada(const QString& Chave)
{
    try {
        // Judges by the file the last query left in the folder. A missing or unreadable file, like
        // an exception, counts as not cancelled.
        const TRespostaSituacao r = lerResposta(QDir(diretorio()).filePath(u"RetConsulta"_s + Chave + u".xml"_s));
        return r.lida && (r.cStat == u"101"_s || r.cStat == u"155"_s);
    } catch (const std::exception&) {
        return false;
    }
}

bool TListaNfePendenteSefazBO::CancelamentoGravado(const QString& NumNF, const QString& Serie,
                                                   const QString& CodEmpresa)
{
    const std::optional<QPair<QString, QString>> c =
        TComplnfeDao(conexao_).CancelamentoPendente(CodEmpresa, NumNF, Serie);
    if (!c)
        return false;
    // Both values must be filled; a record with one of them blank counts as not stored, so
    // GravaCancelamento runs for it.
    return !c->first.trimmed().isEmpty() && !c->second.trimmed().isEmpty();
}

// Matches the tags literally, so an opening tag with attributes is not found, and entities stay
// encoded. In "<xJust>Erro</xJust>" the opening is at 0 and the closing at 11, so 11 - 0 - 7 = 4
// characters are taken from position 7.
QString TListaNfePendenteSefazBO::ExtraiTag(const QString& Texto, const QString& Abre, const QString& Fecha)
{
    const int i = Texto.indexOf(Abre);
    if (i < 0)
        return {};
    const int f = Texto.indexOf(Fecha, i + Abre.size());
    return f < 0 ? QString() : Texto.mid(i + Abre.size(), f - i - Abre.size());
}

// Takes the first match in file name order and skips files that cannot be opened. Chave must not
// be empty, since contains() is true of every text for an empty one.
QString TListaNfePendenteSefazBO::LocalizaXMLCancelamento(const QString& Chave, const QString& Diretorio)
{
    const QDir pasta(Diretorio);
    for (const QFileInfo& a : pasta.entryInfoList({u"CancAssinada*.xml"_s}, QDir::Files, QDir::Name)) {
        QFile f(a.filePath());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // Line breaks go first, so a key broken across lines is still found; the event is returned
        // without them too.
        const QString texto = QString::fromUtf8(f.readAll()).remove(u'\r').remove(u'\n');
        if (texto.contains(Chave))
            return semDeclaracao(texto);
    }
    return {};
}

void TListaNfePendenteSefazBO::GravaCancelamento(const QString& NumNF, const QString& Serie, const QString& Chave,
                                                 const QString& CodEmpresa)
{
    // Without an event file nothing is written and the caller is not told. A missing xJust still
    // stores the event, with an empty reason.
    const QString evento = LocalizaXMLCancelamento(Chave, diretorio());
    if (evento.isEmpty())
        return;
    TComplnfeDao(conexao_).GravaCancelamentoPendente(CodEmpresa, NumNF, Serie, evento,
                                                     ExtraiTag(evento, u"<xJust>"_s, u"</xJust>"_s));
}
