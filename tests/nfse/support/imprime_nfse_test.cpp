/*
 * Builds one issued NFS-e in a test database, loads it through TDmImprimeNFSe and checks the PDF
 * text as well as the data behind it. The selection fields are filled before Carregar, and lists
 * such as NFSe, Clientes and Atividades are read after it. The second fixture extends the first
 * with a session and with helpers for loading and for receivables, so that a test can change rows
 * first and then look at the loaded result.
 */
#include "nfse/support/imprime_nfse.h"

#include "support/banco_teste.h"
#include "support/consultas_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/pasta_temporaria.h"
#include "support/sessao_teste.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The paper form of an issued NFS-e, read back from its PDF by pdftotext.

namespace teste_nfse_support_imprime_nfse_test {

namespace {

// One invoice of 250 for order VP 00000055, with two items of the same product at 125 each, its
// batch and its customer. RETEMISS is blank, which the ISS check later expects to count as not
// retained.
class ImprimeNFSe : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES ('00010', "
                       "'BELO HORIZONTE', 'MG', '3106200')");
        banco.executar("UPDATE FILIAIS SET RAZAOSOCIAL = 'PRESTADORA LTDA', CGC = '12345678000195', CODCIDADE = "
                       "'00010' WHERE CODEMPRESA = '01'");
        banco.executar("INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA, PORTALFISCAL) VALUES ('01', 3, "
                       "'https://portal.exemplo')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF, CODCIDADE, RETEMISS) VALUES ('00000007', "
                       "'JOÃO DA CONCEIÇÃO', '12345678909', '00010', '')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000010', 'CONSERTO')");
        banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, DT_EMISSAO, TOTALNF, TOTALISS, "
                       "BASEISS, ALIQUOTASISS, NUMERONFSE, TIPOPEDIDO, CODPEDIDO) VALUES ('01', '00000123', 'A', "
                       "'00000007', '2024-03-05', 250, 12.5, 250, '5,00', '45', 'VP', '00000055')");
        for (int item : {1, 2})
            banco.executar(QStringLiteral("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, ID_ITEM, CODGRADE, "
                                          "QUANTIDADE, PRECOUNIT, TOTALRATEADO, CODPEDIDO, TIPOPEDIDO) VALUES ('01', "
                                          "'00000123', 'A', '000010', %1, '0000', 1, 125, 125, '00000055', 'VP')")
                               .arg(item));
        // Each text brings two values, the item and its free description, for the single %1. The
        // second description holds a line break, which has to come out as a visible mark on the
        // paper.
        for (const char* livre : {"1, 'TROCA DE TELA'", "2, 'LIMPEZA\r\nINTERNA'"})
            banco.executar(QStringLiteral("INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, ID_ITEM, "
                                          "DESCLIVRE) VALUES ('01', 'VP', '00000055', '000010', %1)")
                               .arg(QLatin1String(livre)));
        banco.executar("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, CODCLIENTE, NUMNF, "
                       "SERIENF, NUMERONFSE, CODIGOVERIFICACAO, STATUS) VALUES ('01', 1, '123', 'A', '1', "
                       "'00000007', '00000123', 'A', '45', 'AB12', 5)");
        banco.executar("INSERT INTO COMPLNFSE (CODEMPRESA, LOTE) VALUES ('01', 1)");
    }

    // Lets pdftotext write to standard output, keeping the page layout, and waits up to 30
    // seconds. If the tool cannot run the text is empty, and the comparisons fail instead of being
    // skipped.
    static QString textoDoPdf(const QString& Arquivo)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Arquivo, QStringLiteral("-")});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    QTemporaryDir pasta;
    DialogosRoteirizados dialogos;
};

TEST_F(ImprimeNFSe, PdfDaNFSe)
{
    const QString arquivo = pasta.filePath(QStringLiteral("nfse_45.pdf"));
    TDmImprimeNFSe m(cn.get());
    ASSERT_TRUE(m.ExportarPDF(QStringLiteral("01"), QStringLiteral("45"), QStringLiteral("00000123"),
                              QStringLiteral("A"), arquivo));
    // simplified folds the runs of blanks and line ends that -layout produces, so a phrase is
    // found however it was spaced.
    const QString texto = textoDoPdf(arquivo).simplified();
    for (const char* esperado : {"Número da NFS-e: 45", "Código de verificação: AB12", "PRESTADORA LTDA",
                                 "JOÃO DA CONCEIÇÃO", "BELO HORIZONTE", "VALOR TOTAL DA NOTA: R$ 250,00",
                                 "DUZENTOS E CINQUENTA REAIS", "https://portal.exemplo"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    // Two items of one product with free descriptions: each with quantity 1
    // and its amount, the line break as " /// ".
    EXPECT_EQ(m.NFSe.at(0).DescricaoServico,
              QStringLiteral(" 1 - TROCA DE TELA   - R$ 125,00 / 1 - LIMPEZA /// INTERNA   - R$ 125,00 "));
    EXPECT_EQ(m.ExibirListaServico, QStringLiteral("N"));
    EXPECT_TRUE(dialogos.mensagens().isEmpty());
}

// A blank branch, NFS-e number or invoice number each stops the export with a message of its own,
// and an unknown number ends it without a file; afterwards the ISS rule is checked on loaded data.
TEST_F(ImprimeNFSe, SemNFSeNenhumArquivo)
{
    struct Caso {
        const char* filial;
        const char* nfse;
        const char* nf;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"", "45", "00000123", "Código da Filial não informado!"},
        {"01", "", "00000123", "Número da NFS-e não informado!"},
        {"01", "45", "", "Número da NF não informado!"},
        {"01", "46", "00000123", nullptr},  // no such NFS-e: no file, no message
    };
    const QString arquivo = pasta.filePath(QStringLiteral("x.pdf"));
    for (const Caso& c : casos) {
        TDmImprimeNFSe m(cn.get());
        EXPECT_FALSE(m.ExportarPDF(QLatin1String(c.filial), QLatin1String(c.nfse), QString::fromLatin1(c.nf),
                                   QStringLiteral("A"), arquivo));
        EXPECT_FALSE(QFile::exists(arquivo));
        if (c.mensagem) {
            ASSERT_EQ(dialogos.mensagens().size(), 1);
            EXPECT_EQ(dialogos.mensagens().at(0).texto, QString::fromUtf8(c.mensagem));
        }
        dialogos.limpar();
    }
    EXPECT_TRUE(dialogos.mensagens().isEmpty());

    // ISS shown only when retained: a taker who does not retain prints 0.
    banco.executar("UPDATE PARANF SET DESTACAISSSOMENTERETIDO = 'S'");
    TDmImprimeNFSe m(cn.get());
    m.CodEmpresa = QStringLiteral("01");
    m.NumeroNFSe = QStringLiteral("45");
    m.Carregar();
    ASSERT_EQ(m.NFSe.size(), 1);
    // The invoice holds 12.5, 250 and 5,00, so the sum would be 267.5 if the amounts were not
    // suppressed.
    EXPECT_EQ(m.NFSe.at(0).TotalISS + m.NFSe.at(0).BaseISS + m.NFSe.at(0).AliquotaISS, 0.0);
}

}  // namespace

namespace {

class DadosImpressaoNFSe : public ImprimeNFSe {
protected:
    SessaoDeTeste sessao{QStringLiteral("01")};
    // Loads the invoice as the database stands at that moment, so a test calls it again after a
    // change. The range of invoice numbers starts and ends at the same one.
    TDmImprimeNFSe carrega()
    {
        TDmImprimeNFSe m(cn.get());
        m.CodEmpresa = QStringLiteral("01");
        m.NumeroNFSe = QStringLiteral("45");
        m.NumNFIni = m.NumNFFim = QStringLiteral("00000123");
        m.Serie = QStringLiteral("A");
        m.Carregar();
        return m;
    }
    // Origem is the order type and number in one string, VP00000055 for order 00000055 of type VP.
    // The three texts are put in by one arg call, and the value then takes the remaining %4.
    void recebivel(const char* Codigo, const char* Origem, const char* Vencimento, double Valor)
    {
        banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                                      "DT_VENCIMENTO, VALORDOCTO) VALUES ('01', '00000007', 'DP', '%1', '%2', '%3', %4)")
                           .arg(QLatin1String(Codigo), QLatin1String(Origem), QLatin1String(Vencimento))
                           .arg(Valor));
    }
};

TEST_F(DadosImpressaoNFSe, VencimentosDoPedidoDaNota)
{
    banco.executar("UPDATE LOTENFSE SET TIPOPEDIDO = 'VP', CODPEDIDO = '00000055'");
    recebivel("0001", "VP00000055", "2024-04-05", 83.33);
    recebivel("0002", "VP00000055", "2024-05-05", 1083.33);
    recebivel("0003", "VP00000055", "2024-06-05", 83.34);
    // Another order of the same customer.
    recebivel("0004", "VP00000099", "2024-04-10", 500);
    // The due dates run upwards as dd/mm/yyyy and thousands are grouped, 1083.33 becoming
    // R$1.083,33. The 500 of order 00000099 stays out, although its date falls between the others.
    EXPECT_EQ(carrega().NFSe.at(0).VencimentosReceber,
              QStringLiteral("05/04/2024 - R$83,33;  05/05/2024 - R$1.083,33;  05/06/2024 - R$83,34"));
}

TEST_F(DadosImpressaoNFSe, DescricaoDaNotaDeVariosPedidosVemDosPedidos)
{
    // The invoice and its items keep no order; the free descriptions are
    // those of the order it bills, and the quantities add up.
    banco.executar("UPDATE NFSAIDC SET CODPEDIDO = NULL");
    banco.executar("UPDATE NFSAIDI SET CODPEDIDO = NULL");
    banco.executar("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO) VALUES ('01', '00000123', 'A', "
                   "'VP', '00000055')");
    // Each line shows the product's total quantity, 1 + 1 = 2, while the amount stays that of the
    // item, 125,00.
    EXPECT_EQ(carrega().NFSe.at(0).DescricaoServico,
              QStringLiteral(" 2 - TROCA DE TELA   - R$ 125,00 / 2 - LIMPEZA /// INTERNA   - R$ 125,00 "));
}

TEST_F(DadosImpressaoNFSe, VencimentosDaNotaDeVariosPedidos)
{
    banco.executar("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO) VALUES ('01', '00000123', 'A', "
                   "'VP', '00000055')");
    banco.executar("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO) VALUES ('01', '00000123', 'A', "
                   "'VP', '00000056')");
    // With two orders on the invoice the origin is the type followed by the invoice number,
    // VP00000123; the receivable of order 00000055 is left out.
    recebivel("0001", "VP00000123", "2024-04-05", 250);
    recebivel("0002", "VP00000055", "2024-04-06", 10);
    EXPECT_EQ(carrega().NFSe.at(0).VencimentosReceber, QStringLiteral("05/04/2024 - R$250,00"));
    // An NF-e of the invoice prints them there instead.
    banco.executar("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '00000123', 'A')");
    EXPECT_EQ(carrega().NFSe.at(0).VencimentosReceber, QString());
}

// A batch of two NFS-e prints each one's own retained amounts, with
// thousands grouped and two decimals.
TEST_F(DadosImpressaoNFSe, RetencoesDeCadaNFSeDoLote)
{
    // The six retained amounts all differ, so a swapped column would show.
    banco.executar("UPDATE NFSAIDC SET VALORPISRETIDO = 1234.5, VALORCOFINSRETIDO = 30, VALORCSLL = 10, IRRF = 3.75, "
                   "INSSRETIDO = 11, VALORISSRETIDO = 12.5");
    // Holds just a PIS amount; its other retentions are unset and must print as 0,00 rather than
    // repeat those of the first.
    banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, DT_EMISSAO, TOTALNF, NUMERONFSE, "
                   "VALORPISRETIDO) VALUES ('01', '00000124', 'A', '00000007', '2024-03-05', 100, '46', 7)");
    banco.executar("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, CODCLIENTE, NUMNF, "
                   "SERIENF, NUMERONFSE, CODIGOVERIFICACAO, STATUS) VALUES ('01', 1, '124', 'A', '1', "
                   "'00000007', '00000124', 'A', '46', 'CD34', 5)");
    // Selects by batch, with no NFS-e number, so both notes of batch 1 are loaded.
    TDmImprimeNFSe m(cn.get());
    m.CodEmpresa = QStringLiteral("01");
    m.Lote = QStringLiteral("1");
    m.Carregar();
    ASSERT_EQ(m.NFSe.size(), 2);
    // Texto puts a form feed between pages and none after the last; otherwise the split would give
    // a third, empty entry.
    const QStringList paginas = m.Texto().split(QLatin1Char('\f'));
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_TRUE(paginas[0].contains(QStringLiteral(
        "Retenções: PIS 1.234,50  COFINS 30,00  CSLL 10,00  IRRF 3,75  INSS 11,00  ISS 12,50")));
    EXPECT_TRUE(paginas[1].contains(QStringLiteral(
        "Retenções: PIS 7,00  COFINS 0,00  CSLL 0,00  IRRF 0,00  INSS 0,00  ISS 0,00")));
}

TEST_F(DadosImpressaoNFSe, FilialSemNomeDaCidadeOGanhaDoCodigo)
{
    banco.executar("UPDATE FILIAIS SET CIDADE = NULL WHERE CODEMPRESA = '01'");
    // The name is found through CODCIDADE 00010 in CIDADES, and loading also stores it in FILIAIS,
    // as the next query shows: Carregar can write to the database.
    EXPECT_EQ(carrega().Filial.Cidade, QStringLiteral("BELO HORIZONTE"));
    EXPECT_EQ(consultaTeste::coluna(cn.get(), QStringLiteral("SELECT CIDADE FROM FILIAIS WHERE CODEMPRESA = '01'"))
                  .join(QString()),
              QStringLiteral("BELO HORIZONTE"));
    EXPECT_TRUE(dialogos.mensagens().isEmpty());
}

TEST_F(DadosImpressaoNFSe, AtividadesEDadosDoTomador)
{
    banco.executar("INSERT INTO LISTASERVICOSNFSE (CODMUNICIPIO, CODIGOATIVIDADE, DESCRICAOATIVIDADE, "
                   "CODIGOLISTASERVICO, DESCRICAOLISTASERVICO) VALUES ('3106200', '9511800', 'REPARACAO', '1401', "
                   "'LUBRIFICACAO E CONSERTO')");
    // The product, the municipality of the branch's city and the two codes tie this row to the
    // list above; the description expected below is the one in that list.
    banco.executar("INSERT INTO SERVICO_CODATIVIDADE (CODPROD, CODIGOATIVIDADE, CODMUNICIPIO, CODIGOLISTASERVICO) VALUES "
                   "('000010', '9511800', '3106200', '1401')");
    banco.executar("UPDATE CLIENTE SET ENDERECO = 'RUA UM', CELULAR = '(31) 99876-5432' WHERE CODCLIENTE = '00000007'");
    // This row has no address, so RUA UM has to come from the customer, while the name given here
    // wins over the one in CLIENTE.
    banco.executar("INSERT INTO COMPLNF (CODEMPRESA, NUMNF, SERIE, NOME, INSCMUNICIPAL, NUMERONFE) VALUES ('01', "
                   "'00000123', 'A', 'JOAO DA NOTA', '777', '12')");
    TDmImprimeNFSe m = carrega();
    ASSERT_EQ(m.Atividades.size(), 1);
    EXPECT_EQ(m.Atividades.at(0).CodigoAtividade + QLatin1Char('/') + m.Atividades.at(0).CodigoListaServico + QLatin1Char('/')
                  + m.Atividades.at(0).DescricaoListaServico,
              QStringLiteral("9511800/1401/LUBRIFICACAO E CONSERTO"));
    ASSERT_EQ(m.Clientes.size(), 1);
    // The invoice's recipient data first, the customer's where it has none.
    const TDmImprimeNFSe::TPessoa& c = m.Clientes.at(0);
    // The one INSCMUNICIPAL, 777, fills both registration fields; the document 12345678909 is the
    // customer's, since the invoice row has none.
    EXPECT_EQ(QStringList({c.Nome, c.Endereco, c.InscricaoMunicipal, c.InscricaoMunicipalNota, c.NumeroNFe, c.Documento})
                  .join(QLatin1Char('|')),
              QStringLiteral("JOAO DA NOTA|RUA UM|777|777|12|12345678909"));
    EXPECT_FALSE(c.Celular.isEmpty());

    // A batch issued for a receivable shows the licence of the programs.
    banco.executar("UPDATE LOTENFSE SET TIPODOCTO = 'DP', CODDOCTO = '000555'");
    // Assigning replaces the lists that c refers into, so c must not be used from here on.
    m = carrega();
    ASSERT_EQ(m.Atividades.size(), 1);
    // These codes are in none of the inserted rows, so for a receivable the product's own activity
    // is not used.
    EXPECT_EQ(m.Atividades.at(0).CodigoAtividade + QLatin1Char('/') + m.Atividades.at(0).CodigoListaServico,
              QStringLiteral("6202300/105"));
}

}  // namespace

}  // namespace teste_nfse_support_imprime_nfse_test
