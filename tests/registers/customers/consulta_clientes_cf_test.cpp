// The consultation of the customers with CTF or small receipts, on a real
// database: who is listed and in which order, the freight-letter filter,
// the name part searched literally and the filters locked until Limpar.
#include "core/conexao/conexao.h"
#include "registers/customers/consulta_clientes_cf.h"
#include "registers/customers/controles_cons_clie_emite_cf.h"
#include "support/banco_teste.h"
#include "support/visao_controles_falsa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_customers_consulta_clientes_cf_test {

using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

// Stands in for the window. It keeps the last rows delivered and counts the deliveries, so a test
// can tell a search that delivered an empty list from one that delivered nothing.
class VisaoConsClieEmiteCFFalsa : public VisaoControlesFalsa<IVisaoConsClieEmiteCF> {
public:
    VisaoConsClieEmiteCFFalsa() : VisaoControlesFalsa(controlesConsClieEmiteCF::Nomes) {}
    void DefinirResultado(const QList<QStringList>& Linhas) override
    {
        resultado = Linhas;
        ++consultas;
    }
    void Fechar() override { fechada = true; }
    QList<QStringList> resultado;
    int consultas = 0;
    bool fechada = false;
};

// Six customers and their contracts sit behind one engine. The tests fill the filter controls in
// the fake view, press the buttons through the engine and read the rows the view received.
class ConsultaClientesCF : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // The codes do not follow the names, ZECA being 00000001, so a list ordered by code would
        // differ from one ordered by name. D'AVILA and DAVI differ early only by the apostrophe,
        // which the name filter must respect.
        const char* clientes[][2] = {{"00000001", "ZECA"},  {"00000002", "ANA"},          {"00000003", "BRUNO"},
                                     {"00000004", "ALDO"},  {"00000005", "D'AVILA POSTO"}, {"00000006", "DAVI"}};
        // The apostrophe is doubled for the SQL literal, D'AVILA becoming D''AVILA; otherwise it
        // would end the text early and the insert would fail.
        for (const auto& c : clientes)
            banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('%1', '%2')"_s.arg(
                QLatin1String(c[0]), QString::fromLatin1(c[1]).replace(u"'"_s, u"''"_s)));
        // ANA: CTF and freight letters; ZECA: small receipts only; BRUNO:
        // freight letters but neither; ALDO: no contract; D'AVILA and DAVI: CTF.
        banco.executar("INSERT INTO CLIENTEAUT (CODCLIENTE, USACTF, USACARTAFRETE) VALUES ('00000002', 'S', 'S')");
        banco.executar("INSERT INTO CLIENTEAUT (CODCLIENTE, USANOTINHAS, USACARTAFRETE) VALUES ('00000001', 'S', 'N')");
        banco.executar("INSERT INTO CLIENTEAUT (CODCLIENTE, USACARTAFRETE) VALUES ('00000003', 'S')");
        banco.executar("INSERT INTO CLIENTEAUT (CODCLIENTE, USACTF) VALUES ('00000005', 'S')");
        banco.executar("INSERT INTO CLIENTEAUT (CODCLIENTE, USACTF) VALUES ('00000006', 'S')");
        motor = std::make_unique<TConsultaClientesCF>(visao, cn.get());
    }
    void TearDown() override
    {
        // The engine is released first, so that it does not outlive the connection instance
        // destroyed next.
        motor.reset();
        TConexao::destruirInstancia();
    }
    QStringList nomes() const
    {
        QStringList r;
        // The name is the first column; value(0) gives an empty text for a row without columns
        // instead of failing.
        for (const QStringList& l : visao.resultado)
            r << l.value(0);
        return r;
    }

    VisaoConsClieEmiteCFFalsa visao;
    std::unique_ptr<TConsultaClientesCF> motor;
};

TEST_F(ConsultaClientesCF, SemFiltroListaPorNomeQuemUsaCTFOuNotinhas)
{
    motor->BtPesquisarClick();
    // BRUNO has a contract but neither CTF nor small receipts, and ALDO has no contract, so both
    // are left out. D'AVILA comes before DAVI because the apostrophe sorts before the letter A.
    EXPECT_EQ(nomes(), QStringList({u"ANA"_s, u"D'AVILA POSTO"_s, u"DAVI"_s, u"ZECA"_s}));
    // The last three columns are CTF, small receipts and freight letters. ANA's contract was
    // stored without a small-receipts value, and it shows as empty, not as "N".
    EXPECT_EQ(visao.resultado[0], QStringList({u"ANA"_s, u"00000002"_s, u"S"_s, QString(), u"S"_s}));
}

TEST_F(ConsultaClientesCF, OsFiltrosDeCartaFreteNomeECodigo)
{
    struct Caso {
        const char* nome;
        QString parte;
        QString codigo;
        bool frete;
        QStringList esperados;
    };
    // The freight filter narrows the list: BRUNO has freight letters and still stays out. "d'a"
    // finds D'AVILA despite its small letters, while "DA" finds only DAVI, since the apostrophe
    // separates D and A in the other name. Code "1" is completed to 00000001.
    const Caso casos[] = {
        {"carta frete", QString(), QString(), true, {u"ANA"_s}},
        {"aspas literais", u"d'a"_s, QString(), false, {u"D'AVILA POSTO"_s}},
        {"parte do nome", u"DA"_s, QString(), false, {u"DAVI"_s}},
        {"código sem zeros", QString(), u"1"_s, false, {u"ZECA"_s}},
        {"cliente sem contrato", QString(), u"4"_s, false, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The previous search left the filters locked, so each case starts from Limpar. All three
        // filters are then written again, and no value passes from one case to the next.
        motor->BtLimparClick();
        visao.resultado.clear();
        visao.DefinirTexto(u"edtNomeCliente"_s, c.parte);
        visao.DefinirTexto(u"CodCliente"_s, c.codigo);
        visao.DefinirTexto(u"CkCartaFrete"_s, c.frete ? u"S"_s : u"N"_s);
        motor->BtPesquisarClick();
        EXPECT_EQ(nomes(), c.esperados);
    }
}

TEST_F(ConsultaClientesCF, DepoisDaConsultaOsFiltrosFicamTravadosAteLimpar)
{
    visao.DefinirTexto(u"CkCartaFrete"_s, u"S"_s);
    motor->BtPesquisarClick();
    // The exit button is locked with the filters, which leaves Limpar as the way on from a result.
    for (const char* c : {"CodCliente", "edtNomeCliente", "lblNomeCliente", "BtPesquisar", "BtSair", "CkCartaFrete"})
        EXPECT_FALSE(visao.Habilitado(QString::fromLatin1(c))) << c;
    EXPECT_TRUE(visao.Habilitado(u"BtLimpar"_s));
    EXPECT_EQ(visao.foco, u"DBGrid1"_s);
    motor->BtLimparClick();
    // The box goes back to an explicit "N", not to an empty text.
    EXPECT_EQ(visao.Texto(u"CkCartaFrete"_s), u"N"_s);
    EXPECT_TRUE(visao.Habilitado(u"BtPesquisar"_s));
    EXPECT_THAT(visao.resultado, IsEmpty());
    EXPECT_EQ(visao.foco, u"edtNomeCliente"_s);

    // A consultation that finds nothing changes nothing.
    visao.DefinirTexto(u"CodCliente"_s, u"4"_s);
    // Taken after Limpar, because emptying the grid may count as a delivery too. From here the
    // number must stand still.
    const int antes = visao.consultas;
    motor->BtPesquisarClick();
    EXPECT_EQ(visao.consultas, antes);
    EXPECT_TRUE(visao.Habilitado(u"BtPesquisar"_s));
    // ALDO's code is still completed to eight digits, although the search found nothing and the
    // filters stay open.
    EXPECT_EQ(visao.Texto(u"CodCliente"_s), u"00000004"_s);
}

}  // namespace teste_registers_customers_consulta_clientes_cf_test
