/*
 * Checks how the texts printed on an invoice are built: the additional data, the observation and
 * the tax and legal statements. A test seeds parameters through SQL or an ini file and sets up the
 * order, the customer or the view's lists. It then calls the text object owned by the engine and
 * compares the view's lists, or the returned string, with exact Portuguese lines. The lists are
 * shared between calls within a test, so many cases run a method twice to show what is replaced,
 * kept or written once. The last test needs no engine and calls a static function on plain
 * strings.
 */
#include "invoicing/issuing/texts/textos_fatura.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/irrf.h"
#include "model/impostos/tributos/retencoesimpostosprodutos.h"
#include "model/pedidos/devolucoes/pedidoidevolucao.h"
#include "invoicing/issuing/motor_fatura_teste.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"

#include <gmock/gmock.h>

namespace teste_invoicing_issuing_texts_textos_fatura_test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// Gives each test an engine over a two-item order, with short access to the memos it edits. The
// base SetUp must run first, then the order is built, then the engine. textos() dereferences the
// engine, so it works only after criaMotor().
class TextosFatura : public MotorFaturaTeste {
protected:
    void SetUp() override
    {
        MotorFaturaTeste::SetUp();
        pedido(2);
        criaMotor();
        visao.textos[QStringLiteral("NumOrdem")] = QStringLiteral("00000001");
        visao.textos[QStringLiteral("CheckImprimir")] = QStringLiteral("S");
    }
    TTextosFatura& textos() { return motor->Textos(); }
    // Returns a reference, so a test seeds the memo by assigning to it and later reads the result
    // through the same call.
    QStringList& dados() { return visao.linhas[QStringLiteral("DadosAdic")]; }
    QStringList& obs() { return visao.linhas[QStringLiteral("Observacao")]; }
    // Counts entries equal to the whole line, not lines that merely contain it. A line with extra
    // text before or after it counts as zero.
    int vezes(const QString& Linha) { return static_cast<int>(dados().count(Linha)); }
    void instalacao(const QString& Linhas)
    {
        // Supplies the section header itself, so callers pass only key=value lines.
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"), QStringLiteral("[Instalacao]\n") + Linhas);
    }
    // The order's items, in the sale being billed.
    TItem& item(int Indice) { return *motor->Documento()->vItens->GetItem(Indice); }
};

TEST_F(TextosFatura, TheObservationIsRebuiltEveryRunTheAdditionalDataOnlyOnReset)
{
    banco.executar("UPDATE FILIAIS SET OBSERVACAONF = 'OBS DA FILIAL', DADOSADICNF = 'DADOS DA FILIAL'");
    dados() = {QStringLiteral("linha do caixa")};
    obs() = {QStringLiteral("digitada")};
    // Without a reset, the typed observation is replaced by the branch's text, while the cashier's
    // line in the additional data survives.
    textos().PMontaDadosAdicionais(false);
    EXPECT_EQ(obs(), QStringList{QStringLiteral("OBS DA FILIAL")});
    EXPECT_THAT(dados(), Contains(QStringLiteral("linha do caixa")));

    textos().PMontaDadosAdicionais(true);
    // With a reset the memo starts over, so the branch's text has to come first and the cashier's
    // line has to be gone.
    EXPECT_EQ(dados().value(0), QStringLiteral("DADOS DA FILIAL"));
    EXPECT_THAT(dados(), Not(Contains(QStringLiteral("linha do caixa"))));
}

TEST_F(TextosFatura, TheOrderNumberLineIsWrittenOnceHoweverManyRuns)
{
    banco.executar("UPDATE PARANFE SET IMPPEDDADOSADIC = 'S' WHERE CODEMPRESA = '01'");
    // No reset happens between the runs, so the line from the first run is still in the memo when
    // the next one starts. The method has to notice it instead of adding another.
    for (int i = 0; i < 3; ++i)
        textos().PMontaDadosAdicionais(false);
    EXPECT_EQ(vezes(QStringLiteral("Pedido: 00000001")), 1);
}

TEST_F(TextosFatura, ReturnedDocumentsAreReferencedOnceEachByKind)
{
    // Links register 0001 and coupon 000045 to machine MAQ1. The coupon reference is printed with
    // the machine, not the register number, so it depends on this row.
    banco.executar("INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, MAQUINA, FLAG) VALUES ('01', '0001', '000045', "
                   "'MAQ1', 'S')");
    const auto devolucao = [](const char* Tipo, const char* Docto, const char* Comp) {
        auto d = std::make_shared<TPedidoidevolucao>();
        d->SetCodempresa(QStringLiteral("01"));
        d->SetTipoDoctoOrigem(QString::fromLatin1(Tipo));
        d->SetDoctoOrigem(QString::fromLatin1(Docto));
        d->SetCompDoctoOrigem(QString::fromLatin1(Comp));
        return d;
    };
    auto primeiro = std::make_shared<TColPedidoidevolucao>();
    // The invoice's complement "1" is padded to two digits, giving 123/01. For a coupon the same
    // field carries the register number used to find the machine.
    primeiro->Adiciona(devolucao("NF", "123", "1"));
    primeiro->Adiciona(devolucao("CF", "000045", "0001"));
    auto segundo = std::make_shared<TColPedidoidevolucao>();
    // Repeats the invoice already returned by the first item. The expected text names it once, so
    // duplicates are dropped across items and not just within one.
    segundo->Adiciona(devolucao("NF", "123", "1"));
    item(0).SetDevolucaoItens(primeiro);
    item(1).SetDevolucaoItens(segundo);

    QString texto;
    textos().FReferenciaDocumentos(texto);
    EXPECT_EQ(texto, QStringLiteral("NF-e referente ao(s) documento(s): NF-e: 123/01,ECF: MAQ1/000045"));
}

TEST_F(TextosFatura, TheIrrfDiscountLineNeedsMoreThanATenthOfACent)
{
    banco.executar("UPDATE PARANF SET EXIBEIRRFCOMODESCONTODANFE = 1, EXIBIRVALORESIMPOSTOSDANFE = 0");
    definirUsaNFe(*motor, true);
    auto retencoes = std::make_shared<TRetencoesimpostosprodutos>();
    motor->Documento()->RetencoesImpostosProdutos = retencoes;
    const QString linha =
        QStringLiteral("R$ 0,01 incluído no campo de desconto é referente ao Imposto de Renda Retido na Fonte.");
    // 0.00005 is below a tenth of a cent (0.001), so no line may appear. The check looks for a
    // fragment of the sentence, so a line with any amount, even R$ 0,00, would fail it.
    retencoes->SetVlrIrrf(0.00005);
    textos().PMontaDadosAdicionais(true);
    EXPECT_FALSE(dados().join(QLatin1Char('\n')).contains(QStringLiteral("Imposto de Renda Retido")));
    // One cent is above the threshold, and the reset run writes the sentence exactly once with R$
    // 0,01.
    retencoes->SetVlrIrrf(0.01);
    textos().PMontaDadosAdicionais(true);
    EXPECT_EQ(vezes(linha), 1);
}

TEST_F(TextosFatura, TheObservationIsCopiedLineByLineWhenTheInstallationSaysSo)
{
    instalacao(QStringLiteral("CopiaObservacaoDadosAdic=S\n"));
    // The breaks are built with ASCII_CHAR because the SQL literal holds no escapes. The stored
    // text is three lines separated by CR LF.
    banco.executar("UPDATE FILIAIS SET OBSERVACAONF = 'UM' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'DOIS' || "
                   "ASCII_CHAR(13) || ASCII_CHAR(10) || 'TRES'");
    textos().PMontaDadosAdicionais(true);
    // Each word is counted as a whole line, so a single entry holding all three words would give
    // zero here.
    EXPECT_EQ(vezes(QStringLiteral("UM")) + vezes(QStringLiteral("DOIS")) + vezes(QStringLiteral("TRES")), 3);
}

TEST_F(TextosFatura, LeavingTheAdditionalDataTrimsItAndPlainsTheDashes)
{
    // Holds an em dash and an en dash inside outer blanks. Both become plain hyphens, and the
    // single spaces around them stay.
    dados() = {QString::fromUtf8("  a \u2014 b \u2013 c  ")};
    textos().DadosAdicExit();
    EXPECT_EQ(dados(), QStringList{QStringLiteral("a - b - c")});
}

// --- legal texts ----------------------------------------------------------------

TEST_F(TextosFatura, SimplesNacionalTexts)
{
    const QString semCredito = QStringLiteral(
        "DOCUMENTO EMITIDO POR ME OU EPP OPTANTE PELO SIMPLES NACIONAL. NÃO GERA DIREITO A CRÉDITO FISCAL DE IPI.");
    definirUsaNFe(*motor, true);
    definirSimplesNacional(*motor, true);
    // At 2.5 %, the expected credit of R$ 0,25 corresponds to a base of R$ 10,00, that is, the
    // 0101 item alone. The 0102 item adds nothing.
    banco.executar("UPDATE PARANFE SET PERMCREDITO = 'S', ALIQCREDITO = 2.5, CODREGTRIBUT = '1'");
    struct Caso {
        const char* nome;
        const char* csosn1;
        const char* csosn2;
        QStringList esperadas;
    } casos[] = {
        {"no item allows the credit", "0102", "0102", {semCredito}},
        {"the credit on the 101 item only", "0101", "0102",
         {semCredito, QStringLiteral("PERMITE O APROVEITAMENTO DO CRÉDITO DE ICMS NO VALOR DE R$ 0,25 CORRESPONDENTE "
                                     "À ALÍQUOTA DE 2,50 %, NOS TERMOS DO ART. 23 DA LC 123/2006.")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The codes change after the engine was created, and each case must still see its own
        // pair.
        entrada.pedidoI[0].SetCodcsosn(QString::fromLatin1(c.csosn1));
        entrada.pedidoI[1].SetCodcsosn(QString::fromLatin1(c.csosn2));
        // Removes the previous case's lines, since the comparison below is against the whole memo.
        dados().clear();
        // Called twice on purpose: the expected lists hold each sentence once, so a repeated run
        // must not add it again.
        textos().PAdicionaMensagemSimples();
        textos().PAdicionaMensagemSimples();
        EXPECT_EQ(dados(), c.esperadas);
    }

    // Under regime 2 the same call writes a different statement, alone in the memo, although the
    // items still carry the codes of the last case.
    banco.executar("UPDATE PARANFE SET CODREGTRIBUT = '2'");
    dados().clear();
    textos().PAdicionaMensagemSimples();
    textos().PAdicionaMensagemSimples();
    ASSERT_EQ(dados().size(), 1);
    EXPECT_TRUE(dados()[0].contains(QStringLiteral("ESTABELECIMENTO IMPEDIDO DE RECOLHER O ICMS/ISS")));
}

TEST_F(TextosFatura, ProductTaxMessagesUpToEightRows)
{
    // Builds rows of sequence, product code and message. The printed line uses the last two
    // columns, as in 000001 -> "MSG 1".
    const auto grade = [](int Linhas) {
        QList<QStringList> g;
        for (int i = 1; i <= Linhas; ++i)
            g << QStringList{QString::number(i), QStringLiteral("00000%1").arg(i), QStringLiteral("MSG %1").arg(i)};
        return g;
    };
    // Nine rows are over the limit, and then nothing is written at all; the list is not cut down
    // to the first eight.
    visao.grades[QStringLiteral("GridMensagemTrib")] = grade(9);
    textos().PCarregaMensagemTrib();
    EXPECT_THAT(dados(), IsEmpty());

    definirUsaNFe(*motor, true);  // keeps the memo's free form
    visao.grades[QStringLiteral("GridMensagemTrib")] = grade(8);
    textos().PCarregaMensagemTrib();
    ASSERT_EQ(dados().size(), 8);
    EXPECT_EQ(dados()[0], QStringLiteral("000001 -> \"MSG 1\""));

    // With MENSPROD set to N the product code and arrow disappear and only the quoted message is
    // left.
    banco.executar("UPDATE PARAFAT SET MENSPROD = 'N'");
    // Drops the shared parameter instance, so the next call works from a new one and sees the
    // update just made.
    TParametrosBO::destruirInstancia();
    dados().clear();
    textos().PCarregaMensagemTrib();
    EXPECT_EQ(dados()[0], QStringLiteral("\"MSG 1\""));
}

TEST_F(TextosFatura, ThePisCofinsStatementOfTheMonophaseRegime)
{
    motor->Preparacao().DefinirUsaLinhasAdicionais(true);
    banco.executar("UPDATE PARANF SET CALCTRIBUTPISCOFINS = 'S'");
    QString texto;
    textos().PMensagemPisCofins(texto);
    EXPECT_EQ(texto, QStringLiteral("PIS/COFINS CONF. ART. 2° DA LEI 10.147/2000 TRIBUTADO R$ 20,00\n"
                                    "RETENÇÃO PIS/COFINS R$ 0,00 - DECRETO 6.426/2008."));
    instalacao(QStringLiteral("PisCofinsAliquotaZero=S\n"));
    // The string still holds the previous statement. The exact comparison shows that the method
    // overwrites its argument instead of appending to it.
    textos().PMensagemPisCofins(texto);
    EXPECT_EQ(texto, QStringLiteral("PIS/COFINS CONF. ART. 2° DA LEI 10.147/2000 TRIBUTADO R$ 20,00\n"
                                    "ALÍQUOTA REDUZIDA A ZERO R$ 0,00 ."));
    // Without the additional lines in use, the method empties the string, even though it held text
    // from the call before.
    motor->Preparacao().DefinirUsaLinhasAdicionais(false);
    textos().PMensagemPisCofins(texto);
    EXPECT_TRUE(texto.isEmpty());
}

TEST_F(TextosFatura, NoAdvanceIcmsLineWithoutSubstitutionProducts)
{
    // The setting alone is not enough: no item of this order has substitution, so the observation
    // stays empty.
    banco.executar("UPDATE PARATLM SET CALCSUBSTCUSTO = 'S'");
    textos().PAdicionaMensagemICMSAntecipado();
    EXPECT_THAT(obs(), IsEmpty());
}

// --- layout for pre-printed forms -------------------------------------------------

TEST_F(TextosFatura, TheObservationIsWrappedAtTheLayoutsWidth)
{
    // Blank lines at either end are dropped, while the two between the texts are kept. The 130
    // characters break at width 60 into 60, 60 and 10.
    obs() = {QString(), QString(130, QLatin1Char('x')), QString(), QString(), QStringLiteral("fim"), QString()};
    QString texto;
    int linhas = 0;
    textos().PFormataMemoObservacao(texto, linhas);
    // Each line after the first, blank ones included, starts with ten spaces. The first line gets
    // no indent.
    const QString quebra = QStringLiteral("\r\n") + QString(10, QLatin1Char(' '));
    EXPECT_EQ(texto, QString(60, QLatin1Char('x')) + quebra + QString(60, QLatin1Char('x')) + quebra
                         + QString(10, QLatin1Char('x')) + quebra + quebra + quebra + QStringLiteral("fim"));
    // Three pieces of the long line, two inner blanks and "fim" make six.
    EXPECT_EQ(linhas, 6);

    obs().clear();
    // Both outputs still hold the previous result, so an empty memo must reset the text and the
    // count.
    textos().PFormataMemoObservacao(texto, linhas);
    EXPECT_TRUE(texto.isEmpty());
    EXPECT_EQ(linhas, 0);
}

TEST_F(TextosFatura, TheAdditionalDataFillsItsSlots)
{
    std::array<QString, 100> vagas;
    QStringList dez;
    for (int i = 1; i <= 10; ++i)
        dez << QStringLiteral("linha %1").arg(i);
    // Ten short lines go in and the first eight remain. The method trims the memo itself, not just
    // the slots it fills.
    dados() = dez;
    textos().PFormataMemoDadosAdic(vagas);
    EXPECT_EQ(dados(), dez.mid(0, 8));

    // 250 characters split at width 100 into 100, 100 and 50, one letter for each piece so that a
    // wrong cut shows. The repeated "d" after it is kept once, which leaves five lines.
    const QString longa = QString(100, QLatin1Char('a')) + QString(100, QLatin1Char('b')) + QString(50, QLatin1Char('c'));
    dados() = {longa, QStringLiteral("d"), QStringLiteral("d"), QStringLiteral("e")};
    textos().PFormataMemoDadosAdic(vagas);
    EXPECT_THAT(dados(), ElementsAre(QString(100, QLatin1Char('a')), QString(100, QLatin1Char('b')),
                                     QString(50, QLatin1Char('c')), QStringLiteral("d"), QStringLiteral("e")));
    // Slots count from zero: the long line takes 0 to 2, so "d" lands in 3.
    EXPECT_EQ(vagas[3], QStringLiteral("d"));

    // In NF-e mode the width limit does not apply: the 300 characters stay on one line, and only
    // the blank line is removed.
    definirUsaNFe(*motor, true);
    dados() = {QString(300, QLatin1Char('z')), QStringLiteral("  ")};
    textos().PFormataMemoDadosAdic(vagas);
    EXPECT_EQ(dados(), QStringList{QString(300, QLatin1Char('z'))});
}

// --- tax texts of the billed invoice -----------------------------------------------

TEST_F(TextosFatura, RerunningTheTaxTextsReplacesWhatIsReplaceable)
{
    // The substitution text is tested with three settings in place: this company parameter, the
    // flag on the operation, and a customer who is not an ICMS contributor.
    banco.executar("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES ('01', "
                   "'GERARICMSSTNAOCONTRIBUINTE', 'I', 1)");
    entrada.cdOperc->SetGeraIcmsStNaoContribuinte(1);
    motor->Documento()->vCabecalho->GetCliente()->SetContribuinteICMS(0);
    item(0).GetImpostos()->GetIRRF()->SetValor(10);
    item(0).GetImpostos()->GetICMS()->SetValorICMSST(3);
    definirUsaNFe(*motor, true);

    textos().PComplementaTextosImpostos();
    // The second run separates the two behaviours: the IRRF line in the observation still appears
    // once, while the substitution line in the additional data is there twice.
    textos().PComplementaTextosImpostos();
    EXPECT_EQ(obs().count(QStringLiteral("Valor do IRRF: R$ 10,00")), 1);
    const QString st = QStringLiteral(
        "Valor total ICMS ST conforme legislacao para vendas internas a nao contribuintes: R$ 3,00");
    int vistas = 0;
    // Compares only the start of each line, because the stored one carries a break mark after the
    // amount.
    for (const QString& l : dados())
        vistas += l.startsWith(st) ? 1 : 0;
    EXPECT_EQ(vistas, 2);
    // The accents went, and each break is marked once.
    EXPECT_EQ(dados().first(), st + QStringLiteral(" \\ "));
}

TEST_F(TextosFatura, TheDeliveryPlaceLineOnlyWhenItDiffersFromTheNfeAddress)
{
    banco.executar("UPDATE PARANFE SET IMPRIME_ENDERECO_ENTREGA = 1 WHERE CODEMPRESA = '01'");
    // UPDATE OR INSERT with MATCHING leaves one known NF-e address for the customer, whether or
    // not the row already existed.
    banco.executar("UPDATE OR INSERT INTO COMPCLIE (CODCLIENTE, ENDERECONFE, NUMERONFE, COMPLEMENTONFE, BAIRRONFE, "
                   "CODCIDADENFE, CEPNFE, ESTADONFE) VALUES ('00000001', 'RUA A', '10', 'SALA 1', 'CENTRO', '00001', "
                   "'01000000', 'SP') MATCHING (CODCLIENTE)");
    TPedidoc& cab = *motor->Documento()->vCabecalho;
    // Clears the complement object held by the customer, so that the address written to COMPCLIE
    // above is the one to compare with.
    cab.GetCliente()->SetCompclie(nullptr);
    // All seven delivery fields repeat the NF-e address, so the first run must write nothing.
    cab.SetEndereco_Local_Entrega(QStringLiteral("RUA A"));
    cab.SetNumero_Local_Entrega(QStringLiteral("10"));
    cab.SetComplemento_Local_Entrega(QStringLiteral("SALA 1"));
    cab.SetBairro_Local_Entrega(QStringLiteral("CENTRO"));
    cab.SetCodCidade_Local_Entrega(QStringLiteral("00001"));
    cab.SetCep_Local_Entrega(QStringLiteral("01000000"));
    cab.SetEstado_Local_Entrega(QStringLiteral("SP"));
    textos().PComplementaTextosImpostos();
    EXPECT_THAT(dados(), IsEmpty());

    // A difference in the complement alone is enough to print the whole address. The line shows
    // the city's name, CIDADE, in place of its code 00001.
    cab.SetComplemento_Local_Entrega(QStringLiteral("SALA 2"));
    textos().PComplementaTextosImpostos();
    EXPECT_EQ(dados(), QStringList{QStringLiteral("Local de Entrega: RUA A, 10, SALA 2, CENTRO, CIDADE, 01000000, SP")});
}

// One of several invoices of a sale states its own retained figures: each
// line of the sale's figure is written again, in the line's own format,
// with the invoice's value, or left out when the invoice has none; other
// lines, and a line whose tail is not a figure, stay.
TEST(DadosAdicNota, EachRetainedLineTakesTheInvoicesOwnFigure)
{
    using R = TTextosFatura::TRetidosNota;
    struct Caso {
        const char* nome;
        R nota;
        QStringList antes;
        QStringList depois;
    };
    const QString outra = QStringLiteral("Pedido: 00000001");
    // The values in R are, in order, the PIS/COFINS/CSLL, IRRF and ISS figures, then a flag. With
    // the flag false the IRRF line keeps 0,83 despite the 0.30 given; with it true, 0,83 becomes
    // 0,38, or the line goes when the figure is zero. Each line keeps its own form: with or
    // without a colon, and "R$" directly against the ISS amount. 1234.5 is written as 1.234,50.
    const Caso casos[] = {
        {"computed", R{1, 0.30, 0, false},
         {outra, QStringLiteral("Valor do PIS/COFINS/CSLL retido R$ 1,50"),
          QStringLiteral("Valor do PIS/COFINS/CSLL retido: R$ 1,50"), QStringLiteral("Valor retido de IRRF R$ 0,83")},
         {outra, QStringLiteral("Valor do PIS/COFINS/CSLL retido R$ 1,00"),
          QStringLiteral("Valor do PIS/COFINS/CSLL retido: R$ 1,00"), QStringLiteral("Valor retido de IRRF R$ 0,83")}},
        {"typed", R{1234.5, 0.38, 0, true},
         {QStringLiteral("Valor retido de IRRF R$ 0,83"), QStringLiteral("Valor do PIS/COFINS/CSLL retido R$ 2.469,00"),
          QStringLiteral("Valor retido de INSS R$ 1,00"), outra},
         {QStringLiteral("Valor retido de IRRF R$ 0,38"), QStringLiteral("Valor do PIS/COFINS/CSLL retido R$ 1.234,50"),
          QStringLiteral("Valor retido de INSS R$ 1,00"), outra}},
        {"none_left_out", R{0, 0, 0, true},
         {QStringLiteral("Valor retido de IRRF R$ 0,83"), outra, QStringLiteral("Valor do PIS/COFINS/CSLL retido R$ 2,56")},
         {outra}},
        {"iss", R{0, 0, 12.5, false},
         {QStringLiteral("ISS recolhido no valor total de R$25,00"), QString()},
         {QStringLiteral("ISS recolhido no valor total de R$12,50"), QString()}},
        {"not_a_figure", R{1, 0, 0, false},
         {QStringLiteral("Valor do PIS/COFINS/CSLL retido R$ 1,50 conforme contrato")},
         {QStringLiteral("Valor do PIS/COFINS/CSLL retido R$ 1,50 conforme contrato")}},
    };
    // Lines are joined with CR LF on both sides, so the comparison also covers the separators. The
    // empty last entry of the ISS case checks that a trailing break survives.
    for (const Caso& c : casos)
        EXPECT_EQ(TTextosFatura::FDadosAdicNota(c.antes.join(QStringLiteral("\r\n")), c.nota),
                  c.depois.join(QStringLiteral("\r\n")))
            << c.nome;
}

}  // namespace

}  // namespace teste_invoicing_issuing_texts_textos_fatura_test
