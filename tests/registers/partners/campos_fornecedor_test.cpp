// The supplier register's field handlers on a real database: the phone
// layout, the size-type and person-type lists, the account and type
// lookups, the hints, Previous and Next, and the screen's set-up.
#include "core/db/sql_connection.h"
#include "core/interface/servicos_desktop.h"
#include "params/parametros_bo.h"
#include "registers/partners/campos_fornecedor.h"
#include "registers/partners/estado_cad_forne.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "visao_campos_fornecedor_falsa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace teste_registers_partners_campos_fornecedor_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

namespace {

// ASCII codes of carriage return, escape and tab. The tests put them in estado.UltimaTecla to say
// which key came last before an event.
constexpr int kEnter = 13;
constexpr int kEsc = 27;
constexpr int kTab = 9;

// The form's side of the handlers, recorded.
class PortaCamposFalsa : public IPortaCamposFornecedor {
public:
    // Reads the code through the pointer at the moment of the call, so the entry shows what the
    // handler had stored in the state before asking for the display.
    void PMostraDados() override { chamadas << u"mostra "_s + estado->CodigoMostrar; }
    // The comma operator records the call and then yields true. All five checks accept, so no test
    // here covers a refused value.
    bool FValidaTipoFornec() override { return chamadas << u"tipo fornec"_s, true; }
    bool FValidaTipoPessoa() override { return chamadas << u"tipo pessoa"_s, true; }
    bool FValidaNumero() override { return chamadas << u"numero"_s, true; }
    bool FValidaBairro() override { return chamadas << u"bairro"_s, true; }
    bool FValidaEmail() override { return chamadas << u"email"_s, true; }
    void AbrirLista(const QString& Controle) override { chamadas << u"lista "_s + Controle; }
    void SetaAbaixo(const QString& Controle) override { chamadas << u"seta "_s + Controle; }
    void FocarProximo() override { chamadas << u"proximo"_s; }
    void CursorEspera(bool Ligado) override { chamadas << (Ligado ? u"espera"_s : u"fim espera"_s); }
    void AbrirCadastroClientes() override { chamadas << u"clientes"_s; }
    void AbrirImportacaoClientes() override { chamadas << u"importar"_s; }
    bool DefinirTipoFiltroFornecedor(const QString& CodTipo) override
    {
        chamadas << u"filtro "_s + CodTipo;
        return false;
    }
    void Fechar() override { chamadas << u"fechar"_s; }

    // Must point at the state given to the handlers before PMostraDados runs, since it is
    // dereferenced there without a test. SetUp does this.
    TEstadoCadForne* estado = nullptr;
    QStringList chamadas;
};

class CamposFornecedor : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        TParametrosBO::destruirInstancia();
        // The port and the handlers share one state object. With a separate one, the recorded
        // codes would not be those the handlers chose.
        porta.estado = &estado;
        // Built here and not as a plain member because the connection it needs is only available
        // after the base SetUp.
        campos.emplace(visao, estado, porta, cn.get());
    }
    void TearDown() override
    {
        TParametrosBO::destruirInstancia();
        TesteComConexao::TearDown();
    }
    void fornecedor(const char* Codigo, const char* Nome)
    {
        banco.executar(u"INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('%1', '%2')"_s.arg(QLatin1String(Codigo),
                                                                                       QLatin1String(Nome)));
    }
    // Writes to the fake view directly, without running a handler. It does the part of
    // PMostraDados that the fake port leaves out, so that a following Previous or Next starts from
    // the supplier just reached.
    void naTela(const QString& Codigo, const QString& Nome)
    {
        visao.textos[u"CodFornec"_s] = Codigo;
        visao.textos[u"Nome"_s] = Nome;
    }

    VisaoCamposFornecedorFalsa visao;
    TEstadoCadForne estado;
    DialogosRoteirizados dialogos;
    PortaCamposFalsa porta;
    // Declared after the view, the state and the port, so it is destroyed before the objects it
    // was built on.
    std::optional<TCamposFornecedor> campos;
};

}  // namespace

// Runs each field through a full visit: the enter handler must reduce the text to digits, and the
// exit handler then formats what the enter handler left there.
TEST_F(CamposFornecedor, TelefonesSoDigitosAoEntrarEFormatadosAoSair)
{
    struct Caso {
        QString digitado, digitos, formatado;
    };
    // The layout follows the number of digits: 11 give (2)5-4, 10 give (2)4-4 and 8 give 4-4 with
    // no area code. The 0800 number also has 11 digits but starts with 0, and must stay plain. An
    // empty field stays empty.
    const Caso casos[] = {
        {u"(11) 98765-4321"_s, u"11987654321"_s, u"(11)98765-4321"_s},
        {u"1133334444"_s, u"1133334444"_s, u"(11)3333-4444"_s},
        {u"3333-4444"_s, u"33334444"_s, u"3333-4444"_s},
        {u"0800 123 4567"_s, u"08001234567"_s, u"08001234567"_s},
        {QString(), QString(), QString()},
    };
    for (const Caso& c : casos) {
        // The three fields have their own handler pairs, so each phone case is repeated for all of
        // them to catch one that is wired to another's control.
        for (const QString& controle : {u"Fone"_s, u"Fax"_s, u"Celular"_s}) {
            SCOPED_TRACE((controle + u' ' + c.digitado).toStdString());
            visao.textos[controle] = c.digitado;
            if (controle == u"Fone"_s)
                campos->FoneEnter();
            else if (controle == u"Fax"_s)
                campos->FaxEnter();
            else
                campos->CelularEnter();
            EXPECT_EQ(visao.textos[controle], c.digitos);
            if (controle == u"Fone"_s)
                campos->FoneExit();
            else if (controle == u"Fax"_s)
                campos->FaxExit();
            else
                campos->CelularExit();
            EXPECT_EQ(visao.textos[controle], c.formatado);
        }
    }
}

TEST_F(CamposFornecedor, TipoDeFornecedorEntreEditELista)
{
    campos->PConfiguraControles();
    // The digit is the list position plus one: index 0 is "1 - ME" and index 6 is "7 - LTDA".
    // Reordering the items would change the meaning of the digit in the edit.
    EXPECT_THAT(visao.itens.value(u"MostraTipoFornec"_s),
                ElementsAre(u"1 - ME"_s, u"2 - EPP"_s, u"3 - MPR"_s, u"4 - PRPP"_s, u"5 - PR"_s, u"6 - OUTROS"_s,
                            u"7 - LTDA"_s));
    struct Caso {
        QString texto, escolhido;
    };
    // The order matters: the blank comes right after "7", so it proves that an earlier choice is
    // cleared and not merely left unset. "8" and "0" lie just outside the valid range of 1 to 7.
    for (const Caso& c : {Caso{u"3"_s, u"3 - MPR"_s}, Caso{u"7"_s, u"7 - LTDA"_s}, Caso{u" "_s, QString()},
                          Caso{u"8"_s, QString()}, Caso{u"0"_s, QString()}}) {
        SCOPED_TRACE(c.texto.toStdString());
        visao.textos[u"TipoFornec"_s] = c.texto;
        campos->TipoFornecChange();
        EXPECT_EQ(visao.Escolhido(u"MostraTipoFornec"_s), c.escolhido);
    }
    // The way back, from list to edit: index 6 must write "7".
    visao.DefinirIndice(u"MostraTipoFornec"_s, 6);
    campos->MostraTipoFornecChange();
    EXPECT_EQ(visao.textos[u"TipoFornec"_s], u"7"_s);

    // The filter accepts all ten digits, even 0, 8 and 9 which match no item; the range is dealt
    // with in the change handler. Character 8 is backspace, without which the user could not
    // correct the field.
    for (char ch = '0'; ch <= '9'; ++ch)
        EXPECT_TRUE(TCamposFornecedor::TipoFornecKeyPress(QChar::fromLatin1(ch)));
    EXPECT_TRUE(TCamposFornecedor::TipoFornecKeyPress(QChar(8)));
    for (QChar ch : {u'a', u'Z', u'-', u' ', u','})
        EXPECT_FALSE(TCamposFornecedor::TipoFornecKeyPress(ch));

    // The check runs on Enter only; the list opens one row down.
    estado.UltimaTecla = kTab;
    campos->TipoFornecExit();
    estado.UltimaTecla = kEnter;
    campos->TipoFornecExit();
    campos->MostraTipoFornecDropDown();
    EXPECT_EQ(porta.chamadas, (QStringList{u"tipo fornec"_s, u"seta MostraTipoFornec"_s}));
}

TEST_F(CamposFornecedor, TipoDePessoaListaETeclas)
{
    campos->PConfiguraControles();
    EXPECT_THAT(visao.itens.value(u"MostraTipoPes"_s), ElementsAre(u"Física"_s, u"Jurídica"_s));
    // With nothing selected the answer is an empty string, not the letter of the first item.
    EXPECT_EQ(campos->TipoPessoaEscolhido(), QString());
    // Seven event calls follow and only three entries are expected, so the calls that must do
    // nothing are checked as well. Entering the list a second time, now with a person type chosen,
    // must not ask for it to open again.
    estado.UltimaTecla = kEnter;
    campos->MostraTipoPesEnter();
    campos->MostraTipoPesCloseUp();
    campos->MostraTipoPesExit();
    visao.DefinirIndice(u"MostraTipoPes"_s, 1);
    EXPECT_EQ(campos->TipoPessoaEscolhido(), u"J"_s);
    campos->MostraTipoPesEnter();
    estado.UltimaTecla = kEsc;
    campos->MostraTipoPesCloseUp();
    estado.UltimaTecla = 0;
    campos->MostraTipoPesCloseUp();
    campos->MostraTipoPesExit();
    EXPECT_EQ(porta.chamadas, (QStringList{u"lista MostraTipoPes"_s, u"tipo pessoa"_s, u"proximo"_s}));
}

TEST_F(CamposFornecedor, ContasETiposDasListas)
{
    // Two of these four accounts reach the list: the one with DC 'C' and the short group code
    // '010' must be dropped. The two that stay are inserted in reverse, so the expected order
    // cannot come from insertion.
    banco.executar("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('0101002', 'DESPESAS', 'D')");
    banco.executar("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('0101001', 'COMPRAS', 'D')");
    banco.executar("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('0101003', 'RECEITAS', 'C')");
    banco.executar("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('010', 'GRUPO', 'D')");
    // Of the four accounting accounts, PASSIVO is left out as 'S' and CAIXA although it is 'A',
    // its code starting with 1. The remaining two are sorted by description: CUSTOS, account 30,
    // comes before FORNECEDORES, account 20.
    banco.executar("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO, ANALSINT) VALUES "
                   "(20, '2.1.01.001', 'FORNECEDORES', 'A')");
    banco.executar("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO, ANALSINT) VALUES "
                   "(30, '3.1.01.001', 'CUSTOS', 'A')");
    banco.executar("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO, ANALSINT) VALUES "
                   "(21, '2.1', 'PASSIVO', 'S')");
    banco.executar("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO, ANALSINT) VALUES "
                   "(10, '1.1.01.001', 'CAIXA', 'A')");
    banco.executar("INSERT INTO TIPOFOR (CODTIPO, DESCTIPO) VALUES ('002', 'SERVICOS')");
    banco.executar("INSERT INTO TIPOFOR (CODTIPO, DESCTIPO) VALUES ('001', 'MATERIAIS')");
    campos->PConfiguraControles();
    EXPECT_THAT(visao.itens.value(u"MostraCx"_s), ElementsAre(u"COMPRAS"_s, u"DESPESAS"_s));
    EXPECT_THAT(visao.itens.value(u"MostraCtCtBred"_s), ElementsAre(u"CUSTOS"_s, u"FORNECEDORES"_s));
    EXPECT_THAT(visao.itens.value(u"MostraTipoFor"_s), ElementsAre(u"MATERIAIS"_s, u"SERVICOS"_s));

    // Index 1 is DESPESAS, so the click writes 0101002, which the mask shows as 01.01.002. This
    // list has not been given the focus, unlike the two tried below.
    visao.DefinirIndice(u"MostraCx"_s, 1);
    campos->MostraCxClick();
    EXPECT_EQ(visao.textos[u"ContaCx"_s], u"0101002"_s);
    EXPECT_EQ(visao.mascaras[u"ContaCx"_s], u"99.99.999;0;_"_s);

    // The accounting account and the type follow their list only while it
    // has the focus.
    visao.DefinirIndice(u"MostraCtCtBred"_s, 1);
    visao.DefinirIndice(u"MostraTipoFor"_s, 1);
    campos->MostraCtCtBredClick();
    campos->MostraTipoForClick();
    // value() reads without creating an entry, so a field that was never written also compares as
    // empty.
    EXPECT_EQ(visao.textos.value(u"ContaRedu"_s), QString());
    EXPECT_EQ(visao.textos.value(u"CodTipo"_s), QString());
    visao.Focar(u"MostraCtCtBred"_s);
    campos->MostraCtCtBredClick();
    visao.Focar(u"MostraTipoFor"_s);
    campos->MostraTipoForClick();
    EXPECT_EQ(visao.textos.value(u"ContaRedu"_s), u"20"_s);
    EXPECT_EQ(visao.textos.value(u"CodTipo"_s), u"002"_s);
    // Two entries for two clicks on the type list: the filter is requested even without the focus,
    // and only the writing of CodTipo waits for it.
    EXPECT_EQ(porta.chamadas, (QStringList{u"filtro 002"_s, u"filtro 002"_s}));
}

TEST_F(CamposFornecedor, DicasDaBarraEGatilhosDasSaidas)
{
    campos->PConfiguraControles();
    EXPECT_EQ(visao.dicas[u"BtIncluirCliente"_s], u"Inclui Clientes"_s);
    EXPECT_FALSE(visao.Habilitado(u"BtImportar"_s));

    // A known text goes in first so that the test can tell a restored panel from one that was
    // merely blanked.
    visao.status[1] = u"Consulta"_s;
    campos->EnderecoEnter();
    EXPECT_EQ(visao.Status(1), u"*** Para procurar o endereço - Tecle F11 ***"_s);
    // Leaving with Tab brings the earlier text back but runs no check: the list of calls further
    // down holds a single "numero", from the exit with Enter.
    estado.UltimaTecla = kTab;
    campos->NumeroExit();
    EXPECT_EQ(visao.Status(1), u"Consulta"_s);

    // Opcao has not been set to "I" yet, so entering the main data must leave the panel alone. The
    // postal code hint appears only after the next assignment.
    campos->DadosPrincipaisEnter();
    EXPECT_EQ(visao.Status(1), u"Consulta"_s);
    estado.Opcao = u"I"_s;
    campos->DadosPrincipaisEnter();
    EXPECT_EQ(visao.Status(1), u"*** Para procurar o endereço pelo CEP - Tecle F9 ***"_s);

    // On Enter the checks run; the e-mail's only in inclusion and alteration.
    estado.UltimaTecla = kEnter;
    campos->NumeroExit();
    campos->BairroExit();
    campos->EMailExit();
    // In consultation the second e-mail exit must add nothing, which is why "email" is expected
    // once.
    estado.Opcao = u"C"_s;
    campos->EMailExit();
    EXPECT_EQ(porta.chamadas, (QStringList{u"numero"_s, u"bairro"_s, u"email"_s}));

    naTela(u"000042"_s, u"FORNECEDOR EXEMPLO"_s);
    campos->NomeChange();
    EXPECT_EQ(visao.textos[u"pnlNomeFornecedor"_s], u"000042 - FORNECEDOR EXEMPLO"_s);

    // Drops the earlier check entries so that the comparison covers only the two buttons. Each
    // must switch the wait cursor on before its window opens and off after it.
    porta.chamadas.clear();
    campos->BtIncluirClienteClick();
    campos->BtImportarClick();
    EXPECT_EQ(porta.chamadas, (QStringList{u"espera"_s, u"clientes"_s, u"fim espera"_s, u"espera"_s, u"importar"_s,
                                           u"fim espera"_s}));
}

// The walk is ordered by name, then by code. The three BETA rows are inserted as 4, 2, 3, so
// insertion order would fail. The codes starting with F must be skipped: F00001 would otherwise
// come before ALFA, and F00002 would fall between 000004 and GAMA.
TEST_F(CamposFornecedor, AnteriorEProximoPorNomeComNomesIguaisPorCodigo)
{
    fornecedor("000001", "ALFA");
    fornecedor("000004", "BETA");
    fornecedor("000002", "BETA");
    fornecedor("000003", "BETA");
    fornecedor("000006", "GAMA");
    fornecedor("F00001", "AAA");
    fornecedor("F00002", "BETA");
    estado.Opcao = u"A"_s;
    naTela(u"000001"_s, u"ALFA"_s);
    const QStringList proximos = {u"000002"_s, u"000003"_s, u"000004"_s, u"000006"_s};
    const QStringList nomes = {u"BETA"_s, u"BETA"_s, u"BETA"_s, u"GAMA"_s};
    for (int i = 0; i < proximos.size(); ++i) {
        campos->BtProximoClick();
        EXPECT_EQ(estado.CodigoMostrar, proximos[i]);
        // The fake port only records the display, so the screen has to be moved by hand. Without
        // this, each click would start from ALFA again and find 000002.
        naTela(proximos[i], nomes[i]);
    }
    // One step past GAMA: a message appears and no supplier is shown.
    campos->BtProximoClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Próximo fornecedor não encontrado."_s));
    // Starts at index 2 because the screen still holds the last supplier, index 3. The steps back
    // therefore expect 000004, 000003 and 000002.
    for (int i = proximos.size() - 2; i >= 0; --i) {
        campos->BtAnteriorClick();
        EXPECT_EQ(estado.CodigoMostrar, proximos[i]);
        naTela(proximos[i], nomes[i]);
    }
    // ALFA was the starting point and is not in the arrays, so the step back to it is checked
    // apart from the loop.
    campos->BtAnteriorClick();
    EXPECT_EQ(estado.CodigoMostrar, u"000001"_s);
    naTela(u"000001"_s, u"ALFA"_s);
    // Removes the message from the far end, leaving only the one from the near end to compare.
    dialogos.limpar();
    campos->BtAnteriorClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Fornecedor anterior não encontrado."_s));
    // Four steps forward and four back make eight entries. The two steps beyond the ends must add
    // none.
    EXPECT_EQ(porta.chamadas, (QStringList{u"mostra 000002"_s, u"mostra 000003"_s, u"mostra 000004"_s,
                                           u"mostra 000006"_s, u"mostra 000004"_s, u"mostra 000003"_s,
                                           u"mostra 000002"_s, u"mostra 000001"_s}));
}

// Here the names run against the codes: ZETA is 000001 and ALFA is 000005. Next from ZETA must
// reach ALFA, while an order by name would find nothing after it.
TEST_F(CamposFornecedor, AnteriorEProximoNaConsultaPorCodigo)
{
    fornecedor("000001", "ZETA");
    fornecedor("000005", "ALFA");
    fornecedor("F00001", "BETA");
    estado.Opcao = u"C"_s;
    naTela(u"000001"_s, u"ZETA"_s);
    campos->BtProximoClick();
    EXPECT_EQ(estado.CodigoMostrar, u"000005"_s);
    naTela(u"000005"_s, u"ALFA"_s);
    // Only F00001 lies beyond 000005 and it does not count, so this gives a message. The screen is
    // unchanged, and Previous then goes from 000005 back to 000001.
    campos->BtProximoClick();
    campos->BtAnteriorClick();
    EXPECT_EQ(estado.CodigoMostrar, u"000001"_s);
    naTela(u"000001"_s, u"ZETA"_s);
    campos->BtAnteriorClick();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Próximo fornecedor não encontrado."_s, u"Fornecedor anterior não encontrado."_s));
}

TEST_F(CamposFornecedor, IntegracaoWebComARetaguardaFechaATelaNaPrimeiraPintura)
{
    struct Caso {
        const char* valor;
        bool fecha;
    };
    for (const Caso& c : {Caso{"N", false}, Caso{"S", true}}) {
        SCOPED_TRACE(c.valor);
        banco.executar(u"UPDATE PARACAD SET INTEGRAWEBRETAGUARDA = '%1'"_s.arg(QLatin1String(c.valor)));
        // Without this, the second case could still work with the "N" read for the first one,
        // because the table was changed behind the instance's back.
        TParametrosBO::destruirInstancia();
        // A new object for each case, since what counts as the first paint is remembered by the
        // object. Reusing one would leave the "S" case already painted.
        TCamposFornecedor tela(visao, estado, porta, cn.get());
        dialogos.limpar();
        porta.chamadas.clear();
        // Painting twice shows that the message and the closing happen once only, as a window may
        // be repainted many times.
        tela.FormPaint();
        tela.FormPaint();
        if (c.fecha) {
            EXPECT_THAT(dialogos.textos(),
                        ElementsAre(u"Função indisponível neste módulo\rFavor utilizar o módulo QuenvarWEB."_s));
            EXPECT_EQ(porta.chamadas, QStringList{u"fechar"_s});
        } else {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
            EXPECT_THAT(porta.chamadas, IsEmpty());
        }
    }
}

TEST_F(CamposFornecedor, AoMostrarContasVisiveisEPesquisaRapidaOculta)
{
    // Hides two of the eight account controls beforehand, so that their check passes only if
    // FormShow really shows them.
    for (const QString& c : {u"ContaCx"_s, u"MostraCtCtBred"_s})
        visao.Mostrar(c, false);
    campos->FormShow(u"Cadastro de Fornecedores"_s);
    for (const QString& c : {u"LbContaCx"_s, u"ContaCx"_s, u"BtIncContaCx"_s, u"MostraCx"_s, u"LbContaRedu"_s,
                             u"ContaRedu"_s, u"BtIncCtContabil"_s, u"MostraCtCtBred"_s})
        EXPECT_TRUE(visao.Visivel(c)) << c.toStdString();
    for (const QString& c : {u"LbNomeFornec"_s, u"GridFornecedor"_s, u"cbTipoPesq"_s, u"EdtPesquisa"_s,
                             u"BtLocalizar"_s, u"chkContendo"_s})
        EXPECT_FALSE(visao.Visivel(c)) << c.toStdString();
}

TEST_F(CamposFornecedor, VideoDeTreinamentoDaTela)
{
    // The row is found by the form's name, so NOME_FORM must match what the handler looks up for
    // this screen.
    banco.executar("INSERT INTO VIDEOS_TREINAMENTO (NOME_FORM, URL_VIDEO) VALUES ('CADFORNE', "
                   "'https://videos.example/fornecedores')");
    QStringList abertos;
    // Replaces the real opener, so no browser starts and the address lands in the list. Returning
    // true reports that it was opened.
    servicosDesktop::definirAbridorUrl([&](const QString& Endereco) {
        abertos << Endereco;
        return true;
    });
    campos->btnVideoTreiClick();
    // The replacement captures the local list by reference and is stored outside the test, so it
    // must be removed before the list goes out of scope.
    servicosDesktop::definirAbridorUrl({});
    EXPECT_THAT(abertos, ElementsAre(u"https://videos.example/fornecedores"_s));
}

}  // namespace teste_registers_partners_campos_fornecedor_test
