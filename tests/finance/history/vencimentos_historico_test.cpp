// The customer history's receivables and movements on a real database: the
// open balance in the national currency, the returned value rule of an
// extension, the overdue rule, the four totals, the orders of the list, the
// original observation with its grouped documents and the movements list.
#include "core/db/sql_connection.h"
#include "finance/history/consultas_historico_vencimentos.h"
#include "finance/history/movimentos_historico.h"
#include "finance/history/vencimentos_historico.h"
#include "params/parametros_bo.h"
#include "support/banco_dbmovanta.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_finance_history_vencimentos_historico_test {

using ::testing::ElementsAre;

namespace {

// Seeds receivables and movements of customer 00000001 through banco, then loads them over the
// connection cn with the history classes and compares the formatted texts they return. carregar
// builds a fresh TVencimentosHistorico for each call, so a test inserts its rows and parameters
// before it calls carregar.
class VencimentosHistorico : public TesteComDbMovanta {
protected:
    void SetUp() override
    {
        TesteComDbMovanta::SetUp();
        cn = banco.novaConexao();
    }
    void TearDown() override
    {
        // Parameters read during one test, such as the PARAREC row of the interest test, must not
        // be carried over to the next one.
        TParametrosBO::destruirInstancia();
        TesteComDbMovanta::TearDown();
    }
    // A receivable of customer 00000001; dates "dd.mm.yyyy".
    void documento(const char* Emp, const char* Td, const char* Doc, const char* Situacao, const char* Vencimento,
                   double Valor, const char* Moeda = "01", double Pago = 0, double Devol = 0,
                   const char* Emissao = "01.03.2026")
    {
        // The six texts fill %1 to %6 in one call, then each single arg takes the lowest marker
        // left: Valor %7, Pago %8, Devol %9, Moeda %10. %4 stands without quotes because a null
        // Situacao must become the keyword NULL, while a given one brings its own quotes.
        banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, SITUACAO, "
                                      "DT_VENCIMENTO, DT_EMISSAO, VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL, "
                                      "CODMOEDA) VALUES ('%1', '00000001', '%2', '%3', %4, '%5', '%6', %7, 0, %8, "
                                      "%9, '%10')")
                           .arg(QString::fromUtf8(Emp), QString::fromUtf8(Td), QString::fromUtf8(Doc),
                                Situacao ? QStringLiteral("'%1'").arg(QString::fromUtf8(Situacao))
                                         : QStringLiteral("NULL"),
                                QString::fromUtf8(Vencimento), QString::fromUtf8(Emissao))
                           .arg(Valor)
                           .arg(Pago)
                           .arg(Devol)
                           .arg(QString::fromUtf8(Moeda)));
    }
    // Movements are written for company 01 and type DP, so they match receivables inserted with
    // those two values.
    void movimento(const char* Doc, const char* Tipo, const char* Data, double Valor = 0, const char* Forma = "",
                   const char* NumOrd = "")
    {
        banco.executar(QStringLiteral("INSERT INTO MOVIREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, TIPOMOV, "
                                      "DT_MOVIMENTO, VALORMOV, CODFORMAPGTO, NUMORD) VALUES ('01', '00000001', 'DP', "
                                      "'%1', '%2', '%3', %4, '%5', '%6')")
                           .arg(QString::fromUtf8(Doc), QString::fromUtf8(Tipo), QString::fromUtf8(Data))
                           .arg(Valor)
                           .arg(QString::fromUtf8(Forma), QString::fromUtf8(NumOrd)));
    }
    TVencimentosCliente carregar(TOrdemVencimentos Ordem = TOrdemVencimentos::Emissao)
    {
        // No company is named in the first argument, and the receivables of 01 and 02 both come
        // back; the currency test counts on that for 200-3.
        return TVencimentosHistorico(cn.get()).Carregar({}, QStringLiteral("00000001"), Ordem);
    }
    std::unique_ptr<TSQLConnection> cn;
};

TEST_F(VencimentosHistorico, SemDocumentoEmAbertoNadaSeListaETotaisZerados)
{
    // Both were due long before the movement date and have 50 unpaid, so their situation codes 2
    // and 4 are what keeps them out of the list and the totals.
    documento("01", "DP", "100-1", "2", "01.01.2026", 50);
    documento("01", "DP", "100-2", "4", "01.01.2026", 50);
    const TVencimentosCliente v = carregar();
    EXPECT_TRUE(v.Linhas.isEmpty());
    for (double total : {v.Total, v.TotalJuros, v.TotalVencidos, v.TotalVencidosJuros})
        EXPECT_EQ(TVencimentosHistorico::FormataValor(total), QStringLiteral("0,00"));
}

TEST_F(VencimentosHistorico, SaldoEmMoedaEstrangeiraConvertidoParaANacionalEVencidosPelaDataDoMovimento)
{
    banco.executar("INSERT INTO VLMOEDA (CODMOEDA, DATACOTACAO, VALORCOTACAO) VALUES ('02', '01.03.2026', 5)");
    // M makes the rate a multiplier: 200-1 has 100 - 20 = 80 open, and 80 x 5 = 400 in the
    // national currency, where a division would give 16.
    banco.executar("INSERT INTO IDENMOE (CODMOEDA, MULTDIV) VALUES ('02', 'M')");
    // Due on the movement date (10/03/2026): not overdue; the day before: overdue.
    documento("01", "DP", "200-1", "1", "10.03.2026", 100, "02", 20);
    // A null situation counts as open, like 1 and 3 in the other two rows.
    documento("01", "DP", "200-2", nullptr, "09.03.2026", 1234.5);
    documento("02", "DP", "200-3", "3", "20.03.2026", 10, "01", 4);
    const TVencimentosCliente v = carregar(TOrdemVencimentos::Documento);
    ASSERT_EQ(v.Linhas.size(), 3);
    EXPECT_EQ(v.Linhas[0].Documento, QStringLiteral("200-1"));
    EXPECT_EQ(v.Linhas[0].Valor, QStringLiteral("400,00"));
    EXPECT_FALSE(v.Linhas[0].Vencido);
    EXPECT_EQ(v.Linhas[1].Valor, QStringLiteral("1.234,50"));
    EXPECT_TRUE(v.Linhas[1].Vencido);
    EXPECT_EQ(v.Linhas[1].Vencimento, QStringLiteral("09/03/2026"));
    EXPECT_EQ(v.Linhas[2].Valor, QStringLiteral("6,00"));
    // 400 + 1234.50 + 6 = 1640.50, so the totals add converted balances. The overdue total takes
    // 200-2 alone, as 200-1 falls due on the movement date itself and 200-3 ten days later.
    EXPECT_EQ(TVencimentosHistorico::FormataValor(v.Total), QStringLiteral("1.640,50"));
    EXPECT_EQ(TVencimentosHistorico::FormataValor(v.TotalVencidos), QStringLiteral("1.234,50"));
}

// Type 06 is the extension and 09 the return. The returned 30 comes off the balance unless the
// receivable has an extension with no return dated after it, which leaves either 100 - 30 = 70 or
// the full 100.
TEST_F(VencimentosHistorico, ValorDevolvidoForaDoSaldoQuandoProrrogadoSemDevolucaoPosterior)
{
    documento("01", "DP", "300-1", "1", "20.03.2026", 100, "01", 0, 30);  // no extension: 70
    documento("01", "DP", "300-2", "1", "20.03.2026", 100, "01", 0, 30);  // extension only: 100
    movimento("300-2", "06", "05.03.2026");
    documento("01", "DP", "300-3", "1", "20.03.2026", 100, "01", 0, 30);  // return after the extension: 70
    movimento("300-3", "06", "05.03.2026");
    movimento("300-3", "09", "06.03.2026");
    documento("01", "DP", "300-4", "1", "20.03.2026", 100, "01", 0, 30);  // return before it: 100
    movimento("300-4", "06", "05.03.2026");
    movimento("300-4", "09", "04.03.2026");
    QStringList valores;
    for (const TLinhaVencimento& l : carregar(TOrdemVencimentos::Documento).Linhas)
        valores << l.Valor;
    EXPECT_THAT(valores, ElementsAre("70,00", "100,00", "70,00", "100,00"));
    // The rule on its own, as the list applies it to each receivable.
    TVencimentosHistorico vencimentos(cn.get());
    // True means that the returned value is left out of the balance. The customer goes last here,
    // unlike in FTextoObservacaoOriginal, where it comes second.
    EXPECT_FALSE(vencimentos.FIgnoraDevolucao("01", "DP", "300-1", "00000001"));
    EXPECT_TRUE(vencimentos.FIgnoraDevolucao("01", "DP", "300-2", "00000001"));
    EXPECT_FALSE(vencimentos.FIgnoraDevolucao("01", "DP", "300-3", "00000001"));
    EXPECT_TRUE(vencimentos.FIgnoraDevolucao("01", "DP", "300-4", "00000001"));
}

TEST_F(VencimentosHistorico, JurosEMultaSoDosVencidos)
{
    banco.executar("DELETE FROM PARAREC");
    // With rate 3 the interest on 100 is 100 x 3% x 8 / 30 = 0.80, and the 2 in JUROSVMDOLAR
    // yields the fine of 2% = 2.00.
    banco.executar("INSERT INTO PARAREC (TAXAJUROS, JUROSVMDOLAR, CARENCIAJUROS, TIPOJUROS) VALUES (3, 2, 0, 'S')");
    documento("01", "DP", "400-1", "1", "02.03.2026", 100);  // 8 days late: 0.80 interest, 2.00 fine
    documento("01", "DP", "400-2", "1", "10.03.2026", 100);  // due today: nothing
    const TVencimentosCliente v = carregar(TOrdemVencimentos::Documento);
    ASSERT_EQ(v.Linhas.size(), 2);
    EXPECT_EQ(v.Linhas[0].ValorJuros, QStringLiteral("102,80"));
    EXPECT_EQ(v.Linhas[1].ValorJuros, QStringLiteral("100,00"));
    // 102.80 + 100.00: ValorJuros is the balance with the charges added, so a receivable that is
    // not overdue enters this total at its plain balance.
    EXPECT_EQ(TVencimentosHistorico::FormataValor(v.TotalJuros), QStringLiteral("202,80"));
    EXPECT_EQ(TVencimentosHistorico::FormataValor(v.TotalVencidosJuros), QStringLiteral("102,80"));
}

TEST_F(VencimentosHistorico, OrdensDaLista)
{
    // The insertion order B, C, A matches none of the orders expected below, so an unsorted list
    // fails each check.
    documento("01", "NF", "B", "1", "05.04.2026", 1, "01", 0, 0, "03.03.2026");
    documento("01", "DP", "C", "1", "01.04.2026", 1, "01", 0, 0, "02.03.2026");
    documento("01", "CH", "A", "1", "10.04.2026", 1, "01", 0, 0, "04.03.2026");
    const auto documentos = [&](TOrdemVencimentos o) {
        QStringList r;
        for (const TLinhaVencimento& l : carregar(o).Linhas)
            r << l.Documento;
        return r;
    };
    EXPECT_THAT(documentos(TOrdemVencimentos::Emissao), ElementsAre("C", "B", "A"));
    EXPECT_THAT(documentos(TOrdemVencimentos::Vencimento), ElementsAre("C", "B", "A"));
    EXPECT_THAT(documentos(TOrdemVencimentos::Documento), ElementsAre("A", "B", "C"));
    EXPECT_THAT(documentos(TOrdemVencimentos::TipoDocumento), ElementsAre("A", "C", "B"));
}

TEST(ChaveDocAgrupado, AteOPrimeiroHifenSeguidoDeA)
{
    // With no hyphen nothing of the number is kept and the key is the bare A. With several, the
    // cut is made at the first, so 12-3-4 loses 3-4.
    EXPECT_EQ(FChaveDocAgrupado(QStringLiteral("123")), QStringLiteral("A"));
    EXPECT_EQ(FChaveDocAgrupado(QStringLiteral("123-4")), QStringLiteral("123-A"));
    EXPECT_EQ(FChaveDocAgrupado(QStringLiteral("12-3-4")), QStringLiteral("12-A"));
}

TEST_F(VencimentosHistorico, ObservacaoOriginalComAnotacoesEDocumentosAgrupados)
{
    documento("01", "DP", "500-1", "1", "20.03.2026", 10);
    banco.executar("UPDATE DOCUREC SET OBSERVACAO = 'OBS', ANOTACOES = 'ANOT' WHERE CODDOCTO = '500-1'");
    // 500-1 has the key 500-A, which is what DOC_GERADO holds, so 77-1 is found. The 88-1 row
    // below has the same key under company 02 and must stay out of the text.
    banco.executar("INSERT INTO DOCAGRUPADOS (CODEMPRESA, CODCLIENTE, DOC_GERADO, TIPODOCTO, CODDOCTO) VALUES "
                   "('01', '00000001', '500-A', 'DP', '77-1')");
    banco.executar("INSERT INTO DOCAGRUPADOS (CODEMPRESA, CODCLIENTE, DOC_GERADO, TIPODOCTO, CODDOCTO) VALUES "
                   "('02', '00000001', '500-A', 'DP', '88-1')");
    TConsultasHistoricoVencimentos consultas(cn.get());
    EXPECT_EQ(FTextoObservacaoOriginal(consultas, "01", "00000001", "DP", "500-1"),
              QStringLiteral("OBS\r\n---------------------------\r\nANOT\r\n---------------------------\r\n77-1\r\n"));
}

TEST(TiposMovimento, DescricaoEDebitoCredito)
{
    // Descriptions are padded with blanks to 14 characters, and a type that is neither debit nor
    // credit gives one blank, not an empty text. Types 00 and 09 read alike, but 00 is an
    // unaccented credit and 09 is accented with no side.
    const struct {
        const char* tipo;
        const char* descricao;
        const char* dc;
    } casos[] = {{"00", "Devolucao     ", "C"}, {"01", "Entrada Docto.", "D"}, {"02", "Transferencia ", " "},
                 {"04", "Liq. Total    ", "C"}, {"06", "Prorrogacao   ", "D"}, {"08", "Estorno Liq.  ", "D"},
                 {"09", "Devolução     ", " "}, {"99", "Indefinido ???", " "}};
    for (const auto& c : casos) {
        EXPECT_EQ(FDescricaoTipoMov(QString::fromUtf8(c.tipo)), QString::fromUtf8(c.descricao)) << c.tipo;
        EXPECT_EQ(FDebitoCreditoTipoMov(QString::fromUtf8(c.tipo)), QString::fromUtf8(c.dc)) << c.tipo;
    }
}

TEST_F(VencimentosHistorico, MovimentosPorDataEOrdemComAFormaDePagamento)
{
    banco.executar("INSERT INTO FORPGTO (CODFORMA, DESCFORMA) VALUES ('01', 'DINHEIRO')");
    // Inserted before the older entry of 01.03, so the list has to sort by date. The two movements
    // of 07.03 are then told apart by NUMORD, 2 before 3.
    movimento("600-1", "04", "07.03.2026", 1500, "01", "000000000002");
    movimento("600-1", "01", "01.03.2026", 1500, "", "000000000001");
    // This test adds no FORPGTO row for VC, yet the movement must show a description of its own.
    movimento("600-2", "05", "07.03.2026", 10, "VC", "000000000003");
    const QList<TLinhaMovimento> linhas = TMovimentosHistorico(cn.get()).Carregar("01", "00000001");
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0].TipoMovimento, QStringLiteral("Entrada Docto."));
    // No receivable 600-1 is inserted here, and the due date is expected to be empty.
    EXPECT_EQ(linhas[0].DataVencimento, QString());
    EXPECT_EQ(linhas[1].DataMovimento, QStringLiteral("07/03/2026"));
    EXPECT_EQ(linhas[1].Valor, QStringLiteral("1.500,00"));
    EXPECT_EQ(linhas[1].FormaPagamento, QStringLiteral("DINHEIRO"));
    EXPECT_EQ(linhas[1].DebitoCredito, QStringLiteral("C"));
    EXPECT_EQ(linhas[2].FormaPagamento, QStringLiteral("VÁRIOS CRÉDITOS"));
}

}  // namespace

}  // namespace teste_finance_history_vencimentos_historico_test
