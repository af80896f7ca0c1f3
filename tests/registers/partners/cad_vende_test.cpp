// The seller register's engine: modes by level, the save of an inclusion
// and an alteration in one transaction, the deletion with its links and
// documents, browsing and the keys.
#include "cad_vende_teste.h"

#include "core/funcoes/excecao.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

const QString kSemVendedoresTeste = u"Não existem vendedores cadastrados!"_s;

}  // namespace

using CadVendeModos = CadVendeTeste;

// The test adds no seller. Six clicks give six warnings, the search double is never called and no
// mode is entered, so these handlers must look for an empty table before they change anything.
TEST_F(CadVendeModos, TabelaVaziaRecusaTodoModoMenosInclusao)
{
    TMotorCadVende& m = abrir();
    m.BtAltClick();
    m.BtExcClick();
    m.BtConsClick();
    m.BtPesqClick();
    m.BtProximoClick();
    m.BtAnteriorClick();
    EXPECT_THAT(dialogos.textos(TipoMensagem::Alerta),
                ElementsAre(kSemVendedoresTeste, kSemVendedoresTeste, kSemVendedoresTeste, kSemVendedoresTeste,
                            kSemVendedoresTeste, kSemVendedoresTeste));
    EXPECT_EQ(pesquisa.pesquisas, 0);
    EXPECT_TRUE(estado.Opcao.isEmpty());
}

TEST_F(CadVendeModos, BotoesPeloNivelDoUsuario)
{
    struct Caso {
        const char* nivel;
        bool inc, alt, exc, cons, pesq, lista;
    };
    // Each lower level loses something: "2" cannot delete, and "1" can only consult and search.
    const Caso casos[] = {
        {"3", true, true, true, true, true, true},
        {"2", true, true, false, true, true, true},
        {"1", false, false, false, true, true, false},
    };
    for (const Caso& c : casos) {
        visao.nivel = QString::fromLatin1(c.nivel);
        abrir();
        EXPECT_EQ(visao.Habilitado(u"BtInc"_s), c.inc) << c.nivel;
        EXPECT_EQ(visao.Habilitado(u"BtAlt"_s), c.alt) << c.nivel;
        EXPECT_EQ(visao.Habilitado(u"BtExc"_s), c.exc) << c.nivel;
        EXPECT_EQ(visao.Habilitado(u"BtCons"_s), c.cons) << c.nivel;
        EXPECT_EQ(visao.Habilitado(u"BtPesq"_s), c.pesq) << c.nivel;
        EXPECT_EQ(visao.Habilitado(u"BtLista"_s), c.lista) << c.nivel;
        // Ok, Previous and Next stay visible but disabled at idle.
        for (const char* b : {"BtOk", "BtAnterior", "BtProximo"}) {
            EXPECT_FALSE(visao.Habilitado(QString::fromLatin1(b))) << b;
            EXPECT_TRUE(visao.Visivel(QString::fromLatin1(b))) << b;
        }
    }
}

TEST_F(CadVendeModos, IntegracaoOfflineForaDoServidorSoConsulta)
{
    vendedor(u"0001"_s, u"UM"_s);
    // Leaves the row inserted below as the only one, so there is no doubt about which parameters
    // are read.
    banco.executar(u"DELETE FROM PARAWEB"_s);
    banco.executar(u"INSERT INTO PARAWEB (CLIENTESERVIDOR, UTILIZAINTEGWEBSERVICE) VALUES ('CLIENTE', 'N')"_s);
    TMotorCadVende& m = abrir();
    for (const char* b : {"BtInc", "BtAlt", "BtExc"})
        EXPECT_FALSE(visao.Habilitado(QString::fromLatin1(b))) << b;
    EXPECT_TRUE(visao.Habilitado(u"BtCons"_s));
    m.BtConsClick();
    visao.DefinirTexto(u"CodVendedor"_s, u"1"_s);
    ASSERT_TRUE(m.FValidaCodigo());
    // A record is on screen here, the state in which alteration and exclusion are otherwise
    // offered; they stay off, and so does btMeta.
    for (const char* b : {"BtAlt", "BtExc", "btMeta"})
        EXPECT_FALSE(visao.Habilitado(QString::fromLatin1(b))) << b;
}

TEST_F(CadVendeModos, RotulosObrigatoriosEmNegrito)
{
    // With this control on, a seller of type "V" must have a password, which is why lblSenha is
    // among the labels below.
    banco.executar(u"UPDATE OR INSERT INTO PARAMDAV (CODEMPRESA, CONTROLAVENDEDORVENDA) VALUES ('01', 1) "
                   "MATCHING (CODEMPRESA)"_s);
    TMotorCadVende& m = abrir();
    const QSet<QString> base = {u"lblNome"_s, u"lblTpPessoa"_s, u"lblCnpjCpf"_s, u"lblBairro"_s, u"lblEstado"_s,
                                u"lblSenha"_s};
    // The sets are compared whole, so a label wrongly in bold fails as surely as a missing one.
    EXPECT_EQ(visao.rotulosNegrito, base);
    // A legal person also needs the state registration.
    visao.DefinirTexto(u"CodTipoPes"_s, u"J"_s);
    m.CodTipoPesChange();
    EXPECT_EQ(visao.rotulosNegrito, base + QSet<QString>{u"lblInscEst"_s});
    EXPECT_EQ(visao.Indice(u"MostraTipoPes"_s), 1);
    EXPECT_EQ(visao.mascaras.value(u"CGCCPF"_s), u"99.999.999/9999-99;1;_"_s);
    // Going back to "F" has to undo what "J" did: the registration's label loses its bold and the
    // document takes 11 digits.
    visao.DefinirTexto(u"CodTipoPes"_s, u"F"_s);
    m.CodTipoPesChange();
    EXPECT_EQ(visao.rotulosNegrito, base);
    EXPECT_EQ(visao.maximos.value(u"CGCCPF"_s), 11);
}

// With two sellers, next from 0002 wraps to 0001 with a beep, and previous from 0001 wraps to 0002
// with another. The last step, from 0002 back to 0001, is an ordinary move, so the count stays at
// 2.
TEST_F(CadVendeModos, ProximoEAnteriorDaoAVoltaComBipe)
{
    vendedor(u"0001"_s, u"UM"_s);
    vendedor(u"0002"_s, u"DOIS"_s);
    TMotorCadVende& m = abrir();
    m.BtConsClick();
    visao.DefinirTexto(u"CodVendedor"_s, u"2"_s);
    ASSERT_TRUE(m.FValidaCodigo());
    EXPECT_TRUE(estado.RegistroNaTela);
    EXPECT_TRUE(visao.Habilitado(u"BtProximo"_s));
    m.BtProximoClick();
    EXPECT_EQ(visao.Texto(u"Nome"_s), u"UM"_s);
    EXPECT_EQ(visao.beeps, 1);
    m.BtAnteriorClick();
    EXPECT_EQ(visao.Texto(u"Nome"_s), u"DOIS"_s);
    EXPECT_EQ(visao.beeps, 2);
    m.BtAnteriorClick();
    EXPECT_EQ(visao.Texto(u"Nome"_s), u"UM"_s);
    EXPECT_EQ(visao.beeps, 2);
    // The save test finds times stored as six digits, such as "123000"; the screen shows them with
    // colons.
    EXPECT_EQ(visao.Texto(u"HoraIni"_s), u"08:30:00"_s);
}

TEST_F(CadVendeModos, CodigoCompletadoComZerosNaAlteracao)
{
    vendedor(u"0007"_s, u"SETE"_s, u"11144477735"_s);
    TMotorCadVende& m = abrir();
    m.BtAltClick();
    visao.DefinirTexto(u"CodVendedor"_s, u"7"_s);
    // Stands for leaving the field with Enter, the key after which exit handlers run their checks.
    estado.UltimaTecla = TMotorCadVende::kEnter;
    m.CodVendedorExit();
    EXPECT_EQ(visao.Texto(u"CodVendedor"_s), u"0007"_s);
    EXPECT_EQ(visao.Texto(u"Nome"_s), u"SETE"_s);
    EXPECT_EQ(visao.Texto(u"CodTipoPes"_s), u"F"_s);
    EXPECT_EQ(visao.mascaras.value(u"CGCCPF"_s), u"999.999.999-99;0;_"_s);
    EXPECT_TRUE(visao.Habilitado(u"Nome"_s));
    EXPECT_FALSE(visao.Habilitado(u"CodVendedor"_s));
    EXPECT_EQ(visao.Focado(), u"Nome"_s);

    // A code nobody has is refused and cleared.
    m.BtCancelarClick();
    m.BtAltClick();
    visao.DefinirTexto(u"CodVendedor"_s, u"8"_s);
    // "8" is padded like the "7" above, and no row has "0008"; the refusal empties the field, so
    // another code can be typed.
    EXPECT_FALSE(m.FValidaCodigo());
    EXPECT_EQ(dialogos.textos().last(), u"Código não cadastrado!"_s);
    EXPECT_TRUE(visao.Texto(u"CodVendedor"_s).isEmpty());
}

TEST_F(CadVendeModos, RegistroDaPesquisaAlteradoOuExcluidoDireto)
{
    vendedor(u"0001"_s, u"UM"_s);
    vendedor(u"0002"_s, u"DOIS"_s);
    TMotorCadVende& m = abrir();
    // The search panel chose the second seller.
    estado.Atual = 1;
    // Voltacons() shows the row at estado.Atual, an index counted from 0, so 1 is the second
    // seller. It enters mode "P", closes the search panel and leaves the fields locked until
    // BtAltClick().
    m.Voltacons();
    EXPECT_EQ(estado.Opcao, u"P"_s);
    EXPECT_TRUE(estado.RegistroNaTela);
    EXPECT_FALSE(visao.Visivel(u"PainelPesquisa"_s));
    EXPECT_EQ(visao.Texto(u"Nome"_s), u"DOIS"_s);
    EXPECT_TRUE(visao.Habilitado(u"BtAlt"_s));
    EXPECT_FALSE(visao.Habilitado(u"BtInc"_s));
    EXPECT_FALSE(visao.Habilitado(u"Nome"_s));
    m.BtAltClick();
    EXPECT_TRUE(visao.Habilitado(u"Nome"_s));
    EXPECT_FALSE(visao.Habilitado(u"CodVendedor"_s));
    m.BtCancelarClick();
    estado.Atual = 1;
    m.Voltacons();
    // The answer is queued first, because with a record on screen the click goes straight to the
    // confirmation.
    dialogos.responder(true);
    m.BtExcClick();
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM VENDEND WHERE CODVENDEDOR = '0002'"_s).toInt(), 0);
    // Back to the seller now current.
    EXPECT_EQ(estado.Opcao, u"P"_s);
    EXPECT_EQ(visao.Texto(u"Nome"_s), u"UM"_s);
}

using CadVendeGravacao = CadVendeTeste;

TEST_F(CadVendeGravacao, PrimeiraInclusaoGravaOCodigo0001EFicaEmInclusao)
{
    // Switches on the journal of changes in MVINTEG that is read further down.
    banco.executar(u"UPDATE PARACAD SET USARINTEG = 'S'"_s);
    TMotorCadVende& m = abrir();
    m.BtIncClick();
    // The code is neither typed nor shown in an inclusion: the field is blank and disabled, and
    // the number is given when OK saves. An empty table gives 0001, and the second save 0002.
    EXPECT_FALSE(visao.Habilitado(u"CodVendedor"_s));
    EXPECT_TRUE(visao.Texto(u"CodVendedor"_s).isEmpty());
    EXPECT_EQ(visao.Focado(), u"Nome"_s);
    EXPECT_EQ(visao.Status(0), u"Inclusão"_s);
    preencher();
    m.BtOkClick();
    EXPECT_THAT(dialogos.textos(TipoMensagem::Erro), IsEmpty());
    const QVariantHash l = db::PrimeiraLinha(cn.get(), u"SELECT * FROM VENDEND"_s);
    EXPECT_EQ(db::TextoDaLinha(l, u"CODVENDEDOR"_s), u"0001"_s);
    EXPECT_EQ(db::TextoDaLinha(l, u"NOME"_s), u"JOAO DA SILVA"_s);
    EXPECT_EQ(db::TextoDaLinha(l, u"CGCCPF"_s), u"11144477735"_s);
    // Phone, document and times are stored as bare digits, without the punctuation seen on screen.
    EXPECT_EQ(db::TextoDaLinha(l, u"TELEFONE"_s), u"1133334444"_s);
    EXPECT_EQ(db::TextoDaLinha(l, u"HORAINI"_s), u"123000"_s);
    EXPECT_EQ(db::TextoDaLinha(l, u"HORAFIM"_s), u"000000"_s);
    EXPECT_DOUBLE_EQ(db::RealDaLinha(l, u"COMISSAO"_s), 2.5);
    EXPECT_EQ(db::TextoDaLinha(l, u"ATIVO"_s), u"S"_s);
    EXPECT_EQ(db::TextoDaLinha(l, u"SENHATRANSF"_s), u"s3cr3t"_s);
    EXPECT_EQ(db::TextoDaLinha(l, u"TIPOVENDEDOR"_s), u"V"_s);
    EXPECT_EQ(valor(u"SELECT ACAO FROM MVINTEG WHERE TABELA = 'VENDEND' AND CHAVE = '0001'"_s).toString(), u"I"_s);
    EXPECT_THAT(tipos.seguimentosGravados, ElementsAre(u"I 0001"_s));
    // Ready for the next seller.
    EXPECT_EQ(estado.Opcao, u"I"_s);
    EXPECT_TRUE(visao.Texto(u"Nome"_s).isEmpty());
    preencher(u"MARIA"_s);
    // A different document is needed: preencher() types the same one each time, and the first
    // seller now holds it.
    visao.DefinirTexto(u"CGCCPF"_s, u"52998224725"_s);
    m.BtOkClick();
    EXPECT_EQ(valor(u"SELECT NOME FROM VENDEND WHERE CODVENDEDOR = '0002'"_s).toString(), u"MARIA"_s);
}

TEST_F(CadVendeGravacao, PrepostoGravaResponsavelNaColunaInteira)
{
    tipos.tipo = u"P"_s;
    tipos.responsavel = u"0003"_s;
    TMotorCadVende& m = abrir();
    m.BtIncClick();
    preencher();
    visao.DefinirTexto(u"CodVendedorResponsavel"_s, u"0003"_s);
    m.BtOkClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // The text code "0003" lands in an integer column as 3, so its leading zeros have to be put
    // back before it is compared with a seller's code.
    EXPECT_EQ(valor(u"SELECT CODVENDEDORRESPONSAVEL FROM VENDEND"_s).toInt(), 3);
    EXPECT_TRUE(valor(u"SELECT LINKSFORCAVENDAPREPOSTOS FROM VENDEND"_s).isNull());
}

TEST_F(CadVendeGravacao, SupervisorGravaSenhaVazia)
{
    tipos.tipo = u"S"_s;
    TMotorCadVende& m = abrir();
    m.BtIncClick();
    preencher();
    m.BtOkClick();
    // Checked first, so that the empty password below comes from a stored row and not from an
    // empty table.
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM VENDEND"_s).toInt(), 1);
    // COALESCE lets NULL and an empty string count alike; what matters is that the password typed
    // by preencher() is not stored.
    EXPECT_EQ(valor(u"SELECT COALESCE(SENHATRANSF, '') FROM VENDEND"_s).toString(), QString());
}

TEST_F(CadVendeGravacao, AlteracaoRegravaASuaLinhaEVoltaAoRegistro)
{
    banco.executar(u"UPDATE PARACAD SET USARINTEG = 'S'"_s);
    vendedor(u"0003"_s, u"TRES"_s, u"11144477735"_s);
    // A second seller is there to show that the update touches only the row of the code on screen.
    vendedor(u"0004"_s, u"QUATRO"_s);
    TMotorCadVende& m = abrir();
    m.BtConsClick();
    visao.DefinirTexto(u"CodVendedor"_s, u"3"_s);
    ASSERT_TRUE(m.FValidaCodigo());
    m.BtAltClick();
    EXPECT_TRUE(visao.Habilitado(u"Nome"_s));
    visao.DefinirTexto(u"Nome"_s, u"TRES ALTERADO"_s);
    // The screen holds the opposite of the column: Desativado "S" is saved as ATIVO "N".
    visao.DefinirTexto(u"Desativado"_s, u"S"_s);
    // Its own unchanged document is not a duplicate.
    m.BtOkClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(valor(u"SELECT NOME FROM VENDEND WHERE CODVENDEDOR = '0003'"_s).toString(), u"TRES ALTERADO"_s);
    EXPECT_EQ(valor(u"SELECT ATIVO FROM VENDEND WHERE CODVENDEDOR = '0003'"_s).toString(), u"N"_s);
    EXPECT_EQ(valor(u"SELECT NOME FROM VENDEND WHERE CODVENDEDOR = '0004'"_s).toString(), u"QUATRO"_s);
    EXPECT_EQ(valor(u"SELECT ACAO FROM MVINTEG WHERE CHAVE = '0003'"_s).toString(), u"A"_s);
    EXPECT_THAT(tipos.seguimentosGravados, ElementsAre(u"A 0003"_s));
    // An alteration returns to the record it saved, in mode "P", whereas an inclusion stays in "I"
    // with blank fields for the next seller.
    EXPECT_EQ(estado.Opcao, u"P"_s);
    EXPECT_EQ(visao.Texto(u"Nome"_s), u"TRES ALTERADO"_s);
}

// OK writes the seller, the journal line and the type's follow-up in one transaction. Each half of
// the test makes a different later step fail and expects the seller's row to be gone, while the
// mode is kept so that OK can be pressed again.
TEST_F(CadVendeGravacao, FalhaDepoisDaLinhaDesfazTudoEMantemOQueFoiDigitado)
{
    banco.executar(u"UPDATE PARACAD SET USARINTEG = 'S'"_s);
    // The follow-up writes the seller's level and then fails.
    tipos.seguimentos = [this](const QString& Cod) {
        // Written on the fixture's connection; the zero count of COMISSAONIVEL below shows that
        // this row shares the save's transaction and is undone with it.
        db::ExecutarSql(cn.get(), u"INSERT INTO COMISSAONIVEL (CODVENDEDOR, NIVEL) VALUES (:C, 1)"_s, {{u"C"_s, Cod}});
        throw Exception(u"seguimento fora do ar"_s);
    };
    TMotorCadVende& m = abrir();
    m.BtIncClick();
    preencher();
    m.BtOkClick();
    ASSERT_EQ(dialogos.textos(TipoMensagem::Erro).size(), 1);
    EXPECT_THAT(dialogos.textos(TipoMensagem::Erro).first().toStdString(), HasSubstr("seguimento fora do ar"));
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM VENDEND"_s).toInt(), 0);
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM MVINTEG"_s).toInt(), 0);
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM COMISSAONIVEL"_s).toInt(), 0);
    EXPECT_EQ(estado.Opcao, u"I"_s);
    EXPECT_EQ(visao.Texto(u"Nome"_s), u"JOAO DA SILVA"_s);

    // The journal's writer failing undoes the row as well.
    tipos.seguimentos = nullptr;
    dialogos.limpar();
    // The exception has to exist before the trigger that names it. Once both are in place, an
    // insert into MVINTEG fails inside the database.
    banco.executar(u"CREATE EXCEPTION E_DIARIO_VENDE 'diario fora do ar'"_s);
    banco.executar(u"CREATE TRIGGER T_DIARIO_VENDE FOR MVINTEG BEFORE INSERT AS BEGIN EXCEPTION E_DIARIO_VENDE; END"_s);
    // The fields are not typed again: this OK runs on what the failed one left on screen.
    m.BtOkClick();
    ASSERT_EQ(dialogos.textos(TipoMensagem::Erro).size(), 1);
    EXPECT_THAT(dialogos.textos(TipoMensagem::Erro).first().toStdString(), HasSubstr("diario fora do ar"));
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM VENDEND"_s).toInt(), 0);
    EXPECT_EQ(estado.Opcao, u"I"_s);
}

TEST_F(CadVendeGravacao, CodigoDepoisDe9999)
{
    // The new code is the highest number plus one, cut to four digits: 9999 + 1 = 10000, which
    // leaves "0000". After that save the highest is still 9999, so the next code comes out the
    // same.
    vendedor(u"9999"_s, u"ULTIMO"_s);
    // A code that is not a number is passed over.
    vendedor(u"X001"_s, u"IMPORTADO"_s);
    TMotorCadVende& m = abrir();
    m.BtIncClick();
    preencher();
    m.BtOkClick();
    // The four right-most digits: "0000".
    EXPECT_EQ(valor(u"SELECT NOME FROM VENDEND WHERE CODVENDEDOR = '0000'"_s).toString(), u"JOAO DA SILVA"_s);
    // The next one is "0000" again, taken: the save fails whole.
    preencher(u"MARIA"_s);
    visao.DefinirTexto(u"CGCCPF"_s, u"52998224725"_s);
    m.BtOkClick();
    EXPECT_THAT(dialogos.textos(TipoMensagem::Erro), ElementsAre(u"Código já cadastrado!"_s));
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM VENDEND"_s).toInt(), 3);
    EXPECT_EQ(visao.Texto(u"Nome"_s), u"MARIA"_s);
}

TEST_F(CadVendeGravacao, CancelarLimpaOsNiveisEVoltaAoInicio)
{
    TMotorCadVende& m = abrir();
    m.BtIncClick();
    preencher();
    m.BtCancelarClick();
    // Cancelling reaches the seller type's double exactly once; the lines below check that mode,
    // fields and buttons are back at idle.
    EXPECT_EQ(tipos.cancelamentos.size(), 1);
    EXPECT_TRUE(estado.Opcao.isEmpty());
    EXPECT_TRUE(visao.Texto(u"Nome"_s).isEmpty());
    EXPECT_FALSE(visao.Habilitado(u"Nome"_s));
    EXPECT_TRUE(visao.Habilitado(u"BtInc"_s));
}

using CadVendeExclusao = CadVendeTeste;

TEST_F(CadVendeExclusao, ClientesVinculadosListamOsDezPrimeiros)
{
    vendedor(u"0001"_s, u"UM"_s);
    // Inserted from 12 down to 1, so insertion order would give 12 to 3; the expected 1 to 10
    // shows that the list is sorted by code before it is cut to ten. The first arg() pads to six
    // digits, 12 giving 000012.
    for (int i = 12; i >= 1; --i)
        banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, CODVENDEND1) VALUES ('%1', 'CLIENTE %2', '0001')"_s
                           .arg(i, 6, 10, QLatin1Char('0'))
                           .arg(i));
    TMotorCadVende& m = abrir();
    m.BtExcClick();
    visao.DefinirTexto(u"CodVendedor"_s, u"1"_s);
    // In exclusion mode the code check goes on to the deletion itself, so no OK is pressed. The
    // result is not looked at; the dialogs and the table tell what happened.
    m.FValidaCodigo();
    ASSERT_EQ(dialogos.textos(TipoMensagem::Alerta).size(), 1);
    QStringList esperados;
    for (int i = 1; i <= 10; ++i)
        esperados << u"%1-CLIENTE %2"_s.arg(i, 6, 10, QLatin1Char('0')).arg(i);
    EXPECT_EQ(dialogos.textos(TipoMensagem::Alerta).first(),
              u"O vendedor não pode ser excluído porque está vinculado ao(s) cliente(s) abaixo:\n\n"_s +
                  esperados.join(u'\n') + u"\n\nOBS: Listagem limitada a 10 registros por vez."_s);
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM VENDEND"_s).toInt(), 1);
    // Linked clients end the exclusion and return to idle, unlike linked documents, which leave
    // the mode on.
    EXPECT_TRUE(estado.Opcao.isEmpty());
}

TEST_F(CadVendeExclusao, TecnicosSoQuandoATabelaExiste)
{
    // The test makes the table itself, so the other exclusion tests run without it and show that
    // its absence does not stop a deletion.
    banco.executar(u"CREATE TABLE TECNICO (CODTECNICO VARCHAR(4), NOMETECNICO VARCHAR(40), CODVENDEDOR VARCHAR(4))"_s);
    banco.executar(u"INSERT INTO TECNICO VALUES ('0010', 'TECNICO DEZ', '0001')"_s);
    vendedor(u"0001"_s, u"UM"_s);
    TMotorCadVende& m = abrir();
    m.BtExcClick();
    visao.DefinirTexto(u"CodVendedor"_s, u"1"_s);
    m.FValidaCodigo();
    EXPECT_THAT(dialogos.textos(TipoMensagem::Alerta),
                ElementsAre(u"O vendedor não pode ser excluído porque está vinculado ao(s) técnico(s) abaixo:\n\n"
                            "0010-TECNICO DEZ\n\nOBS: Listagem limitada a 10 registros por vez."_s));
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM VENDEND"_s).toInt(), 1);
}

TEST_F(CadVendeExclusao, DocumentosOferecemADesativacaoENuncaExcluem)
{
    vendedor(u"0001"_s, u"UM"_s);
    banco.executar(u"INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODVENDEDOR) VALUES ('01', '00000001', '0001')"_s);
    banco.executar(u"INSERT INTO NFSAIDC (CODEMPRESA, CODVENDEDOR) VALUES ('01', '0001')"_s);
    // An order of another seller names this one only as second seller of
    // a cancelled ("X") order: it does not count.
    banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, ID_DAVPV, CODVENDEDOR, CODVENDEDOR2, "
                   "FATURADO) VALUES ('01', 'PD', '00000001', '1', '0002', '0001', 'X')"_s);
    // The order matters: "no" leaves the seller active for the second pass, and "yes" then stores
    // ATIVO "N" on the same row.
    for (const bool sim : {false, true}) {
        dialogos.responder(sim);
        TMotorCadVende& m = abrir();
        m.BtExcClick();
        visao.DefinirTexto(u"CodVendedor"_s, u"1"_s);
        m.FValidaCodigo();
        // The kinds of document found are joined by a comma into one question. Orders are not
        // named in it, as the only row in PEDIDOC is the cancelled one.
        EXPECT_THAT(dialogos.textos(TipoMensagem::Pergunta),
                    ElementsAre(u"Processo abortado. Existe(m) orçamento,Nota fiscal para este vendedor, "
                                "deseja desativa-lo? "_s));
        EXPECT_EQ(valor(u"SELECT COUNT(*) FROM VENDEND"_s).toInt(), 1);
        EXPECT_EQ(valor(u"SELECT ATIVO FROM VENDEND"_s).toString(), sim ? u"N"_s : u"S"_s);
        // Back to an empty exclusion.
        EXPECT_EQ(estado.Opcao, u"E"_s);
        EXPECT_TRUE(visao.Habilitado(u"CodVendedor"_s));
        EXPECT_TRUE(visao.Texto(u"CodVendedor"_s).isEmpty());
        dialogos.limpar();
    }
}

TEST_F(CadVendeExclusao, ExclusaoConfirmadaComDiario)
{
    banco.executar(u"UPDATE PARACAD SET USARINTEG = 'S'"_s);
    vendedor(u"0001"_s, u"UM"_s);
    vendedor(u"0002"_s, u"DOIS"_s);
    TMotorCadVende& m = abrir();
    // Two answers are queued and used up in turn: the first try is declined and the second
    // confirmed.
    dialogos.responder(false).responder(true);
    m.BtExcClick();
    visao.DefinirTexto(u"CodVendedor"_s, u"1"_s);
    m.FValidaCodigo();
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM VENDEND"_s).toInt(), 2);
    visao.DefinirTexto(u"CodVendedor"_s, u"1"_s);
    m.FValidaCodigo();
    EXPECT_THAT(dialogos.textos(TipoMensagem::Pergunta),
                ElementsAre(u"Confirma a exclusão deste vendedor?"_s, u"Confirma a exclusão deste vendedor?"_s));
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM VENDEND WHERE CODVENDEDOR = '0001'"_s).toInt(), 0);
    EXPECT_EQ(valor(u"SELECT ACAO FROM MVINTEG WHERE CHAVE = '0001'"_s).toString(), u"E"_s);
    // The rows held in memory are brought into step with the table, so browsing cannot land on the
    // deleted seller.
    EXPECT_EQ(estado.Linhas.size(), 1);
    EXPECT_EQ(estado.Opcao, u"E"_s);
}

using CadVendeTeclas = CadVendeTeste;

TEST_F(CadVendeTeclas, EscFechaListaDepoisPesquisaDepoisModo)
{
    vendedor(u"0001"_s, u"UM"_s);
    TMotorCadVende& m = abrir();
    m.BtIncClick();
    visao.DefinirTexto(u"Nome"_s, u"X"_s);
    // Each Esc closes one thing, from the innermost out: the address list, the search panel, the
    // mode, then the window. The mode must survive the first two presses, which is why Opcao is
    // checked after both.
    enderecos.listaAberta = true;
    EXPECT_EQ(m.FormKeyDown(TMotorCadVende::kEsc), TMotorCadVende::TTecla::Tratada);
    EXPECT_EQ(estado.Opcao, u"I"_s);
    pesquisa.painel = true;
    m.FormKeyDown(TMotorCadVende::kEsc);
    EXPECT_EQ(pesquisa.voltas, 1);
    EXPECT_EQ(estado.Opcao, u"I"_s);
    // Nothing is open over the form now, so this press cancels the inclusion and clears the name;
    // the one after it, at idle, closes the window.
    m.FormKeyDown(TMotorCadVende::kEsc);
    EXPECT_TRUE(estado.Opcao.isEmpty());
    EXPECT_TRUE(visao.Texto(u"Nome"_s).isEmpty());
    EXPECT_FALSE(visao.fechada);
    m.FormKeyDown(TMotorCadVende::kEsc);
    EXPECT_TRUE(visao.fechada);
}

TEST_F(CadVendeTeclas, SetaAcimaEFuncoes)
{
    TMotorCadVende& m = abrir();
    visao.Focar(u"Nome"_s);
    EXPECT_EQ(m.FormKeyDown(TMotorCadVende::kSetaAcima), TMotorCadVende::TTecla::ControleAnterior);
    // With the focus in these controls the engine leaves the arrow untreated, so they can use it
    // themselves. An open list, tested next, has the same effect even when the focus is on Nome.
    for (const char* c : {"MostraTipoPes", "CBPrecoVendedor", "GridVendedor"}) {
        visao.Focar(QString::fromLatin1(c));
        EXPECT_EQ(m.FormKeyDown(TMotorCadVende::kSetaAcima), TMotorCadVende::TTecla::NaoTratada) << c;
    }
    visao.Focar(u"Nome"_s);
    visao.listaAberta = u"MostraCidade"_s;
    EXPECT_EQ(m.FormKeyDown(TMotorCadVende::kSetaAcima), TMotorCadVende::TTecla::NaoTratada);
    m.FormKeyUp();
    EXPECT_EQ(estado.UltimaTecla, 0);
    // F2 starts an inclusion; F9 there goes to the postal code.
    m.FormKeyDown(TMotorCadVende::kF2);
    EXPECT_EQ(estado.Opcao, u"I"_s);
    EXPECT_TRUE(visao.negrito[1]);
    m.FormKeyDown(TMotorCadVende::kF9);
    EXPECT_EQ(visao.Focado(), u"Cep"_s);
    EXPECT_FALSE(visao.negrito[1]);
}

// Asks Firebird's system tables for an index segment at position 0, the first column, for each
// table and column pair. An index with the seller in a later position does not count, because it
// cannot be searched by seller alone. The count may be above 1, since several indexes can begin
// with the same column.
TEST_F(CadVendeExclusao, DocumentosDoVendedorTemIndicePeloVendedor)
{
    // The in-use probes of a deletion run on an index whose first column is
    // the seller.
    for (const auto& [tabela, coluna] : {std::pair{"PEDIDOC", "CODVENDEDOR"}, std::pair{"PEDIDOC", "CODVENDEDOR2"},
                                         std::pair{"ORCCABE", "CODVENDEDOR"}, std::pair{"NFSAIDC", "CODVENDEDOR"}})
        EXPECT_GT(valor(u"SELECT COUNT(*) FROM RDB$INDICES I JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = "
                        "I.RDB$INDEX_NAME WHERE I.RDB$RELATION_NAME = '%1' AND S.RDB$FIELD_POSITION = 0 AND "
                        "S.RDB$FIELD_NAME = '%2'"_s.arg(QLatin1String(tabela), QLatin1String(coluna)))
                      .toInt(),
                  0)
            << tabela << " " << coluna;
}
