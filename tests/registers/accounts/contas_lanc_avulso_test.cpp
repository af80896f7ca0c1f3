// The chart accounts of a cash account's manual cash entries on a fresh
// database: every account of the chart with its mark, OK storing the marked
// set (nothing without changes), Esc dropping the toggles, and the typed
// search on the reduced code.
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "registers/accounts/contas_lanc_avulso.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_registers_accounts_contas_lanc_avulso_test {

using namespace Qt::Literals::StringLiterals;

namespace {

class ContasLancAvulso : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // Accounts of two branches: the list holds them all.
        for (const auto& [redu, filial, descricao] :
             {std::tuple{1, "01", "CAIXA"}, std::tuple{12, "02", "BANCO"}, std::tuple{120, "01", "CLIENTES"},
              std::tuple{2, "02", "FORNECEDORES"}})
            banco.executar(u"INSERT INTO CONTACT (CONTAREDU, CODEMPRESA, DESCRICAO, ANALSINT) VALUES (%1, '%2', "
                           "'%3', 'A')"_s.arg(redu)
                               .arg(QLatin1String(filial), QLatin1String(descricao)));
    }
    QStringList ligadas(const QString& Conta) const
    {
        QStringList r;
        for (const QVariant& v : db::ValoresColuna(
                 cn.get(), u"SELECT CONTAREDU FROM PCONTAS_CONTACT WHERE CONTACXA = '%1' ORDER BY 1"_s.arg(Conta)))
            r << v.toString().trimmed();
        return r;
    }
    QString marcas(const TContasLancAvulso& M) const
    {
        QString r;
        for (const TLinhaLancAvulso& l : M.Linhas())
            r += l.Marcador;
        return r;
    }
};

}  // namespace

TEST_F(ContasLancAvulso, OkGravaOsMarcadosEEscDescartaAsMarcas)
{
    banco.executar(u"INSERT INTO PCONTAS_CONTACT (CONTACXA, CONTAREDU) VALUES ('0101001', '12')"_s);
    banco.executar(u"INSERT INTO PCONTAS_CONTACT (CONTACXA, CONTAREDU) VALUES ('0202001', '1')"_s);
    TContasLancAvulso m(cn.get());
    m.PCarregaContasCaixa(u"01"_s, u"0101001"_s);
    // Every branch's account, by reduced code; "N" is the linked one.
    ASSERT_EQ(m.Linhas().size(), 4);
    EXPECT_EQ(m.Linhas()[1].Reduzida, 2);
    EXPECT_EQ(marcas(m), u"SSNS"_s);
    EXPECT_EQ(m.Atual(), 0);

    // Without changes OK writes nothing, Esc closes.
    m.Ok();
    EXPECT_EQ(ligadas(u"0101001"_s), QStringList{u"12"_s});
    EXPECT_TRUE(m.Esc());

    m.Marca();
    EXPECT_TRUE(m.Alterado());
    EXPECT_EQ(marcas(m), u"NSNS"_s);
    EXPECT_FALSE(m.Esc());
    EXPECT_EQ(marcas(m), u"SSNS"_s);
    EXPECT_TRUE(m.Alterado());

    m.DefinirAtual(0);
    m.Marca();
    m.DefinirAtual(3);
    m.Marca();
    m.DefinirAtual(2);
    m.Marca();
    m.Ok();
    EXPECT_EQ(ligadas(u"0101001"_s), (QStringList{u"1"_s, u"120"_s}));
    EXPECT_EQ(ligadas(u"0202001"_s), QStringList{u"1"_s});

    // Every mark taken off: every link goes, none comes.
    m.PCarregaContasCaixa(u"01"_s, u"0101001"_s);
    m.DefinirAtual(0);
    m.Marca();
    m.DefinirAtual(3);
    m.Marca();
    m.Ok();
    EXPECT_TRUE(ligadas(u"0101001"_s).isEmpty());
}

TEST_F(ContasLancAvulso, BuscaDigitadaPelaReduzida)
{
    TContasLancAvulso m(cn.get());
    m.PCarregaContasCaixa(u"01"_s, u"0101001"_s);
    EXPECT_EQ(m.Digita(u"1"_s), 0);
    EXPECT_EQ(m.Digita(u"2"_s), 2);
    EXPECT_EQ(m.Digita(u"0"_s), 3);
    // The pause empties the text: "2" alone is a new search.
    m.LimpaBusca();
    EXPECT_EQ(m.Digita(u"2"_s), 1);
    // A search that runs off the list goes to the first row.
    EXPECT_EQ(m.Digita(u"9"_s), 0);
}

}  // namespace teste_registers_accounts_contas_lanc_avulso_test
