// The order print by layout on a real database: a whole order printed into
// its page file and compared with the stored page file, and the values
// behind the named fields (totals, amount in words, installments, cheques).
#include "core/funcoes/relogio.h"
#include "core/sessao/valores_login.h"
#include "model/estoque/documentos/dm_imprime_pedido.h"
#include "params/parametros_bo.h"
#include "platform/ini_file.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/falha.h"
#include "support/impressao_texto_teste.h"
#include "support/tabulacao_teste.h"

#include "core/db/sql_connection.h"

#include <QFile>
#include <gtest/gtest.h>
#include <tuple>

namespace teste_model_estoque_documentos_dm_imprime_pedido_test {

namespace {

class ImprimePedido : public TesteComBanco {
protected:
    void SetUp() override
    {
        conexao = banco.novaConexao();
        prepararImpressaoEmTexto(banco, conexao.get());
        dm = std::make_unique<TDmImprimePedido>(conexao.get());
        dm->CodEmpresa = QStringLiteral("01");
        dm->CodCliente = QStringLiteral("00000001");
        dm->TipoPedido = QStringLiteral("51");
        dm->CodPedido = QStringLiteral("00000123");
        dm->PFDigEmNf().DefineArquivoSaida(banco.pasta().arquivo(QStringLiteral("paginas.txt")));

        banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, CODCIDADEENT) VALUES ('00000001', "
                                      "'CLIENTE TESTE LTDA', '0001')"));
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, ID_DAVPV, CODCLIENTE, "
                                      "FATURADO, CODOPER, CODPRAZO, DESCONTOVLR, VLRACRESCIMO, DESCFINANCEIRO) VALUES "
                                      "('01', '51', '00000123', '', '00000001', 'N', '500', '030', 0, 0, 3)"));
        produto("000001", "PARAFUSO SEXTAVADO 10MM");
        produto("000002", "ARRUELA LISA");
        produto("000003", "CHAVE DE FENDA PHILIPS COM CABO EMBORRACHADO");
        item(1, "000001", 10, 1.5, 0.1);
        item(2, "000002", 100, 0.25, 0);
        item(3, "000003", 2, 25, 0);
    }
    void TearDown() override
    {
        dm.reset();
        TParametrosBO::destruirInstancia();
        ValoresLogin() = TValoresLogin{};
        relogio::fixar(QDateTime());
    }

    void produto(const char* cod, const char* descricao)
    {
        banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE) VALUES ('%1', "
                                      "'%2', 'UN', 0)")
                           .arg(QLatin1String(cod), QLatin1String(descricao)));
    }
    void item(int id, const char* prod, double quantidade, double preco, double desconto,
              const char* cancelado = "N")
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
                                      "SEQUENCIA, NUMSERIE, CONTRATO, ID_ITEM, IDSEQKIT, QUANTIDADE, PRECOUNIT, "
                                      "DESCONTOVLR, CANCELADO, UNIDADESAIDA) VALUES ('01', '51', '00000123', '%1', "
                                      "'0000', %2, '', '', %2, 0, %3, %4, %5, '%6', 'UN')")
                           .arg(QLatin1String(prod))
                           .arg(id)
                           .arg(quantidade)
                           .arg(preco)
                           .arg(desconto)
                           .arg(QLatin1String(cancelado)));
    }
    void campo(const CampoTabulacao& c) { inserirCampo(conexao.get(), QStringLiteral("TABULAPD"), c); }
    void docurec(const char* cliente, const char* doc, const char* vencimento, double valor)
    {
        banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                                      "DT_VENCIMENTO, VALORDOCTO, VALORDESC) VALUES ('01', '%1', 'DP', '%2', "
                                      "'5100000123', '%3', %4, 0)")
                           .arg(QLatin1String(cliente), QLatin1String(doc), QLatin1String(vencimento))
                           .arg(valor));
    }
    std::string ler(const QString& nome)
    {
        QFile f(banco.pasta().arquivo(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }

    std::unique_ptr<TSQLConnection> conexao;
    std::unique_ptr<TDmImprimePedido> dm;
    DialogosRoteirizados dialogos;
};

// Three items at two per page: the header on both pages, the item block, a
// long description continued on a line of its own, the total on the last
// page only (its line kept on the first), the amount in words filled with
// "*", and the installments on the first page only.
TEST_F(ImprimePedido, PedidoDeDuasPaginasIgualAoArquivoGuardado)
{
    docurec("00000001", "123/1", "2026-04-10", 44.5);
    docurec("00000001", "123/2", "2026-05-10", 44.5);
    int p = 0;
    campo({.posicao = ++p, .nome = "CAMPOLIVRE1", .coluna = 20, .rotulo = " PEDIDO DE VENDA "});
    campo({.posicao = ++p, .nome = "NAO FATURADO", .coluna = 50});
    campo({.posicao = ++p, .nome = "Pedido", .linha = 1, .tipo = "A", .rotulo = "Pedido:", .tabela = "PedidoC",
           .campo = "CODPEDIDO"});
    campo({.posicao = ++p, .nome = "Cliente", .coluna = 20, .tipo = "A", .rotulo = "Cliente:", .tabela = "Cliente",
           .campo = "NOME"});
    campo({.posicao = ++p, .nome = "Codigo", .produto = "S", .linha = 2, .tipo = "A", .tabela = "PEDIDOI",
           .campo = "CODPROD"});
    campo({.posicao = ++p, .nome = "DESCRICAO AVULSA", .produto = "S", .coluna = 8, .tamanho = 20});
    campo({.posicao = ++p, .nome = "Quantidade", .produto = "S", .coluna = 30, .tamanho = 8, .decimais = 2,
           .tipo = "A", .tabela = "PedidoI", .campo = "QUANTIDADE"});
    campo({.posicao = ++p, .nome = "Valor Unitario", .produto = "S", .coluna = 40, .tamanho = 8, .decimais = 2});
    campo({.posicao = ++p, .nome = "Total Item", .produto = "S", .coluna = 50, .tamanho = 10, .decimais = 2});
    campo({.posicao = ++p, .nome = "Avanço Produtos"});
    campo({.posicao = ++p, .nome = "Total Pedido", .linha = 1, .coluna = 40, .tamanho = 10, .decimais = 2,
           .rotulo = "TOTAL:", .ultimaPagina = "S"});
    campo({.posicao = ++p, .nome = "Extenso 1", .linha = 1, .tamanho = 40});
    campo({.posicao = ++p, .nome = "Extenso 2", .linha = 1, .tamanho = 40});
    campo({.posicao = ++p, .nome = "Vencimento 1", .linha = 1});
    campo({.posicao = ++p, .nome = "Valor 1", .coluna = 12, .tamanho = 10});
    campo({.posicao = ++p, .nome = "Vencimento 2", .linha = 1});
    campo({.posicao = ++p, .nome = "Valor 2", .coluna = 12, .tamanho = 10});
    campo({.posicao = ++p, .nome = "CAMPOLIVRE FIM", .linha = 1});
    campo({.posicao = ++p, .nome = "Fim", .impresso = "N", .linha = 1});
    campo({.posicao = 90, .nome = "Qtd. De Itens", .fixo = "S", .tamanho = 2});
    campo({.posicao = 92, .nome = "Pular Pagina", .fixo = "S"});

    dm->ImprimirPedido();

    QFile esperado(QStringLiteral(MOVANTA_DADOS_TESTE "/model/estoque/documentos/dados/pedido_duas_paginas.txt"));
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly));
    EXPECT_EQ(ler(QStringLiteral("paginas.txt")), esperado.readAll().toStdString());
    EXPECT_FALSE(ler(QStringLiteral("saida.prn")).empty());
}

TEST_F(ImprimePedido, ChavesFaltandoELeiauteVazioParamAImpressao)
{
    const QList<QPair<QString TDmImprimePedido::*, QString>> casos{
        {&TDmImprimePedido::CodEmpresa, QStringLiteral("Código da filial do pedido não informado!")},
        {&TDmImprimePedido::CodCliente, QStringLiteral("Código do cliente do pedido não informado!")},
        {&TDmImprimePedido::TipoPedido, QStringLiteral("Tipo do pedido não informado!")},
        {&TDmImprimePedido::CodPedido, QStringLiteral("Código do pedido não informado!")},
    };
    for (const auto& [chave, mensagem] : casos) {
        const QString antes = (*dm).*chave;
        (*dm).*chave = QStringLiteral("  ");
        EXPECT_EQ(falha([&] { dm->ImprimirPedido(); }), mensagem);
        (*dm).*chave = antes;
    }
    EXPECT_EQ(falha([&] { dm->ImprimirPedido(); }),
              QStringLiteral("Atenção: A tabulação de pedidos está vazia.\rNão será possível imprimir esta nota."));
}

// Q = 0 prints one page of header and footer elements without items; a
// key data set on PEDIDOI is refused once items print.
TEST_F(ImprimePedido, SemItensPorPaginaEChaveSobrePedidoi)
{
    campo({.posicao = 1, .nome = "Soma dos Itens", .tamanho = 10, .decimais = 2});
    campo({.posicao = 2, .nome = "Codigo", .produto = "S", .tipo = "A", .tabela = "PEDIDOI", .campo = "CODPROD",
           .tabelaChave = "Produto", .campoChave = "CODPROD"});
    campo({.posicao = 3, .nome = "TOTAL QUANTIDADE", .linha = 1, .tamanho = 8, .decimais = 1, .rotulo = "Qtd"});
    campo({.posicao = 4, .nome = "CAMPOLIVRE", .linha = 1});
    campo({.posicao = 90, .nome = "Qtd. De Itens", .fixo = "S", .tamanho = 0});
    dm->ImprimirPedido();
    EXPECT_EQ(ler(QStringLiteral("paginas.txt")),
              std::string("[Pag1,Lin0]=     89,00\r\n[Pag1 INICIO]\r\n[Pag1,Lin1]=Qtd    112,0\r\n"
                             "[Pag1 FIM]\r\n"));

    banco.executar(QStringLiteral("UPDATE TABULAPD SET TAMANHO = 5 WHERE NOME = 'Qtd. De Itens'"));
    EXPECT_EQ(falha([&] { dm->ImprimirPedido(); }),
              QStringLiteral("Campo Codigo: A tabela-chave Produto está configurada para realizar um \"Locate\" na "
                             "tabela PEDIDOI! Isso não é permitido, pois pode acarretar em problemas de impressão."));
}

TEST(ImprimePedidoRegras, LarguraEMascara)
{
    EXPECT_EQ(TDmImprimePedido::CortarLargura(QStringLiteral("123456"), -4), QStringLiteral("3456"));
    EXPECT_EQ(TDmImprimePedido::CortarLargura(QStringLiteral("123456"), 4), QStringLiteral("1234"));
    EXPECT_EQ(TDmImprimePedido::CortarLargura(QStringLiteral("123456"), 0), QStringLiteral("123456"));
    EXPECT_EQ(TDmImprimePedido::MascaraDecimais(2), QStringLiteral("###,###,##0.00"));
    EXPECT_EQ(TDmImprimePedido::QuebrarLinhas({QStringLiteral("ABCDEFG"), QStringLiteral("XY")}, 3),
              (QStringList{QStringLiteral("ABC"), QStringLiteral("DEF"), QStringLiteral("G"), QStringLiteral("XY")}));
    EXPECT_TRUE(TDmImprimePedido::QuebrarLinhas({QStringLiteral("ABC")}, 0).isEmpty());
}

// Lines of 35 break between words and never start or end with a blank; all
// three lines together give back the whole amount in words.
TEST_F(ImprimePedido, ExtensoQuebraEntrePalavras)
{
    dm->MontarExtenso(QStringLiteral("N"), 11325.00);
    const QStringList& l = dm->LinhasExtenso();
    EXPECT_EQ(l.join(QLatin1Char(' ')).trimmed().toStdString(), "ONZE MIL E TREZENTOS E VINTE E CINCO REAIS");
    // The 36th character is inside "CINCO": the line goes back to the blank before it.
    EXPECT_EQ(l[0].toStdString(), "ONZE MIL E TREZENTOS E VINTE E");
    EXPECT_EQ(l[1].toStdString(), "CINCO REAIS");
    for (const QString& linha : l) {
        EXPECT_LE(linha.size(), 35);
        EXPECT_FALSE(linha.startsWith(QLatin1Char(' ')));
        EXPECT_FALSE(linha.endsWith(QLatin1Char(' ')));
    }
    EXPECT_EQ(falha([&] { dm->MontarExtenso(QStringLiteral("N"), -1); }),
              QStringLiteral("o Valor Deve ser maior ou igual a 0.00"));
}

// Two receivables of the customer and one of another fill installments 1 and
// 2, each carrying a third of the financial discount; cash alone gives
// "A VISTA" without number.
TEST_F(ImprimePedido, DuplicatasComDescontoFinanceiroEDinheiro)
{
    banco.executar(QStringLiteral("DELETE FROM PARAFAT"));
    banco.executar(QStringLiteral("INSERT INTO PARAFAT (DESCFINANCNF) VALUES ('S')"));
    docurec("00000001", "123/2", "2026-05-10", 40);
    docurec("00000001", "123/1", "2026-03-10", 40);
    docurec("00000009", "123/9", "2026-06-10", 40);
    // An empty layout stops the print once the order is open.
    EXPECT_FALSE(falha([&] { dm->ImprimirPedido(); }).isEmpty());
    dm->CarregarDuplicatas(QStringLiteral("00000123"));
    ASSERT_EQ(dm->Duplicatas().size(), 2u);
    EXPECT_EQ(dm->Duplicatas()[0].Numero, QStringLiteral("123/1"));
    EXPECT_EQ(dm->Duplicatas()[0].Vencimento.toStdString(), "A VISTA");
    EXPECT_EQ(dm->Duplicatas()[0].Valor.toStdString(), "41,00");
    EXPECT_EQ(dm->Duplicatas()[1].Vencimento, QStringLiteral("10/05/2026"));

    banco.executar(QStringLiteral("DELETE FROM DOCUREC"));
    banco.executar(QStringLiteral("INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRDINHEIRO) VALUES "
                                  "('01', '51', '00000123', 1250.5)"));
    EXPECT_FALSE(falha([&] { dm->ImprimirPedido(); }).isEmpty());
    dm->CarregarDuplicatas(QStringLiteral("00000123"));
    ASSERT_EQ(dm->Duplicatas().size(), 1u);
    EXPECT_EQ(dm->Duplicatas()[0].Numero, QString());
    EXPECT_EQ(dm->Duplicatas()[0].Vencimento, QStringLiteral("A VISTA"));
    EXPECT_EQ(dm->Duplicatas()[0].Valor, QStringLiteral("1.250,50"));
}

// The import tax of an imported item is added to its unit price, as the
// order's import data give it.
TEST_F(ImprimePedido, TotalComImpostoDeImportacao)
{
    class Falsa : public IInfoImportacaoPedido {
    public:
        std::optional<double> ValorII(const QString& CodProd) override
        {
            return CodProd == QLatin1String("000003") ? std::optional<double>(10.0) : std::nullopt;
        }
    };
    Registro<TFonteInfoImportacao>::registrar(
        [](TCustomConnection*, const QString&, const QString&, const QString&) { return std::make_unique<Falsa>(); });
    banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, NOP, TPOPERACAO) VALUES ('500', '3102', '1')"));
    banco.executar(QStringLiteral("DELETE FROM PARANF"));
    banco.executar(QStringLiteral("INSERT INTO PARANF (CALCBASEICMSIMPORTACAO) VALUES (1)"));
    banco.executar(QStringLiteral("UPDATE PEDIDOC SET FRETE = 7, TIPOFRETE = '1'"));
    campo({.posicao = 1, .nome = "Total Geral Pedido", .tamanho = 10, .decimais = 2});
    campo({.posicao = 2, .nome = "Total Pedido", .coluna = 12, .tamanho = 10, .decimais = 2});
    campo({.posicao = 3, .nome = "CAMPOLIVRE", .linha = 1});
    dm->ImprimirPedido();
    EXPECT_DOUBLE_EQ(dm->CalcularTotalPedido(), 99.0);
    Registro<TFonteInfoImportacao>::registrar({});
    // 14 + 25 + (25 + 10 / 2) x 2 = 99; freight of kind 1 only in the grand total.
    EXPECT_EQ(ler(QStringLiteral("paginas.txt")),
              std::string("[Pag1,Lin0]=    106,00       99,00\r\n[Pag1 FIM]\r\n"));
}

// A cheque field ending in 3 reads the third cheque; one ending in a letter
// the first.
TEST_F(ImprimePedido, CamposDeCheque)
{
    for (int n = 1; n <= 3; ++n)
        banco.executar(QStringLiteral("INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, "
                                      "NUMDOCORIG, DT_EMISSAO, VLRCHEQUE) VALUES ('01', '001', '1', '1', '%1', "
                                      "'5100000123', '2026-03-0%1', %1)")
                           .arg(n));
    campo({.posicao = 1, .nome = "EMISSAO CHEQUE 3"});
    campo({.posicao = 2, .nome = "EMISSAO CHEQUE X", .coluna = 12});
    campo({.posicao = 3, .nome = "TOTAL CHEQUES", .coluna = 24, .tamanho = 6, .decimais = 2});
    campo({.posicao = 4, .nome = "Fim", .linha = 1, .tipo = "A", .rotulo = "Sem", .tabela = "Nenhuma"});
    campo({.posicao = 5, .nome = "CAMPOLIVRE", .linha = 1});
    campo({.posicao = 90, .nome = "Qtd. De Itens", .fixo = "S", .tamanho = 0});
    dm->ImprimirPedido();
    ASSERT_EQ(dm->Cheques().size(), 3u);
    EXPECT_EQ(ler(QStringLiteral("paginas.txt")),
              std::string("[Pag1,Lin0]=03/03/2026  01/03/2026    6,00\r\n[Pag1 INICIO]\r\n[Pag1,Lin1]=Sem \r\n"
                             "[Pag1 FIM]\r\n"));
}

}  // namespace

// The lots an order wrote off print with their quantities or as codes
// alone; an order whose operation moves no stock prints the serials it
// reserved. One item per page shows each item's own lots and serials.
TEST_F(ImprimePedido, LotesESeriesDoItem)
{
    banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, ATUALEST) VALUES ('500', '2', 'N')"));
    banco.executar(QStringLiteral("DELETE FROM PARAFAT"));
    banco.executar(QStringLiteral("INSERT INTO PARAFAT (CONTROLESERIE) VALUES ('S')"));
    for (const auto& [lote, quantidade] : {std::pair{"B2", 3.0}, std::pair{"A1", 2.5}})
        banco.executar(QStringLiteral("INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, "
                                      "ID_ITEM, QUANTIDADE, QUANTRESERVADA) VALUES ('01', '51', '00000123', "
                                      "'000001', '%1', 1, %2, 0)")
                           .arg(QLatin1String(lote))
                           .arg(quantidade));
    for (const char* serie : {"S1", "S2"})
        banco.executar(QStringLiteral("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, "
                                      "CODIGOAGENTE, MOVATUAL, TIPODOCRESERVA, DOCTORESERVA, ID_ITEM_RESERVA) VALUES "
                                      "('%1', '000002', '01', '01', 'NF1', '000009', 'S', '51', '00000123', 2)")
                           .arg(QLatin1String(serie)));
    int p = 0;
    campo({.posicao = ++p, .nome = "Codigo", .produto = "S", .linha = 1, .tipo = "A", .tabela = "PEDIDOI",
           .campo = "CODPROD"});
    campo({.posicao = ++p, .nome = "Número de Lote", .produto = "S", .coluna = 2});
    campo({.posicao = ++p, .nome = "Lote Simples", .produto = "S", .linha = 1, .coluna = 2});
    campo({.posicao = ++p, .nome = "Lote Simples/Quant.", .produto = "S", .linha = 1, .coluna = 2});
    campo({.posicao = ++p, .nome = "Número de Séries", .produto = "S", .linha = 1, .coluna = 2});
    campo({.posicao = 90, .nome = "Qtd. De Itens", .fixo = "S", .tamanho = 1});
    campo({.posicao = 92, .nome = "Pular Pagina", .fixo = "S"});

    dm->ImprimirPedido();

    const std::string paginas = ler(QStringLiteral("paginas.txt"));
    EXPECT_NE(paginas.find("Lotes.: A1 / B2"), std::string::npos) << paginas;
    EXPECT_NE(paginas.find("  A1 / B2\r\n"), std::string::npos) << paginas;
    EXPECT_NE(paginas.find("  Lote(s): A1(2,50) / B2(3,00)"), std::string::npos) << paginas;
    EXPECT_NE(paginas.find("  S1 / S2\r\n"), std::string::npos) << paginas;
    // The second item has no lots, the first no serials.
    EXPECT_EQ(paginas.find("Lote(s)"), paginas.rfind("Lote(s)"));
    EXPECT_EQ(paginas.find("S1 / S2"), paginas.rfind("S1 / S2"));
}

// A kit item lists the components written off with it, one line each, and
// their lots follow the item's own on the lot line when kits are in use.
TEST_F(ImprimePedido, ComponentesDoKitESeusLotes)
{
    banco.executar(QStringLiteral("DELETE FROM PARAFAT"));
    banco.executar(QStringLiteral("INSERT INTO PARAFAT (USAKIT) VALUES ('S')"));
    banco.executar(QStringLiteral("INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, ID_ITEM, "
                                  "QUANTIDADE, QUANTRESERVADA) VALUES ('01', '51', '00000123', '000003', 'A1', 3, 2, "
                                  "0)"));
    for (const auto& [prod, quantidade, lote] : {std::tuple{"000001", 4.0, "K1"}, std::tuple{"000002", 12.5, ""}})
        banco.executar(QStringLiteral("INSERT INTO BAIXANF (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODKIT, CODPROD, "
                                      "QUANTIDADE, PRECOVENDA, LOTE) VALUES ('01', '51', '00000123', '000003', '%1', "
                                      "%2, 1, '%3')")
                           .arg(QLatin1String(prod))
                           .arg(quantidade)
                           .arg(QLatin1String(lote)));
    campo({.posicao = 1, .nome = "Codigo", .produto = "S", .tipo = "A", .tabela = "PEDIDOI", .campo = "CODPROD"});
    campo({.posicao = 2, .nome = "Lote Simples", .produto = "S", .coluna = 10});
    campo({.posicao = 3, .nome = "Unidade", .produto = "S", .coluna = 40, .tipo = "A", .tabela = "PEDIDOI",
           .campo = "UNIDADESAIDA"});
    campo({.posicao = 4, .nome = "COMPONENTES KIT", .produto = "S", .linha = 1, .coluna = 4});
    campo({.posicao = 90, .nome = "Qtd. De Itens", .fixo = "S", .tamanho = 3});

    dm->ImprimirPedido();

    const std::string paginas = ler(QStringLiteral("paginas.txt"));
    EXPECT_NE(paginas.find("000003    A1 / K1"), std::string::npos) << paginas;
    const auto linha = [](const char* descricao, const char* quantidade) {
        return (QStringLiteral("    - ") + QString::fromLatin1(descricao).leftJustified(50) + QLatin1Char(' ')
                + QString::fromLatin1(quantidade) + QStringLiteral(" UN"))
            .toStdString();
    };
    EXPECT_NE(paginas.find(linha("PARAFUSO SEXTAVADO 10MM", "  04,00")), std::string::npos) << paginas;
    EXPECT_NE(paginas.find(linha("ARRUELA LISA", "  12,50")), std::string::npos) << paginas;
    // The other items are no kits.
    int componentes = 0;
    for (auto i = paginas.find("    - "); i != std::string::npos; i = paginas.find("    - ", i + 1))
        ++componentes;
    EXPECT_EQ(componentes, 2) << paginas;

    // The issuing form's printout keeps the item's own lots only.
    QFile::remove(banco.pasta().arquivo(QStringLiteral("paginas.txt")));
    TDmImprimePedido::TValoresFormulario valores{};
    valores.Vias = 1;
    dm->ValoresFormulario = valores;
    dm->ImprimirPedido();
    const std::string doFormulario = ler(QStringLiteral("paginas.txt"));
    EXPECT_NE(doFormulario.find("000003    A1 "), std::string::npos) << doFormulario;
    EXPECT_EQ(doFormulario.find("A1 / K1"), std::string::npos) << doFormulario;
}

// The goods traded in against an item print under it with their total, and
// every copy's order total is the order's less what was traded in; the
// amount in words keeps the whole total.
TEST_F(ImprimePedido, PermutaDoItemDescontadaDoTotal)
{
    for (const auto& [usado, serie, valor] : {std::tuple{"000002", "SN1 ", 30.0}, std::tuple{"999999", "SN2", 10.5}})
        banco.executar(QStringLiteral("INSERT INTO CTPERMU (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPRODNOVO, "
                                      "CODPRODUSADO, NUMSERIE, VALORUSADO) VALUES ('01', '51', '00000123', '000003', "
                                      "'%1', '%2', %3)")
                           .arg(QLatin1String(usado), QLatin1String(serie))
                           .arg(valor));
    campo({.posicao = 1, .nome = "Codigo", .produto = "S", .tipo = "A", .tabela = "PEDIDOI", .campo = "CODPROD"});
    campo({.posicao = 2, .nome = "TOTAL PERMUTA", .produto = "S", .coluna = 10});
    campo({.posicao = 3, .nome = "Unidade", .produto = "S", .coluna = 40, .tipo = "A", .tabela = "PEDIDOI",
           .campo = "UNIDADESAIDA"});
    campo({.posicao = 4, .nome = "PERMUTA", .produto = "S", .linha = 1, .coluna = 2});
    campo({.posicao = 5, .nome = "Total Pedido", .linha = 1, .tamanho = 10, .decimais = 2});
    campo({.posicao = 6, .nome = "Extenso 1", .linha = 1, .tamanho = 60});
    campo({.posicao = 7, .nome = "CAMPOLIVRE", .linha = 1});
    campo({.posicao = 90, .nome = "Qtd. De Itens", .fixo = "S", .tamanho = 3});
    campo({.posicao = 91, .nome = "Numero de Copias", .fixo = "S", .tamanho = 2});

    dm->ImprimirPedido();

    const std::string paginas = ler(QStringLiteral("paginas.txt"));
    const auto vezes = [&paginas](const std::string& t) {
        int n = 0;
        for (auto i = paginas.find(t); i != std::string::npos; i = paginas.find(t, i + 1))
            ++n;
        return n;
    };
    // The page file is written in the printer's code page.
    EXPECT_EQ(vezes(QStringLiteral("=  Permuta.......: ARRUELA LISA(Série: SN1 - Valor: 30,00) / (Série: SN2 - Valor: "
                                   "10,50)\r\n")
                        .toLatin1()
                        .toStdString()),
              2)
        << paginas;
    EXPECT_EQ(vezes("000003    TOTAL PERMUTA: 40,50"), 2) << paginas;
    EXPECT_EQ(vezes("Permuta"), 2) << paginas;
    // 89,00 less 40,50, on both copies.
    EXPECT_EQ(vezes("=     48,50\r\n"), 2) << paginas;
    EXPECT_EQ(vezes("OITENTA E NOVE REAIS"), 2) << paginas;
}

// Without receivables of the order, the quotation setting brings in the
// instalments typed on the order's quote, each in its own slot; the
// order's own receivables keep their place.
TEST_F(ImprimePedido, ParcelasDoOrcamento)
{
    banco.executar(QStringLiteral("UPDATE PARAORC SET PRAZOPRIORIDADEPARCAVULSA = '001'"));
    banco.executar(QStringLiteral("UPDATE PEDIDOC SET CODORC = '00000777'"));
    banco.executar(QStringLiteral("INSERT INTO ORCCABE (CODEMPRESA, CODORC, VENCPARC01, VLRPARC01, VENCPARC03, "
                                  "VLRPARC03) VALUES ('01', '00000777', '2026-04-01', 50, '2026-06-01', 1039)"));
    banco.executar(QStringLiteral("INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRDINHEIRO) VALUES "
                                  "('01', '51', '00000123', 10)"));
    EXPECT_FALSE(falha([&] { dm->ImprimirPedido(); }).isEmpty());
    dm->CarregarDuplicatas(QStringLiteral("00000123"));
    ASSERT_EQ(dm->Duplicatas().size(), 3u);
    EXPECT_EQ(dm->Duplicatas()[0].Numero, QString());
    EXPECT_EQ(dm->Duplicatas()[0].Vencimento, QStringLiteral("01/04/2026"));
    EXPECT_EQ(dm->Duplicatas()[0].Valor, QStringLiteral("50,00"));
    EXPECT_EQ(dm->Duplicatas()[1].Vencimento, QString());
    EXPECT_EQ(dm->Duplicatas()[2].Vencimento, QStringLiteral("01/06/2026"));
    EXPECT_EQ(dm->Duplicatas()[2].Valor, QStringLiteral("1.039,00"));

    docurec("00000001", "123/1", "2026-05-10", 89);
    dm->CarregarDuplicatas(QStringLiteral("00000123"));
    ASSERT_EQ(dm->Duplicatas().size(), 2u);
    EXPECT_EQ(dm->Duplicatas()[0].Numero, QStringLiteral("123/1"));
    EXPECT_EQ(dm->Duplicatas()[1].Vencimento, QStringLiteral("A VISTA"));

    banco.executar(QStringLiteral("UPDATE PARAORC SET PRAZOPRIORIDADEPARCAVULSA = NULL"));
    banco.executar(QStringLiteral("DELETE FROM DOCUREC"));
    dm->CarregarDuplicatas(QStringLiteral("00000123"));
    ASSERT_EQ(dm->Duplicatas().size(), 1u);
    EXPECT_EQ(dm->Duplicatas()[0].Vencimento, QStringLiteral("A VISTA"));
}

}  // namespace teste_model_estoque_documentos_dm_imprime_pedido_test
