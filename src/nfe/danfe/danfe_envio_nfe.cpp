/*
 * Issues one invoice's DANFE as a preview, on paper or by e-mail, and answers with an empty text
 * on success or the error's message on failure, so callers test the text rather than catch.
 * FGerarDanfe checks that the invoice exists, has its XML written to a working file and leaves the
 * drawing to TDanfeBO. Printing comes first and ends by marking the note as printed; the e-mail
 * follows and relies on the PDF left in the folder. The working files are removed whether the
 * steps succeed or throw.
 */
#include "nfe/danfe/danfe_envio_nfe.h"

#include "core/conexao/transacoes.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "model/fiscal/complementos/complnfe_dao.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "nfe/danfe/danfe_bo.h"
#include "nfe/danfe/opcoes_danfe.h"
#include "nfe/danfe/termo_agrotoxico.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "nfe/send/status_envio_nfe.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "printing/impressao_desenhada.h"

#include <QFile>
#include <QFileInfo>

using G = TClassGerarXmlNfe;

void TClassGerarXmlNfe::PGravarDanfeImpresso(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                             const QString& Serie)
{
    // The mark has a transaction of its own, and the same 1 goes to the start, the confirmation
    // and the cancellation so that they refer to the same one.
    PIniciaTransacao(Conexao, 1);
    try {
        TComplnfeDao(Conexao).MarcaDanfeImpresso(CodEmpresa, NumNF, Serie);
        PConfirmaTransacao(Conexao, 1);
    } catch (const std::exception& e) {
        // Undone before the new exception is thrown, so the transaction is not left open behind
        // the error.
        PCancelaTransacao(Conexao, 1);
        throw Exception(QStringLiteral("Erro ao gravar status. Motivo: %1").arg(MensagemDe(e)));
    }
}

namespace {

// Pages shown in the desktop's preview.
void visualizarPaginas(const QString& Titulo, const QList<TPaginaDanfe>& Paginas)
{
    // Paginas is captured by reference, so the drawing has to happen before Visualizar returns.
    Registro<IImpressaoDesenhada>::exigido().Visualizar(
        Titulo, [&Paginas](QPagedPaintDevice& D) { return desenharPaginasDanfe(D, Paginas); });
}

const QString kTituloTermo = QStringLiteral("TERMO DE REMESSA E RESPONSABILIDADE");

}  // namespace

QString TDanfeEnvioNFe::FGerarDanfe(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                    const QString& Serie, bool Imprimir, bool Email, bool ImpressaoDireta, int Copias,
                                    IStatusEnvioNFe* Janela)
{
    // A null Janela is allowed, as when the e-mail is asked for through TComunicacaoNFeTroca; the
    // messages are then skipped.
    const auto mostrar = [Janela](const QString& Texto) {
        if (Janela)
            Janela->AtualizaMensagem(Texto);
    };
    // Declared outside the try so that both exits can delete the file. It stays empty until
    // comArquivoDanfe names it, and apagarPdf does nothing before that.
    QString pdf;
    const auto apagarPdf = [&] {
        if (!pdf.isEmpty())
            QFile::remove(pdf);
    };
    try {
        const auto p = TParametrosBO::get(Conexao)->RetornaParanfe(CodEmpresa);
        const bool enviaPdf = p->GetEnviopdf().trimmed() == QLatin1String("S");
        // Printed at once by the branch's switch or the caller's; else previewed.
        const bool direta = ImpressaoDireta || TOpcoesDanfeBO::Ler(CodEmpresa, Conexao).ImpDanfeDireto;
        // Tells a missing invoice from one that exists with an empty operation code.
        bool existe = false;
        const QString codOper =
            TNfsaidcDao(Conexao).RetornaCodOper(CodEmpresa, NumNF.trimmed(), Serie.trimmed(), existe);
        if (!existe)
            throw Exception(QStringLiteral("Nota Fiscal ") + NumNF
                            + QStringLiteral(" não encontrada na base de dados para geração do DANFE."));
        bool ref = false;
        // An unknown operation leaves ref off, as does type "3"; only "1" and "2" turn it on.
        if (const auto op = TCdopercDaoImpl(Conexao).BuscaPorCodigo(codOper)) {
            const QString tipo = G::FTipoAjusteOperacao(*op).trimmed();
            ref = tipo == QLatin1String("1") || tipo == QLatin1String("2");
        }
        // The PDF is named by the note's number, where the e-mail looks for it.
        QString trabalho;
        // Lends the XML working file to one step. It sets pdf before the step runs, so a PDF left
        // half written by a failure is still found and deleted by apagarPdf.
        const auto comArquivoDanfe = [&](const std::function<void(const QString&)>& Fazer) {
            G::FGerarArquivoDanfe(Conexao, CodEmpresa, NumNF, Serie, trabalho);
            // The PDF goes beside the working file: with the XML in the folder "nfe" and the
            // number " 123 ", it is "nfe/123.pdf".
            pdf = QFileInfo(trabalho).path() + QLatin1Char('/') + NumNF.trimmed() + QStringLiteral(".pdf");
            struct TApaga {
                QString a;
                // Being a destructor, it deletes the XML also when the step throws.
                ~TApaga() { QFile::remove(a); }
            } apaga{trabalho};
            Fazer(trabalho);
        };
        // The agrochemical packaging term goes with the DANFE, when the note
        // sells any; its PDF stays in the NF-e folder for the e-mail.
        const TTermoAgrotoxico termo = TTermoAgrotoxicoBO::FPreparaTermo(Conexao, CodEmpresa, NumNF, Serie);
        // Reads pdf by reference, so it must run inside comArquivoDanfe, which fills that path
        // first.
        const auto gerarPdfs = [&](const QString& Xml) {
            TDanfeBO::PGerarPdf(Conexao, Xml, CodEmpresa, NumNF, Serie, ref, pdf);
            if (!termo.Linhas.isEmpty()) {
                const QString arquivoTermo = QFileInfo(pdf).path() + QStringLiteral("/TERMOREMESSANF") + NumNF.trimmed()
                                             + QStringLiteral(".pdf");
                // The export reports failure by its result; throwing brings it to the same catch
                // as the other steps.
                if (!TTermoAgrotoxicoBO::FExportaPdf(termo, arquivoTermo))
                    throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + arquivoTermo);
            }
        };
        if (Imprimir) {
            mostrar(QStringLiteral("Gerando DANFE."));
            comArquivoDanfe([&](const QString& Xml) {
                if (direta) {
                    TDanfeBO::PImprimir(Conexao, Xml, CodEmpresa, NumNF, Serie, ref, Copias);
                    TTermoAgrotoxicoBO::PImprimir(termo);
                } else {
                    // Asks for the pages with Imprimir true, so the preview is built by the same
                    // rules as the paper copy.
                    visualizarPaginas(QStringLiteral("DANFE"),
                                      TDanfeBO::FPaginas(Conexao, Xml, CodEmpresa, NumNF, Serie, true, ref));
                    if (!termo.Linhas.isEmpty())
                        visualizarPaginas(kTituloTermo, TTermoAgrotoxicoBO::FPaginas(termo));
                }
                // PGerarPdf builds the document anew with Imprimir false, so the product check
                // that printing leaves out applies here, and its failure ends the call before the
                // note is marked.
                if (enviaPdf)
                    gerarPdfs(Xml);
            });
            // Reached after a preview as well as after direct printing. An error here becomes the
            // returned text, and the e-mail is not sent.
            G::PGravarDanfeImpresso(Conexao, CodEmpresa, NumNF, Serie);
        }
        if (Email) {
            // After printing, the PDF already exists and is not made again; without printing it is
            // made now. With the branch's switch off, no PDF is made on either route.
            if (!Imprimir && enviaPdf)
                comArquivoDanfe(gerarPdfs);
            QString distribuicao;
            G::FGerarArquivoDistribuicao(Conexao, CodEmpresa, NumNF, Serie, distribuicao);
            mostrar(QStringLiteral("Enviando e-mail."));
            struct TApaga {
                QString a;
                // The distribution file is deleted at the end of this block, after the e-mail call
                // has returned or thrown.
                ~TApaga() { QFile::remove(a); }
            } apaga{distribuicao};
            G::FEnviarEmailNFe(Conexao, CodEmpresa, NumNF, Serie, distribuicao, false, false);
        }
    } catch (const std::exception& e) {
        apagarPdf();
        return MensagemDe(e);
    }
    // Comes after the e-mail, which needs the PDF in place. The term's PDF is not covered: only
    // the path in pdf is deleted.
    apagarPdf();
    return QString();
}
