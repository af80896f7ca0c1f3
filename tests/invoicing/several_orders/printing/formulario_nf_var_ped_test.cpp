// The several-orders invoices printed on pre-printed forms by the invoice
// layout, on a real database: whole runs printed into the page file and
// compared with the stored page files, and the layout's faults.
#include "invoicing/several_orders/printing/formulario_nf_var_ped.h"

#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/valores_impressao.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "printing/print_fast.h"
#include "platform/ini_file.h"
#include "support/banco_teste.h"
#include "support/impressao_texto_teste.h"
#include "support/tabulacao_teste.h"

#include <QFile>
#include <gtest/gtest.h>

namespace teste_invoicing_several_orders_printing_formulario_nf_var_ped_test {

namespace {

// Invoice 000123 series "1" of orders 51/00000007 and 51/00000008 to one
// customer; the layout in TABULANF written by each test.
class FormularioNfVarPed : public TesteComBanco {
protected:
    void SetUp() override
    {
        conexao = banco.novaConexao();
        prepararImpressaoEmTexto(banco, conexao.get());
        banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, CODCIDADEENT) VALUES ('00000001', "
                                      "'CLIENTE TESTE LTDA', '0001')"));
        banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE) VALUES ('0001', 'LONDRINA')"));
        banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, NOP, DESCRICAO, TPOPERACAO, IPI) VALUES "
                                      "('500', '5102', 'VENDA', '1', 'N')"));
        // Both orders hang on the invoice through NFEPEDI alone, because nota() leaves the
        // header's TIPOPEDIDO and CODPEDIDO blank.
        for (const char* p : {"'00000007'", "'00000008'"})
            banco.executar(QStringLiteral("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, "
                                          "CODEMPRESAPEDIDO) VALUES ('01', '000123', '1', '51', %1, '01')")
                               .arg(QLatin1String(p)));
        produto("000001", "PARAFUSO SEXTAVADO 10MM");
        produto("000002", "ARRUELA LISA");
        produto("000003", "CHAVE DE FENDA");
        // The form works on the raw pointer of conexao, so the connection has to exist before it
        // and outlive it.
        formulario = std::make_unique<TFormularioNfVarPed>(conexao.get());
        configurarImpressaoDoMenu(banco, QStringLiteral("FNfVarPed"), banco.pasta().arquivo(QStringLiteral("paginas.txt")));
    }
    // The print values, parameters and login values are process-wide, and some tests change them
    // or the clock. Each is put back here so that the next test does not inherit them. The form
    // goes first, while its connection is still open.
    void TearDown() override
    {
        formulario.reset();
        ValoresImpressao() = TValoresImpressao{};
        TParametrosBO::destruirInstancia();
        ValoresLogin() = TValoresLogin{};
        relogio::fixar(QDateTime());
    }

    // Adds an invoice header issued on 2026-03-10. colunas and valores are pasted straight after
    // the fixed lists, so each must be empty or begin with a comma, and both must name the same
    // number of entries in the same order.
    void nota(const QString& colunas, const QString& valores, const QString& numero = QStringLiteral("000123"))
    {
        banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, DT_EMISSAO, CODCLIENTE, CODOPER, "
                                      "TIPOPEDIDO, CODPEDIDO%1) VALUES ('01', '%3', '1', '2026-03-10', '00000001', "
                                      "'500', '', ''%2)")
                           .arg(colunas, valores, numero));
    }
    void produto(const char* cod, const char* descricao)
    {
        banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE, TIPOPROD) VALUES "
                                      "('%1', '%2', 'UN', 0, 'P')")
                           .arg(QLatin1String(cod), QLatin1String(descricao)));
    }
    // Adds one goods line; pagina is the form of the invoice it prints on. The line names order
    // 51/00000007 whatever the invoice number, so a test that needs another order or a grade has
    // to update the row afterwards.
    void item(int id, const char* prod, int pagina, double quantidade, double preco, const char* numero = "000123")
    {
        banco.executar(QStringLiteral("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, "
                                      "PAGINA, QUANTIDADE, PRECOUNIT, DESCONTOVLR, ALIQIPI, CODPEDIDO, TIPOPEDIDO) "
                                      "VALUES ('01', '%1', '1', '%2', '0000', %3, %4, %5, %6, 0, 0, '00000007', '51')")
                           .arg(QLatin1String(numero), QLatin1String(prod))
                           .arg(id)
                           .arg(pagina)
                           .arg(quantidade)
                           .arg(QString::number(preco, 'f', 4)));
    }
    void campo(const CampoTabulacao& c) { inserirCampo(conexao.get(), QStringLiteral("TABULANF"), c); }
    void imprimir(const QStringList& notas = {QStringLiteral("000123")})
    {
        // The series list must run parallel to the invoice list, so it is filled with as many "1"
        // as there are numbers.
        formulario->PImprimeNota(QStringLiteral("01"), notas, QStringList(notas.size(), QStringLiteral("1")), false);
    }
    std::string paginas()
    {
        // Read without text translation, so the "\r\n" line ends that some tests look for survive.
        // Each run replaces the pages of the run before, which lets a test print several times and
        // look at the last result alone.
        QFile f(banco.pasta().arquivo(QStringLiteral("paginas.txt")));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }
    static std::string guardado(const char* nome)
    {
        QFile f(QStringLiteral(MOVANTA_DADOS_TESTE "/invoicing/several_orders/dados/") + QLatin1String(nome));
        // A missing stored file gives a text of its own, while a missing page file gives an empty
        // one, so two absent files cannot compare as equal.
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("(sem arquivo)");
    }

    // Declared before formulario, so that destruction, which runs in reverse order, also ends the
    // form before its connection.
    std::unique_ptr<TSQLConnection> conexao;
    std::unique_ptr<TFormularioNfVarPed> formulario;
};

// One invoice number over three forms: "SEQUENCIA DA NOTA" counts them,
// each form prints its own items, and the products value (1150 less IPI 50
// and the type-2 freight 100) shows asterisks on all but the last form.
TEST_F(FormularioNfVarPed, TresFormulariosDeUmaNotaIgualAoArquivoGuardado)
{
    // The amounts agree with the items below: 1150 - 50 - 100 = 1000, and 10 x 50 + 100 x 3 + 2 x
    // 100 = 500 + 300 + 200 = 1000. A change to one side needs the other changed too, and the
    // stored page file with them.
    nota(QStringLiteral(", TOTALNF, TOTALIPI, FRETE, TIPOFRETE, SEGURO, OUTRASDESPESAS, DESCONTOVLR, DESCONTOPERC"),
         QStringLiteral(", 1150, 50, 100, '2', 0, 0, 0, 0"));
    item(1, "000001", 1, 10, 50);
    item(2, "000002", 2, 100, 3);
    item(3, "000003", 3, 2, 100);
    // The position gives each row its place in the layout. A row without linha stays on the line
    // of the row before it, and a row with linha moves down by that many lines, so reordering rows
    // moves the text on the page.
    int p = 0;
    campo({.posicao = ++p, .nome = "Numero Nota Fiscal", .coluna = 60});
    campo({.posicao = ++p, .nome = "SEQUENCIA DA NOTA", .coluna = 70});
    campo({.posicao = ++p, .nome = "Cliente", .linha = 1, .coluna = 5, .tipo = "A", .tabela = "Cliente",
           .campo = "NOME"});
    campo({.posicao = ++p, .nome = "CIDADE DE ENTREGA", .coluna = 40});
    campo({.posicao = ++p, .nome = "Codigo", .produto = "S", .linha = 2, .coluna = 1, .tipo = "A",
           .tabela = "NFSaidI", .campo = "CODPROD"});
    campo({.posicao = ++p, .nome = "DESCRICAO AVULSA", .produto = "S", .coluna = 10, .tamanho = 20});
    campo({.posicao = ++p, .nome = "Quantidade", .produto = "S", .coluna = 32, .tamanho = 8, .decimais = 2,
           .tipo = "A", .tabela = "NFSaidI", .campo = "QUANTIDADE"});
    campo({.posicao = ++p, .nome = "Valor Total", .produto = "S", .coluna = 42, .tamanho = 10, .decimais = 2});
    campo({.posicao = ++p, .nome = "Valor dos Produtos", .linha = 1, .coluna = 42, .tamanho = 10, .decimais = 2,
           .asteriscos = "S"});
    campo({.posicao = 80, .nome = "Qtd. De Itens", .fixo = "S", .tamanho = 2});
    campo({.posicao = 81, .nome = "Gera Nota Unica", .fixo = "S"});
    campo({.posicao = 82, .nome = "Linhas Entre NF", .fixo = "S", .tamanho = 1});

    imprimir();

    EXPECT_EQ(paginas(), guardado("nota_tres_formularios.txt"));
}

// The screen's own print set-up (RELATORP's default row of the system and
// option) wins over the general one: its port takes the job.
TEST_F(FormularioNfVarPed, AConfiguracaoDaOpcaoDoMenuEscolheAPorta)
{
    // Has to equal SISTEMA in the RELATORP row below, or that row is not the one of this system.
    ValoresLogin().CodigoSistema = QStringLiteral("KWF");
    // Maps the port name LPT2 to a file, so the test can see which port received the job without a
    // printer.
    TIniFile(banco.pasta().arquivo(QStringLiteral("Impressoras.ini")))
        .WriteString(QStringLiteral("Portas"), QStringLiteral("LPT2"),
                     QStringLiteral("arquivo:") + banco.pasta().arquivo(QStringLiteral("outra.prn")));
    // OPCAOMENU holds the first eight characters of the option: "FNfVarPed" is stored as
    // "FNfVarPe".
    banco.executar(QStringLiteral("INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, NUMERORELATORIO, "
                                  "TAMANHOFORM, LINHASCABECALHO, LINHASRODAPE, PORTA, IMPRESSORA) VALUES ('KWF', "
                                  "'FNfVarPe', '*DEFAULT*', 0, 60, 0, 0, 'LPT2', 'pfEpson9pinos')"));
    nota(QStringLiteral(", TOTALNF"), QStringLiteral(", 10"));
    item(1, "000001", 1, 1, 10);
    campo({.posicao = 1, .nome = "Numero Nota Fiscal", .coluna = 60});

    imprimir();

    QFile outra(banco.pasta().arquivo(QStringLiteral("outra.prn")));
    ASSERT_TRUE(outra.open(QIODevice::ReadOnly));
    EXPECT_TRUE(outra.readAll().contains("000123"));
    // The job must leave by one port only: finding the number in outra.prn would not show that
    // nothing went to saida.prn as well.
    EXPECT_FALSE(QFile::exists(banco.pasta().arquivo(QStringLiteral("saida.prn"))));
}

// Two invoices of one run. The first: its running discount (its 5,00 and
// 10 % of the items' 150,00) closes the items at the column of "Desconto %
// Total"; its 30/60/90 term on 300 counts the due dates from today in the
// billing, and from the invoice's issue in a reprint a day later, which
// repeats them. The second prints no receivables, and its amount in words
// fills "Extenso 2" with "*" up to the width.
TEST_F(FormularioNfVarPed, DescontoExtensoEParcelasIgualAoArquivoGuardado)
{
    // The UPDATE that follows changes nothing in an empty table, so a row is created first when
    // there is none; when one exists, the UPDATE alone sets the value.
    if (banco.valor(QStringLiteral("SELECT COUNT(*) FROM PARATLM")).toInt() == 0)
        banco.executar(QStringLiteral("INSERT INTO PARATLM (IMPVENCTONFSEMCR) VALUES ('S')"));
    banco.executar(QStringLiteral("UPDATE PARATLM SET IMPVENCTONFSEMCR = 'S'"));
    // The parameters are kept in a single instance, so a change made in the table is seen only
    // after the instance is dropped and built again. The order is fixed: update the table,
    // destroy, then get the instance. The later tests that change PARAFAT do the same.
    TParametrosBO::destruirInstancia();
    TParametrosBO::getInstancia(conexao.get());
    banco.executar(QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1, PRAZO2, PRAZO3) "
                                  "VALUES ('030', '30/60/90 DIAS', 3, 30, 60, 90)"));
    // The items are worth 2 x 50 + 10 x 5 = 150, so the discount is 5 + 15 = 20,00. TOTALNF is set
    // apart from them at 300, which the three instalments split into 100,00 each.
    nota(QStringLiteral(", TOTALNF, DESCONTOVLR, DESCONTOPERC, CODPRAZO"), QStringLiteral(", 300, 5, 10, '030'"));
    item(1, "000001", 1, 2, 50);
    item(2, "000002", 1, 10, 5);
    // The fixture links orders to 000123 only, so the second invoice needs its own link. It
    // carries the same payment term as the first, so the term is not what keeps its receivables
    // off the page.
    banco.executar(QStringLiteral("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, "
                                  "CODEMPRESAPEDIDO) VALUES ('01', '000124', '1', '51', '00000009', '01')"));
    nota(QStringLiteral(", TOTALNF, CODPRAZO"), QStringLiteral(", 1234567.4, '030'"), QStringLiteral("000124"));
    item(1, "000003", 1, 1, 1234567.4, "000124");
    int p = 0;
    campo({.posicao = ++p, .nome = "PRAZO DE PAGAMENTO", .coluna = 5});
    campo({.posicao = ++p, .nome = "Numero Nota Fiscal", .coluna = 50});
    campo({.posicao = ++p, .nome = "Codigo", .produto = "S", .linha = 1, .coluna = 1, .tipo = "A",
           .tabela = "NFSaidI", .campo = "CODPROD"});
    campo({.posicao = ++p, .nome = "Valor Total", .produto = "S", .coluna = 42, .tamanho = 12, .decimais = 2});
    campo({.posicao = ++p, .nome = "Extenso 1", .linha = 1, .coluna = 1, .tamanho = 60});
    campo({.posicao = ++p, .nome = "Extenso 2", .linha = 1, .coluna = 1, .tamanho = 60});
    // Each instalment takes one line: the number row moves down by one, and the due date and value
    // rows stay on that line at columns 20 and 32.
    for (int k = 1; k <= 3; ++k) {
        const QString n = QString::number(k);
        campo({.posicao = ++p, .nome = QStringLiteral("Numero Duplicata ") + n, .linha = 1, .coluna = 1});
        campo({.posicao = ++p, .nome = QStringLiteral("Vencimento ") + n, .coluna = 20});
        campo({.posicao = ++p, .nome = QStringLiteral("Valor ") + n, .coluna = 32, .tamanho = 10});
    }
    campo({.posicao = 80, .nome = "Qtd. De Itens", .fixo = "S", .tamanho = 4});
    // With impresso "N" the row is not printed as a field, yet its column 20 still places the
    // discount line.
    campo({.posicao = 81, .nome = "Desconto % Total", .impresso = "N", .coluna = 20});
    campo({.posicao = 82, .nome = "Linhas Entre NF", .fixo = "S", .tamanho = 1});

    const QStringList notas{QStringLiteral("000123"), QStringLiteral("000124")};
    imprimir(notas);
    EXPECT_EQ(paginas(), guardado("notas_desconto_parcelas_extenso.txt"));

    // The clock moves only after the first run. The reprint, asked for by the last argument true,
    // must give the same file, so its dates still count from the issue: 10/03/2026 plus 30, 60 and
    // 90 days is 09/04, 09/05 and 08/06.
    relogio::fixar(QDateTime(QDate(2026, 3, 11), QTime(9, 0)));
    formulario->PImprimeNota(QStringLiteral("01"), notas, {QStringLiteral("1"), QStringLiteral("1")}, false, true);
    EXPECT_EQ(paginas(), guardado("notas_desconto_parcelas_extenso.txt"));

    // The same day without the reprint flag counts from the clock again: 11/03/2026 plus 30 days
    // is 10/04/2026, one day later than in the stored file.
    imprimir(notas);
    EXPECT_NE(paginas().find("VP000123-A         10/04/2026          100,00"), std::string::npos) << paginas();
}

// What a layout row names resolves only against the run's data sets and
// their columns: anything else stops the print with the layout's error.
TEST_F(FormularioNfVarPed, UmNomeForaDaImpressaoParaAImpressao)
{
    nota(QString(), QString());
    item(1, "000001", 1, 1, 10);
    struct Caso {
        CampoTabulacao linha;
        const char* mensagem;
    };
    // The cases cover a table outside the run, a known table whose key table is outside it, and an
    // item row (produto "S") naming an order table. The item row's message spells "Tabulação" with
    // a capital, the other two do not, and the comparison is exact.
    const Caso casos[] = {
        {{.posicao = 1, .nome = "Pedido", .tipo = "A", .tabela = "PEDIDOC", .campo = "CODPEDIDO"},
         "Erro na tabulação: Tabela PEDIDOC"},
        {{.posicao = 1, .nome = "Usuario", .tipo = "A", .tabela = "NFSaidC", .campo = "CODPEDIDO",
          .tabelaChave = "USUARIOS", .campoChave = "CODPEDIDO"},
         "Erro na tabulação: Tabela chave USUARIOS"},
        {{.posicao = 1, .nome = "Item", .produto = "S", .tipo = "A", .tabela = "PedidoC", .campo = "CODPROD"},
         "Erro na Tabulação: Tabela PedidoC"},
    };
    for (const Caso& c : casos) {
        // The layout is emptied for each case, or the faulty row of the case before would stop the
        // print first. The same form object is used throughout, so it has to stay usable after a
        // print that threw.
        banco.executar(QStringLiteral("DELETE FROM TABULANF"));
        campo(c.linha);
        campo({.posicao = 80, .nome = "Qtd. De Itens", .fixo = "S", .tamanho = 2});
        try {
            imprimir();
            // Reached only when the print did not throw; the text says which case let the row
            // through.
            ADD_FAILURE() << c.mensagem;
        } catch (const EMovanta& e) {
            EXPECT_EQ(e.Message().toStdString(), c.mensagem);
        }
    }
    // A column the data set lacks is the data layer's error.
    banco.executar(QStringLiteral("DELETE FROM TABULANF"));
    // The table is one the run knows and only the column is missing. Just the exception type is
    // checked here, not its text.
    campo({.posicao = 1, .nome = "Senha", .tipo = "A", .tabela = "Cliente", .campo = "NAOEXISTE"});
    EXPECT_THROW(imprimir(), EMovanta);
}

// Service items laid out on the reserved lines of the row "Serviços": each
// item's value on its own line from "LinhaInicialItens", the services total
// on line 0, and the sales total below the block without the services; more
// items than reserved lines stop the print naming the text and the line.
TEST_F(FormularioNfVarPed, BlocoDeServicosNasLinhasReservadas)
{
    // 250 is the goods item of 100 plus services of 100 and 50, so the sales total without the
    // services must come out as 100,00.
    nota(QStringLiteral(", TOTALNF"), QStringLiteral(", 250"));
    item(1, "000001", 1, 1, 100);
    banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE, TIPOPROD) VALUES "
                                  "('000009', 'MAO DE OBRA', 'UN', 0, 'S')"));
    // Adds a line of the type "S" product. The value fills both PRECOUNIT and TOTALRATEADO, which
    // agree because the quantity is 1. The ids start at 11 to keep clear of the goods item's id 1.
    auto servico = [this](int id, double valor) {
        banco.executar(QStringLiteral("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, "
                                      "PAGINA, QUANTIDADE, PRECOUNIT, DESCONTOVLR, TOTALRATEADO, DESCRATEADO, ALIQISS) "
                                      "VALUES ('01', '000123', '1', '000009', '0000', %1, 1, 1, %2, 0, %2, 0, 5)")
                           .arg(id)
                           .arg(QString::number(valor, 'f', 2)));
    };
    servico(11, 100);
    servico(12, 50);
    campo({.posicao = 1, .nome = "Codigo", .produto = "S", .coluna = 1, .tipo = "A", .tabela = "NFSaidI",
           .campo = "CODPROD"});
    campo({.posicao = 2, .nome = "Serviços", .linha = 1, .coluna = 5, .tamanho = 3});
    campo({.posicao = 3, .nome = "TOTAL VLR VENDA", .coluna = 5, .tamanho = 10, .decimais = 2});
    campo({.posicao = 80, .nome = "Qtd. De Itens", .fixo = "S", .tamanho = 2});
    campo({.posicao = 81, .nome = "Linhas Entre NF", .fixo = "S", .tamanho = 1});
    auto linhaServico = [this](const CampoTabulacao& c) {
        inserirCampo(conexao.get(), QStringLiteral("TABULASERVICO"), c);
    };
    // A negative tamanho aligns to the right within its absolute width: 25 at -8 becomes three
    // blanks and "25,00", the text quoted in the error below.
    linhaServico({.posicao = 1, .nome = "Valor", .produto = "S", .coluna = 2, .tamanho = -8, .decimais = 2,
                  .codigo = 1, .asteriscos = "N"});
    linhaServico({.posicao = 2, .nome = "DESCRICAO AVULSA", .produto = "S", .coluna = 12, .tamanho = 20, .codigo = 2,
                  .asteriscos = "N"});
    linhaServico({.posicao = 3, .nome = "TOTAL SERVICOS", .coluna = 20, .tamanho = -10, .decimais = 2, .codigo = 3,
                  .asteriscos = "N"});
    linhaServico({.posicao = 4, .nome = "TOTAL ISS", .coluna = 32, .tamanho = -6, .decimais = 2, .codigo = 4,
                  .asteriscos = "N"});
    linhaServico({.posicao = 5, .nome = "LinhaInicialItens", .impresso = "N", .tamanho = 1, .codigo = 5});
    // The row goes in as "Valor" and must have its new name before the print, since the layout is
    // matched by name.
    banco.executar(QStringLiteral("UPDATE TABULASERVICO SET NOME = 'TOTAL ITEM' WHERE NOME = 'Valor'"));

    imprimir();
    EXPECT_EQ(paginas(), guardado("nota_bloco_servicos.txt"));

    servico(13, 25);
    try {
        imprimir();
        ADD_FAILURE() << "sem erro";
    } catch (const EMovanta& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Foi ultrapassado o número de linhas reservadas ao serviço.\rTentou-se "
                                              "imprimir o texto \"   25,00\" na linha 3.\rVerifique a sua tabulação."));
    }
}

// The columns that read more than the item: the description and reference
// the clerk gave the invoice (the register's when none), the grade's name,
// the product's registration fields and the batches the order wrote off,
// the kit's batches after them, cut at 136 characters.
TEST_F(FormularioNfVarPed, ColunasDeGradeAnvisaLotesEDescricaoAlterada)
{
    nota(QStringLiteral(", TOTALNF"), QStringLiteral(", 100"));
    // Only free fields 1 and 3 are filled. The blank ones keep their separators in the ANVISA
    // text, "MS 1234 -  - FAB X -", which is exactly the 20 characters of that row's width.
    banco.executar(QStringLiteral("UPDATE PRODUTO SET REFERENCIA = 'REF-1', CAMPOLIVRE1 = 'MS 1234', CAMPOLIVRE3 = "
                                  "'FAB X' WHERE CODPROD = '000001'"));
    banco.executar(QStringLiteral("UPDATE PRODUTO SET GRADE = 1, REFERENCIA = 'REF-2' WHERE CODPROD = '000002'"));
    banco.executar(QStringLiteral("INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0001', 'AZUL')"));
    banco.executar(QStringLiteral("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000002', '0001')"));
    // The row gives a new description and no reference, so product 000001 prints the clerk's
    // description beside the register's REF-1. Product 000002 has no such row and takes both from
    // the register.
    banco.executar(QStringLiteral("INSERT INTO PRDNCADNF (CODEMPRESA, NUMNF, SERIE, CODPROD, DESCRICAONOVA) VALUES "
                                  "('01', '000123', '1', '000001', 'PARAFUSO DO CLIENTE')"));
    banco.executar(QStringLiteral("INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, "
                                  "ID_ITEM, QUANTIDADE) VALUES ('01', '51', '00000007', '000001', 'L-01', 1, 2)"));
    item(1, "000001", 1, 2, 10);
    item(2, "000002", 1, 1, 80);
    // item() writes grade 0000, which prints as "GRADE PADRAO"; the graded product is moved to
    // 0001 so that "AZUL" is looked up.
    banco.executar(QStringLiteral("UPDATE NFSAIDI SET CODGRADE = '0001' WHERE CODPROD = '000002'"));
    int p = 0;
    campo({.posicao = ++p, .nome = "Codigo", .produto = "S", .linha = 1, .coluna = 1, .tipo = "A",
           .tabela = "NFSaidI", .campo = "CODPROD"});
    campo({.posicao = ++p, .nome = "DESCRICAO ALTERADA", .produto = "S", .coluna = 8});
    campo({.posicao = ++p, .nome = "Referencia Alterada", .produto = "S", .coluna = 30});
    campo({.posicao = ++p, .nome = "Grade", .produto = "S", .coluna = 38});
    campo({.posicao = ++p, .nome = "ANVISA", .produto = "S", .coluna = 52, .tamanho = 20});
    campo({.posicao = ++p, .nome = "Lote Simples/Quant.", .produto = "S", .coluna = 75});
    campo({.posicao = 80, .nome = "Qtd. De Itens", .fixo = "S", .tamanho = 3});

    imprimir();
    const std::string pagina = paginas();
    EXPECT_NE(pagina.find("000001 PARAFUSO DO CLIENTE   REF-1   GRADE PADRAO  MS 1234 -  - FAB X -   Lote(s): L-01(2,00)"),
              std::string::npos)
        << pagina;
    EXPECT_NE(pagina.find("000002 ARRUELA LISA          REF-2   AZUL"), std::string::npos) << pagina;

    // The kit's batches follow the item's; the text stops at 136 characters.
    banco.executar(QStringLiteral("UPDATE PARAFAT SET USAKIT = 'S'"));
    TParametrosBO::destruirInstancia();
    TParametrosBO::getInstancia(conexao.get());
    std::string esperado = "Lote(s): L-01(2,00)";
    for (int k = 1; k <= 6; ++k) {
        // Six batches of twenty equal letters, B to G. The letters differ so that a batch out of
        // order or repeated would change the text.
        const QString lote = QString(20, QChar(u'A' + k));
        // The kit's batches are stored under the invoice number 000123, while the item's batch
        // above is stored under the order 00000007.
        banco.executar(QStringLiteral("INSERT INTO BAIXANF (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODKIT, CODPROD, LOTE) "
                                      "VALUES ('01', '51', '000123', '000001', '00000%1', '%2')")
                           .arg(k)
                           .arg(lote));
        esperado += " / " + lote.toStdString();
    }
    // A blank batch must add nothing, not even a separator, so it is left out of esperado.
    banco.executar(QStringLiteral("INSERT INTO BAIXANF (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODKIT, CODPROD, LOTE) "
                                  "VALUES ('01', '51', '000123', '000001', '000000', ' ')"));
    // Removes the description, reference, grade and ANVISA rows. The batch text then moves to
    // column 8, directly after the code and one blank, where it has room to reach its limit.
    banco.executar(QStringLiteral("DELETE FROM TABULANF WHERE POSICAO BETWEEN 2 AND 5"));
    banco.executar(QStringLiteral("UPDATE TABULANF SET COLUNA = 8 WHERE NOME = 'Lote Simples/Quant.'"));
    imprimir();
    // Guards the two checks below, which mean nothing unless the text is longer than the limit. It
    // starts with 19 characters and each batch adds 23, so six give 157. At 136 there is room for
    // five whole batches and the " /" before the sixth.
    ASSERT_GT(esperado.size(), 136u);
    const std::string pagina2 = paginas();
    EXPECT_NE(pagina2.find("000001 " + esperado.substr(0, 136) + "\r\n"), std::string::npos) << pagina2;
    EXPECT_EQ(pagina2.find(esperado.substr(0, 137)), std::string::npos);
}

// The serial numbers of the item's product and the used products taken in
// exchange for it, over every order the invoice links, each on a line of
// its own below the item.
TEST_F(FormularioNfVarPed, SeriesEPermutasDosPedidosDaNota)
{
    banco.executar(QStringLiteral("UPDATE PARAFAT SET CONTROLESERIE = 'S'"));
    TParametrosBO::destruirInstancia();
    TParametrosBO::getInstancia(conexao.get());
    nota(QStringLiteral(", TOTALNF"), QStringLiteral(", 100"));
    item(1, "000001", 1, 2, 50);
    // One serial number under each linked order, together matching the quantity of 2. The item
    // itself names only 00000007, so SN-2 can be found only through the invoice's links.
    for (const char* s : {"'00000007', 'SN-1', 1", "'00000008', 'SN-2', 2"})
        banco.executar(QStringLiteral("INSERT INTO CONTSER (CODEMPRESA, TIPOMOV, CODPROD, CODIGOAGENTE, DOCUMENTO, "
                                      "NUMSERIE, SEQUENCIA) VALUES ('01', '51', '000001', '00000001', %1)")
                           .arg(QLatin1String(s)));
    // The exchange also belongs to the second order. CODPRODNOVO ties it to the item sold, and the
    // printed name, CHAVE DE FENDA, comes from CODPRODUSADO.
    banco.executar(QStringLiteral("INSERT INTO CTPERMU (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPRODNOVO, CODPRODUSADO, "
                                  "NUMSERIE, VALORUSADO) VALUES ('01', '51', '00000008', '000001', '000003', 'U9', 15)"));
    int p = 0;
    campo({.posicao = ++p, .nome = "Codigo", .produto = "S", .linha = 1, .coluna = 1, .tipo = "A",
           .tabela = "NFSaidI", .campo = "CODPROD"});
    campo({.posicao = ++p, .nome = "Número de Séries", .produto = "S", .coluna = 8});
    campo({.posicao = ++p, .nome = "PERMUTA", .produto = "S", .coluna = 8});
    campo({.posicao = 80, .nome = "Qtd. De Itens", .fixo = "S", .tamanho = 4});

    imprimir();
    const std::string pagina = paginas();
    // These lines open with "= " in the page file and the columns count after it, so the serial
    // text at column 8 follows the code on the same line.
    const auto series = pagina.find("= 000001 No.Serie(s): SN-1 / SN-2\r\n");
    EXPECT_NE(series, std::string::npos) << pagina;
    EXPECT_GT(pagina.find("=        CHAVE DE FENDA(Série: U9 - Valor: 15,00)\r\n"), series) << pagina;
}

// An invoice to the walk-in customer prints the name, address and city it
// was issued with; the register's other columns stay as they are.
TEST_F(FormularioNfVarPed, OClienteAvulsoImprimeOsDadosDaNota)
{
    // Makes the fixture's customer the walk-in customer; without a COMPLNF row the first print
    // still shows the register's data.
    banco.executar(QStringLiteral("UPDATE PARAFAT SET GERANFCLIENTEAV = 'S', CLIENTEAV = '00000001'"));
    TParametrosBO::destruirInstancia();
    TParametrosBO::getInstancia(conexao.get());
    banco.executar(QStringLiteral("UPDATE CLIENTE SET ENDERECO = 'RUA DO CADASTRO', CODCIDADE = '0001' "
                                  "WHERE CODCLIENTE = '00000001'"));
    banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE) VALUES ('0002', 'MARINGA')"));
    nota(QStringLiteral(", TOTALNF"), QStringLiteral(", 10"));
    item(1, "000001", 1, 1, 10);
    int p = 0;
    campo({.posicao = ++p, .nome = "Nome", .coluna = 1, .tipo = "A", .tabela = "Cliente", .campo = "NOME"});
    campo({.posicao = ++p, .nome = "Endereco", .coluna = 25, .tipo = "A", .tabela = "Cliente", .campo = "ENDERECO"});
    // The key pair makes this a lookup: the code in CODCIDADE of the customer selects the row of
    // Cidades whose name is printed.
    campo({.posicao = ++p, .nome = "Cidade", .coluna = 45, .tipo = "A", .tabela = "Cidades", .campo = "CIDADE",
           .tabelaChave = "Cliente", .campoChave = "CODCIDADE"});
    campo({.posicao = ++p, .nome = "CIDADE DE ENTREGA", .coluna = 55});
    campo({.posicao = 80, .nome = "Linhas Entre NF", .fixo = "S", .tamanho = 1});

    imprimir();
    EXPECT_NE(paginas().find("CLIENTE TESTE LTDA      RUA DO CADASTRO     LONDRINA  LONDRINA"), std::string::npos)
        << paginas();

    // Replaces name, address and city code for this invoice. City 0002 prints as MARINGA, while
    // the delivery city comes from CODCIDADEENT of the register and stays LONDRINA.
    banco.executar(QStringLiteral("INSERT INTO COMPLNF (CODEMPRESA, NUMNF, SERIE, NOME, ENDERECO, CODCIDADE) VALUES "
                                  "('01', '000123', '1', 'JOAO DA SILVA', 'RUA DA NOTA', '0002')"));
    imprimir();
    EXPECT_NE(paginas().find("JOAO DA SILVA           RUA DA NOTA         MARINGA   LONDRINA"), std::string::npos)
        << paginas();
}

// A walk-in service of the order prints the text the clerk gave it: its
// free description, else its lines; the block's data rows read the
// service's order line too.
TEST_F(FormularioNfVarPed, ServicoAvulsoImprimeSeuTexto)
{
    nota(QStringLiteral(", TOTALNF"), QStringLiteral(", 80"));
    banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE, TIPOPROD) VALUES "
                                  "('P00001', 'SERVICO AVULSO', 'UN', 0, 'S')"));
    banco.executar(QStringLiteral("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, PAGINA, "
                                  "QUANTIDADE, PRECOUNIT, TOTALRATEADO, CODPEDIDO, TIPOPEDIDO) VALUES ('01', '000123', "
                                  "'1', 'P00001', '0000', 1, 1, 1, 80, 80, '00000007', '51')"));
    // The text is found by order and product, so this key has to match the CODPEDIDO and
    // TIPOPEDIDO written in the invoice line above.
    banco.executar(QStringLiteral("INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, LINHA1, LINHA2) "
                                  "VALUES ('01', '51', '00000007', 'P00001', 'TROCA DE OLEO', 'E FILTRO')"));
    campo({.posicao = 1, .nome = "Serviços", .coluna = 3, .tamanho = 3});
    campo({.posicao = 80, .nome = "Qtd. De Itens", .fixo = "S", .tamanho = 1});
    inserirCampo(conexao.get(), QStringLiteral("TABULASERVICO"),
                 {.posicao = 1, .nome = "DESCRICAO AVULSA", .produto = "S", .coluna = 2, .tamanho = 20, .codigo = 1,
                  .asteriscos = "N"});
    inserirCampo(conexao.get(), QStringLiteral("TABULASERVICO"),
                 {.posicao = 2, .nome = "LinhaInicialItens", .impresso = "N", .tamanho = 0, .codigo = 2});
    // A data row of the service's order line.
    inserirCampo(conexao.get(), QStringLiteral("TABULASERVICO"),
                 {.posicao = 3, .nome = "CFPS", .produto = "S", .coluna = 30, .tipo = "A", .codigo = 3,
                  .tabela = "PedidoI", .campo = "CODCFPS", .asteriscos = "N"});
    banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, ID_ITEM, "
                                  "QUANTIDADE, CODCLIENTE, CODCFPS) VALUES ('01', '51', '00000007', 'P00001', '0000', "
                                  "1, 1, '00000001', '123')"));

    imprimir();
    const std::string pagina = paginas();
    // Columns inside the block add to the block's own column 3: the text starts at 3 + 2 = 5 and
    // CFPS at 3 + 30 = 33. The 13 letters end at column 17, which leaves 15 blanks.
    EXPECT_NE(pagina.find("=     TROCA DE OLEO" + std::string(15, ' ') + "123\r\n"), std::string::npos) << pagina;
    EXPECT_LT(pagina.find("=     TROCA DE OLEO"), pagina.find("=     E FILTRO\r\n")) << pagina;
    EXPECT_NE(pagina.find("=     E FILTRO\r\n"), std::string::npos) << pagina;

    // LINHA1 and LINHA2 stay filled, so the missing "TROCA" shows that the free description
    // replaces them rather than joining them.
    banco.executar(QStringLiteral("UPDATE PRDNCAD SET DESCLIVRE = 'ALINHAMENTO'"));
    imprimir();
    EXPECT_NE(paginas().find("=     ALINHAMENTO "), std::string::npos) << paginas();
    EXPECT_EQ(paginas().find("TROCA"), std::string::npos);
}

// The amount in words at the width of "Extenso 1": a word longer than the
// line is cut at the width, and without a width the amount is one line.
TEST_F(FormularioNfVarPed, ExtensoSemBrancoOuSemLargura)
{
    nota(QStringLiteral(", TOTALNF"), QStringLiteral(", 300"));
    // The result has three entries in each case, the unused ones empty. At width 5 the nine
    // letters of TREZENTOS split into 5 and 4, and REAIS does not fit after "NTOS", so it takes
    // the third.
    const struct {
        int largura;
        QStringList linhas;
    } casos[] = {
        {5, {QStringLiteral("TREZE"), QStringLiteral("NTOS"), QStringLiteral("REAIS")}},
        {0, {QStringLiteral("TREZENTOS REAIS"), QString(), QString()}},
        {-3, {QStringLiteral("TREZENTOS REAIS"), QString(), QString()}},
    };
    for (const auto& c : casos) {
        banco.executar(QStringLiteral("DELETE FROM TABULANF"));
        campo({.posicao = 1, .nome = "Extenso 1", .tamanho = c.largura});
        // ValorExtenso takes only the amount, so the print has to run first for the form to take
        // the width from the current "Extenso 1" row. The invoice needs no items for this.
        imprimir();
        EXPECT_EQ(formulario->ValorExtenso(300), c.linhas) << c.largura;
    }
}

}  // namespace

}  // namespace teste_invoicing_several_orders_printing_formulario_nf_var_ped_test
