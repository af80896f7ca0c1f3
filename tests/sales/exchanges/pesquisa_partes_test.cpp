/*
 * Runs the search for sellers, customers and professionals against a test database, with a fake
 * view standing in for the dialog. The fixture fills the tables; a test puts its filter in the
 * view's EdConsulta text, calls FormShow, and reads back the rows the engine handed to
 * MostrarLinhas. Choosing a row then goes through btnOkClick or the key handlers, and the result
 * shows in the engine's Codigo and Nome and in how the view was closed. The seller check at the
 * end needs no view: it is called directly with a typed code.
 */
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "sales/exchanges/controles_pesquisa_partes.h"
#include "sales/exchanges/pesquisa_partes.h"
#include "sales/exchanges/pesquisa_partes_vendedor.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/visao_controles_falsa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class VisaoPesquisaPartesFalsa : public VisaoControlesFalsa<IVisaoPesquisaPartes> {
public:
    VisaoPesquisaPartesFalsa() : VisaoControlesFalsa(controlesPesquisaPartes::Nomes) {}

    // Each call replaces the whole list, so a test sees only what was shown last. The row passed
    // in A is what LinhaAtual answers afterwards, as if the user had not moved the selection.
    void MostrarLinhas(const QStringList& T, const QList<QStringList>& L, int A) override
    {
        titulos = T;
        linhas = L;
        atual = A;
    }
    int LinhaAtual() const override { return atual; }
    void Fechar(bool Ok) override { fechada = Ok ? 1 : 0; }

    // Relies on the code being the first column. The rows keep the order in which they were shown,
    // which the sorting test needs; value(0) gives an empty string for a row without cells.
    QStringList codigos() const
    {
        QStringList c;
        for (const QStringList& l : linhas)
            c << l.value(0);
        return c;
    }

    QStringList titulos;
    QList<QStringList> linhas;
    int atual = -1;
    // Three states: -1 while the dialog is open, 0 closed without OK, 1 closed with OK. Starting
    // at -1 lets a test prove that nothing closed it.
    int fechada = -1;
};

// Sellers of several branches and states, two customers and two
// professionals.
class PesquisaPartesTeste : public TesteComConexao {
protected:
    DialogosRoteirizados dialogos;

    void SetUp() override
    {
        TesteComConexao::SetUp();
        // The seller 0001 points to this city, so the filter "CURITIBA" can find her although the
        // name is not in her own row.
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'Curitiba', 'PR')");
        // Her branch is an empty string, which makes her show up under branch "01" too. The check
        // digits 81 of her CGC are right, so she passes the seller checks.
        banco.executar("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, CODEMPRESA, CODCIDADE, EMAIL, COMISSAO, CGCCPF) "
                       "VALUES ('0001', 'ANA SOUZA', 'S', '', '00001', 'ana@loja.com', 2.5, '11222333000181')");
        // The same first twelve digits as the seller above but ending in 00 instead of 81, so only
        // the check digits are wrong.
        banco.executar("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, CODEMPRESA, CGCCPF) "
                       "VALUES ('0002', 'BRUNO', 'S', '01', '11222333000100')");
        banco.executar("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, CODEMPRESA) VALUES ('0003', 'CARLA', 'S', '02')");
        // No branch column is given here: this is the null branch, listed without a branch filter
        // and left out with one.
        banco.executar("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO) VALUES ('0004', 'DIEGO', 'S')");
        // Inactive but in branch "01", so only the ATIVO flag can keep this seller out of that
        // branch's list.
        banco.executar("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, CODEMPRESA) VALUES ('0005', 'ELISA', 'N', '01')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, NOMEFANTASIA, CONTATO) "
                       "VALUES ('00000001', 'MERCADO A', 'PADARIA DO ZE', 'PEDRO')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000002', 'FARMACIA B')");
        banco.executar("INSERT INTO PROFISSIONAL (CODPROF, NOME, ATIVO, CODEMPRESA, PESSOA_FJ, CGCCPF) "
                       "VALUES ('00001', 'DR LUIZ', 'S', '01', 'F', '')");
        banco.executar("INSERT INTO PROFISSIONAL (CODPROF, NOME, ATIVO, CODEMPRESA, PESSOA_FJ, CGCCPF) "
                       "VALUES ('00002', 'DRA ZE', 'S', '02', 'F', '')");
        banco.executar("INSERT INTO PROFISSIONAL (CODPROF, NOME, ATIVO, CODEMPRESA, PESSOA_FJ, CGCCPF) "
                       "VALUES ('00003', 'DR OFF', 'N', '01', 'F', '')");
    }

    // The rows the search lists when it opens.
    QStringList lista(int Tipo, const QString& Filial, const QString& Texto = {})
    {
        // The view is declared before the engine and so outlives it. The filter text has to be in
        // place before FormShow, which makes the first list.
        VisaoPesquisaPartesFalsa tela;
        tela.textos[u"EdConsulta"_s] = Texto;
        TMotorPesquisaPartes motor(tela, cn.get(), Filial, Tipo);
        motor.FormShow();
        QStringList c = tela.codigos();
        // Sorted so that the expected lists do not depend on the order the engine shows; that
        // order has its own test.
        c.sort();
        return c;
    }
};

TEST_F(PesquisaPartesTeste, CadaTipoListaSeusAtivosDaFilial)
{
    struct Caso {
        int tipo;
        QString filial;
        QStringList esperados;
    };
    // For sellers of branch "01" the five rows come down to two: 0001 has an empty branch and 0002
    // has "01", while 0003 is of "02", 0004 has a null branch and 0005 is inactive.
    const Caso casos[] = {
        // Active sellers only; without a branch, those of every branch.
        {tipoPesquisaPartes::Vendedores, {}, {u"0001"_s, u"0002"_s, u"0003"_s, u"0004"_s}},
        // With one, the branch's and those of an empty branch (not a null one).
        {tipoPesquisaPartes::Vendedores, u"01"_s, {u"0001"_s, u"0002"_s}},
        {tipoPesquisaPartes::Clientes, u"01"_s, {u"00000001"_s, u"00000002"_s}},
        {tipoPesquisaPartes::Profissionais, {}, {u"00001"_s, u"00002"_s}},
        {tipoPesquisaPartes::Profissionais, u"02"_s, {u"00002"_s}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.tipo << "/" << c.filial.toStdString());
        EXPECT_EQ(lista(c.tipo, c.filial), c.esperados);
    }
    EXPECT_EQ(TMotorPesquisaPartes::Titulo(tipoPesquisaPartes::Vendedores), u"Pesquisa de vendedores"_s);
    EXPECT_EQ(TMotorPesquisaPartes::Titulo(tipoPesquisaPartes::Clientes), u"Pesquisa de clientes"_s);
    EXPECT_EQ(TMotorPesquisaPartes::Titulo(tipoPesquisaPartes::Profissionais), u"Pesquisa de profissionais"_s);
}

// All cases run without a branch, so a row missing from the result was dropped by the text or by
// being inactive, not by the branch.
TEST_F(PesquisaPartesTeste, FiltroIgnoraCaixaEOlhaAsColunasDoTipo)
{
    struct Caso {
        int tipo;
        QString texto;
        QStringList esperados;
    };
    const Caso casos[] = {
        {tipoPesquisaPartes::Vendedores, u"souza"_s, {u"0001"_s}},
        {tipoPesquisaPartes::Vendedores, u"CURITIBA"_s, {u"0001"_s}},
        {tipoPesquisaPartes::Vendedores, u"LOJA.COM"_s, {u"0001"_s}},
        {tipoPesquisaPartes::Vendedores, u"0003"_s, {u"0003"_s}},
        // The commission is shown but not searched.
        {tipoPesquisaPartes::Vendedores, u"2,5"_s, {}},
        // Customers are searched by their trade name too, not by contact.
        {tipoPesquisaPartes::Clientes, u"padaria"_s, {u"00000001"_s}},
        {tipoPesquisaPartes::Clientes, u"PEDRO"_s, {}},
        // A quotation mark is text like any other.
        {tipoPesquisaPartes::Clientes, u"'"_s, {}},
        {tipoPesquisaPartes::Profissionais, u"ZE"_s, {u"00002"_s}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        EXPECT_EQ(lista(c.tipo, {}, c.texto), c.esperados);
    }
}

TEST_F(PesquisaPartesTeste, OkTomaALinhaAtualComAComissaoDoVendedor)
{
    VisaoPesquisaPartesFalsa tela;
    tela.textos[u"EdConsulta"_s] = u"ANA"_s;
    TMotorPesquisaPartes motor(tela, cn.get(), {}, tipoPesquisaPartes::Vendedores);
    motor.FormShow();
    // An assertion that stops the test, because linhas[0] is read below and would be out of range
    // on an empty list.
    ASSERT_EQ(tela.linhas.size(), 1);
    EXPECT_EQ(tela.titulos.value(0), u"Codigo"_s);
    EXPECT_EQ(tela.linhas[0].value(4), u"Curitiba"_s);
    motor.btnOkClick();
    EXPECT_EQ(tela.fechada, 1);
    EXPECT_EQ(motor.Codigo(), u"0001"_s);
    EXPECT_EQ(motor.Nome(), u"ANA SOUZA"_s);
    EXPECT_DOUBLE_EQ(motor.Comissao(), 2.5);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(PesquisaPartesTeste, OkSemLinhaPedeParametroEnterNaGradeFechaMesmoAssim)
{
    VisaoPesquisaPartesFalsa tela;
    tela.textos[u"EdConsulta"_s] = u"NINGUEM"_s;
    TMotorPesquisaPartes motor(tela, cn.get(), {}, tipoPesquisaPartes::Clientes);
    motor.FormShow();
    EXPECT_EQ(motor.Quantidade(), 0);
    motor.btnOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Informe algum parâmetro na pesquisa."_s));
    EXPECT_EQ(tela.foco, u"EdConsulta"_s);
    // Still -1: the refused OK left the dialog open, with the focus back on the search text.
    EXPECT_EQ(tela.fechada, -1);

    // Enter in the grid closes with OK even when the filter left no row.
    EXPECT_TRUE(motor.GridConsultaKeyDown(13));
    EXPECT_EQ(tela.fechada, 1);
    // A null and an empty QString compare equal, so this checks only that no code was taken.
    EXPECT_EQ(motor.Codigo(), QString());

    // Down in the search field goes to the grid once the list is open.
    EXPECT_TRUE(motor.EdConsultaKeyDown(40));
    EXPECT_EQ(tela.foco, u"GridConsulta"_s);
}

TEST_F(PesquisaPartesTeste, TituloOrdenaPelaColuna)
{
    VisaoPesquisaPartesFalsa tela;
    TMotorPesquisaPartes motor(tela, cn.get(), {}, tipoPesquisaPartes::Clientes);
    motor.FormShow();
    motor.GridConsultaTitleClick(1);  // Nome
    // FARMACIA B comes before MERCADO A, the reverse of the code order, so a list still sorted by
    // code would fail here.
    EXPECT_EQ(tela.codigos(), (QStringList{u"00000002"_s, u"00000001"_s}));
}

// --- the seller field's checks

TEST_F(PesquisaPartesTeste, VendedorDigitadoPreenchidoLidoERecusado)
{
    // What is typed and whether the extra checks run, then the code as completed, the name found
    // and the refusal text, empty when the seller is accepted.
    struct Caso {
        const char* codigo;
        bool verificacoes;
        QString codigoFinal;
        QString nome;
        QString recusa;
    };
    // The code is brought to four digits: "1" becomes 0001, and the longer "123401" keeps its last
    // four, 3401. A code that does not exist is refused with the checks on or off. A seller who
    // exists but is refused still comes back with code and name.
    const Caso casos[] = {
        {"1", false, u"0001"_s, u"ANA SOUZA"_s, {}},
        {"123401", false, u"3401"_s, {}, u"Vendedor não cadastrado!"_s},
        {"99", true, u"0099"_s, {}, u"Vendedor não cadastrado!"_s},
        // With the checks off, an inactive seller passes.
        {"5", false, u"0005"_s, u"ELISA"_s, {}},
        {"5", true, u"0005"_s, u"ELISA"_s, u"Vendedor desativado!"_s},
        {"1", true, u"0001"_s, u"ANA SOUZA"_s, {}},
        {"2", true, u"0002"_s, u"BRUNO"_s, u"O CGC deste Vendedor está inválido."_s},
        {"6", true, u"0006"_s, u"CAIO"_s, u"Vendedor bloqueado!"_s},
        {"7", true, u"0007"_s, u"DORA"_s, u"O CPF deste Vendedor está inválido."_s},
    };
    // Inserted here and not in SetUp, so that the expected lists of the other tests stay as they
    // are.
    banco.executar("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, CLIBLOQUEADO) VALUES ('0006', 'CAIO', 'S', 'S')");
    // Type "F" makes the check and its message those of a CPF; 0002, who has no type set, gets the
    // CGC message. The digits 123456789 call for the ending 09, so 00 is refused.
    banco.executar("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, PESSOA_FJ, CGCCPF) "
                   "VALUES ('0007', 'DORA', 'S', 'F', '12345678900')");
    for (const Caso& c : casos) {
        // The suffix tells apart the cases that type the same code, such as "5" with and without
        // the checks.
        SCOPED_TRACE(std::string(c.codigo) + (c.verificacoes ? " checked" : ""));
        const auto v = vendedorPesquisaPartes::Validar(cn.get(), QString::fromLatin1(c.codigo), c.verificacoes);
        EXPECT_EQ(v.Vendedor.Codigo, c.codigoFinal);
        EXPECT_EQ(v.Vendedor.Nome, c.nome);
        EXPECT_EQ(v.Recusa, c.recusa);
    }
}

}  // namespace
