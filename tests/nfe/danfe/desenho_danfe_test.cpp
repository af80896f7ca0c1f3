/*
 * Checks the drawn DANFE pages and the term for returned packaging without looking at pixels.
 * Sample XML is parsed, FMontaDocumento turns it into a document with its layout and rows, and
 * FPaginas turns that into pages of positioned elements. The tests read those elements as text, as
 * bar code modules or as rectangles, or pass the pages on to the PDF writer and the printer. Two
 * cases also compare a whole page description with a stored file, so a deliberate layout change
 * means writing those files again before the comparison can pass.
 */
#include "nfe/danfe/danfe_bo.h"
#include "nfe/danfe/desenho_danfe.h"
#include "nfe/danfe/termo_agrotoxico.h"

#include "nfe/danfe/danfe_teste.h"
#include "support/pasta_temporaria.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace teste_nfe_danfe_desenho_danfe_test {

namespace {

// The Code 128 symbols 0 to 105 as the published table draws them, eleven
// modules each, the first module the highest bit.
constexpr int kPadroes128[] = {
    0x6CC, 0x66C, 0x666, 0x498, 0x48C, 0x44C, 0x4C8, 0x4C4, 0x464, 0x648, 0x644, 0x624, 0x59C, 0x4DC, 0x4CE, 0x5CC,
    0x4EC, 0x4E6, 0x672, 0x65C, 0x64E, 0x6E4, 0x674, 0x76E, 0x74C, 0x72C, 0x726, 0x764, 0x734, 0x732, 0x6D8, 0x6C6,
    0x636, 0x518, 0x458, 0x446, 0x588, 0x468, 0x462, 0x688, 0x628, 0x622, 0x5B8, 0x58E, 0x46E, 0x5D8, 0x5C6, 0x476,
    0x776, 0x68E, 0x62E, 0x6E8, 0x6E2, 0x6EE, 0x758, 0x746, 0x716, 0x768, 0x762, 0x71A, 0x77A, 0x642, 0x78A, 0x530,
    0x50C, 0x4B0, 0x486, 0x42C, 0x426, 0x590, 0x584, 0x4D0, 0x4C2, 0x434, 0x432, 0x612, 0x650, 0x7BA, 0x614, 0x47A,
    0x53C, 0x4BC, 0x49E, 0x5E4, 0x4F4, 0x4F2, 0x7A4, 0x794, 0x792, 0x6DE, 0x6F6, 0x7B6, 0x578, 0x51E, 0x45E, 0x5E8,
    0x5E2, 0x7A8, 0x7A2, 0x5DE, 0x5EE, 0x75E, 0x7AE, 0x684, 0x690, 0x69C,
};

// Reads a set C bar code back: the start symbol C, digit pairs, a check
// symbol that matches and the stop pattern; empty when anything is off.
QString decodificaConjuntoC(const QString& Modulos)
{
    // The stop pattern takes 13 modules and each other symbol 11, so the shortest accepted string
    // is start plus check plus stop, 11 + 11 + 13 = 35. A key of 44 digits has 22 pairs and gives
    // 24 * 11 + 13 = 277 modules.
    if (Modulos.size() < 35 || (Modulos.size() - 13) % 11 != 0 || !Modulos.endsWith(QLatin1String("1100011101011")))
        return {};
    QList<int> valores;
    // The bound leaves out the 13 stop modules, which the table does not hold and which were
    // compared above.
    for (qsizetype i = 0; i + 11 <= Modulos.size() - 13; i += 11) {
        // Text that is not binary converts to 0, which is not in the table, so it ends in the
        // empty result below.
        const int bits = Modulos.mid(i, 11).toInt(nullptr, 2);
        const int* achado = std::find(std::begin(kPadroes128), std::end(kPadroes128), bits);
        if (achado == std::end(kPadroes128))
            return {};
        // The position in the table is the symbol's value, so reordering the table would break
        // both the digits and the check sum.
        valores << int(achado - std::begin(kPadroes128));
    }
    // 105 is the start symbol of set C; two values are needed so that the first and the last are
    // not the same symbol.
    if (valores.size() < 2 || valores.first() != 105)
        return {};
    // The start symbol counts with weight 1 and the data pairs with their position from 1. For the
    // digits 1234 the sum is 105 + 12 * 1 + 34 * 2 = 185, and 185 % 103 = 82 must be the last
    // symbol.
    int soma = 105;
    for (qsizetype i = 1; i + 1 < valores.size(); ++i)
        soma += valores[i] * int(i);
    if (soma % 103 != valores.last())
        return {};
    QString digitos;
    // Start and check symbols are left out. A value below 10 needs its leading zero back, or the
    // pair 05 would read as 5 and shift the digits after it.
    for (qsizetype i = 1; i + 1 < valores.size(); ++i)
        digitos += QString::number(valores[i]).rightJustified(2, u'0');
    return digitos;
}

QString arquivoDados(const char* Nome)
{
    // The macro has to expand to a string literal, because QStringLiteral accepts nothing else.
    return QStringLiteral(MOVANTA_DADOS_TESTE) + QStringLiteral("/nfe/danfe/dados/") + QLatin1String(Nome);
}

// Compares with the stored description; MOVANTA_GRAVA_DESCRICOES=1 writes it.
void confereDescricao(const QString& Descricao, const char* Nome)
{
    // The ASSERT macros return from this helper alone, so after a failure here the calling test
    // still runs its remaining checks.
    QFile arquivo(arquivoDados(Nome));
    // An unset or non-numeric variable reads as 0 and leads to the comparison. In write mode
    // nothing is compared, so a run with the variable set says nothing about the description.
    if (qEnvironmentVariableIntValue("MOVANTA_GRAVA_DESCRICOES") == 1) {
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(Descricao.toUtf8());
        return;
    }
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << Nome;
    EXPECT_EQ(Descricao, QString::fromUtf8(arquivo.readAll())) << Nome;
}

// Builds the signed sample note with the given item count, options and emission type, carried
// through to the document ready to draw. Protocol and today's date are fixed, so the stored
// description does not change from day to day.
TDocumentoDanfe documento(int Itens, const TOpcoesDanfe& Opcoes = {}, const QByteArray& TpEmis = "1")
{
    // Production environment, so the pages hold 22 and 24 rows.
    QByteArray xml = danfeTeste::ide(nfeExemplo::nfe({.Itens = Itens, .Assinada = true}), "tpEmis", TpEmis);
    // The sample itself carries tpAmb 2, which would bring the mark SEM VALOR FISCAL onto the
    // pages.
    xml = danfeTeste::ide(xml, "tpAmb", "1");
    TNotaDanfe nota;
    nota.Protocolo = QStringLiteral("135240000012345");
    nota.DataHoraProtocolo = QDateTime(QDate(2024, 5, 10), QTime(10, 5, 0));
    nota.Hoje = QDate(2024, 5, 10);
    // The parsed XML is a temporary that lives until this full expression ends, long enough for
    // the call that reads it.
    return TDanfeBO::FMontaDocumento(*danfeTeste::ler(xml), Opcoes, nota, {}, true, false);
}

// Keeps the drawing order and the whole content of each text element. The contains calls in the
// tests therefore match a complete element, not a part of one.
QStringList textos(const TPaginaDanfe& Pagina)
{
    QStringList t;
    for (const TElementoDanfe& e : Pagina.Elementos)
        if (e.tipo == TElementoDanfe::Texto)
            t << e.Conteudo;
    return t;
}

// Gives the modules of each bar code in drawing order, as a string of 0 and 1 that
// decodificaConjuntoC can read.
QList<QString> barras(const TPaginaDanfe& Pagina)
{
    QList<QString> b;
    for (const TElementoDanfe& e : Pagina.Elementos)
        if (e.tipo == TElementoDanfe::Barras)
            b << e.Conteudo;
    return b;
}

TEST(DesenhoDanfe, TresPaginasComAChaveEmCodigo128)
{
    // 40 items, the even ones with their ST text on a second line: 22 + 24
    // + 24 rows.
    const TDocumentoDanfe doc = documento(40);
    EXPECT_EQ(doc.Projeto.Projeto, QStringLiteral("DanfeReduzido"));
    // The 40 items need 60 rows, 20 of them second lines. That is more than the 46 of two pages,
    // and the list is filled up to the end of the third: 22 + 24 + 24 = 70.
    EXPECT_EQ(doc.Linhas.size(), 70);
    const QList<TPaginaDanfe> paginas = TDesenhoDanfe::FPaginas(doc);
    // A fatal check, because the loop below indexes three pages.
    ASSERT_EQ(paginas.size(), 3);
    // The stored file covers positions and sizes as well; the checks after it name the contents
    // that matter, so a failure there is easier to read.
    confereDescricao(descricaoPaginasDanfe(paginas), "danfe_tres_paginas.txt");

    for (int i = 0; i < 3; ++i) {
        const QStringList t = textos(paginas[i]);
        EXPECT_TRUE(t.contains(QStringLiteral("FOLHA %1/3").arg(i + 1))) << i;
        EXPECT_TRUE(t.contains(QStringLiteral("Nº 000.001.234"))) << i;
        EXPECT_FALSE(t.contains(QStringLiteral("SEM VALOR FISCAL"))) << i;
        const QList<QString> b = barras(paginas[i]);
        // Fatal again, since b[0] is read next. A normal emission has the access key as its one
        // bar code, on continuation pages too.
        ASSERT_EQ(b.size(), 1) << i;
        EXPECT_EQ(decodificaConjuntoC(b[0]), QStringLiteral("35240512345678000195550010000012341123456780")) << i;
    }
    // The stub and the recipient only on the first page; items in order.
    EXPECT_TRUE(textos(paginas[0]).contains(QStringLiteral("DATA DE RECEBIMENTO")));
    // The stub is missing on page 2 and the recipient block on page 3. Both leave room for the 24
    // rows there, two more than on the first page.
    EXPECT_FALSE(textos(paginas[1]).contains(QStringLiteral("DATA DE RECEBIMENTO")));
    EXPECT_FALSE(textos(paginas[2]).contains(QStringLiteral("DESTINATÁRIO / REMETENTE")));
    // P40 is the code of the last item. Finding it on the third page and not on the second shows
    // that the rows run on across the page breaks.
    EXPECT_TRUE(textos(paginas[2]).contains(QStringLiteral("P40")));
    EXPECT_FALSE(textos(paginas[1]).contains(QStringLiteral("P40")));
}

// A document of the test environment carries the mark on every page, in
// portrait and landscape, below the item headings and never over them.
TEST(DesenhoDanfe, MarcaSemValorFiscalNaoCobreOsTitulosDosItens)
{
    // The document is built by hand here because documento() forces the production environment,
    // which has no mark.
    for (const bool paisagem : {false, true}) {
        QByteArray xml = danfeTeste::ide(nfeExemplo::nfe({.Itens = 40, .Assinada = true}), "tpAmb", "2");
        TNotaDanfe nota;
        nota.Protocolo = QStringLiteral("135240000012345");
        nota.DataHoraProtocolo = QDateTime(QDate(2024, 5, 10), QTime(10, 5, 0));
        nota.Hoje = QDate(2024, 5, 10);
        TOpcoesDanfe opcoes;
        opcoes.DanfePaisagem = paisagem;
        const QList<TPaginaDanfe> paginas
            = TDesenhoDanfe::FPaginas(TDanfeBO::FMontaDocumento(*danfeTeste::ler(xml), opcoes, nota, {}, true, false));
        // At least two pages, so that a continuation page, whose item block starts at another
        // height, is checked as well.
        ASSERT_GE(paginas.size(), 2) << paisagem;
        for (qsizetype i = 0; i < paginas.size(); ++i) {
            // The pointers refer to elements inside paginas, which is const and outlives them.
            const TElementoDanfe* marca = nullptr;
            const TElementoDanfe* titulo = nullptr;
            for (const TElementoDanfe& e : paginas[i].Elementos) {
                if (e.tipo == TElementoDanfe::Texto && e.Conteudo == QLatin1String("SEM VALOR FISCAL"))
                    marca = &e;
                if (e.tipo == TElementoDanfe::Texto && e.Conteudo == QStringLiteral("DADOS DO PRODUTO / SERVIÇO"))
                    titulo = &e;
            }
            // Without this check a missing mark would lead to a null pointer below instead of a
            // readable failure.
            ASSERT_TRUE(marca && titulo) << paisagem << " " << i;
            EXPECT_LE(marca->Retangulo.bottom(), paginas[i].AlturaMm) << paisagem << " " << i;
            // The block's title and the column headings under it.
            const QRectF cabecalho(0, titulo->Retangulo.top(), paginas[i].LarguraMm, 8);
            for (const TElementoDanfe& e : paginas[i].Elementos)
                if (e.tipo == TElementoDanfe::Texto && cabecalho.contains(e.Retangulo.center())) {
                    EXPECT_FALSE(marca->Retangulo.intersects(e.Retangulo))
                        << paisagem << " " << i << " " << e.Conteudo.toStdString();
                }
        }
    }
}

TEST(DesenhoDanfe, ContingenciaEmFormularioDeSegurancaLeOsDadosNoSegundoCodigo)
{
    // Three items keep the note on one page, so both bar codes are expected on that page.
    const TDocumentoDanfe doc = documento(3, {}, "2");
    const QList<TPaginaDanfe> paginas = TDesenhoDanfe::FPaginas(doc);
    ASSERT_EQ(paginas.size(), 1);
    const QList<QString> b = barras(paginas[0]);
    ASSERT_EQ(b.size(), 2);
    EXPECT_EQ(decodificaConjuntoC(b[0]), QStringLiteral("35240512345678000195550010000012341123456780"));
    // These 36 digits are the contingency data, not a second key: 31, 2, the recipient's CNPJ,
    // 300.00 in cents on 14 places, the two tax flags, day 10 and the check digit 3.
    EXPECT_EQ(decodificaConjuntoC(b[1]), QStringLiteral("312987654320001980000000003000011103"));
    EXPECT_TRUE(textos(paginas[0]).contains(QStringLiteral("DADOS DA NF-E")));
    // Contingency on the security form: two rows less on the first page.
    EXPECT_EQ(doc.Projeto.LinhasPrimeiraPagina, 20);
    // Three items still give 20 rows, because the list is filled up to the capacity of the page,
    // here 20 instead of 22.
    EXPECT_EQ(doc.Linhas.size(), 20);
}

TEST(DesenhoDanfe, VariantesDoLeiaute)
{
    // One row for each combination tested: the options going in, then the layout name, the page
    // width in millimetres and the column headings they must lead to.
    struct Caso {
        bool paisagem, desconto, referencia;
        const char* projeto;
        double largura;
        const char* colunaCodigo;
        bool colunaDesconto;
    };
    const Caso casos[] = {
        {false, false, false, "DanfeReduzido", 210, "CÓDIGO PRODUTO", false},
        {false, true, false, "DanfeDescontoReduzido", 210, "CÓDIGO PRODUTO", true},
        {false, false, true, "DanfeReduzidoRef", 210, "REFERÊNCIA", false},
        {true, false, false, "DanfePaisagem", 297, "CÓDIGO PRODUTO", false},
        {true, true, true, "DanfePaisagemDescontoRef", 297, "REFERÊNCIA", true},
    };
    for (const Caso& c : casos) {
        TOpcoesDanfe o;
        o.DanfePaisagem = c.paisagem;
        o.ImpDescontoItem = c.desconto;
        o.ImpReferencia = c.referencia;
        // The options pick the layout while the document is built; FPaginas then draws from what
        // the document holds.
        const TDocumentoDanfe doc = documento(3, o);
        EXPECT_EQ(doc.Projeto.Projeto, QLatin1String(c.projeto));
        const QList<TPaginaDanfe> paginas = TDesenhoDanfe::FPaginas(doc);
        ASSERT_FALSE(paginas.isEmpty()) << c.projeto;
        EXPECT_EQ(paginas[0].LarguraMm, c.largura) << c.projeto;
        const QStringList t = textos(paginas[0]);
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.colunaCodigo))) << c.projeto;
        // Compares presence with the expected flag, so a discount column that appears without the
        // option fails just as a missing one does.
        EXPECT_EQ(t.contains(QStringLiteral("VALOR DESC.")), c.colunaDesconto) << c.projeto;
        // Every element lies on the page.
        for (const TElementoDanfe& e : paginas[0].Elementos) {
            // The right and bottom edges get a tolerance of 0.01 mm for the rounding of added
            // column widths and block heights; the left edge has to be 0 or more exactly.
            EXPECT_GE(e.Retangulo.left(), 0) << c.projeto;
            EXPECT_LE(e.Retangulo.right(), paginas[0].LarguraMm + 0.01) << c.projeto << ' ' << e.Conteudo.toStdString();
            EXPECT_LE(e.Retangulo.bottom(), paginas[0].AlturaMm + 0.01) << c.projeto << ' ' << e.Conteudo.toStdString();
        }
    }
}

TEST(DesenhoDanfe, BlocoDePagamentosComOitoOuDozeCampos)
{
    // One payment entry of type 15 with seven instalments, which selects the layout whose name
    // ends in 2.
    const QByteArray oito = danfeTeste::pagamentos(nfeExemplo::nfe(), {"15=360.00"}, 7);
    TNotaDanfe nota;
    const TDocumentoDanfe doc =
        TDanfeBO::FMontaDocumento(*danfeTeste::ler(oito), {}, nota, {}, true, false);
    EXPECT_EQ(doc.Projeto.Projeto, QStringLiteral("DanfeReduzido2"));
    const QStringList t = textos(TDesenhoDanfe::FPaginas(doc)[0]);
    // The texts belong to the seventh instalment. The helper numbers them from 001, starts on
    // 10/02/2024, adds a month each time and raises the amount by 10, so the seventh is due on
    // 10/08/2024 with 70,00. The entry's own 360.00 plays no part in these slots.
    EXPECT_TRUE(t.contains(QStringLiteral("007")));
    EXPECT_TRUE(t.contains(QStringLiteral("10/08/2024")));
    EXPECT_TRUE(t.contains(QStringLiteral("70,00")));
}

TEST(DesenhoDanfe, PdfComUmaPaginaPorFolha)
{
    PastaProgramaTemporaria pasta;
    const QString arquivo = pasta.arquivo(QStringLiteral("danfe.pdf"));
    ASSERT_TRUE(gerarPdfDanfe(TDesenhoDanfe::FPaginas(documento(40)), arquivo, QStringLiteral("Nota Fiscal Eletrônica")));
    QFile pdf(arquivo);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray conteudo = pdf.readAll();
    EXPECT_TRUE(conteudo.startsWith("%PDF"));
    // Latin-1 maps each byte to one character, so the binary parts of the PDF survive the
    // conversion. The \b keeps the /Pages node of the page tree from being counted as a fourth
    // page.
    EXPECT_EQ(QString::fromLatin1(conteudo).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))), 3);
    // The folder of this target does not exist, and the writer reports that by its return value,
    // without throwing.
    EXPECT_FALSE(gerarPdfDanfe(TDesenhoDanfe::FPaginas(documento(1)), pasta.arquivo(QStringLiteral("nao/existe/x.pdf")),
                               QString()));
}

TEST(DesenhoDanfe, ImpressaoDasCopiasNaImpressoraPadrao)
{
    const QList<TPaginaDanfe> paginas = TDesenhoDanfe::FPaginas(documento(3));
    {
        danfeTeste::LpDanfe lp(0);
        TDanfeBO::PImprimirPaginas(paginas, QStringLiteral("Nota Fiscal Eletrônica"), 2);
        // Two copies arrive as two separate PDFs. The count is cumulative, so the unchanged 2
        // after the next call shows that zero copies send nothing.
        EXPECT_EQ(lp.pdfs(), 2);
        TDanfeBO::PImprimirPaginas(paginas, QStringLiteral("Nota Fiscal Eletrônica"), 0);
        EXPECT_EQ(lp.pdfs(), 2);
    }
    danfeTeste::LpDanfe falha(1);
    // A failing print command has to reach the caller as an exception and not be swallowed.
    EXPECT_THROW(TDanfeBO::PImprimirPaginas(paginas, QStringLiteral("Nota Fiscal Eletrônica"), 1), std::exception);
}

// Sample term with two packaging rows. Each fills a different column of Quantidades, so a mix-up
// of the columns shows in the stored description.
TTermoAgrotoxico termo()
{
    TTermoAgrotoxico t;
    t.NumNF = QStringLiteral("1234");
    t.DtEmissao = QDate(2024, 5, 10);
    t.Termo = QStringLiteral("Comprometemo-nos a devolver as embalagens vazias à unidade indicada");
    t.Nome = QStringLiteral("SITIO BOA VISTA LTDA");
    // PessoaFJ selects the mask of the document number: J gives the CNPJ form, F the CPF form
    // checked further down.
    t.PessoaFJ = QStringLiteral("J");
    t.CgcCpf = QStringLiteral("98765432000198");
    t.InscEst = QStringLiteral("0623079040081");
    t.Cep = QStringLiteral("30130000");
    t.Estado = QStringLiteral("MG");
    t.Endereco = QStringLiteral("ESTRADA MUNICIPAL KM 4");
    t.Fone = QStringLiteral("3133334444");
    t.Cidade = QStringLiteral("BELO HORIZONTE");
    t.RazaoSocial = QStringLiteral("FERRAGENS MOVANTA LTDA");
    TLinhaTermoAgrotoxico plastico;
    plastico.Embalagem = QStringLiteral("GALAO 5");
    plastico.UnidadeSaida = QStringLiteral("LT");
    plastico.Quantidades[0] = 4;
    TLinhaTermoAgrotoxico metal;
    metal.Embalagem = QStringLiteral("LATA 1");
    metal.UnidadeSaida = QStringLiteral("KG");
    metal.Quantidades[1] = 2;
    t.Linhas = {plastico, metal};
    return t;
}

TEST(TermoAgrotoxico, PaginaDoTermo)
{
    const QList<TPaginaDanfe> paginas = TTermoAgrotoxicoBO::FPaginas(termo());
    ASSERT_EQ(paginas.size(), 1);
    confereDescricao(descricaoPaginasDanfe(paginas), "termo_agrotoxico.txt");
    const QStringList t = textos(paginas[0]);
    // The same number is printed twice, and the two labels differ in the blanks around the slash,
    // so each check finds its own element.
    EXPECT_TRUE(t.contains(QStringLiteral("CPF / CNPJ: 98.765.432/0001-98")));
    EXPECT_TRUE(t.contains(QStringLiteral("CPF/CNPJ: 98.765.432/0001-98")));
    // The term writes the CEP without the dot that the DANFE puts after the second digit.
    EXPECT_TRUE(t.contains(QStringLiteral("CEP: 30130-000")));
    EXPECT_TRUE(t.contains(QStringLiteral("Declaramos que recebemos da empresa FERRAGENS MOVANTA LTDA sobre os "
                                          "procedimentos para devolução das embalagens pela NF Nº 1234 de 10/05/2024 "
                                          "pelo que damos plena quitação.")));
    EXPECT_EQ(TTermoAgrotoxicoBO::FMascaraDocumento(QStringLiteral("12345678909"), QStringLiteral("F")),
              QStringLiteral("123.456.789-09"));

    TTermoAgrotoxico vazio = termo();
    vazio.Linhas.clear();
    // A term without rows has no page, not an empty form.
    EXPECT_TRUE(TTermoAgrotoxicoBO::FPaginas(vazio).isEmpty());
    PastaProgramaTemporaria pasta;
    EXPECT_FALSE(TTermoAgrotoxicoBO::FExportaPdf(vazio, pasta.arquivo(QStringLiteral("termo.pdf"))));
    // This has to come before the successful export below, which writes to the same path.
    EXPECT_FALSE(QFile::exists(pasta.arquivo(QStringLiteral("termo.pdf"))));
    EXPECT_TRUE(TTermoAgrotoxicoBO::FExportaPdf(termo(), pasta.arquivo(QStringLiteral("termo.pdf"))));
}

}  // namespace

}  // namespace teste_nfe_danfe_desenho_danfe_test
