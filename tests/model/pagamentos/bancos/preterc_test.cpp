// The received cheques read back from a real database: by the branch's
// origin document, by settlement and by origin document of every branch.
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "model/pagamentos/bancos/preterc_dao.h"
#include "support/banco_teste.h"
#include "support/falha.h"

#include <gtest/gtest.h>

namespace teste_model_pagamentos_bancos_preterc_test {

namespace {

// Cheques are put in by plain SQL through banco and read by the DAO through conexao, so these
// tests cover reading alone. The DAO borrows the connection as a raw pointer, which is why the
// fixture owns it for the whole test.
class ChequesRecebidos : public TesteComBanco {
protected:
    void SetUp() override { conexao = banco.novaConexao(); }

    // Inserts a cheque with only the columns the list tests look at; bank, agency and account are
    // the same for all. The three texts fill %1 to %3 in one call, then the settlement takes %4
    // and the value %5, so the order of the arg calls must follow the numbering.
    void cheque(const char* empresa, const char* numero, const char* docOrig, int liquidacao, double valor)
    {
        banco.executar(QStringLiteral("INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, "
                                      "NUMDOCORIG, CODLIQVALOR, VLRCHEQUE) VALUES ('%1', '341', '0123', '45678-9', "
                                      "'%2', '%3', %4, %5)")
                           .arg(empresa, numero, docOrig)
                           .arg(liquidacao)
                           .arg(valor));
    }

    std::unique_ptr<TSQLConnection> conexao;
};

}  // namespace

TEST_F(ChequesRecebidos, LeCadaColunaDoCheque)
{
    // The seven dates all differ, and the four whole numbers run from 11 to 14, so a getter
    // reading a neighbouring column is caught. Dates are written day first, with dots.
    banco.executar(
        "INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, MARCADO, NOMEBANCO, DT_EMISSAO, "
        "DT_ENTRADA, VLRCHEQUE, HISTORICO, SACADO, CODCLIENTE, LANCADO, CODMOEDA, VENDEDOR, NUMDOCORIG, CHDEVOLVIDO, "
        "CGCCPF, CODFORNEC, ORDEMLIQPAGAR, CODLIQVALOR, TELEFONE, DT_BAIXA, NUMORD, CODBANCODESCONTO, "
        "VALORDESCONTADO, DATADESCONTO, PNUMCHEQUE, USUARIO, PNNUMCHEQUE, BANDAMAGNETICA, DESTINO, "
        "CODBANCOCUSTODIA, CODCARTCUSTODIA, NUMCUSTODIA, DATACUSTODIA, CODBANCOCUSTODIAANT, CODCARTCUSTODIAANT, "
        "NUMCUSTODIAANT, DATACUSTODIAANT, TIPOSERVICOCDL, PROTOCOLOCDL, NUMAUTORIZACAO, DT_ESTORNO, JUROS, "
        "NUMORDRECEBER, NUMORDMOVIREC, NUMDOCORIGPED, NUMORDLANCCTB) VALUES ('01', '341', '0123', '45678-9', "
        "'000101', 'X', 'BANCO UM', '10.03.2026', '10.04.2026', 250.75, 'Venda 55/00000010', 'MARIA SILVA', "
        "'00000042', 'S', '01', '0007', '5500000010', 'N', '123.456.789-09', '000321', 11, 12, '4833334444', "
        "'11.04.2026', '000000000077', '001', 240.5, '12.04.2026', 'P', 'CAIXA1', 'Q', '<34100123<0180000101>', "
        "'DEPOSITO', '237', 'C01', 13, '13.04.2026', '104', 'C02', 14, '14.04.2026', '01', 'PROT1', 'AUT9', "
        "'15.04.2026', 1.25, '000000000078', '000000000079', '5500000011', '000000000080')");
    TPretercDaoImpl dao(conexao.get());
    const auto c = dao.Retornar("01", "5500000010");
    ASSERT_TRUE(c);
    // Takes day, then month, in the order the dates appear in the insert above, and gives midnight
    // of that day in 2026.
    const auto dia = [](int d, int m) { return QDateTime(QDate(2026, m, d), QTime(0, 0)); };
    EXPECT_EQ(QStringList({c->GetCodempresa(), c->GetCodbanco(), c->GetCodagen(), c->GetConta(), c->GetNumcheque(),
                           c->GetMarcado(), c->GetNomebanco(), c->GetHistorico(), c->GetSacado(), c->GetCodcliente(),
                           c->GetLancado(), c->GetCodmoeda(), c->GetVendedor(), c->GetNumdocorig(),
                           c->GetChdevolvido(), c->GetCgccpf(), c->GetCodfornec(), c->GetTelefone(), c->GetNumord(),
                           c->GetCodbancodesconto(), c->GetUsuario(), c->GetBandamagnetica(), c->GetDestino(),
                           c->GetCodbancocustodia(), c->GetCodcartcustodia(), c->GetCodbancocustodiaant(),
                           c->GetCodcartcustodiaant(), c->GetTiposervicocdl(), c->GetProtocolocdl(),
                           c->GetNumautorizacao(), c->GetNumordreceber(), c->GetNumordmovirec(),
                           c->GetNumdocorigped(), c->GetNumordlancctb()}),
              QStringList({"01", "341", "0123", "45678-9", "000101", "X", "BANCO UM", "Venda 55/00000010",
                           "MARIA SILVA", "00000042", "S", "01", "0007", "5500000010", "N", "123.456.789-09",
                           "000321", "4833334444", "000000000077", "001", "CAIXA1", "<34100123<0180000101>",
                           "DEPOSITO", "237", "C01", "104", "C02", "01", "PROT1", "AUT9", "000000000078",
                           "000000000079", "5500000011", "000000000080"}));
    EXPECT_EQ(QList<QDateTime>({c->GetDt_emissao(), c->GetDt_entrada(), c->GetDt_baixa(), c->GetDatadesconto(),
                                c->GetDatacustodia(), c->GetDatacustodiaant(), c->GetDt_estorno()}),
              QList<QDateTime>({dia(10, 3), dia(10, 4), dia(11, 4), dia(12, 4), dia(13, 4), dia(14, 4), dia(15, 4)}));
    EXPECT_EQ(QList<int>({c->GetOrdemliqpagar(), c->GetCodliqvalor(), c->GetNumcustodia(), c->GetNumcustodiaant()}),
              QList<int>({11, 12, 13, 14}));
    EXPECT_DOUBLE_EQ(c->GetVlrcheque(), 250.75);
    EXPECT_DOUBLE_EQ(c->GetValordescontado(), 240.5);
    EXPECT_DOUBLE_EQ(c->GetJuros(), 1.25);

    // The row reader wants every held column of the result.
    TSQLQuery q(conexao.get());
    q.SQL() << "SELECT * FROM PRETERC";
    q.Open();
    // CriarPreterc reads the row the query stands on, which right after Open is the first one.
    EXPECT_EQ(dao.CriarPreterc(q)->GetNumcheque(), "000101");
    q.Close();
    // The SQL text is appended to by the stream operator, so the old statement has to be cleared
    // before the second one is written.
    q.SQL().clear();
    q.SQL() << "SELECT CODEMPRESA, NUMCHEQUE FROM PRETERC";
    q.Open();
    // With two columns in the result, the first column that the reader asks for and does not find
    // must raise an error instead of leaving a field silently empty.
    EXPECT_FALSE(falha([&] { dao.CriarPreterc(q); }).isEmpty());
}

TEST_F(ChequesRecebidos, ListasPorFilialLiquidacaoEDocumentoDeOrigem)
{
    // A sale of branch 01 paid with two cheques, the same document number in
    // branch 02, and cheques of one settlement by value in both branches.
    cheque("01", "000001", "5500000010", 0, 100);
    // Settlement 7 is shared by this cheque and by 000004 of branch 02, while the document is
    // shared by the first three cheques. Each search therefore has to cut the four rows
    // differently.
    cheque("01", "000002", "5500000010", 7, 150);
    cheque("02", "000003", "5500000010", 0, 200);
    cheque("02", "000004", "5500000099", 7, 300);

    TPretercDaoImpl dao(conexao.get());
    // This list is compared item by item without sorting, so the order 000001, 000002 is part of
    // what is checked, and Retornar must give the first of them.
    const auto daVenda = dao.RetornarLista("01", "5500000010");
    ASSERT_TRUE(daVenda);
    ASSERT_EQ(daVenda->Count(), 2);
    EXPECT_EQ(daVenda->GetItem(0)->GetNumcheque(), "000001");
    EXPECT_EQ(daVenda->GetItem(1)->GetNumcheque(), "000002");
    EXPECT_EQ(dao.Retornar("01", "5500000010")->GetNumcheque(), "000001");

    // Writes each cheque as branch/number, because these two searches cross branches and the
    // branch must show in the result. It accepts a null list and sorts, so row order does not
    // matter.
    const auto cheques = [](const std::unique_ptr<TColPreterc>& l) {
        QStringList n;
        for (int i = 0; l && i < l->Count(); ++i)
            n << l->GetItem(i)->GetCodempresa() + "/" + l->GetItem(i)->GetNumcheque();
        n.sort();
        return n;
    };
    // RetornarPorLiquidacao takes no branch: 7 brings one cheque from 01 and one from 02.
    EXPECT_EQ(cheques(dao.RetornarPorLiquidacao(7)), QStringList({"01/000002", "02/000004"}));
    EXPECT_EQ(cheques(dao.RetornarPorDocOrigem("5500000010")),
              QStringList({"01/000001", "01/000002", "02/000003"}));

    // Nothing matching gives no list at all.
    EXPECT_FALSE(dao.RetornarLista("03", "5500000010"));
    // The document exists nowhere, so the single lookup gives null as well; callers must test the
    // pointer before using it.
    EXPECT_FALSE(dao.Retornar("01", "5500000011"));
    EXPECT_FALSE(dao.RetornarPorLiquidacao(8));
    EXPECT_FALSE(dao.RetornarPorDocOrigem("5500000011"));
}

TEST_F(ChequesRecebidos, ChequeRetiradoDaListaSobreviveAEla)
{
    cheque("01", "000001", "5500000010", 0, 100);
    cheque("01", "000002", "5500000010", 0, 150);
    TPretercDaoImpl dao(conexao.get());
    auto lista = dao.RetornarLista("01", "5500000010");
    ASSERT_TRUE(lista);
    // Extrair hands over ownership along with the pointer, so it goes straight into a unique_ptr.
    // Index 1 is the second cheque, and the list shrinks from two to one.
    std::unique_ptr<TPreterc> retirado(lista->Extrair(1));
    ASSERT_EQ(lista->Count(), 1);
    lista.reset();  // frees the cheque it still holds, not the one taken out
    // Reading the cheque after its list is gone is the point of the test: if the list still owned
    // it, this would touch freed memory.
    EXPECT_EQ(retirado->GetNumcheque(), "000002");
    EXPECT_DOUBLE_EQ(retirado->GetVlrcheque(), 150);
}

}  // namespace teste_model_pagamentos_bancos_preterc_test
