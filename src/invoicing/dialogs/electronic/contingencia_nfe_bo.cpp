/*
 * Sends the invoices issued in contingency once the authority's service answers again.
 * TransmiteNotas checks the service, then hands the pending invoices one at a time to
 * TransmiteNota, which has the stored document re-signed by ReassinaXML, wraps it in a lot file,
 * transmits it and records the outcome both in the struct and in the database. The work files are
 * named after the invoice number and live in diretorio_, which TransmiteNota sets from the
 * settings and the other methods then rely on. Expected failures are shown and leave the invoice
 * as failed; a work file that cannot be written raises and ends the pass.
 */
#include "invoicing/dialogs/electronic/contingencia_nfe_bo.h"

#include "access/sessao/sessao.h"
#include "core/conexao/transacoes.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "invoicing/dialogs/electronic/consultas_nfe_pendentes.h"
#include "model/fiscal/certificado/certificado_digital_bo.h"
#include "model/fiscal/complementos/complnfe_dao.h"
#include "model/fiscal/emissao/comunicacao_nfe.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"

#include <QDir>
#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace contingenciaNFeDetalhe {

const QString kCancelada = u"Operação Cancelada!"_s;
const QString kInformacao = u"Informação!"_s;

// A file that cannot be opened and an empty one both give an empty text, which ReassinaXML takes
// as a failed signature.
QString lerArquivo(const QString& Arquivo)
{
    QFile f(Arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The file's lines joined without separators.
    return QString::fromUtf8(f.readAll()).remove(u'\r').remove(u'\n');
}

bool gravarArquivo(const QString& Arquivo, const QString& Texto)
{
    // Truncate drops what an earlier run left, so a shorter text does not keep the tail of a
    // longer one.
    QFile f(Arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(Texto.toUtf8()) >= 0;
}

// The document with its first signature element taken out.
QString semAssinatura(const QString& Texto)
{
    // Everything from the opening tag to the end of the closing one goes; 12 is the length of
    // "</Signature>". "<NFe><infNFe/><Signature>x</Signature> </NFe>" becomes
    // "<NFe><infNFe/></NFe>". When either tag is missing (index -1) the text comes back unchanged.
    const int inicio = Texto.indexOf(u"<Signature"_s);
    const int fim = Texto.indexOf(u"</Signature>"_s);
    if (inicio < 0 || fim < inicio)
        return Texto;
    return Texto.left(inicio) + Texto.mid(fim + 12).trimmed();
}

}  // namespace contingenciaNFeDetalhe

using namespace contingenciaNFeDetalhe;

TContingenciaNFeBO::TContingenciaNFeBO(TSQLConnection* Conexao, TProgresso Progresso)
    : conexao_(Conexao), progresso_(std::move(Progresso))
{
}

IComunicacaoNFe& TContingenciaNFeBO::comunicacao()
{
    return Registro<IComunicacaoNFe>::exigido();
}

void TContingenciaNFeBO::progresso(int Passo)
{
    // Calling an empty std::function would throw, and the callback is optional in the constructor.
    if (progresso_)
        progresso_(Passo);
}

QString TContingenciaNFeBO::ArquivoXml(const QString& NumNF) const
{
    // Depends on diretorio_, which stays empty until TransmiteNota has read the settings; before
    // that the name is relative to the current directory.
    return QDir(diretorio_).filePath(u"XML_NFE"_s + NumNF + u".XML"_s);
}

QString TContingenciaNFeBO::ArquivoAssinado(const QString& NumNF) const
{
    return QDir(diretorio_).filePath(u"NFE_ASSINADA"_s + NumNF + u".XML"_s);
}

QList<TNotaContingencia> TContingenciaNFeBO::CarregaNotas()
{
    return TConsultasNFePendentes(conexao_).NotasEmContingencia(sessaoAtual::codigoFilial());
}

bool TContingenciaNFeBO::TransmiteNotas(QList<TNotaContingencia>& Notas, bool SoMarcadas)
{
    const QString filial = sessaoAtual::codigoFilial();
    // A non-empty answer is the reason the service cannot be used; empty means the pass may go on.
    const QString resposta = comunicacao().StatusServico(
        conexao_, filial, QDateTime::currentDateTime().toString(u"ddMMyyyyhhmmss"_s));
    if (!resposta.isEmpty()) {
        TMessageUtil::MostrarInformacao(u"Resposta da situação do serviço da Sefaz: "_s + resposta, nullptr,
                                        kInformacao);
        return false;
    }
    // The service works again, so the branch leaves contingency here, before the list is looked
    // at: an empty list still turns the flag off.
    TParanfeDao(conexao_).AtualizaContingencia(filial, false);
    if (Notas.isEmpty())
        return false;
    QString ultima;
    // Captures ultima by reference, so it acts on the value at the time of the call, on the normal
    // and on the failing way out alike. With no invoice processed there is nothing to remove.
    const auto apagaArquivos = [&] {
        if (ultima.isEmpty())
            return;
        QFile::remove(ArquivoXml(ultima));
        QFile::remove(ArquivoAssinado(ultima));
    };
    try {
        for (TNotaContingencia& n : Notas) {
            // An invoice that already has an outcome is passed over, so a second pass over the
            // same list does not resend a "Transmitida" one, nor retry a "Falhou" one; for a retry
            // the list has to be loaded anew with CarregaNotas.
            if (!n.Pendente() || (SoMarcadas && !n.Marcada))
                continue;
            TransmiteNota(n);
            // Set after the call: when TransmiteNota raises, the clean-up takes the files of the
            // invoice before it, and those of the failing one stay on disk.
            ultima = n.NumNF;
        }
    } catch (...) {
        apagaArquivos();
        throw;
    }
    apagaArquivos();
    // True says that the pass ran to its end, not that the invoices were accepted; that is in the
    // Status of each.
    return true;
}

void TContingenciaNFeBO::TransmiteNota(TNotaContingencia& Nota)
{
    // Until the authority answered, the invoice counts as not transmitted.
    Nota.Status = u"Falhou"_s;
    // The destructor reports step 0 on every way out, early returns and exceptions included. The
    // progress callback must therefore not throw: an exception leaving a destructor ends the
    // program.
    struct Ocioso {
        TContingenciaNFeBO* bo;
        ~Ocioso() { bo->progresso(0); }
    } ocioso{this};

    const auto p = TParametrosBO::get(conexao_)->BuscaParanfe(Nota.CodEmpresa);
    if (!p || p->GetTipoambiente().trimmed().isEmpty()) {
        TMessageUtil::MostrarInformacao(u"Falta informação do tipo de ambiente nos parametros da NFe."_s, nullptr,
                                        kInformacao);
        return;
    }
    // Has to be set before ReassinaXML and the lot file, whose paths are built from it.
    diretorio_ = p->GetDiretorioxml().trimmed();
    IComunicacaoNFe& com = comunicacao();

    // The same text carries either the lot number or an error message, told apart by whether it
    // converts: "152" goes on, while an empty or worded answer is shown as the reason.
    const QString lote = com.ProximoLote(conexao_);
    bool loteOk = false;
    lote.trimmed().toLongLong(&loteOk);
    if (!loteOk) {
        TMessageUtil::MostrarAlerta(u"Erro ao buscar número do lote. Motivo: "_s + lote, nullptr, u"Erro!"_s);
        return;
    }

    // Passed to GerarXMLNFe first and then to the transmission and the status updates, so the
    // generation has to come before them. The document put in the lot is not this XML but the
    // stored one, read next and signed again.
    TNotasComunicacaoNFe notas;
    const QString erroXml = com.GerarXMLNFe(conexao_, Nota.CodEmpresa, Nota.Serie, Nota.NumNF, u"4"_s, notas);
    if (!erroXml.trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Erro ao gerar XML, avalie a mensagem abaixo.\r"_s + erroXml, nullptr, kCancelada);
        return;
    }

    const std::optional<QString> assinado =
        TComplnfeDao(conexao_).NfeAssinada(Nota.CodEmpresa, Nota.NumNF, Nota.Serie);
    if (!assinado) {
        TMessageUtil::MostrarInformacao(u"Nota fiscal não encontrada na base de dados."_s, nullptr, kCancelada);
        return;
    }

    // The signer's settings must be written before ReassinaXML calls the signer.
    com.GravarINIAssinador(conexao_, sessaoAtual::codigoFilial());
    progresso(1);
    const QString reassinado = ReassinaXML(Nota, *assinado);
    if (reassinado.isEmpty())
        return;

    const QString arquivoLote = QDir(diretorio_).filePath(u"XML_LOTE"_s + Nota.NumNF + u".XML"_s);
    // CabecalhoLote has to leave the enviNFe element open, as its closing tag is added here. The
    // signed document goes in exactly as returned, since altering signed content would invalidate
    // the signature.
    if (!gravarArquivo(arquivoLote, com.CabecalhoLote(p->GetVersaoenvilotexml().trimmed(), lote.trimmed(), false)
                                        + u"\r\n"_s + reassinado + u"\r\n</enviNFe>\r\n"_s))
        throw Exception(u"Não foi possível gravar o arquivo "_s + arquivoLote);
    progresso(2);

    QString erro = com.TransmitirXML(conexao_, Nota.CodEmpresa, notas);
    progresso(3);
    // A blank answer means acceptance; anything else is the reason of the failure.
    if (!erro.trimmed().isEmpty()) {
        // The marker is 10 characters long and must go before the test below: "-Rejeicao-Status:
        // 468..." becomes "Status: 468...", which then gets the advice to try again later instead
        // of the general message.
        if (erro.startsWith(u"-Rejeicao-"_s))
            erro = erro.mid(10);
        const QString texto = erro.startsWith(u"Status: 468"_s)
                                  ? u"A Sefaz Nacional ainda não comunicou o EPEC para a Sefaz Estadual. \r\r"_s + erro
                                        + u".\r\rTente novamente mais tarde."_s
                                  : u"Problema ao transmitir nota fiscal. \r"_s + erro;
        TMessageUtil::MostrarAlerta(texto, nullptr, kCancelada);
        // Back to waiting: it is listed again next time.
        com.AtualizaStatusNotas(conexao_, Nota.CodEmpresa, notas, u"T"_s);
        return;
    }

    // Accepted: the status goes first, so that a failing e-mail step never
    // leaves an authorised invoice waiting to be sent again.
    Nota.Status = u"Transmitida"_s;
    const QString erroStatus = com.AtualizaStatusNotas(conexao_, Nota.CodEmpresa, notas, u"G"_s);
    progresso(4);
    // A status that could not be stored is shown but does not stop the rest, because the authority
    // has already accepted the invoice. The contingency flag is turned off only when the status
    // was written.
    if (!erroStatus.isEmpty())
        TMessageUtil::MostrarErro(u"Problema ao gravar status na tabela de complemento da nota fiscal. "_s + erroStatus,
                                  nullptr, kInformacao);
    else
        gravaContingenciaDesligada();

    // Made before the e-mail step, which receives its result.
    const QString distribuicao = com.GerarArquivoDistribuicao(conexao_, Nota.CodEmpresa, Nota.Serie, Nota.NumNF);
    if (!TNfsaidcDao(conexao_).ExisteNota(Nota.CodEmpresa, Nota.Serie, Nota.NumNF))
        TMessageUtil::MostrarAlerta(u"Nota fiscal não encontrada para realizar o envio de email"_s);
    else
        // The e-mail step reports its own problems.
        com.EnviaEmailNFe(conexao_, Nota.CodEmpresa, Nota.Serie, Nota.NumNF, distribuicao);
    progresso(5);
}

QString TContingenciaNFeBO::ReassinaXML(const TNotaContingencia& Nota, const QString& Assinado)
{
    IComunicacaoNFe& com = comunicacao();
    // Tells the signer which kind of certificate the branch uses on this machine, identified by
    // its disk serial.
    const bool a3 = TCertificadoDigitalBO::get()->VerificaCertificadoA3(sessaoAtual::codigoFilial(),
                                                                         TSessao::get()->RetornaSerialHD());
    const QString entrada = ArquivoXml(Nota.NumNF);
    const QString saida = ArquivoAssinado(Nota.NumNF);
    // The old signature is taken out first, otherwise the document would be signed with the
    // previous signature still inside.
    if (!gravarArquivo(entrada, semAssinatura(Assinado)))
        throw Exception(u"Não foi possível gravar o arquivo "_s + entrada);
    // Changes the file, so it has to run before the signing; afterwards it would invalidate the
    // signature.
    com.RemoveXmlnsVazio(entrada);
    // A re-signed file of an earlier run would pass for this one's.
    QFile::remove(saida);
    com.AssinaNFe(conexao_, Nota.CodEmpresa, entrada, saida, a3);
    // The validator gets the bare file name, not the path. It must stay in step with the name
    // built in ArquivoAssinado, or the check would look at another file than the one signed.
    const QString erro = com.ValidarXML(conexao_, Nota.CodEmpresa, u"\\NFE_ASSINADA"_s + Nota.NumNF + u".XML"_s);
    if (!erro.isEmpty()) {
        TMessageUtil::MostrarInformacao(u"Erro ao validar nota fiscal. Motivo: "_s + erro, nullptr, kCancelada);
        return {};
    }
    const QString texto = lerArquivo(saida);
    if (texto.isEmpty())
        return {};
    // Stored only after the validation passed, so a document that fails it leaves the stored one
    // as it was.
    com.GravarNFEAssinada(conexao_, Nota.CodEmpresa, Nota.NumNF, Nota.Serie, Nota.ChaveAcesso, texto);
    return texto;
}

bool TContingenciaNFeBO::gravaContingenciaDesligada()
{
    // A database error is rolled back and shown rather than raised, so TransmiteNota still goes on
    // to the distribution file and the e-mail.
    try {
        PIniciaTransacao(conexao_, 1);
        TParanfeDao(conexao_).AtualizaContingencia(sessaoAtual::codigoFilial(), false);
        PConfirmaTransacao(conexao_, 1);
        return true;
    } catch (const db::EDatabaseError& e) {
        PCancelaTransacao(conexao_, 1);
        TMessageUtil::MostrarAlerta(u"Houve erro na alteração do campo. Motivo: "_s + e.Message(), nullptr,
                                    u"Operação Cancelada"_s);
        return false;
    }
}
