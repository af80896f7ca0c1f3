/*
 * Turns a stored NF-e file and the invoice's database rows into DANFE pages, and writes those to a
 * PDF or sends them to the printer. FPaginas is the common path: it reads the branch's options,
 * loads the XML, lets PLeNota gather the invoice's state and passes everything to FMontaDocumento,
 * whose result is drawn. PGerarPdf and PImprimir both start from those pages. Failures on these
 * two routes leave as one Exception with a fixed opening text, added once.
 */
#include "nfe/danfe/danfe_bo.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "model/fiscal/complementos/complnfe.h"
#include "model/fiscal/complementos/complnfe_dao.h"
#include "model/fiscal/notas/nfsaidc.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/notas/nfsaidi.h"
#include "model/fiscal/notas/nfsaidi_dao.h"
#include "model/pagamentos/formas/condpag_dao.h"
#include "model/produto/cadastro/produto.h"
#include "nfe/binding/carregar_nfe.h"
#include "nfe/danfe/desenho_danfe.h"
#include "params/faturamento/cdoperc.h"
#include "printing/destino_saida.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

TDocumentoDanfe TDanfeBO::FMontaDocumento(const nfe::TXMLTNFe& NFe, const TOpcoesDanfe& Opcoes, const TNotaDanfe& Nota,
                                          const TNotaItensDanfe& Itens, bool Imprimir, bool Ref)
{
    TDocumentoDanfe doc;
    doc.Projeto = TProjetoDanfe::FEscolheProjeto(Opcoes, TProjetoDanfe::FContagem(NFe));
    // The items are built with the variant as first chosen, before FAcrescentaRef below may change
    // its name.
    const TItensDanfe itens = TItensDanfeBO::FMontaItens(NFe, Opcoes, doc.Projeto.Projeto, Imprimir, Itens);
    doc.Linhas = itens.Linhas;
    doc.Projeto.Projeto = TProjetoDanfe::FAcrescentaRef(doc.Projeto.Projeto, Opcoes.ImpReferencia,
                                                        Opcoes.ConcatenarProdutoGrade, Ref);
    // Checked only now because the name is final after FAcrescentaRef; a check made earlier would
    // test a variant that may not be the one drawn.
    TProjetoDanfe::PVerificaProjeto(doc.Projeto.Projeto);
    TParametrosDanfe& p = doc.Parametros;
    // Despite its name, QtdProd carries the line capacity of the first page, not the number of
    // products.
    p[QStringLiteral("QtdProd")] = QString::number(doc.Projeto.LinhasPrimeiraPagina);
    p[QStringLiteral("ImpCstComoCsosn")] = Opcoes.ImpCstComoCsosn ? QStringLiteral("S") : QStringLiteral("N");
    TItensDanfeBO::PPreenchePaginas(doc.Linhas, doc.Projeto.LinhasPrimeiraPagina, doc.Projeto.LinhasDemaisPaginas);
    p[QStringLiteral("LinhaFinal")] = QStringLiteral("S");
    TParametrosDanfeBO::PPreenchePagamentos(p, NFe, Opcoes, Nota);
    // The ICMS and ST sums were gathered while the items were built, so this has to come after
    // FMontaItens.
    TParametrosDanfeBO::PPreencheCabecalho(p, NFe, Opcoes, Nota, itens.SomaIcms, itens.SomaST);
    if (!Opcoes.Logotipo.trimmed().isEmpty()) {
        // A logo file that cannot be opened raises nothing: doc.Logotipo is left unset and the
        // DANFE goes on without it.
        QFile logo(Opcoes.Logotipo.trimmed());
        if (logo.open(QIODevice::ReadOnly))
            doc.Logotipo = logo.readAll();
    }
    return doc;
}

QString TDanfeBO::FDescricaoCondPagamento(TSQLConnection* Conexao, const QString& CodPrazo)
{
    // A blank code is answered without a query.
    if (CodPrazo.trimmed().isEmpty())
        return {};
    return TCondpagDaoImpl(Conexao).RetornarDescricao(CodPrazo);
}

std::shared_ptr<TColNfsaidi> TDanfeBO::FItensNota(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                const QString& NumNF, const QString& Serie)
{
    // The condition text brings its own WHERE, unlike the one TUnidadesDao::Alterar passes.
    return TNfsaidiDao(Conexao).RetornaItens(TCondicaoSQL(
        QStringLiteral("WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE"),
        {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("NUMNF"), NumNF}, {QStringLiteral("SERIE"), Serie}}));
}

void TDanfeBO::PLeNota(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                       TNotaDanfe& Nota, TNotaItensDanfe& Itens)
{
    Nota.Hoje = QDate::currentDate();
    Itens.NumNF = NumNF;
    // When the invoice has no header row, the fields taken from it and the item list keep the
    // values the caller gave; COMPLNFE is still read below.
    const std::shared_ptr<TNfsaidc> cab = TNfsaidcDao(Conexao).Busca(CodEmpresa, NumNF, Serie, false);
    if (cab) {
        Nota.CodCliente = cab->GetCodcliente();
        Nota.HoraSaida = cab->GetHorasaida();
        Nota.Cancelada = cab->GetCancelado() == QLatin1String("S");
        Nota.CodPrazo = cab->GetCodprazo();
        Nota.DescricaoCondPagamento = FDescricaoCondPagamento(Conexao, Nota.CodPrazo);
        const std::shared_ptr<TColNfsaidi> itens = FItensNota(Conexao, CodEmpresa, NumNF, Serie);
        // The test of itens covers a null list, which then counts as no items.
        for (int i = 0; itens && i < itens->Count(); ++i) {
            const TNfsaidi* item = itens->Get(i);
            TItemNotaDanfe linha;
            linha.CodProd = item->GetCodprod();
            // An item without a product is still added, with its code and an empty reference.
            if (item->GetProduto())
                linha.Referencia = item->GetProduto()->GetReferencia();
            linha.QuantidadeAdicional = item->GetQuantidadeAdicional();
            Itens.Itens << linha;
        }
        // An adjustment note, or one of a complementary type, may carry no
        // item rows: its products are not looked for.
        if (Itens.Itens.isEmpty() && !cab->GetCodoper().isEmpty()) {
            const std::unique_ptr<TCdoperc> oper = TCdopercDaoImpl(Conexao).BuscaPorCodigo(cab->GetCodoper());
            if (oper) {
                const QString ajuste = oper->GetNfeajuste();
                // Either sign is enough: an adjustment value of 1, 2 or 3, or "S" in the rice ICMS
                // field.
                const bool finalidadeAjuste = ajuste == QLatin1String("1") || ajuste == QLatin1String("2") ||
                                              ajuste == QLatin1String("3") ||
                                              oper->GetAntecipaicmsarroz() == QLatin1String("S");
                // Reached only when no item rows were found. With adjustment "2" the check is
                // waived whatever the operation type; with "0", "N" and type "C" it is waived by
                // the type; with "0", "N" and another type it stays on.
                Itens.DispensaVerificacao = finalidadeAjuste || oper->GetTpoperacao() == QLatin1String("C");
            }
        }
    }
    if (const std::unique_ptr<TComplnfe> c = TComplnfeDao(Conexao).RetornarComplnfe(CodEmpresa, NumNF, Serie)) {
        Nota.Protocolo = c->GetProtocolo();
        Nota.DataHoraProtocolo = c->GetDatahoraprotocolo();
        Nota.ProtocoloConting = c->GetProtocoloconting();
        Nota.DataHoraConting = c->GetDatahoraconting();
        Nota.MensagemSefaz = c->GetMensagemSEFAZ();
        Nota.CodMensagemSefaz = c->GetCodMensagemSEFAZ();
    }
}

QList<TPaginaDanfe> TDanfeBO::FPaginas(TSQLConnection* Conexao, const QString& ArquivoXml, const QString& CodEmpresa,
                                       const QString& NumNF, const QString& Serie, bool Imprimir, bool Ref)
{
    try {
        const TOpcoesDanfe opcoes = TOpcoesDanfeBO::Ler(CodEmpresa, Conexao);
        // Loaded before the invoice is queried, so an unreadable file stops the work before
        // PLeNota touches the database.
        const std::shared_ptr<nfe::TXMLTNFe> nfe = nfe::LoadNFe(ArquivoXml);
        TNotaDanfe nota;
        TNotaItensDanfe itens;
        PLeNota(Conexao, CodEmpresa, NumNF, Serie, nota, itens);
        return TDesenhoDanfe::FPaginas(FMontaDocumento(*nfe, opcoes, nota, itens, Imprimir, Ref));
    } catch (const std::exception& e) {
        // The opening text is added here for every step above, including the reading of the
        // options, so callers must not add it again to what FPaginas throws.
        throw Exception(QStringLiteral("Ocorreu um erro durante a emissão do DANFE:\r") + MensagemDe(e));
    }
}

void TDanfeBO::PGerarPdf(TSQLConnection* Conexao, const QString& ArquivoXml, const QString& CodEmpresa,
                         const QString& NumNF, const QString& Serie, bool Ref, const QString& ArquivoPdf)
{
    // All pages are ready before the PDF is begun, so a document that cannot be built leaves
    // ArquivoPdf untouched.
    const QList<TPaginaDanfe> paginas = FPaginas(Conexao, ArquivoXml, CodEmpresa, NumNF, Serie, false, Ref);
    if (!gerarPdfDanfe(paginas, ArquivoPdf, QStringLiteral("Nota Fiscal Eletrônica")))
        throw Exception(QStringLiteral("Ocorreu um erro durante a emissão do DANFE:\rNão foi possível gravar o arquivo ") +
                        ArquivoPdf);
}

void TDanfeBO::PImprimirPaginas(const QList<TPaginaDanfe>& Paginas, const QString& Titulo, int Copias)
{
    // The folder and the PDF in it are deleted when this method ends, so each delivery must be
    // done with the file by the time it returns.
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("impressao.pdf"));
    QString erro;
    // The folder is tested first; without one, no PDF is attempted.
    if (!pasta.isValid() || !gerarPdfDanfe(Paginas, pdf, Titulo))
        erro = QStringLiteral("Não foi possível gerar as páginas para impressão.");
    // The same PDF is delivered once per copy and the first failure ends the loop. With Copias 3
    // and a failure on the second, one copy has gone out, the third is not tried and the error is
    // raised. With Copias 0 the PDF is made but nothing is sent.
    for (int i = 0; erro.isEmpty() && i < Copias; ++i) {
        // The reason given by the delivery is kept; the general text is used only when it failed
        // without one.
        if (!destinoSaida::entregarArquivo(pdf, destinoSaida::resolver(QString()), &erro) && erro.isEmpty())
            erro = QStringLiteral("Não foi possível enviar as páginas à impressora.");
    }
    if (!erro.isEmpty())
        throw Exception(erro);
}

void TDanfeBO::PImprimir(TSQLConnection* Conexao, const QString& ArquivoXml, const QString& CodEmpresa,
                         const QString& NumNF, const QString& Serie, bool Ref, int Copias)
{
    // Kept outside the try because FPaginas has already put the opening text on its errors;
    // inside, it would appear twice.
    const QList<TPaginaDanfe> paginas = FPaginas(Conexao, ArquivoXml, CodEmpresa, NumNF, Serie, true, Ref);
    try {
        PImprimirPaginas(paginas, QStringLiteral("Nota Fiscal Eletrônica"), Copias);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro durante a emissão do DANFE:\r") + MensagemDe(e));
    }
}
