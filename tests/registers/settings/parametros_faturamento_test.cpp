// The billing parameters without the window, on a real database: every
// parameter loaded from its column and saved back with its encoding, the
// checks of "&Ok" that refuse to save, the per-branch bank slips, the grade
// switch's companion in PARANFE, the one transaction of the save, and the
// search over the captions.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "registers/settings/catalogo_parametros_faturamento.h"
#include "registers/settings/controles_cd_pa_fa.h"
#include "registers/settings/parametros_faturamento.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "visao_parametros_faturamento_falsa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace teste_registers_settings_parametros_faturamento_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;
using catalogoFat::TTipo;

// Each test prepares the tables with SQL, calls carregar, changes controls on the fake view and
// saves through ok or gravarDireto. The results are then read from the tables or from a second
// carregar.
class ParametrosFaturamentoTela : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        parametros = std::make_unique<ConexaoDosParametros>();
        // These login values are the default for every test; one that needs another user or state
        // must set it before carregar, as the visibility test does.
        ValoresLogin().FilialLogada = u"01"_s;
        ValoresLogin().UsuarioLogado = u"ADMIN"_s;
        ValoresLogin().EstadoFilial = u"PR"_s;
        // The tests change these tables with UPDATE statements that have no WHERE, which would
        // silently touch nothing on an empty table. The count keeps a second row from being added
        // where one exists.
        for (const char* t : {"PARAFAT", "PARACAD", "PARANF", "PARATLM", "PARAPDV"})
            if (conta(u"SELECT COUNT(*) FROM %1"_s.arg(QLatin1String(t))) == 0)
                banco.executar(u"INSERT INTO %1 DEFAULT VALUES"_s.arg(QLatin1String(t)));
        // A valid starting point for the checks of "&Ok".
        banco.executar("UPDATE PARAFAT SET TIPODOCTONF = 'NF', TIPODOCTOPED = 'PD', CONTROLESERIE = 'N', "
                       "TAMANHOSERIAL = 10");
        // Replaced by a single row with the three search keys in a known order, so Codigo,
        // Referencia and Fabricante load as positions 1, 2 and 3.
        banco.executar("DELETE FROM PARAPESQ");
        banco.executar("INSERT INTO PARAPESQ (CHAVE1, CHAVE2, CHAVE3) VALUES ('Código Produto', 'Referência', "
                       "'Referência Fabricante')");
    }
    void TearDown() override
    {
        // Taken down from the user of the connections to their owners: the engine holds the raw
        // connection pointer, so it goes first, and the parameters' connection goes after the
        // singletons.
        motor.reset();
        TSessao::destruirInstancia();
        TConexao::destruirInstancia();
        parametros.reset();
        // The login values are shared by the whole process, so the user and state of this test
        // must not reach the next one.
        ValoresLogin() = TValoresLogin();
    }

    // The view is renewed together with the engine, so whatever a test reads after a second call
    // came from the tables and not from what it typed before.
    void carregar()
    {
        visao = std::make_unique<VisaoParametrosFaturamentoFalsa>();
        motor = std::make_unique<TParametrosFaturamento>(*visao, cn.get());
        motor->FormCreate();
    }
    // "&Ok" with a fresh facade, as a reopened screen would read.
    bool ok()
    {
        // The result is taken before the facade is dropped, and the facade is dropped after a
        // refused save as well.
        const bool gravou = motor->BtOkClick();
        TParametrosBO::destruirInstancia();
        return gravou;
    }
    // Calls the save step itself instead of going through BtOkClick, so it has to open the
    // transaction on its own.
    void gravarDireto()
    {
        cn->ExecutarEmTransacao([this] { motor->PGravaParametros(); });
        TParametrosBO::destruirInstancia();
    }
    // Trimming removes the padding of fixed-width columns. A null becomes an empty string, so a
    // test that must tell null from blank has to do so in the SQL.
    QString texto(const QString& Sql) const { return banco.valor(Sql).toString().trimmed(); }
    // Also used for plain integer columns, not just counts; a null reads as 0.
    int conta(const QString& Sql) const { return banco.valor(Sql).toInt(); }

    std::unique_ptr<ConexaoDosParametros> parametros;
    DialogosRoteirizados dialogos;
    std::unique_ptr<VisaoParametrosFaturamentoFalsa> visao;
    std::unique_ptr<TParametrosFaturamento> motor;
};

// Every value the catalogue stores in a column comes back as it was set:
// each control is given a value other than its start, saved, and read again
// by a fresh screen.
TEST_F(ParametrosFaturamentoTela, CadaParametroDoCatalogoVoltaComoFoiGravado)
{
    carregar();
    // Both maps go from control name to the value set, and are walked once to fill the first
    // screen and once to check the second.
    QHash<QString, QString> textos;
    QHash<QString, int> indices;
    // Driven by the catalogue, so a parameter added there is covered without touching this test; a
    // new TTipo, however, needs its own case here or its controls go unchecked.
    for (const catalogoFat::TParametro& p : catalogoFat::Parametros()) {
        const QString c = catalogoFat::Texto(p.Controle);
        switch (p.Tipo) {
        case TTipo::SN:
        case TTipo::UmZero:
        case TTipo::Marca:
            // Flipped from the loaded value, so a column that is never written is noticed: it
            // would come back with the old one.
            textos[c] = visao->Texto(c) == u"S"_s ? u"N"_s : u"S"_s;
            break;
        case TTipo::Indice:
        case TTipo::IndiceTexto:
        case TTipo::Letras:
            // Index 1 needs at least two options in the control; the text-coded and letter-coded
            // kinds are compared by index as well, not by their stored form.
            indices[c] = 1;
            break;
        case TTipo::Texto:
        case TTipo::Maiusculo:
            // A digit is the same in upper case, so one value serves both kinds and can be
            // compared exactly after the reload.
            textos[c] = u"7"_s;
            break;
        case TTipo::Numero:
        case TTipo::Inteiro:
            textos[c] = u"3"_s;
            break;
        // Parameters with an encoding of their own do not fit a generic value; the next test
        // covers a number of them by name.
        case TTipo::Particular:
            break;
        }
    }
    // These two exclude each other at the load: only the markup box is on.
    textos[u"chkCalcPcoMarkup"_s] = u"S"_s;
    // Set after the loop so that these two values replace whatever the flipping gave them.
    textos[u"chkCalculaLucroAlterarSugestao"_s] = u"N"_s;
    for (auto i = textos.cbegin(); i != textos.cend(); ++i)
        visao->DefinirTexto(i.key(), i.value());
    for (auto i = indices.cbegin(); i != indices.cend(); ++i)
        visao->DefinirIndice(i.key(), i.value());
    gravarDireto();

    carregar();
    for (auto i = textos.cbegin(); i != textos.cend(); ++i)
        EXPECT_EQ(visao->Texto(i.key()), i.value()) << i.key().toStdString();
    for (auto i = indices.cbegin(); i != indices.cend(); ++i)
        EXPECT_EQ(visao->Indice(i.key()), i.value()) << i.key().toStdString();
    // A few encodings as stored.
    EXPECT_EQ(texto("SELECT TIPONUMREC FROM PARAFAT"), u"D"_s);
    // LIQUIDARDOCAVISTAREC holds a letter while ATUALIZARPV below holds the index as text, so the
    // round trip alone would not show a change from one form to the other.
    EXPECT_EQ(texto("SELECT LIQUIDARDOCAVISTAREC FROM PARACAD"), u"N"_s);
    EXPECT_EQ(texto("SELECT CALCPVMEDIOCUSTO FROM PARACAD"), u"S"_s);
    EXPECT_EQ(texto("SELECT ATUALIZARPV FROM PARAFAT"), u"1"_s);
    // PARADIV keeps a parameter per row, found by ID_DESCRICAO, with 1 or 0 in CAMPOINTEGER
    // instead of S or N.
    EXPECT_EQ(texto("SELECT CAMPOINTEGER FROM PARADIV WHERE ID_DESCRICAO = 'UTILIZAINTEGRACAOB2B'"),
              visao->Texto(u"cbUtilizaB2B"_s) == u"S"_s ? u"1"_s : u"0"_s);
}

TEST_F(ParametrosFaturamentoTela, CodificacoesParticularesNaCargaENaGravacao)
{
    // 'X' matches none of the options, and '02' is the currency code that loads UsaDolar as S.
    banco.executar("UPDATE PARACAD SET LIQUIDARDOCAVISTAREC = 'X', PORTACOMUNICACAO = 25, CODMOEDADOLAR = '02'");
    banco.executar("UPDATE PARAFAT SET ATUALIZARPV = 'A', CLIENTEAV = '00000007', PRECOPRODUTO1 = '', "
                   "EXIBE_REF_PROD = 'N', EXIBE_REF_FABRIC = 'S', MENSPROD = 'N'");
    // The three operations differ in TPOPERACAO to show the filters of the two lists: types 9 and
    // A appear in LBGravaCusto, only type 9 in lbGravaVenda, and type 1 in neither.
    banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO) VALUES ('001', 'AJUSTE', '9')");
    banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO) VALUES ('003', 'VENDA', '1')");
    banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO) VALUES ('005', 'BONIFICA', 'A')");
    carregar();

    // An unknown letter selects nothing. The control is not touched again, and the save must leave
    // the 'X' in place instead of writing a default over it.
    EXPECT_EQ(visao->Indice(u"LiqDocRec"_s), -1);
    EXPECT_EQ(visao->Indice(u"AtualizarPV"_s), 0);  // "Nunca é atualizado"
    EXPECT_EQ(visao->Indice(u"PrecoProduto1"_s), 0);
    // The two flags share one radio group: N and S load as index 2, and index 1, chosen below, is
    // saved as S and N.
    EXPECT_EQ(visao->Indice(u"rgpMostraReferencia"_s), 2);
    EXPECT_EQ(visao->Texto(u"UsaDolar"_s), u"S"_s);
    // The column holds 'N' and the box still loads as S; its off state is a blank column, which is
    // what the save writes when the box is cleared.
    EXPECT_EQ(visao->Texto(u"MostraProdMens"_s), u"S"_s);
    EXPECT_EQ(visao->Texto(u"EdPortaComunicacao"_s), u"25"_s);
    EXPECT_THAT(visao->itens[u"LBGravaCusto"_s], ElementsAre(u"001 -- AJUSTE"_s, u"005 -- BONIFICA"_s));
    EXPECT_THAT(visao->itens[u"lbGravaVenda"_s], ElementsAre(u"001 -- AJUSTE"_s));
    EXPECT_EQ(visao->Texto(u"Codigo"_s), u"1"_s);
    EXPECT_EQ(visao->Texto(u"Referencia"_s), u"2"_s);
    EXPECT_EQ(visao->Texto(u"Fabricante"_s), u"3"_s);

    // The marks are list positions, saved as operation codes each followed by "#": positions 0 and
    // 1 become "001#005#". On the reload the codes are turned back into positions.
    visao->DefinirMarcados(u"LBGravaCusto"_s, {0, 1});
    // Codigo and Referencia trade places while Fabricante stays at 3, so the positions remain
    // distinct and pass the check for repeated ones.
    visao->DefinirTexto(u"Codigo"_s, u"2"_s);
    visao->DefinirTexto(u"Referencia"_s, u"1"_s);
    visao->DefinirTexto(u"Fabricante"_s, u"3"_s);
    // A blank customer does not clear the column: the stored 00000007 survives the save.
    visao->DefinirTexto(u"ClienteAv"_s, u"  "_s);
    // An emptied port is saved as 587, replacing the 25 loaded before.
    visao->DefinirTexto(u"EdPortaComunicacao"_s, {});
    visao->DefinirTexto(u"MostraProdMens"_s, u"N"_s);
    visao->DefinirTexto(u"UsaDolar"_s, u"N"_s);
    visao->DefinirIndice(u"rgpMostraReferencia"_s, 1);
    ASSERT_TRUE(ok());

    EXPECT_EQ(texto("SELECT LIQUIDARDOCAVISTAREC FROM PARACAD"), u"X"_s);
    // The 'A' read at load was shown as index 0, so the save rewrites it as '0' although nobody
    // changed the control.
    EXPECT_EQ(texto("SELECT ATUALIZARPV FROM PARAFAT"), u"0"_s);
    EXPECT_EQ(texto("SELECT GRAVACUSTO FROM PARAFAT"), u"001#005#"_s);
    EXPECT_EQ(texto("SELECT CLIENTEAV FROM PARAFAT"), u"00000007"_s);
    EXPECT_EQ(conta("SELECT PORTACOMUNICACAO FROM PARACAD"), 587);
    EXPECT_EQ(texto("SELECT COALESCE(MENSPROD, '') FROM PARAFAT"), QString());
    // Turning UsaDolar off writes '01' over the '02' instead of emptying the currency code.
    EXPECT_EQ(texto("SELECT CODMOEDADOLAR FROM PARACAD"), u"01"_s);
    EXPECT_EQ(texto("SELECT EXIBE_REF_PROD || EXIBE_REF_FABRIC FROM PARAFAT"), u"SN"_s);
    // Each CHAVE column is a position and holds the text of the key given that position:
    // Referencia was set to 1, so CHAVE1 now holds its text.
    EXPECT_EQ(texto("SELECT CHAVE1 FROM PARAPESQ"), u"Referência"_s);
    EXPECT_EQ(texto("SELECT CHAVE2 FROM PARAPESQ"), u"Código Produto"_s);
    EXPECT_EQ(texto("SELECT CHAVE3 FROM PARAPESQ"), u"Referência Fabricante"_s);

    carregar();
    EXPECT_EQ(visao->Texto(u"Codigo"_s), u"2"_s);
    EXPECT_EQ(visao->Texto(u"Referencia"_s), u"1"_s);
    EXPECT_EQ(visao->Texto(u"Fabricante"_s), u"3"_s);
    EXPECT_EQ(visao->Marcados(u"LBGravaCusto"_s), (QList<int>{0, 1}));
    // A non-numeric port saves 587 too.
    visao->DefinirTexto(u"EdPortaComunicacao"_s, u"abc"_s);
    ASSERT_TRUE(ok());
    EXPECT_EQ(conta("SELECT PORTACOMUNICACAO FROM PARACAD"), 587);
}

TEST_F(ParametrosFaturamentoTela, TipoDeDocumentoFTRecusaAGravacao)
{
    const struct {
        const char* Controle;
        QString Mensagem;
    } casos[] = {
        {"TipoDoctoNf", u"Tipo de documento para Nf não encontrado.\r\nAs alterações não serão salvas."_s},
        {"TipoDoctoNfServ", u"Tipo de documento para Nf não encontrado.\r\nAs alterações não serão salvas."_s},
        {"TipoDoctoPed", u"Tipo de documento para pedido não encontrado.\r\nAs alterações não serão salvas."_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Controle);
        // A recorder of its own for each case takes over from the fixture's, so d holds only the
        // dialogs of this case.
        DialogosRoteirizados d;
        bool liberacaoPedida = false;
        carregar();
        // The hook notes the call and answers true. Because it must stay uncalled, a refused
        // document type has to end the save before any release is requested.
        motor->LiberaParametro = [&] { return liberacaoPedida = true; };
        // A marker value in an unrelated field: finding 99 in NUMERDP would show that the save had
        // gone ahead.
        visao->DefinirTexto(u"NumerDp"_s, u"99"_s);
        // The leading space and the lower case check that the comparison with FT ignores both.
        visao->DefinirTexto(QString::fromLatin1(c.Controle), u" ft"_s);
        EXPECT_FALSE(ok());
        EXPECT_THAT(d.textos(), ElementsAre(c.Mensagem));
        EXPECT_EQ(visao->Texto(QString::fromLatin1(c.Controle)), QString());
        EXPECT_EQ(visao->foco, QString::fromLatin1(c.Controle));
        EXPECT_FALSE(liberacaoPedida);
        // After a refusal the button must be usable, so that the user can correct the field and
        // try again.
        EXPECT_TRUE(visao->Habilitado(u"BtOk"_s));
        EXPECT_NE(conta("SELECT NUMERDP FROM PARAFAT"), 99);
    }
}

TEST_F(ParametrosFaturamentoTela, TamanhoSerialComControleDeSerie)
{
    // The order of the cases matters: the first one saves 20 over the initial 10, and the refused
    // ones then expect to find that 20 still stored.
    const struct {
        const char* Tamanho;
        bool Aceito;
        QString Mensagem;
    } casos[] = {
        {"20", true, {}},
        {"21", false,
         u"O campo \"Tamanho Serial\", não pode ser maior que 20.\r\nAs alterações não serão salvas."_s},
        {"0", false,
         u"O campo \"Tamanho Serial\", não pode ser menor ou igual a zero.\r\nAs alterações não serão salvas."_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tamanho);
        DialogosRoteirizados d;
        carregar();
        // Serial control starts as 'N' in SetUp and is switched on here, since this test is about
        // the size limits that apply with it.
        visao->DefinirTexto(u"ControleSerie"_s, u"S"_s);
        visao->DefinirTexto(u"TamSer"_s, QString::fromLatin1(c.Tamanho));
        EXPECT_EQ(ok(), c.Aceito);
        if (c.Aceito) {
            EXPECT_EQ(conta("SELECT TAMANHOSERIAL FROM PARAFAT"), 20);
        } else {
            // value(0) yields an empty string when no dialog was shown, so the test fails on the
            // comparison instead of reading past the end.
            EXPECT_EQ(d.textos().value(0), c.Mensagem);
            // The field sits on another tab, so the refusal has to bring that tab forward as well
            // as set the focus.
            EXPECT_EQ(visao->aba, catalogoFat::abaOutros);
            EXPECT_EQ(visao->foco, u"TamSer"_s);
            EXPECT_EQ(conta("SELECT TAMANHOSERIAL FROM PARAFAT"), 20);
        }
    }
}

TEST_F(ParametrosFaturamentoTela, PosicoesDaPesquisaDeProdutoRepetidas)
{
    // Blanks count as equal to each other, so two of them are refused like any repeated position,
    // while a single one passes. In the accepted case Codigo takes position 3 and Referencia
    // position 1, leaving position 2 unused.
    const struct {
        const char *Codigo, *Referencia, *Fabricante;
        bool Aceito;
    } casos[] = {
        {"1", "", "", false},    // two empty positions
        {"2", "2", "1", false},  // two equal ones
        {"3", "1", "", true},    // one empty position
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Codigo) + c.Referencia + c.Fabricante);
        DialogosRoteirizados d;
        carregar();
        visao->DefinirTexto(u"Codigo"_s, QString::fromLatin1(c.Codigo));
        visao->DefinirTexto(u"Referencia"_s, QString::fromLatin1(c.Referencia));
        visao->DefinirTexto(u"Fabricante"_s, QString::fromLatin1(c.Fabricante));
        EXPECT_EQ(ok(), c.Aceito);
        if (!c.Aceito) {
            EXPECT_EQ(d.textos().value(0), u"Sequência já informada!"_s);
            EXPECT_EQ(visao->aba, catalogoFat::abaOutros);
        }
    }
    // The accepted one: the key nobody chose keeps its stored text.
    EXPECT_EQ(texto("SELECT CHAVE1 FROM PARAPESQ"), u"Referência"_s);
    // Position 2 was left free, so CHAVE2 keeps the text from SetUp, which now stands in CHAVE1
    // too.
    EXPECT_EQ(texto("SELECT CHAVE2 FROM PARAPESQ"), u"Referência"_s);
    EXPECT_EQ(texto("SELECT CHAVE3 FROM PARAPESQ"), u"Código Produto"_s);
}

TEST_F(ParametrosFaturamentoTela, BoletosPorFilialDeixamAsCopiasDoParafatEmBranco)
{
    // The PARAFAT copies are filled beforehand, so finding them blank afterwards proves that the
    // save cleared them.
    banco.executar("UPDATE PARAFAT SET USAPARAMPORFILIAL = 1, BANCOCARTBOLETANF = '237009', CONVENIO = 'C1', "
                   "IMPRESSORABOLETA = 'HP', IMPBOLETAAPOSFATURAR = 'S', TIPOIMPBOLETA = 'M', "
                   "AGRUPARBOLETOS = 'S', IMPBOLETAPP = 1, TIPOMENSAGEMBOLETA = 2");
    carregar();
    // The bank is shown with four digits but stored without the leading zero, and the spaces
    // around 109 are dropped. BANCOCARTBOLETONF joins the two results: 341 and 109 give 341109.
    visao->DefinirTexto(u"CodBanco"_s, u"0341"_s);
    visao->DefinirTexto(u"Carteira"_s, u" 109 "_s);
    visao->DefinirTexto(u"Convenio"_s, u"CONV"_s);
    visao->DefinirTexto(u"MostraImpress"_s, u"LASER1"_s);
    visao->DefinirTexto(u"MostraAgencia"_s, u"1234"_s);
    visao->DefinirTexto(u"MostraConta"_s, u"5678"_s);
    // In branch mode the choices are stored as plain indexes: 0, 1, 2 and 3 here, followed by 1
    // for the ticked grouping box, which makes the "01231" read back below.
    visao->DefinirIndice(u"ImpBoletaAposFaturar"_s, 0);
    visao->DefinirIndice(u"TIPOIMPBOLETA"_s, 1);
    visao->DefinirIndice(u"ImpBoletaPP"_s, 2);
    visao->DefinirIndice(u"RgMensagem"_s, 3);
    visao->DefinirTexto(u"BoxAgruparBoletos"_s, u"S"_s);
    ASSERT_TRUE(ok()) << dialogos.textos().join(u"|"_s).toStdString();

    // Joining the columns lets one comparison cover all of them: a single leftover would make the
    // text non-empty. COALESCE is needed because one null would turn the whole expression into
    // null.
    EXPECT_EQ(texto("SELECT COALESCE(BANCOCARTBOLETANF, '') || COALESCE(CONVENIO, '') || "
                    "COALESCE(IMPRESSORABOLETA, '') || COALESCE(IMPBOLETAAPOSFATURAR, '') || "
                    "COALESCE(TIPOIMPBOLETA, '') || COALESCE(AGRUPARBOLETOS, '') FROM PARAFAT"),
              QString());
    // The two integer columns have no blank form here, so they are expected at -1; 0 would be a
    // valid index.
    EXPECT_EQ(conta("SELECT IMPBOLETAPP FROM PARAFAT"), -1);
    EXPECT_EQ(conta("SELECT TIPOMENSAGEMBOLETA FROM PARAFAT"), -1);
    EXPECT_EQ(texto("SELECT BANCOBOLETONF || '|' || CARTEIRABOLETONF || '|' || BANCOCARTBOLETONF || '|' || "
                    "CONVENIOBOLETONF || '|' || IMPRESSORABOLETO || '|' || AGENCIA || '|' || CONTA "
                    "FROM PARAFATEMP WHERE CODEMPRESA = '01'"),
              u"341|109|341109|CONV|LASER1|1234|5678"_s);
    EXPECT_EQ(texto("SELECT IMPBOLETOAPOSFATURAR || TIPOIMPBOLETO || TIPOBOLETO || TIPOMENSAGEMBOLETO || "
                    "AGRUPARBOLETOS FROM PARAFATEMP WHERE CODEMPRESA = '01'"),
              u"01231"_s);

    // Read back from the branch's row.
    carregar();
    // The four-digit form is rebuilt from the stored 341, so loading and saving again keeps the
    // same bank.
    EXPECT_EQ(visao->Texto(u"CodBanco"_s), u"0341"_s);
    EXPECT_EQ(visao->Texto(u"Carteira"_s), u"109"_s);
    EXPECT_EQ(visao->Indice(u"ImpBoletaPP"_s), 2);
    EXPECT_FALSE(visao->Habilitado(u"BoxAgruparBoletos"_s));
}

TEST_F(ParametrosFaturamentoTela, BoletosNoParafatSemModoPorFilial)
{
    // With branch mode off, bank and wallet come from one PARAFAT column: the first three
    // characters, 237, are shown as 0237 and the rest, 009, is the wallet.
    banco.executar("UPDATE PARAFAT SET USAPARAMPORFILIAL = 0, BANCOCARTBOLETANF = '237009', "
                   "IMPBOLETAAPOSFATURAR = 'N', TIPOIMPBOLETA = 'M', IMPBOLETAPP = 1");
    carregar();
    EXPECT_EQ(visao->Texto(u"CodBanco"_s), u"0237"_s);
    EXPECT_EQ(visao->Texto(u"Carteira"_s), u"009"_s);
    // PARAFAT keeps letters where PARAFATEMP keeps indexes: 'N' loads as index 1 and 'M' as index
    // 0.
    EXPECT_EQ(visao->Indice(u"ImpBoletaAposFaturar"_s), 1);
    EXPECT_EQ(visao->Indice(u"TIPOIMPBOLETA"_s), 0);
    // While ImpBoletaAposFaturar stands at "no", the controls that depend on it load disabled,
    // though their stored values are still shown.
    EXPECT_FALSE(visao->Habilitado(u"TIPOIMPBOLETA"_s));
    EXPECT_FALSE(visao->Habilitado(u"ImpBoletaPP"_s));

    visao->DefinirTexto(u"Carteira"_s, u"17"_s);
    visao->DefinirIndice(u"ImpBoletaAposFaturar"_s, 0);
    visao->DefinirIndice(u"TIPOIMPBOLETA"_s, 1);
    ASSERT_TRUE(ok());
    // The text is 237, then the wallet 17 as typed and not padded back to three digits, then S for
    // index 0 and L for index 1.
    EXPECT_EQ(texto("SELECT BANCOCARTBOLETANF || IMPBOLETAAPOSFATURAR || TIPOIMPBOLETA FROM PARAFAT"),
              u"23717SL"_s);
    // Without branch mode the save must not create a row for the branch.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM PARAFATEMP"), 0);
}

TEST_F(ParametrosFaturamentoTela, ControleDeGradeDesligadoValeSoParaAFilialLogada)
{
    banco.executar("UPDATE PARAFAT SET CONTROLEGRADE = 'S'");
    // Both branches start with 'S', so the untouched row of 02 shows that the change is limited to
    // the branch logged in.
    banco.executar("INSERT INTO PARANFE (CODEMPRESA, USARREFGRADE) VALUES ('01', 'S')");
    banco.executar("INSERT INTO PARANFE (CODEMPRESA, USARREFGRADE) VALUES ('02', 'S')");
    carregar();
    EXPECT_TRUE(visao->Habilitado(u"rdgOrdenaGradePor"_s));
    visao->DefinirTexto(u"ControleGrade"_s, u"N"_s);
    // Setting a text on the fake view does not tell the engine, so the change event that the
    // window would raise is sent by hand; this is what disables the dependent controls.
    motor->AoMudar(u"ControleGrade"_s);
    EXPECT_FALSE(visao->Habilitado(u"ConfGradeEntNF"_s));
    ASSERT_TRUE(ok());
    EXPECT_EQ(texto("SELECT CONTROLEGRADE FROM PARAFAT"), u"N"_s);
    EXPECT_EQ(texto("SELECT USARREFGRADE FROM PARANFE WHERE CODEMPRESA = '01'"), u"N"_s);
    EXPECT_EQ(texto("SELECT USARREFGRADE FROM PARANFE WHERE CODEMPRESA = '02'"), u"S"_s);
}

// A failure late in the save (PARATLM) leaves every table written before it
// as it was, and is told with the reason.
TEST_F(ParametrosFaturamentoTela, FalhaNoParatlmDesfazTodaAGravacao)
{
    banco.executar("CREATE EXCEPTION E_TESTE_PARATLM 'falha injetada'");
    // The trigger makes the database itself reject the update of PARATLM, so the failure comes
    // through the same path as a real one and carries a text the test can look for.
    banco.executar("CREATE TRIGGER T_TESTE_PARATLM FOR PARATLM BEFORE UPDATE AS BEGIN "
                   "EXCEPTION E_TESTE_PARATLM; END");
    banco.executar("UPDATE PARACAD SET ABRIRCOMBOFILIAIS = 'N'");
    // Branch mode is switched on so that the save also has a PARAFATEMP row to write and then
    // undo.
    banco.executar("UPDATE PARAFAT SET CONTROLELOTE = 'N', USAPARAMPORFILIAL = 1");
    banco.executar("UPDATE PARANF SET PRODUTO3DESCRICOES = 'N'");
    carregar();
    // Each change aims at a different table: PARACAD, PARAFAT, PARANF, PARADIV, PARAPESQ and,
    // through the bank, PARAFATEMP. A table saved outside the shared transaction would keep its
    // new value.
    visao->DefinirTexto(u"AbrirComboFiliais"_s, u"S"_s);
    visao->DefinirTexto(u"ControleLote"_s, u"S"_s);
    visao->DefinirTexto(u"Considera3descricoesProd"_s, u"S"_s);
    visao->DefinirTexto(u"cbUtilizaB2B"_s, u"S"_s);
    // Codigo and Fabricante swap 3 and 1 while Referencia stays at 2, so the check for repeated
    // positions lets the save go on to the failing table.
    visao->DefinirTexto(u"Codigo"_s, u"3"_s);
    visao->DefinirTexto(u"Fabricante"_s, u"1"_s);
    visao->DefinirTexto(u"CodBanco"_s, u"0341"_s);

    EXPECT_FALSE(ok());
    ASSERT_EQ(dialogos.textos().size(), 1);
    // Only the fixed start of the message and the injected text are compared; the database adds
    // wording of its own around the reason.
    EXPECT_TRUE(dialogos.textos().first().startsWith(u"Problemas na gravação dos dados.\rMotivo: "_s));
    EXPECT_TRUE(dialogos.textos().first().contains(u"falha injetada"_s)) << dialogos.textos().first().toStdString();
    EXPECT_EQ(texto("SELECT ABRIRCOMBOFILIAIS FROM PARACAD"), u"N"_s);
    EXPECT_EQ(texto("SELECT CONTROLELOTE FROM PARAFAT"), u"N"_s);
    EXPECT_EQ(texto("SELECT PRODUTO3DESCRICOES FROM PARANF"), u"N"_s);
    // Counts only a row holding 1, because a row that already existed with 0 is a correct result
    // too.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM PARADIV WHERE ID_DESCRICAO = 'UTILIZAINTEGRACAOB2B' AND CAMPOINTEGER = 1"),
              0);
    EXPECT_EQ(texto("SELECT CHAVE1 FROM PARAPESQ"), u"Código Produto"_s);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM PARAFATEMP"), 0);
}

TEST_F(ParametrosFaturamentoTela, RegrasDeVisibilidadeDaCarga)
{
    // The stored values contradict each other on purpose: the profit-only flag is on while price
    // updating is off, and both mutually exclusive calculation flags are set. The load has to
    // settle both conflicts.
    banco.executar("UPDATE PARAFAT SET ATUALIZARPV = '0', ATUALIZAPVLUCRO = 'S', CALCULAPRECOMARKUP = 1, "
                   "CALCULALUCROALTERARSUGESTAO = 1, GERANFCLIENTEAV = 'N'");
    // SetUp logged in ADMIN in PR; the user and the state are replaced before carregar because the
    // load decides what is visible from them.
    ValoresLogin().UsuarioLogado = u"JOSE"_s;
    ValoresLogin().EstadoFilial = u"SP"_s;
    carregar();
    EXPECT_FALSE(visao->Visivel(u"EdPortaComunicacao"_s));
    EXPECT_TRUE(visao->Visivel(u"ckREDF"_s));
    EXPECT_FALSE(visao->Visivel(u"rdgDefinirPadraoAltItens"_s));
    EXPECT_FALSE(visao->Visivel(u"cmbComissaoEscalonada"_s));
    EXPECT_TRUE(visao->abasOcultas.contains(catalogoFat::abaPrecoSemImposto));
    EXPECT_FALSE(visao->Habilitado(u"cbApenasLucro"_s));
    // The stored 'S' is not shown: with AtualizarPV at index 0 the box is switched off as well as
    // disabled.
    EXPECT_EQ(visao->Texto(u"cbApenasLucro"_s), u"N"_s);
    // Of the two flags stored as 1, the markup one wins; the other is cleared and locked.
    EXPECT_EQ(visao->Texto(u"chkCalcPcoMarkup"_s), u"S"_s);
    EXPECT_EQ(visao->Texto(u"chkCalculaLucroAlterarSugestao"_s), u"N"_s);
    EXPECT_FALSE(visao->Habilitado(u"chkCalculaLucroAlterarSugestao"_s));
    EXPECT_FALSE(visao->Habilitado(u"ClienteAv"_s));

    // Any choice other than the first should free the box again without a reload; index 1 stands
    // for that here, and AoMudar is what reacts to it.
    visao->DefinirIndice(u"AtualizarPV"_s, 1);
    motor->AoMudar(u"AtualizarPV"_s);
    EXPECT_TRUE(visao->Habilitado(u"cbApenasLucro"_s));
}

// A PARATLM that cannot be read is reported with the reason; its controls
// keep their defaults and the rest of the screen loads.
TEST_F(ParametrosFaturamentoTela, ParatlmIlegivelAvisaEMantemOsPadroes)
{
    // These values differ from the defaults, so the defaults found below prove that nothing of
    // PARATLM reached the controls.
    banco.executar("UPDATE PARATLM SET OBRIGAFABRICANTELOTE = 'S', TIPOVENDAINTERIOR = '0001'");
    banco.executar("UPDATE PARAFAT SET ATUALIZARPC = 'S'");
    // Dropping one column that the load reads is enough to make the whole query fail, so the
    // controls of the other PARATLM columns keep their defaults too.
    banco.executar("ALTER TABLE PARATLM DROP GRAVAVENDA");
    carregar();
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().startsWith(u"Ouve um problema ao abrir a tabela ParaTlm.\rSoluções:"_s));
    // The reason from the database must name the missing column; the case is ignored because its
    // spelling in the message is up to the server.
    EXPECT_TRUE(dialogos.textos().first().contains(u"GRAVAVENDA"_s, Qt::CaseInsensitive))
        << dialogos.textos().first().toStdString();
    EXPECT_EQ(visao->Texto(u"FabricLote"_s), u"N"_s);
    EXPECT_EQ(visao->Texto(u"CodTpVendaInterior"_s), QString());
    EXPECT_EQ(visao->Marcados(u"lbGravaVenda"_s), QList<int>());
    // PARAFAT was given its own value above to show that the failure stays confined to PARATLM.
    EXPECT_EQ(visao->Texto(u"AtualizarPC"_s), u"S"_s);
}

TEST_F(ParametrosFaturamentoTela, OperacaoPadraoDeVendaEAuditoriaDaGravacao)
{
    // Switches the audit on; the session also needs a user, which is why ADMIN is given a row and
    // set below.
    banco.executar("UPDATE PARACAD SET USARLOG = 'S'");
    banco.executar("UPDATE OR INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('ADMIN', 'ADMIN') MATCHING (USUARIO)");
    TSessao::get()->DefineUsuario(u"ADMIN"_s);
    // The mixed-case variable name is what brings the operation group into play, and it also lets
    // the test see the upper-casing done by the save.
    banco.executar("UPDATE PARAFAT SET FORMULAPC = 'CUSTO * MF_AliqICMProd'");
    carregar();
    // The variable in the formula is not enough on its own: the group stays hidden until
    // PERFILIMPOSTO_ITENS has a row.
    EXPECT_FALSE(visao->Visivel(u"cmbOperacaoPadrao"_s));  // no tax-profile item

    banco.executar("INSERT INTO PERFILIMPOSTO_ITENS (ID) VALUES (1)");
    carregar();
    EXPECT_TRUE(visao->Visivel(u"cmbOperacaoPadrao"_s));
    EXPECT_TRUE(visao->Visivel(u"edtOperacaoPadrao"_s));
    // The missing default operation only warns: the save goes through, and the warning comes
    // before the success message.
    ASSERT_TRUE(ok()) << dialogos.textos().join(u"|"_s).toStdString();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Atençao. Foi utilizada a variável MF_AliqICMProd \r\nou MF_BaseICMProd na fórmula do "
                            u"preço de custo.\r\nPara que o cálculo seja feito corretamente a \r\noperação padrão "
                            u"para venda deve ser configurada\r\nna aba de preço de custo."_s,
                            u"Alterações salvas com sucesso.\r\nAs mesmas terão efeito quando o sistema for "
                            u"reiniciado."_s));
    EXPECT_EQ(texto("SELECT FORMULAPC FROM PARAFAT"), u"CUSTO * MF_ALIQICMPROD"_s);
    // One audit row per table, however many of its columns the save wrote.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MOVLOG WHERE NOMETAB = 'PARACAD'"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MOVLOG WHERE NOMETAB = 'PARAFAT'"), 1);

    // The formula saved upper-cased names the variable in a form searched
    // for too: the group stays.
    carregar();
    EXPECT_TRUE(visao->Visivel(u"cmbOperacaoPadrao"_s));
    // The new formula no longer uses the variable, and the operation chosen at the same time must
    // still be stored.
    visao->DefinirTexto(u"FormulaPC"_s, u"CUSTO * 2"_s);
    visao->DefinirTexto(u"cmbOperacaoPadrao"_s, u"VENDA"_s);
    ASSERT_TRUE(ok());
    EXPECT_EQ(texto("SELECT DESCOPERPADRAO FROM PARAFAT"), u"VENDA"_s);
}

TEST_F(ParametrosFaturamentoTela, PesquisaPercorreAsLegendasEntreAbas)
{
    carregar();
    motor->edtPesquisaParametroClick();
    EXPECT_EQ(visao->Texto(u"edtPesquisaParametro"_s), QString());
    // An empty search term is refused with a message and finds nothing, instead of matching the
    // first caption.
    EXPECT_FALSE(motor->BtnProximoClick());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Favor informar o nome da configuração para pesquisa."_s));

    // The term mixes cases to show that captions are compared without regard to case; the match
    // also brings its tab forward.
    visao->DefinirTexto(u"edtPesquisaParametro"_s, u"controle LOTE"_s);
    EXPECT_TRUE(motor->BtnProximoClick());
    EXPECT_EQ(visao->foco, u"ControleLote"_s);
    EXPECT_EQ(visao->aba, catalogoFat::abaLotes);

    // Three captions match this term. The calls go to the first and second, back to the first,
    // then forward twice to the third, so each move starts from the current match and not from the
    // beginning.
    visao->DefinirTexto(u"edtPesquisaParametro"_s, u"grade"_s);
    EXPECT_TRUE(motor->BtnProximoClick());
    EXPECT_EQ(visao->foco, u"ControleGrade"_s);
    EXPECT_EQ(visao->aba, catalogoFat::abaOutros);
    EXPECT_TRUE(motor->BtnProximoClick());
    EXPECT_EQ(visao->foco, u"rdgOrdenaGradePor"_s);
    EXPECT_TRUE(motor->BtnAnteriorClick());
    EXPECT_EQ(visao->foco, u"ControleGrade"_s);
    EXPECT_TRUE(motor->BtnProximoClick());
    EXPECT_TRUE(motor->BtnProximoClick());
    EXPECT_EQ(visao->foco, u"ConfGradeEntNF"_s);
    // Past the last match the search stops with a message instead of wrapping round to the first
    // one.
    EXPECT_FALSE(motor->BtnProximoClick());
    EXPECT_EQ(dialogos.textos().last(), u"A pesquisa foi concluída. Não foi encontrado mais nenhum parâmetro."_s);
}

}  // namespace teste_registers_settings_parametros_faturamento_test
