// The chain of checks OK runs on the product register, on a fresh database:
// the order in which the other topics' checks are asked and the stop at the
// first failure, and the checks the chain owns with their messages, pages
// and focus.
#include "core/conexao/conexao.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "registers/products/estado_cad_prod.h"
#include "registers/products/grades_cad_prod.h"
#include "registers/products/precos_cad_prod.h"
#include "registers/products/verificacao_cad_prod.h"
#include "registers/products/visao_cad_prod_falsa.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QSet>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_products_verificacao_cad_prod_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// The other topics' checks: each records that it ran and fails when the
// test names it in falham; the questions about the product answer from
// the members.
class RotinasVerificacaoFalsas : public IRotinasVerificacaoCadProd {
public:
    bool FCSTObrigatorioAliquota() override { return r(u"FCSTObrigatorioAliquota"_s); }
    // Stated in the negative by the interface, so the default of csosn0500 makes it answer true.
    bool FSemCSOSN0500() override { return !csosn0500; }
    bool PossuiPerfilVinculado() override { return perfis > 0; }
    bool ListaPerfisAberta() override { return listaPerfisAberta; }
    // Both profile answers come from the same number, so they cannot contradict each other.
    int QuantidadePerfisVinculados() override { return perfis; }
    bool FCSTFinal103070(const QString& Cst) override
    {
        // Skips the first digit and compares the next two: "010" gives "10" and matches, "060"
        // gives "60" and does not. A text shorter than three characters cannot match.
        const QString fim = Cst.mid(1, 2);
        return fim == u"10" || fim == u"30" || fim == u"70";
    }
    bool FValidaReducaoBaseST(int Linha) override
    {
        // The chain is expected to ask with -1 and not with a single line's number; any other
        // value fails the test that is running.
        EXPECT_EQ(Linha, -1);
        return r(u"FValidaReducaoBaseST"_s);
    }
    bool FValidaNatReceita() override { return r(u"FValidaNatReceita"_s); }
    bool CodProdExit2() override { return r(u"CodProdExit2"_s); }
    bool TipoProdExit2() override { return r(u"TipoProdExit2"_s); }
    bool ReferenciaExit2() override { return r(u"ReferenciaExit2"_s); }
    bool RefFabricanteExit2() override { return r(u"RefFabricanteExit2"_s); }
    bool CodGrupoExit2() override { return r(u"CodGrupoExit2"_s); }
    bool CodSubGrupoExit2() override { return r(u"CodSubGrupoExit2"_s); }
    bool ValidaMarca() override { return r(u"ValidaMarca"_s); }
    bool FValidaFamilia() override { return r(u"FValidaFamilia"_s); }
    bool DescricaoExit2() override { return r(u"DescricaoExit2"_s); }
    // The answer of r is dropped, so naming this routine in falham records the call but stops
    // nothing. PZeraICMSCSTIsento works the same way.
    void PLimpaDescricao() override { r(u"PLimpaDescricao"_s); }
    bool UnidadeEntExit2() override { return r(u"UnidadeEntExit2"_s); }
    bool UnidadeSaidaExit2() override { return r(u"UnidadeSaidaExit2"_s); }
    bool CodClasFisExit2() override { return r(u"CodClasFisExit2"_s); }
    bool CTExit2() override { return r(u"CTExit2"_s); }
    bool CT1Exit2() override { return r(u"CT1Exit2"_s); }
    bool CT2Exit2() override { return r(u"CT2Exit2"_s); }
    bool Mensagem00Exit2() override { return r(u"Mensagem00Exit2"_s); }
    bool Mensagem01Exit2() override { return r(u"Mensagem01Exit2"_s); }
    bool Mensagem02Exit2() override { return r(u"Mensagem02Exit2"_s); }
    bool Mensagem03Exit2() override { return r(u"Mensagem03Exit2"_s); }
    bool MensagemDiversosExit2() override { return r(u"MensagemDiversosExit2"_s); }
    bool MensagemDiversos2Exit2() override { return r(u"MensagemDiversos2Exit2"_s); }
    void MostraOutrasTributacoes() override {}
    // Knows one code only, and in its full seven digits, so the chain has to complete what was
    // typed before asking.
    bool FBuscaCEST(const QString& Codigo) override { return Codigo == u"0100100"; }
    bool FSemSTPorCSTCSOSN() override { return true; }
    QString FDescricaoEnquadramentoIPI(const QString&) override { return u"OUTROS"_s; }
    bool FUtilizaNFSe() override { return false; }
    bool PossuiAtividadeNFSe() override { return false; }
    bool FValidaTipoServico() override { return r(u"FValidaTipoServico"_s); }
    bool FValidaFatorConversao() override { return r(u"FValidaFatorConversao"_s); }
    bool MultDivideExit2() override { return r(u"MultDivideExit2"_s); }
    bool FatorConvBaixaExit2() override { return r(u"FatorConvBaixaExit2"_s); }
    bool MultDivBaixaExit2() override { return r(u"MultDivBaixaExit2"_s); }
    bool CodProdBaixaExit2() override { return r(u"CodProdBaixaExit2"_s); }
    // With no local stock in use, CodLocalExit2 does not appear in the expected order below.
    bool FUsaEstoqueLocal() override { return false; }
    bool CodLocalExit2() override { return r(u"CodLocalExit2"_s); }
    bool PossuiUnidadesVenda() override { return unidadesVenda; }
    bool FValidaProdutoBaixarUnidades() override { return r(u"FValidaProdutoBaixarUnidades"_s); }
    bool FValidaGradesBaixar() override { return r(u"FValidaGradesBaixar"_s); }
    bool ControleSerieExit2() override { return r(u"ControleSerieExit2"_s); }
    bool ControleLoteExit2() override { return r(u"ControleLoteExit2"_s); }
    // The control becomes part of the recorded name, so the GRADE, LOTE and SERIE calls are three
    // separate entries, and each can be made to fail alone.
    bool FValidaControles(const QString& Controle) override { return r(u"FValidaControles "_s + Controle); }
    bool FValidaGenero() override { return r(u"FValidaGenero"_s); }
    bool FValidaCSOSN() override { return r(u"FValidaCSOSN"_s); }
    bool FProdutoSemSTSaida() override { return semSTSaida; }
    bool CstPisCofinsExit2() override { return r(u"CstPisCofinsExit2"_s); }
    bool FValidaParesPisCofins() override { return r(u"FValidaParesPisCofins"_s); }
    bool CodFabricExit2() override { return r(u"CodFabricExit2"_s); }
    bool ValidaFornecedor() override { return r(u"ValidaFornecedor"_s); }
    bool SegmSubTribExit2() override { return r(u"SegmSubTribExit2"_s); }
    bool SegmentoIcmDiversoExit2() override { return r(u"SegmentoIcmDiversoExit2"_s); }
    bool SegmentoIcmLucroExit2() override { return r(u"SegmentoIcmLucroExit2"_s); }
    bool FValidaBaseICMS() override { return r(u"FValidaBaseICMS"_s); }
    void PZeraICMSCSTIsento() override { r(u"PZeraICMSCSTIsento"_s); }
    bool FValidaDadosECommerce() override { return r(u"FValidaDadosECommerce"_s); }
    bool PerguntaInconsistencias(const QString& Pergunta, const QList<TInconsistenciaCadProd>& Linhas) override
    {
        // One entry is added to each list per question, so the size of the lists tells how often
        // the user was asked, and each set of rows can be examined apart.
        perguntas << Pergunta;
        inconsistencias << Linhas;
        return continuar;
    }

    bool csosn0500 = false;
    bool listaPerfisAberta = false;
    int perfis = 0;
    bool unidadesVenda = false;
    // False means the product is under ST on exit, in which case the chain refuses a filled MVA
    // percentage for non-contributors.
    bool semSTSaida = false;
    bool continuar = true;
    // Holds names exactly as r receives them, including the control after the space, as in
    // "FValidaControles LOTE".
    QSet<QString> falham;
    QStringList chamadas;
    QStringList perguntas;
    QList<QList<TInconsistenciaCadProd>> inconsistencias;

private:
    bool r(const QString& Nome)
    {
        // Recorded before the answer is worked out, so the check that fails is itself the last
        // name in the list.
        chamadas << Nome;
        return !falham.contains(Nome);
    }
};

// The price topic under the chain is the real one; only its dialogs are replaced. Each calculation
// window answers as if it had been closed without a result, and every unit counts as registered.
class PrecosSemDialogos : public IRotinasPrecosCadProd {
public:
    void PGuardaValoresMarkup(TValoresMarkup&) override {}
    bool FUnidadeNaoCadastrada(const QString&) override { return false; }
    bool MostrarCalculoMarkup(TValoresMarkup&, int, const QString&, const QString&, const QString&) override
    {
        return false;
    }
    std::optional<TPrecoCustoVendaCalculado> MostrarCalculoCustoVenda(const QString&, const QString&) override
    {
        return std::nullopt;
    }
    void MostrarCalculoCusto() override {}
    void CursorEspera(bool) override {}
};

// The grade dialog choosing nothing.
class GradesSemEscolha : public IRotinasGradesCadProd {
public:
    bool FValidaProdutoBaixado(const QString&) override { return true; }
    bool FValidaControles(const QString&) override { return true; }
    bool PossuiUnidadesVenda() override { return false; }
    bool FTemProdGrade() override { return false; }
    void PLimpaGradesBaixar() override {}
    // Counts the opening and then answers false, as when the user leaves the dialog with nothing
    // chosen. The automatic definition adds to the same counter, so it shows the total of both.
    bool MostrarGradesProduto(TListasGradeCadProd&, bool) override { return ++dialogos, false; }
    bool MostrarDefinicaoAutomatica(TListasGradeCadProd&) override { return ++dialogos, false; }
    int dialogos = 0;
};

// The other topics' checks of a product that passes everything, in order.
const QStringList kOrdemInclusao = {
    u"FCSTObrigatorioAliquota"_s, u"FValidaReducaoBaseST"_s, u"FValidaNatReceita"_s, u"CodProdExit2"_s,
    u"TipoProdExit2"_s, u"ReferenciaExit2"_s, u"RefFabricanteExit2"_s, u"CodGrupoExit2"_s, u"CodSubGrupoExit2"_s,
    u"ValidaMarca"_s, u"FValidaFamilia"_s, u"DescricaoExit2"_s, u"PLimpaDescricao"_s, u"UnidadeEntExit2"_s,
    u"UnidadeSaidaExit2"_s, u"CodClasFisExit2"_s, u"CTExit2"_s, u"CT1Exit2"_s, u"CT2Exit2"_s,
    u"Mensagem00Exit2"_s, u"Mensagem01Exit2"_s, u"Mensagem02Exit2"_s, u"Mensagem03Exit2"_s,
    u"MensagemDiversosExit2"_s, u"MensagemDiversos2Exit2"_s, u"FValidaFatorConversao"_s, u"MultDivideExit2"_s,
    u"FatorConvBaixaExit2"_s, u"MultDivBaixaExit2"_s, u"CodProdBaixaExit2"_s, u"ControleSerieExit2"_s,
    u"ControleLoteExit2"_s, u"FValidaGenero"_s, u"FValidaCSOSN"_s, u"SegmSubTribExit2"_s,
    u"SegmentoIcmDiversoExit2"_s, u"SegmentoIcmLucroExit2"_s, u"Mensagem00Exit2"_s, u"Mensagem01Exit2"_s,
    u"Mensagem02Exit2"_s, u"Mensagem03Exit2"_s, u"FValidaControles GRADE"_s, u"FValidaControles LOTE"_s,
    u"FValidaControles SERIE"_s, u"ControleSerieExit2"_s, u"ControleLoteExit2"_s,
    u"FValidaProdutoBaixarUnidades"_s, u"FValidaBaseICMS"_s, u"PZeraICMSCSTIsento"_s,
};

// Runs the real chain with the real price and grade topics, while the remaining topics are fakes.
// The members are public because the case table's lambdas reach them through a reference to this
// class, which protected access would not allow from a test body.
class VerificacaoCadProd : public TesteComBanco {
public:
    void SetUp() override
    {
        TParametrosBO::destruirInstancia();
        ValoresLogin().FilialLogada = u"01"_s;
        banco.executar(u"DELETE FROM TIPODEPRODUTO"_s);  // the test's own types only
        // Stored as "01" while produto() types "1", so the chain has to complete the code to find
        // it.
        banco.executar(u"INSERT INTO TIPODEPRODUTO (CODTIPOPRODUTO, DESCRICAO) VALUES ('01', 'REVENDA')"_s);
        banco.executar(u"INSERT INTO CFOP (CFOP, DESCRICAO, ENTRADASAIDA, PROCEDENCIA) VALUES ('5102', 'VENDA', 1, 0)"_s);
        // Registered but inactive, for the refusal of the main supplier; the case types only "7".
        banco.executar(u"INSERT INTO FORNECE (CODFORNEC, NOME, ATIVO) VALUES ('000007', 'ACME', 'N')"_s);
        // Inclusion is the starting mode, and produto() does not restore it: a test that changes
        // Opcao keeps the new mode until it sets another.
        estado.Opcao = u"I"_s;
        produto();
    }
    void TearDown() override { TParametrosBO::destruirInstancia(); }
    void parametro(const QString& Sql)
    {
        banco.executar(Sql);
        // Dropped after the statement has run, so the next reader loads the new value. With a
        // plain banco.executar, an instance that is already loaded could go on answering with the
        // old one.
        TParametrosBO::destruirInstancia();
    }

    // A product that passes every check of the chain.
    void produto()
    {
        // Assigned into the same object instead of replacing it, so the context and the topics
        // built on it see the emptied screen.
        visao = VisaoCadProdFalsa();
        // The values sit on the passing side of the checks: prices of 12 above a cost of 10, no
        // grade kind ticked, and empty date masks for no promotion. A check newly added to the
        // chain may need its field filled here.
        for (const auto& [c, t] : std::initializer_list<std::pair<QString, QString>>{
                 {u"CodProd"_s, u"000123"_s}, {u"Descricao"_s, u"PARAFUSO"_s}, {u"TipoProd"_s, u"T"_s},
                 {u"TipoProduto"_s, u"1"_s}, {u"UnidadeSaida"_s, u"UN"_s}, {u"PrecoCusto"_s, u"10"_s},
                 {u"Preco"_s, u"12"_s}, {u"Preco2"_s, u"12"_s}, {u"Preco3"_s, u"12"_s}, {u"Preco4"_s, u"12"_s},
                 {u"Grade"_s, u"NNN"_s}, {u"DataIniPromocao"_s, u"  /  /    "_s},
                 {u"DataFimPromocao"_s, u"  /  /    "_s}})
            visao.DefinirTexto(c, t);
        // Only the calls, the planned failures and the dialogs are reset. The questions, the
        // inconsistencies and flags such as listaPerfisAberta, semSTSaida and continuar keep their
        // values, so a test that changes them and goes on must put them back itself.
        rotinas.chamadas.clear();
        rotinas.falham.clear();
        dialogos.limpar();
    }
    void campo(const QString& Controle, const QString& Texto) { visao.DefinirTexto(Controle, Texto); }
    bool ok() { return verificacao.FValidaCampos(); }

    VisaoCadProdFalsa visao;
    TEstadoCadProd estado;
    // The base's database is there before the topics are made.
    TContextoCadProd contexto{visao, estado, TConexao::getInstancia()->GetConexao()};
    PrecosSemDialogos rotinasPrecos;
    TPrecosCadProd precos{contexto, rotinasPrecos};
    GradesSemEscolha rotinasGrades;
    TGradesCadProd grades{contexto, rotinasGrades};
    RotinasVerificacaoFalsas rotinas;
    TVerificacaoCadProd verificacao{contexto, precos, grades, rotinas};
    DialogosRoteirizados dialogos;
};

}  // namespace

// Establishes the complete order on a passing product, then fails the checks one at a time to see
// where the chain stops. Adding or moving a check means updating kOrdemInclusao.
TEST_F(VerificacaoCadProd, OrdemDaCadeiaEParadaNaPrimeiraFalha)
{
    EXPECT_TRUE(ok());
    EXPECT_THAT(rotinas.chamadas, ElementsAreArray(kOrdemInclusao));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // The chain also tidies what it checks: the "1" that was typed has been written back as "01".
    EXPECT_EQ(visao.Texto(u"TipoProduto"_s), u"01"_s);

    // Each check failing alone ends the chain at its first call; the two
    // routines that only act never stop it.
    for (qsizetype i = 0; i < kOrdemInclusao.size(); ++i) {
        const QString& nome = kOrdemInclusao[i];
        // Failures go by name, so a check that runs twice already stops at its first call.
        // Mensagem00Exit2, for one, stands at positions 19 and 37, and position 37 could never be
        // the stopping point.
        if (kOrdemInclusao.indexOf(nome) != i)
            continue;
        SCOPED_TRACE(nome.toStdString());
        produto();
        // Set after produto(), which empties the list of failures.
        rotinas.falham = {nome};
        // The initial P marks the two routines that act without answering, PLimpaDescricao and
        // PZeraICMSCSTIsento. A real check with such a name would be taken for one of them here.
        const bool acao = nome.startsWith(u'P');
        EXPECT_EQ(ok(), acao);
        // The failing call is included, hence i + 1: with CodProdExit2 at position 3 the list must
        // hold exactly four names.
        EXPECT_THAT(rotinas.chamadas, ElementsAreArray(acao ? kOrdemInclusao : kOrdemInclusao.mid(0, i + 1)));
    }

    // Deletion stops right after the product code, saving nothing.
    produto();
    estado.Opcao = u"E"_s;
    // False here does not mean a failed check, since every one that was asked passed; in a
    // deletion it only keeps the saving from going on.
    EXPECT_FALSE(ok());
    EXPECT_EQ(rotinas.chamadas.last(), u"CodProdExit2"_s);
    // The three tax checks that open the chain and then the product code.
    EXPECT_EQ(rotinas.chamadas.size(), 4);

    // An alteration ends with the e-commerce data.
    produto();
    estado.Opcao = u"A"_s;
    EXPECT_TRUE(ok());
    EXPECT_EQ(rotinas.chamadas.last(), u"FValidaDadosECommerce"_s);
}

// The chain's own checks: the first that fails names its field, and the
// chain asks nothing after it.
TEST_F(VerificacaoCadProd, ChecagensPropriasRecusam)
{
    // A case takes the passing product and spoils one thing through tela, then names the only
    // message expected and the page and field where the user must be left.
    struct Caso {
        const char* nome;
        std::function<void(VerificacaoCadProd&)> tela;
        QString mensagem;
        QString aba;
        QString foco;
    };
    const QString glp = u"A soma dos campos \"GLP derivado %\", \"Gás natural %\" e \"Gás internacional %\" deve "
                        u"ser igual a 100."_s;
    auto gas = [](const char* Terceiro, const char* Peso) {
        // Returns a setter for a GLP product with 50 and 30 already filled, the third share and
        // the weight being left to the case. The copies it captures are pointers to string
        // literals, so they remain valid after gas has returned.
        return [=](VerificacaoCadProd& t) {
            t.campo(u"EdCodAnp"_s, u"210203001"_s);
            t.campo(u"edtPercGLPDerivado"_s, u"50"_s);
            t.campo(u"edtPercGasNatural"_s, u"30"_s);
            t.campo(u"edtPercGasNaturalInternacional"_s, QLatin1String(Terceiro));
            t.campo(u"Peso"_s, QLatin1String(Peso));
        };
    };
    // Several cases sit just past a limit: 50+30+19 gives 99 and not 100, and an MVA of 100,00002
    // is barely over the top. An MVA of 40 is within range and fails only because semSTSaida is
    // false. The CEST 200 fails because the fake knows no other code than 0100100.
    const Caso casos[] = {
        {"no production indicator", [](VerificacaoCadProd& t) { t.campo(u"TipoProd"_s, QString()); },
         u"Indicador de produção não pode ficar em branco."_s, u"DadosIniciais"_s, u"TipoProd"_s},
        {"unknown product type", [](VerificacaoCadProd& t) { t.campo(u"TipoProduto"_s, u"9"_s); },
         u"Tipo de produto não encontrado."_s, u"DadosIniciais"_s, u"TipoProduto"_s},
        {"one-letter unit", [](VerificacaoCadProd& t) { t.campo(u"UnidadeSaida"_s, u"U"_s); },
         u"Unidade de Saída deve possuir 2 (dois) ou mais caracteres para filiais que utilizam sistema de ECF."_s,
         u"DadosIniciais"_s, u"UnidadeSaida"_s},
        {"GLP 50+30+19", gas("19", "13"), glp, u"TabComplementos"_s, u"edtPercGLPDerivado"_s},
        {"GLP without weight", gas("20", "0"),
         u"Quando informado o código ANP \"210203001 - GLP\" é necessário informar o \"Peso\"!"_s,
         u"DadosIniciais"_s, u"Peso"_s},
        {"MVA 100.00002", [](VerificacaoCadProd& t) { t.campo(u"edtPercMvaNaoContribuinte"_s, u"100,00002"_s); },
         u"O value de percentual de MVA para Não Contribuinte deve estar entre 0% e 100%."_s,
         u"DadosTributarios"_s, u"edtPercMvaNaoContribuinte"_s},
        {"MVA for a product under ST",
         [](VerificacaoCadProd& t) { t.campo(u"edtPercMvaNaoContribuinte"_s, u"40"_s); },
         u"A legislação se refere a produtos não sujeitos ao ICMS ST na saída. Percentual de MVA informado "
         u"incorretamente."_s,
         u"DadosTributarios"_s, u"edtPercMvaNaoContribuinte"_s},
        {"CST 000 without rate", [](VerificacaoCadProd& t) { t.campo(u"CodTribut00"_s, u"000"_s); },
         u"Para o código de CST 000 a alíquota de ICMS deve ser maior que zero."_s, u"DadosTributarios"_s,
         u"AliqICMSReg00"_s},
        {"unknown CEST", [](VerificacaoCadProd& t) { t.campo(u"CodCEST"_s, u"200"_s); },
         u"Código CEST informado não cadastrado."_s, u"DadosTributarios"_s, u"CodCEST"_s},
        {"required tax profile",
         [](VerificacaoCadProd& t) {
             // The demand comes from the database and the open list from the fake; with perfis at
             // 0 there is no profile to meet it.
             t.parametro(u"INSERT INTO PERFILIMPOSTO_CONFIG (OBRIGAPERFILIMPOSTO) VALUES (1)"_s);
             t.rotinas.listaPerfisAberta = true;
         },
         u"O sistema está configurado para utilizar o perfil de imposto, \rporém este produto não tem vínculo com "
         u"nenhum perfil de imposto."_s,
         u"DadosTributarios"_s, u"edtCodPerfilImposto"_s},
        {"inactive supplier", [](VerificacaoCadProd& t) { t.campo(u"edCodFornec"_s, u"7"_s); },
         u"O fornecedor 000007 - ACME não poderá ser utilizado como \"Principal Fornecedor\" pois o mesmo está "
         u"DESATIVADO."_s,
         u"DadosIniciais"_s, u"edCodFornec"_s},
        {"PIS without COFINS", [](VerificacaoCadProd& t) { t.campo(u"CstPis"_s, u"01"_s); },
         u"Favor preencher o CST da COFINS."_s, u"DadosTributarios"_s, u"CstCofins"_s},
        {"promotion above price 1",
         [](VerificacaoCadProd& t) {
             // The period is filled along with the price, so that the 13 against a sale price of
             // 12 is the only thing wrong.
             t.campo(u"DataIniPromocao"_s, u"01/01/2027"_s);
             t.campo(u"DataFimPromocao"_s, u"31/01/2027"_s);
             t.campo(u"PrecoPromocional"_s, u"13"_s);
         },
         u"Preço promocional não pode ser maior do que o preço de venda."_s, u"Precos"_s, u"PrecoPromocional"_s},
        {"IPI without framing", [](VerificacaoCadProd& t) { t.campo(u"AliqIPI"_s, u"5"_s); },
         u"Código do Enquadramento do IPI não pode ficar em branco para Produto com informações de IPI."_s,
         u"DadosTributarios"_s, u"CodEnquad"_s},
        {"agrochemical packaging", [](VerificacaoCadProd& t) { t.campo(u"ckAgrotoxico"_s, u"S"_s); },
         u"Tipo e material da embalagem é obrigatório para agrotóxico"_s, u"TabComplementos"_s,
         u"cbxTipoMatEmbalagem"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        produto();
        // Undoes what the tax profile case writes, which would otherwise make the profile required
        // in the cases after it. It has to come before tela, or it would erase that case's own
        // row.
        parametro(u"DELETE FROM PERFILIMPOSTO_CONFIG"_s);
        rotinas.listaPerfisAberta = false;
        c.tela(*this);
        EXPECT_FALSE(ok());
        // Exactly one message: the chain must neither repeat it nor go on to complain about a
        // later field.
        EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem));
        // The page matters as much as the focus, since the field at fault may be on a page that is
        // not showing.
        EXPECT_EQ(visao.AbaAtual(u"PageProdutos"_s), c.aba);
        EXPECT_EQ(visao.Focado(), c.foco);
    }

    parametro(u"DELETE FROM PERFILIMPOSTO_CONFIG"_s);
    rotinas.listaPerfisAberta = false;
    // The sums and bounds that pass: GLP 50+30+20 and MVA exactly 100 on a
    // product without ST on exit.
    produto();
    // Builds the setter and applies it at once: 50+30+20 makes 100, and the weight of 13 satisfies
    // the other GLP check.
    gas("20", "13")(*this);
    campo(u"edtPercMvaNaoContribuinte"_s, u"100"_s);
    // Needed for the MVA just typed: at 100 it is within range, but it would still be refused for
    // a product under ST.
    rotinas.semSTSaida = true;
    // The leading blank stands where a zero belongs. The chain has to turn it into "0100100", both
    // to find the code and to write it back to the field.
    campo(u"CodCEST"_s, u" 100100"_s);
    EXPECT_TRUE(ok());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(visao.Texto(u"CodCEST"_s), u"0100100"_s);

    // A manufacturer the screen's mandatory fields require.
    banco.executar(u"UPDATE CAMPOSOBRIGATORIOS SET OBRIGATORIO = 1 WHERE ROTINA = 'PRODUTO' AND CAMPO = 'FABRICANTE'"_s);
    // The basic product never fills the manufacturer and has passed without it so far, so this
    // refusal comes from the updated table alone.
    produto();
    EXPECT_FALSE(ok());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Fabricante não pode ficar em branco."_s));
    EXPECT_EQ(visao.Focado(), u"CodFabric"_s);
}

// A CFOP of the other side of the state line is refused by its first digit.
TEST_F(VerificacaoCadProd, CfopPadrao)
{
    // With this setting the standard CFOPs are demanded. In the other tests they are blank and
    // nobody complains.
    parametro(u"UPDATE PARANF SET IMPORTACFOPORCPDV = 'S'"_s);
    // 5102 is registered and right for sales within the state, so this field passes; the same code
    // in the other field is refused, as that one must begin with 6.
    campo(u"CFOPDentroUF"_s, u"5102"_s);
    campo(u"CFOPForaUF"_s, u"5102"_s);
    EXPECT_FALSE(ok());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"CFOP para fora do estado, o campo deve começar com 6."_s));
    // The field lies on an inner page, so the chain has to select it inside the tax page as well.
    EXPECT_EQ(visao.AbaAtual(u"DadosTrib"_s), u"Outros"_s);

    produto();
    // produto() has already cleared both CFOPs; the blank is written out to show what is being
    // refused.
    campo(u"CFOPDentroUF"_s, QString());
    EXPECT_FALSE(ok());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Informe o CFOP padrão para saída."_s));
}

// CST 060 without a profile, ST and CEST: two rows, asked once; "no"
// stops the confirmation.
TEST_F(VerificacaoCadProd, InconsistenciasPerguntadasUmaVez)
{
    campo(u"CodTribut00"_s, u"060"_s);
    // Only the user's answer makes ok() fail here. The inconsistencies are recommendations, and
    // the same rows pass further down with a yes.
    rotinas.continuar = false;
    EXPECT_FALSE(ok());
    ASSERT_EQ(rotinas.inconsistencias.size(), 1);
    EXPECT_THAT(rotinas.perguntas, ElementsAre(u"Foram encontradas as seguintes inconsistências no cadastro do "
                                               u"produto. Deseja continuar mesmo assim?"_s));
    const QList<TInconsistenciaCadProd>& linhas = rotinas.inconsistencias.first();
    // Both rows come from the one CST and are gathered before asking, which is why there is a
    // single question.
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0].Codigo, u"000123"_s);
    EXPECT_EQ(linhas[0].Recomendacao, u"Para CST 060, recomenda-se marcar ICMS ST (Entrada)"_s);
    EXPECT_EQ(linhas[1].Recomendacao, u"Para CST 060, recomenda-se preencher CEST"_s);

    // The list starts empty at the next confirmation.
    rotinas.continuar = true;
    EXPECT_TRUE(ok());
    // Two rows and not four: the second confirmation does not carry over those of the first.
    EXPECT_EQ(rotinas.inconsistencias.last().size(), 2);
}

// Without ST on exit configured, regimes with CST ending in 10 get the
// notice once; when the setting does not let them through the first one
// stops the chain.
TEST_F(VerificacaoCadProd, STNaSaidaNaoConfigurada)
{
    parametro(u"UPDATE PARACAD SET SUBSTRIBSAIDA = 'N'"_s);
    parametro(u"UPDATE PARAFAT SET VALIDASTSAIDAGRAVACAOPRODUTO = 1"_s);
    // "010" ends in 10 in three regimes at once, so a notice given per regime would show up as
    // three dialogs.
    for (const QString& c : {u"CodTribut00"_s, u"CodTribut01"_s, u"CodTribut02"_s})
        campo(c, u"010"_s);
    EXPECT_TRUE(ok());
    EXPECT_EQ(dialogos.textos().size(), 1);
    // Only the opening sentence is compared, so the rest of the message may change without
    // breaking the test.
    EXPECT_TRUE(dialogos.textos().first().startsWith(u"O sistema não está configurado para utilizar ST na saída."_s));

    parametro(u"UPDATE PARAFAT SET VALIDASTSAIDAGRAVACAOPRODUTO = 0"_s);
    dialogos.limpar();
    // Cleared by hand because produto() would also wipe the three CST fields that this second run
    // needs.
    rotinas.chamadas.clear();
    EXPECT_FALSE(ok());
    EXPECT_EQ(dialogos.textos().size(), 1);
    // Shows where the check stands: after the first call of the chain and before
    // FValidaReducaoBaseST.
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"FCSTObrigatorioAliquota"_s));
}

// A new product with a ticked kind and no grades: OK opens the grade
// dialog once, and when nothing was chosen refuses on the "Grade" button.
TEST_F(VerificacaoCadProd, ProdutoComGradeSemGradesRecusado)
{
    // One letter for each grade kind, S for ticked; here the first kind is on.
    campo(u"Grade"_s, u"SNN"_s);
    EXPECT_FALSE(ok());
    // The chain opens the dialog itself, but only once: when it closes with nothing chosen, the
    // refusal follows instead of a second opening.
    EXPECT_EQ(rotinasGrades.dialogos, 1);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"ATENÇÃO: O produto a ser cadastrado utiliza grade.\rSelecione uma ou "
                                               u"mais grades para continuar o cadastro."_s));
    EXPECT_EQ(visao.Focado(), u"btGrade"_s);
    // The grades are checked near the very end: of the expected order only PZeraICMSCSTIsento is
    // still to come, and it must not run.
    EXPECT_EQ(rotinas.chamadas.last(), u"FValidaBaseICMS"_s);

    // A service may not control grade where grades are controlled.
    parametro(u"UPDATE PARAFAT SET CONTROLEGRADE = 'S'"_s);
    // Starts again from the passing product, since the ticked kind, the message and the recorded
    // calls of the first part are still there.
    produto();
    campo(u"Grade"_s, u"NSN"_s);
    campo(u"TipoProd"_s, u"S"_s);
    campo(u"MostraNBSCodigo"_s, u"1.01"_s);
    campo(u"MostraNBSDescricao"_s, u"SERVICO"_s);
    EXPECT_FALSE(ok());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Este produto e um serviço e não poderá controlar grade."_s));
    // The refusal also unticks the grade kinds, so the screen no longer shows the forbidden
    // combination.
    EXPECT_EQ(visao.Texto(u"Grade"_s), u"NNN"_s);
}

}  // namespace teste_registers_products_verificacao_cad_prod_test
