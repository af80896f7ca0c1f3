/*
 * Fills print-layout tables of a test database with rows and checks what TLeiauteTabulacao makes
 * of them. A test inserts its rows through campo and then calls ler, which reads the table at that
 * moment, so rows have to be in place first. From one read come several views: the complete list,
 * the leading run that is printed, the item block inside that run, and fixed settings looked up by
 * name. The tests pin down where the printed run stops and show that the lookups by name reach
 * past that point.
 */
#include "printing/layouts/leiaute_tabulacao.h"

#include "core/db/sql_connection.h"
#include "support/banco_teste.h"
#include "support/tabulacao_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_printing_layouts_leiaute_tabulacao_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Reduces rows to their names so that ElementsAre checks content, order and count in one go.
QStringList nomes(const QList<TLinhaTabulacao>& Linhas)
{
    QStringList r;
    for (const auto& l : Linhas)
        r << l.GetNome();
    return r;
}

class LeiauteTabulacao : public TesteComBanco {
protected:
    // Fields left out of the braces keep the defaults of CampoTabulacao; a row without .impresso
    // counts as printed in these tests. Designated initializers must follow the declaration order
    // of the struct, so .impresso and .fixo come before .coluna and .tamanho.
    void campo(const QString& tabela, const CampoTabulacao& c) { inserirCampo(conexao.get(), tabela, c); }
    TLeiauteTabulacao ler(TTabelaTabulacao t, const QString& empresa = {}, const QString& serie = {})
    {
        return TLeiauteTabulacao::Ler(conexao.get(), t, empresa, serie);
    }

    // Created after the TesteComBanco part of the fixture and destroyed before it, so the
    // connection does not outlive the base.
    std::unique_ptr<TSQLConnection> conexao = banco.novaConexao();
};

TEST_F(LeiauteTabulacao, ImprimeEmOrdemDePosicaoAteALinhaQueNaoEImpressaComOBlocoDeItens)
{
    const QString t = QStringLiteral("TABULANF");
    // written out of order: the print order is POSICAO's
    campo(t, {.posicao = 4, .nome = "Total Item", .produto = "S", .linha = 0, .coluna = 60, .tamanho = 12, .decimais = 2});
    campo(t, {.posicao = 1, .nome = "Numero Nota Fiscal", .linha = 2, .coluna = 70, .tamanho = 6});
    campo(t, {.posicao = 3, .nome = "Descricao", .produto = "S", .linha = 1, .coluna = 5, .tamanho = 40, .tipo = "A"});
    campo(t, {.posicao = 2, .nome = "Data do Movimento", .linha = 1, .coluna = 10, .tamanho = 10});
    campo(t, {.posicao = 5, .nome = "Valor dos Produtos", .linha = 3, .coluna = 60, .tamanho = 12});
    campo(t, {.posicao = 6, .nome = "Grade", .produto = "S"});  // product data again, after the item line
    // The first row with IMPRESSO "N" is the stop: position 8 stays out of Impressas although it
    // is marked for printing by default.
    campo(t, {.posicao = 7, .nome = "Extenso 1", .impresso = "N"});
    campo(t, {.posicao = 8, .nome = "Extenso 2"});  // printed, but past the stop
    campo(t, {.posicao = 9, .nome = "Qtd. De Itens", .impresso = "", .fixo = "S", .tamanho = 20});

    const TLeiauteTabulacao l = ler(TTabelaTabulacao::NotaFiscal);

    ASSERT_TRUE(l.Existe());
    // Todas keeps the rows from the stop onwards too, so 9 here against 6 in Impressas.
    EXPECT_EQ(l.Todas().size(), 9);
    EXPECT_THAT(nomes(l.Impressas()), ElementsAre("Numero Nota Fiscal", "Data do Movimento", "Descricao",
                                                  "Total Item", "Valor dos Produtos", "Grade"));
    // Both bounds are zero-based indexes into Impressas and inclusive: "Descricao" is 2 and "Total
    // Item" is 3. "Grade" at index 5 is product data as well, but "Valor dos Produtos" breaks the
    // run, so the block still ends at 3.
    EXPECT_EQ(l.InicioItens(), 2);
    EXPECT_EQ(l.FimItens(), 3);
    EXPECT_THAT(nomes(l.Itens()), ElementsAre("Descricao", "Total Item"));
    const TLinhaTabulacao& descricao = l.Impressas()[2];
    EXPECT_EQ(descricao.GetLinha(), 1);
    EXPECT_EQ(descricao.GetColuna(), 5);
    EXPECT_EQ(descricao.GetTamanho(), 40);
    EXPECT_TRUE(descricao.EhArquivo());
    EXPECT_EQ(l.Impressas()[3].GetDecimais(), 2);
    // The value of a fixed row is its TAMANHO. This one sits at position 9, beyond the stop at 7,
    // so the lookup does not depend on Impressas.
    EXPECT_EQ(l.ValorFixo(QStringLiteral("Qtd. De Itens")), 20);
}

TEST_F(LeiauteTabulacao, UmaLinhaFixaOuNaoImpressaEncerraOLeiaute)
{
    const QString t = QStringLiteral("TABULAPD");
    campo(t, {.posicao = 1, .nome = "Data Emissao"});
    // IMPRESSO is "S" here, so it is FIXO alone that ends the run before "Total Pedido".
    campo(t, {.posicao = 2, .nome = "Numero de Copias", .impresso = "S", .fixo = "S", .tamanho = 2});
    campo(t, {.posicao = 3, .nome = "Total Pedido"});
    EXPECT_THAT(nomes(ler(TTabelaTabulacao::Pedido).Impressas()), ElementsAre("Data Emissao"));

    const QString oc = QStringLiteral("TABULAOC");
    // The stop is the very first row, which leaves the printed run empty even though position 2
    // would print. InicioItens then reports -1, so test for that before using it as an index.
    campo(oc, {.posicao = 1, .nome = "TOTAL OC", .impresso = "N"});
    campo(oc, {.posicao = 2, .nome = "TOTAL IPI"});
    const TLeiauteTabulacao semCampos = ler(TTabelaTabulacao::OrdemCompra);
    EXPECT_THAT(semCampos.Impressas(), IsEmpty());
    EXPECT_EQ(semCampos.InicioItens(), -1);
    EXPECT_THAT(semCampos.Itens(), IsEmpty());
}

TEST_F(LeiauteTabulacao, LinhasFixasPeloNome)
{
    const QString t = QStringLiteral("TABULANF");
    campo(t, {.posicao = 1, .nome = "Numero Nota Fiscal"});
    campo(t, {.posicao = 5, .nome = "SubTotalizar ICMS", .impresso = "S", .fixo = "S", .coluna = 48});
    campo(t, {.posicao = 3, .nome = "Linhas Entre NF", .impresso = "N", .fixo = "S", .tamanho = 4});
    campo(t, {.posicao = 4, .nome = "Formulario Continuo", .impresso = "S", .fixo = "S"});
    campo(t, {.posicao = 6, .nome = "Linhas Entre NF", .impresso = "N", .fixo = "S", .tamanho = 9});

    const TLeiauteTabulacao l = ler(TTabelaTabulacao::NotaFiscal);

    EXPECT_EQ(l.ValorFixo(QStringLiteral("Linhas Entre NF")), 4);  // the first in print order
    // Three columns of a fixed row serve three lookups: ValorFixo reads TAMANHO, ColunaFixo reads
    // COLUNA and LigadoFixo reads IMPRESSO. "Linhas Entre NF" therefore has the value 4 and still
    // counts as off.
    EXPECT_EQ(l.ColunaFixo(QStringLiteral("SubTotalizar ICMS")), 48);
    EXPECT_TRUE(l.LigadoFixo(QStringLiteral("SubTotalizar ICMS")));
    EXPECT_TRUE(l.LigadoFixo(QStringLiteral("Formulario Continuo")));
    EXPECT_FALSE(l.LigadoFixo(QStringLiteral("Linhas Entre NF")));
    // a missing row, or another spelling of the name, gives nothing
    EXPECT_EQ(l.ValorFixo(QStringLiteral("Qtd. De Itens")), 0);
    EXPECT_EQ(l.ValorFixo(QStringLiteral("linhas entre nf")), 0);
    EXPECT_FALSE(l.LigadoFixo(QStringLiteral("Gera Nota Unica")));
    // Linha gives a null pointer for a missing row, so callers must check it; ValorFixo gives 0,
    // which looks the same as a stored zero.
    EXPECT_EQ(l.Linha(QStringLiteral("Qtd. De Itens")), nullptr);
}

TEST_F(LeiauteTabulacao, TabelaAusenteOuVaziaNaoImprimeNada)
{
    const TLeiauteTabulacao vazia = ler(TTabelaTabulacao::NotaFiscalD);
    // Existe speaks of the table, not of its rows: an empty table still exists.
    EXPECT_TRUE(vazia.Existe());
    EXPECT_THAT(vazia.Todas(), IsEmpty());
    EXPECT_THAT(vazia.Impressas(), IsEmpty());

    consultaTeste::executar(conexao.get(), QStringLiteral("DROP TABLE TABULAOC"));
    // Has to follow the DROP and precede the read, so that the read does not rest on columns
    // remembered from when the table was there.
    conexao->EsquecerColunas();
    const TLeiauteTabulacao ausente = ler(TTabelaTabulacao::OrdemCompra);
    EXPECT_FALSE(ausente.Existe());
    EXPECT_THAT(ausente.Todas(), IsEmpty());
    EXPECT_EQ(ausente.ValorFixo(QStringLiteral("QTDEITENS")), 0);
}

TEST_F(LeiauteTabulacao, NotaPorEmpresaLeSoALinhaDaFilialESerie)
{
    const QString t = QStringLiteral("TABULANFEMP");
    // Position 1 occurs under three different keys. "02" shares the series and "01"/"2" shares the
    // company, so a filter on just one of the two columns would let a foreign row in.
    campo(t, {.posicao = 1, .nome = "Numero Nota Fiscal", .empresa = "01", .serie = "1"});
    campo(t, {.posicao = 2, .nome = "X da Saída", .empresa = "01", .serie = "1"});
    campo(t, {.posicao = 1, .nome = "Total Item", .empresa = "02", .serie = "1"});
    campo(t, {.posicao = 1, .nome = "Grade", .empresa = "01", .serie = "2"});

    EXPECT_THAT(nomes(ler(TTabelaTabulacao::NotaFiscalEmpresa, "01", "1").Impressas()),
                ElementsAre("Numero Nota Fiscal", "X da Saída"));
    EXPECT_THAT(nomes(ler(TTabelaTabulacao::NotaFiscalEmpresa, "02", "1").Impressas()), ElementsAre("Total Item"));
    // An unknown company gets an empty layout; there is no fallback to another company's rows.
    EXPECT_THAT(ler(TTabelaTabulacao::NotaFiscalEmpresa, "03", "1").Todas(), IsEmpty());
}

TEST_F(LeiauteTabulacao, LinhasDeServicoSeparamItensETotais)
{
    const QString t = QStringLiteral("TABULASERVICO");
    // CODIGO and POSICAO disagree on purpose: code 1 has position 2 and code 2 has position 1, and
    // the expected order follows POSICAO. PRODUTO "S" sends a row to the items, the other printed
    // rows go to the totals.
    campo(t, {.posicao = 2, .nome = "Total Item", .produto = "S", .codigo = 1});
    campo(t, {.posicao = 1, .nome = "Descricao Avulsa", .produto = "S", .codigo = 2});
    campo(t, {.posicao = 3, .nome = "Total Servicos", .codigo = 3});
    campo(t, {.posicao = 99, .nome = "Total ISS", .impresso = "N", .codigo = 4});
    // Neither an item nor a total, but still found by name at position 999, after the unprinted
    // row at 99.
    campo(t, {.posicao = 999, .nome = "LinhaInicialItens", .impresso = "N", .fixo = "S", .tamanho = 30, .codigo = 5});
    campo(t, {.posicao = 4, .nome = "Total Servicos Bruto", .codigo = 6});

    const TLeiauteTabulacao l = ler(TTabelaTabulacao::Servico);
    EXPECT_THAT(nomes(l.ItensServico()), ElementsAre("Descricao Avulsa", "Total Item"));
    EXPECT_THAT(nomes(l.TotaisServico()), ElementsAre("Total Servicos", "Total Servicos Bruto"));
    EXPECT_EQ(l.ValorFixo(QStringLiteral("LinhaInicialItens")), 30);
}

}  // namespace

}  // namespace teste_printing_layouts_leiaute_tabulacao_test
