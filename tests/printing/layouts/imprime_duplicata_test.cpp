// Trade bills on a real database: the bills of a three-instalment invoice
// compared with their stored page file, the bill value with settlements,
// the origin documents of a grouping bill, the receivable or customer not
// found, and the invoice-bill notice compared with its stored page file.
#include "printing/layouts/imprime_duplicata.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/texto/extenso.h"
#include "printing/layouts/leiaute_tabulacao.h"
#include "printing/print_fast.h"
#include "support/banco_dbmovanta.h"
#include "support/impressao_texto_teste.h"
#include "support/tabulacao_teste.h"

#include <QFile>
#include <QObject>
#include <gtest/gtest.h>

namespace teste_printing_layouts_imprime_duplicata_test {

namespace {

class ImprimeDuplicata : public TesteComDbMovanta {
protected:
    void SetUp() override
    {
        TesteComDbMovanta::SetUp();
        conexao = banco.novaConexao();
        prepararImpressaoEmTexto(banco, conexao.get());
        pf.PrinterName = pfEpson9pinos;
        pf.PrinterPort = QStringLiteral("LPT1");
        pf.QtLines = 66;
        pf.PageHeader = false;
        pf.Windows().PrintForWindows = false;
        pf.DefineArquivoSaida(banco.pasta().arquivo(QStringLiteral("paginas.txt")));
        for (const char* nome : {"DocuRec", "Cliente", "NfSaidC", "PedidoC", "Cidades", "Filiais"}) {
            auto* q = new TSQLQuery(conexao.get(), &formulario);
            q->setObjectName(QString::fromLatin1(nome));
        }

        banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00010', 'CURITIBA', "
                                      "'PR')"));
        banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00020', 'PONTA "
                                      "GROSSA', 'PR')"));
        banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, ENDERECO, BAIRRO, CODCIDADE, "
                                      "CODCIDADECOB, ESTADO, CEP, CGCCPF) VALUES ('00000007', 'MARIA DA SILVA "
                                      "COMERCIO DE FERRAGENS', 'RUA XV DE NOVEMBRO 100', 'CENTRO', '00010', '00020', "
                                      "'PR', '80020310', '12345678000195')"));
        banco.executar(QStringLiteral("UPDATE FILIAIS SET NOMEEMPRESA = 'MOVANTA DISTRIBUIDORA', CGC = "
                                      "'11222333000181', INSCEST = '9012345678', CIDADE = 'LONDRINA', ESTADO = 'PR', "
                                      "TELEFONE = '4333334444', CEP = '86010-000' WHERE CODEMPRESA = '01'"));
        banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO) VALUES ('510', 'VENDA DE "
                                      "MERCADORIA')"));
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, ID_DAVPV, CODCLIENTE, "
                                      "CODOPER, FATURADO, TOTALPEDIDO, DATAPEDIDO) VALUES ('01', '51', '00000123', '', "
                                      "'00000007', '510', 'S', 1234.5, '2026-03-02')"));
        banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, TIPOPEDIDO, "
                                      "CODPEDIDO, TOTALNF, DT_EMISSAO, CANCELADO) VALUES ('01', '00001234', '1', "
                                      "'00000007', '51', '00000123', 1234.5, '2026-03-05', 'N')"));
    }
    void TearDown() override
    {
        TParametrosBO::destruirInstancia();
        relogio::fixar(QDateTime());
        TesteComDbMovanta::TearDown();
    }

    void receber(const char* codigo, const char* vencimento, double valor, double pago = 0,
                 const char* tipo = "DP", const char* origem = "5100000123")
    {
        banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                                      "DT_VENCIMENTO, DT_EMISSAO, VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL) VALUES "
                                      "('01', '00000007', '%1', '%2', '%3', '%4', '2026-03-05', %5, 0, %6, 0)")
                           .arg(QLatin1String(tipo), QLatin1String(codigo), QLatin1String(origem),
                                QLatin1String(vencimento))
                           .arg(valor)
                           .arg(pago));
    }
    void baixa(const char* codigo, double valor, double juros, const char* estornado = "N")
    {
        banco.executar(QStringLiteral("INSERT INTO MOVIREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, TIPOMOV, "
                                      "VALORMOV, JUROSMULTA, ESTORNADO) VALUES ('01', 'DP', '%1', '00000007', '04', "
                                      "%2, %3, '%4')")
                           .arg(QLatin1String(codigo))
                           .arg(valor)
                           .arg(juros)
                           .arg(QLatin1String(estornado)));
    }
    TSQLQuery& q(const char* nome) { return *formulario.findChild<TSQLQuery*>(QString::fromLatin1(nome)); }

    void imprimir(const QStringList& codigos, const QString& tipo = QStringLiteral("DP"),
                  const QString& cliente = QStringLiteral("00000007"))
    {
        const TLeiauteTabulacao leiaute = TLeiauteTabulacao::Ler(conexao.get(), TTabelaTabulacao::Duplicata);
        pf.IniciaImpressao();
        for (const QString& codigo : codigos)
            PImprimeDuplicata(&formulario, extenso, leiaute, q("Cidades"), q("DocuRec"), q("Cliente"),
                              q("NfSaidC"), q("PedidoC"), pf, cliente, tipo, codigo, 0, QString());
        pf.FinalizaImpressao();
    }
    void campo(const CampoTabulacao& c) { inserirCampo(conexao.get(), QStringLiteral("TABULADP"), c); }
    std::string ler(const QString& nome)
    {
        QFile f(banco.pasta().arquivo(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }
    static std::string guardado(const char* nome)
    {
        QFile f(QStringLiteral(MOVANTA_DADOS_TESTE "/printing/layouts/dados/") + QLatin1String(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("(sem arquivo)");
    }

    std::unique_ptr<TSQLConnection> conexao;
    QObject formulario;
    TVlrExtenso extenso;
    TPrintFast pf;
};

// The three bills of an invoice on the continuous form: free text, the
// invoice's number, date and total, the customer's name cut by its width
// with its label, the city positioned through the customer's key, the
// collection city, the operation, the bill value (the first bill less its
// settlement plus interest, the reversed one left out), the receivable's
// net value through a mask, due date and value, the amount in words cut at
// 40 with its lines filled with "*", the origin document (DOC ORIGINAL1
// without its blank prints nothing), a field of a data set the screen
// lacks (nothing, not even its line ends), the line ends between bills and
// the layout ended by its first row not printed.
TEST_F(ImprimeDuplicata, DuplicatasNoFormularioIgualAoArquivoGuardado)
{
    receber("00001234/1", "2026-04-09", 411.5, 100);
    receber("00001234/2", "2026-05-09", 411.5);
    receber("00001234/3", "2026-06-08", 411.5);
    baixa("00001234/1", 100, 2.5);
    baixa("00001234/1", 50, 1, "S");

    campo({.nome = "CAMPOLIVRE01", .coluna = 50, .rotulo = "  DUPLICATA  "});
    campo({.nome = "Número da Nf", .linha = 2, .coluna = 2});
    campo({.nome = "Data Emissao NF", .coluna = 14});
    campo({.nome = "Total da Nf", .coluna = 28});
    campo({.nome = "Valor Menos Desconto", .coluna = 46});
    campo({.nome = "DOC ORIGINAL 1", .coluna = 62});
    campo({.nome = "DOC ORIGINAL1", .coluna = 80});
    campo({.nome = "Vencimento 1", .linha = 1, .coluna = 2});
    campo({.nome = "Valor 1", .coluna = 14});
    campo({.nome = "Valor Docto", .coluna = 30, .tamanho = 12, .decimais = 2, .tipo = "A", .tabela = "DOCUREC",
           .campo = "VALORDOCTO"});
    campo({.nome = "Nome", .linha = 2, .coluna = 2, .tamanho = 20, .tipo = "A", .rotulo = "Sacado:",
           .tabela = "cliente", .campo = "NOME"});
    campo({.nome = "Cidade", .coluna = 40, .tipo = "A", .tabela = "Cidades", .campo = "CIDADE",
           .tabelaChave = "Cliente", .campoChave = "CODCIDADE"});
    campo({.nome = "Cidade de Cobrança", .linha = 1, .coluna = 2});
    campo({.nome = "Natureza da Operação", .coluna = 40, .tamanho = 12});
    campo({.nome = "Vendedor", .linha = 5, .coluna = 2, .tipo = "A", .tabela = "Vendend", .campo = "NOME"});
    campo({.nome = "Extenso 1", .linha = 1, .coluna = 2, .tamanho = 40});
    campo({.nome = "Extenso 2", .linha = 1, .coluna = 2, .tamanho = 40});
    campo({.nome = "Extenso 3", .linha = 1, .coluna = 2, .tamanho = 40});
    campo({.nome = "Data do Movimento", .linha = 1, .coluna = 2});
    campo({.nome = "Ano do Movimento", .coluna = 14});
    campo({.nome = "CAMPOLIVRE02", .impresso = "N", .rotulo = "FIM"});
    campo({.nome = "CAMPOLIVRE03", .rotulo = "DEPOIS DO FIM"});
    campo({.nome = "Salto Duplicatas", .impresso = "N", .fixo = "S", .tamanho = 2});

    imprimir({QStringLiteral("00001234/1"), QStringLiteral("00001234/2"), QStringLiteral("00001234/3")});

    EXPECT_EQ(ler(QStringLiteral("paginas.txt")), guardado("duplicatas_formulario.txt"));
    EXPECT_FALSE(ler(QStringLiteral("saida.prn")).empty());
    EXPECT_TRUE(dialogos.mensagens().isEmpty());
}

// The bill value is what is still owed: the settlements that were not
// reversed count through ValorPago unless they exceed it by more than a
// cent; their interest and fines are added; discount and returns taken off.
// One entry per query row (the receivable and each settlement).
TEST_F(ImprimeDuplicata, ValorDaDuplicataComBaixas)
{
    const struct {
        const char* codigo;
        double pago;
        QList<std::tuple<double, double, const char*>> baixas;  // value, interest, reversed
        double esperado;
        int entradas;
    } casos[] = {
        {"A", 0, {}, 300, 1},
        {"B", 50, {{50, 3, "N"}, {50, 9, "S"}}, 253, 2},
        {"C", 50, {{80, 0, "N"}}, 220, 1},
        {"D", 50, {{50.01, 0, "N"}}, 250, 1},
    };
    for (const auto& c : casos) {
        receber(c.codigo, "2026-04-09", 300, c.pago);
        for (const auto& [valor, juros, estornado] : c.baixas)
            baixa(c.codigo, valor, juros, estornado);
        imprimir({QString::fromLatin1(c.codigo)});
        const TValoresDuplicata& v = ValoresDuplicata();
        ASSERT_EQ(v.Valores.size(), c.entradas) << c.codigo;
        EXPECT_DOUBLE_EQ(v.Valores.first(), c.esperado) << c.codigo;
        EXPECT_EQ(v.Vencimentos.first(), QStringLiteral("09/04/2026")) << c.codigo;
        EXPECT_EQ(v.DocsOrig, QStringList{QString::fromLatin1(c.codigo)}) << c.codigo;
    }
}

// A bill that groups receivables ("FT"): the invoices of the orders it
// groups (cancelled ones left out); an order without invoice gives its
// grouped receivables; a grouping without orders gives its receivables.
TEST_F(ImprimeDuplicata, DocumentosDeOrigemDaFatura)
{
    banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, TIPOPEDIDO, CODPEDIDO, "
                                  "TOTALNF, DT_EMISSAO, CANCELADO) VALUES ('01', '00001299', '1', '00000007', '51', "
                                  "'00000123', 10, '2026-03-06', 'S')"));
    const auto agrupar = [this](const char* fatura, const char* origem, const char* doc, double valor) {
        banco.executar(QStringLiteral("INSERT INTO DOCURECFATURA (CODEMPRESA, FATURA, NUMDOCORIG, CODDOCTO, "
                                      "VALORDOCTO, DT_EMISSAO, CODCLIENTE) VALUES ('01', '%1', '%2', '%3', %4, "
                                      "'2026-02-10', '00000007')")
                           .arg(QLatin1String(fatura), QLatin1String(origem), QLatin1String(doc))
                           .arg(valor));
    };
    agrupar("F0000001", "5100000123", "00001234/1", 411.5);
    agrupar("F0000001", "5100000123", "00001234/2", 411.5);
    agrupar("F0000001", "5100000777", "00000777/1", 80);
    agrupar("F0000002", "", "00000900/1", 15);
    agrupar("F0000002", "", "00000901/1", 25);
    receber("F0000001/1", "2026-04-30", 903, 0, "FT", "");
    receber("F0000002/1", "2026-04-30", 40, 0, "FT", "");

    imprimir({QStringLiteral("F0000001")}, QStringLiteral("FT"));
    const TValoresDuplicata& v = ValoresDuplicata();
    EXPECT_EQ(v.DocsOrig, (QStringList{QStringLiteral("00001234"), QStringLiteral("00000777/1")}));
    EXPECT_EQ(v.ValoresOrig, (QList<double>{1234.5, 80}));
    EXPECT_EQ(v.DatasOrig, (QStringList{QStringLiteral("05/03/2026"), QStringLiteral("10/02/2026")}));

    imprimir({QStringLiteral("F0000002")}, QStringLiteral("FT"));
    EXPECT_EQ(v.DocsOrig, (QStringList{QStringLiteral("00000900/1"), QStringLiteral("00000901/1")}));
    EXPECT_EQ(v.ValoresOrig, (QList<double>{15, 25}));
}

// A receivable or a customer that is not there is warned about, and the
// bill is printed with what there is.
TEST_F(ImprimeDuplicata, DocumentoOuClienteNaoEncontrado)
{
    campo({.nome = "CAMPOLIVRE", .rotulo = "DUPLICATA"});
    campo({.nome = "Extenso 1", .coluna = 12});
    campo({.nome = "Extenso 2", .linha = 1, .tamanho = 5});
    campo({.nome = "Salto Duplicatas", .impresso = "N", .fixo = "S", .tamanho = 1});
    imprimir({QStringLiteral("00009999/1")}, QStringLiteral("DP"), QStringLiteral("00000099"));

    EXPECT_EQ(dialogos.textos(),
              (QStringList{QStringLiteral("Não achou o documento ao imprimir !"),
                           QStringLiteral("Não achou o cliente ao imprimir !")}));
    // "Extenso 1" with width 0 cuts at 113 columns; the empty second line
    // prints as a row of "*".
    EXPECT_EQ(ValoresDuplicata().LarguraExtenso, 113);
    EXPECT_EQ(ler(QStringLiteral("paginas.txt")),
              "[Pag1,Lin0]=DUPLICATA   ZERO REAIS\r\n[Pag1 INICIO]\r\n[Pag1,Lin1]=*****\r\n[Pag1 FIM]\r\n");
}

// The notice of an invoice of 14 instalments: only the first 13 are
// listed, the total is that of all of them, the company's number takes the
// CNPJ mask, and the amount in words fills lines 9 and 10 of the box.
TEST_F(ImprimeDuplicata, AvisoDeFaturaIgualAoArquivoGuardado)
{
    for (int i = 1; i <= 14; ++i)
        receber(QStringLiteral("00001234/%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1().constData(),
                QDate(2026, 4, 10).addMonths(i - 1).toString(Qt::ISODate).toLatin1().constData(), 100.25 * i);

    pf.IniciaImpressao();
    PImprimeAvisoFatura(extenso, QStringLiteral("5100000123"), QStringLiteral("00000007"), pf);
    // Each line of the notice starts with its line end: the form that
    // follows on the continuous paper ends the last one.
    pf.ImprimeTexto(QString(), QString(), 0, true);
    pf.FinalizaImpressao();

    EXPECT_EQ(ler(QStringLiteral("paginas.txt")), guardado("aviso_fatura.txt"));
}

}  // namespace

}  // namespace teste_printing_layouts_imprime_duplicata_test
