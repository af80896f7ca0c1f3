// The identification, unit and grouping fields of the product register on
// a fresh database, through the engine's test screen: the code typed in
// each mode, the production indicator, the computed bar code, the
// description cleaning, group/subgroup/family, the units with their factor
// and letter, manufacturer and stock place, and the price letters.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "registers/products/estado_cad_prod.h"
#include "registers/products/identificacao_cad_prod.h"
#include "registers/products/visao_cad_prod_falsa.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_products_identificacao_cad_prod_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Records what the fields ask of the other topics and the window.
class RotinasIdentFalsas : public IRotinasIdentificacaoCadProd {
public:
    // The object keeps a reference, not a copy, so the state must outlive it; the fixture declares
    // estado ahead of rotinas for this reason.
    explicit RotinasIdentFalsas(TEstadoCadProd& Estado) : estado(Estado) {}

    // This call and ZerarTeclaPressionada act on the shared state instead of being recorded. Tests
    // check them through CodigoPendente and TeclaPressionada, and lists compared with ElementsAre
    // stay free of them.
    void DefinirCodigoPendente(const QString& Codigo) override { estado.CodigoPendente = Codigo; }
    void ZerarTeclaPressionada() override { estado.TeclaPressionada = 0; }
    void MarcarRegistroCarregado() override { chamadas << u"MarcarRegistroCarregado"_s; }
    void PTestaPermissao() override { chamadas << u"PTestaPermissao"_s; }
    void PHabilitaGradeServico() override { chamadas << u"PHabilitaGradeServico"_s; }
    // Yes/no questions that no test here varies get a fixed answer and leave no trace in chamadas,
    // so they cannot disturb the exact comparisons.
    bool FUsaSTNaSaidaPorUF() override { return false; }
    void CarregaSTPorUF() override { chamadas << u"CarregaSTPorUF"_s; }
    void PVerificaProdutoBaixarSped() override { chamadas << u"PVerificaProdutoBaixarSped"_s; }
    void PMostraDados() override { chamadas << u"PMostraDados"_s; }
    void PExclui() override { chamadas << u"PExclui"_s; }
    void PCamposEnabled() override { chamadas << u"PCamposEnabled"_s; }
    void PCamposNaoEnabled() override { chamadas << u"PCamposNaoEnabled"_s; }
    void PVisibilidadeServico() override { chamadas << u"PVisibilidadeServico"_s; }
    void VerificaUnidades() override { chamadas << u"VerificaUnidades"_s; }
    bool FEhKitCabecalho(const QString&) override { return false; }
    bool FValidaFatorConversao() override { return true; }
    // Works as a pair with DescartaUnidadesVenda: after the discard the answer turns to false,
    // which is how a test can tell a message given once from one given on every exit.
    bool PossuiUnidadesVenda() override { return unidadesVenda; }
    void DescartaUnidadesVenda() override { unidadesVenda = false; }
    bool FValidaLocalizacao() override { return true; }
    bool FValidaFarmaciaPopular() override { return true; }
    void PAvisaDesativacaoEcommerce() override { chamadas << u"PAvisaDesativacaoEcommerce"_s; }
    bool PerfisImpostoVazios() override { return true; }
    QString NivelAcesso() override { return nivel; }
    void FocarProximo() override { chamadas << u"FocarProximo"_s; }
    // The argument is joined to the name after one space, so an expected entry reads "AbrirLista
    // MostraTipoProduto". AbrirCadastro and MostrarFornecedoresProduto follow the same pattern.
    void AbrirLista(const QString& Controle) override { chamadas << u"AbrirLista "_s + Controle; }
    QString ListaAberta() override { return listaAberta; }
    void AbrirCadastro(const QString& Nome) override { chamadas << u"AbrirCadastro "_s + Nome; }
    // An empty optional stands for a search closed without a choice, and that is the answer until
    // a test fills grupoEscolhido. Unlike LocalizaFabricante, this search is not recorded.
    std::optional<TCodigoDescricaoCadProd> LocalizaGrupo() override { return grupoEscolhido; }
    std::optional<TCodigoDescricaoCadProd> LocalizaFabricante() override
    {
        chamadas << u"LocalizaFabricante"_s;
        return fabricanteEscolhido;
    }
    void MostrarFornecedoresProduto(bool SomenteLeitura) override
    {
        chamadas << u"MostrarFornecedoresProduto "_s + (SomenteLeitura ? u"S"_s : u"N"_s);
    }
    void MostrarJanela() override { chamadas << u"MostrarJanela"_s; }
    bool ValidaFornecedorPrincipal() override { return true; }

    TEstadoCadProd& estado;
    // Calls in the order they arrive. Tests compare the whole list, so an extra call or a changed
    // order fails them; clear it before checking a second step.
    QStringList chamadas;
    bool unidadesVenda = false;
    // Starts at "3", one of the levels for which the conversion factor may open. Tests about
    // levels overwrite it for each case.
    QString nivel = u"3"_s;
    QString listaAberta;
    std::optional<TCodigoDescricaoCadProd> grupoEscolhido;
    std::optional<TCodigoDescricaoCadProd> fabricanteEscolhido;
};

// Each test gets its own view, state, recorder and rows. A test sets the mode and the field texts,
// calls one handler through campos(), then reads back the fields, the dialogs and the recorded
// calls.
class IdentificacaoCadProd : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The parameter object is a shared instance that would otherwise carry values read by an
        // earlier test into this one. It is dropped again in TearDown so that nothing leaks the
        // other way.
        TParametrosBO::destruirInstancia();
        // The login values are global as well and must match the rows below: branch 03 is the one
        // inserted in FILIAIS and the prefix expected in generated codes, and JOAO is the user
        // whose CADUSUA row some tests add.
        ValoresLogin().FilialLogada = u"03"_s;
        ValoresLogin().UsuarioLogado = u"JOAO"_s;
        // The manufacturer test gives one of its manufacturers this same CNPJ to provoke the
        // refusal, so the two literals must stay equal.
        banco.executar("INSERT INTO FILIAIS (CODEMPRESA, CGC) VALUES ('03', '11222333000181')");
        // The one product that exists from the start. Codes such as 000124 or 999 are used
        // elsewhere precisely because they have no row here.
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, CODGRUPO, REFERENCIA) VALUES "
                       "('000123', 'PARAFUSO', 'P', '007', '7891000100103')");
        // Only group 007 has markups and, below, a subgroup. Group 008 has neither, which lets a
        // test pair an existing group with a subgroup belonging to another.
        banco.executar("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO, MARKUPPRECO1, MARKUPPRECO2, MARKUPPRECO3, "
                       "MARKUPPRECO4) VALUES ('007', 'FERRAGENS', 20, 10, 0, 0)");
        banco.executar("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('008', 'TINTAS')");
        banco.executar("INSERT INTO SUBGRUP (CODGRUPO, CODSUBGRUPO, DESCRICAO) VALUES ('007', '001', 'PARAFUSOS')");
        banco.executar("INSERT INTO FAMILIA (CODIGO, DESCRICAO) VALUES ('01', 'METAIS')");
        banco.executar("INSERT INTO UNIDADES (UNIDADE, FATORCONVERSAO) VALUES ('UN', 1)");
        banco.executar("INSERT INTO UNIDADES (UNIDADE, FATORCONVERSAO) VALUES ('CX', 1)");
        // The only unit whose own factor is not 1, kept for the refusal in the unit test.
        banco.executar("INSERT INTO UNIDADES (UNIDADE, FATORCONVERSAO) VALUES ('DZ', 12)");
        conexao = TConexao::getInstancia()->GetConexao();
        // The context is built with the view and the state only, so the connection has to be
        // filled in here, before the first campos() call hands the context on.
        contexto.Conexao = conexao;
    }
    // The single-row parameter table given, with the columns set.
    void parametro(const char* Tabela, const char* Colunas)
    {
        const QString tabela = QLatin1String(Tabela);
        // The UPDATE below changes nothing in an empty table, so a row of defaults is created
        // first. It has no WHERE clause, which is right only while the table holds a single row.
        if (banco.valor(u"SELECT COUNT(*) FROM "_s + tabela).toInt() == 0)
            banco.executar(u"INSERT INTO "_s + tabela + u" DEFAULT VALUES"_s);
        banco.executar(u"UPDATE "_s + tabela + u" SET "_s + QLatin1String(Colunas));
        // Values already read would hide the UPDATE. Dropping the instance makes the next read see
        // the new columns, so a test can change parameters halfway through.
        TParametrosBO::destruirInstancia();
    }
    void TearDown() override { TParametrosBO::destruirInstancia(); }

    // The object is created on first use, so a test can insert rows and set state beforehand.
    // Later calls return the same object, and what it remembers, such as the markups of the group,
    // survives from one call to the next.
    TIdentificacaoCadProd& campos()
    {
        if (!identificacao)
            identificacao = std::make_unique<TIdentificacaoCadProd>(contexto, rotinas);
        return *identificacao;
    }
    void modo(const char* Opcao) { estado.Opcao = QLatin1String(Opcao); }
    // Records one movement of the product in branch 03, the logged branch. The code goes into the
    // SQL text as it stands, so pass it already padded to six digits and without quotes.
    void movimentar(const char* CodProd)
    {
        banco.executar(QStringLiteral("INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, SEQUENCIA, "
                                      "TIPOAGENTE, CODIGOAGENTE, TIPOMOV, DOCUMENTO) VALUES ('03', '%1', '0000', "
                                      "'2026-12-01', 1, 'C', '1', 'VD', '1')")
                           .arg(QLatin1String(CodProd)));
    }

    // The order of these members matters. rotinas and contexto are initialised from visao and
    // estado, which must come first, and identificacao comes last so that it is destroyed before
    // the objects it was given.
    TSQLConnection* conexao = nullptr;
    DialogosRoteirizados dialogos;
    VisaoCadProdFalsa visao;
    TEstadoCadProd estado;
    RotinasIdentFalsas rotinas{estado};
    TContextoCadProd contexto{visao, estado, nullptr};
    std::unique_ptr<TIdentificacaoCadProd> identificacao;
};

}  // namespace

// The typed code is padded to six and takes the branch's code in front
// under the numbering modes 1 and 3; a new code passes in inclusion.
TEST_F(IdentificacaoCadProd, CodigoDigitadoCompletadoConformeANumeracao)
{
    struct Caso {
        int numeracao;
        const char* digitado;
        const char* esperado;
    };
    // In mode 1 the branch takes two digits and the number four: "03" and "0012" give 030012. In
    // mode 3 the branch takes one digit and the number five: "3" and "00012" give 300012. Modes 0
    // and 2 only pad. A code that is too long keeps its last six digits, so 1234567 becomes
    // 234567.
    const Caso casos[] = {
        {0, "12", "000012"}, {2, "12", "000012"}, {1, "12", "030012"},
        {3, "12", "300012"}, {2, "1234567", "234567"},
    };
    modo("I");
    for (const Caso& c : casos) {
        estado.ModoCodigoProduto = c.numeracao;
        visao.DefinirTexto(u"CodProd"_s, QLatin1String(c.digitado));
        EXPECT_TRUE(campos().CodProdExit2()) << c.numeracao << c.digitado;
        EXPECT_EQ(visao.Texto(u"CodProd"_s), QLatin1String(c.esperado));
        EXPECT_EQ(estado.CodigoPendente, QLatin1String(c.esperado));
    }
    // A code without a product is the normal case in inclusion, so there is no message, and
    // CodProdExit2 by itself sets off none of the calls that CodProdExit makes.
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_THAT(rotinas.chamadas, IsEmpty());
}

// Leaving the code with Enter makes it the pending code, names the product
// in the caption and lets the other topics follow.
TEST_F(IdentificacaoCadProd, SaidaDoCodigoComEnter)
{
    modo("I");
    // The key left in the state is how the handlers learn that the field was left with Enter; the
    // test has no real keyboard event.
    estado.TeclaPressionada = Qt::Key_Return;
    visao.DefinirTexto(u"CodProd"_s, u"77"_s);
    visao.DefinirTexto(u"Descricao"_s, u"ARRUELA"_s);
    campos().CodProdExit();
    EXPECT_EQ(estado.CodigoPendente, u"000077"_s);
    // The key is used up by this exit. A handler running afterwards would otherwise take the same
    // Enter as its own, and the second half of this test depends on it being zero.
    EXPECT_EQ(estado.TeclaPressionada, 0);
    EXPECT_EQ(visao.titulo, u"Cadastro de Produtos - 000077 - ARRUELA"_s);
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"PVerificaProdutoBaixarSped"_s, u"PHabilitaGradeServico"_s));
    // Without Enter only the grade/service pages follow.
    rotinas.chamadas.clear();
    // No key is set again, so this exit counts as one without Enter: 88 stays in the field, while
    // the pending code is still 000077 from the first exit.
    visao.DefinirTexto(u"CodProd"_s, u"88"_s);
    campos().CodProdExit();
    EXPECT_EQ(estado.CodigoPendente, u"000077"_s);
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"PHabilitaGradeServico"_s));
}

// Each mode and what it makes of a code found or not found.
TEST_F(IdentificacaoCadProd, CodigoEncontradoOuNaoEmCadaModo)
{
    struct Caso {
        const char* opcao;
        const char* codigo;
        bool aceita;
        const char* mensagem;
    };
    // Product 000123 exists and 999 does not, so each refusal comes from the pairing of mode and
    // code: an existing code is wrong only in inclusion, a missing one is wrong in alteration and
    // consultation.
    const Caso casos[] = {
        {"I", "123", false, "Código já cadastrado."},
        {"A", "999", false, "Código não cadastrado."},
        {"C", "999", false, "Código não cadastrado."},
        {"A", "", false, "Código não pode ficar em branco."},
    };
    for (const Caso& c : casos) {
        modo(c.opcao);
        visao.DefinirTexto(u"CodProd"_s, QLatin1String(c.codigo));
        // Messages pile up in the script, so they are cleared for each row; the comparison below
        // must see this row's message alone.
        dialogos.limpar();
        EXPECT_FALSE(campos().CodProdExit2()) << c.opcao << c.codigo;
        EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
        // A refused code is wiped and the focus returns to the field, so the user starts again
        // from an empty code and not from the rejected one.
        EXPECT_EQ(visao.Texto(u"CodProd"_s), QString()) << c.opcao << c.codigo;
        EXPECT_EQ(visao.Focado(), u"CodProd"_s);
    }
    EXPECT_THAT(rotinas.chamadas, IsEmpty());
}

// In consultation the product is shown read-only, Cancel takes the focus
// and the cost button opens only for a user with "C" among his letters.
TEST_F(IdentificacaoCadProd, ConsultaMostraSomenteLeituraEFocaCancelar)
{
    // The entries are separated by slashes. "C" is the one that enables CalculaCusto below; the
    // digits name price levels.
    banco.executar("INSERT INTO CADUSUA (USUARIO, PRECOSAALTERAR) VALUES ('JOAO', '1/2/C')");
    modo("C");
    // "123" is typed without zeros on purpose: the padding has to happen before the lookup, since
    // the row holds 000123.
    visao.DefinirTexto(u"CodProd"_s, u"123"_s);
    EXPECT_TRUE(campos().CodProdExit2());
    EXPECT_EQ(visao.Texto(u"CodProd"_s), u"000123"_s);
    EXPECT_EQ(visao.Focado(), u"BtCancelar"_s);
    EXPECT_FALSE(visao.Habilitado(u"BtOk"_s));
    EXPECT_TRUE(visao.Habilitado(u"btExportar"_s));
    EXPECT_TRUE(visao.Habilitado(u"CalculaCusto"_s));
    EXPECT_FALSE(visao.Visivel(u"GroupBoxAtividadeNfse"_s));
    // The order is part of the check: the data is shown, the permissions are applied, the fields
    // are closed, and only then is the record marked as loaded.
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"PMostraDados"_s, u"PTestaPermissao"_s, u"PCamposNaoEnabled"_s,
                                              u"MarcarRegistroCarregado"_s));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// Alteration opens the fields and closes the code; deletion deletes.
TEST_F(IdentificacaoCadProd, AlteracaoFechaOCodigoEExclusaoExclui)
{
    modo("A");
    visao.DefinirTexto(u"CodProd"_s, u"123"_s);
    // PMostraDados is only recorded here and fills no field, so the test itself supplies the type
    // that loading the product would have put on the screen.
    visao.DefinirTexto(u"TipoProd"_s, u"P"_s);
    EXPECT_TRUE(campos().CodProdExit2());
    // Once a product is open for alteration, its code and the previous/next buttons are closed, so
    // the fields being edited cannot come to stand under another product's code.
    EXPECT_FALSE(visao.Habilitado(u"CodProd"_s));
    EXPECT_FALSE(visao.Habilitado(u"BtAnterior"_s));
    EXPECT_FALSE(visao.Habilitado(u"BtProximo"_s));
    EXPECT_EQ(visao.Focado(), u"TipoProd"_s);
    EXPECT_TRUE(visao.Habilitado(u"CodEnquad"_s));
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"PMostraDados"_s, u"PCamposEnabled"_s, u"VerificaUnidades"_s));

    modo("E");
    rotinas.chamadas.clear();
    // The alteration above closed the code field, and the same view is used again, so it must be
    // opened for the second half to start as a fresh screen would.
    visao.Habilitar(u"CodProd"_s, true);
    visao.DefinirTexto(u"CodProd"_s, u"123"_s);
    EXPECT_TRUE(campos().CodProdExit2());
    // The product is shown before PExclui runs. PCamposEnabled and VerificaUnidades are missing
    // because nothing is edited in this mode.
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"PMostraDados"_s, u"PExclui"_s));
}

// The purchase-order screen's entry consults the product and focuses Alter.
TEST_F(IdentificacaoCadProd, ConsultaDeOutraTelaMostraAJanela)
{
    // Gives the fake button its effect. PConsultaProduto reaches consultation by way of BtCons, so
    // without this handler the mode would not become "C" and the code would not be looked up as a
    // consultation.
    visao.Cliques[u"BtCons"_s] = [this] { estado.Opcao = u"C"_s; };
    campos().PConsultaProduto(u"123"_s);
    EXPECT_EQ(visao.Texto(u"CodProd"_s), u"000123"_s);
    EXPECT_TRUE(rotinas.chamadas.contains(u"MostrarJanela"_s));
    EXPECT_EQ(visao.Focado(), u"BtAlt"_s);
}

// The production indicator is one of the four letters, nothing else.
TEST_F(IdentificacaoCadProd, IndicadorDeProducaoSoUmaDasQuatroLetras)
{
    struct Caso {
        const char* tipo;
        int indice;  // -1: refused
    };
    // The index is the letter's position in T, P, I, S, and lower case counts too. "TP" and "IS"
    // are there because a plain substring search in "TPIS" would accept them, although each is two
    // letters.
    const Caso casos[] = {{"T", 0}, {"p", 1}, {"I", 2}, {"S", 3}, {"TP", -1}, {"X", -1}, {"IS", -1}};
    modo("I");
    for (const Caso& c : casos) {
        visao.DefinirTexto(u"TipoProd"_s, QLatin1String(c.tipo));
        dialogos.limpar();
        const bool aceita = campos().TipoProdExit2();
        EXPECT_EQ(aceita, c.indice >= 0) << c.tipo;
        // The list beside the field must agree with the outcome: a refused letter leaves it at -1,
        // with nothing chosen, as well as emptying the field.
        EXPECT_EQ(visao.Indice(u"MostraTipoProd"_s), c.indice) << c.tipo;
        if (aceita) {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        } else {
            EXPECT_THAT(dialogos.textos(), ElementsAre(u"Tipo de produto inválido."_s));
            EXPECT_EQ(visao.Texto(u"TipoProd"_s), QString());
        }
    }
}

// A service loses the write-off product and its other sale units, once.
TEST_F(IdentificacaoCadProd, ServicoDescartaUnidadesDeVendaEProdutoABaixar)
{
    modo("A");
    // Product 000123 is not needed here; the other sale units exist only as this flag, which the
    // discard turns off.
    rotinas.unidadesVenda = true;
    visao.DefinirTexto(u"CodProdBaixa"_s, u"000200"_s);
    visao.DefinirTexto(u"TipoProd"_s, u"S"_s);
    EXPECT_TRUE(campos().TipoProdExit2());
    // The second exit finds no units left to discard and so stays silent. That is why exactly one
    // message is expected for two calls.
    EXPECT_TRUE(campos().TipoProdExit2());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Serviços não podem ter múltiplas unidades cadastradas."_s));
    EXPECT_FALSE(rotinas.unidadesVenda);
    EXPECT_EQ(visao.Texto(u"CodProdBaixa"_s), QString());
    EXPECT_FALSE(visao.Habilitado(u"CodProdBaixa"_s));
    EXPECT_FALSE(visao.Habilitado(u"BtUnidSaida"_s));
    // A service has the fixed genre "00", whatever classification is on the screen.
    EXPECT_EQ(visao.Texto(u"CodGeneroItem"_s), u"00"_s);

    // Back to own production: the genre comes from the NCM, the IPI opens.
    visao.DefinirTexto(u"MostraClassific"_s, u"73181500"_s);
    visao.DefinirTexto(u"TipoProd"_s, u"P"_s);
    // Called directly because the dependent fields follow each change of the letter, not only
    // leaving the field. The genre is the first two digits of the NCM: 73181500 gives 73.
    campos().TipoProdChange();
    EXPECT_EQ(visao.Texto(u"CodGeneroItem"_s), u"73"_s);
    EXPECT_TRUE(visao.Habilitado(u"AliqIPI"_s));
    EXPECT_FALSE(visao.Visivel(u"GroupBoxAtividadeNfse"_s));
    visao.DefinirTexto(u"AliqIPI"_s, u"5"_s);
    visao.DefinirTexto(u"TipoProd"_s, u"T"_s);
    campos().TipoProdChange();
    // Type T closes the IPI rate and also empties it, so the 5 typed under own production cannot
    // remain in a field the user can no longer reach.
    EXPECT_EQ(visao.Texto(u"AliqIPI"_s), QString());
    EXPECT_FALSE(visao.Habilitado(u"AliqIPI"_s));
}

// The computed bar code: "7", the code in eleven digits, the check digit.
TEST_F(IdentificacaoCadProd, ReferenciaCalculadaEan13)
{
    // Worked through for 000123: the twelve digits are 700000000123. Weights 1 and 3 alternate
    // from the left, giving 7 + 2 = 9 and (1 + 3) x 3 = 12. The sum is 21, and 9 more reach 30, so
    // the check digit is 9.
    EXPECT_EQ(TIdentificacaoCadProd::FReferencia(u"000123"_s), u"7000000001239"_s);
    // Covers the case where the weighted sum is already a multiple of ten: 7 + 1 x 3 = 10. The
    // check digit must then be 0, not 10.
    EXPECT_EQ(TIdentificacaoCadProd::FReferencia(u"1"_s), u"7000000000010"_s);
    EXPECT_EQ(TIdentificacaoCadProd::FReferencia(u"030012"_s), u"7000000300127"_s);
    // The code must be numeric. A letter raises an exception instead of yielding a reference, and
    // callers have to expect that.
    EXPECT_ANY_THROW(TIdentificacaoCadProd::FReferencia(u"A00123"_s));

    campos().CalculaReferenciaClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Válido somente na alteração."_s));
    // Nothing but the code changes between the two clicks. The first is refused because the code
    // field is blank, despite a message that speaks of the alteration mode.
    visao.DefinirTexto(u"CodProd"_s, u"000123"_s);
    campos().CalculaReferenciaClick();
    EXPECT_EQ(visao.Texto(u"Referencia"_s), u"7000000001239"_s);
}

// A reference finds its product, directly or as an old reference, among
// the branch's codes when codes carry the branch.
TEST_F(IdentificacaoCadProd, LocalizaProdutoPelaReferencia)
{
    // ANTIGA is not a reference of any product. It leads to the current reference, and that in
    // turn to product 000123, so the second search takes two steps.
    banco.executar("INSERT INTO RELACIONAREFANT (REFERENCIAANTIGA, REFERENCIAATUAL) VALUES ('ANTIGA', "
                   "'7891000100103')");
    EXPECT_TRUE(campos().FLocalizaPorReferencia(u"7891000100103"_s));
    EXPECT_EQ(estado.CodigoPendente, u"000123"_s);
    // Cleared so that the next check proves the second search filled it, and not the first.
    estado.CodigoPendente.clear();
    EXPECT_TRUE(campos().FLocalizaPorReferencia(u"ANTIGA"_s));
    EXPECT_EQ(estado.CodigoPendente, u"000123"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // From here on only codes starting with the logged branch, 03, are considered. 000123 starts
    // with 00, so the same reference that worked above is no longer found.
    parametro("PARACAD", "CODEMPRESAPROD = 'S'");
    EXPECT_FALSE(campos().FLocalizaPorReferencia(u"7891000100103"_s));
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Código não encontrado."_s));
    EXPECT_EQ(visao.Focado(), u"Referencia"_s);
}

// With references not to be repeated, another product's reference is
// refused; the product's own passes.
TEST_F(IdentificacaoCadProd, ReferenciaRepetidaRecusada)
{
    parametro("PARAFAT", "REPETIRREF = 'N'");
    // The field holds the same reference for both checks, since the first one accepts it and
    // leaves it there. Only the product code changes, from its owner to 000124.
    visao.DefinirTexto(u"Referencia"_s, u"7891000100103"_s);
    visao.DefinirTexto(u"CodProd"_s, u"000123"_s);
    EXPECT_TRUE(campos().ReferenciaExit2());
    visao.DefinirTexto(u"CodProd"_s, u"000124"_s);
    EXPECT_FALSE(campos().ReferenciaExit2());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Referência já informada."_s));
    EXPECT_EQ(visao.Texto(u"Referencia"_s), QString());
}

// Where NF-e items go without GTIN refused, the reference must be a valid
// bar code unless the user keeps it.
TEST_F(IdentificacaoCadProd, ReferenciaConferidaComoGtin)
{
    // This setting is kept per branch, so the row must carry the logged branch's code. It has no
    // effect by itself until UsaNFe is turned on below.
    banco.executar("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES ('03', "
                   "'ENVIARSEMGTIN', 'I', 1)");
    visao.DefinirTexto(u"CodProd"_s, u"000124"_s);
    // The right check digit for 789100010010 is 3: 17 + 10 x 3 = 47, and 3 more reach 50. Ending
    // in 4 makes this an invalid bar code of the correct length.
    visao.DefinirTexto(u"Referencia"_s, u"7891000100104"_s);
    EXPECT_TRUE(campos().ReferenciaExit2());  // the branch issues no NF-e
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    estado.UsaNFe = true;
    // The answer has to be scripted before the call that asks. "No" drops the reference; "yes",
    // further down, keeps it although it is invalid.
    dialogos.responder(false);
    EXPECT_FALSE(campos().ReferenciaExit2());
    EXPECT_EQ(visao.Texto(u"Referencia"_s), QString());
    // Stops the test if there is no message, because first() on an empty list in the next check
    // would be undefined.
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().startsWith(u"O dígito verificador da referência do produto é inválido."_s));
    visao.DefinirTexto(u"Referencia"_s, u"7891000100104"_s);
    dialogos.responder(true);
    EXPECT_TRUE(campos().ReferenciaExit2());
    EXPECT_EQ(visao.Texto(u"Referencia"_s), u"7891000100104"_s);
}

// Accents become plain letters and the listed signs go, with the warning
// only when the cleaning changed more than spaces.
TEST_F(IdentificacaoCadProd, DescricaoLimpaDeAcentosESinais)
{
    struct Caso {
        const char* digitado;
        const char* limpo;
        bool aviso;
    };
    // In "€URO & CIA" the sign for the euro turns into C and the & disappears. The two spaces it
    // leaves behind collapse into one, giving CURO CIA. The second row differs from its cleaned
    // form in spaces alone, so it must give no warning.
    const Caso casos[] = {
        {"ÁGUA  MINERAL", "AGUA MINERAL", true},
        {"AGUA  MINERAL ", "AGUA MINERAL", false},
        {"€URO & CIA", "CURO CIA", true},
        {"AÇÚCAR 1º", "ACUCAR 1", true},
    };
    for (const Caso& c : casos) {
        visao.DefinirTexto(u"Descricao2"_s, QString::fromUtf8(c.digitado));
        dialogos.limpar();
        // With false only the named field is cleaned; the other descriptions are left for the
        // confirming call tested below.
        campos().PLimpaDescricao(u"Descricao2"_s, false);
        EXPECT_EQ(visao.Texto(u"Descricao2"_s), QString::fromUtf8(c.limpo)) << c.digitado;
        EXPECT_EQ(dialogos.textos().size(), c.aviso ? 1 : 0) << c.digitado;
    }
    // The messages are cleared at the start of each row, so this looks only at what the last row
    // left behind.
    EXPECT_TRUE(dialogos.textos().isEmpty() ||
                dialogos.textos().first().startsWith(
                    u"Não é permitido utilizar nenhum dos caracteres abaixo na descrição do produto:\r"_s));

    // Confirming cleans the other two silently.
    visao.DefinirTexto(u"Descricao"_s, u"ÁGUA"_s);
    visao.DefinirTexto(u"Descricao3"_s, u"SÃO  PAULO"_s);
    dialogos.limpar();
    // The single message belongs to Descricao, which has an accent to lose. Descricao3 is changed
    // by the same call, accent and double space both, without adding a second one.
    campos().PLimpaDescricao(u"Descricao"_s, true);
    EXPECT_EQ(visao.Texto(u"Descricao3"_s), u"SAO PAULO"_s);
    EXPECT_EQ(dialogos.textos().size(), 1);
}

// Keys that XML files cannot carry: "<" and ">" in the first description,
// also quotes in the other two.
TEST_F(IdentificacaoCadProd, TeclasInvalidasNasDescricoes)
{
    struct Caso {
        const char* campo;
        char tecla;
        bool recusada;
    };
    const Caso casos[] = {{"Descricao", '<', true},  {"Descricao", '"', false}, {"Descricao2", '"', true},
                          {"Descricao3", '\'', true}, {"Descricao3", 'A', false}, {"Descricao2", '>', true}};
    for (const Caso& c : casos) {
        dialogos.limpar();
        // True means the key is refused, the reverse of the Exit2 methods, where true means the
        // value passes.
        EXPECT_EQ(campos().VerificaCaracteresInvalidos(QLatin1String(c.campo), QLatin1Char(c.tecla)), c.recusada)
            << c.campo << c.tecla;
        EXPECT_EQ(dialogos.textos().size(), c.recusada ? 1 : 0);
    }

    // Spaces alone count as blank.
    visao.DefinirTexto(u"Descricao"_s, u"  "_s);
    dialogos.limpar();
    EXPECT_FALSE(campos().DescricaoExit2());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Descrição não pode ficar em branco."_s));
    // The text is put into the field without passing the key check. Leaving the field examines the
    // whole text again, so signs that arrive by another way than typing are still refused.
    visao.DefinirTexto(u"Descricao"_s, u"CABO <2M>"_s);
    EXPECT_FALSE(campos().DescricaoExit2());
    EXPECT_EQ(visao.Focado(), u"Descricao"_s);
    visao.DefinirTexto(u"Descricao"_s, u"CABO 2M"_s);
    EXPECT_TRUE(campos().DescricaoExit2());
    EXPECT_EQ(visao.Focado(), u"Descricao2"_s);
}

// Group codes are padded to three and looked up; the group's markups are
// kept for the prices; its subgroups are the group's own.
TEST_F(IdentificacaoCadProd, GrupoSubgrupoEFamiliaCompletadosEConferidos)
{
    modo("I");
    estado.TeclaPressionada = Qt::Key_Return;
    visao.DefinirTexto(u"CodGrupo"_s, u"7"_s);
    // One exit does the whole chain: it pads 7 to 007, finds the name, keeps the markups, opens
    // the subgroup and fills its list with the subgroups of this group.
    campos().CodGrupoExit();
    EXPECT_EQ(visao.Texto(u"CodGrupo"_s), u"007"_s);
    EXPECT_EQ(visao.Texto(u"MostraGrupo"_s), u"FERRAGENS"_s);
    // An optional: it must be seen to hold a value before it is dereferenced in the next check.
    ASSERT_TRUE(campos().MarkupsGrupo().has_value());
    // Position 0 corresponds to MARKUPPRECO1, so the positions run one behind the column numbers.
    EXPECT_EQ((*campos().MarkupsGrupo())[0], 20.0);
    EXPECT_TRUE(visao.Habilitado(u"CodSubGrupo"_s));
    EXPECT_THAT(visao.Itens(u"MostraSubGrupo"_s), ElementsAre(u"PARAFUSOS"_s));

    visao.DefinirTexto(u"CodGrupo"_s, u"9"_s);
    campos().CodGrupoExit();
    // This exit and CodGrupoExit2, used in the table below, word the same refusal differently.
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Não existem grupos cadastrados com esse código."_s));
    EXPECT_EQ(visao.Texto(u"CodGrupo"_s), QString());

    struct Caso {
        const char* grupo;
        const char* sub;
        const char* familia;
        const char* mensagem;  // nullptr: all pass
    };
    // Subgroup 001 exists, but under group 007, so pairing it with group 8 is refused exactly like
    // a number that does not exist anywhere. Blank subgroup and family pass here because no
    // parameter demands them.
    const Caso casos[] = {
        {"7", "1", "1", nullptr},
        {"8", "", "", nullptr},
        {"9", "", "", "Grupo não cadastrado."},
        {"7", "2", "", "Subgrupo não cadastrado para grupo."},
        {"8", "1", "", "Subgrupo não cadastrado para grupo."},
        {"7", "", "5", "Família não cadastrada."},
    };
    for (const Caso& c : casos) {
        visao.DefinirTexto(u"CodGrupo"_s, QLatin1String(c.grupo));
        visao.DefinirTexto(u"CodSubGrupo"_s, QLatin1String(c.sub));
        visao.DefinirTexto(u"CodFamilia"_s, QLatin1String(c.familia));
        // The subgroup field is opened and closed by the group handlers. Opening it for each row
        // keeps the previous row from deciding the result.
        visao.Habilitar(u"CodSubGrupo"_s, true);
        dialogos.limpar();
        // The three checks run in the order of the screen, and && stops at the first refusal. At
        // most one field complains per row, which is what the single expected message relies on.
        const bool aceita = campos().CodGrupoExit2() && campos().CodSubGrupoExit2() && campos().FValidaFamilia();
        EXPECT_EQ(aceita, c.mensagem == nullptr) << c.grupo << c.sub << c.familia;
        if (c.mensagem)
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
    }
    // A quote typed into the family code is only a code no family has.
    visao.DefinirTexto(u"CodFamilia"_s, u"1'"_s);
    dialogos.limpar();
    // The typed text must not become part of the SQL statement: the quote would end the literal
    // early and cause a database error instead of this ordinary refusal.
    EXPECT_FALSE(campos().FValidaFamilia());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Família não cadastrada."_s));
    EXPECT_EQ(visao.Texto(u"CodFamilia"_s), QString());
    EXPECT_EQ(visao.Focado(), u"CodFamilia"_s);
    visao.DefinirTexto(u"CodGrupo"_s, u"7"_s);
    visao.DefinirTexto(u"CodSubGrupo"_s, u"1"_s);
    visao.DefinirTexto(u"CodFamilia"_s, u"1"_s);
    // The same object accepts good values after the refusals above. The widths differ: subgroup 1
    // becomes 001, with three digits, while family 1 becomes 01, with two.
    EXPECT_TRUE(campos().CodGrupoExit2() && campos().CodSubGrupoExit2() && campos().FValidaFamilia());
    EXPECT_EQ(visao.Texto(u"CodSubGrupo"_s), u"001"_s);
    EXPECT_EQ(visao.Texto(u"CodFamilia"_s), u"01"_s);
}

// Blank group and family refused only where the installation asks for them.
TEST_F(IdentificacaoCadProd, GrupoEFamiliaObrigatoriosPelosParametros)
{
    visao.DefinirTexto(u"CodGrupo"_s, QString());
    EXPECT_TRUE(campos().CodGrupoExit2());
    EXPECT_TRUE(campos().FValidaFamilia());
    // This changes an existing row, so it depends on the fresh database already listing GRUPO for
    // this routine; without that row the group would stay optional.
    banco.executar("UPDATE CAMPOSOBRIGATORIOS SET OBRIGATORIO = 1 WHERE ROTINA = 'PRODUTO' AND CAMPO = 'GRUPO'");
    // The family is made compulsory by a different source than the group: these two PARACAD
    // columns, not CAMPOSOBRIGATORIOS.
    parametro("PARACAD", "DADOSOFTALMOLOGICOSCLI = 'S', GRAVARRECEITAS = 'P'");
    EXPECT_FALSE(campos().CodGrupoExit2());
    EXPECT_FALSE(campos().FValidaFamilia());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Código de grupo não pode ficar em branco."_s,
                                               u"O campo família não pode ficar em branco."_s));
}

// Units must exist, with a factor of 1 of their own.
TEST_F(IdentificacaoCadProd, UnidadesCadastradasComFatorUm)
{
    struct Caso {
        const char* unidade;
        const char* mensagem;  // nullptr: passes
    };
    // DZ is a registered unit but carries factor 12, so existing is not enough. The product's own
    // factor field handles conversions, and the units themselves must count as 1.
    const Caso casos[] = {
        {"UN", nullptr},
        {"XX", "Unidade de entrada não está cadastrada!"},
        {"", "Unidade de entrada não pode ficar em branco."},
        {"DZ", "Só é permitido informar uma unidade de entrada cujo fator de conversão seja igual a 1."},
    };
    for (const Caso& c : casos) {
        visao.DefinirTexto(u"UnidadeEnt"_s, QLatin1String(c.unidade));
        dialogos.limpar();
        EXPECT_EQ(campos().UnidadeEntExit2(), c.mensagem == nullptr) << c.unidade;
        if (c.mensagem)
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
        else
            EXPECT_EQ(visao.Focado(), u"UnidadeSaida"_s);
    }
    // An unknown unit is refused even while the field is closed.
    visao.Habilitar(u"UnidadeSaida"_s, false);
    // A closed field might be expected to skip its check. Here the unknown unit is still refused,
    // and the field is opened again so that it can be corrected.
    visao.DefinirTexto(u"UnidadeSaida"_s, u"XX"_s);
    dialogos.limpar();
    EXPECT_FALSE(campos().UnidadeSaidaExit2());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Unidade de saída não está cadastrada!"_s));
    EXPECT_TRUE(visao.Habilitado(u"UnidadeSaida"_s));
}

// Different units open the factor and letter for levels 2 and 3 on a
// product without movement, and close the serial box; otherwise the factor
// and letter close empty.
TEST_F(IdentificacaoCadProd, FatorDeConversaoAbertoSoSemMovimento)
{
    // Only 000123 is moved; the blank code stands for a product not saved yet, which cannot have
    // movements.
    movimentar("000123");
    // Lists 000124 in a technical sheet. That row alone is what keeps the serial box closed in the
    // last case, where the units are equal.
    banco.executar("INSERT INTO FICHATECNICAI (CODFICHA, CODPROD) VALUES ('000500', '000124')");
    struct Caso {
        const char* codigo;
        const char* saida;
        const char* nivel;
        bool abreFator;
        bool abreSerie;
    };
    // The factor opens only when three things hold together: different units, level 2 or 3, and no
    // movement. Rows three to five each break one of them and find the serial box open instead.
    const Caso casos[] = {
        {"", "CX", "3", true, false},       {"", "CX", "2", true, false},
        {"", "CX", "1", false, true},       {"000123", "CX", "3", false, true},
        {"", "UN", "3", false, true},       {"000124", "UN", "3", false, false},
    };
    for (const Caso& c : casos) {
        visao.DefinirTexto(u"CodProd"_s, QLatin1String(c.codigo));
        visao.DefinirTexto(u"UnidadeEnt"_s, u"UN"_s);
        visao.DefinirTexto(u"UnidadeSaida"_s, QLatin1String(c.saida));
        visao.DefinirTexto(u"FatorConversao"_s, u"12"_s);
        visao.DefinirTexto(u"MultDivide"_s, u"M"_s);
        // Every field is set again for each row because the call rewrites them: a row that opens
        // the factor leaves the serial box at "N", and one that does not empties the factor.
        visao.DefinirTexto(u"chkControleSerie"_s, u"S"_s);
        rotinas.nivel = QLatin1String(c.nivel);
        EXPECT_TRUE(campos().UnidadeSaidaExit2());
        const QString caso = QLatin1String(c.codigo) + QLatin1String(c.saida) + QLatin1String(c.nivel);
        EXPECT_EQ(visao.Habilitado(u"FatorConversao"_s), c.abreFator) << caso.toStdString();
        EXPECT_EQ(visao.Habilitado(u"MultDivide"_s), c.abreFator) << caso.toStdString();
        EXPECT_EQ(visao.Habilitado(u"chkControleSerie"_s), c.abreSerie) << caso.toStdString();
        // Where the factor opens, the 12 already typed is kept; where it closes, it is emptied, so
        // no factor stays behind in a closed field.
        EXPECT_EQ(visao.Texto(u"FatorConversao"_s), c.abreFator ? u"12"_s : QString()) << caso.toStdString();
        // Only opening the factor resets the serial control to "N". In the last row the box is
        // closed because of the technical sheet, yet it keeps its "S".
        EXPECT_EQ(visao.Texto(u"chkControleSerie"_s), c.abreFator ? u"N"_s : u"S"_s) << caso.toStdString();
    }
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// The multiply/divide letter: checked while open, and a moved active
// product with different units may not go without one.
TEST_F(IdentificacaoCadProd, LetraMultiplicaDivide)
{
    movimentar("000123");
    const QString longa =
        u"O Fator Conversão e/ou Multiplica/Divide está zerado ou em branco e o produto não pode ser alterado por "
        u"já ter sido movimentado. Desative este produto e cadastre outro com o Fator Conversão e/ou "
        u"Multiplica/Divide para que o ele possa ser movimentado."_s;
    struct Caso {
        const char* codigo;
        bool aberta;
        const char* letra;
        const char* desativado;
        QString mensagem;  // empty: passes
    };
    // Lower case passes, and a deactivated product may stay without a letter whether the field is
    // open or closed. With the field closed, the long message needs a product that was moved and
    // is still active: 000123 meets both conditions, while 000124 was never moved.
    const Caso casos[] = {
        {"", true, "M", "N", {}},
        {"", true, "d", "N", {}},
        {"", true, "", "N", u"Campo multiplica/divide não pode ficar em branco."_s},
        {"", true, "X", "N",
         u"Digite M -> Multiplica pelo fator de conversão ou ,\rD -> Divide pelo fator de conversão."_s},
        {"", true, "", "S", {}},
        {"000123", false, "", "N", longa},
        {"000123", false, "", "S", {}},
        {"000124", false, "", "N", {}},
    };
    // Both units are fixed for the whole table and differ, because the letter matters only when
    // there is something to convert.
    visao.DefinirTexto(u"UnidadeEnt"_s, u"UN"_s);
    visao.DefinirTexto(u"UnidadeSaida"_s, u"CX"_s);
    for (const Caso& c : casos) {
        visao.DefinirTexto(u"CodProd"_s, QLatin1String(c.codigo));
        visao.Habilitar(u"MultDivide"_s, c.aberta);
        visao.DefinirTexto(u"MultDivide"_s, QLatin1String(c.letra));
        visao.DefinirTexto(u"Desativado"_s, QLatin1String(c.desativado));
        dialogos.limpar();
        EXPECT_EQ(campos().MultDivideExit2(), c.mensagem.isEmpty()) << c.codigo << c.letra << c.desativado;
        if (c.mensagem.isEmpty())
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        else
            EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem));
    }
}

// Fractions and serial control exclude each other; the deactivation box
// turns red.
TEST_F(IdentificacaoCadProd, FracionadoComSerieRecusado)
{
    visao.DefinirTexto(u"chkControleSerie"_s, u"S"_s);
    visao.DefinirTexto(u"Fracionado"_s, u"S"_s);
    // With both boxes ticked, the fraction gives way and goes back to "N"; the serial control is
    // left as it was.
    campos().FracionadoClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Produto fracionado não pode utilizar controle de série."_s));
    EXPECT_EQ(visao.Texto(u"Fracionado"_s), u"N"_s);
    // Checked before the deactivation below, so that the single call expected at the end can only
    // come from the second click.
    EXPECT_THAT(rotinas.chamadas, IsEmpty());
    visao.DefinirTexto(u"Desativado"_s, u"S"_s);
    // The same handler also serves the deactivation box. The fraction is already "N" by now, so
    // only the colour and the e-commerce notice remain.
    campos().FracionadoClick();
    EXPECT_EQ(visao.cores.value(u"Desativado"_s), QColor(Qt::red));
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"PAvisaDesativacaoEcommerce"_s));
}

// Manufacturer padded to five; the branch's own CNPJ refused; a blank code
// opens the search, during confirmation too.
TEST_F(IdentificacaoCadProd, FabricanteConferido)
{
    banco.executar("INSERT INTO CADFABR (CODFABRIC, DESCRICAO, CGCCPF) VALUES ('00001', 'ACME', '99888777000166')");
    // Registered and otherwise valid, but with the CNPJ that SetUp gives to branch 03, so the
    // refusal can only come from that comparison.
    banco.executar("INSERT INTO CADFABR (CODFABRIC, DESCRICAO, CGCCPF) VALUES ('00002', 'PROPRIA', '11222333000181')");
    struct Caso {
        const char* codigo;
        const char* nome;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"1", "ACME", nullptr},
        {"3", "", "Fabricante não cadastrado."},
        {"2", "", "O fabricante vinculado ao produto não pode possuir o mesmo CNPJ da filial."},
    };
    for (const Caso& c : casos) {
        visao.DefinirTexto(u"CodFabric"_s, QLatin1String(c.codigo));
        // A name left over from before. It must be replaced on success and emptied on refusal, so
        // that it never stands beside a code it does not belong to.
        visao.DefinirTexto(u"MostraFabricante"_s, u"X"_s);
        dialogos.limpar();
        EXPECT_EQ(campos().CodFabricExit2(), c.mensagem == nullptr) << c.codigo;
        EXPECT_EQ(visao.Texto(u"MostraFabricante"_s), QLatin1String(c.nome));
        if (c.mensagem) {
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
            EXPECT_EQ(visao.Texto(u"CodFabric"_s), QString());
            // A refusal also brings the Precos page to the front, in addition to emptying the
            // code.
            EXPECT_EQ(visao.AbaAtual(u"PageProdutos"_s), u"Precos"_s);
        } else {
            EXPECT_EQ(visao.Texto(u"CodFabric"_s), u"00001"_s);
        }
    }
    // Focus on BtOk with Enter pressed imitates the user confirming the record. A blank code still
    // opens the search then, and the chosen manufacturer fills the code and name.
    visao.Focar(u"BtOk"_s);
    estado.TeclaPressionada = Qt::Key_Return;
    rotinas.fabricanteEscolhido = TCodigoDescricaoCadProd{u"00001"_s, u"ACME"_s};
    visao.DefinirTexto(u"CodFabric"_s, QString());
    EXPECT_TRUE(campos().CodFabricExit2());
    // The list was not cleared after the loop, so a single entry also proves that none of the
    // typed codes, not even the refused ones, opened the search.
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"LocalizaFabricante"_s));
    EXPECT_EQ(visao.Texto(u"MostraFabricante"_s), u"ACME"_s);
    // The Enter that opened the search is used up, so the handler that runs next does not take it
    // as a second confirmation.
    EXPECT_EQ(estado.TeclaPressionada, 0);
}

// A numeric stock place is padded to eight; any other is looked up as typed.
TEST_F(IdentificacaoCadProd, LocalDeEstoqueCompletadoSoQuandoNumerico)
{
    banco.executar("INSERT INTO LOCALPROD (CODLOCAL, DESCRICAO) VALUES ('00000005', 'DEPOSITO')");
    banco.executar("INSERT INTO LOCALPROD (CODLOCAL, DESCRICAO) VALUES ('A5', 'PRATELEIRA')");
    // "5" is purely numeric and becomes 00000005. Padding "A5" in the same way would miss its row,
    // which is stored with two characters.
    const char* const aceitos[][2] = {{"5", "00000005"}, {"A5", "A5"}};
    for (const auto& c : aceitos) {
        visao.DefinirTexto(u"CodLocal"_s, QLatin1String(c[0]));
        EXPECT_TRUE(campos().CodLocalExit2()) << c[0];
        EXPECT_EQ(visao.Texto(u"CodLocal"_s), QLatin1String(c[1]));
    }
    visao.DefinirTexto(u"CodLocal"_s, u"B5"_s);
    EXPECT_FALSE(campos().CodLocalExit2());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Local não cadastrado."_s));
    EXPECT_EQ(visao.Texto(u"CodLocal"_s), QString());
}

// The price levels a user may alter, by the letters of his row.
TEST_F(IdentificacaoCadProd, PrecosQueOUsuarioPodeAlterar)
{
    banco.executar("INSERT INTO CADUSUA (USUARIO, PRECOSAALTERAR) VALUES ('JOAO', '1/3/C')");
    // Indexed by level. Entries 1 and 3 of the row grant levels 1 and 3. Level 5 is granted too,
    // and "C" is the only entry left to account for it. Levels 0 and 6 must come out false.
    const bool esperado[] = {false, true, false, true, false, true, false};
    for (int nivel = 0; nivel <= 6; ++nivel)
        EXPECT_EQ(campos().FPermiteAlterarPreco(nivel), esperado[nivel]) << nivel;
    // MARIA has no CADUSUA row, and a user without a row may alter nothing.
    ValoresLogin().UsuarioLogado = u"MARIA"_s;
    EXPECT_FALSE(campos().FPermiteAlterarPreco(1));
}

// Register buttons: the hint on entering the code and F2 opening the
// register while its button is enabled.
TEST_F(IdentificacaoCadProd, BotoesDeCadastroPorF2)
{
    campos().CodigoEnter(u"CodGrupo"_s);
    EXPECT_EQ(visao.Status(1), u"Clique no botão ao lado ou aperte F2 para incluir um Grupo."_s);
    // Without Enter the hint stays on the status bar; only the exit with Enter, below, clears it.
    campos().CodigoExit(u"CodGrupo"_s);
    EXPECT_EQ(visao.Status(1), u"Clique no botão ao lado ou aperte F2 para incluir um Grupo."_s);
    estado.TeclaPressionada = Qt::Key_Return;
    campos().CodigoExit(u"CodGrupo"_s);
    EXPECT_EQ(visao.Status(1), QString());

    // Each fake click is passed on to the real handler. The button name is captured by value
    // because the loop variable is gone by the time the click runs.
    for (const QString& botao : {u"BtIncluiFabric"_s, u"btnIncluirLocal"_s})
        visao.Cliques[botao] = [this, botao] { campos().IncluiCadastroClick(botao); };
    EXPECT_TRUE(campos().TeclaF2(u"CodFabric"_s));
    visao.Habilitar(u"BtIncluiGrupo"_s, false);
    // True says that the key belongs to this field, not that a register was opened. The group's
    // button is disabled, so no click on it appears in the list below, whereas Descricao has no
    // register and returns false.
    EXPECT_TRUE(campos().TeclaF2(u"CodGrupo"_s));
    EXPECT_TRUE(campos().TeclaF2(u"CodLocal"_s));
    EXPECT_FALSE(campos().TeclaF2(u"Descricao"_s));
    EXPECT_THAT(visao.cliques, ElementsAre(u"BtIncluiFabric"_s, u"btnIncluirLocal"_s));
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"AbrirCadastro FCdFabri"_s, u"AbrirCadastro CdLocProd"_s));
    // With the stock kept by place the same button opens the places.
    parametro("PARATLM", "CONTESTOQUELOCAL = 1");
    // The object already exists at this point, so this also shows that the parameter is read at
    // the click and not when the object is built.
    campos().IncluiCadastroClick(u"btnIncluirLocal"_s);
    EXPECT_EQ(rotinas.chamadas.last(), u"AbrirCadastro CdLocalProd"_s);
}

// The lookups beside the codes: typing moves the lookup to the code, a
// choice writes its key back, entering an empty code with Enter drops the
// list, and families are picked at once where grades are written off.
TEST_F(IdentificacaoCadProd, BuscasAoLadoDosCodigos)
{
    banco.executar("DELETE FROM TIPODEPRODUTO");  // the test's own types only
    banco.executar("INSERT INTO TIPODEPRODUTO (CODTIPOPRODUTO, DESCRICAO) VALUES ('00', 'REVENDA')");
    banco.executar("INSERT INTO TIPODEPRODUTO (CODTIPOPRODUTO, DESCRICAO) VALUES ('04', 'ACABADO')");
    banco.executar("INSERT INTO FAMILIA (CODIGO, DESCRICAO) VALUES ('02', 'ABRASIVOS')");
    campos().CarregaBuscas();
    // The lists are ordered by description, not by code: ACABADO has code 04 but comes first. The
    // indices below follow this order, so code 00 is index 1.
    EXPECT_THAT(visao.Itens(u"MostraTipoProduto"_s), ElementsAre(u"ACABADO"_s, u"REVENDA"_s));
    EXPECT_THAT(visao.Itens(u"MostraFamilia"_s), ElementsAre(u"ABRASIVOS"_s, u"METAIS"_s));

    visao.DefinirTexto(u"TipoProduto"_s, u"00"_s);
    campos().CodigoChange(u"TipoProduto"_s);
    EXPECT_EQ(visao.Indice(u"MostraTipoProduto"_s), 1);
    // The opposite direction: choosing index 0, ACABADO, writes its code 04 into the field.
    visao.DefinirIndice(u"MostraTipoProduto"_s, 0);
    campos().BuscaClick(u"MostraTipoProduto"_s);
    EXPECT_EQ(visao.Texto(u"TipoProduto"_s), u"04"_s);
    // A click without a choice empties the type.
    visao.DefinirIndice(u"MostraTipoProduto"_s, -1);
    estado.TeclaPressionada = Qt::Key_Down;
    campos().BuscaClick(u"MostraTipoProduto"_s);
    EXPECT_EQ(visao.Texto(u"TipoProduto"_s), QString());
    // The list covers both clicks above, so the focus moves on for only one of them.
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"FocarProximo"_s));

    estado.TeclaPressionada = Qt::Key_Return;
    rotinas.chamadas.clear();
    campos().BuscaEnter(u"MostraSubGrupo"_s);  // no group: nothing to drop
    // The type code was emptied above, which is what lets the list drop open. The subgroup lookup
    // just before is entered with Enter as well, but adds no call because no group is chosen.
    campos().BuscaEnter(u"MostraTipoProduto"_s);
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"AbrirLista MostraTipoProduto"_s));

    // Index 1 is METAIS, whose code is 01. Moving through the list with the keyboard writes the
    // code just as a click does.
    visao.DefinirIndice(u"MostraFamilia"_s, 1);
    campos().BuscaKeyUp(u"MostraFamilia"_s);
    EXPECT_EQ(visao.Texto(u"CodFamilia"_s), u"01"_s);

    parametro("PARACAD", "DADOSOFTALMOLOGICOSCLI = 'S', GRAVARRECEITAS = 'P'");
    visao.DefinirTexto(u"CodFamilia"_s, QString());
    // With the parameters set and no family typed, entering the lookup is enough to choose: the
    // first in the list, ABRASIVOS, puts 02 in the code field.
    campos().BuscaEnter(u"MostraFamilia"_s);
    EXPECT_EQ(visao.Texto(u"CodFamilia"_s), u"02"_s);

    // A blank manufacturer clears its name.
    visao.DefinirTexto(u"MostraFabricante"_s, u"ACME"_s);
    campos().CodigoChange(u"CodFabric"_s);
    EXPECT_EQ(visao.Texto(u"MostraFabricante"_s), QString());
}

// Volume, cash account and warranty: each checked against its table or
// its form, the volume padded to three when numeric.
TEST_F(IdentificacaoCadProd, VolumeContaCaixaEGarantia)
{
    // The test creates this table itself, so it must not already be in the database the fixture
    // provides, or the statement would fail.
    banco.executar("CREATE TABLE VOLUMES (CODVOLUME VARCHAR(3) NOT NULL PRIMARY KEY, VALOR VARCHAR(30))");
    banco.executar("INSERT INTO VOLUMES (CODVOLUME, VALOR) VALUES ('005', 'CAIXA')");
    banco.executar("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1010001', 'VENDAS', 'C')");
    // Exists, but with DC equal to "D". It is refused below with the same message as an account
    // that is missing.
    banco.executar("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('2010001', 'COMPRAS', 'D')");
    visao.DefinirTexto(u"CodVolume"_s, u"5"_s);
    EXPECT_TRUE(campos().FValidaVolume());
    EXPECT_EQ(visao.Texto(u"CodVolume"_s), u"005"_s);
    // Passing also moves the focus on to the next field to fill.
    EXPECT_EQ(visao.Focado(), u"EstMaximo"_s);
    visao.DefinirTexto(u"CodVolume"_s, u"6"_s);
    EXPECT_FALSE(campos().FValidaVolume());

    visao.DefinirTexto(u"ContaCxa"_s, u"1010001"_s);
    EXPECT_TRUE(campos().FValidaContaCaixa());
    visao.DefinirTexto(u"ContaCxa"_s, u"2010001"_s);
    EXPECT_FALSE(campos().FValidaContaCaixa());
    EXPECT_EQ(visao.Texto(u"ContaCxa"_s), QString());

    visao.DefinirTexto(u"Garantia"_s, u"12"_s);
    // This handler returns nothing, so its verdict shows only in the field and the messages. "12"
    // adds no message, while "1 ANO" is emptied because of the letters.
    campos().GarantiaExit();
    visao.DefinirTexto(u"Garantia"_s, u"1 ANO"_s);
    campos().GarantiaExit();
    EXPECT_EQ(visao.Texto(u"Garantia"_s), QString());
    // The messages were never cleared, so three entries for six checks show that the accepted
    // values passed in silence.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Volume não cadastrado."_s, u"Conta inexistente."_s, u"Digite apenas números."_s));
}

// The other suppliers need a saved product and a main supplier; in
// consultation their register opens read-only.
TEST_F(IdentificacaoCadProd, OutrosFornecedores)
{
    modo("I");
    // In inclusion the product is not saved yet, so this first condition is reported before the
    // supplier is even considered.
    campos().OutrosFornecedoresClick();
    modo("A");
    campos().OutrosFornecedoresClick();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Para incluir demais fornecedores deste produto o registro deve estar gravado e ser "
                            u"alterado."_s,
                            u"Para incluir demais fornecedores deste produto informe\rprimeiro o fornecedor "
                            u"principal."_s));
    // With the main supplier filled in, the same click now opens the register. "N" and "S" in the
    // expected calls are the read-only flag for alteration and consultation.
    visao.DefinirTexto(u"FramePrincipalFornec"_s, u"000010"_s);
    campos().OutrosFornecedoresClick();
    modo("C");
    campos().OutrosFornecedoresClick();
    // The two refused clicks left nothing here, so the register was never opened while a condition
    // was missing.
    EXPECT_THAT(rotinas.chamadas,
                ElementsAre(u"MostrarFornecedoresProduto N"_s, u"MostrarFornecedoresProduto S"_s));
}

// Left with Enter in consultation while no code is typed, the reference
// finds and shows its product read-only.
TEST_F(IdentificacaoCadProd, ReferenciaMostraOProdutoNaConsulta)
{
    modo("C");
    estado.TeclaPressionada = Qt::Key_Return;
    visao.DefinirTexto(u"Referencia"_s, u"7891000100103"_s);
    // The code field is blank, so the reference takes its place. The product found becomes the
    // pending code, and the screen then goes through the same four calls, in the same order, as a
    // consultation by code.
    campos().ReferenciaExit();
    EXPECT_EQ(estado.CodigoPendente, u"000123"_s);
    EXPECT_EQ(visao.Focado(), u"BtCancelar"_s);
    EXPECT_FALSE(visao.Habilitado(u"BtOk"_s));
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"PMostraDados"_s, u"PTestaPermissao"_s, u"PCamposNaoEnabled"_s,
                                              u"MarcarRegistroCarregado"_s));
}

}  // namespace teste_registers_products_identificacao_cad_prod_test
