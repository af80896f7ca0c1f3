// Invoices printed on pre-printed forms, on a real database: a whole form
// (header fields, item area, instalments, service block, named fields)
// compared with its stored page file, and the rules behind the layout
// choice, the pages of one invoice number and the service block.
#include "printing/layouts/dm_imprime_nf.h"

#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "platform/ini_file.h"
#include "printing/layouts/formato_tabulacao.h"
#include "printing/print_fast.h"
#include "support/banco_teste.h"
#include "support/falha.h"
#include "support/impressao_texto_teste.h"
#include "support/sessao_teste.h"
#include "support/tabulacao_teste.h"

#include <QFile>
#include <gtest/gtest.h>

namespace teste_printing_layouts_dm_imprime_nf_test {

namespace {

// Gives each test a database with a few base records and the print module writing to text files. A
// test adds invoices, items and layout rows, prints, and compares `paginas.txt`, where each
// printed line carries its page and line number.
class ImprimeNF : public TesteComBanco {
protected:
    void SetUp() override
    {
        conexao = banco.novaConexao();
        prepararImpressaoEmTexto(banco, conexao.get());
        dm = std::make_unique<TDmImprimeNF>(conexao.get());
        // This named file holds the printed lines with their positions; the device output goes to
        // `saida.prn`.
        dm->PFRel().DefineArquivoSaida(banco.pasta().arquivo(QStringLiteral("paginas.txt")));

        banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE) VALUES ('00010', 'CURITIBA')"));
        // A person with an 11-digit CPF, whose address and delivery address are in the same city.
        // Tests that expect another recipient must bring their own data.
        banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, CODCIDADE, CODCIDADEENT, CGCCPF, "
                                      "PESSOA_FJ) VALUES ('00000007', 'MARIA DA SILVA', '00010', '00010', "
                                      "'12345678901', 'F')"));
        banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, TPOPERACAO) VALUES ('510', '2')"));
        banco.executar(QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('030', '30/60/90 DIAS')"));
        produto("000001", "PARAFUSO SEXTAVADO", "P");
        produto("000002", "ARRUELA LISA", "P");
        // Has no description of its own: the text printed for it comes from the order's PRDNCAD
        // row.
        produto("S00001", "", "P");
        // Type "S" marks a service. Services are printed in the service block, the "P" products in
        // the item area.
        produto("900001", "SERVICO DE INSTALACAO", "S");
        produto("900002", "SERVICO DE FRETE LOCAL", "S");
    }
    // The module goes first, as it works on the connection held by the fixture. The parameters,
    // the login values and the clock are shared by the program, so they are put back for the next
    // test.
    void TearDown() override
    {
        dm.reset();
        TParametrosBO::destruirInstancia();
        ValoresLogin() = TValoresLogin{};
        relogio::fixar(QDateTime());
    }

    // The three texts are filled in by one arg call, so a percent sign inside a value is not taken
    // for another marker.
    void produto(const char* cod, const char* descricao, const char* tipo)
    {
        banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, UNIDADESAIDA, GRADE) "
                                      "VALUES ('%1', '%2', '%3', 'UN', 0)")
                           .arg(QLatin1String(cod), QLatin1String(descricao), QLatin1String(tipo)));
    }
    // Each arg call fills the lowest markers still open: number and series take %1 and %2, the
    // total %3, and the last call %4 to %6, although %5 and %6 stand before %3 in the text. Keep
    // that order when adding a column.
    void nota(const char* numero, const char* serie, double total, const char* observacao = "",
              const char* pedido = "")
    {
        banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODOPER, CODPRAZO, CODCLIENTE, "
                                      "TIPOPEDIDO, CODPEDIDO, TOTALNF, DESCONTOPERC, DESCONTOVLR, OBSERVACAO, "
                                      "DADOSADIC, TOTALISS) VALUES ('01', '%1', '%2', '510', '030', '00000007', '%5', "
                                      "'%6', %3, 0, 0, '%4', 'PEDIDO DO CLIENTE 4455. MERCADORIA ENTREGUE NO "
                                      "ENDERECO DE COBRANCA.', 12.23)")
                           .arg(QLatin1String(numero), QLatin1String(serie))
                           .arg(total)
                           .arg(QLatin1String(observacao), QLatin1String(*pedido ? "51" : ""), QLatin1String(pedido)));
        // An invoice with an order needs the order's header too. Order type 51 is written in both
        // records, and an invoice without an order leaves type and number empty.
        if (*pedido)
            banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, ID_DAVPV, "
                                          "CODCLIENTE, FATURADO) VALUES ('01', '51', '%1', '', '00000007', 'S')")
                               .arg(QLatin1String(pedido)));
    }
    // The discount is per unit, and the stored total is already net: 100 units at 0.30 less 0.05
    // give 25. Page 0 is for invoices that are not split over pages. The series is fixed at "1",
    // so items belong to invoices of that series.
    void item(const char* numero, int id, const char* prod, double quantidade, double preco, double desconto,
              int pagina = 0, double aliqIss = 0)
    {
        banco.executar(QStringLiteral("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, "
                                      "PAGINA, QUANTIDADE, PRECOUNIT, DESCONTOVLR, TOTALRATEADO, DESCRATEADO, "
                                      "ALIQISS, UNIDADESAIDA) VALUES ('01', '%1', '1', '%2', '0000', %3, %4, %5, "
                                      "%6, %7, %8, 0, %9, 'UN')")
                           .arg(QLatin1String(numero), QLatin1String(prod))
                           .arg(id)
                           .arg(pagina)
                           .arg(quantidade)
                           .arg(preco)
                           .arg(desconto)
                           .arg(quantidade * (preco - desconto))
                           .arg(aliqIss));
    }
    // Adds one row to a layout table. The general layout is the default; the service block, series
    // "D" and the branch have tables of their own.
    void campo(const CampoTabulacao& c, const QString& tabela = QStringLiteral("TABULANF"))
    {
        inserirCampo(conexao.get(), tabela, c);
    }
    // Numbers and series are lists separated by semicolons and read side by side: the first series
    // belongs to the first number. The branch is fixed at "01".
    void imprimir(const QString& numeros, const QString& series)
    {
        dm->PImprimeNFs(conexao.get(), QStringLiteral("01"), numeros, false, QString(), series);
    }
    // A missing file reads as an empty text, so the comparison fails and shows what was expected.
    std::string ler(const QString& nome)
    {
        QFile f(banco.pasta().arquivo(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }

    SessaoDeTeste sessao{QStringLiteral("01")};
    std::unique_ptr<TSQLConnection> conexao;
    // Declared after the connection, so it is destroyed before it even without TearDown.
    std::unique_ptr<TDmImprimeNF> dm;
};

// One invoice on its form: the header fields (free text, number, exit mark,
// date, a customer column, the city through the customer's key, the CPF
// mask, the payment term), the item area of seven lines (items by code, a
// loose product's description wrapped at 20 columns and continued below its
// item, net item totals and the discount line), the observation, the service
// block of TABULASERVICO with its items and totals, the products value, the
// total in words, three instalments from the receivables and the
// additional-data lines.
TEST_F(ImprimeNF, NotaNoFormularioIgualAoArquivoGuardado)
{
    // The total agrees with the items below: products 15 + 950 + 25 = 990, services 200 + 44.50 =
    // 244.50, together 1234.50. The order number is needed for the loose product's text and for
    // the receivables.
    nota("00001234", "1", 1234.5, "ENTREGAR PELA MANHA", "00000123");
    item("00001234", 1, "000001", 10, 1.5, 0);
    item("00001234", 2, "S00001", 1, 950, 0);
    item("00001234", 3, "000002", 100, 0.3, 0.05);
    item("00001234", 4, "900001", 1, 200, 0, 0, 5);
    item("00001234", 5, "900002", 1, 44.5, 0);
    // The loose product's text is found through the order, not the invoice. Its first line has 26
    // characters, so it does not fit the 20 columns of the description field and has to wrap.
    banco.executar(QStringLiteral("INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, LINHA1, LINHA2) "
                                  "VALUES ('01', '51', '00000123', 'S00001', 'PORTAO DE FERRO SOB MEDIDA', 'COM PINTURA "
                                  "ELETROSTATICA')"));
    // The receivables refer to the order by type and number joined: 51 and 00000123 give
    // 5100000123. Three times 411.50 is the invoice total of 1234.50.
    for (const auto& [doc, venc] : {std::pair{"00001234/1", "2026-04-09"}, std::pair{"00001234/2", "2026-05-09"},
                                    std::pair{"00001234/3", "2026-06-08"}})
        banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                                      "DT_VENCIMENTO, VALORDOCTO, VALORDESC) VALUES ('01', '00000007', 'DP', '%1', "
                                      "'5100000123', '%2', 411.5, 0)")
                           .arg(QLatin1String(doc), QLatin1String(venc)));

    // Numbers the rows in print order. In this table `linha` is the number of lines to move down
    // from the field before, not a place on the form, so a row that leaves it out prints on the
    // current line. Moving a row therefore shifts those after it.
    int p = 0;
    campo({.posicao = ++p, .nome = "CAMPOLIVRE01", .coluna = 30, .rotulo = "NOTA FISCAL"});
    campo({.posicao = ++p, .nome = "X DA SAIDA", .coluna = 60});
    campo({.posicao = ++p, .nome = "Numero Nota Fiscal", .coluna = 70});
    campo({.posicao = ++p, .nome = "Nome", .linha = 2, .coluna = 2, .tamanho = 30, .tipo = "A", .tabela = "Cliente",
           .campo = "NOME"});
    campo({.posicao = ++p, .nome = "CGC/CPF FORMATADO", .coluna = 40});
    campo({.posicao = ++p, .nome = "Data do Movimento", .coluna = 70});
    // The city is reached in two steps: the CODCIDADE of the customer is the key with which the
    // name is looked up in Cidades.
    campo({.posicao = ++p, .nome = "Cidade", .linha = 1, .coluna = 2, .tipo = "A", .tabela = "Cidades",
           .campo = "CIDADE", .tabelaChave = "Cliente", .campoChave = "CODCIDADE"});
    campo({.posicao = ++p, .nome = "PRAZO DE PAGAMENTO", .coluna = 40});
    // Rows marked as `produto` form the item area and are printed once for each product item, not
    // once for the form.
    campo({.posicao = ++p, .nome = "Codigo", .produto = "S", .linha = 2, .coluna = 2, .tipo = "A",
           .tabela = "NFSaidI", .campo = "CODPROD"});
    campo({.posicao = ++p, .nome = "DESCRICAO AVULSA", .produto = "S", .coluna = 10, .tamanho = 20});
    campo({.posicao = ++p, .nome = "Quantidade", .produto = "S", .coluna = 32, .tamanho = 8, .decimais = 2,
           .tipo = "A", .tabela = "NFSAIDI", .campo = "QUANTIDADE"});
    campo({.posicao = ++p, .nome = "Valor Unitario", .produto = "S", .coluna = 42, .tamanho = 10, .decimais = 2});
    campo({.posicao = ++p, .nome = "Valor Total", .produto = "S", .coluna = 54, .tamanho = 12, .decimais = 2});
    // The size of this row is the number of lines kept for the service block, here five. What goes
    // into them is laid out in TABULASERVICO.
    campo({.posicao = ++p, .nome = "Serviços", .coluna = 2, .tamanho = 5});
    campo({.posicao = ++p, .nome = "Valor dos Produtos", .linha = 1, .coluna = 54, .tamanho = 12, .decimais = 2});
    campo({.posicao = ++p, .nome = "Extenso 1", .linha = 1, .coluna = 2, .tamanho = 50});
    campo({.posicao = ++p, .nome = "Extenso 2", .linha = 1, .coluna = 2, .tamanho = 50});
    // Number, due date and value share a line: only the number row moves down, and the other two
    // leave `linha` out.
    for (int n = 1; n <= 3; ++n) {
        campo({.posicao = ++p, .nome = QStringLiteral("Numero Duplicata %1").arg(n), .linha = 1, .coluna = 2});
        campo({.posicao = ++p, .nome = QStringLiteral("Vencimento %1").arg(n), .coluna = 16});
        campo({.posicao = ++p, .nome = QStringLiteral("Valor %1").arg(n), .coluna = 28, .tamanho = 12});
    }
    campo({.posicao = ++p, .nome = "Linha Adicional 1", .linha = 1, .coluna = 2, .tamanho = 40});
    campo({.posicao = ++p, .nome = "Linha Adicional 2", .linha = 1, .coluna = 2});
    campo({.posicao = ++p, .nome = "Desconto % Total", .impresso = "N", .coluna = 40});
    // Rows with `fixo` carry settings rather than text, and the size column holds the value:
    // "Linhas Entre NF" with 2 asks for two lines after the form. Their positions start at 90,
    // well above the last counted one, so they do not mix with the printed fields.
    campo({.posicao = 90, .nome = "Qtd. De Itens", .fixo = "S", .tamanho = 8});
    campo({.posicao = 91, .nome = "Linhas Entre NF", .fixo = "S", .tamanho = 2});
    campo({.posicao = 92, .nome = "Ordem de Impressão", .fixo = "S", .tamanho = 1});
    campo({.posicao = 93, .nome = "Total Item Desc", .impresso = "N", .fixo = "S"});
    campo({.posicao = 94, .nome = "Tamanho Obs", .fixo = "S", .coluna = 5});

    const QString s = QStringLiteral("TABULASERVICO");
    campo({.posicao = 999, .nome = "LinhaInicialItens", .impresso = "N", .fixo = "S", .tamanho = 1, .codigo = 1}, s);
    campo({.posicao = 1, .nome = "CAMPOLIVRE", .tamanho = 10, .codigo = 2, .rotulo = "SERVICOS"}, s);
    campo({.posicao = 2, .nome = "DESCRICAO AVULSA", .produto = "S", .coluna = 2, .tamanho = 30, .codigo = 3}, s);
    campo({.posicao = 3, .nome = "TOTAL ITEM", .produto = "S", .coluna = 40, .tamanho = 10, .decimais = 2,
           .codigo = 4}, s);
    campo({.posicao = 4, .nome = "TOTAL SERVICOS", .linha = 4, .coluna = 30, .tamanho = 10, .decimais = 2,
           .codigo = 5, .rotulo = "Total: "}, s);
    campo({.posicao = 5, .nome = "TOTAL ISS", .linha = 4, .coluna = 2, .tamanho = 8, .decimais = 2, .codigo = 6,
           .rotulo = "ISS: "}, s);

    imprimir(QStringLiteral("00001234"), QStringLiteral("1"));

    // Opening the stored page is asserted, so a missing data file is reported as such and not as a
    // difference in the printed text.
    QFile esperado(QStringLiteral(MOVANTA_DADOS_TESTE "/printing/layouts/dados/nota_formulario.txt"));
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly));
    EXPECT_EQ(ler(QStringLiteral("paginas.txt")), esperado.readAll().toStdString());
    // Only checks that something reached the printer's output; its content is compared through the
    // page file.
    EXPECT_FALSE(ler(QStringLiteral("saida.prn")).empty());
}

// The branch's layout wins over the others as soon as one of its rows is
// printed, whatever the series; without it, series "D" takes TABULANFD.
TEST_F(ImprimeNF, EscolhaDoLeiautePorFilialESerie)
{
    // Two invoices with the same number and different series, so the series passed to the print
    // call decides which one is meant.
    nota("00000001", "D", 10);
    nota("00000001", "1", 10);
    campo({.posicao = 1, .nome = "CAMPOLIVRE", .rotulo = "GERAL"});
    campo({.posicao = 1, .nome = "CAMPOLIVRE", .rotulo = "SERIE D"}, QStringLiteral("TABULANFD"));
    // Starts as not printed. The loop below switches it, so the same rows serve both the cases
    // with and the cases without a branch layout.
    campo({.posicao = 1, .nome = "CAMPOLIVRE", .impresso = "N", .empresa = "01", .serie = "1", .rotulo = "FILIAL"},
          QStringLiteral("TABULANFEMP"));
    // the line ends after each form
    const CampoTabulacao fim{.posicao = 2, .nome = "Linhas Entre NF", .impresso = "N", .fixo = "S", .tamanho = 1};
    campo(fim);
    campo(fim, QStringLiteral("TABULANFD"));
    CampoTabulacao fimFilial = fim;
    fimFilial.empresa = QStringLiteral("01");
    fimFilial.serie = QStringLiteral("2");  // the branch's layout is read whatever the series
    campo(fimFilial, QStringLiteral("TABULANFEMP"));
    // The first two cases show the choice by series while the branch layout is off; the last two
    // show the branch winning for both series.
    const struct {
        const char* serie;
        bool filialImpressa;
        const char* esperado;
    } casos[] = {{"1", false, "GERAL"}, {"D", false, "SERIE D"}, {"D", true, "FILIAL"}, {"1", true, "FILIAL"}};
    for (const auto& c : casos) {
        // Has no WHERE on purpose of the cases: both rows of the branch change together, so with
        // "N" no printed row is left in that layout.
        banco.executar(QStringLiteral("UPDATE TABULANFEMP SET SELECIONADO_IMPRESSO = '%1'")
                           .arg(c.filialImpressa ? QLatin1Char('S') : QLatin1Char('N')));
        imprimir(QStringLiteral("00000001"), QString::fromLatin1(c.serie));
        // One form is expected after each print, so a run must replace the page file rather than
        // add to it.
        EXPECT_EQ(ler(QStringLiteral("paginas.txt")),
                  std::string("[Pag1,Lin0]=") + c.esperado + "\r\n[Pag1 FIM]\r\n")
            << c.serie << " " << c.filialImpressa;
    }
}

// One number over three pages: each page prints the items billed on it,
// the number and page sequence on every page, and a row that asks for
// asterisks shows its value on the last page only.
TEST_F(ImprimeNF, NotaUnicaEmTresPaginas)
{
    // One invoice record for all three pages; the page number given to each item below decides on
    // which page it is printed.
    nota("00000050", "1", 123.45);
    item("00000050", 1, "000001", 1, 10, 0, 1);
    item("00000050", 2, "000002", 2, 10, 0, 2);
    item("00000050", 3, "S00001", 3, 10, 0, 3);
    campo({.posicao = 1, .nome = "SEQUENCIA DA NOTA", .coluna = 0});
    // The asterisks fill the width of the field: eight on the first two pages, and on the last the
    // value 123,45 set to the right in the same eight columns.
    campo({.posicao = 2, .nome = "Total", .coluna = 5, .tamanho = 8, .decimais = 2, .tipo = "A", .tabela = "NFSaidC",
           .campo = "TOTALNF", .asteriscos = "S"});
    campo({.posicao = 3, .nome = "Codigo", .produto = "S", .linha = 1, .coluna = 2, .tipo = "A", .tabela = "NFSaidI",
           .campo = "CODPROD"});
    campo({.posicao = 4, .nome = "Qtd. De Itens", .fixo = "S", .tamanho = 2});
    campo({.posicao = 5, .nome = "Gera Nota Unica", .fixo = "S"});

    imprimir(QStringLiteral("00000050"), QStringLiteral("1"));

    // The three invoice pages follow each other inside one page of the print file, so the line
    // numbers run on and the page mark stays at 1.
    EXPECT_EQ(ler(QStringLiteral("paginas.txt")),
              "[Pag1,Lin0]=1/3  ********\r\n"
              "[Pag1 INICIO]\r\n"
              "[Pag1,Lin1]=  000001\r\n"
              "[Pag1,Lin2]=\r\n"
              "[Pag1,Lin3]=2/3  ********\r\n"
              "[Pag1,Lin4]=  000002\r\n"
              "[Pag1,Lin5]=\r\n"
              "[Pag1,Lin6]=3/3    123,45\r\n"
              "[Pag1,Lin7]=  S00001\r\n"
              "[Pag1,Lin8]=\r\n"
              "[Pag1 FIM]\r\n");
}

// Rows naming what the printer does not have stop the run with the row's
// name; so does a service block too small for its items.
TEST_F(ImprimeNF, TabulacaoErradaParaAImpressao)
{
    nota("00000060", "1", 10);
    item("00000060", 1, "900001", 1, 10, 0);
    item("00000060", 2, "900002", 1, 10, 0);
    // No table of this name is open to the layout. The message must give the name of the row as
    // well, so that the user can find it.
    campo({.posicao = 1, .nome = "Vendedor", .tipo = "A", .tabela = "Vendedor", .campo = "NOME"});
    EXPECT_EQ(falha([&] { imprimir(QStringLiteral("00000060"), QStringLiteral("1")); }),
              QStringLiteral("Erro na tabulação do campo Vendedor:\rA tabela Vendedor não foi localizada!"));

    // Now the table exists but the table that should supply its key does not. The row keeps its
    // name, so the message still speaks of Vendedor.
    banco.executar(QStringLiteral("UPDATE TABULANF SET TABELA = 'Cidades', TABELACHAVE = 'Chave', CAMPO = 'CIDADE'"));
    EXPECT_EQ(falha([&] { imprimir(QStringLiteral("00000060"), QStringLiteral("1")); }),
              QStringLiteral("Erro na tabulação do campo Vendedor:\rA tabela chave Chave não foi localizada!"));

    // Leaves a layout with nothing but a service block, while TABULASERVICO is still empty: the
    // start line of the items cannot be found, and the run stops.
    banco.executar(QStringLiteral("DELETE FROM TABULANF"));
    campo({.posicao = 1, .nome = "Serviços", .tamanho = 2});
    EXPECT_EQ(falha([&] { imprimir(QStringLiteral("00000060"), QStringLiteral("1")); }),
              QStringLiteral("Não localizou o campo \"LinhaInicialItens\" do tabulador de Serviços de NF.\rNão será "
                             "possível gerar esta Nota Fiscal."));

    const QString s = QStringLiteral("TABULASERVICO");
    campo({.posicao = 999, .nome = "LinhaInicialItens", .impresso = "N", .fixo = "S", .tamanho = 1, .codigo = 1}, s);
    campo({.posicao = 1, .nome = "TOTAL ITEM", .produto = "S", .tamanho = 6, .decimais = 2, .codigo = 2}, s);
    EXPECT_EQ(falha([&] { imprimir(QStringLiteral("00000060"), QStringLiteral("1")); }),
              QStringLiteral("Foi ultrapassado o número de linhas reservadas ao serviço na impressão de nota fiscal.\r"
                             "Sua tabulação de serviços está configurada para até 1 itens.\rDúvidas procure o "
                             "suporte."));
}

// The lots the order wrote off on the item's line with their quantities,
// and the serial numbers cut into pieces of the field's width, each piece a
// line of its own counted as an extra line of the item area.
TEST_F(ImprimeNF, LotesESeriesDoItem)
{
    // Type 51 and number 00000077 of the order are what ties the invoice to the lots and serial
    // numbers below, which store them as movement type and document.
    banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODOPER, CODCLIENTE, TIPOPEDIDO, "
                                  "CODPEDIDO, TOTALNF) VALUES ('01', '00000077', '1', '510', '00000007', '51', "
                                  "'00000077', 30)"));
    banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, ID_DAVPV, CODCLIENTE, "
                                  "FATURADO) VALUES ('01', '51', '00000077', '', '00000007', 'S')"));
    item("00000077", 1, "000001", 3, 10, 0);
    // The two lots make up the three units of the item, and ID_ITEM 1 names the item they belong
    // to.
    for (const auto& [lote, qtd] : {std::pair{"L1", 2}, std::pair{"L2", 1}})
        banco.executar(QStringLiteral("INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, "
                                      "QUANTIDADE, ID_ITEM, QUANTRESERVADA) VALUES ('01', '51', '00000077', '000001', "
                                      "'%1', %2, 1, 0)")
                           .arg(QLatin1String(lote))
                           .arg(qtd));
    for (const char* serie : {"A1", "B2"})
        banco.executar(QStringLiteral("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, "
                                      "CODIGOAGENTE, SEQUENCIA) VALUES ('%1', '000001', '01', '51', '00000077', "
                                      "'00000007', 1)")
                           .arg(QLatin1String(serie)));
    campo({.posicao = 1, .nome = "Codigo", .produto = "S", .tipo = "A", .tabela = "NFSaidI", .campo = "CODPROD"});
    campo({.posicao = 2, .nome = "Lote Simples/Quant.", .produto = "S", .coluna = 8});
    // The text "No.Serie(s) -> A1 / B2" has 22 characters, so a width of 10 gives pieces of 10, 10
    // and 2, one on the item's own line and two below it.
    campo({.posicao = 3, .nome = "Número de Séries", .produto = "S", .coluna = 40, .tamanho = 10});
    // Marks where the printing goes on after the item area, which makes a wrong count of the extra
    // lines show up in the line number.
    campo({.posicao = 4, .nome = "CAMPOLIVRE", .rotulo = "FIM"});
    campo({.posicao = 5, .nome = "Qtd. De Itens", .fixo = "S", .tamanho = 6});
    campo({.posicao = 6, .nome = "Linhas Entre NF", .fixo = "S", .tamanho = 1});

    imprimir(QStringLiteral("00000077"), QStringLiteral("1"));

    EXPECT_EQ(ler(QStringLiteral("paginas.txt")),
              "[Pag1,Lin0]=000001  Lote(s): L1(2,00) / L2(1,00)    No.Serie(s\r\n"
              "[Pag1 INICIO]\r\n"
              "[Pag1,Lin1]=                                        ) -> A1 / \r\n"
              "[Pag1,Lin2]=                                        B2\r\n"
              "[Pag1,Lin3]=\r\n"
              "[Pag1,Lin4]=FIM\r\n"
              "[Pag1 FIM]\r\n");
}

// An invoice with its own recipient data prints them in place of the
// customer's register: name and city, both as the address and the delivery
// address, and a company's CNPJ mask for a number of 14 digits.
TEST_F(ImprimeNF, DestinatarioDaPropriaNota)
{
    nota("00000080", "1", 10);
    banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE) VALUES ('00020', 'LONDRINA')"));
    // Tied to the invoice by branch, number and series. Its values differ from the customer's
    // register in name, city and length of the document number, so a field taken from the wrong
    // place would be seen.
    banco.executar(QStringLiteral("INSERT INTO COMPLNF (CODEMPRESA, NUMNF, SERIE, NOME, CODCIDADE, CGCCPF) VALUES "
                                  "('01', '00000080', '1', 'COMERCIAL BOA VISTA LTDA', '00020', '12345678000199')"));
    campo({.posicao = 1, .nome = "Nome", .tipo = "A", .tabela = "Cliente", .campo = "NOME"});
    campo({.posicao = 2, .nome = "CIDADE DE ENTREGA", .coluna = 30});
    // The mask follows the number printed: the registered customer is a person with 11 digits, but
    // the 14 digits here must come out as 12.345.678/0001-99.
    campo({.posicao = 3, .nome = "CGC/CPF FORMATADO", .coluna = 40});
    campo({.posicao = 4, .nome = "Linhas Entre NF", .fixo = "S", .tamanho = 1});

    imprimir(QStringLiteral("00000080"), QStringLiteral("1"));

    // The name has 24 characters, so six spaces lead to the city at column 30; its eight letters
    // and two spaces lead to column 40.
    EXPECT_EQ(ler(QStringLiteral("paginas.txt")),
              "[Pag1,Lin0]=COMERCIAL BOA VISTA LTDA      LONDRINA  12.345.678/0001-99\r\n[Pag1 FIM]\r\n");
}

// Three invoices of one run print in list order as one job, each form
// followed by its blank lines; a "Valor Unitario Desc" row that is present
// but not selected prints unit prices net of the item discount.
TEST_F(ImprimeNF, TresNotasNumaImpressao)
{
    // Each item costs 10 with a discount of 1, so a gross price would print 10,00 and a net one
    // 9,00.
    for (const char* numero : {"00000091", "00000092", "00000093"}) {
        nota(numero, "1", 10);
        item(numero, 1, "000001", 1, 10, 1);
    }
    campo({.posicao = 1, .nome = "Numero Nota Fiscal"});
    campo({.posicao = 2, .nome = "Valor Unitario", .produto = "S", .coluna = 10, .tamanho = 8, .decimais = 2});
    campo({.posicao = 3, .nome = "Qtd. De Itens", .fixo = "S", .tamanho = 1});
    campo({.posicao = 4, .nome = "Linhas Entre NF", .fixo = "S", .tamanho = 1});
    // This row works by being there, although it is not printed: it makes the plain "Valor
    // Unitario" field show the price less the discount.
    campo({.posicao = 5, .nome = "Valor Unitario Desc", .impresso = "N", .fixo = "S"});

    // The numbers are out of order on purpose of the check: the forms must come out as listed, 92,
    // 91, 93, and not sorted.
    imprimir(QStringLiteral("00000092;00000091;00000093"), QStringLiteral("1;1;1"));

    EXPECT_EQ(ler(QStringLiteral("paginas.txt")),
              "[Pag1,Lin0]=00000092      9,00\r\n"
              "[Pag1 INICIO]\r\n"
              "[Pag1,Lin1]=\r\n"
              "[Pag1,Lin2]=00000091      9,00\r\n"
              "[Pag1,Lin3]=\r\n"
              "[Pag1,Lin4]=00000093      9,00\r\n"
              "[Pag1,Lin5]=\r\n"
              "[Pag1 FIM]\r\n");
}

// Item fields of the customer's own product data: the code and description
// the customer's class knows the product by, the description of the unit
// the item left in, and the grade of a product without grades.
TEST_F(ImprimeNF, DadosDoProdutoNoCliente)
{
    nota("00000095", "1", 10);
    item("00000095", 1, "000001", 1, 10, 0);
    // The helper writes items with the unit UN, so it is changed here to one whose description is
    // known.
    banco.executar(QStringLiteral("UPDATE NFSAIDI SET UNIDADESAIDA = 'CX' WHERE NUMNF = '00000095'"));
    // The description is stored with a blank on each side. It prints from column 30 exactly, so
    // the blanks are removed on the way.
    banco.executar(QStringLiteral("INSERT INTO UNIDADES (UNIDADE, DESCRICAO) VALUES ('CX', ' CAIXA ')"));
    // The customer's product data is stored under the class, not the customer: class 07 is looked
    // up as CLCLI07.
    banco.executar(QStringLiteral("UPDATE CLIENTE SET CODCLASCLI = '07'"));
    banco.executar(QStringLiteral("INSERT INTO PRODCLIENTE (CODPROD, CODCLIENTE_STATUS, REFERENCIA_NO_CLIENTE, "
                                  "DESCRICAO_NO_CLIENTE) VALUES ('000001', 'CLCLI07', 'PF-10', 'PARAFUSO M10')"));
    campo({.posicao = 1, .nome = "Codigo Especifico Pr", .produto = "S", .tamanho = 8});
    campo({.posicao = 2, .nome = "Descricao Especifica", .produto = "S", .coluna = 9, .tamanho = 20});
    campo({.posicao = 3, .nome = "Embalagem Várias Un", .produto = "S", .coluna = 30});
    // The product was created with GRADE 0, and the field then prints the fixed text GRADE PADRAO
    // instead of staying empty.
    campo({.posicao = 4, .nome = "GRADE", .produto = "S", .coluna = 40});
    campo({.posicao = 5, .nome = "Qtd. De Itens", .fixo = "S", .tamanho = 1});
    campo({.posicao = 6, .nome = "Linhas Entre NF", .fixo = "S", .tamanho = 1});

    imprimir(QStringLiteral("00000095"), QStringLiteral("1"));

    EXPECT_EQ(ler(QStringLiteral("paginas.txt")),
              "[Pag1,Lin0]=PF-10    PARAFUSO M10         CAIXA     GRADE PADRAO\r\n[Pag1 FIM]\r\n");
}

// A services total that runs over the pages of one number: each page adds
// its services; a row without "N" in its asterisk column hides its value on
// the pages before the last.
TEST_F(ImprimeNF, TotalDeServicosPelasPaginas)
{
    // The total equals the three services, 100 + 50.50 + 10, one on each page.
    nota("00000097", "1", 160.5);
    item("00000097", 1, "900001", 1, 100, 0, 1);
    item("00000097", 2, "900002", 1, 50.5, 0, 2);
    item("00000097", 3, "900001", 1, 10, 0, 3);
    campo({.posicao = 1, .nome = "Serviços", .tamanho = 2});
    campo({.posicao = 2, .nome = "Gera Nota Unica", .fixo = "S"});
    const QString s = QStringLiteral("TABULASERVICO");
    campo({.posicao = 999, .nome = "LinhaInicialItens", .impresso = "N", .fixo = "S", .codigo = 1}, s);
    // The two rows name the same total in different letter case, and both are recognised. They
    // stand side by side to show the hidden and the open form of one value.
    campo({.posicao = 1, .nome = "Total Servicos", .linha = 1, .tamanho = 8, .decimais = 2, .codigo = 2,
           .asteriscos = "S"}, s);
    campo({.posicao = 2, .nome = "TOTAL SERVICOS", .linha = 1, .coluna = 10, .tamanho = 8, .decimais = 2,
           .codigo = 3, .asteriscos = "N"}, s);

    imprimir(QStringLiteral("00000097"), QStringLiteral("1"));

    // The open column shows the sum so far: 100,00, then 150,50, then 160,50. The other shows
    // eight asterisks until the last page, where both agree.
    EXPECT_EQ(ler(QStringLiteral("paginas.txt")),
              "[Pag1,Lin0]=\r\n"
              "[Pag1 INICIO]\r\n"
              "[Pag1,Lin1]=********    100,00\r\n"
              "[Pag1,Lin2]=\r\n"
              "[Pag1,Lin3]=********    150,50\r\n"
              "[Pag1,Lin4]=\r\n"
              "[Pag1,Lin5]=  160,50    160,50\r\n"
              "[Pag1 FIM]\r\n");
}

// Instalments from the payment term when the invoice has no receivables:
// one per term day, numbered with letters, the total split evenly; a term
// without days is paid on the spot.
TEST_F(ImprimeNF, ParcelasPelaCondicaoDePagamento)
{
    // Two days in the term mean two instalments; the columns left empty add none.
    banco.executar(QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, PRAZO1, PRAZO2) VALUES ('306', 30, 60)"));
    banco.executar(QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, PRAZO1) VALUES ('000', 0)"));
    // The total is passed as formatted text, with a point for thousands and a comma for decimals,
    // and has to be read back as 1000 before it is split.
    dm->PMontaParcelasSemCR(QStringLiteral("VP00000070"), QStringLiteral("306"), QStringLiteral("1.000,00"), {}, {},
                            QStringLiteral("01"));
    EXPECT_EQ(dm->Duplicata(1).Numero, QStringLiteral("VP00000070-A"));
    // The days count from 10/03/2026: 30 days later is 09/04 and 60 days later is 09/05.
    EXPECT_EQ(dm->Duplicata(1).Vencimento, QStringLiteral("09/04/2026"));
    EXPECT_EQ(dm->Duplicata(2).Numero, QStringLiteral("VP00000070-B"));
    EXPECT_EQ(dm->Duplicata(2).Vencimento, QStringLiteral("09/05/2026"));
    // 1000 over two instalments is 500 each. The value is compared without the blanks around it,
    // so its width is not part of this check.
    EXPECT_EQ(dm->Duplicata(2).Valor.trimmed(), QStringLiteral("500,00"));
    // The slot after the last instalment must stay empty, or a form with three instalment fields
    // would print one that does not exist.
    EXPECT_TRUE(dm->Duplicata(3).Numero.isEmpty());

    // The instalments are kept in the module between calls, so they are emptied before another
    // term is worked out.
    dm->PLimpaDuplicatas();
    dm->PMontaParcelasSemCR(QStringLiteral("VP1"), QStringLiteral("000"), QStringLiteral("80,00"), {}, {},
                            QStringLiteral("01"));
    // A term of zero days gives words instead of a date, and the single instalment carries the
    // whole amount.
    EXPECT_EQ(dm->Duplicata(1).Vencimento, QStringLiteral("À VISTA"));
    EXPECT_EQ(dm->Duplicata(1).Valor.trimmed(), QStringLiteral("80,00"));
}

TEST(ImprimeNFRegras, TextosDoFormulario)
{
    using namespace formatoTabulacao;
    // The sign of the width chooses the side that is kept: -4 keeps the last four characters and 3
    // the first three. Zero means no limit, not an empty text.
    EXPECT_EQ(CortaTamanho(QStringLiteral("ABCDEFG"), -4), QStringLiteral("DEFG"));
    EXPECT_EQ(CortaTamanho(QStringLiteral("ABCDEFG"), 3), QStringLiteral("ABC"));
    EXPECT_EQ(CortaTamanho(QStringLiteral("ABCDEFG"), 0), QStringLiteral("ABCDEFG"));
    EXPECT_EQ(AjustaTamanho(QStringLiteral("12345"), -3), QStringLiteral("345"));
    EXPECT_EQ(AjustaTamanho(QStringLiteral("12345"), 3), QStringLiteral("123"));
    // AjustaTamanho cuts by the same rule but also fills: a text shorter than the width is set to
    // the right with blanks when the width is negative.
    EXPECT_EQ(AjustaTamanho(QStringLiteral("12"), -4), QStringLiteral("  12"));
    // The amount in words breaks between words: the first four words take 17 characters, and REAIS
    // would bring them to 23, over the limit of 20. The unused third line is there but empty.
    EXPECT_EQ(LinhasExtenso(QStringLiteral("UM MIL E DUZENTOS REAIS"), 20),
              (QStringList{QStringLiteral("UM MIL E DUZENTOS"), QStringLiteral("REAIS"), QString()}));
    // This one cuts at the exact width, even inside a word, so the bracket after "Serie(s" opens
    // the second piece. The blank at the end of that piece is dropped.
    EXPECT_EQ(QuebraLinhas({QStringLiteral("No.Serie(s) -> A1 / B2")}, 10),
              (QStringList{QStringLiteral("No.Serie(s"), QStringLiteral(") -> A1 /"), QStringLiteral("B2")}));
    // Only the part before the first semicolon shapes the text: the digits take the places of the
    // nines, and the points and the dash are put in between.
    EXPECT_EQ(TDmImprimeNF::AplicaMascara(QStringLiteral("12345678901"), QStringLiteral("999.999.999-99;1;_")),
              QStringLiteral("123.456.789-01"));
}

}  // namespace

}  // namespace teste_printing_layouts_dm_imprime_nf_test
