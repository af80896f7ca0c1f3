// The stored invoices of an order printed on their pre-printed forms by the
// invoice layout: pages, header and footer rows, the item area, the amount
// in words and the masks.
#include "core/funcoes/excecao.h"
#include "core/texto/extenso.h"
#include "invoicing/issuing/printing/impressao_fatura.h"
#include "invoicing/issuing/printing/linhas_formulario_fatura.h"
#include "invoicing/issuing/texts/textos_fatura.h"
#include "invoicing/issuing/motor_fatura_teste.h"
#include "platform/ini_file.h"
#include "printing/print_fast.h"
#include "support/impressao_texto_teste.h"
#include "support/tabulacao_teste.h"

#include <QFile>
#include <array>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace teste_invoicing_issuing_printing_impressao_fatura_test {

using namespace Qt::Literals::StringLiterals;

namespace {

class ImpressaoFatura : public MotorFaturaTeste {
protected:
    void SetUp() override
    {
        MotorFaturaTeste::SetUp();
        pedido(4);
        banco.executar(u"UPDATE CLIENTE SET CGCCPF = '11222333000181', PESSOA_FJ = 'J'"_s);
        criaMotor();
        motor->DefinirCdOperc(TCdopercDaoImpl(cn.get()).BuscaPorCodigo(cenario.codoper));
        visao.DefinirTexto(u"NumOrdem"_s, u"00000001"_s);
        TIniFile(banco.pasta().arquivo(u"Impressoras.ini"_s))
            .WriteString(u"Portas"_s, u"LPT1"_s, u"arquivo:"_s + banco.pasta().arquivo(u"saida.prn"_s));
        configurarImpressaoDoMenu(banco, u"FFatura"_s, banco.pasta().arquivo(u"paginas.txt"_s));
    }
    void TearDown() override
    {
        ValoresImpressao() = TValoresImpressao{};
        MotorFaturaTeste::TearDown();
    }

    void campo(CampoTabulacao c)
    {
        c.posicao = ++posicao;
        inserirCampo(cn.get(), u"TABULANF"_s, c);
    }
    // A fixed row of the layout, after the printed ones.
    void opcao(const char* Nome, int Tamanho, const char* Ligado = "S", int Coluna = 0)
    {
        CampoTabulacao c{.nome = QString::fromUtf8(Nome), .impresso = QString::fromLatin1(Ligado), .fixo = u"S"_s,
                         .coluna = Coluna, .tamanho = Tamanho};
        c.posicao = 900 + ++fixas;
        inserirCampo(cn.get(), u"TABULANF"_s, c);
    }
    void nota(const QString& NumNF, double Total)
    {
        banco.executar(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                       "TOTALNF, TIPOFRETE, FRETE) VALUES ('01', '%1', 'U', '51', '00000001', '00000001', '%2', %3, "
                       "'1', 0)"_s.arg(NumNF, cenario.codoper)
                           .arg(Total));
    }
    void item(const QString& NumNF, int Id, double Quantidade, double Preco, int Pagina = 1,
              const QString& CodTribut = u"000"_s)
    {
        banco.executar(u"INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, ID_ITEM, CODGRADE, QUANTIDADE, "
                       "PRECOUNIT, DESCONTOVLR, TOTALRATEADO, PAGINA, CODTRIBUT, ALIQICM) VALUES ('01', '%1', 'U', "
                       "'%2', %3, '0000', %4, %5, 0, %6, %7, '%8', 18)"_s.arg(NumNF)
                           .arg(Id, 6, 10, QLatin1Char('0'))
                           .arg(Id)
                           .arg(Quantidade)
                           .arg(Preco)
                           .arg(Quantidade * Preco)
                           .arg(Pagina)
                           .arg(CodTribut));
    }
    QString imprime()
    {
        TImpressaoFatura impressao(*motor);
        impressao.PImprimeNota();
        impressao.PFDigEmNf().FinalizaImpressao();
        QFile f(banco.pasta().arquivo(u"paginas.txt"_s));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromUtf8(f.readAll());
    }
    static QString guardado(const char* Arquivo)
    {
        QFile f(QStringLiteral(MOVANTA_DADOS_TESTE "/invoicing/issuing/dados/") + QString::fromLatin1(Arquivo));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << Arquivo;
        return QString::fromUtf8(f.readAll());
    }
    int posicao = 0;
    int fixas = 0;
};

// One invoice over two pages: each page numbered "1/2", "2/2"; the marked
// rows print asterisks on page 1 and the whole-invoice value on page 2;
// the receivables only with the first invoice; the amount in words filled
// with asterisks to its width; the customer's CNPJ through its mask.
TEST_F(ImpressaoFatura, NotaUnicaEmDuasPaginas)
{
    campo({.nome = "Numero Nota Fiscal", .coluna = 60});
    campo({.nome = "SEQUENCIA DA NOTA", .coluna = 70});
    campo({.nome = "CGC/CPF FORMATADO", .linha = 1, .coluna = 1});
    campo({.nome = "X DA SAIDA", .coluna = 30});
    campo({.nome = "Codigo", .produto = "S", .linha = 1, .coluna = 1, .tipo = "A", .tabela = "NfSaidI",
           .campo = "CODPROD"});
    campo({.nome = "Valor Total", .produto = "S", .coluna = 20, .tamanho = 10, .decimais = 2});
    campo({.nome = "TOTAL VLR VENDA", .coluna = 20, .tamanho = 10, .decimais = 2, .asteriscos = "S"});
    campo({.nome = "Extenso 1", .linha = 1, .coluna = 1, .tamanho = 40});
    campo({.nome = "Valor 1", .coluna = 50, .tamanho = 10});
    opcao("Qtd. De Itens", 3);
    opcao("Gera Nota Unica", 0);
    opcao("Linhas Entre NF", 1);
    nota(u"00000007"_s, 40);
    for (int i = 1; i <= 4; ++i)
        item(u"00000007"_s, i, 1, 10, i <= 2 ? 1 : 2);
    banco.executar(u"INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, NUMDOCORIG, DT_VENCIMENTO, "
                   "VALORDOCTO, VALORDESC) VALUES ('01', 'NF', '00000007-1', '00000001', '5100000001', '2027-01-18', 40, 0)"_s);

    EXPECT_EQ(imprime(), guardado("nota_unica_duas_paginas.txt"));
}

// A sale billed as two invoices prints on each, in its additional-data
// lines, the retained PIS/COFINS/CSLL of that invoice; a sale of one
// invoice prints the lines as composed.
TEST_F(ImpressaoFatura, LinhasAdicionaisComORetidoDeCadaNota)
{
    campo({.nome = "Numero Nota Fiscal", .coluna = 1});
    campo({.nome = "Linha Adicional 1", .linha = 1, .coluna = 1, .tamanho = 60});
    campo({.nome = "Linha Adicional 2", .linha = 1, .coluna = 1, .tamanho = 60});
    campo({.nome = "Numero Nota Fiscal", .linha = 1, .coluna = 1});
    opcao("Qtd. De Itens", 1);
    opcao("Linhas Entre NF", 1);
    motor->Textos().DefinirLinhaDadosAdicionais(0, u"PEDIDO 00000001"_s);
    motor->Textos().DefinirLinhaDadosAdicionais(1, u"Valor do PIS/COFINS/CSLL retido: R$ 2,09"_s);
    // The text of each printed line ("[PagN,LinM]= text").
    const auto linhasImpressas = [&] {
        static const QRegularExpression posicao(u"^\\[Pag[0-9]+,Lin[0-9]+\\]= *"_s);
        QStringList l;
        for (const QString& linha : imprime().split(u'\n'))
            if (const auto m = posicao.match(linha); m.hasMatch())
                l << linha.mid(m.capturedLength()).trimmed();
        return l;
    };
    nota(u"00000001"_s, 30);
    item(u"00000001"_s, 1, 1, 30);
    banco.executar(u"UPDATE NFSAIDC SET VLRRETPISCOFINS = 1.16"_s);
    EXPECT_EQ(linhasImpressas(), (QStringList{u"00000001"_s, u"PEDIDO 00000001"_s,
                                              u"Valor do PIS/COFINS/CSLL retido: R$ 2,09"_s, u"00000001"_s}));

    nota(u"00000002"_s, 25);
    item(u"00000002"_s, 2, 1, 25);
    banco.executar(u"UPDATE NFSAIDC SET VLRRETPISCOFINS = 0.93 WHERE NUMNF = '00000002'"_s);
    EXPECT_EQ(linhasImpressas(),
              (QStringList{u"00000001"_s, u"PEDIDO 00000001"_s, u"Valor do PIS/COFINS/CSLL retido: R$ 1,16"_s,
                           u"00000001"_s, u"00000002"_s, u"PEDIDO 00000001"_s,
                           u"Valor do PIS/COFINS/CSLL retido: R$ 0,93"_s, u"00000002"_s}));
}

// The item area of ten lines: three items, one with a description of two
// lines (one extra line); a change of tax group prints a subtotal; the
// discount line sits on the first of the line feeds that fill the area.
TEST_F(ImpressaoFatura, AreaDeItensComDescricaoSubtotalEDesconto)
{
    campo({.nome = "Numero Nota Fiscal", .coluna = 60});
    campo({.nome = "DESCRICAO AVULSA", .produto = "S", .linha = 1, .coluna = 1, .tamanho = 30});
    campo({.nome = "Valor Total", .produto = "S", .coluna = 40, .tamanho = 10, .decimais = 2});
    campo({.nome = "Valor dos Produtos", .linha = 1, .coluna = 40, .tamanho = 10, .decimais = 2});
    opcao("Qtd. De Itens", 10);
    opcao("Gera Nota Unica", 0);
    opcao("SubTotalizar ICMS", 0, "S", 5);
    opcao("Desconto % Total", 0, "S", 30);
    opcao("Linhas Entre NF", 1);
    nota(u"00000001"_s, 35);
    item(u"00000001"_s, 1, 1, 10);
    item(u"00000001"_s, 2, 2, 5);
    item(u"00000001"_s, 3, 1, 15, 1, u"020"_s);
    banco.executar(u"INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, ID_ITEM, DESCLIVRE) VALUES "
                   "('01', '51', '00000001', '000002', 2, 'PARAFUSO SEXTAVADO DE ACO INOX   M8 X 40 MM')"_s);
    visao.DefinirTexto(u"DescontoVlr"_s, u"2,50"_s);

    EXPECT_EQ(imprime(), guardado("area_itens_fatura.txt"));
}

// Serial numbers print in lines of 110 characters each at their column.
TEST_F(ImpressaoFatura, SeriesEmLinhasDe110)
{
    campo({.nome = "Codigo", .produto = "S", .coluna = 1, .tipo = "A", .tabela = "NfSaidI", .campo = "CODPROD"});
    campo({.nome = "Número de Séries", .produto = "S", .linha = 1, .coluna = 5});
    opcao("Qtd. De Itens", 10);
    parametros(u"PARAFAT"_s, u"CONTROLESERIE = 'S'"_s);
    definirUsaNFe(*motor, true);
    nota(u"00000001"_s, 10);
    item(u"00000001"_s, 1, 1, 10);
    int serie = 0;
    for (const auto& [comprimentos, linhas] : {std::pair{QList<int>{25, 25, 25, 26}, 1},
                                               std::pair{QList<int>{25, 25, 26, 26}, 2},
                                               std::pair{QList<int>(8, 25), 3}}) {
        banco.executar(u"DELETE FROM CONTSER"_s);
        for (int c : comprimentos) {
            ++serie;
            banco.executar(u"INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, ID_ITEM, "
                           "SEQUENCIA, CODIGOAGENTE) VALUES ('%1', '000001', '01', '51', '00000001', 1, %2, '')"_s
                               .arg(u"%1"_s.arg(serie, c, 10, QLatin1Char('0')))
                               .arg(serie));
        }
        const QStringList impresso = imprime().split(u'\n');
        static const QRegularExpression linhaSerie(u"\\]=     \\S"_s);
        const qsizetype comSeries = std::count_if(impresso.begin(), impresso.end(),
                                                  [](const QString& l) { return linhaSerie.match(l).hasMatch(); });
        EXPECT_EQ(comSeries, linhas) << impresso.join(u'\n').toStdString();
    }
}

// A row naming a data set the print does not have stops it with the row's
// name and the data set.
TEST_F(ImpressaoFatura, TabelaDesconhecidaInterrompeAImpressao)
{
    nota(u"00000001"_s, 10);
    item(u"00000001"_s, 1, 1, 10);
    opcao("Qtd. De Itens", 10);
    struct Caso {
        CampoTabulacao linha;
        QString mensagem;
    };
    for (const Caso& c : {
             Caso{{.nome = "Vendedor", .tipo = "A", .tabela = "VENDEND", .campo = "NOME"},
                  u"Campo Vendedor:\rTabela VENDEND não encontrada."_s},
             Caso{{.nome = "Cidade", .tipo = "A", .tabela = "Cidades", .campo = "CIDADE", .tabelaChave = "X",
                   .campoChave = "CODCIDADE"},
                  u"Campo Cidade:\rTabela-chave X não encontrada."_s},
             Caso{{.nome = "Usuario", .produto = "S", .tipo = "A", .tabela = "USUARIOS", .campo = "NOME"},
                  u"Campo Usuario:\rA tabela USUARIOS não foi localizada."_s},
         }) {
        banco.executar(u"DELETE FROM TABULANF WHERE POSICAO < 900"_s);
        posicao = 0;
        campo(c.linha);
        try {
            imprime();
            ADD_FAILURE() << c.mensagem.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.mensagem);
        }
    }
}

// The service block in the lines the invoice layout reserves: a row per
// service item from the first item line, the block's totals, numbers with
// thousands and decimals right-aligned, texts cut to their width, a later
// row overwriting an earlier one; a row past the block or a layout without
// its first item line stops the print.
TEST_F(ImpressaoFatura, BlocoDeServicos)
{
    campo({.nome = "Numero Nota Fiscal", .coluna = 1});
    campo({.nome = "Serviços", .linha = 1, .coluna = 2, .tamanho = 4});
    opcao("Qtd. De Itens", 10);
    banco.executar(u"UPDATE PRODUTO SET TIPOPROD = 'S' WHERE CODPROD IN ('000002', '000003')"_s);
    nota(u"00000001"_s, 1264.5);
    item(u"00000001"_s, 1, 1, 10);
    item(u"00000001"_s, 2, 1, 1234.5);
    item(u"00000001"_s, 3, 2, 10);
    int codigo = 0;
    auto servico = [&](CampoTabulacao c) {
        c.codigo = c.posicao = ++codigo;
        if (c.asteriscos.isEmpty())
            c.asteriscos = u"N"_s;
        inserirCampo(cn.get(), u"TABULASERVICO"_s, c);
    };
    servico({.nome = "LinhaInicialItens", .impresso = "N", .tamanho = 1});
    servico({.nome = "Codigo", .produto = "S", .coluna = 0, .tamanho = 4, .tipo = "A", .tabela = "NFSAIDI",
             .campo = "CODPROD"});
    servico({.nome = "TOTAL ITEM", .produto = "S", .coluna = 8, .tamanho = 10, .decimais = 2});
    servico({.nome = "CAMPOLIVRE1", .coluna = 0, .tamanho = 12, .rotulo = "SERVICOS PRESTADOS"});
    servico({.nome = "CAMPOLIVRE2", .coluna = 4, .tamanho = 2, .rotulo = "XX"});
    servico({.nome = "TOTAL SERVICOS", .linha = 3, .coluna = 8, .tamanho = 10, .decimais = 2});

    EXPECT_EQ(imprime(), guardado("bloco_servicos_fatura.txt"));

    // A numeric column with decimals prints its number (1234.5 of the second
    // item's price), whatever the text of the stored value.
    banco.executar(u"UPDATE TABULASERVICO SET CAMPO = 'PRECOUNIT', DECIMAIS = 3, TAMANHO = 11, COLUNA = 20 "
                   "WHERE NOME = 'Codigo'"_s);
    EXPECT_TRUE(imprime().contains(u"  1.234,500"_s)) << imprime().toStdString();
    banco.executar(u"UPDATE TABULASERVICO SET CAMPO = 'CODPROD', DECIMAIS = 0, TAMANHO = 4, COLUNA = 0 "
                   "WHERE NOME = 'Codigo'"_s);

    struct Caso {
        const char* sql;
        QString mensagem;
    };
    for (const Caso& c : {
             Caso{"UPDATE TABULASERVICO SET LINHA = 4 WHERE NOME = 'TOTAL SERVICOS'",
                  u"Foi ultrapassado o número de linhas reservadas ao serviço.\rTentou-se imprimir o texto "
                  "\"  1.254,50\" na linha 4.\rVerifique a sua tabulação."_s},
             Caso{"DELETE FROM TABULASERVICO WHERE NOME = 'LinhaInicialItens'",
                  u"Não localizou o campo \"LinhaInicialItens\" do tabulador de Serviços de NF.\r"
                  "Não será possível gerar esta Nota Fiscal."_s},
         }) {
        banco.executar(QString::fromUtf8(c.sql));
        visao.Habilitar(u"btOk"_s, false);
        try {
            imprime();
            ADD_FAILURE() << c.mensagem.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.mensagem);
        }
    }
    EXPECT_TRUE(visao.Habilitado(u"btOk"_s));
    EXPECT_EQ(visao.Focado(), u"BtCancelar"_s);
}

// A free description prints in the lines the billing counted for it: its
// lines joined by blanks (an empty one keeps its blank) and cut to the
// width, in the service block and among the goods alike. Cut at the last
// blank, the service's would take three lines where two were counted.
TEST_F(ImpressaoFatura, DescricaoAvulsaNasLinhasContadas)
{
    campo({.nome = "Numero Nota Fiscal", .coluna = 1});
    campo({.nome = "Serviços", .linha = 1, .coluna = 2, .tamanho = 4});
    campo({.nome = "DESCRICAO AVULSA", .produto = "S", .linha = 1, .coluna = 1, .tamanho = 12});
    opcao("Qtd. De Itens", 10);
    banco.executar(u"UPDATE PRODUTO SET TIPOPROD = 'S' WHERE CODPROD = '000002'"_s);
    nota(u"00000001"_s, 20);
    item(u"00000001"_s, 1, 1, 10);
    item(u"00000001"_s, 2, 1, 10);
    inserirCampo(cn.get(), u"TABULASERVICO"_s,
                 {.posicao = 1, .nome = "LinhaInicialItens", .impresso = "N", .codigo = 1, .asteriscos = "N"});
    inserirCampo(cn.get(), u"TABULASERVICO"_s,
                 {.posicao = 2, .nome = "DESCRICAO AVULSA", .produto = "S", .tamanho = 10, .codigo = 2,
                  .asteriscos = "N"});
    banco.executar(u"INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, ID_ITEM, LINHA1, LINHA2, "
                   "LINHA3) VALUES ('01', '51', '00000001', '000002', 2, 'AAAAA BBBBBBBBBB', '', 'CC')"_s);
    banco.executar(u"INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, ID_ITEM, DESCLIVRE) VALUES "
                   "('01', '51', '00000001', '000001', 1, 'PARAFUSO' || ASCII_CHAR(13) || ASCII_CHAR(10) || "
                   "'INOX M8')"_s);

    TLinhasFormularioFatura linhas(*motor);
    EXPECT_EQ(linhas.FCalculaLinhasItemServico(u"000002"_s, 2), 2);
    EXPECT_EQ(linhas.FLinhasExtrasDescricao(u"000001"_s, 1, 12), 1);
    const QStringList impresso = imprime().split(u'\n');
    const auto achadas = [&](const QString& Texto) {
        return std::count_if(impresso.begin(), impresso.end(), [&](const QString& l) { return l.contains(Texto); });
    };
    EXPECT_EQ(achadas(u"AAAAA BBBB"_s), 1) << impresso.join(u'\n').toStdString();
    EXPECT_EQ(achadas(u"BBBBBB  CC"_s), 1);
    EXPECT_EQ(achadas(u"PARAFUSO INO"_s), 1);
    EXPECT_EQ(achadas(u"X M8"_s), 1);
}

// An item takes the lines it was counted for, whatever its free text or
// its ANVISA fields hold: an empty or blank DESCLIVRE prints (and counts)
// nothing, a null one its three lines; ANVISA fields holding only blanks
// print (and count) no line.
TEST_F(ImpressaoFatura, LinhasDoItemComoContadas)
{
    nota(u"00000001"_s, 20);
    item(u"00000001"_s, 1, 1, 10);
    item(u"00000001"_s, 2, 1, 10);
    // The lines item 1 took: from its code to the next item's.
    const auto impressas = [&] {
        const QStringList impresso = imprime().split(u'\n');
        static const QRegularExpression linha(u"^\\[Pag\\d+,Lin(\\d+)\\]=(.*)$"_s);
        int primeiro = -1, segundo = -1;
        for (const QString& l : impresso)
            if (const auto m = linha.match(l); m.hasMatch()) {
                if (m.captured(2).trimmed().startsWith(u"000001"_s) && primeiro < 0)
                    primeiro = m.captured(1).toInt();
                if (m.captured(2).trimmed().startsWith(u"000002"_s) && segundo < 0)
                    segundo = m.captured(1).toInt();
            }
        EXPECT_GT(primeiro, 0) << impresso.join(u'\n').toStdString();
        return segundo - primeiro;
    };
    const auto contadas = [&] { return TLinhasFormularioFatura(*motor).FLinhasItens().value(0); };
    opcao("Qtd. De Itens", 20);

    campo({.nome = "Codigo", .produto = "S", .linha = 1, .coluna = 1, .tipo = "A", .tabela = "NfSaidI",
           .campo = "CODPROD"});
    campo({.nome = "DESCRICAO AVULSA", .produto = "S", .coluna = 10, .tamanho = 10});
    campo({.nome = "Valor Total", .produto = "S", .coluna = 30, .tamanho = 10, .decimais = 2});
    banco.executar(u"INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, ID_ITEM, LINHA1) VALUES "
                   "('01', '51', '00000001', '000001', 1, 'LINHA UM DA DESCRICAO')"_s);
    struct Caso {
        const char* valor;
        int linhas;
    };
    for (const Caso& c : {Caso{"NULL", 3}, Caso{"''", 1}, Caso{"'   '", 1}, Caso{"'TEXTO LIVRE'", 2}}) {
        banco.executar(u"UPDATE PRDNCAD SET DESCLIVRE = %1"_s.arg(QLatin1String(c.valor)));
        EXPECT_EQ(impressas(), c.linhas) << c.valor;
        EXPECT_EQ(contadas(), c.linhas) << c.valor;
    }

    banco.executar(u"DELETE FROM TABULANF WHERE POSICAO < 900"_s);
    posicao = 0;
    campo({.nome = "Codigo", .produto = "S", .linha = 1, .coluna = 1, .tipo = "A", .tabela = "NfSaidI",
           .campo = "CODPROD"});
    campo({.nome = "Valor Total", .produto = "S", .coluna = 30, .tamanho = 10, .decimais = 2});
    campo({.nome = "ANVISA", .produto = "S", .linha = 1, .coluna = 10, .tamanho = 30});
    parametros(u"PARAFAT"_s, u"USAANVISA = 'S'"_s);
    struct CasoAnvisa {
        std::array<const char*, 4> livres;  // CAMPOLIVRE1 to CAMPOLIVRE4
        int linhas;
    };
    for (const CasoAnvisa& c : {CasoAnvisa{{"NULL", "NULL", "NULL", "NULL"}, 1},
                                CasoAnvisa{{"''", "''", "''", "''"}, 1},
                                CasoAnvisa{{"'   '", "NULL", "NULL", "NULL"}, 1},
                                CasoAnvisa{{"' '", "' '", "' '", "' '"}, 1},
                                CasoAnvisa{{"'MS 1.0573'", "NULL", "NULL", "'  '"}, 2},
                                CasoAnvisa{{"NULL", "NULL", "NULL", "'MS 1.0573'"}, 2}}) {
        banco.executar(u"UPDATE PRODUTO SET CAMPOLIVRE1 = %1, CAMPOLIVRE2 = %2, CAMPOLIVRE3 = %3, CAMPOLIVRE4 = %4 "
                       "WHERE CODPROD = '000001'"_s.arg(QLatin1String(c.livres[0]), QLatin1String(c.livres[1]),
                                                        QLatin1String(c.livres[2]), QLatin1String(c.livres[3])));
        const QString caso = QStringList{QLatin1String(c.livres[0]), QLatin1String(c.livres[1]),
                                         QLatin1String(c.livres[2]), QLatin1String(c.livres[3])}
                                 .join(u',');
        EXPECT_EQ(impressas(), c.linhas) << caso.toStdString();
        EXPECT_EQ(contadas(), c.linhas) << caso.toStdString();
    }
}

// A service block over the three pages of one invoice, its "Total
// Servicos" set to add up over the pages: asterisks on pages 1 and 2, the
// whole invoice's services on page 3.
TEST_F(ImpressaoFatura, ServicosSomadosPelasPaginasDaNota)
{
    campo({.nome = "Numero Nota Fiscal", .coluna = 1});
    campo({.nome = "Serviços", .linha = 1, .coluna = 2, .tamanho = 3});
    opcao("Qtd. De Itens", 1);
    opcao("Gera Nota Unica", 0);
    banco.executar(u"UPDATE PRODUTO SET TIPOPROD = 'S' WHERE CODPROD IN ('000001', '000002', '000003')"_s);
    nota(u"00000001"_s, 60);
    for (int i = 1; i <= 3; ++i)
        item(u"00000001"_s, i, 1, 10 * i, i);
    int codigo = 0;
    auto servico = [&](CampoTabulacao c) {
        c.codigo = c.posicao = ++codigo;
        if (c.asteriscos.isEmpty())
            c.asteriscos = u"N"_s;
        inserirCampo(cn.get(), u"TABULASERVICO"_s, c);
    };
    servico({.nome = "LinhaInicialItens", .impresso = "N", .tamanho = 0});
    servico({.nome = "TOTAL ITEM", .produto = "S", .coluna = 0, .tamanho = 8, .decimais = 2});
    servico({.nome = "Total Servicos", .linha = 2, .coluna = 0, .tamanho = 10, .decimais = 2, .asteriscos = "S"});

    const QString paginas = imprime();
    EXPECT_EQ(paginas.count(u"**********"_s), 2) << paginas.toStdString();
    EXPECT_TRUE(paginas.contains(u"60,00"_s)) << paginas.toStdString();
}

// The receivables the forms carry: the order's documents in due-date order
// (one due on the movement date "A VISTA"), its cash part last; with the
// branch's priority for a quote's instalments, those of the quote the order
// came from, each in its own slot.
TEST_F(ImpressaoFatura, ReceberDoPedidoEParcelasDoOrcamento)
{
    for (const char* valores : {"'00000001-2', '2027-01-18', 30, 0", "'00000001-1', '2026-12-19', 20, 5"})
        banco.executar(u"INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODCLIENTE, NUMDOCORIG, CODDOCTO, DT_VENCIMENTO, "
                       "VALORDOCTO, VALORDESC) VALUES ('01', 'NF', '00000001', '5100000001', %1)"_s.arg(
                           QString::fromLatin1(valores)));
    banco.executar(u"INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRDINHEIRO) VALUES ('01', '51', "
                   "'00000001', 50)"_s);
    TImpressaoFatura impressao(*motor);
    auto linhas = [](const QList<TImpressaoFatura::TDocumentoImpresso>& L) {
        QStringList r;
        for (const auto& d : L)
            r << d.Documento + u'|' + d.Vencimento + u'|' + d.Valor;
        return r;
    };
    EXPECT_EQ(linhas(impressao.MatrizDocuRec(u"00000001"_s, u"00000001"_s)),
              (QStringList{u"00000001-1|A VISTA|15,00"_s, u"00000001-2|18/01/2027|30,00"_s, u"|A VISTA|50,00"_s}));

    banco.executar(u"DELETE FROM DOCUREC"_s);
    banco.executar(u"DELETE FROM ENCEFAT"_s);
    parametros(u"PARAORC"_s, u"PRAZOPRIORIDADEPARCAVULSA = '001'"_s);
    banco.executar(u"INSERT INTO ORCCABE (CODEMPRESA, CODORC, VENCPARC01, VLRPARC01, VENCPARC03, VLRPARC03) "
                   "VALUES ('01', '000123', '2027-01-10', 25, '2027-03-10', 15)"_s);
    entrada.pedidoC->SetCodempresaorc(u"01"_s);
    entrada.pedidoC->SetCodorc(u"000123"_s);
    // Only a quote the entry form knows the order came from gives them.
    EXPECT_TRUE(impressao.MatrizDocuRec(u"00000001"_s, u"00000001"_s).isEmpty());
    entrada.orcamentosImportados << entrada.pedidoC->GetCodempresa() + u"|000123"_s;
    EXPECT_EQ(linhas(impressao.MatrizDocuRec(u"00000001"_s, u"00000001"_s)),
              (QStringList{u"|10/01/2027|25,00"_s, u"||"_s, u"|10/03/2027|15,00"_s, u"||"_s, u"||"_s, u"||"_s}));
}

// The amount in words in three lines at the layout's width (35 when the
// row is 0), and the masks of the decimal places.
TEST_F(ImpressaoFatura, ExtensoEMascaras)
{
    campo({.nome = "Extenso 1", .coluna = 1});
    TImpressaoFatura impressao(*motor);
    EXPECT_EQ(impressao.ValorExtenso(u"N"_s, 0), (std::array<QString, 3>{u"ZERO REAIS"_s, {}, {}}));
    auto larguras = [&impressao](double Valor) {
        const auto l = impressao.ValorExtenso(u"N"_s, Valor);
        return QList<qsizetype>{l[0].size(), l[1].size(), l[2].size()};
    };
    // "UM MILHÃO, DUZENTOS E TRINTA E QUATRO MIL, ..." cut at 35, then at 20.
    const QList<qsizetype> a35 = larguras(1234567.89);
    EXPECT_GT(a35[0], 20);
    EXPECT_LE(a35[0], 35);
    banco.executar(u"UPDATE TABULANF SET TAMANHO = 20 WHERE NOME = 'Extenso 1'"_s);
    TImpressaoFatura outra(*motor);
    const auto l20 = outra.ValorExtenso(u"N"_s, 1234567.89);
    for (const QString& l : l20)
        EXPECT_LE(l.size(), 20) << l.toStdString();
    EXPECT_FALSE(l20[1].isEmpty());

    EXPECT_EQ(TImpressaoFatura::CasasDecimais(2), u"###,###,##0.00"_s);
    EXPECT_EQ(TImpressaoFatura::CasasDecimais(0), u"###,###,##0."_s);
    EXPECT_EQ(TImpressaoFatura::CasasDecimais(-1), u"###,###,##0."_s);
    EXPECT_THROW(impressao.ValorExtenso(u"N"_s, -1), std::exception);
}

}  // namespace

namespace {

// The freight rows print the invoice's freight for their own freight codes
// only; the autonomous carrier's freight comes from its own column.
struct CasoFreteImpresso {
    const char* Linha;
    const char* TipoFrete;
    double Frete;
    double FreteAutonomo;
    bool Impresso;
};

void PrintTo(const CasoFreteImpresso& Caso, std::ostream* Saida) { *Saida << Caso.Linha << " " << Caso.TipoFrete; }

class FreteImpresso : public ImpressaoFatura, public ::testing::WithParamInterface<CasoFreteImpresso> {};

TEST_P(FreteImpresso, LinhaDoFretePeloCodigoDaNota)
{
    const CasoFreteImpresso& caso = GetParam();
    campo({.nome = QString::fromUtf8(caso.Linha), .coluna = 10, .decimais = 2});
    // A row on the next line ends the freight's line.
    campo({.nome = "Numero Nota Fiscal", .linha = 1, .coluna = 1});
    opcao("Qtd. De Itens", 3);
    nota(u"00000007"_s, 40);
    banco.executar(u"UPDATE NFSAIDC SET TIPOFRETE = '%1', FRETE = %2, FRETEAUTONOMO = %3"_s
                       .arg(QLatin1String(caso.TipoFrete))
                       .arg(caso.Frete)
                       .arg(caso.FreteAutonomo));
    item(u"00000007"_s, 1, 1, 40);

    const QString pagina = imprime();
    EXPECT_EQ(pagina.contains(u"7,25"_s), caso.Impresso) << pagina.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Codigos, FreteImpresso,
    ::testing::Values(CasoFreteImpresso{"Frete Pago", "1", 7.25, 0, true}, CasoFreteImpresso{"Frete Pago", "4", 7.25, 0, true},
                      CasoFreteImpresso{"Frete Pago", "2", 7.25, 0, false},
                      CasoFreteImpresso{"Frete A Pagar", "5", 7.25, 0, true},
                      CasoFreteImpresso{"Frete A Pagar", "1", 7.25, 0, false},
                      CasoFreteImpresso{"Frete Autônomo", "3", 0, 7.25, true},
                      CasoFreteImpresso{"Frete Autônomo", "2", 7.25, 0, false}));

}  // namespace

namespace {

// "Código Especial" prints the product's reference, not its code, under an
// operation that bills the health system (USASUSNF "S", where the column
// exists).
TEST_F(ImpressaoFatura, CodigoEspecialPelaOperacaoDoSus)
{
    campo({.nome = "Numero Nota Fiscal", .coluna = 60});
    campo({.nome = "Código Especial", .produto = "S", .linha = 1, .coluna = 1, .tamanho = 10});
    campo({.nome = "Valor Total", .produto = "S", .coluna = 20, .tamanho = 10, .decimais = 2});
    opcao("Qtd. De Itens", 3);
    nota(u"00000007"_s, 10);
    item(u"00000007"_s, 1, 1, 10);
    banco.executar(u"UPDATE PRODUTO SET REFERENCIA = 'REF-SUS' WHERE CODPROD = '000001'"_s);
    banco.executar(u"ALTER TABLE CDOPERC ADD USASUSNF VARCHAR(1)"_s);
    banco.executar(u"UPDATE CDOPERC SET USASUSNF = 'S'"_s);
    const QString pagina = imprime();
    EXPECT_TRUE(pagina.contains(u"REF-SUS"_s)) << pagina.toStdString();
    EXPECT_FALSE(pagina.contains(u"000001"_s));
}

// "Descricao Especifica" with future deliveries under control prints the
// group's invoice description and the subgroup's, not the product's.
TEST_F(ImpressaoFatura, DescricaoEspecificaPeloGrupoNaEntregaFutura)
{
    campo({.nome = "Numero Nota Fiscal", .coluna = 60});
    campo({.nome = "Descricao Especifica", .produto = "S", .linha = 1, .coluna = 1, .tamanho = 30});
    campo({.nome = "Valor Total", .produto = "S", .coluna = 40, .tamanho = 10, .decimais = 2});
    opcao("Qtd. De Itens", 3);
    nota(u"00000007"_s, 10);
    item(u"00000007"_s, 1, 1, 10);
    banco.executar(u"INSERT INTO GRUPROD (CODGRUPO, DESCRICAO, DESCRICAONF) VALUES ('77', 'GRUPO', 'BEBIDAS')"_s);
    banco.executar(u"INSERT INTO SUBGRUP (CODGRUPO, CODSUBGRUPO, DESCRICAO) VALUES ('77', '01', 'AGUAS')"_s);
    banco.executar(u"UPDATE PRODUTO SET CODGRUPO = '77', CODSUBGRUPO = '01' WHERE CODPROD = '000001'"_s);
    banco.executar(u"UPDATE PARATLM SET CONTROLEENTREGAFUTURA = 'S'"_s);
    const QString pagina = imprime();
    EXPECT_TRUE(pagina.contains(u"BEBIDAS - AGUAS"_s)) << pagina.toStdString();
    EXPECT_FALSE(pagina.contains(u"GRUPO"_s));
}

// The components of a kit, one line each: the description in 50
// characters, the quantity's last 7 characters, the unit in 3.
TEST_F(ImpressaoFatura, ComponentesDoKit)
{
    banco.executar(u"UPDATE PRODUTO SET DESCRICAO = 'PARAFUSO', UNIDADESAIDA = 'PCT' WHERE CODPROD = '000001'"_s);
    banco.executar(u"UPDATE PRODUTO SET DESCRICAO = 'PORCA', UNIDADESAIDA = 'CAIXA' WHERE CODPROD = '000002'"_s);
    for (const auto& [codProd, quantidade] : {std::pair{"000001", "1234.5"}, std::pair{"000002", "2"}})
        banco.executar(u"INSERT INTO BAIXANF (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODKIT, CODPROD, QUANTIDADE) VALUES "
                       "('01', '51', '00000001', '000003', '%1', %2)"_s.arg(QLatin1String(codProd),
                                                                          QLatin1String(quantidade)));
    TImpressaoFatura impressao(*motor);
    impressao.PFDigEmNf().GerarRelatorioMemoria = true;
    impressao.PFDigEmNf().ForcarGuardarConteudo = true;
    impressao.PImprimeItensKit(4, u"01"_s, u"51"_s, u"00000001"_s, u"000003"_s);
    QString texto;
    impressao.PFDigEmNf().RetornaConteudo(texto);
    const QStringList linhas = texto.split(u"\r\n"_s, Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 2) << texto.toStdString();
    EXPECT_EQ(linhas[0], u"    - "_s + u"PARAFUSO"_s.leftJustified(50) + u" .234,50 PCT"_s);
    EXPECT_EQ(linhas[1], u"    - "_s + u"PORCA"_s.leftJustified(50) + u"   02,00 CAI"_s);
}

}  // namespace

}  // namespace teste_invoicing_issuing_printing_impressao_fatura_test
